#pragma once
#include "suite/view/StudyPageView.h"

#include <QRectF>

// A page of review notes: one note of the reading set with its chapter and page lines, or the
// instructions until they are read once. The page is a notebook sheet: a binder strip in the
// edition's colour with its rings on the left, the page's edge on the right. Two classes take
// turns so that a page turn has two pages; they differ only in where their rings sit.
class NoteView : public StudyPageView {
    Q_OBJECT
public:
    CommonModel& model() const override;

    // Previous only past the first note; a hidden button keeps its place.
    bool isButtonVisible(const JRVSuiteButtonIdentity* button) const override;
    bool includeHiddenButtonInLayout(const JRVSuiteButtonIdentity* button) const override;
    // Always the note's text, on the instructions page too.
    TvxTextField* tvxTextField() const override;
    // Drags scroll what is shown, so a long instructions text can be read on a short screen.
    TvxTextField* scrollTextField() const override;

    TvxTextField* noteText() const { return pageText(); }
    // The binder strip and the page's edge, in page coordinates.
    QRectF binderRingsRect() const;
    QRectF pageEdge() const;
    int backgroundColor() const { return _backgroundColor; }

protected:
    // ringOffset: where the first ring sits, as a share of the ring spacing.
    NoteView(IInputSink* data, qreal ringOffset, QWidget* parent);

    void onWillAppear() override;
    void onHasAppeared() override;
    void onHasRotated() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The diameter of a ring's hole in the sheet.
    qreal ringHole() const;

    qreal _ringOffset;
    int _backgroundColor = 0;
};
