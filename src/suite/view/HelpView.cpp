/*
 * Loads a named HTML text from the compiled-in resources and shows it in a text field that fills
 * the screen. The text is read anew on each appearance, with an error paragraph in its place when
 * nothing was read.
 */
#include "HelpView.h"

#include "Log.h"
#include "Resource.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/TvxTextField.h"

#include <QFile>
#include <QVBoxLayout>

// The help texts live in a static library: their resource must be pulled in by name.
static void initHelpResources()
{
    // Q_INIT_RESOURCE must be used outside any namespace, hence a plain static function; the flag
    // limits it to one run.
    static bool done = false;
    if (!done) {
        done = true;
        Q_INIT_RESOURCE(help);
    }
}

HelpView::HelpView(IInputSink* data, const QString& helpName, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::HELP, parent), helpText(new TvxTextField(this)),
      _helpName(helpName)
{
    helpText->setObjectName(QStringLiteral("helpText"));
    setTitleKey(QStringLiteral("toolbar.help"), {productName()});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->addWidget(helpText);
}

void HelpView::onHasRotated()
{
    // The constructor must have installed the layout. With a cover of 40 the bottom margin becomes
    // 8 + 40 = 48.
    layout()->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN + bottomCover());
}

QString HelpView::embeddedHelpText(const QString& helpName)
{
    initHelpResources();
    QFile file(QStringLiteral(":/help/%1.html").arg(helpName));
    if (!file.open(QIODevice::ReadOnly)) {
        Log::it().error(QStringLiteral("HelpView:embeddedHelpText"),
                        QStringLiteral("The help text is missing: ") + file.fileName());
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

void HelpView::onWillAppear()
{
    TitledView::onWillAppear();
    QString html = embeddedHelpText(_helpName);
    // A missing file and an empty one both end here, though only the missing one is logged.
    if (html.isEmpty())
        html = QStringLiteral("<p>") + Resource::it().getString(QStringLiteral("error.helpTextMissing")).toHtmlEscaped()
               + QStringLiteral("</p>");
    // No acronym map and no text format: the field's defaults, whatever the setup says.
    helpText->setHtmlText(html);
}
