// How close the device link comes to the protocol's own pace. Each case runs
// the real DeviceConnection against the virtual keyboard on the real clock,
// with every acknowledgement arriving 1 ms after its write, and prints
//   <case> ratio=<measured/floor> measured_ms=<..> floor_ms=<..>
// where the floor is the sum of the pauses the protocol prescribes for the
// sequence plus the part of each awaited acknowledgement delay that no pause covers.
// In the busy run every report is also logged on the host side as the wire log
// does, and the logs are checked for a pause shorter than the command set prescribes.
// Between the two runs, idle_reader tells what an idle connection's event
// reader costs (wake-ups over a second) and how fast a stop ends it.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "device/CommandSet.h"
#include "device/DeviceConnection.h"
#include "device/PauseCheck.h"
#include "platform/ThreadStats.h"
#include "platform/WireLog.h"
#include "session/MessageQueue.h"
#include "sim/VirtualKeyboard.h"

using namespace korvex;
using namespace std::chrono_literals;

namespace {

constexpr auto kAckDelay = 1ms;
constexpr int kRuns = 5;

double ms(const CommandSpec& c) {
    return prescribedPauseMs(c);
}
double awaited(double trailingPauseMs) {
    return std::max(0.0, double(kAckDelay.count()) - trailingPauseMs);
}

// Every unit of the region table, read once.
double readAllFloor() {
    double t = 0;
    for (const RegionSpec& r : kRegionTable) t += double(r.units()) * ms(*r.read);
    return t;
}

// The pause a write step ends with, which covers part of the acknowledgement's delay.
double trailingPauseMs(const CommandSpec& c) {
    const int last = c.reports > 0 ? c.pauseAfterLast : c.pauseAfterSet;
    return last > 0 ? last : 0;
}

double applyFloor(const UnitMask& send) {
    double t = ms(cmd::WriteEffect) + 10 + awaited(ms(cmd::WriteEffect) + 10);  // phase 1
    for (const ApplyStep& s : planApply(send))
        t += double(s.elements.size()) * ms(*s.region->write) + awaited(trailingPauseMs(*s.region->write));
    return t + ms(cmd::WriteEffect);  // phase 2, not awaited
}

// The real clock, counting every pause that ended before its time.
class CheckedClock final : public Clock {
public:
    void pause(std::chrono::milliseconds ms) override {
        const auto t0 = std::chrono::steady_clock::now();
        m_real.pause(ms);
        if (std::chrono::steady_clock::now() - t0 < ms) ++g_short;
        ++g_pauses;
    }
    std::chrono::nanoseconds now() const override { return m_real.now(); }
    static inline std::atomic<long> g_pauses{0}, g_short{0};

private:
    SteadyClock m_real;
};

// Whether the cases log every report, and what the logs of the current set showed.
bool g_logWire = false;
PauseCheck g_wire;

struct Rig {
    CheckedClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> inner = keyboard.backend();
    std::mutex wireMutex;
    std::vector<std::string> wire;
    // The busy run logs every report for the pause check; the idle run
    // measures the link alone.
    std::unique_ptr<HidBackend> logged = g_logWire ? makeLoggingBackend(*inner, clock,
                                                                        [this](const std::string& line) {
                                                                            std::lock_guard lock(wireMutex);
                                                                            wire.push_back(line);
                                                                        })
                                                   : nullptr;
    HidBackend& backend = logged ? *logged : *inner;
    MessageQueue queue;
    SettingsImage working, synced;
    UnitMask known = allUnits();
    FirmwareVersion version;
    std::unique_ptr<DeviceConnection> connection;
    // Stores what the link hands back, as the session does.
    struct Store : LinkListener {
        Rig* rig;
        explicit Store(Rig* r) : rig(r) {}
        void keyboardRead(const ReadReport& r) override {
            copyUnits(r.image, rig->working, r.arrived);
            if (r.version) rig->version = *r.version;
            rig->synced = rig->working;
            rig->known = r.arrived;
        }
        void keyEvent(Byte) override {}
    } store{this};

    Rig() {
        SimFaults f;
        f.ackDelay = kAckDelay;
        keyboard.setFaults(f);
        connection = std::make_unique<DeviceConnection>(backend, clock, queue, store);
    }
    ~Rig() {
        connection.reset();  // the reader thread logs too
        const PauseCheck c = checkWirePauses(wire);
        g_wire.reports += c.reports;
        g_wire.pauses += c.pauses;
        g_wire.short_.insert(g_wire.short_.end(), c.short_.begin(), c.short_.end());
    }
    void connectAndRead() {
        connection->start(working);
        queue.drainUntil([&] { return !connection->fullReadRunning(); });
        queue.drainUntil([&] { return keyboard.pendingEvents() == 0; });
    }
};

double elapsedMs(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

const char* g_suffix = "";

void report(const char* name, std::vector<double> runs, double floor) {
    std::sort(runs.begin(), runs.end());
    double median = runs[runs.size() / 2];
    std::printf("%s%s ratio=%.3f measured_ms=%.2f floor_ms=%.2f\n", name, g_suffix, median / floor, median,
                floor);
    std::fflush(stdout);
}

void applyCase(const char* name, const std::function<void(SettingsImage&)>& edit) {
    std::vector<double> runs;
    double floor = 0;
    for (int i = 0; i < kRuns; ++i) {
        Rig rig;
        rig.connectAndRead();
        edit(rig.working);
        floor = applyFloor(unitsToSend(rig.working, rig.synced, rig.known));
        runs.push_back(elapsedMs([&] {
            if (!rig.connection->apply(rig.working, rig.synced, rig.known).result.ok())
                std::fprintf(stderr, "%s: apply failed\n", name);
        }));
    }
    report(name, runs, floor);
}

// Checks the wire log of the cases just run, then starts a new one.
bool checkWire() {
    const PauseCheck c = std::exchange(g_wire, {});
    std::printf("wire_log%s reports=%ld pauses=%ld shorter_than_prescribed=%zu\n", g_suffix, c.reports,
                c.pauses, c.short_.size());
    for (std::size_t i = 0; i < c.short_.size() && i < 5; ++i)
        std::printf("  short: %s\n", c.short_[i].c_str());
    return c.ok();
}

void runAll() {
    {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            Rig rig;
            runs.push_back(elapsedMs([&] { rig.connectAndRead(); }));
        }
        // Game-mode-on and version read come before the regions.
        report("full_read", runs, ms(cmd::WriteGameMode) + ms(cmd::ReadVersion) + readAllFloor());
    }
    applyCase("apply_brightness",
              [](SettingsImage& w) { w.effectBrightness() = w.effectBrightness() == 30 ? 31 : 30; });
    applyCase("apply_one_macro_slot", [](SettingsImage& w) { w.macroSlot(7)[10] ^= 0x55; });
    applyCase("apply_everything", [](SettingsImage& w) {
        for (std::size_t i = 0; i < w.bytes().size(); ++i) w[i] = Byte(w[i] ^ 0x21);
        // Every scalar changed too, but to a value the keyboard knows (Apply checks them).
        w.effectCode() = 2, w.effectSpeed() = 4, w.effectBrightness() = 21, w.colourMode() = 3;
        w.effectDirection() = 1, w.gameMode() = 0, w.responseTime() = 7, w.reportRate() = 1;
    });
    {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            Rig rig;
            rig.connectAndRead();
            runs.push_back(elapsedMs([&] { rig.connection->factoryReset(rig.working); }));
        }
        double floor = ms(cmd::FactoryReset) + 2 * (ms(cmd::WriteGameMode) + 300)  // reset sequence
                       + ms(cmd::WriteGameMode) + 10 + readAllFloor();             // reload
        report("factory_reset", runs, floor);
    }
}

// The event reader of an idle connection: its wake-ups over a second (0 when
// it sleeps until something happens), and how long a stop takes to end it.
void idleReader() {
    Rig rig;
    rig.connectAndRead();
    const int tid = rig.connection->readerThreadId();
    const long before = settledContextSwitches(tid);
    std::this_thread::sleep_for(1s);
    const long woke = contextSwitches(tid) - before;
    const double stopMs = elapsedMs([&] { rig.connection->shutdown(); });
    std::printf("idle_reader wakeups=%ld seconds=1 stop_ms=%.3f\n", woke, stopMs);
    std::fflush(stdout);
}

// Busy loops at normal priority, as a game or a build keeps every core busy.
class Busy {
public:
    explicit Busy(unsigned n) {
        for (unsigned i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long x = 0;
                while (!m_stop.load(std::memory_order_relaxed)) x = x + 1;
            });
    }
    ~Busy() {
        m_stop = true;
        for (auto& t : m_threads) t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

}  // namespace

// korvex_bench [--busy[=N]]: with --busy every case runs again beside N
// spinning threads (default: one per core) and prints with the suffix _busy.
int main(int argc, char** argv) {
    int busy = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--busy")
            busy = int(std::max(1u, std::thread::hardware_concurrency()));
        else if (a.rfind("--busy=", 0) == 0)
            busy = std::max(1, std::atoi(a.c_str() + 7));
        else {
            std::fprintf(stderr, "usage: korvex_bench [--busy[=N]]\n");
            return 2;
        }
    }
    runAll();
    idleReader();
    bool wireOk = true;
    if (busy > 0) {
        Busy load{unsigned(busy)};
        g_suffix = "_busy";
        g_logWire = true;
        runAll();
        wireOk = checkWire();
    }
    std::printf("pauses=%ld shorter_than_prescribed=%ld\n", CheckedClock::g_pauses.load(),
                CheckedClock::g_short.load());
    return CheckedClock::g_short.load() == 0 && wireOk ? 0 : 1;
}
