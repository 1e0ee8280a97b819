// A fresh process for the restore tests: opens the user database of a storage folder,
// restores the saved state as the app does at start-up and prints what it found as JSON.
//
//   model-probe --storage DIR --install DIR --app APPTYPE --sku SKU [--states NAME,NAME,...]
#include "EngineDoubles.h"
#include "Identities.h"
#include "ModelSnapshot.h"
#include "suite/AppPaths.h"
#include "suite/Config.h"
#include "suite/JRVSuiteDatabaseAppIdentity.h"
#include "suite/model/user/UserDB.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    for (const char* option : {"storage", "install", "app", "sku", "states"})
        parser.addOption({QString::fromLatin1(option), QString(), QStringLiteral("value")});
    parser.process(application);

    AppPaths::setStorageFolder(parser.value("storage"));
    AppPaths::setInstallFolder(parser.value("install"));
    Config::setBuiltInDefaults(parser.value("app"), parser.value("sku"));
    registerIdentities();
    // The test's own state names, so that the saved stack reads back.
    for (const QString& name : parser.value("states").split(QLatin1Char(','), Qt::SkipEmptyParts))
        TestStateIdentity::make(name);

    try {
        UserDB::it().open(parser.value("sku"), AppModel::it().databaseType()->name());
        const auto history = AppModel::it().loadAppState();
        QJsonObject out = ModelSnapshot::session();
        out["history"] = ModelSnapshot::history(history);
        out["restoreError"] = AppModel::it().restoreError();
        std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "model-probe: %s\n", e.what());
        return 1;
    }
}
