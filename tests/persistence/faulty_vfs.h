#pragma once

// An SQLite VFS over the system's default one that fails on demand, for the store's durability tests:
// the k-th write or the k-th sync (counted from the moment it is armed) reports an I/O error, and in
// full-disk mode every write that would grow a file reports SQLITE_FULL, as a file system without free
// blocks does. While installed it is SQLite's default VFS, so every store opened meanwhile goes through it.

#include <cstdint>

namespace faulty_vfs {

enum class Fault { None, Write, Sync, Full };

// Installs the VFS as the default for as long as the object lives; disarmed at first.
class Installed {
public:
    Installed();
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

void arm(Fault fault, int k = 0);
void disarm();
// Writes and syncs seen since the last arm, and whether the armed fault has fired.
int writes();
int syncs();
bool fired();

}  // namespace faulty_vfs
