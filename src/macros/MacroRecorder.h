#pragma once
// Recording keystrokes into the selected macro, as a state machine without a
// display. The macro manager owns one; the window forwards the recording button,
// "Record Before"/"Record After" and every hooked key to it and mirrors its
// event list. Time comes from an injected Clock so tests decide how long a
// pause was.
//
// Threading: everything runs on the window thread; no locks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "macros/EventSequences.h"
#include "macros/ListModel.h"
#include "macros/MacroHook.h"
#include "platform/Clock.h"

namespace korvex {

// Counter ticks to whole milliseconds: to microseconds first, then down to the
// millisecond below (a pause of 2.9 ms records as 2); negative differences give
// 0, anything beyond 60 s gives 60000.
std::int64_t countsToMilliseconds(std::int64_t difference, std::int64_t frequency);

enum class RecordResult {
    Recorded,
    Ignored,       // auto-repeat, a key the keyboard cannot play, or not recording
    SequenceFull,  // the event did not fit; normal recording has stopped
};

class MacroRecorder {
public:
    MacroRecorder(MacroHook& hook, const Clock& clock) : m_hook(hook), m_clock(clock) {}

    // The window opened: recording off, no hook, no insert mode.
    void reset();
    // A macro was selected: its sequences become the working ones and recording,
    // if on, goes on after its last event.
    void loadMacro(const MacroRecord& record);
    // Empty working sequences and event list (a new or deleted macro).
    void clearMacro();

    void startRecording();
    void stopRecording();
    // Removes the hook if this recorder installed it.
    void removeHook();

    // One hooked key. Insert mode takes precedence over normal recording.
    RecordResult handleHookKey(Byte vk, bool released, bool recordDelay);

    // Insert the next captured keystroke before / after the event of the selected
    // event line. False when no line is selected.
    bool beginInsertBefore();
    bool beginInsertAfter();
    void endInsertMode() { m_insertMode = false; }

    // After an editing command changed the working sequences: insert mode ends,
    // appending resumes after the last event, the list is drawn again.
    void sequencesEdited(std::optional<std::size_t> selection);
    void renderEventList(std::optional<std::size_t> selection);

    EventSequences& sequences() { return m_sequences; }
    const EventSequences& sequences() const { return m_sequences; }
    const ListModel& eventList() const { return m_eventList; }
    void selectEventLine(std::optional<std::size_t> line) { m_eventList.select(line); }

    bool recording() const { return m_recording; }
    bool hookInstalled() const { return m_hookInstalled; }
    bool insertMode() const { return m_insertMode; }
    std::size_t insertionLine() const { return m_insertionLine; }
    std::size_t writePosition() const { return m_writePosition; }
    const std::u16string& lastKeyLine() const { return m_lastKeyLine; }

private:
    RecordResult insertCaptured(Byte vk, Byte code, bool released);
    RecordResult append(Byte vk, Byte code, bool released, bool recordDelay);
    std::int64_t counter() const { return m_clock.now().count(); }

    MacroHook& m_hook;
    const Clock& m_clock;
    std::int64_t m_frequency = 1'000'000'000;  // the clock counts nanoseconds
    std::int64_t m_previousEventTime = 0;

    bool m_recording = false;
    bool m_hookInstalled = false;
    bool m_insertMode = false;
    std::size_t m_insertionLine = 0;
    std::size_t m_writePosition = 0;
    std::u16string m_lastKeyLine;

    EventSequences m_sequences;
    ListModel m_eventList;
};

}  // namespace korvex
