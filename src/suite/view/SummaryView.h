#pragma once
#include "suite/view/TitledView.h"

#include <functional>

class Artwork;
class CommonModel;
class JRVSuiteApplicationIdentity;
class JRVSuiteQuestionStateIdentity;
class SkinnedButton;

// The common ground of the summaries: a picture over the background, decoration and
// frame of the launch screens, and the screen's own buttons; no toolbar shows on them, so
// BACK sends "close". Review notes, flash cards and multiple choice quit or continue;
// multiple choice and the final exam start a review of the incorrect or of all answers; the
// final exam leaves.
class SummaryView : public TitledView {
    Q_OBJECT
public:
    static constexpr int STANDARD_MIN_WIDTH = 480;

    void quitTapped();
    void continueTapped();
    void closeTapped();
    void reviewTapped(const JRVSuiteQuestionStateIdentity* reviewType);

    const QString& quitLabel() const { return _quitLabel; }
    const QString& continueLabel() const { return _continueLabel; }
    QWidget* myMask() const { return _myMask; }
    Artwork* background() const { return _background; }
    Artwork* decoration() const { return _decoration; }
    Artwork* frame() const { return _frame; }

protected:
    // decoration: the app's picture behind the summary ("RN/VerticalLines", ...).
    SummaryView(IInputSink* data, const JRVSuiteApplicationIdentity* app, const QString& decoration,
                QWidget* parent = nullptr);

    void onWillAppear() override;

    CommonModel* model() const;
    // A picture of the screen, stacked above the ones made before it.
    Artwork* picture(const QString& name);
    // A screen button in the blue face; its caption is set when the screen appears.
    SkinnedButton* button(const QString& name, const std::function<void()>& onTap);
    // The caption size of the buttons at a scale.
    static void scaleCaption(SkinnedButton* button, double scale);
    // Puts the frame above the pictures made after it, below the buttons.
    void raiseFrame();

    QString _quitLabel;
    QString _continueLabel;

private:
    const JRVSuiteApplicationIdentity* _app;
    QWidget* _myMask;
    Artwork* _background;
    Artwork* _decoration;
    Artwork* _frame;
};
