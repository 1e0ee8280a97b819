#pragma once
#include <QString>

// The application shell.
class App {
public:
    // Starts the app of the given type in the edition the build was configured for.
    static int run(int argc, char** argv, const QString& appType);
};
