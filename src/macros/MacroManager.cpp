/*
 * Runs the macro manager's editing on a private copy of the library, which goes back to the caller
 * only in accept. The central rule is that list line i and record i are the same macro, so
 * creating, deleting and renaming move list, records and m_origins together. Event edits work on
 * the recorder's sequences, and finishEdit then fixes the first delay, refreshes the recorder's
 * list and stores the result in the selected record. Option changes are written to the selected
 * record straight away, so the selection must be right before an option is set.
 */
#include "macros/MacroManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "macros/MacroLines.h"
#include "macros/NameOrder.h"
#include "platform/UserText.h"

namespace korvex {

namespace {
std::u16string decimal(unsigned value) {
    // Decimal digits are ASCII, so widening each char gives valid UTF-16.
    const std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

MacroOutcome outcomeOf(SequenceEdit edit) {
    // Covers a change that was made at the cost of tail events as well as one that was refused;
    // both are reported as full.
    if (sequenceWasFull(edit)) return MacroOutcome::SequenceFull;
    return edit == SequenceEdit::Unchanged ? MacroOutcome::Ignored : MacroOutcome::Done;
}
}  // namespace

std::u16string_view macroOutcomeText(MacroOutcome outcome) {
    switch (outcome) {
        case MacroOutcome::SelectMacroToRecord:
            return KORVEX_TR_NOOP16("MacroManager", "Please select a Macro file to record \n");
        case MacroOutcome::SelectMacroToDelete:
            return KORVEX_TR_NOOP16("MacroManager", "Please select a Macro file to delete\n");
        case MacroOutcome::EditCurrentDelay:
            return KORVEX_TR_NOOP16("MacroManager", "Please edit current delay\n");
        case MacroOutcome::SequenceFull:
            return KORVEX_TR_NOOP16("MacroManager",
                                    "The macro is full: events that did not fit were left out.\n");
        case MacroOutcome::Done:
        case MacroOutcome::Ignored:
            break;
    }
    return {};
}

std::uint16_t parseLoopField(std::u16string_view text) {
    unsigned value = 0;
    for (char16_t c : text) {
        // Reads leading digits only: "12x" gives 12, and an empty text or "x" gives 0.
        if (c < u'0' || c > u'9') break;
        // Clamping at each digit keeps the product from overflowing however long the text is;
        // "70000" ends as 65535.
        value = std::min(value * 10 + static_cast<unsigned>(c - u'0'), 65535u);
    }
    return static_cast<std::uint16_t>(value);
}

std::u16string defaultMacroName(unsigned number) {
    // Pads to three digits for numbers up to 99: 7 gives Macro_007 and 12 gives Macro_012.
    return (number < 10 ? u"Macro_00" : u"Macro_0") + decimal(number);
}

void MacroManager::open(const MacroLibrary& library) {
    m_recorder.reset();
    m_recordDelay = false;
    m_numberOfLoops = false;
    m_loopText = u"1";

    // The list shows every named record in sorted order, and record i must be
    // list line i (names are written back by line, slots are filled by record).
    m_origins = arrangeInListOrder(library, m_library);
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < kMacroRecordCount && !m_library.record(i).isEmpty(); ++i)
        lines.push_back(m_library.record(i).name());
    // setLines keeps a selection index that still exists, so the old one is dropped first.
    m_macroList.clear();
    m_macroList.setLines(std::move(lines));

    if (m_macroList.empty()) return;
    // Selected before the loop text is set, because setting that text also writes the count into
    // the selected record.
    m_macroList.select(0);
    const MacroRecord& first = m_library.record(0);
    m_numberOfLoops = first.loopCount() > 1;
    // At opening a stored 0 shows as 0 (on a later selection it shows as 1).
    setLoopFieldText(decimal(first.loopCount()));
    m_recordDelay = first.recordDelay();
    m_recorder.loadMacro(first);
}

void MacroManager::accept(MacroLibrary& library) {
    m_recorder.removeHook();
    // The count is taken from the field once more before the copy is handed over. With loops
    // switched off the record keeps the count it has.
    if (MacroRecord* r = selectedRecord(); r && m_numberOfLoops) r->setLoopCount(parseLoopField(m_loopText));
    synchroniseNames();
    library = m_library;
}

MacroRecord* MacroManager::selectedRecord() {
    const auto line = m_macroList.selection();
    // Line and record numbers are the same, so the selected line indexes the library directly.
    // Callers must handle null, which means that no macro is selected.
    if (!line || *line >= kMacroRecordCount) return nullptr;
    return &m_library.record(*line);
}

void MacroManager::selectMacro(std::optional<std::size_t> line) {
    m_macroList.select(line);
    loadSelectedMacro();
}

void MacroManager::loadSelectedMacro() {
    MacroRecord* r = selectedRecord();
    if (!r) return;
    m_recordDelay = r->recordDelay();
    m_numberOfLoops = r->loopCount() > 1;
    // Setting the text also stores it, so selecting a macro with a count of 0 changes its record
    // to 1.
    setLoopFieldText(decimal(r->loopCount() == 0 ? 1u : r->loopCount()));
    m_recorder.loadMacro(*r);
}

void MacroManager::setLoopFieldText(std::u16string text) {
    // Setting the field's text counts as an edit of it, as typing does.
    loopFieldEdited(text);
}

void MacroManager::loopFieldEdited(std::u16string_view text) {
    // The text is kept as typed, even when it is not a number; only the record gets the parsed
    // count.
    m_loopText = std::u16string(text);
    if (MacroRecord* r = selectedRecord()) r->setLoopCount(parseLoopField(m_loopText));
}

void MacroManager::toggleRecordDelay() {
    m_recordDelay = !m_recordDelay;
    // Kept with the macro at once, so switching macros or pressing OK without
    // recording does not lose the choice.
    if (MacroRecord* r = selectedRecord()) r->setRecordDelay(m_recordDelay);
}

void MacroManager::toggleNumberOfLoops() {
    m_numberOfLoops = !m_numberOfLoops;
    // Switching loops off goes through the field, so the selected record's count returns to 1 as
    // well. Switching them on leaves text and count alone.
    if (!m_numberOfLoops) setLoopFieldText(u"1");
}

MacroOutcome MacroManager::toggleRecording() {
    MacroRecord* r = selectedRecord();
    if (!r) return MacroOutcome::SelectMacroToRecord;
    if (m_recorder.recording()) {
        m_recorder.stopRecording();
        return MacroOutcome::Done;
    }
    m_recorder.startRecording();
    // The old events leave the record as recording starts. From then on hookKey copies the
    // recorder's sequences into it after each key.
    std::ranges::fill(r->deviceEvents(), Byte{0});
    std::ranges::fill(r->displayEvents(), Byte{0});
    return MacroOutcome::Done;
}

MacroOutcome MacroManager::newMacro() {
    // The limit also bounds the number search below: with at most 31 lines present, a free number
    // is found by 32.
    if (m_macroList.size() >= kMaxMacros) return MacroOutcome::Ignored;
    const auto& lines = m_macroList.lines();
    unsigned number = 1;
    while (std::find(lines.begin(), lines.end(), defaultMacroName(number)) != lines.end()) ++number;
    const std::u16string name = defaultMacroName(number);
    const std::size_t i = m_macroList.insertSorted(name);
    m_macroList.select(i);

    // The records past the list's end are empty: only the list's move down.
    auto records = m_library.records();
    // The list already counts the new line, so the range includes the empty record after the old
    // last one. With three macros and i = 1, used is 4: records 1 and 2 move to 2 and 3, and
    // record 1 becomes free.
    const auto used = static_cast<std::ptrdiff_t>(std::min(m_macroList.size(), kMacroRecordCount));
    std::shift_right(records.begin() + static_cast<std::ptrdiff_t>(i), records.begin() + used, 1);
    // The shift may leave the neighbour's old contents here, so the record is emptied before it
    // gets its name.
    records[i].clear();
    records[i].setName(name);
    m_origins.insert(i);

    m_recorder.clearMacro();
    m_recorder.stopRecording();
    m_recordDelay = false;
    m_numberOfLoops = false;
    // The new line is already selected, so this also stores a loop count of 1 in the new record.
    setLoopFieldText(u"1");
    return MacroOutcome::Done;
}

MacroOutcome MacroManager::deleteMacro() {
    const auto selected = m_macroList.selection();
    if (!selected) return MacroOutcome::SelectMacroToDelete;
    const std::size_t s = *selected;
    m_macroList.remove(s);
    m_recorder.clearMacro();

    // Counted while the deleted record still has its name, so it is included. With four macros and
    // s = 1, records 2 and 3 move to 1 and 2, and record 3, now a leftover, is cleared.
    const std::size_t used = m_library.leadingUsedCount();
    auto records = m_library.records();
    // The records past the list's end are empty: only the list's move up.
    std::shift_left(records.begin() + static_cast<std::ptrdiff_t>(s),
                    records.begin() + static_cast<std::ptrdiff_t>(std::max(used, s + 1)), 1);
    if (used >= 1) records[used - 1].clear();
    if (used <= s) records[s].clear();
    m_origins.remove(s);

    if (!m_macroList.empty()) {
        m_macroList.select(std::min(s, m_macroList.size() - 1));
        loadSelectedMacro();
    } else {
        // No macro left: no options of one either (the boxes showed the
        // deleted macro's loops and delays, for nothing).
        m_recordDelay = false;
        m_numberOfLoops = false;
        m_loopText = u"1";
    }
    m_recorder.stopRecording();
    return MacroOutcome::Done;
}

std::u16string_view MacroManager::renameRefusal(std::size_t line, std::u16string_view name) const {
    if (const std::u16string_view why = macroNameRefusal(name); !why.empty()) return why;
    // Names are compared in their fitted form, the one that gets stored, so two different inputs
    // that fit to the same name count as duplicates.
    const std::u16string_view fitted = fitMacroName(name);
    for (std::size_t i = 0; i < m_macroList.size(); ++i)
        if (i != line && m_macroList.line(i) == fitted)
            return KORVEX_TR_NOOP16("MacroManager", "There is already a macro with that name.");
    return {};
}

std::optional<std::size_t> MacroManager::renameMacro(std::size_t line, std::u16string_view name) {
    if (line >= m_macroList.size()) return std::nullopt;
    if (!renameRefusal(line, name).empty()) return std::nullopt;
    const std::u16string_view fitted = fitMacroName(name);
    // An unchanged name reports its own line as success, while nothing is returned for a bad line
    // or a refused name.
    if (fitted == m_macroList.line(line)) return line;
    // Removing the selected line drops the selection, so it has to be noted first. A selection on
    // another line is carried along by the list itself.
    const bool wasSelected = m_macroList.selection() == line;
    m_macroList.remove(line);
    // The index is found after the removal, so it is the macro's final line and the record's
    // target as well.
    const std::size_t to = m_macroList.insertSorted(std::u16string(fitted));
    if (wasSelected) m_macroList.select(to);

    auto records = m_library.records();
    const auto at = [&](std::size_t i) { return records.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to > line)
        std::rotate(at(line), at(line + 1), at(to + 1));
    else if (to < line)
        std::rotate(at(to), at(line), at(line + 1));
    m_origins.move(line, to);
    // The moved record still has its old name; this copies the new one from the list.
    synchroniseNames();
    return to;
}

void MacroManager::synchroniseNames() {
    // Relies on the records already standing in list order, otherwise macros would get each
    // other's names.
    for (std::size_t i = 0; i < m_macroList.size() && i < kMacroRecordCount; ++i)
        m_library.record(i).setName(m_macroList.line(i));
}

MacroOutcome MacroManager::hookKey(Byte vk, bool released) {
    const RecordResult result = m_recorder.handleHookKey(vk, released, m_recordDelay);
    // Stored whatever the result was, so the record follows the recorder's sequences after each
    // key.
    storeCurrentMacro();
    switch (result) {
        case RecordResult::Recorded:
            return MacroOutcome::Done;
        case RecordResult::SequenceFull:
            return MacroOutcome::SequenceFull;
        case RecordResult::Ignored:
            break;
    }
    return MacroOutcome::Ignored;
}

void MacroManager::listEditStart() {
    // Leaves both recording and insert mode before the list is edited by hand.
    m_recorder.stopRecording();
    m_recorder.endInsertMode();
}

void MacroManager::storeCurrentMacro() {
    MacroRecord* r = selectedRecord();
    if (!r) return;
    // A non-null record implies a selected line, so the selection can be dereferenced here.
    r->setName(m_macroList.line(*m_macroList.selection()));
    // With loops switched off the count is stored as 1, whatever the field says.
    r->setLoopCount(m_numberOfLoops ? parseLoopField(m_loopText) : std::uint16_t{1});
    r->setRecordDelay(m_recordDelay);
    m_recorder.sequences().storeTo(*r);
}

MacroOutcome MacroManager::finishEdit(SequenceEdit edit, std::optional<std::size_t> selection) {
    // Comes before the refresh and the store so that both see the final delays. If the first event
    // is deleted and the next one had 250 ms, that one is now first and drops to 1 ms.
    m_recorder.sequences().imposeFirstEventDelay();
    m_recorder.sequencesEdited(selection);
    storeCurrentMacro();
    return outcomeOf(edit);
}

MacroOutcome MacroManager::menuCommand(MacroMenuCommand command) {
    switch (command) {
        case MacroMenuCommand::RecordBefore:
            return m_recorder.beginInsertBefore() ? MacroOutcome::Done : MacroOutcome::Ignored;
        case MacroMenuCommand::RecordAfter:
            return m_recorder.beginInsertAfter() ? MacroOutcome::Done : MacroOutcome::Ignored;
        case MacroMenuCommand::InsertDelay:
            return insertDelay();
        case MacroMenuCommand::Delete:
            return deleteEventLine();
        default:
            break;
    }
    // Mouse commands are looked up in a table instead of having cases of their own; a command
    // found in neither place is ignored.
    for (const MouseCommand& m : kMouseCommands)
        if (m.command == command) return insertMouse(m);
    return MacroOutcome::Ignored;
}

MacroOutcome MacroManager::insertMouse(const MouseCommand& command) {
    const auto line = eventList().selection();
    if (!selectedRecord() || !line) return MacroOutcome::Ignored;
    EventSequences& seq = m_recorder.sequences();
    const auto at = eventContainingLine(seq.device, *line);
    if (!at) return MacroOutcome::Ignored;
    const auto position = eventStartingAtLine(seq.device, at->firstLine + at->lineCount);
    if (!position) return MacroOutcome::Ignored;
    // A click goes in as both events or not at all, never a press without its release.
    std::vector<Byte> bytes;
    // Down skips the release and Up skips the press; any other value adds both. At 1 ms each event
    // takes 2 bytes, so a click takes 4.
    if (command.insert != MouseInsert::Up) {
        const auto e = encodeMacroEvent(false, 1, command.code);
        bytes.insert(bytes.end(), e.view().begin(), e.view().end());
    }
    if (command.insert != MouseInsert::Down) {
        const auto e = encodeMacroEvent(true, 1, command.code);
        bytes.insert(bytes.end(), e.view().begin(), e.view().end());
    }
    // The same bytes serve both sequences, because mouse codes do not differ between them.
    return finishEdit(seq.insert(*position, bytes, bytes), line);
}

MacroOutcome MacroManager::insertDelay() {
    const auto line = eventList().selection();
    if (!selectedRecord() || !line) return MacroOutcome::Ignored;
    // A pause is stored in the event that follows it, so the last line has nothing to carry one.
    if (*line + 1 >= eventList().size()) return MacroOutcome::Ignored;
    EventSequences& seq = m_recorder.sequences();
    const auto at = eventContainingLine(seq.device, *line);
    if (!at) return MacroOutcome::Ignored;
    if (at->isDelayLine) return MacroOutcome::EditCurrentDelay;
    // The selected line is a key line, the last line of its event, so the next line starts the
    // following event.
    const auto next = eventStartingAtLine(seq.device, *line + 1);
    if (!next) return MacroOutcome::Ignored;
    return finishEdit(seq.setDelay(*next, kInsertedDelay), std::nullopt);
}

MacroOutcome MacroManager::deleteEventLine() {
    const auto line = eventList().selection();
    if (!selectedRecord() || !line) return MacroOutcome::Ignored;
    EventSequences& seq = m_recorder.sequences();
    const auto at = eventContainingLine(seq.device, *line);
    if (!at) return MacroOutcome::Ignored;
    // Deleting a delay line sets the delay to 1 ms, which shows no line, and keeps the event.
    // Deleting a key line removes the event together with its delay.
    const SequenceEdit edit =
        at->isDelayLine ? seq.setDelay(at->event.position, 1) : seq.removeEvent(at->event.position);
    return finishEdit(edit, std::nullopt);
}

MacroOutcome MacroManager::setDelay(std::size_t line, unsigned delay) {
    if (!selectedRecord()) return MacroOutcome::Ignored;
    delay = std::clamp(delay, kMinEditedDelay, kMaxMacroDelay);
    EventSequences& seq = m_recorder.sequences();
    const auto at = eventContainingLine(seq.device, line);
    if (!at || !at->isDelayLine) {
        // Only delay lines are edited in place; show the list as it really is.
        m_recorder.renderEventList(eventList().selection());
        return MacroOutcome::Ignored;
    }
    // The line number is passed on as the selection for the refreshed list.
    return finishEdit(seq.setDelay(at->event.position, delay), line);
}

}  // namespace korvex
