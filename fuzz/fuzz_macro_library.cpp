// Arbitrary bytes as MacroDefine.bin: loaded like the program loads it, every
// record's device sequence rebuilt from its display sequence (so the two hold
// the same events, as the program always writes them), then rendered and looked
// up line by line, and finally driven through the macro manager by a series of
// recording and editing commands taken from the input. After every command the
// two sequences of every macro must still agree and the event list must be
// exactly what the selected macro renders to; the library must come back from
// its raw image byte for byte.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keys/KeyRecordTable.h"
#include "macros/EventSequences.h"
#include "macros/MacroLibrary.h"
#include "macros/MacroLines.h"
#include "macros/MacroManager.h"
#include "platform/Clock.h"

namespace {

using namespace korvex;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_macro_library: %s\n", what);
        __builtin_trap();
    }
}

struct FuzzHook final : MacroHook {
    bool installed = false;
    bool result = true;
    bool install() override {
        installed = result;
        return result;
    }
    void remove() override {
        check(installed, "hook removed without being installed");
        installed = false;
    }
};

const std::filesystem::path& scratchFile() {
    static const std::filesystem::path path = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("korvex-fuzz-macros-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / kMacroLibraryFileName;
    }();
    return path;
}

// What the program would have written: the device sequence is the display
// sequence with each key code translated. A key the keyboard has no code for
// ends the sequence there, as it would for the keyboard.
void rebuildDeviceEvents(MacroRecord& r) {
    auto display = r.displayEvents();
    auto device = r.deviceEvents();
    std::copy(display.begin(), display.end(), device.begin());
    for (const MacroEvent& e : MacroEventRange(display)) {
        const Byte code = deviceCode(e.code);
        if (code == 0) {
            std::fill(display.begin() + static_cast<std::ptrdiff_t>(e.position), display.end(), Byte{0});
            std::fill(device.begin() + static_cast<std::ptrdiff_t>(e.position), device.end(), Byte{0});
            break;
        }
        device[e.position + 1] = code;
    }
    check(sequencesAgree(device, display), "rebuilt sequences disagree");
}

void checkRenderingAndLookups(const MacroRecord& r) {
    const SequenceView device = r.deviceEvents();
    const auto lines = renderMacroLines(device, r.displayEvents());
    check(lines.size() <= kMacroSequenceSize, "more than 190 lines");
    check(lines.size() == macroLineCount(device), "line count differs from rendering");
    const std::size_t end = macroEventDataEnd(device);
    check(end <= kMacroSequenceSize, "event data past 190 bytes");
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto at = eventContainingLine(device, line);
        check(at.has_value(), "a rendered line has no event");
        check(at->firstLine <= line && line < at->firstLine + at->lineCount, "line outside its event");
        check(at->event.end() <= end, "event past the data end");
        check(eventStartingAtLine(device, at->firstLine) == at->event.position, "lookups disagree");
        check(at->isDelayLine == isDelayLineText(lines[line]), "delay line misclassified");
    }
    check(eventStartingAtLine(device, lines.size()) == end, "append position is not the data end");
    check(!eventContainingLine(device, lines.size()), "a line past the end has an event");
}

void checkManager(const MacroManager& m, bool everyRecord) {
    const MacroLibrary& lib = m.workingCopy();
    const std::size_t count = m.macroList().size();
    // Used records are exactly the list's lines; after them everything is empty.
    const std::size_t last = everyRecord ? kMacroRecordCount : std::min(count + 2, kMacroRecordCount);
    for (std::size_t i = 0; i < last; ++i) {
        const MacroRecord& r = lib.record(i);
        check(r.isEmpty() == (i >= count), "used records and list lines differ");
        if (i >= count) continue;
        check(sequencesAgree(r.deviceEvents(), r.displayEvents()), "sequences disagree");
    }
    const EventSequences& working = m.recorder().sequences();
    check(sequencesAgree(working.device, working.display), "working sequences disagree");
    check(m.recorder().writePosition() <= kMacroSequenceSize, "write position past the end");
    const auto lines = m.eventList().lines();
    check(lines.size() <= kMacroSequenceSize, "more than 190 lines in the event list");
    if (const auto sel = m.selectedMacro()) {
        const MacroRecord& r = lib.record(*sel);
        check(lines == renderMacroLines(r.deviceEvents(), r.displayEvents()),
              "event list differs from record");
    }
    if (const auto line = m.eventList().selection()) check(*line < lines.size(), "selection past the list");
}

std::u16string someName(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return u"";
        case 1:
            return std::u16string(300, u'm');
        case 2:
            return defaultMacroName(in.ConsumeIntegralInRange<unsigned>(1, 40));
        default: {
            std::u16string s;
            for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, 6); n > 0; --n)
                s.push_back(static_cast<char16_t>(in.ConsumeIntegralInRange<int>(0x20, 0x7E)));
            return s;
        }
    }
}

constexpr MacroMenuCommand kCommands[] = {
    MacroMenuCommand::RecordBefore, MacroMenuCommand::RecordAfter, MacroMenuCommand::InsertDelay,
    MacroMenuCommand::LeftDown,     MacroMenuCommand::LeftUp,      MacroMenuCommand::LeftClick,
    MacroMenuCommand::RightDown,    MacroMenuCommand::RightUp,     MacroMenuCommand::RightClick,
    MacroMenuCommand::MiddleDown,   MacroMenuCommand::MiddleUp,    MacroMenuCommand::MiddleClick,
    MacroMenuCommand::Delete,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto fileSize = in.ConsumeIntegralInRange<std::size_t>(0, kMacroLibraryFileSize);
    const std::vector<std::uint8_t> file = in.ConsumeBytes<std::uint8_t>(fileSize);
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    MacroLibrary library;
    check(library.load(scratchFile()).status == MacroLibraryLoadStatus::Loaded,
          "an existing file did not load");
    // Records past the end of the file must load all-zero; the others as stored.
    static const MacroRecord zero;
    const std::size_t recordsInFile = (file.size() + kMacroRecordSize - 1) / kMacroRecordSize;
    for (std::size_t i = 0; i < kMacroRecordCount; ++i) {
        const auto bytes = library.record(i).bytes();
        const std::size_t from = std::min(i * kMacroRecordSize, file.size());
        const std::size_t n = std::min(kMacroRecordSize, file.size() - from);
        check(n == 0 || std::memcmp(bytes.data(), file.data() + from, n) == 0,
              "loaded bytes differ from the file");
        check(std::memcmp(bytes.data() + n, zero.bytes().data() + n, kMacroRecordSize - n) == 0,
              "a short file is not zero-filled");
        if (i < recordsInFile) {
            rebuildDeviceEvents(library.record(i));
            checkRenderingAndLookups(library.record(i));
        }
    }

    FuzzHook hook;
    ManualClock clock;
    MacroManager manager(hook, clock);
    manager.open(library);
    checkManager(manager, true);

    for (int step = 0; step < 400 && in.remaining_bytes() > 0; ++step) {
        const std::size_t macros = manager.macroList().size();
        const std::size_t lines = manager.eventList().size();
        switch (in.ConsumeIntegralInRange<int>(0, 17)) {
            case 0:
                manager.selectMacro(in.ConsumeIntegralInRange<std::size_t>(0, macros));
                break;
            case 1:
            case 2:
            case 3: {
                clock.advance(
                    std::chrono::microseconds(in.ConsumeIntegralInRange<std::int64_t>(0, 70'000'000)));
                const Byte vk = in.ConsumeBool() ? in.PickValueInArray<Byte>({65, 66, 67, 240, 48, 7, 0})
                                                 : in.ConsumeIntegral<Byte>();
                manager.hookKey(vk, in.ConsumeBool());
                break;
            }
            case 4:
                hook.result = in.ConsumeIntegralInRange<int>(0, 7) != 0;
                manager.toggleRecording();
                break;
            case 5:
                manager.toggleRecordDelay();
                break;
            case 6:
                manager.toggleNumberOfLoops();
                break;
            case 7: {
                std::u16string text;
                for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 3); n > 0; --n)
                    text.push_back(static_cast<char16_t>(u'0' + in.ConsumeIntegralInRange<int>(0, 9)));
                manager.loopFieldEdited(text);
                break;
            }
            case 8:
                manager.newMacro();
                break;
            case 9:
                manager.deleteMacro();
                break;
            case 10:
                manager.renameMacro(in.ConsumeIntegralInRange<std::size_t>(0, macros), someName(in));
                break;
            case 11:
                manager.synchroniseNames();
                break;
            case 12:
                manager.listEditStart();
                break;
            case 13:
            case 14:
                manager.selectEventLine(in.ConsumeIntegralInRange<std::size_t>(0, lines));
                break;
            case 15:
                manager.menuCommand(in.PickValueInArray(kCommands));
                break;
            case 16:
                manager.setDelay(in.ConsumeIntegralInRange<std::size_t>(0, lines),
                                 in.ConsumeIntegralInRange<unsigned>(0, 70000));
                break;
            default: {
                MacroLibrary accepted;
                manager.accept(accepted);
                check(accepted == manager.workingCopy(), "OK did not hand back the working copy");
                break;
            }
        }
        checkManager(manager, false);
    }
    checkManager(manager, true);

    MacroLibrary result;
    manager.accept(result);
    manager.close();
    check(!hook.installed, "hook left installed after closing");
    for (std::size_t i = 0; i < std::max(recordsInFile, manager.macroList().size()); ++i)
        checkRenderingAndLookups(result.record(i));
    // The raw image is what save writes and load reads (saving itself, with its
    // flush to disk, is too slow to run per input and is tested on its own).
    MacroLibrary back;
    back.assignBytes(result.toBytes());
    check(back == result, "the library did not come back byte for byte");
    return 0;
}
