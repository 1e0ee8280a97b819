#pragma once
#include "view/web/IWebView.h"

#include <QString>
#include <functional>

class QWidget;

// Makes the web views of the screens: from the web view plugin, which it loads at its first
// use, or from a factory that tests install (so that the tests that need no real page never
// start the web engine).
namespace WebViewFactory {
using Factory = std::function<IWebView*(QWidget* parent, IWebViewPlugin::RefusedHandler refused)>;

// A new view, or none when the plugin cannot be loaded (logged).
IWebView* create(QWidget* parent, IWebViewPlugin::RefusedHandler refused);
// Test hook: the factory later calls use (empty: the plugin's). Returns the one it replaced.
Factory replace(Factory factory);
// Whether the plugin, and with it the web engine, is loaded in this process.
bool isPluginLoaded();
// Where the plugin is looked for, in order.
QStringList pluginPaths();
}
