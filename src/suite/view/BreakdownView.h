#pragma once
#include "suite/view/TitledView.h"

#include <QMap>

class CommonModel;
class JRVSuiteApplicationIdentity;
class JRVSuiteQuestionStateIdentity;
class SkinnedButton;

// The common ground of the breakdowns: one button per group of questions of the
// session's chapters, its count in its caption, enabled while the count is above 0. Coming
// back from a study the screen ends it and opens a new session on the same chapters before it
// counts, so the counts include what was just studied.
class BreakdownView : public TitledView {
    Q_OBJECT
public:
    static constexpr int STANDARD_MIN_WIDTH = 480;
    static constexpr int STANDARD_BUTTON_WIDTH = 280;
    static constexpr int STANDARD_BUTTON_HEIGHT = 100;
    // The same light grey in both editions.
    static constexpr QRgb BACKGROUND = 0xF0F0F0;

    // A count button: the study begins on the questions in that state, then "next".
    void filterTapped(const JRVSuiteQuestionStateIdentity* filter);
    // The scale of the count buttons: the shorter side over 480.
    double scale() const { return _scale; }

protected:
    BreakdownView(IInputSink* data, const JRVSuiteApplicationIdentity* app, QWidget* parent = nullptr);

    void onWillAppear() override;
    void onHasRotated() override;
    // Captions and enabled states from the totals by state letter ("U", "S", "C", "I").
    virtual void showCounts(const QMap<QString, int>& totals) = 0;
    // Sets the controls out for the screen's size; `scale` is the count buttons' scale.
    virtual void arrange(double scale) = 0;

    CommonModel* model() const;
    // A count button of the screen, tapped into filterTapped.
    SkinnedButton* countButton(const class ButtonSkin* skin, const QString& name,
                               const JRVSuiteQuestionStateIdentity* filter);
    // The caption font of the count buttons at a scale.
    static void scaleCaption(SkinnedButton* button, double scale);

private:
    const JRVSuiteApplicationIdentity* _app;
    double _scale = 1;
};
