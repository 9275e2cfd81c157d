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

// Effect, 7 colours, game mode, rate, time, key map, bits, 32 slots, 5 DIY tables.
double readAllFloor() {
    return ms(cmd::ReadEffect) + 7 * ms(cmd::ReadColour) + ms(cmd::ReadGameMode) + ms(cmd::ReadReportRate) +
           ms(cmd::ReadResponseTime) + ms(cmd::ReadKeyMap) + ms(cmd::ReadKeyEnableBits) + 32 * ms(cmd::ReadMacroSlot) +
           5 * ms(cmd::ReadDiyTable);
}

double applyFloor(const ChangeFlags& f) {
    double t = ms(cmd::WriteEffect) + 10 + awaited(ms(cmd::WriteEffect) + 10);  // phase 1
    if (f.colours) t += 7 * ms(cmd::WriteColour) + awaited(cmd::WriteColour.pauseAfterSet);
    if (f.gameMode) t += ms(cmd::WriteGameMode) + awaited(cmd::WriteGameMode.pauseAfterSet);
    if (f.reportRate) t += ms(cmd::WriteReportRate) + awaited(cmd::WriteReportRate.pauseAfterSet);
    if (f.responseTime) t += ms(cmd::WriteResponseTime) + awaited(cmd::WriteResponseTime.pauseAfterSet);
    if (f.keyMap) t += ms(cmd::WriteKeyMap) + awaited(cmd::WriteKeyMap.pauseAfterLast);
    if (f.keyBits) t += ms(cmd::WriteKeyEnableBits) + awaited(0);
    for (bool s : f.slots)
        if (s) t += ms(cmd::WriteMacroSlot) + awaited(0);
    for (bool d : f.diyTables)
        if (d) t += ms(cmd::WriteDiyTable) + awaited(cmd::WriteDiyTable.pauseAfterLast);
    return t + ms(cmd::WriteEffect);  // phase 2, not awaited
}

struct Rig {
    SteadyClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend = keyboard.backend();
    MessageQueue queue;
    SettingsImage working, synced;
    FirmwareVersion version;
    std::unique_ptr<DeviceConnection> connection;

    Rig() {
        SimFaults f;
        f.ackDelay = kAckDelay;
        keyboard.setFaults(f);
        connection = std::make_unique<DeviceConnection>(*backend, clock, queue, working, synced, version);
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
        SettingsImage w = rig.working;
        w.foldWinLock();
        floor = applyFloor(computeChangeFlags(w, rig.synced));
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
