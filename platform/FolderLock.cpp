#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// What each state of the lock costs a write:
//  - free: the write takes it at once;
//  - held by a copy of the game that runs: the write waits for it, however
//    long its sync takes on a busy disk or however little of a busy processor
//    it gets. Its values would be lost if it went ahead: two writes without
//    the lock can both pass save()'s check before either renames. Waiters
//    look often at first, then less often;
//  - held by a copy that writes without a pause: such a copy would take the
//    lock again each time before a waiter looks, so one that let go of it
//    keeps off while a write waits, until another has taken it or for kTurn
//    at most (a waiter shows that it waits with a shared record lock on the
//    folder, which flock does not see). Waiters take their turns in the
//    order in which they began to wait;
//  - held by a stopped copy (in the middle of its write): the write goes
//    around it once it has been seen stopped for kStoppedGrace, as a single
//    program's write would go. Holding back would lose this write and every
//    later one for as long as the holder stays stopped;
//  - held by a program of another user (any program that may read the folder
//    can take the lock; no copy of this player's game is among them): the
//    write goes around it at once;
//  - held past kHoldBound (several seconds), or by a holder the write cannot
//    see (no /proc, a program in another pid namespace): the write goes
//    around it then. No write of a copy that runs holds the lock this long,
//    so the holder is hung;
//  - killed holder: the kernel let go of the lock when it ended, so it costs
//    nothing;
//  - not to be had (a folder the game may not read, a file system without
//    such locks): the write goes ahead without it at once.
// save()'s check keeps the writes that go around and the holder's from
// covering one another, but for a moment between its check and its rename.
//
// A holder is found in the kernel's list of locks (/proc/locks), which gives
// the process that took it, and its state in /proc/<pid>/stat.

namespace settings {

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The first looks for the lock come quickly, as a write holds it for a few
// milliseconds; then they slow down to kLongestPoll.
constexpr auto kFirstPoll = std::chrono::microseconds(100);
constexpr auto kLongestPoll = milliseconds(2);
// How long a program that has just let go of the lock keeps off it while a
// write waits: long enough for a waiter to look several times.
constexpr auto kTurn = milliseconds(25);
// A holder seen stopped at every look for this long is stopped, not caught
// between two steps by a debugger or a tracer.
constexpr auto kStoppedGrace = milliseconds(200);
// No write of a running copy holds the lock this long, not even on a busy
// disk, where a sync takes up to a second.
constexpr auto kHoldBound = milliseconds(8000);

std::function<void()>& waitStarts() {
    static std::function<void()> waiting;
    return waiting;
}

std::atomic<milliseconds::rep>& holdBoundForTests() {
    static std::atomic<milliseconds::rep> bound{0};
    return bound;
}

milliseconds holdBound() {
    const auto forTests = holdBoundForTests().load();
    return forTests > 0 ? milliseconds(forTests) : kHoldBound;
}

// When this program (any of its threads) last let go of the lock.
std::atomic<Clock::rep>& lastLetGo() {
    static std::atomic<Clock::rep> at{0};
    return at;
}

bool tryLock(int fd) {
    int r = 0;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

// The sign a waiting write shows: a shared record lock on one byte of the
// folder, which flock neither sees nor hinders, at the offset of the write's
// ticket: the moment it began to wait, in microseconds of the system's
// steady clock, which all programs share. Waiters take their turns in the
// order of their tickets. A file system without record locks shows no sign,
// and its writers then take no turns.
using Ticket = off_t;

Ticket newTicket() {
    return std::max<Ticket>(
        1, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count());
}

struct flock signs(short type, off_t from, off_t length) {
    struct flock f{};
    f.l_type = type;
    f.l_whence = SEEK_SET;
    f.l_start = from;
    f.l_len = length;  // 0: to the end
    return f;
}

void showWaiting(int fd, Ticket ticket, bool waiting) {
    struct flock sign = signs(waiting ? F_RDLCK : F_UNLCK, ticket, 1);
    (void)::fcntl(fd, F_OFD_SETLK, &sign);
}

// Whether a write other than this one (of any program) shows that it waits,
// with a ticket below the given one.
bool othersWait(int fd, Ticket below = 0) {
    struct flock probe = signs(F_WRLCK, 0, below);
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// The process that holds the flock on the folder, as the kernel lists it:
// "1: FLOCK  ADVISORY  WRITE 4242 08:01:123456 0 EOF" (a request still
// waiting reads "1: -> FLOCK ..."). 0 when none is listed. A file system
// whose folders report another device than its locks (btrfs' subvolumes)
// is matched by the inode alone, when only one lock has it.
pid_t holderPid(const struct stat& folder) {
    std::ifstream locks("/proc/locks");
    pid_t exact = 0, byInode = 0;
    int inodeMatches = 0;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string id, kind, mode, access, where;
        long pid = 0;
        if (!(in >> id >> kind) || kind != "FLOCK") continue;
        if (!(in >> mode >> access >> pid >> where) || access != "WRITE") continue;
        unsigned devMajor = 0, devMinor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &devMajor, &devMinor, &inode) != 3 || inode != folder.st_ino)
            continue;
        if (devMajor == major(folder.st_dev) && devMinor == minor(folder.st_dev)) exact = static_cast<pid_t>(pid);
        byInode = static_cast<pid_t>(pid);
        ++inodeMatches;
    }
    return exact > 0 ? exact : inodeMatches == 1 ? byInode : 0;
}

bool heldByAnyone(int fd) {
    struct stat folder{};
    return ::fstat(fd, &folder) == 0 && holderPid(folder) > 0;
}

// A program that has just let go of the lock gives a waiting write its turn:
// it keeps off until another write has taken the lock, for kTurn at most.
void keepOffWhileOthersWait(int fd) {
    const Clock::time_point until = Clock::time_point(Clock::duration(lastLetGo().load())) + kTurn;
    Clock::duration poll = kFirstPoll;
    while (Clock::now() < until && othersWait(fd) && !heldByAnyone(fd)) {
        std::this_thread::sleep_for(poll);
        poll = std::min<Clock::duration>(2 * poll, kLongestPoll);
    }
}

struct Holder {
    enum Kind { Unseen, Running, Stopped, AnotherUsers } kind = Unseen;
    pid_t pid = 0;
};

Holder holderOf(int fd) {
    struct stat folder{};
    if (::fstat(fd, &folder) != 0) return {};
    const pid_t pid = holderPid(folder);
    if (pid <= 0) return {};
    const std::string proc = "/proc/" + std::to_string(pid);
    struct stat owner{};
    std::ifstream statFile(proc + "/stat");
    std::string stat;
    if (::stat(proc.c_str(), &owner) != 0 || !std::getline(statFile, stat)) return {Holder::Unseen, pid};
    if (owner.st_uid != ::geteuid()) return {Holder::AnotherUsers, pid};
    // "4242 (name) T ...": the name may hold any character, the state
    // follows its last parenthesis.
    const auto close = stat.rfind(')');
    const char state = close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
    if (state == 'T' || state == 't') return {Holder::Stopped, pid};
    // A zombie or a dead process no longer holds a file: what holds the
    // lock is out of sight.
    if (state == 'Z' || state == 'X' || state == '?') return {Holder::Unseen, pid};
    return {Holder::Running, pid};
}

// What a waiting write has seen of the lock's holder, look by look.
class HolderWatch {
public:
    // Whether to go around the holder now; what the write then says of it.
    bool goAround(int fd, LockTaken& why) {
        const Clock::time_point now = Clock::now();
        const Holder h = holderOf(fd);
        if (h.pid != last_.pid || h.kind != last_.kind || looks_ == 0) {
            held_ = Clock::duration::zero();
            seenSince_ = now;
        } else if (now - lastLook_ < kTurn) {
            // So soon after the last look the holder cannot have let go and
            // taken the lock again, unless another write had it between: a
            // holder that let go keeps off while this one waits.
            held_ += now - lastLook_;
        }
        last_ = h;
        lastLook_ = now;
        ++looks_;
        switch (h.kind) {
        case Holder::AnotherUsers: why = LockTaken::AroundAnotherUsersHolder; return true;
        case Holder::Stopped: why = LockTaken::AroundAStoppedHolder; return now - seenSince_ >= kStoppedGrace;
        case Holder::Running:
        case Holder::Unseen: why = LockTaken::AroundAHolderPastTheBound; return held_ >= holdBound();
        }
        return false;
    }

private:
    Holder last_;
    Clock::time_point lastLook_, seenSince_;
    Clock::duration held_{};
    int looks_ = 0;
};

// Looks for the lock, less often as the wait goes on, until it is free or
// its holder is to be gone around. While a write that began to wait earlier
// waits too, the lock is left to it; should it leave the lock free for
// kTurn (it is stopped, say), this write goes first.
LockTaken waitForTheLock(int fd, Ticket ticket) {
    HolderWatch watch;
    LockTaken around = LockTaken::AroundAHolderPastTheBound;
    Clock::duration leftFree{};
    for (Clock::duration poll = kFirstPoll;; poll = std::min<Clock::duration>(2 * poll, kLongestPoll)) {
        if (watch.goAround(fd, around)) return around;
        std::this_thread::sleep_for(poll);
        if (othersWait(fd, ticket) && leftFree < kTurn) {
            leftFree = heldByAnyone(fd) ? Clock::duration::zero() : leftFree + poll;
            continue;
        }
        if (tryLock(fd)) return LockTaken::AfterItsHolderLetGo;
        if (errno != EWOULDBLOCK) return LockTaken::NoneToBeHad;
    }
}

}  // namespace

const char* NameOf(LockTaken taken) {
    switch (taken) {
    case LockTaken::AtOnce: return "at once";
    case LockTaken::AfterItsHolderLetGo: return "after its holder let go";
    case LockTaken::AroundAStoppedHolder: return "around a stopped holder";
    case LockTaken::AroundAnotherUsersHolder: return "around another user's holder";
    case LockTaken::AroundAHolderPastTheBound: return "around a holder past the bound";
    case LockTaken::NoneToBeHad: return "none to be had";
    }
    return "?";
}

FolderLock::FolderLock(const QByteArray& folder)
    : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), taken_(take()) {
    if (fd_ >= 0 && !HeldTheLock(taken_)) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    lastLetGo() = Clock::now().time_since_epoch().count();
}

LockTaken FolderLock::take() {
    if (fd_ < 0) return LockTaken::NoneToBeHad;
    keepOffWhileOthersWait(fd_);
    if (tryLock(fd_)) return LockTaken::AtOnce;
    if (errno != EWOULDBLOCK) return LockTaken::NoneToBeHad;
    const Ticket ticket = newTicket();
    showWaiting(fd_, ticket, true);
    if (const auto& waiting = waitStarts()) waiting();
    const LockTaken taken = waitForTheLock(fd_, ticket);
    showWaiting(fd_, ticket, false);
    return taken;
}

void SetLockWaitStartsForTests(std::function<void()> waiting) { waitStarts() = std::move(waiting); }

void SetHoldBoundForTests(std::chrono::milliseconds bound) { holdBoundForTests() = bound.count(); }

}  // namespace settings
