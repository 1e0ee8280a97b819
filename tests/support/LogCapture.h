#pragma once
#include "Log.h"

#include <QStringList>

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() : _replaced(Log::it().setSink([this](int, const QString& line) { _lines << line; })) {}
    ~LogCapture() { Log::it().setSink(std::move(_replaced)); }

    const QStringList& lines() const { return _lines; }
    // Lines whose "[location] message" part contains the text.
    QStringList matching(const QString& text) const { return _lines.filter(text); }
    bool contains(const QString& text) const { return !matching(text).isEmpty(); }
    void clear() { _lines.clear(); }

private:
    Log::Sink _replaced;
    QStringList _lines;
};
