// How often the program wakes while the game waits for the player: the
// table is run on real time, as the program runs it (the window shown, the
// timers on Qt's event loop), in each state in which it waits, beside a bare
// Qt window measured in the same run as the floor.
//
//   wakeups_while_waiting [--seconds N] [--seed S]
//
// Each state is measured for N seconds (default 10) of the game dealt from
// seed S (default 1): the human's bid, the blinking go-on prompt after the
// discard, the human's card and the deal's end with its score animation.
// The game reaches each state in virtual time, with the human's seat taking
// its suggestions; only the waiting is measured. Prints per state, per
// second: the wake-ups of the main thread (its voluntary context switches:
// each time it slept and was woken) and of all the process's threads, the
// passes of the event loop (Qt's awake signal, with or without a sleep
// before), the CPU time of the process in per cent of one core, and the
// window's repaints (the steps the player sees). Headless unless
// QT_QPA_PLATFORM names a platform (xvfb-run works too).
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "BenchmarkApp.h"
#include "FormView.h"
#include "SchedulerDriver.h"
#include "TableDriver.h"
#include "TestTable.h"
#include "WaitingStates.h"

namespace {

struct Figures {
    double wakesPerSecond = 0;         // the main thread's: it slept and was woken
    double processWakesPerSecond = 0;  // the same, summed over all threads
    double loopPassesPerSecond = 0;    // the event loop's passes, with or without a sleep
    double cpuPercent = 0;
    double repaintsPerSecond = 0;
};

double cpuSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, e);
    }
};

// Lets the event loop run for a second so that the first paints and
// whatever a state's start set off are over, then measures for the given
// time.
Figures measure(QWidget& window, int seconds) {
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    long passes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&passes] { ++passes; });
    PaintCounter painted(window);
    rusage process0{}, thread0{}, process1{}, thread1{};
    getrusage(RUSAGE_SELF, &process0);
    getrusage(RUSAGE_THREAD, &thread0);
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    getrusage(RUSAGE_SELF, &process1);
    getrusage(RUSAGE_THREAD, &thread1);
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
    QObject::disconnect(counting);
    window.removeEventFilter(&painted);

    // The wake that ends the measurement is not counted.
    const auto perSecond = [elapsed](long count) { return static_cast<double>(std::max(count - 1, 0L)) / elapsed; };
    Figures f;
    f.wakesPerSecond = perSecond(thread1.ru_nvcsw - thread0.ru_nvcsw);
    f.processWakesPerSecond = perSecond(process1.ru_nvcsw - process0.ru_nvcsw);
    f.loopPassesPerSecond = perSecond(passes);
    f.cpuPercent = 100.0 * (cpuSeconds(process1) - cpuSeconds(process0)) / elapsed;
    f.repaintsPerSecond = static_cast<double>(painted.paints) / elapsed;
    return f;
}

void print(const char* state, const Figures& f) {
    std::printf("%-38s %9.2f %9.2f %9.2f %8.3f %11.2f\n", state, f.wakesPerSecond, f.processWakesPerSecond,
                f.loopPassesPerSecond, f.cpuPercent, f.repaintsPerSecond);
    std::fflush(stdout);
}

// The table as the program runs it: the window shown and the timers on the
// event loop, the view looking for changes after each wake that ran a tick.
struct RunningTable {
    TestTable table;
    TableDriver human;
    FormView view;
    SchedulerDriver driver;

    explicit RunningTable(std::uint64_t seed)
        : table(seed), human(table.m()), view(table.m().form),
          driver(table.m().scheduler, [this] { view.ShowChanges(); }) {
        table.m().Form_Load();
        view.show();
    }

    Figures measureWaiting(int seconds) {
        view.ShowChanges();
        driver.start();
        const Figures f = measure(view, seconds);
        driver.stop();
        return f;
    }
};

struct Options {
    int seconds = 10;
    std::uint64_t seed = 1;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seconds") == 0 && hasValue)
            o.seconds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else
            return false;
    }
    return o.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--seconds N] [--seed S]\n", argv[0]);
        return 2;
    }
    auto app = MakeHeadlessApp(argc, argv);
    std::printf("%d s per state, seed %llu, platform %s\n", o.seconds, static_cast<unsigned long long>(o.seed),
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-38s %9s %9s %9s %8s %11s\n", "state", "wakes/s", "all thr.", "passes/s", "CPU %", "repaints/s");

    auto t = std::make_unique<RunningTable>(o.seed);
    for (const WaitingState& s : WaitingStatesOfADeal(t->table.m(), t->human)) {
        if (!ReachWaitingState(t->human, s)) {
            std::printf("%-38s not reached\n", s.name);
            continue;
        }
        print(s.name, t->measureWaiting(o.seconds));
    }
    const int boxes = t->table.dialogs.CountOf("MsgBox");
    t.reset();

    // The floor last, when the process has long settled as it has for the
    // states before.
    QWidget bare;
    bare.resize(400, 300);
    bare.show();
    print("bare Qt window (floor)", measure(bare, o.seconds));

    if (boxes > 0) std::printf("%d message boxes were shown: the shipped files were not found\n", boxes);
    return boxes > 0 ? 1 : 0;
}
