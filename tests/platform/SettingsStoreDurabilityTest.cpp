// A write survives a power cut right after it: the folder that holds the
// renamed file is synced once the new text is at the file's name. A power
// cut cannot be staged here, so this program stands in for the system's
// fsync and notes what every folder sync saw.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "ChildProcesses.h"
#include "SettingsStore.h"
#include "TempSettings.h"

namespace {

// A folder sync, and what the watched file held at that moment.
struct FolderSync {
    std::string folder;
    std::string watchedText;
};

struct SyncLog {
    std::mutex lock;
    std::string watched;  // the file whose text each folder sync notes
    std::vector<FolderSync> syncs;
};

SyncLog& syncLog() {
    static SyncLog log;
    return log;
}

std::string textAt(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Notes the folder syncs a write makes while it lives.
class FolderSyncWatch {
public:
    explicit FolderSyncWatch(const std::string& watched) {
        const std::lock_guard guard(syncLog().lock);
        syncLog().watched = watched;
        syncLog().syncs.clear();
    }
    ~FolderSyncWatch() {
        const std::lock_guard guard(syncLog().lock);
        syncLog().watched.clear();
    }
    FolderSyncWatch(const FolderSyncWatch&) = delete;
    FolderSyncWatch& operator=(const FolderSyncWatch&) = delete;
    std::vector<FolderSync> syncs() const {
        const std::lock_guard guard(syncLog().lock);
        return syncLog().syncs;
    }
};

std::string canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath().toStdString(); }

}  // namespace

// Every fsync of this program comes here first; folder syncs are noted while
// a watch is on, and every sync is then made as the system would.
extern "C" int fsync(int fd) {
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        const std::lock_guard guard(syncLog().lock);
        if (!syncLog().watched.empty()) {
            const QString folder = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(fd));
            syncLog().syncs.push_back({canonical(folder), textAt(syncLog().watched)});
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(SettingsStoreDurability, AWriteSyncsTheFolderOfTheFileOnceTheNewTextIsAtItsName) {
    // The file in the settings folder, and one the player keeps elsewhere
    // with a link to it: the rename is made, and so must be synced, in the
    // folder the file lies in.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to a file elsewhere" : "the file in the settings folder");
        TempSettings tmp;
        QTemporaryDir elsewhere;
        std::string file = settings::ScopeFile(false);
        if (linked) {
            const QString real = elsewhere.path() + "/kept.ini";
            QFile kept(real);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.close();
            ASSERT_TRUE(QFile::link(real, QString::fromStdString(file)));
            file = real.toStdString();
        }
        ASSERT_TRUE(settings::Write(false, "Statistic", "TotalVi", " 1"));
        const std::string folder = canonical(linked ? elsewhere.path() : QString::fromStdString(tmp.path()));

        const FolderSyncWatch watch(file);
        ASSERT_TRUE(settings::Write(false, "Statistic", "TotalVi", " 2"));
        bool syncedAfterRename = false;
        for (const FolderSync& sync : watch.syncs())
            syncedAfterRename |= sync.folder == folder && sync.watchedText.find("TotalVi= 2") != std::string::npos;
        EXPECT_TRUE(syncedAfterRename) << "the folder is synced with the new file at the name";
        EXPECT_EQ(settings::Read(false, "Statistic", "TotalVi"), " 2");
    }
}

TEST(SettingsStoreDurability, AFolderTheGameMayWriteButNotReadKeepsTheWriteAndSaysSo) {
    // Such a folder cannot be opened to be synced (nor locked): the new file
    // is at its name all the same, every reader finds it, and the write is
    // reported as made. The superuser may open any folder, so the write is
    // made as another user when the test runs as the superuser.
    TempSettings tmp;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0333), 0);
    auto writeAndRead = [] {
        const bool written = settings::Write(false, "Statistic", "TotalVi", " 3");
        const bool kept = settings::Read(false, "Statistic", "TotalVi") == " 3";
        return (written ? 0 : 1) | (kept ? 0 : 2);
    };
    int code = 0;
    if (::geteuid() == 0) {
        code = waitChild(startChild([&] {
            if (!becomeNobody()) return 4;
            return writeAndRead();
        }));
    } else {
        code = writeAndRead();
    }
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0700), 0);
    EXPECT_EQ(code, 0) << "1: reported as not written; 2: not kept; 4: could not become another user";
    EXPECT_EQ(settings::Read(false, "Statistic", "TotalVi"), " 3");
}
