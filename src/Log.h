#pragma once
#include <QDateTime>
#include <QFile>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// The levelled log: one process-wide instance. File output starts off and nothing in the
// application turns it on; a sink (tests, the shell's console mirror) sees every line that
// passes the level test. Lines may come from any thread (the opening of user.db runs on a
// worker): one is written at a time, and the sink is called on the thread that wrote it.
class Log {
public:
    static constexpr int NONE = 0;
    static constexpr int FATAL = 1;
    static constexpr int ERROR = 2;
    static constexpr int WARNING = 3;
    static constexpr int NORMAL = 4;
    static constexpr int DEBUG = 5;
    static constexpr int ALL = 99;

    using Sink = std::function<void(int level, const QString& line)>;

    explicit Log(const void* lock);
    static Log& it();

    int level() const { return _level.load(); }
    void setLevel(int level);
    void forceLogLevel(int level);
    void setLogToFile(bool on);
    bool logToFile() const { return _file != nullptr; }
    QString content();

    void fatal(const QString& location, const QString& message) { write(FATAL, location, message); }
    void error(const QString& location, const QString& message) { write(ERROR, location, message); }
    void warning(const QString& location, const QString& message) { write(WARNING, location, message); }
    void normal(const QString& location, const QString& message) { write(NORMAL, location, message); }
    void debug(const QString& location, const QString& message) { write(DEBUG, location, message); }

    // Receives every line that passes the level test; an empty sink removes it. Gives the
    // sink it replaced.
    Sink setSink(Sink sink);

    static bool isValidLevel(int level);
    static QString composeLine(const QDateTime& when, int level, const QString& location, const QString& message);
    static QString levelTag(int level);

private:
    void write(int level, const QString& location, const QString& message);
    QString filePath() const;

    std::atomic<int> _level = ALL;
    // Recursive: a sink that logs writes its line as it does on one thread.
    std::recursive_mutex _mutex;
    std::unique_ptr<QFile> _file;
    Sink _sink;
};
