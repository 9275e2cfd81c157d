// How close the device link comes to the protocol's own pace. Each case runs
// the real DeviceConnection against the virtual keyboard on the real clock,
// with every acknowledgement arriving 1 ms after its write, and prints
//   <case> ratio=<measured/floor> measured_ms=<..> floor_ms=<..>
// where the floor is the sum of the pauses the protocol prescribes for the
// sequence plus the part of each awaited acknowledgement delay that no pause covers.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "device/CommandSet.h"
#include "device/DeviceConnection.h"
#include "session/MessageQueue.h"
#include "sim/VirtualKeyboard.h"

using namespace korvex;
using namespace std::chrono_literals;

namespace {

constexpr auto kAckDelay = 1ms;
constexpr int kRuns = 5;

double ms(const CommandSpec& c) { return prescribedPauseMs(c); }
double awaited(double trailingPauseMs) { return std::max(0.0, double(kAckDelay.count()) - trailingPauseMs); }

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
        t += double(s.elements.size()) * ms(*s.spec->write) + awaited(trailingPauseMs(*s.spec->write));
    return t + ms(cmd::WriteEffect);  // phase 2, not awaited
}

struct Rig {
    SteadyClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend = keyboard.backend();
    MessageQueue queue;
    SettingsImage working, synced;
    UnitMask known = allUnits();
    FirmwareVersion version;
    std::unique_ptr<DeviceConnection> connection;

    Rig() {
        SimFaults f;
        f.ackDelay = kAckDelay;
        keyboard.setFaults(f);
        connection = std::make_unique<DeviceConnection>(*backend, clock, queue, working, synced, known, version);
    }
    void connectAndRead() {
        connection->start();
        queue.drainUntil([&] { return !connection->fullReadRunning(); });
        queue.drainUntil([&] { return keyboard.pendingEvents() == 0; });
    }
};

double elapsedMs(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void report(const char* name, std::vector<double> runs, double floor) {
    std::sort(runs.begin(), runs.end());
    double median = runs[runs.size() / 2];
    std::printf("%s ratio=%.3f measured_ms=%.2f floor_ms=%.2f\n", name, median / floor, median, floor);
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
            if (!rig.connection->apply().ok()) std::fprintf(stderr, "%s: apply failed\n", name);
        }));
    }
    report(name, runs, floor);
}

}  // namespace

int main() {
    {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            Rig rig;
            runs.push_back(elapsedMs([&] { rig.connectAndRead(); }));
        }
        // Game-mode-on and version read come before the regions.
        report("full_read", runs, ms(cmd::WriteGameMode) + ms(cmd::ReadVersion) + readAllFloor());
    }
    applyCase("apply_brightness", [](SettingsImage& w) { w.effectBrightness() = Byte(w.effectBrightness() ^ 7); });
    applyCase("apply_one_macro_slot", [](SettingsImage& w) { w.macroSlot(7)[10] ^= 0x55; });
    applyCase("apply_everything", [](SettingsImage& w) {
        for (std::size_t i = 0; i < w.bytes().size(); ++i) w[i] = Byte(w[i] ^ 0x21);
        w.effectSpeed() = 4;
    });
    {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            Rig rig;
            rig.connectAndRead();
            runs.push_back(elapsedMs([&] { rig.connection->factoryReset(); }));
        }
        double floor = ms(cmd::FactoryReset) + 2 * (ms(cmd::WriteGameMode) + 300)  // reset sequence
                       + ms(cmd::WriteGameMode) + 10 + readAllFloor();           // reload
        report("factory_reset", runs, floor);
    }
}
