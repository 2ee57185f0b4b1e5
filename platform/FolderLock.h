#pragma once
// The lock a settings write holds while it reads, changes and writes a scope
// file: a kernel lock (flock) on the settings folder itself, so that two
// running copies of the game keep each other's values. No file is made for
// it, so none is left beside the settings, and nothing put at a name (a
// folder, a link, a pipe, another user's file) can keep a write from it. The
// kernel lets go of it when its holder ends, however it ends, so no lock is
// ever stale. The lock file of older versions (".<file>.lumra-lock") is no
// longer used and left alone, as is whatever else is at that name.
// FolderLock.cpp tells what each state of the lock costs a write.

#include <QByteArray>

#include <chrono>
#include <functional>

namespace settings {

// How a write came by the lock.
enum class LockTaken {
    AtOnce,                     // it was free
    AfterItsHolderLetGo,        // the write waited while another write held it
    AroundAStoppedHolder,       // its holder was stopped: the write went ahead without it
    AroundAnotherUsersHolder,   // held by a program of another user, no copy of this player's game
    AroundAHolderPastTheBound,  // a holder that held it, or could not be seen, past the bound
    NoneToBeHad,                // no lock on this folder (one the game may not read, no locks there)
};
const char* NameOf(LockTaken taken);
inline bool HeldTheLock(LockTaken taken) {
    return taken == LockTaken::AtOnce || taken == LockTaken::AfterItsHolderLetGo;
}

class FolderLock {
public:
    explicit FolderLock(const QByteArray& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    LockTaken taken() const { return taken_; }

private:
    LockTaken take();
    int fd_;
    LockTaken taken_;
};

// For tests only; the game never sets them. waiting() is called once in a
// write that finds the lock held, as it starts to wait; an empty function
// clears it. The bound on a holding is set for the tests' sake; zero puts
// back the game's own.
void SetLockWaitStartsForTests(std::function<void()> waiting);
void SetHoldBoundForTests(std::chrono::milliseconds bound);

}  // namespace settings
