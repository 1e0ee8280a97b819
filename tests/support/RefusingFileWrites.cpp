/*
 * Puts a thin SQLite file layer in front of the default one and forwards each call to it, except
 * that writes and truncations of a database's own files return an I/O error while the switch is
 * on. SQLite calls the layer through plain function pointers, so the switch, the counter and the
 * real layer are globals shared with the class. The constructor registers the layer as the default
 * and the destructor puts the real one back.
 */
#include "RefusingFileWrites.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace {
bool g_refusing = false;
int g_refused = 0;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// A file of the real layer with what this layer needs to know of it.
struct File {
    // Must stay the first member: SQLite knows the file only as an sqlite3_file*, and of() casts
    // that pointer back to File.
    sqlite3_file base;
    bool ofDatabase;  // the database file, its write-ahead log or its journal
    // The real layer's own file structure lies directly behind this one, in the room that szOsFile
    // asks for.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}

int fileClose(sqlite3_file* f)
{
    return of(f)->real()->pMethods->xClose(of(f)->real());
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return of(f)->real()->pMethods->xRead(of(f)->real(), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // The flag is read on every call, so switching it also affects files that are already open. A
    // refused write returns before the real layer is reached and leaves the file unchanged.
    if (g_refusing && of(f)->ofDatabase) {
        ++g_refused;
        return SQLITE_IOERR_WRITE;
    }
    return of(f)->real()->pMethods->xWrite(of(f)->real(), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    // Truncations share the counter with writes, so refused() gives the sum of both.
    if (g_refusing && of(f)->ofDatabase) {
        ++g_refused;
        return SQLITE_IOERR_TRUNCATE;
    }
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int fileLock(sqlite3_file* f, int lock)
{
    return of(f)->real()->pMethods->xLock(of(f)->real(), lock);
}
int fileUnlock(sqlite3_file* f, int lock)
{
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), lock);
}
int fileCheckLock(sqlite3_file* f, int* out)
{
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int fileSectorSize(sqlite3_file* f)
{
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int fileDevice(sqlite3_file* f)
{
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return of(f)->real()->pMethods->xShmMap(of(f)->real(), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return of(f)->real()->pMethods->xShmLock(of(f)->real(), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f)
{
    of(f)->real()->pMethods->xShmBarrier(of(f)->real());
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), deleteFlag);
}

// Version 2 of the methods: no memory-mapped reads, so that every access passes here.
const sqlite3_io_methods METHODS = {
    2,           fileClose,      fileRead,      fileWrite,   fileTruncate,   fileSync,   fileSize,
    fileLock,    fileUnlock,     fileCheckLock, fileControl, fileSectorSize, fileDevice, fileShmMap,
    fileShmLock, fileShmBarrier, fileShmUnmap,  nullptr,     nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = of(f);
    // SQLite calls xClose only on a file whose pMethods is set, so it starts as null in case the
    // open fails.
    file->base.pMethods = nullptr;
    // A statement journal or temporary file carries none of these three flags, so its writes pass
    // even while refusing.
    file->ofDatabase = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // Tests the real file's methods and not rc: a layer may set them even when its open fails, and
    // SQLite then still calls xClose, which has to reach the real file.
    if (file->real()->pMethods)
        file->base.pMethods = &METHODS;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return g_real->xDelete(g_real, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return g_real->xFullPathname(g_real, name, n, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name)
{
    return g_real->xDlOpen(g_real, name);
}
void vfsDlError(sqlite3_vfs*, int n, char* out)
{
    g_real->xDlError(g_real, n, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle)
{
    g_real->xDlClose(g_real, handle);
}
int vfsRandomness(sqlite3_vfs*, int n, char* out)
{
    return g_real->xRandomness(g_real, n, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds)
{
    return g_real->xSleep(g_real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}
int vfsLastError(sqlite3_vfs*, int n, char* out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}
}  // namespace

RefusingFileWrites::RefusingFileWrites()
{
    // g_real also marks the layer as taken. The throw comes before any global is changed, so the
    // first instance keeps working.
    if (g_real)
        throw std::logic_error("one RefusingFileWrites at a time");
    // Must run before this layer is registered as the default, or it would find itself and forward
    // to itself without end.
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    // Version 2 is the one that adds xCurrentTimeInt64.
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes per open file. With a File of 16 bytes and a real structure
    // of 120, it allocates 136 and the real part starts at byte 16.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "jrv-refusing";
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsLastError;
    g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    g_refusing = false;
    g_refused = 0;
    // The 1 makes it the default, so databases opened without naming a layer come through here.
    sqlite3_vfs_register(&g_vfs, 1);
}

RefusingFileWrites::~RefusingFileWrites()
{
    g_refusing = false;
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_real, 1);
    // Lets the next instance be made. A connection still open on this layer would now forward its
    // next open or delete through a null pointer.
    g_real = nullptr;
}

void RefusingFileWrites::setRefusing(bool refusing)
{
    g_refusing = refusing;
}

bool RefusingFileWrites::refusing() const
{
    return g_refusing;
}

// Keeps its value when refusing is switched off; only making a new instance sets it back to 0.
int RefusingFileWrites::refused() const
{
    return g_refused;
}
