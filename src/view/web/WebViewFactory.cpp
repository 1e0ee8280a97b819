#include "WebViewFactory.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Qt GUI's own (declared in its private headers): the context every window's context shares.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
const QString LOCATION = QStringLiteral("WebViewFactory:create");
// The plugin's name without the platform's prefix and suffix.
const QString PLUGIN_NAME = QStringLiteral("jrvwebview");

WebViewFactory::Factory g_factory;
IWebViewPlugin* g_plugin = nullptr;
bool g_tried = false;

// The web engine draws through an OpenGL context shared with the windows'. Asking Qt for
// shared contexts before the application object is made would create one at every start;
// the web view makes its own, once, before the engine is loaded. Where OpenGL is missing the
// context stays invalid and the engine draws in software.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp);
    if (!context->create())
        Log::it().normal(LOCATION, QStringLiteral("No OpenGL context: web pages are drawn in software."));
    qt_gl_set_global_share_context(context);
}

IWebViewPlugin* loadPlugin()
{
    if (g_tried)
        return g_plugin;
    g_tried = true;
#ifdef Q_OS_UNIX
    // The engine's sandbox cannot run as root; only there is it switched off.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        Log::it().warning(LOCATION, QStringLiteral("Running as root: the web engine's sandbox is switched off."));
    }
#endif
    shareOpenGLContexts();
    QStringList errors;
    for (const QString& path : WebViewFactory::pluginPaths()) {
        // Kept for the life of the process: the web engine is not made to be unloaded.
        auto* loader = new QPluginLoader(path, qApp);
        if (auto* plugin = qobject_cast<IWebViewPlugin*>(loader->instance())) {
            Log::it().normal(LOCATION, QStringLiteral("Loaded the web view plugin from ") + loader->fileName());
            g_plugin = plugin;
            return g_plugin;
        }
        errors << loader->errorString();
        delete loader;
    }
    Log::it().error(LOCATION,
                    QStringLiteral("The web view plugin could not be loaded: ") + errors.join(QStringLiteral("; ")));
    return nullptr;
}
}  // namespace

namespace WebViewFactory {

QStringList pluginPaths()
{
    const QDir app(QCoreApplication::applicationDirPath());
    return {app.filePath(QStringLiteral("../lib/")) + PLUGIN_NAME, app.filePath(PLUGIN_NAME)};
}

IWebView* create(QWidget* parent, IWebViewPlugin::RefusedHandler refused)
{
    if (g_factory)
        return g_factory(parent, std::move(refused));
    IWebViewPlugin* plugin = loadPlugin();
    return plugin ? plugin->createWebView(parent, std::move(refused)) : nullptr;
}

Factory replace(Factory factory)
{
    Factory old = std::move(g_factory);
    g_factory = std::move(factory);
    return old;
}

bool isPluginLoaded()
{
    return g_plugin != nullptr;
}

}  // namespace WebViewFactory
