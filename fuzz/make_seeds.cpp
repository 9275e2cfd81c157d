// Writes the macro seeds of fuzz_macro_library: a MacroDefine.bin with as
// many macros as the harness takes (MacroFuzzInput.h), each recorded until its sequences are full (short and
// extended delays, key and mouse events, names and loop counts of every kind the window makes), framed as the
// harness reads its input: the file, the commands that drive the macro manager, and the file's length in the
// last three bytes.
//
//   make_seeds FOLDER    (fuzz/make-seeds.sh runs it)

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "MacroFuzzInput.h"
#include "keys/KeyRecordTable.h"
#include "macros/EventSequences.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroManager.h"

namespace {

using namespace korvex;

// Presses and releases from `keys` with delays from `delays`, until the next
// event would not fit.
void record(MacroRecord& r, const std::vector<Byte>& keys, std::mt19937& random) {
    EventSequences seq;
    std::size_t at = 0;
    std::uniform_int_distribution<unsigned> shortDelay(1, 126), longDelay(127, kMaxMacroDelay);
    for (std::size_t i = 0;; ++i) {
        const Byte vk = keys[(i / 2) % keys.size()];
        const bool released = i % 2 == 1;
        const unsigned delay = i == 0 ? 1 : (random() % 5 == 0 ? longDelay(random) : shortDelay(random));
        const EncodedMacroEvent display = encodeMacroEvent(released, delay, vk);
        // Mouse buttons keep their code on the keyboard.
        const Byte code = vk >= kMouseLeft && vk <= kMouseMiddle ? vk : deviceCode(vk);
        const EncodedMacroEvent device = encodeMacroEvent(released, delay, code);
        if (!seq.write(at, device, display)) break;
        at += display.size;
    }
    seq.storeTo(r);
}

void writeSeed(const std::filesystem::path& file, const MacroLibrary& library, std::size_t fileBytes,
               const std::vector<std::uint8_t>& commands) {
    std::vector<std::uint8_t> bytes = library.toBytes();
    bytes.resize(fileBytes);
    bytes.insert(bytes.end(), commands.begin(), commands.end());
    bytes.push_back(std::uint8_t(fileBytes));
    bytes.push_back(std::uint8_t(fileBytes >> 8));
    bytes.push_back(std::uint8_t(fileBytes >> 16));
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::mt19937 random(2026);
    MacroLibrary library;
    const std::vector<std::vector<Byte>> keySets = {
        {'W', 'A', 'S', 'D'},      {'Q', 'E', 'R', 'F', 'G'}, {'1', '2', '3', '4', '5'},
        {kMouseLeft, kMouseRight}, {0x10, 'A', 0x11, 'C'},    {0x20, 0x0D, 0x1B, 0x09},
        {0x70, 0x71, 0x72, 0x73},  {kMouseMiddle, 'Z'},
    };
    constexpr std::size_t n = fuzz::kFuzzMacroRecords;
    for (std::size_t i = 0; i < n; ++i) {
        MacroRecord& r = library.record(i);
        record(r, keySets[i % keySets.size()], random);
        // Names as the window makes them, and the longest one a record holds.
        r.setName(i == n - 1 ? std::u16string(kMacroNameMaxLength, u'm') : defaultMacroName(unsigned(i + 1)));
        r.setLoopCount(std::uint16_t(i % 4 == 0 ? 1 : i * 97));
        r.setRecordDelay(i % 3 != 0);
    }
    std::vector<std::uint8_t> commands(512);
    for (auto& b : commands) b = std::uint8_t(random());
    writeSeed(out / "full-macros", library, fuzz::kFuzzMacroFileBytes, {});
    writeSeed(out / "full-macros-edited", library, fuzz::kFuzzMacroFileBytes, commands);
    writeSeed(out / "macros-file-cut-short", library, fuzz::kFuzzMacroFileBytes - 100, commands);
    writeSeed(out / "one-macro", library, kMacroRecordSize, commands);
    return 0;
}
