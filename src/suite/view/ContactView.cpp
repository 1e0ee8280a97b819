/*
 * Builds the contact page's address from the configuration and shows either that page in a web
 * view or a message in a label. The first appearance and a rotation of the active screen run the
 * same sequence: check the address, check the connection, create the view if there is none, fit
 * it, load. A failed step ends the run with a message and leaves _firstTime as it was, so a page
 * not yet requested is tried again at the next rotation. Leaving the screen discards the view.
 */
#include "ContactView.h"

#include "BuildSettings.h"
#include "Log.h"
#include "Resource.h"
#include "controller/IScreenData.h"
#include "suite/Config.h"
#include "suite/JRVSuiteToolbarStateIdentity.h"
#include "view/web/WebViewFactory.h"

#include <QHostAddress>
#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString encoded(const QString& value)
{
    // Everything but the unreserved characters, "+" included, which a form decoder would
    // read as a blank.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
}  // namespace

ContactView::ContactView(IInputSink* data, QWidget* parent)
    : TitledView(data, JRVSuiteToolbarStateIdentity::CONTACT, parent), lbl(new QLabel(this))
{
    setTitleKey(QStringLiteral("toolbar.contact"));
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setWordWrap(true);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setTextFormat(Qt::PlainText);
    QFont f = lbl->font();
    f.setPixelSize(24);
    lbl->setFont(f);
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lbl->setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(lbl);
}

std::optional<QUrl> ContactView::contactAddress(const QString& base, const QString& appType, const QString& sku,
                                                QString* reason)
{
    auto refuse = [reason](const QString& why) -> std::optional<QUrl> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return refuse(QStringLiteral("the web site's address is no address with a host"));
    // The page's path is appended as it stands: "/a/" gives "/a/mobile/contact.php", but "/a"
    // would give "/amobile/contact.php".
    if (url.hasQuery() || url.hasFragment() || !url.path().endsWith(QLatin1Char('/')))
        return refuse(QStringLiteral("the web site's address does not end in a folder"));
    const QString scheme = url.scheme().toLower();
    const bool plainLoopback = scheme == QLatin1String("http") && BuildSettings::allowsPlainLoopback()
                               && isLoopback(url.host());
    if (scheme != QLatin1String("https") && !plainLoopback)
        return refuse(QStringLiteral("the web site's address is not an https address"));
    // The path is taken in encoded form and parsed as such, so escapes already in the base, such
    // as "%20", survive unchanged.
    url.setPath(url.path(QUrl::FullyEncoded) + CONTACT_PAGE, QUrl::TolerantMode);
    QUrlQuery query;
    // Encoding first keeps a value within its own item: "R&D" goes in as "R%26D", so its ampersand
    // does not start another parameter.
    query.addQueryItem(QStringLiteral("app"), encoded(appType));
    query.addQueryItem(QStringLiteral("sku"), encoded(sku));
    url.setQuery(query);
    return url;
}

void ContactView::onHasAppeared()
{
    TitledView::onHasAppeared();
    if (_firstTime)
        initializeWebView();
}

void ContactView::onHasRotated()
{
    // Only while the screen shows: not during the change that brings it in, nor once the
    // change away has begun.
    if (isActiveScreen())
        initializeWebView();
}

void ContactView::onWillDisappear()
{
    detachWebView();
}

void ContactView::initializeWebView()
{
    // A refused address never loads, online or not: that is what the screen says.
    Config& config = Config::it();
    QString reason;
    const std::optional<QUrl> address = contactAddress(
        config.value(Config::PRIMARY_BASE_URL), config.value(Config::APP_TYPE), config.value(Config::SKU), &reason);
    if (!address) {
        // Each rotation can come through here again; the flag keeps the log to one entry per
        // screen object.
        if (!_refusalLogged) {
            _refusalLogged = true;
            Log::it().error(location("initializeWebView"),
                            QStringLiteral("The contact page is not asked for: ") + reason);
        }
        showMessage(QStringLiteral("error.contactAddressRefused"));
        return;
    }
    // A missing controller counts as being offline.
    IScreenData* controller = screenData();
    if (!controller || !controller->isInternetConnection()) {
        showMessage(QStringLiteral("error.noInternetConnection"));
        return;
    }
    if (!_webView) {
        _webView = WebViewFactory::create(this, [this](const QUrl& refused) {
            Log::it().warning(location("initializeWebView"),
                              QStringLiteral("Refused to leave the contact page for ") + refused.toDisplayString());
        });
        if (!_webView) {
            showMessage(QStringLiteral("error.webViewUnavailable"));
            return;
        }
    }
    // The view covers the whole screen; the screen is in device-independent pixels, as is
    // the view, so no conversion is needed.
    lbl->clear();
    QWidget* view = _webView->widget();
    view->setGeometry(rect());
    view->show();
    view->raise();
    // Cleared only here, so attempts that ended early leave the page still to be loaded.
    if (_firstTime) {
        _firstTime = false;
        _webView->load(*address);
    }
}

void ContactView::showMessage(const QString& key)
{
    lbl->setText(Resource::it().getString(key));
}

void ContactView::detachWebView()
{
    if (!_webView)
        return;
    QWidget* view = _webView->widget();
    // With the pointer cleared, a repeated call does nothing. deleteLater leaves the deletion to
    // the event loop, so code of the view still on the call stack can finish.
    _webView = nullptr;
    view->hide();
    view->deleteLater();
}
