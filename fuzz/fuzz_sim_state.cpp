// Any bytes as the virtual keyboard's memory file: it must load, answer a full
// read and save again without reading or writing out of bounds. What the
// memory and the read hold is then told in words and as JSON, as
// `korvexctl show` does, so the content (effect codes, rates, key entries,
// macro slots) and not only the length decides the path taken.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>

#include "ScratchFolder.h"
#include "cli/StateDescription.h"
#include "device/KeyboardProtocol.h"
#include "keys/FactoryState.h"
#include "sim/VirtualKeyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex;
    static const auto file = fuzz::scratchFile("virtual-keyboard.bin");
    if (!fuzz::writeScratch(file, data, size)) return 0;
    ManualClock clock;
    VirtualKeyboard kb(clock);
    if (!kb.loadState(file)) __builtin_trap();
    static const auto table = [] {
        auto t = std::make_unique<KeyAssignmentTable>();
        resetVkCodes(*t);
        return t;
    }();
    auto tell = [](const SettingsImage& image) {
        const StateDescription d = describeState(image, *table);
        std::ostringstream text, json;
        printStateText(text, d);
        printStateJson(json, d);
        if (text.str().empty() || json.str().empty()) __builtin_trap();
    };
    tell(kb.memory());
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
        tell(image);
    }
    if (!kb.saveState(file)) __builtin_trap();
    return 0;
}
