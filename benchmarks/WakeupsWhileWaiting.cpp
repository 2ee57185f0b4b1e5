// How often the program wakes while the game waits for the player: the
// table is run on real time, as the program runs it (the window shown, the
// timers on Qt's event loop), in each state in which it waits, beside a bare
// Qt window measured in the same run as the floor.
//
//   wakeups_while_waiting [--seconds N] [--seed S]
//
// Each state is measured for N seconds (default 10) of the game dealt from
// seed S (default 1): the human's bid, the same with the about box and with
// the quit question standing open (shown by Qt, as the program shows them,
// opened by a click on the toolbar and closed when the time is up), the
// blinking go-on prompt after the discard, the human's card and the deal's
// end with its score animation. Then the game is played on to its end, and
// the news ticker is measured over its own length: its whole run, and its
// rest at the left edge. The game reaches each state in virtual time, with
// the human's seat taking its suggestions; only the waiting is measured.
// Prints per state, per second: the wake-ups of the main thread (its
// voluntary context switches: each time it slept and was woken) and of all
// the process's threads, the passes of the event loop (Qt's awake signal,
// with or without a sleep before), the CPU time of the process in per cent
// of one core, and the window's repaints (the steps the player sees).
// Headless unless QT_QPA_PLATFORM names a platform (xvfb-run works too).
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BenchmarkApp.h"
#include "FormView.h"
#include "QtDialogs.h"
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

// Counts, while it lives, the event loop's passes and the window's paints;
// a sample reads them with the process's and the main thread's figures.
class Counters {
public:
    struct Sample {
        rusage process{}, thread{};
        long passes = 0, paints = 0;
        std::int64_t wallMs = 0;
    };

    explicit Counters(QWidget& window) : window_(window), painted_(window) {
        counting_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                     [this] { ++passes_; });
        wall_.start();
    }
    ~Counters() {
        QObject::disconnect(counting_);
        window_.removeEventFilter(&painted_);
    }
    Counters(const Counters&) = delete;
    Counters& operator=(const Counters&) = delete;

    Sample take() const {
        Sample s;
        getrusage(RUSAGE_SELF, &s.process);
        getrusage(RUSAGE_THREAD, &s.thread);
        s.passes = passes_;
        s.paints = painted_.paints;
        s.wallMs = wall_.elapsed();
        return s;
    }

private:
    QWidget& window_;
    PaintCounter painted_;
    long passes_ = 0;
    QMetaObject::Connection counting_;
    QElapsedTimer wall_;
};

// The figures between two samples. The wake that took the last sample is
// not counted.
Figures between(const Counters::Sample& a, const Counters::Sample& b) {
    const double elapsed = static_cast<double>(std::max<std::int64_t>(b.wallMs - a.wallMs, 1)) / 1000.0;
    const auto perSecond = [elapsed](long count) { return static_cast<double>(std::max(count - 1, 0L)) / elapsed; };
    Figures f;
    f.wakesPerSecond = perSecond(b.thread.ru_nvcsw - a.thread.ru_nvcsw);
    f.processWakesPerSecond = perSecond(b.process.ru_nvcsw - a.process.ru_nvcsw);
    f.loopPassesPerSecond = perSecond(b.passes - a.passes);
    f.cpuPercent = 100.0 * (cpuSeconds(b.process) - cpuSeconds(a.process)) / elapsed;
    f.repaintsPerSecond = static_cast<double>(b.paints - a.paints) / elapsed;
    return f;
}

// Lets the event loop run for a second so that the first paints and
// whatever a state's start set off are over, then measures for the given
// time. Both times run on timers, so they hold whatever loop runs meanwhile:
// begin may open a dialog with a loop of its own, and end closes it.
Figures measure(QWidget& window, int seconds, const std::function<void()>& begin = {},
                const std::function<void()>& end = {}) {
    std::unique_ptr<Counters> counters;
    Counters::Sample first, last;
    QEventLoop loop;
    if (begin) QTimer::singleShot(0, begin);
    QTimer::singleShot(1000, [&] {
        counters = std::make_unique<Counters>(window);
        first = counters->take();
    });
    QTimer::singleShot(1000 + seconds * 1000, [&] {
        last = counters->take();
        if (end) end();
        loop.quit();
    });
    loop.exec();
    return between(first, last);
}

void print(const char* state, const Figures& f) {
    std::printf("%-38s %9.2f %9.2f %9.2f %8.3f %11.2f\n", state, f.wakesPerSecond, f.processWakesPerSecond,
                f.loopPassesPerSecond, f.cpuPercent, f.repaintsPerSecond);
    std::fflush(stdout);
}

// Answers the game's questions from the table's script, except the one a
// measurement asks for: Qt shows that one, as the program does.
class MeasuredDialogs : public forms::Dialogs {
public:
    forms::Dialogs* script = nullptr;
    QtDialogs qt;
    bool showNext = false;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        return next().MsgBox(prompt, style, title);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return next().InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> ChooseLogFile(const std::string& startFolder) override {
        return next().ChooseLogFile(startFolder);
    }
    void ShowModal(forms::Form& form) override { next().ShowModal(form); }
    bool OpenLink(const std::string& target, int showMode) override { return script->OpenLink(target, showMode); }

private:
    forms::Dialogs& next() {
        if (!showNext) return *script;
        showNext = false;
        return qt;
    }
};

void postClick(QWidget& view, const forms::Control& c) {
    const QPointF at(c.PixelLeft() + c.PixelWidth() / 2, c.PixelTop() + c.PixelHeight() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &view, new QMouseEvent(type, at, view.mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

// The table as the program runs it: the window shown and the timers on the
// event loop, the view looking for changes after each wake that ran a tick.
struct RunningTable {
    MeasuredDialogs dialogs;
    TestTable table;
    TableDriver human;
    FormView view;
    SchedulerDriver driver;
    std::function<void()> onStep;

    explicit RunningTable(std::uint64_t seed)
        : table(seed, &dialogs), human(table.m()), view(table.m().form), driver(table.m().scheduler, [this] {
              view.ShowChanges();
              if (onStep) onStep();
          }) {
        dialogs.script = &table.dialogs;
        dialogs.qt.SetScheduler(&table.m().scheduler);
        dialogs.qt.SetParent(&view);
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

    // Clicks the control that opens a dialog and measures while the dialog
    // stands open; false when none opened.
    bool measureDialog(const forms::Control& opener, int seconds, Figures& f) {
        view.ShowChanges();
        driver.start();
        bool opened = false;
        f = measure(
            view, seconds,
            [&] {
                dialogs.showNext = true;
                postClick(view, opener);
            },
            [&] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    opened = true;
                    dialog->reject();
                }
            });
        dialogs.showNext = false;
        driver.stop();
        return opened;
    }

    // The ticker's whole run, from the moment the table reached it, and its
    // rest: from the step that brings the text to the left edge to the step
    // that starts it out. Empty when it did not run its course.
    std::vector<std::pair<const char*, Figures>> measureTicker() {
        Main& m = table.m();
        view.ShowChanges();
        driver.start();
        Counters counters(view);
        const Counters::Sample first = counters.take();
        Counters::Sample restBegins, restEnds, last;
        std::string resting;
        int phase = 0;  // 0 coming in, 1 resting, 2 going out, 3 over
        QEventLoop loop;
        onStep = [&] {
            const std::string& shown = m.LblTicker.Caption;
            if (phase == 0 && !shown.empty() && shown.front() != ' ') {
                restBegins = counters.take();
                resting = shown;
                phase = 1;
            } else if (phase == 1 && shown != resting) {
                restEnds = counters.take();
                phase = 2;
            }
            if (phase == 2 && !m.TimerAD.Enabled()) {
                last = counters.take();
                phase = 3;
                loop.quit();
            }
        };
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        loop.exec();
        onStep = nullptr;
        driver.stop();
        if (phase != 3) return {};
        return {{"the ticker: its whole run", between(first, last)},
                {"the ticker: its rest at the left edge", between(restBegins, restEnds)}};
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
    Main& m = t->table.m();
    const auto states = WaitingStatesOfADeal(m, t->human);
    for (const WaitingState& s : states) {
        if (!ReachWaitingState(t->human, s)) {
            std::printf("%-38s not reached\n", s.name);
            continue;
        }
        print(s.name, t->measureWaiting(o.seconds));
        if (&s != &states.front()) continue;
        // A dialog opened from the toolbar while the game waits at the bid.
        const std::pair<const char*, const forms::Control*> dialogs[] = {{"the about box open", &m.ImgAboutUp},
                                                                         {"the quit question open", &m.ImgExitUp}};
        for (const auto& [name, opener] : dialogs) {
            Figures f;
            if (t->measureDialog(*opener, o.seconds, f))
                print(name, f);
            else
                std::printf("%-38s did not open\n", name);
        }
    }
    // A whole game may take some hours of virtual time.
    if (ReachWaitingState(t->human, TheTickerAtAGamesEnd(m), 12 * 60 * 60 * 1000)) {
        const auto ticker = t->measureTicker();
        for (const auto& [name, f] : ticker) print(name, f);
        if (ticker.empty()) std::printf("%-38s did not run its course\n", "the ticker");
    } else {
        std::printf("%-38s not reached\n", "the ticker at a game's end");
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
