#pragma once
// Whether keymap.bin and MacroDefine.bin in a data folder agree: keys name
// their macros by slot, so every used slot must hold its macro's events and
// every key that plays a macro must play one that exists.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroSlots.h"

namespace korvex::test {

// Empty when they agree; otherwise what does not.
inline std::string disagreement(const std::filesystem::path& data) {
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyAssignmentTable>();
    if (!readStateFile(data / "keymap.bin", image.get(), *table).ok) return "keymap.bin unreadable";
    auto library = std::make_unique<MacroLibrary>();
    if (library->load(data / "MacroDefine.bin", false).status != MacroLibraryLoadStatus::Loaded)
        return "MacroDefine.bin unreadable";
    const std::size_t used = library->leadingUsedCount();
    for (std::size_t n = 0; n < used; ++n) {
        const MacroSlot slot = encodeMacroSlot(library->record(n));
        if (!std::equal(slot.begin(), slot.end(), image->macroSlot(n).begin()))
            return "slot " + std::to_string(n) + " does not hold its macro";
    }
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const KeyMapEntry e = image->keyMapEntry(KeyLayout[k].position);
        if (e.type == +EntryType::Macro && e.code >= used)
            return "key " + std::to_string(k) + " plays slot " + std::to_string(e.code) + " of " +
                   std::to_string(used) + " macros";
    }
    return {};
}

}  // namespace korvex::test
