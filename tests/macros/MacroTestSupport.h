#pragma once
// Small builders shared by the macro tests: sequences from event lists, a
// library from named macros, a hook that counts, a scratch folder.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "keys/KeyRecordTable.h"
#include "support/TempDir.h"
#include "macros/MacroEvent.h"
#include "macros/MacroHook.h"
#include "macros/MacroLibrary.h"

namespace korvex::test {

using Bytes = std::vector<Byte>;

// One event as the tests write it: pressed/released, delay in ms, virtual-key code.
struct Ev {
    bool released;
    unsigned delay;
    Byte vk;
};
inline Ev dn(Byte vk, unsigned delay = 1) {
    return {false, delay, vk};
}
inline Ev up(Byte vk, unsigned delay = 1) {
    return {true, delay, vk};
}

// Virtual-key codes of letters equal their uppercase ASCII values.
inline constexpr Byte VK_A = 65, VK_B = 66, VK_C = 67, VK_D = 68;

inline MacroSequence sequenceOf(std::initializer_list<Byte> bytes) {
    MacroSequence s{};
    std::size_t i = 0;
    for (Byte b : bytes) s.at(i++) = b;
    return s;
}

inline Bytes bytesOf(SequenceView s) {
    return Bytes(s.begin(), s.end());
}

// The first `n` bytes of a sequence.
inline Bytes usedBytes(SequenceView s, std::size_t n) {
    return Bytes(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

// Fills both sequences in step: the device one with device codes, the display one with virtual-key
// codes. dn(VK_B, 200) becomes 7F 05 00 C8 and 7F 42 00 C8, so one offset serves both. The events
// must fit the sequences, and bytes after the last event are left as they were.
inline void writeEvents(MacroRecord& r, const std::vector<Ev>& events) {
    std::size_t p = 0;
    for (const Ev& e : events) {
        const auto d = encodeMacroEvent(e.released, e.delay, deviceCode(e.vk));
        const auto v = encodeMacroEvent(e.released, e.delay, e.vk);
        for (std::size_t i = 0; i < d.size; ++i) {
            r.deviceEvents()[p + i] = d.bytes[i];
            r.displayEvents()[p + i] = v.bytes[i];
        }
        p += d.size;
    }
}

struct NamedMacro {
    std::u16string name;
    std::vector<Ev> events;
    std::uint16_t loops = 1;
    bool recordDelay = false;
};

// Macros take records from 0 upwards in list order. An empty name is stored as given, which is how
// a test makes a gap.
inline MacroLibrary libraryOf(const std::vector<NamedMacro>& macros) {
    MacroLibrary lib;
    for (std::size_t i = 0; i < macros.size(); ++i) {
        MacroRecord& r = lib.record(i);
        r.setName(macros[i].name);
        r.setLoopCount(macros[i].loops);
        r.setRecordDelay(macros[i].recordDelay);
        writeEvents(r, macros[i].events);
    }
    return lib;
}

// A `from` at or past the end gives true, so callers check the length first where it matters.
inline bool allZero(std::span<const Byte> s, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] != 0) return false;
    return true;
}

class CountingHook final : public MacroHook {
public:
    // An attempt is counted even when installResult makes it fail; set that field before the call
    // under test.
    bool install() override {
        ++installs;
        installed = installResult;
        return installResult;
    }
    void remove() override {
        ++removes;
        installed = false;
    }
    bool installResult = true;
    bool installed = false;
    int installs = 0;
    int removes = 0;
};

using ScratchDir = TempDir;

// A file that cannot be opened reads as empty, the same as a file of no bytes.
inline Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace korvex::test
