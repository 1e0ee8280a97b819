/*
 * Runs the shared App::run under the name jrvnalve and returns its result as the exit code.
 */
#include "App.h"

int main(int argc, char** argv)
{
    return App::run(argc, argv, QStringLiteral("jrvnalve"));
}
