/*
 * Stands between SQLite and its default VFS, passes calls on and makes a chosen write or sync
 * fail. Installed fills in and registers the wrapper; from then on xOpen places the real file
 * behind ours and gives SQLite the method table defined here, so later calls on that file come
 * through this code. One state, shared by all open files and not guarded by a lock, holds the
 * armed fault and the counters. Arm after constructing Installed, because its constructor disarms.
 */
#include "persistence/faulty_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace faulty_vfs {

namespace {

// Writes and syncs are counted from 1, so k = 0 never matches. A write or sync fault strikes once,
// as the counter then moves past k. Full ignores k.
struct State {
    Fault fault = Fault::None;
    int k = 0;
    int writes = 0;
    int syncs = 0;
    bool fired = false;
};

State state;
sqlite3_vfs* real = nullptr;
// Static, because SQLite keeps the pointer it is given at registration and does not copy the
// structure.
sqlite3_vfs vfs;

// Our file: the real VFS's file lives right after it.
struct File {
    // Has to stay the first member: SQLite knows only this part, and the casts from sqlite3_file
    // to File rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

int xClose(sqlite3_file* f) {
    return realOf(f)->pMethods->xClose(realOf(f));
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return realOf(f)->pMethods->xRead(realOf(f), buf, n, off);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    sqlite3_file* r = realOf(f);
    // Counted before any fault is considered, so failed writes are included.
    ++state.writes;
    // Returns before the real file is touched, so nothing of the failed write reaches it.
    if (state.fault == Fault::Write && state.writes == state.k) {
        state.fired = true;
        return SQLITE_IOERR_WRITE;
    }
    // Only growth is refused. In a file of 4096 bytes, a write of 4096 at offset 0 ends at 4096
    // and passes, while one at offset 4096 would end at 8192 and fails. This repeats until the
    // fault is changed.
    if (state.fault == Fault::Full) {
        sqlite3_int64 size = 0;
        if (r->pMethods->xFileSize(r, &size) == SQLITE_OK && off + n > size) {
            state.fired = true;
            return SQLITE_FULL;
        }
    }
    return r->pMethods->xWrite(r, buf, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    ++state.syncs;
    // The real sync is skipped, so the failure is reported without flushing anything.
    if (state.fault == Fault::Sync && state.syncs == state.k) {
        state.fired = true;
        return SQLITE_IOERR_FSYNC;
    }
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int xLock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
// WAL keeps its index in this shared memory and changes it there directly, so those changes are
// not counted as writes.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Version 2: the shared-memory methods WAL needs; no memory-mapped reads.
const sqlite3_io_methods methods = {2,
                                    xClose,
                                    xRead,
                                    xWrite,
                                    xTruncate,
                                    xSync,
                                    xFileSize,
                                    xLock,
                                    xUnlock,
                                    xCheckReservedLock,
                                    xFileControl,
                                    xSectorSize,
                                    xDeviceCharacteristics,
                                    xShmMap,
                                    xShmLock,
                                    xShmBarrier,
                                    xShmUnmap,
                                    nullptr,
                                    nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // The address just past our structure. The room for it comes from szOsFile, which the
    // constructor sets to the size of both.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. It is therefore set
    // only when there is an open real file to forward to.
    file->base.pMethods = rc == SQLITE_OK && file->real->pMethods ? &methods : nullptr;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void xDlError(sqlite3_vfs*, int n, char* out) {
    real->xDlError(real, n, out);
}
void (*xDlSym(sqlite3_vfs*, void* handle, const char* sym))(void) {
    return real->xDlSym(real, handle, sym);
}
void xDlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int xRandomness(sqlite3_vfs*, int n, char* out) {
    return real->xRandomness(real, n, out);
}
int xSleep(sqlite3_vfs*, int micro) {
    return real->xSleep(real, micro);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    // This method may be absent from a VFS, in which case 0 is reported.
    return real->xGetLastError ? real->xGetLastError(real, n, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

}  // namespace

Installed::Installed() {
    // Has to come before the registration below, which would make this lookup return the wrapper
    // itself.
    real = sqlite3_vfs_find(nullptr);
    if (!real) throw std::runtime_error("no default SQLite VFS");
    std::memset(&vfs, 0, sizeof vfs);
    vfs.iVersion = 2;
    // SQLite allocates this many bytes for each open file: our structure first, then the real
    // VFS's own.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = "duelrun-faulty";
    vfs.xOpen = xOpen;
    vfs.xDelete = xDelete;
    vfs.xAccess = xAccess;
    vfs.xFullPathname = xFullPathname;
    vfs.xDlOpen = xDlOpen;
    vfs.xDlError = xDlError;
    vfs.xDlSym = xDlSym;
    vfs.xDlClose = xDlClose;
    vfs.xRandomness = xRandomness;
    vfs.xSleep = xSleep;
    vfs.xCurrentTime = xCurrentTime;
    vfs.xGetLastError = xGetLastError;
    vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    // The 1 makes it the default, so stores that name no VFS use it too.
    sqlite3_vfs_register(&vfs, 1);
    disarm();
}

Installed::~Installed() {
    sqlite3_vfs_unregister(&vfs);
    // Registering a known VFS again is allowed and makes it the default once more.
    sqlite3_vfs_register(real, 1);
}

// Replaces the whole state, so counting starts again and an earlier firing is forgotten. With k =
// 1 the very next write or sync fails.
void arm(Fault fault, int k) {
    state = State{fault, k, 0, 0, false};
}

// Clears the counters and the fired flag too, so read them first.
void disarm() {
    arm(Fault::None);
}

int writes() {
    return state.writes;
}

int syncs() {
    return state.syncs;
}

bool fired() {
    return state.fired;
}

}  // namespace faulty_vfs
