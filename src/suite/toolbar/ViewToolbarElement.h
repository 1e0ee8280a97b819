#pragma once
#include <QPointer>
#include <QVariant>
#include <QWidget>

class JRVSuiteButtonIdentity;
class JRVSuiteCommandIdentity;
class SuiteView;

// One element of a toolbar: a label or a button of the shell's layout (the layout owns
// it). A button element carries its button identity, the command a press sends and,
// for the answer buttons, the answer letter as extra information.
class ViewToolbarElement {
public:
    static constexpr int TOP_BUTTON_SIZE = 80;
    static constexpr int BOTTOM_BUTTON_SIZE = 85;

    // `top` only picks the height. A button still wearing the stock skin gets the yellow
    // toolbar skin; one with another skin keeps it.
    explicit ViewToolbarElement(QWidget* visual, const JRVSuiteButtonIdentity* button = nullptr,
                                const JRVSuiteCommandIdentity* command = nullptr, bool top = false,
                                const QVariant& moreInfo = QVariant());

    QWidget* visual() const { return _visual; }
    const JRVSuiteButtonIdentity* button() const { return _button; }
    const JRVSuiteCommandIdentity* command() const { return _command; }
    const QVariant& moreInfo() const { return _moreInfo; }
    bool isButton() const;
    bool isLabel() const;
    // Sizes a label or button to its height (80 or 85 by the `top` flag) times `scale`: a
    // smaller window shrinks the shell.
    void applyScale(double scale) const;

    // Refreshes the element from the screen's toolbar answers.
    void update(SuiteView* screen) const;

private:
    QPointer<QWidget> _visual;
    const JRVSuiteButtonIdentity* _button;
    const JRVSuiteCommandIdentity* _command;
    QVariant _moreInfo;
    int _designHeight;  // at full size
};
