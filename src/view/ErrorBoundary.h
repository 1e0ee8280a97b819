#pragma once
#include <QString>
#include <functional>

// The edge of every hook, slot and event handler of the screen framework: no exception
// crosses it into Qt's event loop. A caught error is logged once, at error level under the
// location, with the raiser's context when the error names one ("Class:method"), and shown to
// the user (Tell.error, or a presenter, which only shows) under that context, else the location.
namespace ErrorBoundary {
using Presenter = std::function<void(const QString& message, const QString& location)>;

// Runs fn; true when it returned normally.
bool run(const QString& location, const std::function<void()>& fn);
// Logs and shows an error caught by a caller of its own; an empty message shows the text of
// "error.problemsEncountered".
void report(const QString& location, const QString& message);
// Gives the presenter it replaced.
Presenter setPresenter(Presenter presenter);
}
