#pragma once
#include "view/web/IWebView.h"

#include <QUrl>
#include <QWebEnginePage>

// A page whose main frame goes only to addresses of one origin (scheme, host and port).
class RestrictedWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    RestrictedWebPage(QWebEngineProfile* profile, IWebViewPlugin::RefusedHandler refused, QObject* parent = nullptr);

    void setOrigin(const QUrl& page) { _origin = page; }
    static bool sameOrigin(const QUrl& a, const QUrl& b);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl _origin;
    IWebViewPlugin::RefusedHandler _refused;
};
