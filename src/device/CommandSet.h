#pragma once
// Every command the program sends: its code, the shape of its exchange and the
// pauses the keyboard needs between reports. The pauses are part of the
// protocol; shortening them makes the keyboard drop reports.

#include <array>
#include <cstdint>
#include <string_view>

#include "device/SettingsImage.h"

namespace korvex {

enum class Transfer : std::uint8_t { None, Read, Write };

inline constexpr int kNoPause = -1;

// set, [pauseAfterSet], [get, [pauseAfterGet]], then `reports` data reports in
// `transfer` direction with `pauseBetween` after each but the last and
// `pauseAfterLast` after the last. kNoPause means no pause at all; 0 is a
// pause of no length: nothing waits. (Giving the processor up there, as a
// sleep of 0 does elsewhere, cost a whole time slice of a busy program's
// on a loaded machine, 2-4 ms each time, and the keyboard cannot tell.)
struct CommandSpec {
    Byte code;
    std::string_view name;
    int pauseAfterSet;
    bool get;
    int pauseAfterGet;
    Transfer transfer;
    Byte reports;
    int pauseBetween;
    int pauseAfterLast;

    constexpr bool isRead() const { return (code & 0x80) != 0; }
};

namespace cmd {
// clang-format off
//                                  code  name                 set   get    get   transfer         n  between   last
inline constexpr CommandSpec ReadVersion       {0x80, "ReadVersion",       10,  true,  10, Transfer::None,  0, kNoPause, kNoPause};
inline constexpr CommandSpec ReadReportRate    {0x81, "ReadReportRate",    10,  true,  10, Transfer::None,  0, kNoPause, kNoPause};
inline constexpr CommandSpec WriteReportRate   {0x01, "WriteReportRate",   10,  false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec ReadResponseTime  {0x84, "ReadResponseTime",  10,  true,  10, Transfer::None,  0, kNoPause, kNoPause};
inline constexpr CommandSpec WriteResponseTime {0x04, "WriteResponseTime", 10,  false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec ReadEffect        {0x88, "ReadEffect",        10,  true,  kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec WriteEffect       {0x08, "WriteEffect",       10,  false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec ReadGameMode      {0x89, "ReadGameMode",      5,   true,  kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec WriteGameMode     {0x09, "WriteGameMode",     20,  false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec ReadKeyMap        {0x8D, "ReadKeyMap",        kNoPause, true, kNoPause, Transfer::Read, 8, kNoPause, kNoPause};
inline constexpr CommandSpec WriteKeyMap       {0x0D, "WriteKeyMap",       50,  false, kNoPause, Transfer::Write, 8, kNoPause, 60};
inline constexpr CommandSpec ReadKeyEnableBits {0x8E, "ReadKeyEnableBits", kNoPause, true, kNoPause, Transfer::Read, 1, kNoPause, kNoPause};
inline constexpr CommandSpec WriteKeyEnableBits{0x0E, "WriteKeyEnableBits",10,  false, kNoPause, Transfer::Write, 1, kNoPause, kNoPause};
inline constexpr CommandSpec ReadMacroSlot     {0x91, "ReadMacroSlot",     kNoPause, true, kNoPause, Transfer::Read, 3, kNoPause, kNoPause};
inline constexpr CommandSpec WriteMacroSlot    {0x11, "WriteMacroSlot",    1,   false, kNoPause, Transfer::Write, 3, 0, kNoPause};
inline constexpr CommandSpec ReadDiyTable      {0x92, "ReadDiyTable",      5,   true,  5,  Transfer::Read,  8, 5, 5};
inline constexpr CommandSpec WriteDiyTable     {0x12, "WriteDiyTable",     5,   false, kNoPause, Transfer::Write, 8, 5, 5};
inline constexpr CommandSpec ReadColour        {0x94, "ReadColour",        1,   true,  1,  Transfer::None,  0, kNoPause, kNoPause};
inline constexpr CommandSpec WriteColour       {0x14, "WriteColour",       20,  false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
inline constexpr CommandSpec FactoryReset      {0x13, "FactoryReset",      300, false, kNoPause, Transfer::None, 0, kNoPause, kNoPause};
// clang-format on
}  // namespace cmd

inline constexpr std::array kCommandSet{
    cmd::ReadVersion,   cmd::ReadReportRate,     cmd::WriteReportRate,    cmd::ReadResponseTime,
    cmd::WriteResponseTime, cmd::ReadEffect,     cmd::WriteEffect,        cmd::ReadGameMode,
    cmd::WriteGameMode, cmd::ReadKeyMap,         cmd::WriteKeyMap,        cmd::ReadKeyEnableBits,
    cmd::WriteKeyEnableBits, cmd::ReadMacroSlot, cmd::WriteMacroSlot,     cmd::ReadDiyTable,
    cmd::WriteDiyTable, cmd::ReadColour,         cmd::WriteColour,        cmd::FactoryReset,
};

// Looks a code up in the command set; nullptr for codes the keyboard does not know.
constexpr const CommandSpec* findCommand(Byte code) {
    for (const auto& c : kCommandSet)
        if (c.code == code) return &c;
    return nullptr;
}

// Write commands are the read codes without bit 7.
static_assert(cmd::ReadKeyMap.code == (cmd::WriteKeyMap.code | 0x80));
static_assert(cmd::ReadDiyTable.code == (cmd::WriteDiyTable.code | 0x80));
static_assert(cmd::ReadColour.code == (cmd::WriteColour.code | 0x80));

// The sum of the pauses a command prescribes, in milliseconds (benchmark floors).
constexpr int prescribedPauseMs(const CommandSpec& c) {
    auto p = [](int v) { return v > 0 ? v : 0; };
    int total = p(c.pauseAfterSet) + (c.get ? p(c.pauseAfterGet) : 0);
    if (c.reports > 0) total += p(c.pauseBetween) * (c.reports - 1) + p(c.pauseAfterLast);
    return total;
}

}  // namespace korvex
