#pragma once
// A macro manager opened on a given library, with a counting hook and a clock
// the test moves by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MacroTestSupport.h"
#include "macros/MacroLines.h"
#include "macros/MacroManager.h"
#include "platform/Clock.h"

namespace korvex::test {

class MacroManagerFixture : public testing::Test {
protected:
    CountingHook hook;
    ManualClock clock;
    MacroManager manager{hook, clock};

    void open(const std::vector<NamedMacro>& macros) { manager.open(libraryOf(macros)); }

    const MacroRecord& record(std::size_t i) const { return manager.workingCopy().record(i); }
    std::vector<std::u16string> names() const { return manager.macroList().lines(); }
    std::vector<std::u16string> lines() const { return manager.eventList().lines(); }

    void wait(double ms) { clock.advance(std::chrono::nanoseconds(static_cast<long long>(ms * 1'000'000))); }
    MacroOutcome press(Byte vk) { return manager.hookKey(vk, false); }
    MacroOutcome release(Byte vk) { return manager.hookKey(vk, true); }

    // The selected record's display sequence, as many bytes as `expected`, the rest zero;
    // and the device sequence must hold the same events.
    void expectSelectedEvents(const Bytes& expected) const {
        ASSERT_TRUE(manager.selectedMacro());
        const MacroRecord& r = record(*manager.selectedMacro());
        EXPECT_EQ(usedBytes(r.displayEvents(), expected.size()), expected);
        EXPECT_TRUE(allZero(r.displayEvents(), expected.size()));
        EXPECT_TRUE(sequencesAgree(r.deviceEvents(), r.displayEvents()));
        // The list on screen is exactly what the record renders to.
        EXPECT_EQ(lines(), renderMacroLines(r.deviceEvents(), r.displayEvents()));
    }
};

}  // namespace korvex::test
