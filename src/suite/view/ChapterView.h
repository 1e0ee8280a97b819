#pragma once
#include "suite/view/TitledView.h"

class ChapterItemRenderer;
class ChapterListModel;
class CommonModel;
class JRVSuiteApplicationIdentity;
class QListView;

// The common ground of the chapter lists: the chapters of the app's model, one row
// each, ticked where the session's selection holds them. A tap on a row changes the model's
// selection first, then tells the controller, then announces the toolbar state again, so that
// the title counts the items and Study shows while something is selected.
class ChapterView : public TitledView {
    Q_OBJECT
public:
    explicit ChapterView(IInputSink* data, QWidget* parent = nullptr);

    QString getViewTitle() const override;
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity*) const override { return true; }

    QListView* chapterList() const { return _chapterList; }
    const ChapterListModel& chListData() const { return *_chListData; }
    // The row at that index was tapped; any other index is ignored.
    void chapterList_itemClickHandler(int index);

protected:
    // The variants set the app and the study-item word, then run this.
    void onWillAppear() override;
    void setAppIdentity(const JRVSuiteApplicationIdentity* app) { _appIdentity = app; }
    void setNoteDisplayName(const QString& word) { _noteDisplayName = word; }
    void resizeEvent(QResizeEvent* event) override;
    // The list scrolls its last row clear of the raised buttons.
    void onHasRotated() override;

private:
    // The model of the screen's app, once it could be read; none before.
    CommonModel* model() const { return _model; }
    int selectedCount() const;

    const JRVSuiteApplicationIdentity* _appIdentity = nullptr;
    QString _noteDisplayName;
    CommonModel* _model = nullptr;
    ChapterListModel* _chListData;
    QListView* _chapterList;
};
