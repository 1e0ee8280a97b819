#pragma once
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

// A web view as the screens use it. The view that shows web pages lives in a plugin, loaded
// only when a screen first needs one, so that an app that never shows a web page never
// loads the web engine.
class IWebView {
public:
    virtual ~IWebView() = default;
    // The view's widget: a child of the parent it was made with, deleted with it.
    virtual QWidget* widget() = 0;
    // Loads the page. From then on the view follows links only within the page's origin
    // (scheme, host and port); any other address is refused and reported.
    virtual void load(const QUrl& page) = 0;
};

// What the plugin offers.
class IWebViewPlugin {
public:
    using RefusedHandler = std::function<void(const QUrl& refused)>;

    virtual ~IWebViewPlugin() = default;
    // A view without page icons, script bridge or certificate-error overrides, keeping
    // nothing after it is gone. `refused` hears every address it did not follow.
    virtual IWebView* createWebView(QWidget* parent, RefusedHandler refused) = 0;
};

#define JRV_WEB_VIEW_PLUGIN_IID "jrv.IWebViewPlugin/1.0"
Q_DECLARE_INTERFACE(IWebViewPlugin, JRV_WEB_VIEW_PLUGIN_IID)
