#pragma once
#include "view/web/IWebView.h"

#include <QWebEngineView>

class QWebEngineProfile;
class RestrictedWebPage;

// A web view that keeps to the origin of the page it was asked to load. Its profile is off
// the record (no cookies, cache or history outlive the view) and loads no page icons; no
// script bridge is set, and certificate errors are left to the engine, which refuses the page.
class RestrictedWebView : public QWebEngineView, public IWebView {
    Q_OBJECT
public:
    RestrictedWebView(QWidget* parent, IWebViewPlugin::RefusedHandler refused);
    ~RestrictedWebView() override;

    QWidget* widget() override { return this; }
    void load(const QUrl& page) override;

private:
    QWebEngineProfile* _profile;
    RestrictedWebPage* _page;
};
