#include "macros/MacroRecorder.h"

#include <algorithm>

#include "keys/KeyRecordTable.h"
#include "macros/MacroLines.h"

namespace korvex {

std::int64_t countsToMilliseconds(std::int64_t difference, std::int64_t frequency) {
    if (difference <= 0 || frequency <= 0) return 0;
    // Checked first so the multiplication below cannot overflow on long pauses.
    if (difference / frequency >= 61) return kMaxMacroDelay;
    const std::int64_t ms = (difference * 1'000'000 / frequency) / 1'000;
    return std::min<std::int64_t>(ms, kMaxMacroDelay);
}

void MacroRecorder::reset() {
    removeHook();
    m_recording = false;
    m_insertMode = false;
    m_insertionLine = 0;
    m_writePosition = 0;
    m_lastKeyLine.clear();
    m_previousEventTime = counter();
    m_sequences.clear();
    m_eventList.clear();
}

void MacroRecorder::loadMacro(const MacroRecord& record) {
    m_sequences.loadFrom(record);
    m_writePosition = m_sequences.dataEnd();
    // Bytes after the last event can be neither shown nor played; clearing them
    // keeps an appended event from bringing stale bytes back to life.
    std::fill(m_sequences.device.begin() + static_cast<std::ptrdiff_t>(m_writePosition),
              m_sequences.device.end(), Byte{0});
    std::fill(m_sequences.display.begin() + static_cast<std::ptrdiff_t>(m_writePosition),
              m_sequences.display.end(), Byte{0});
    m_insertMode = false;
    m_eventList.clear();
    renderEventList(std::nullopt);
}

void MacroRecorder::clearMacro() {
    m_sequences.clear();
    m_writePosition = 0;
    m_insertMode = false;
    m_eventList.clear();
}

void MacroRecorder::startRecording() {
    m_recording = true;
    if (!m_hookInstalled) m_hookInstalled = m_hook.install();
    clearMacro();
    m_lastKeyLine.clear();
}

void MacroRecorder::stopRecording() {
    m_recording = false;
    removeHook();
}

void MacroRecorder::removeHook() {
    if (!m_hookInstalled) return;
    m_hook.remove();
    m_hookInstalled = false;
}

RecordResult MacroRecorder::handleHookKey(Byte vk, bool released, bool recordDelay) {
    // A key without a device code would end the keyboard's copy of the sequence
    // right there (code 0 is the terminator), hiding everything recorded after it.
    const Byte code = deviceCode(vk);
    if (code == 0) {
        // Such a key is not recorded, but its release still ends the keystroke
        // that insert mode waits for: otherwise insert mode and the hook would
        // stay on until some other key came along.
        if (m_insertMode && released) {
            m_insertMode = false;
            removeHook();
        }
        return RecordResult::Ignored;
    }
    if (m_insertMode) return insertCaptured(vk, code, released);
    if (!m_hookInstalled) return RecordResult::Ignored;
    return append(vk, code, released, recordDelay);
}

RecordResult MacroRecorder::insertCaptured(Byte vk, Byte code, bool released) {
    // Inserted events always carry 1 ms, and every auto-repeat press inserts one more.
    const auto position = eventStartingAtLine(m_sequences.device, m_insertionLine);
    if (released) {
        m_insertMode = false;
        removeHook();
    }
    if (!position) return RecordResult::Ignored;
    const EncodedMacroEvent d = encodeMacroEvent(released, 1, code);
    const EncodedMacroEvent v = encodeMacroEvent(released, 1, vk);
    const SequenceEdit edit = m_sequences.insert(*position, d.view(), v.view());
    const std::size_t insertedLine = m_insertionLine;
    if (edit != SequenceEdit::NoRoom && !released) ++m_insertionLine;
    m_writePosition = m_sequences.dataEnd();
    renderEventList(edit == SequenceEdit::NoRoom ? m_eventList.selection() : std::optional(insertedLine));
    return sequenceWasFull(edit) ? RecordResult::SequenceFull : RecordResult::Recorded;
}

RecordResult MacroRecorder::append(Byte vk, Byte code, bool released, bool recordDelay) {
    const std::u16string text = formatKeyLine(vk, released);
    const bool first = m_eventList.empty();
    std::int64_t delay = 0;
    const std::int64_t now = counter();
    if (!released) {
        if (first) {
            m_previousEventTime = now;
        } else {
            // A held key repeats its press; only the first one counts.
            if (text == m_lastKeyLine) return RecordResult::Ignored;
            delay = countsToMilliseconds(now - m_previousEventTime, m_frequency);
            m_previousEventTime = now;
        }
    } else {
        delay = countsToMilliseconds(now - m_previousEventTime, m_frequency);
        m_previousEventTime = now;
        if (text == m_lastKeyLine) return RecordResult::Ignored;
    }
    // The first event always plays after 1 ms; without "Record Delay" every one does.
    const unsigned stored = (recordDelay && !first) ? static_cast<unsigned>(delay) : 1u;
    const EncodedMacroEvent d = encodeMacroEvent(released, stored, code);
    const EncodedMacroEvent v = encodeMacroEvent(released, stored, vk);
    if (!m_sequences.write(m_writePosition, d, v)) {
        // Nothing more fits: recording ends rather than cutting an event in half.
        stopRecording();
        return RecordResult::SequenceFull;
    }
    m_writePosition += d.size;
    m_lastKeyLine = text;
    renderEventList(std::nullopt);
    if (!m_eventList.empty()) m_eventList.select(m_eventList.size() - 1);
    return RecordResult::Recorded;
}

bool MacroRecorder::beginInsertBefore() {
    const auto line = m_eventList.selection();
    if (!line) return false;
    const auto at = eventContainingLine(m_sequences.device, *line);
    if (!at) return false;
    m_insertionLine = at->firstLine;
    m_insertMode = true;
    if (!m_hookInstalled) m_hookInstalled = m_hook.install();
    return true;
}

bool MacroRecorder::beginInsertAfter() {
    const auto line = m_eventList.selection();
    if (!line) return false;
    const auto at = eventContainingLine(m_sequences.device, *line);
    if (!at) return false;
    m_insertionLine = at->firstLine + at->lineCount;
    m_insertMode = true;
    if (!m_hookInstalled) m_hookInstalled = m_hook.install();
    return true;
}

void MacroRecorder::sequencesEdited(std::optional<std::size_t> selection) {
    m_insertMode = false;
    // Editing moves events; appending must go on after the last one, not where
    // the previous append ended.
    m_writePosition = m_sequences.dataEnd();
    renderEventList(selection);
}

void MacroRecorder::renderEventList(std::optional<std::size_t> selection) {
    m_eventList.setLines(renderMacroLines(m_sequences.device, m_sequences.display));
    m_eventList.select(selection);
}

}  // namespace korvex
