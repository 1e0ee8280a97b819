#include "App.h"

#include "BuildSettings.h"
#include "Identities.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"

#include <QApplication>
#include <QLabel>

int App::run(int argc, char** argv, const QString& appType)
{
    QApplication app(argc, argv);
    registerIdentities();
    Config::setBuiltInDefaults(appType, BuildSettings::sku());
    AppPaths::setAppIdentity(appType, BuildSettings::sku());
    QLabel window(appType);
    window.resize(480, 800);
    window.show();
    return app.exec();
}
