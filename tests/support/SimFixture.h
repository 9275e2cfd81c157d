/*
 * Gives each test its own simulated keyboard, wired up before the body runs. Each line the
 * keyboard logs goes through a callback into a locked list, and is split into fields only when a
 * test asks for it. The event channel is left for the test to open by name.
 */
#pragma once
// A virtual keyboard on an instant clock, with its wire log captured and its
// two channels opened the way the program opens them.

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "sim/VirtualKeyboard.h"

namespace korvex::test {

// "10.000 GET 00 80" becomes ms 10, kind "GET" and hex "00 80".
struct WireLine {
    double ms = 0;
    std::string kind;
    std::string hex;
};

class WireLog {
public:
    void attach(VirtualKeyboard& kb) {
        // The callback holds this object's address, so the log must stay in place while the
        // keyboard can still write lines.
        kb.setWireLog([this](const std::string& line) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    std::vector<std::string> raw() const {
        // Returns a copy made under the lock, so callers parse it without holding up the keyboard.
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<WireLine> lines() const {
        std::vector<WireLine> out;
        for (const auto& l : raw()) {
            std::istringstream in(l);
            WireLine w;
            in >> w.ms >> w.kind;
            // Skips the space after the kind, then takes the rest with its inner spaces.
            std::getline(in >> std::ws, w.hex);
            out.push_back(w);
        }
        return out;
    }
    std::vector<WireLine> linesOf(const std::string& kind) const {
        std::vector<WireLine> out;
        for (auto& l : lines())
            if (l.kind == kind) out.push_back(l);
        return out;
    }
    void clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

inline std::unique_ptr<HidChannel> openByName(HidBackend& backend, const std::string& name) {
    // The name must match in full; the first match is opened, and null means none was listed.
    for (const auto& info : backend.enumerate())
        if (info.name == name) return backend.open(info);
    return nullptr;
}

inline const std::string kCommandInterface = "vid_04d9&pid_a125&mi_03";
inline const std::string kEventInterface = "vid_04d9&pid_a125&mi_01&col04";

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Attached before any channel opens, so no traffic is missed.
        log.attach(keyboard);
        backend = keyboard.backend();
        command = openByName(*backend, kCommandInterface);
        // A fatal failure in SetUp keeps the test body from running with a null channel.
        ASSERT_NE(command, nullptr);
    }

    // Order matters: the keyboard is built on the clock, and the channel and backend, declared
    // last, are destroyed before the keyboard.
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    WireLog log;
    std::unique_ptr<HidBackend> backend;
    std::unique_ptr<HidChannel> command;
};

}  // namespace korvex::test
