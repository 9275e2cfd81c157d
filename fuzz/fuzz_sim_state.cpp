// Any bytes as the virtual keyboard's memory file: it must load, answer a full
// read and save again without reading or writing out of bounds.

#include <cstdint>
#include <filesystem>

#include "ScratchFolder.h"
#include "device/KeyboardProtocol.h"
#include "sim/VirtualKeyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex;
    static const auto file = fuzz::scratchFile("virtual-keyboard.bin");
    if (!fuzz::writeScratch(file, data, size)) return 0;
    ManualClock clock;
    VirtualKeyboard kb(clock);
    if (!kb.loadState(file)) __builtin_trap();
    auto backend = kb.backend();
    for (auto& i : backend->enumerate()) {
        if (i.name != "vid_04d9&pid_a125&mi_03") continue;
        auto ch = backend->open(i);
        KeyboardProtocol p(*ch, clock);
        SettingsImage image;
        p.readEffect(image);
        p.readKeyMap(image);
        p.readKeyEnableBits(image);
        for (Byte t = 0; t < kDiyTableCount; ++t) p.readDiyTable(image, t);
    }
    if (!kb.saveState(file)) __builtin_trap();
    return 0;
}
