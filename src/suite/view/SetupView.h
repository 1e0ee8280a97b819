#pragma once
#include "suite/view/TitledView.h"

#include <QList>
#include <QStringList>

class Artwork;
class JRVSuiteAppSettingIdentity;
class SkinnedButton;
class SpinnerList;
class ToggleSwitch;
struct JRVSuiteStudyApp;

// The common ground of the setup screens: the font family and size of the study pages,
// and a reset of the app's progress (review notes, flash cards, multiple choice) or the
// immediate answer of the final exam. Every control exists twice, in the portrait and in the
// landscape arrangement, and both copies always show the same state. Each choice is written
// the moment it is made; a choice the screen makes itself writes nothing.
class SetupView : public TitledView {
    Q_OBJECT
public:
    // Design sizes of the two arrangements.
    static constexpr int SPINNER_WIDTH = 480;
    static constexpr int SPINNER_PORTRAIT_HEIGHT = 385;
    static constexpr int SPINNER_LANDSCAPE_HEIGHT = 320;
    static constexpr int ART_SMALL_WIDTH = 240;
    static constexpr int ART_SMALL_HEIGHT = 185;
    static constexpr int PORTRAIT_MAX_DIMENSION = SPINNER_PORTRAIT_HEIGHT + ART_SMALL_HEIGHT;
    static constexpr int LANDSCAPE_MAX_DIMENSION = SPINNER_WIDTH + ART_SMALL_WIDTH;

    const QString& fontName() const { return _fontName; }
    const QString& fontSize() const { return _fontSize; }
    const QStringList& fontNames() const { return _fontNames; }
    const QStringList& fontSizes() const { return _fontSizes; }
    int backgroundColor() const { return _backgroundColor; }

    SpinnerList* fontNameSpinnerVert() const { return _fontNameSpinnerVert; }
    SpinnerList* fontNameSpinnerHoriz() const { return _fontNameSpinnerHoriz; }
    SpinnerList* fontSizeSpinnerVert() const { return _fontSizeSpinnerVert; }
    SpinnerList* fontSizeSpinnerHoriz() const { return _fontSizeSpinnerHoriz; }
    // None on the final exam.
    SkinnedButton* resetButtonVert() const { return _resetButtonVert; }
    SkinnedButton* resetButtonHoriz() const { return _resetButtonHoriz; }
    // Only on the final exam.
    ToggleSwitch* toggleVert() const { return _toggleVert; }
    ToggleSwitch* toggleHoriz() const { return _toggleHoriz; }
    QWidget* vertGroup() const { return _vertGroup; }
    QWidget* horizGroup() const { return _horizGroup; }

    // Keeps every spinner but `source` on the entries of the current family and size.
    void updateSpinnerSelections(SpinnerList* source = nullptr);
    void fontNameSpinner_changeHandler(SpinnerList* source);
    void fontSizeSpinner_changeHandler(SpinnerList* source);
    void resetButton_clickHandler();
    void toggleVert_changeHandler(ToggleSwitch* source);

protected:
    // The app's row gives the artwork folder, whether there is a progress reset (else the
    // immediate-answer switch), and the model, question type and instruction flags it resets.
    SetupView(IInputSink* data, const JRVSuiteStudyApp& app, QWidget* parent = nullptr);

    void onWillAppear() override;
    void onHasRotated() override;
    void layoutComponents() override;

private:
    // The controls of one arrangement.
    struct Copy {
        QWidget* group = nullptr;
        QWidget* firstGroup = nullptr;   // spinners and the reset button or switch
        QWidget* secondGroup = nullptr;  // the picture
        QWidget* fontSpinner = nullptr;
        SpinnerList* fontNames = nullptr;
        SpinnerList* fontSizes = nullptr;
        SkinnedButton* reset = nullptr;
        ToggleSwitch* toggle = nullptr;
        QWidget* toggleCaption = nullptr;
        Artwork* placeholder = nullptr;
    };
    Copy makeCopy(const QString& suffix, const QString& picture, const QString& firstName, const QString& secondName);
    void place(const Copy& copy, bool portrait);
    void saveChoice(SpinnerList* source, const JRVSuiteAppSettingIdentity* key, QString& value);
    void showImmediateAnswer();

    const JRVSuiteStudyApp& _app;
    QString _fontName;
    QString _fontSize;
    QStringList _fontNames;
    QStringList _fontSizes;
    int _backgroundColor = 0;
    Copy _vert;
    Copy _horiz;
    QWidget* _vertGroup;
    QWidget* _horizGroup;
    SpinnerList* _fontNameSpinnerVert;
    SpinnerList* _fontNameSpinnerHoriz;
    SpinnerList* _fontSizeSpinnerVert;
    SpinnerList* _fontSizeSpinnerHoriz;
    SkinnedButton* _resetButtonVert = nullptr;
    SkinnedButton* _resetButtonHoriz = nullptr;
    ToggleSwitch* _toggleVert = nullptr;
    ToggleSwitch* _toggleHoriz = nullptr;
};
