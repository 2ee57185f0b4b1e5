// Copies of the game sharing one settings folder, as a player who starts the
// game twice does: each copy plays whole headless games as fast as it can
// and counts every win in the shared statistics. At the end the statistics
// must hold every win; the time of each game's end (the step that counts the
// win) is printed, since a busy disk shows there.
//
//   games_on_one_folder [--copies N] [--games G] [--folder DIR]
//
// N copies (default 2), each playing G games (default 100), in DIR (default
// $LUMRA_SETTINGS_DIR, else a new folder under /var/tmp, which lies on the
// disk). The computer seats play by the shipped rule files, the human's seat
// takes its suggestions; the game's pauses pass in virtual time. Prints the
// wins counted and kept, and the median and longest game end in ms.
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchmarkApp.h"
#include "ForkedShards.h"
#include "Registry.h"
#include "TableDriver.h"
#include "TestTable.h"

namespace {

struct Options {
    int copies = 2;
    int games = 100;
    std::string folder;
};

// Plays one game to its end and gives the wall-clock time of the step in
// which it ended (the win counted), in microseconds; -1 when it did not end
// within a day of game time.
std::int64_t playOneGame(std::uint64_t seed, const std::string& folder) {
    TestTable table(seed);
    // The table comes with a folder of its own; the game counts its win in
    // the shared one.
    setenv("LUMRA_SETTINGS_DIR", folder.c_str(), 1);
    Main& m = table.m();
    m.form.Unseen = true;
    m.Form_Load();
    TableDriver driver(m);
    for (std::int64_t t = 0; t < 24LL * 60 * 60 * 1000; t += 100) {
        driver.act();
        QElapsedTimer step;
        step.start();
        m.scheduler.Advance(100);
        if (m.LblGameOver.Visible) return step.nsecsElapsed() / 1000;
    }
    return -1;
}

// One copy's games; its text is the time of each game's end, one a line.
std::string playCopy(const Options& o, int copy) {
    std::ostringstream out;
    for (int g = 0; g < o.games; ++g) {
        const std::uint64_t seed = 1'000'000ULL * static_cast<std::uint64_t>(copy + 1) + static_cast<std::uint64_t>(g);
        out << playOneGame(seed, o.folder) << "\n";
    }
    return out.str();
}

long storedWins() {
    auto count = [](const char* name) { return std::atol(GetRegistryValue("user", "Statistic", name, "0").c_str()); };
    return count("TotalVi") + count("TotalDe");
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--copies") && hasValue)
            o.copies = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--games") && hasValue)
            o.games = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--folder") && hasValue)
            o.folder = argv[++i];
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: games_on_one_folder [--copies N] [--games G] [--folder DIR]\n");
        return 2;
    }
    auto app = MakeHeadlessApp(argc, argv);
    std::unique_ptr<QTemporaryDir> own;
    if (o.folder.empty() && std::getenv("LUMRA_SETTINGS_DIR")) o.folder = std::getenv("LUMRA_SETTINGS_DIR");
    if (o.folder.empty()) {
        own = std::make_unique<QTemporaryDir>("/var/tmp/lumra-games-XXXXXX");
        o.folder = own->path().toStdString();
    }
    QDir().mkpath(QString::fromStdString(o.folder));
    setenv("LUMRA_SETTINGS_DIR", o.folder.c_str(), 1);
    const long before = storedWins();

    QElapsedTimer wall;
    wall.start();
    const std::vector<std::string> texts = RunShards(o.copies, [&](int copy) { return playCopy(o, copy); });
    std::vector<double> endsMs;
    int unfinished = 0;
    for (const std::string& text : texts) {
        std::istringstream in(text);
        for (std::int64_t us = 0; in >> us;) {
            if (us < 0)
                ++unfinished;
            else
                endsMs.push_back(static_cast<double>(us) / 1000);
        }
    }
    setenv("LUMRA_SETTINGS_DIR", o.folder.c_str(), 1);
    const long kept = storedWins() - before;
    const long played = static_cast<long>(endsMs.size());
    std::sort(endsMs.begin(), endsMs.end());
    const double median = endsMs.empty() ? 0 : endsMs[endsMs.size() / 2];
    const double longest = endsMs.empty() ? 0 : endsMs.back();
    std::printf("copies %d, games %ld (%d unfinished), wins kept %ld of %ld, lost %ld; game end median %.1f ms, "
                "longest %.1f ms; %.1f s in all\n",
                o.copies, played, unfinished, kept, played, played - kept, median, longest,
                static_cast<double>(wall.elapsed()) / 1000);
    return kept == played && unfinished == 0 ? 0 : 1;
}
