// Arbitrary bytes as keymap.bin: loaded like the program loads it at start,
// then every record goes through the host-action lookup and path split, the
// changed marks are recomputed, and bytes past the file's end drive one editor
// result into the loaded state. Nothing may read or write out of bounds, and
// what was read must come back out byte for byte.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFolder.h"
#include "keys/HostAction.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/WorkingState.h"

namespace {

using namespace korvex;

struct RecordingShell final : Shell {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> calls;
    ShellResult open(const std::filesystem::path& folder, const std::filesystem::path& file) override {
        calls.emplace_back(folder, file);
        return {true, {}};
    }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::filesystem::path g_keymap;

bool hasNul(const std::filesystem::path& p) {
    return p.native().find('\0') != std::string::npos;
}

// Bytes past the file's end: key index, kind, key count, macro slot, enable,
// then keys and a path, as the editor could hand them over.
AssignmentRequest requestFrom(const std::uint8_t* p, std::size_t n, std::size_t& k) {
    auto at = [&](std::size_t i) -> std::uint8_t { return i < n ? p[i] : 0; };
    AssignmentRequest r;
    k = at(0) % (kKeyCount + 2);  // a few indices past the layout as well
    r.kind = at(1) % 10 == 9 ? AssignmentKind::AdvanceUnset : at(1) % 10;
    r.keyCount = at(2) == 254 ? -1 : at(2);
    r.macroSlot = static_cast<std::int8_t>(at(3));
    r.keyEnabled = (at(4) & 1) != 0;
    for (std::size_t i = 0; i < r.keys.size(); ++i) r.keys[i] = at(5 + i);
    for (std::size_t i = 5 + r.keys.size(); i + 1 < n; i += 2)
        r.path.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    r.functionName = r.path.substr(0, at(4) >> 4);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_keymap = fuzz::scratchFile("keymap.bin");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto state = std::make_unique<WorkingState>();
    state->workingImage = SettingsImage{};
    state->workingTable.clear();
    state->keyChanged.fill(0);
    if (!fuzz::writeScratch(g_keymap, data, size)) return 0;

    const LoadWorkingStateResult loaded = loadWorkingState(*state, g_keymap, true);
    check(loaded.fromFile && loaded.bytesRead == std::min(size, kStateFileSize));

    // Every byte read comes back out, but the VK codes of the key records.
    static std::vector<Byte> expected(kStateFileSize);
    std::fill(expected.begin(), expected.end(), 0);
    std::memcpy(expected.data(), data, std::min(size, kStateFileSize));
    for (std::size_t k = 0; k < kKeyCount; ++k)
        expected[kImageSize + k * sizeof(KeyAssignment)] = KeyLayout[k].vkCode;
    const auto image = state->workingImage.bytes();
    const auto table = state->workingTable.bytes();
    check(std::equal(image.begin(), image.end(), expected.begin()));
    check(std::equal(table.begin(), table.end(), expected.begin() + kImageSize));

    recomputeChanged(*state);
    check(state->keyChanged[100] == 0);
    for (std::size_t k = 0; k < state->keyChanged.size(); ++k)
        check(state->keyChanged[k] <= 1 && (k < kKeyCount || state->keyChanged[k] == 0));

    RecordingShell shell;
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < kAssignmentRecordCount; ++i) {
        const Byte code = state->workingTable[i].vkCode;
        const auto found = findHostActionRecord(state->workingTable, code);
        if (code != 0 && isHostActionKind(state->workingTable[i].kind)) check(found && *found <= i);
        // Records sharing a code take the same path from here on.
        if (std::exchange(seen[code], true)) continue;
        const auto action = hostActionFor(state->workingTable, code);
        check(action.has_value() == found.has_value());
        const std::size_t before = shell.calls.size();
        const bool opened = onDeviceKeyEvent(state->workingTable, code, shell).has_value();
        check(shell.calls.size() == before + (opened ? 1 : 0));
        if (action) {
            check(!hasNul(action->folder) && !hasNul(action->file));
            check(action->file.native().find('/') == std::string::npos);
            check(opened == !action->file.empty());
        }
    }

    if (size > kStateFileSize) {
        std::size_t k = 0;
        const AssignmentRequest request = requestFrom(data + kStateFileSize, size - kStateFileSize, k);
        int copies = 0;
        const auto outcome = buildKeyMapEntry(*state, k, request, [&](SettingsImage&) { ++copies; });
        check(copies <= 1);
        if (outcome.applied() && k < kKeyCount && isHostActionKind(request.kind) &&
            request.keyCount != AssignmentRequest::kDefaultButton)
            check(state->workingTable[k].pathText() == untilTerminator(request.path));
        recomputeChanged(*state);
        for (std::size_t i = 0; i < kAssignmentRecordCount; ++i)
            onDeviceKeyEvent(state->workingTable, state->workingTable[i].vkCode, shell);
    }
    return 0;
}
