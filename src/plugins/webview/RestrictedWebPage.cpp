#include "RestrictedWebPage.h"

namespace {
int defaultPort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
}
}  // namespace

RestrictedWebPage::RestrictedWebPage(QWebEngineProfile* profile, IWebViewPlugin::RefusedHandler refused,
                                     QObject* parent)
    : QWebEnginePage(profile, parent), _refused(std::move(refused))
{
}

bool RestrictedWebPage::sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

bool RestrictedWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // Frames inside the page (a form's helpers, say) are the page's own business; what the
    // view shows stays on the contact site, redirects included.
    if (!isMainFrame || sameOrigin(url, _origin))
        return true;
    if (_refused)
        _refused(url);
    return false;
}
