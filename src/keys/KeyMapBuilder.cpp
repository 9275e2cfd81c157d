#include "keys/KeyMapBuilder.h"

#include <algorithm>

#include "keys/FactoryKeyMap.h"
#include "keys/FunctionTable.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"

namespace korvex {

namespace {

// Media keys captured as a single key must go out as Consumer usages.
KeyMapEntry singleKeyEntry(Byte vk) {
    // The choice rests on the device code, not the VK code. In the record table only the four
    // media keys have these codes, so other keys fall through to a Keys entry. Volume up, VK 175,
    // has code 233 and becomes a Consumer entry.
    const Byte c = deviceCode(vk);
    // The last field is the high byte of the usage: 1 * 256 + 131 = 387. The other three media
    // usages fit in one byte and leave it 0.
    if (c == 131) return {+EntryType::Consumer, 0, c, 1};
    if (c == 205 || c == 233 || c == 234) return {+EntryType::Consumer, 0, c, 0};
    return {+EntryType::Keys, 0, c, 0};
}

// A captured key list ends at its first zero; keys after it are missing.
Byte capturedKey(const AssignmentRequest& request, std::size_t n) {
    // With keys {162, 0, 67}, n = 2 gives 0 although 67 is stored there. n must lie inside the key
    // array.
    for (std::size_t i = 0; i < n; ++i)
        if (request.keys[i] == 0) return 0;
    return request.keys[n];
}

EditorResultOutcome refused(Text message) {
    return {EditorResultOutcome::Status::Refused, std::move(message)};
}

// Whether the keyboard view marks key k as re-assigned, from the entry and
// record alone: the one rule for an edit's mark and for every recompute.
bool keyMarked(const SettingsImage& image, const KeyAssignmentTable& table, std::size_t k) {
    if (k == 100) return false;  // never shown as changed
    const unsigned p = KeyLayout[k].position;
    const KeyAssignment& r = table[k];
    return image.keyMapEntry(p).code != factoryCode(k) || r.kind != AssignmentKind::Single ||
           (r.data[0] != r.vkCode && r.keyCount == 1) || !image.keyEnabled(p);
}

}  // namespace

EditorResultOutcome buildKeyMapEntry(WorkingState& state, std::size_t k, const AssignmentRequest& request,
                                     const CopyMacrosToSlotsFn& copyMacrosToSlots) {
    if (k >= kKeyCount)
        return refused(KORVEX_TEXT("Keys", "There is no key with index %1.").arg(std::to_string(k)));
    const bool isDefault = request.keyCount == AssignmentRequest::kDefaultButton;
    if (!isDefault && isHostActionKind(request.kind) && untilTerminator(request.path).size() > kMaxPathLength)
        return refused(
            KORVEX_TEXT("Keys", "The chosen path is too long: at most %1 characters can be stored for a key.")
                .arg(std::to_string(kMaxPathLength)));

    // The keyboard has 32 slots; a library file with more named records than
    // that must not bind a key to a slot the keyboard does not have.
    if (!isDefault && request.kind == AssignmentKind::Macro &&
        (request.macroSlot < -1 || request.macroSlot >= static_cast<std::int32_t>(kMacroSlotCount)))
        return refused(
            KORVEX_TEXT("Keys", "Only the first %1 macros can be stored in the keyboard; choose one of them.")
                .arg(std::to_string(kMacroSlotCount)));

    KeyAssignment& r = state.workingTable[k];
    const unsigned position = KeyLayout[k].position;
    bool keyEnabled = request.keyEnabled;

    // A key given back its own action plays what it played from the factory:
    // the factory entry, not one built from its device code (Backslash is
    // 49 there, and 50 by its code).
    if (isDefault) {
        r.resetToFactory();
        state.workingImage.setKeyMapEntry(position, factoryEntry(k));
        keyEnabled = true;
    } else {
        switch (request.kind) {
            case AssignmentKind::Single:
                r.kind = AssignmentKind::Single;
                r.data = request.keys;
                r.keyCount = static_cast<Byte>(request.keyCount);
                if (request.keyCount == 1) {
                    if (request.keys[0] == KeyLayout[k].vkCode) {
                        r.resetToFactory();
                        state.workingImage.setKeyMapEntry(position, factoryEntry(k));
                    } else {
                        state.workingImage.setKeyMapEntry(position, singleKeyEntry(request.keys[0]));
                    }
                }
                break;
            case AssignmentKind::Combine:
                r.kind = AssignmentKind::Combine;
                r.data = request.keys;
                r.keyCount = static_cast<Byte>(request.keyCount);
                state.workingImage.setKeyMapEntry(
                    position, {+EntryType::Keys, deviceCode(capturedKey(request, 0)),
                               deviceCode(capturedKey(request, 1)), deviceCode(capturedKey(request, 2))});
                break;
            case AssignmentKind::Macro: {
                const KeyMapEntry e{+EntryType::Macro, 1, static_cast<Byte>(request.macroSlot & 0xFF), 0};
                r.kind = AssignmentKind::Macro;
                r.setDataEntry(e);
                if (request.macroSlot != -1) {
                    state.workingImage.setKeyMapEntry(position, e);
                    if (copyMacrosToSlots) copyMacrosToSlots(state.workingImage);
                }
                break;
            }
            case AssignmentKind::Basic:
                r.kind = AssignmentKind::Basic;
                if (auto e = entryForFunction(untilTerminator(request.functionName))) {
                    state.workingImage.setKeyMapEntry(position, *e);
                    r.setDataEntry(*e);
                }
                break;
            case AssignmentKind::PlaySound:
            case AssignmentKind::Startup:
            case AssignmentKind::OpenFile:
            case AssignmentKind::OpenFolder:
                r.kind = request.kind;
                r.vkCode = KeyLayout[k].vkCode;
                state.workingImage.setKeyMapEntry(position, {+EntryType::HostAction, 0, r.vkCode, 0});
                r.setDataEntry({+EntryType::Consumer, 0, 35, 2});
                r.setPathText(request.path);  // length checked above
                break;
            case AssignmentKind::Reset:
                r.resetToFactory();
                state.workingImage.setKeyMapEntry(position, factoryEntry(k));
                state.workingImage.setKeyEnabled(position, true);
                break;
            default:  // AdvanceUnset, or a kind the editor never sends
                break;
        }
    }

    state.workingImage.setKeyEnabled(position, keyEnabled);
    // Marked at once as the next recompute would mark it (a Combine of one
    // key plays nothing of the key's own).
    state.keyChanged[k] = keyMarked(state.workingImage, state.workingTable, k) ? 1 : 0;
    return {};
}

EditorResultOutcome applyEditorResult(WorkingState& state, std::size_t k, const AssignmentRequest& request,
                                      const std::filesystem::path& keymapPath,
                                      const CopyMacrosToSlotsFn& copyMacrosToSlots) {
    EditorResultOutcome outcome = buildKeyMapEntry(state, k, request, copyMacrosToSlots);
    if (!outcome.applied()) return outcome;
    if (FileResult saved = saveWorkingState(state, keymapPath); !saved)
        return {EditorResultOutcome::Status::NotSaved,
                KORVEX_TEXT("Keys", "The key was changed but not saved: %1").arg(saved.error)};
    return outcome;
}

void recomputeChanged(const SettingsImage& image, const KeyAssignmentTable& table,
                      KeyChangedFlags& keyChanged) {
    keyChanged.fill(0);
    for (std::size_t k = 0; k < kKeyCount; ++k) keyChanged[k] = keyMarked(image, table, k) ? 1 : 0;
}

}  // namespace korvex
