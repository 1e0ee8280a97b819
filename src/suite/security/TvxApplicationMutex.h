#pragma once
#include <QString>

// The single-instance guard: an exclusive operating-system lock on the open file
// <storage>/mtx/_1deri.mtx, held from start-up until the exit sequence releases it.
// The lock belongs to the open file, so the system drops it when the process ends in
// any way; a crashed instance never blocks the next start. The file itself stays (empty).
class TvxApplicationMutex {
public:
    static inline const QString MUTEX_FILENAME = QStringLiteral("_1deri.mtx");

    explicit TvxApplicationMutex(const void* lock);
    // Only a test build drops the instance; the guard goes with it.
    ~TvxApplicationMutex() { release(); }
    static TvxApplicationMutex& it();

    // Takes the guard unless it is held already; true when it is held afterwards.
    bool capture();
    // After a failed capture: true when another running copy holds the guard, false when the
    // guard file or its folder could not be made or opened.
    bool heldElsewhere() const { return _heldElsewhere; }
    // Gives the guard up; nothing happens when it is not held.
    void release();
    bool owned() const;
    // The guard file, resolved on first use and kept.
    QString filePath();

private:
#ifdef Q_OS_WIN
    void* _handle = nullptr;
#else
    int _fd = -1;
#endif
    QString _filePath;
    bool _heldElsewhere = false;
};
