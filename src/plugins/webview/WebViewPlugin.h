#pragma once
#include "view/web/IWebView.h"

#include <QObject>

// The web view plugin: the only part of the application that links the web engine.
class WebViewPlugin : public QObject, public IWebViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "jrv.IWebViewPlugin/1.0")
    Q_INTERFACES(IWebViewPlugin)
public:
    IWebView* createWebView(QWidget* parent, RefusedHandler refused) override;
};
