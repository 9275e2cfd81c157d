// Edits of the working state: lighting, performance and Win lock settings, key
// colours, key assignments from the editor, the macro library handed over by
// the macro editor, and a whole working state replaced at once.
#include "session/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "keys/HostAction.h"
#include "keys/KeyLayout.h"
#include "keys/Utf16.h"
#include "macros/MacroSlots.h"
#include "platform/Log.h"
#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

// Both bounds are inclusive, so callers whose limit is a count pass count - 1. For example, what
// "speed", 0, 4 and 7 gives "speed must be 0..4, not 7".
std::string range(const char* what, int lo, int hi, int got) {
    return std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
           std::to_string(got);
}

}  // namespace

// Like the other setters here, it checks everything before the first write, so a refused edit
// leaves the working image as it was and notifies nobody. An accepted effect may also change the
// colour mode, because some effects allow only one kind; setColourMode refuses the same
// combinations instead of adjusting them.
EditResult Session::setEffect(Byte code) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!effectName(code)) {
        std::string known;
        // The list is built from kEffects itself, so an effect added there shows up in the message
        // without a change here.
        for (const Effect& e : kEffects) known += (known.empty() ? "" : ", ") + std::to_string(e.code);
        return EditResult::refused("unknown effect code " + std::to_string(code) + " (known: " + known + ")");
    }
    SettingsImage& img = m_state->workingImage;
    img.effectCode() = code;
    // Static cannot show multi-colour, so a mode left over from the previous effect falls back to
    // 1. Single-colour modes below kMultiColour are kept.
    if (code == kEffectStatic && img.colourMode() == kMultiColour) img.colourMode() = 1;
    if (multiColourOnly(code)) img.colourMode() = kMultiColour;
    // Picking a DIY effect turns edit mode on and picking another turns it off, which is why
    // DiyMode is notified along with Lighting.
    m_diyEditMode = isDiyEffect(code);
    notify(change::Lighting | change::DiyMode);
    return {};
}

// The parameter is an int so that the range check sees the caller's real value. Narrowed to Byte
// first, 256 would become 0 and pass.
EditResult Session::setSpeed(int speed) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (speed < 0 || speed > kMaxSpeed) return EditResult::refused(range("speed", 0, kMaxSpeed, speed));
    m_state->workingImage.effectSpeed() = Byte(speed);
    notify(change::Lighting);
    return {};
}

EditResult Session::setBrightness(int brightness) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (brightness < 0 || brightness > kMaxBrightness)
        return EditResult::refused(range("brightness", 0, kMaxBrightness, brightness));
    m_state->workingImage.effectBrightness() = Byte(brightness);
    notify(change::Lighting);
    return {};
}

EditResult Session::setDirection(Direction d) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    // The enum may hold a value cast from a number, so having a name is the test for a valid
    // direction.
    if (!directionName(Byte(d))) return EditResult::refused("unknown direction " + std::to_string(int(d)));
    m_state->workingImage.effectDirection() = Byte(d);
    notify(change::Lighting);
    return {};
}

// triple counts from 0, while the message counts from 1 as the user does: triple 0 is colour
// number 1, and a triple of -1 is reported as "not 0". That is why both the bounds and the value
// are shifted in the refusal.
EditResult Session::setColour(int triple, Rgb c) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (triple < 0 || triple >= int(kColourTripleCount))
        return EditResult::refused(range("colour number", 1, int(kColourTripleCount), triple + 1));
    m_state->workingImage.setColour(std::size_t(triple), c);
    notify(change::Lighting);
    return {};
}

EditResult Session::setColourMode(int mode) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (mode < 1 || mode > kMultiColour)
        return EditResult::refused(range("colour mode", 1, kMultiColour, mode));
    // The allowed modes depend on the effect already in the working image, so a caller changing
    // both has to set the effect first.
    const int code = m_state->workingImage.effectCode();
    if (mode == kMultiColour && code == kEffectStatic)
        return EditResult::refused("Static shows one colour, not multi-colour");
    // The message dereferences effectName's result, so each code that multiColourOnly accepts must
    // also have a name in the effect list.
    if (mode != kMultiColour && multiColourOnly(code))
        return EditResult::refused(std::string(*effectName(Byte(code))) + " only runs in multi-colour");
    m_state->workingImage.colourMode() = Byte(mode);
    notify(change::Lighting);
    return {};
}

EditResult Session::setGameMode(bool on) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage.gameMode() = on ? 1 : 0;
    notify(change::Performance);
    return {};
}

EditResult Session::setWinLock(bool on) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage.winLock() = on ? 1 : 0;
    notify(change::Performance);
    return {};
}

// Takes the index that is stored, not milliseconds. Only the refusal converts it, with
// responseTimeMs, so that the user reads the unit they chose in.
EditResult Session::setResponseTime(int index) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (index < kMinResponseIndex || index > kMaxResponseIndex)
        return EditResult::refused("response time must be 2, 4, .. 20 ms, not " +
                                   std::to_string(responseTimeMs(index)) + " ms");
    m_state->workingImage.responseTime() = Byte(index);
    notify(change::Performance);
    return {};
}

// What is stored is the position in kReportRatesHz, not the rate in Hz, so reordering that list
// would change the meaning of images already saved.
EditResult Session::setReportRate(int position) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (position < 0 || position >= int(kReportRatesHz.size()))
        return EditResult::refused(
            range("report-rate position", 0, int(kReportRatesHz.size()) - 1, position));
    m_state->workingImage.reportRate() = Byte(position);
    notify(change::Performance);
    return {};
}

EditResult Session::setKeyColour(int keyIndex, Rgb c) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (keyIndex < 0 || keyIndex >= int(kKeyCount))
        return EditResult::refused(range("key index", 0, int(kKeyCount) - 1, keyIndex));
    // DIY colouring writes into the table of the chosen DIY effect; any other
    // effect has no table to write.
    const int table = diyTableOf(m_state->workingImage.effectCode());
    if (table < 0) return EditResult::refused("key colours need a DIY effect (DIY1..DIY5)");
    // keyIndex is the key's place in KeyLayout, but the DIY table is addressed by the position
    // given there. The two numbers need not match, so the index must not be passed straight
    // through.
    m_state->workingImage.setDiyColour(std::size_t(table), KeyLayout[std::size_t(keyIndex)].position, c);
    notify(change::DiyColours);
    return {};
}

// Touches neither the working image nor a file, so unlike the setters above it is not refused
// while busy. Setting the value it already has tells the listeners nothing.
void Session::setDiyEditMode(bool on) {
    if (m_diyEditMode == on) return;
    m_diyEditMode = on;
    notify(change::DiyMode);
}

// Const for the session, yet it writes into the state passed in. applyEditorResult hands it the
// live working state, while the profile key code also runs it on scratch copies to compare what a
// key would hold.
EditorResultOutcome Session::buildEntry(WorkingState& state, std::size_t k,
                                        const AssignmentRequest& request) const {
    // Copies the session's macro library into whichever image the entry is built in, so a scratch
    // state gets its macros without the live image being touched.
    const CopyMacrosToSlotsFn copy = [this](SettingsImage& img) { CopyMacrosToSlots(*m_macros, img); };
    return buildKeyMapEntry(state, k, request, copy);
}

// Changes the key in the working state first and saves keymap.bin second. The outcome tells three
// cases apart: refused with nothing changed, changed and saved, or changed but not saved.
EditorResultOutcome Session::applyEditorResult(std::size_t k, const AssignmentRequest& request) {
    if (EditResult b = refusedWhileBusy(); !b) return {EditorResultOutcome::Status::Refused, b.error};
    if (request.kind == AssignmentKind::Startup) {
        // The program target is checked before buildEntry runs, so an unacceptable path never
        // reaches the key's record.
        if (std::string why = programTargetRefusal(std::filesystem::path(toUtf8(request.path))); !why.empty())
            return {EditorResultOutcome::Status::Refused, why};
    }
    EditorResultOutcome r = buildEntry(*m_state, k, request);
    // A failed save does not undo the change: the key keeps its new assignment in memory and the
    // status becomes NotSaved.
    if (r.applied()) {
        if (FileResult saved = saveKeymap(false); !saved)
            r = {EditorResultOutcome::Status::NotSaved,
                 KORVEX_TEXT("Keys", "The key was changed but not saved: %1").arg(saved.error)};
    }
    // NotSaved notifies too, since the working state did change and views have to show it.
    if (r.status != EditorResultOutcome::Status::Refused) notify(change::Keys | change::Macros);
    return r;
}

// A refusal stands alone, because nothing was changed that could be reported. Otherwise there are
// up to three lines, and none at all when no key was reset and both saves went through.
std::vector<Text> MacroHandOver::messages() const {
    if (!refused.empty()) return {refused};
    std::vector<Text> lines;
    if (!keys.reset.empty()) {
        std::string names;
        for (std::size_t k : keys.reset) names += (names.empty() ? "" : ", ") + keyNameForMessage(k);
        lines.push_back(KORVEX_TEXT_N("Macros",
                                      "These keys played a deleted macro and are back to their default: %1",
                                      "This key played a deleted macro and is back to its default: %1",
                                      long(keys.reset.size()))
                            .arg(names));
    }
    // replaceMacros gives both results the same value, so one failed save yields this line and the
    // next, with the same reason.
    if (!keymap.ok)
        lines.push_back(
            KORVEX_TEXT("Macros", "The key assignments could not be saved: %1").arg(keymap.error));
    if (!macros.ok)
        lines.push_back(KORVEX_TEXT("Macros", "The macros could not be saved: %1").arg(macros.error));
    return lines;
}

// Both files must have been readable at start. Saving over an unread macro file would destroy the
// macros in it, and saving over an unread key map would lose the keys bound to them.
EditResult Session::macrosEditable() const {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!m_macrosUnreadable.empty())
        return EditResult::refused(
            KORVEX_TEXT("Macros",
                        "The macros were not changed: %1 could not be read at start (%2) and still holds "
                        "your macros")
                .arg(m_files.macros.string())
                .arg(m_macrosUnreadable));
    if (!m_keymapUnreadable.empty())
        return EditResult::refused(
            KORVEX_TEXT("Macros",
                        "The macros were not changed: %1 could not be read at start (%2) and keys bound "
                        "to macros could not be kept")
                .arg(m_files.keymap.string())
                .arg(m_keymapUnreadable));
    return {};
}

// Takes the new library, moves the keys along with their macros, then refreshes the slots in the
// image, all in memory before saving. moves tells repointMacroKeys where macros went; keys whose
// macro was deleted come back in keys.reset for messages().
MacroHandOver Session::replaceMacros(const MacroLibrary& library, const MacroSlotMap& moves) {
    MacroHandOver r;
    if (EditResult e = macrosEditable(); !e) {
        r.refused = e.error;
        return r;
    }
    *m_macros = library;
    r.keys = repointMacroKeys(*m_state, moves);
    CopyMacrosToSlots(*m_macros, m_state->workingImage);
    // A deleted macro's events leave the image (and, at the next Apply, the keyboard).
    clearUnusedMacroSlots(*m_state, m_macros->leadingUsedCount());
    // Keys name their macros by slot: the two files change together or not at all.
    FileResult saved = keepBaselineBeforeSave(m_state->workingImage);
    // Written only if the baseline step succeeded. The key map is encoded here, after repointing
    // and slot copying, so it names the slots of the library written beside it.
    if (saved)
        saved = writeFilesTogether(
            journalPath(), {{m_files.macros, m_macros->toBytes()},
                            {m_files.keymap, encodeStateFile(m_state->workingImage, m_state->workingTable)}});
    // Both calls belong to the if through the comma. With a whole key map on disk, the note that
    // makes profileRefusal turn down saving a profile is no longer needed.
    if (saved) m_keymapWhole.clear(), dropBaselineAfterSave(m_state->workingImage);
    logLine(LogCategory::Files, saved ? "saved " + m_files.keymap.string() + " and " + m_files.macros.string()
                                      : "could not save: " + saved.error.english());
    r.keymap = saved;
    r.macros = saved;
    // Sent even after a failed save, as the library and keys in memory are already the new ones.
    notify(change::Keys | change::Macros);
    return r;
}

// Replaces memory only and saves nothing. takeProfile follows it with normaliseColourMode and the
// profile key, and the caller saves after that.
EditResult Session::replaceWorking(const SettingsImage& image, const KeyAssignmentTable& table) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    m_state->workingImage = image;
    m_state->workingTable = table;
    m_unsaved.reset();       // the whole working state is the user's choice now
    m_active->dropLoaded();  // a profile taking it says so afterwards
    // Records 0..107 take their keys' VK codes here too, although a profile
    // file's own might be kept: every start gives keymap.bin's records
    // those codes, so a state loaded without them would not be the state
    // the next start finds in keymap.bin (a profile loaded and untouched
    // would show as edited after a restart, and a start after a crash could
    // not tell whether the load reached keymap.bin).
    resetVkCodes(m_state->workingTable);
    // Has to come after resetVkCodes, which may still alter records in the table being compared.
    recomputeChanged(*m_state);
    // Only ever turns edit mode off: taking over a state with a DIY effect leaves the mode as it
    // was, unlike setEffect.
    if (!isDiyEffect(image.effectCode())) m_diyEditMode = false;
    // Link is left out because what the keyboard is known to hold has not changed, only what is
    // wanted of it.
    notify(change::Everything & ~change::Link);
    return {};
}

// Brings a colour mode that came in with a loaded image into 1..kMultiColour, where setColourMode
// would have refused it. DIY effects are left alone.
void Session::normaliseColourMode() {
    SettingsImage& img = m_state->workingImage;
    const int code = img.effectCode();
    if (isDiyEffect(code)) return;
    Byte mode = img.colourMode();
    if (mode == 0)
        mode = 1;
    else if (mode > kMultiColour)
        mode = kMultiColour;
    // Runs after the clamp so that it wins: a stored 0 under a multi-colour-only effect becomes 1
    // first and then kMultiColour.
    if (multiColourOnly(code)) mode = kMultiColour;
    // A mode that was already valid is neither rewritten nor announced.
    if (mode == img.colourMode()) return;
    img.colourMode() = mode;
    notify(change::Lighting);
}

}  // namespace korvex
