#pragma once
#include "suite/view/TitledView.h"

class TvxTextField;

// The help screen: the build's help text in a rich text field over the whole screen, at the
// field's own font, size and margins whatever the setup says, with no acronym marking and
// no look-up. It scrolls by dragging. Never shown by itself: each build shows one variant,
// which names its help text.
class HelpView : public TitledView {
    Q_OBJECT
public:
    // The space between the text and the screen's edges.
    static constexpr int MARGIN = 8;

    // helpName: the help text's name in the program's resources ("FE" for help/FE.html).
    HelpView(IInputSink* data, const QString& helpName, QWidget* parent = nullptr);

    TvxTextField* helpTextField() const { return helpText; }
    // The HTML of a help text; empty (logged) when the program lacks it.
    static QString embeddedHelpText(const QString& helpName);

protected:
    void onWillAppear() override;
    // The text ends above the raised toolbar buttons.
    void onHasRotated() override;

private:
    TvxTextField* helpText;
    QString _helpName;
};
