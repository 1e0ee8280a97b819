#pragma once
#include <QString>
#include <exception>

class AppErrorIdentity;

// What an exception caught at a boundary (a screen's hook, the controller's input, a start-up
// step) says of itself, told the same way at each: the boundary writes it as its one log line
// and shows the message.
struct EscapedError {
    // "AppError", the class as the source writes it ("std::logic_error"), or "unknown exception".
    QString kind;
    // Where it was raised ("Class:method") when the error names it, else the boundary's location.
    QString location;
    // What a person reads: the text of "error.problemsEncountered" when the error says nothing.
    QString message;
    // What the raiser named (a record's kind and key, the engine's text), for the log only.
    QString detail;
    // The AppError's identity; nullptr for any other exception.
    const AppErrorIdentity* identity = nullptr;

    // The message, then the detail in brackets when there is one.
    QString logText() const;

    static EscapedError describe(const std::exception_ptr& error, const QString& boundary);
};
