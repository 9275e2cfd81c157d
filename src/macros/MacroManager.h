#pragma once
// The macro manager window's decisions, without the window: the sorted macro
// list and the records kept in its order, New / Delete / rename, the options and
// the loop field, recording and the editing commands of the event list. It works
// on a copy of the library; accept() hands the copy back (OK), dropping the
// object discards it (Cancel). The window draws what this holds and forwards
// every click, key and list edit to it.
//
// Threading: window thread only. The hook and the clock outlive the manager
// (it removes the hook when it goes away).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "macros/ListModel.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroOrigins.h"
#include "macros/MacroRecorder.h"
#include "platform/UserText.h"

namespace korvex {

// What the window has to tell the user after an action (a message box with the
// caption "Macro Manager"), or that nothing needs saying.
enum class MacroOutcome {
    Done,
    Ignored,
    SequenceFull,
    SelectMacroToRecord,
    SelectMacroToDelete,
    EditCurrentDelay,
};

inline constexpr std::u16string_view kMacroManagerCaption = KORVEX_TR_NOOP16("MacroManager", "Macro Manager");
inline constexpr std::u16string_view kConfirmDeleteText =
    KORVEX_TR_NOOP16("MacroManager", "Confirm to delete?");
// The text of the message box for an outcome; empty when there is nothing to show.
std::u16string_view macroOutcomeText(MacroOutcome outcome);

// The event list's context menu.
enum class MacroMenuCommand : int {
    RecordBefore = 32790,
    RecordAfter = 32791,
    InsertDelay = 32793,
    LeftDown = 32800,
    LeftUp = 32801,
    LeftClick = 32802,
    RightDown = 32804,
    RightUp = 32806,
    RightClick = 32807,
    MiddleDown = 32811,
    MiddleUp = 32812,
    MiddleClick = 32813,
    Delete = 32815,
};

enum class MouseInsert { Down, Up, Click };

struct MouseCommand {
    MacroMenuCommand command;
    Byte code;
    MouseInsert insert;
};

inline constexpr std::array<MouseCommand, 9> kMouseCommands = {{
    {MacroMenuCommand::LeftDown, kMouseLeft, MouseInsert::Down},
    {MacroMenuCommand::LeftUp, kMouseLeft, MouseInsert::Up},
    {MacroMenuCommand::LeftClick, kMouseLeft, MouseInsert::Click},
    {MacroMenuCommand::RightDown, kMouseRight, MouseInsert::Down},
    {MacroMenuCommand::RightUp, kMouseRight, MouseInsert::Up},
    {MacroMenuCommand::RightClick, kMouseRight, MouseInsert::Click},
    {MacroMenuCommand::MiddleDown, kMouseMiddle, MouseInsert::Down},
    {MacroMenuCommand::MiddleUp, kMouseMiddle, MouseInsert::Up},
    {MacroMenuCommand::MiddleClick, kMouseMiddle, MouseInsert::Click},
}};

// The loop field holds at most three digits.
inline constexpr std::size_t kLoopFieldMaxLength = 3;
// The field's text as a number: its leading decimal digits, 0 when there are none.
std::uint16_t parseLoopField(std::u16string_view text);

// "Macro_001".."Macro_009", then "Macro_010" and up.
std::u16string defaultMacroName(unsigned number);

// Delays typed into the event list are kept within these bounds.
inline constexpr unsigned kMinEditedDelay = 2;
// "Insert Delay" gives the next event this delay.
inline constexpr unsigned kInsertedDelay = 50;

class MacroManager {
public:
    MacroManager(MacroHook& hook, const Clock& clock) : m_recorder(hook, clock) {}
    ~MacroManager() { close(); }
    MacroManager(const MacroManager&) = delete;
    MacroManager& operator=(const MacroManager&) = delete;

    // Opening the window: a fresh working copy, the first macro selected.
    void open(const MacroLibrary& library);
    // OK: the working copy replaces `library`.
    void accept(MacroLibrary& library);
    // The window goes away (after OK or Cancel): the hook must not outlive it.
    void close() { m_recorder.removeHook(); }

    const MacroLibrary& workingCopy() const { return m_library; }
    // Where the macros of the library given to open() now stand: what the keys
    // bound to them must follow when the working copy is accepted.
    MacroSlotMap slotMap() const { return m_origins.slotMap(m_library.leadingUsedCount()); }
    const ListModel& macroList() const { return m_macroList; }
    const ListModel& eventList() const { return m_recorder.eventList(); }
    const MacroRecorder& recorder() const { return m_recorder; }
    std::optional<std::size_t> selectedMacro() const { return m_macroList.selection(); }

    bool recordDelay() const { return m_recordDelay; }
    bool numberOfLoops() const { return m_numberOfLoops; }
    // The field is enabled exactly when "Number of Loops" is on.
    const std::u16string& loopFieldText() const { return m_loopText; }
    bool recording() const { return m_recorder.recording(); }

    // The macro list.
    void selectMacro(std::optional<std::size_t> line);
    MacroOutcome newMacro();
    // Called once the user has confirmed "Confirm to delete?".
    MacroOutcome deleteMacro();
    // Why line `line` cannot be renamed to `name` (blank, or exactly the name of
    // another macro: the key editor and korvexctl tell macros apart by name);
    // empty when it can.
    std::u16string_view renameRefusal(std::size_t line, std::u16string_view name) const;
    // An in-place rename of line `line`. Returns the line's new place, or nothing
    // when the name is refused and the old one stays.
    std::optional<std::size_t> renameMacro(std::size_t line, std::u16string_view name);
    // The 100 ms timer: every record takes the name of its list line.
    void synchroniseNames();

    // Options and loop field.
    MacroOutcome toggleRecording();
    void toggleRecordDelay();
    void toggleNumberOfLoops();
    void loopFieldEdited(std::u16string_view text);

    // Recording.
    MacroOutcome hookKey(Byte vk, bool released);
    // An in-place edit is starting in one of the lists: recording stops.
    void listEditStart();

    // The event list.
    void selectEventLine(std::optional<std::size_t> line) { m_recorder.selectEventLine(line); }
    MacroOutcome menuCommand(MacroMenuCommand command);
    MacroOutcome insertMouse(const MouseCommand& command);
    MacroOutcome insertDelay();
    MacroOutcome deleteEventLine();
    // A delay line was edited in place to `delay` ms (kept within 2..60000).
    MacroOutcome setDelay(std::size_t line, unsigned delay);

private:
    void loadSelectedMacro();
    void setLoopFieldText(std::u16string text);
    void storeCurrentMacro();
    MacroOutcome finishEdit(SequenceEdit edit, std::optional<std::size_t> selection);
    MacroRecord* selectedRecord();

    MacroLibrary m_library;
    MacroOrigins m_origins;
    ListModel m_macroList;
    MacroRecorder m_recorder;
    bool m_recordDelay = false;
    bool m_numberOfLoops = false;
    std::u16string m_loopText = u"1";
};

}  // namespace korvex
