#pragma once
#include "Identities.h"
#include "Log.h"

#include <cstdio>

// What every command-line program of the project does first: the identities, and the log's
// error lines on standard error (the log has no file output).
inline void startConsoleTool()
{
    registerIdentities();
    Log::it().setSink([](int level, const QString& line) {
        if (level <= Log::ERROR)
            std::fprintf(stderr, "%s\n", qPrintable(line));
    });
}
