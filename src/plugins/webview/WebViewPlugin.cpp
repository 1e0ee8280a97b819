/*
 * Creates the restricted view as a child of the caller's widget.
 */
#include "WebViewPlugin.h"

#include "RestrictedWebView.h"

IWebView* WebViewPlugin::createWebView(QWidget* parent, RefusedHandler refused)
{
    return new RestrictedWebView(parent, std::move(refused));
}
