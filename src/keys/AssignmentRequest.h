#pragma once
// The key editor's decision for one key, handed over when it closes with OK.

#include <array>
#include <cstdint>
#include <string>

#include "device/SettingsImage.h"
#include "keys/KeyAssignment.h"

namespace korvex {

struct AssignmentRequest {
    // The keyCount that stands for the editor's "Default" button, whatever kind says.
    static constexpr std::int32_t kDefaultButton = 255;

    Byte kind = AssignmentKind::Single;            // 0..7 as KeyAssignment::kind, 8 Reset, 255 AdvanceUnset
    std::array<Byte, kAssignmentDataSize> keys{};  // captured VK codes in order, zero-terminated
    std::int32_t keyCount = 0;
    std::int32_t macroSlot = -1;  // -1: none chosen
    std::u16string functionName;  // Basic page
    std::u16string path;          // Advance page; at most kMaxPathLength characters are stored
    bool keyEnabled = true;       // false when "Disable" is ticked
};

}  // namespace korvex
