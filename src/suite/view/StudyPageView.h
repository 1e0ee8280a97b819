#pragma once
#include "suite/view/TitledView.h"
#include "view/TvxTextField.h"

#include <QRectF>
#include <QSizeF>

class Artwork;
class CommonModel;
class JRVSuiteAppSettingIdentity;
class JRVSuiteInstructionsIdentity;
class QLabel;
class ScrollArrow;

// A page of an outer study screen: a note page, a flash-card face, a question or answer card.
//
// Every page has the same parts: the instructions group `directions` (a picture over the
// instructions text) and the content group `noteContents` (the page's own text field, the
// chapter line and the page line), and the scroll hint over them. Exactly
// one of the groups shows, chosen once when the page fills itself in onWillAppear: by
// showInstructions(key) or showContent(). Its title is then the instructions' title, or the
// page's place in the study (studyTitle).
//
// A page fills itself with the helpers below, in the order its kind needs: the text format of
// the setup values, the acronym map, the chapter and page lines, then the text itself.
class StudyPageView : public TitledView {
    Q_OBJECT
public:
    // directionsArtwork: the picture over the instructions ("RN/directions2"); textName: the
    // object name of the page's own text field ("noteText", "questionText").
    StudyPageView(IInputSink* data, const JRVSuiteToolbarStateIdentity* state, const QString& directionsArtwork,
                  const QString& textName, QWidget* parent = nullptr);

    // The study model of the page's app.
    virtual CommonModel& model() const = 0;

    // Whether the instructions group shows.
    bool showsInstructions() const { return _showsInstructions; }
    // "toolbar.instructions" while the instructions show, else studyTitle().
    QString getViewTitle() const override;
    // The instructions text while the instructions show, else the page's own text.
    TvxTextField* tvxTextField() const override;

    QWidget* directions() const { return _directions; }
    Artwork* directionsGraphic() const { return _directionsGraphic; }
    TvxTextField* instructionsText() const { return _instructionsText; }
    QWidget* noteContents() const { return _noteContents; }
    // The page's own text: the note, the card's question or answer.
    TvxTextField* pageText() const { return _pageText; }
    QLabel* chapterLabel() const { return _chapterLabel; }
    QLabel* pageLabel() const { return _pageLabel; }
    QWidget* scrollArrow() const;

    // The study model of the current session, or none without a session.
    static CommonModel* sessionModel();
    // Whether the stored setting (or its fallback without a row) reads "true".
    static bool isSettingTrue(const JRVSuiteAppSettingIdentity* key);
    // The format of the setup's "fontFamily" and "fontSize". A stored size that names no size
    // gives the field's default size (32) and a warning under `location`.
    static TvxTextField::Format setupFormat(const QString& location);
    // The place in the study: "toolbar.study" with index + 1 and count, empty without a
    // current question (index below 0).
    static QString placeTitle(int index, int count);

protected:
    // Shows the instructions group with the resource text of the key, as it stands: no
    // format, no acronym map. Nothing of the content is filled.
    void showInstructions(const JRVSuiteInstructionsIdentity* key);
    // Shows the content group.
    void showContent();
    // Gives the page's text the setup's format; with the list font also the importer's list
    // font, so that a lettered list's indent suits the text.
    void applyTextFormat(bool withListFont);
    // Gives the page's text the content's acronyms, to mark and look up.
    void applyAcronyms();
    // "Chapter: " and the number of the question's chapter.
    void setChapterLine(int chapterId);
    // "Page: " and the question's page reference in the guide.
    void setPageLine(const QString& pageRef);
    // The scroll hint shows exactly while the text the page shows (the instructions on the
    // instructions page) is taller than its field.
    void updateScrollHint();

    // The flag alone, for pages whose instructions end before they leave.
    void setShowsInstructions(bool on) { _showsInstructions = on; }

    // The page's place when no instructions show; the rule of the index and count by default.
    virtual QString studyTitle() const;
    // Previous only past the first question, every other button always: the rule of the pages
    // whose Previous keeps its place where it hides.
    bool isShownPastTheFirst(const JRVSuiteButtonIdentity* button) const;
    // How many questions of the session are in the state ("C", "I", ...), as a label text.
    QString stateTotal(const QString& letter) const;

    // Announces the toolbar state, then sets the scroll hint.
    void onHasAppeared() override;
    // As onHasAppeared, but reads the current question first: a page without one raises.
    void appearWithCurrentQuestion();
    // Lays the groups out over the whole page.
    void onHasRotated() override;
    // Places both groups over `area` (page coordinates). The instructions picture is as large
    // as fits within half of `pictureRoom`, with its own proportions.
    void layoutGroups(const QRectF& area, const QSizeF& pictureRoom);
    // The margin around the groups' parts: 24, less on narrow pages.
    qreal padding() const;
    // The card's white face; note pages paint their own.
    void paintEvent(QPaintEvent* event) override;

private:
    bool _showsInstructions = false;
    QWidget* _directions;
    Artwork* _directionsGraphic;
    TvxTextField* _instructionsText;
    QWidget* _noteContents;
    TvxTextField* _pageText;
    QLabel* _chapterLabel;
    QLabel* _pageLabel;
    ScrollArrow* _scrollArrow;
    // The last layout's arguments, to lay out again when the lines change.
    QRectF _area;
    QSizeF _pictureRoom;
    bool _laidOut = false;

    void relayout();
};
