// Arbitrary bytes as MacroDefine.bin: taken in as the program takes in what it
// read of the file (reading it is the same for any content, and tested on its
// own, so the input never goes through a file), every
// record's device sequence rebuilt from its display sequence (so the two hold
// the same events, as the program always writes them), then rendered and looked
// up line by line, and finally driven through the macro manager by a series of
// recording and editing commands taken from the input. After every command the
// two sequences of every macro must still agree and the event list must be
// exactly what the selected macro renders to; the library must come back from
// its raw image byte for byte.
//
//
// An input is [file][commands][3 bytes: the file's length], which is the order
// FuzzedDataProvider takes them in; the file holds at most a few records
// (MacroFuzzInput.h says why). The custom mutator below keeps that shape:
// it works on whole records and on one field of a record at a time, so inputs
// grow to many macros and mutations land inside names and event sequences
// rather than shifting every record by a byte.

#include <fuzzer/FuzzedDataProvider.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "MacroFuzzInput.h"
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

// The rendering and both lookups against one walk over the events: every
// line's kind is checked, and the lookups (each a walk of its own) at the
// first and last lines, at every line of a short sequence, and at a spread of
// lines of a long one, so a record costs a few walks instead of one per line.
void checkRenderingAndLookups(const MacroRecord& r) {
    const SequenceView device = r.deviceEvents();
    const auto lines = renderMacroLines(device, r.displayEvents());
    check(lines.size() <= kMacroSequenceSize, "more than 190 lines");
    check(lines.size() == macroLineCount(device), "line count differs from rendering");
    const std::size_t end = macroEventDataEnd(device);
    check(end <= kMacroSequenceSize, "event data past 190 bytes");
    struct Expected {
        std::size_t position, firstLine, lineCount;
        bool delay;
    };
    std::vector<Expected> byLine;
    byLine.reserve(lines.size());
    for (const MacroEvent& e : MacroEventRange(device)) {
        const std::size_t first = byLine.size();
        const std::size_t count = hasDelayLine(e, first == 0) ? 2 : 1;
        check(e.end() <= end, "event past the data end");
        for (std::size_t k = 0; k < count; ++k)
            byLine.push_back({e.position, first, count, count == 2 && k == 0});
    }
    check(byLine.size() == lines.size(), "the events' lines and the rendering differ");
    for (std::size_t line = 0; line < lines.size(); ++line)
        check(byLine[line].delay == isDelayLineText(lines[line]), "delay line misclassified");
    std::vector<std::size_t> sample;
    for (std::size_t k = 0; k < 8; ++k) sample.push_back(k * lines.size() / 8);
    sample.push_back(lines.size() - 1);
    if (lines.size() <= 16) {
        sample.clear();
        for (std::size_t line = 0; line < lines.size(); ++line) sample.push_back(line);
    }
    for (const std::size_t line : sample) {
        if (line >= lines.size()) continue;
        const auto at = eventContainingLine(device, line);
        check(at.has_value(), "a rendered line has no event");
        const Expected& want = byLine[line];
        check(at->event.position == want.position && at->firstLine == want.firstLine &&
                  at->lineCount == want.lineCount && at->isDelayLine == want.delay,
              "line lookup differs from the walk");
        check(eventStartingAtLine(device, at->firstLine) == at->event.position, "lookups disagree");
    }
    check(eventStartingAtLine(device, lines.size()) == end, "append position is not the data end");
    check(!eventContainingLine(device, lines.size()), "a line past the end has an event");
}

// The standard library's hash: its loop is not traced as the harness's own would be.
std::uint64_t fingerprint(SequenceView device, SequenceView display) {
    const auto view = [](SequenceView s) {
        return std::string_view(reinterpret_cast<const char*>(s.data()), s.size());
    };
    const std::hash<std::string_view> hash;
    return hash(view(device)) * 0x9E3779B97F4A7C15ull ^ hash(view(display));
}

// Two renderings line by line. memcmp is one traced call a line, where the
// character comparison of std::u16string traces every character.
bool sameLines(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size() ||
            std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(char16_t)) != 0)
            return false;
    return true;
}

// Whether the two sequences agree, walked only the first time a pair is seen
// in an input (a record the list only moved, or the recorder's copy of the
// selected record, is not walked again).
bool agree(SequenceView device, SequenceView display, std::unordered_set<std::uint64_t>& found) {
    const std::uint64_t print = fingerprint(device, display);
    if (found.count(print)) return true;
    if (!sequencesAgree(device, display)) return false;
    found.insert(print);
    return true;
}

// How much of the library a check looks at: every record, the used ones and
// a couple past them (after a command that adds, removes, renames, reorders
// or changes the selection), or only the selected macro (after a command
// that edits it, which is most of them).
enum class Scope { Everything, Used, Selected };

// What the checks below found sound, for the input under way: a record or an
// event list that has not changed since is not worked through again.
struct Checked {
    // Fingerprints of the sequence pairs found to agree.
    std::unordered_set<std::uint64_t> agree;
    std::optional<std::size_t> listOf;
    MacroRecord listRecord;
    std::vector<std::u16string> list;
};

void checkManager(const MacroManager& m, Scope scope, Checked& checked) {
    const MacroLibrary& lib = m.workingCopy();
    const std::size_t count = m.macroList().size();
    // Used records are exactly the list's lines; after them everything is empty.
    const std::size_t last =
        scope == Scope::Everything ? kMacroRecordCount : std::min(count + 2, kMacroRecordCount);
    for (std::size_t i = 0; i < last; ++i) {
        // An edit of the selected macro adds or removes none: the records
        // around the list's end and the selected one are what it can touch.
        if (scope == Scope::Selected && i + 1 < count && m.selectedMacro() != i) continue;
        const MacroRecord& r = lib.record(i);
        check(r.isEmpty() == (i >= count), "used records and list lines differ");
        if (i >= count || (scope == Scope::Selected && m.selectedMacro() != i)) continue;
        check(agree(r.deviceEvents(), r.displayEvents(), checked.agree), "sequences disagree");
    }
    const EventSequences& working = m.recorder().sequences();
    check(agree(working.device, working.display, checked.agree), "working sequences disagree");
    check(m.recorder().writePosition() <= kMacroSequenceSize, "write position past the end");
    const auto& lines = m.eventList().lines();
    check(lines.size() <= kMacroSequenceSize, "more than 190 lines in the event list");
    if (const auto sel = m.selectedMacro()) {
        const MacroRecord& r = lib.record(*sel);
        if (checked.listOf != sel || !(checked.listRecord == r)) {
            checked.list = renderMacroLines(r.deviceEvents(), r.displayEvents());
            checked.listOf = sel;
            checked.listRecord = r;
        }
        check(sameLines(lines, checked.list), "event list differs from record");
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
    const auto fileSize =
        std::min(in.ConsumeIntegralInRange<std::size_t>(0, kMacroLibraryFileSize), fuzz::kFuzzMacroFileBytes);
    const std::vector<std::uint8_t> file = in.ConsumeBytes<std::uint8_t>(fileSize);
    // The libraries are kept from one input to the next (each is 170 KB),
    // and every one is overwritten whole before it is looked at.
    static MacroLibrary library;
    library.assignBytes(file);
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
        if (i < recordsInFile) rebuildDeviceEvents(library.record(i));
    }
    // Every record renders by the same code: two of them, one picked by the
    // file's length, are enough per input, so inputs run many times a second.
    if (recordsInFile > 0) {
        checkRenderingAndLookups(library.record(0));
        checkRenderingAndLookups(library.record(file.size() % recordsInFile));
    }
    // What the file brought, to tell afterwards which records the commands
    // changed (the manager keeps at most 32 macros, the file a few).
    constexpr std::size_t kKept = 40;
    static_assert(kKept >= fuzz::kFuzzMacroRecords && kKept <= kMacroRecordCount);
    static std::array<MacroRecord, kKept> loaded;
    std::copy_n(library.records().begin(), kKept, loaded.begin());

    FuzzHook hook;
    ManualClock clock;
    MacroManager manager(hook, clock);
    manager.open(library);
    // Kept from one input to the next (its 190 records are not made anew each
    // time); what it found holds only for the input it was found in.
    static Checked checked;
    checked.agree.clear();
    checked.listOf.reset();
    checkManager(manager, Scope::Everything, checked);

    // At most 160 commands an input: each is checked, and longer series come
    // from the corpus growing, not from one input running for long.
    for (int step = 0; step < 160 && in.remaining_bytes() > 0; ++step) {
        const std::size_t macros = manager.macroList().size();
        const std::size_t lines = manager.eventList().size();
        const int command = in.ConsumeIntegralInRange<int>(0, 17);
        switch (command) {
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
                static MacroLibrary accepted;  // 170 KB: made once, not per OK
                manager.accept(accepted);
                check(accepted == manager.workingCopy(), "OK did not hand back the working copy");
                break;
            }
        }
        // Selecting, adding, deleting, renaming, sorting and OK touch the list; the rest the selected macro.
        const bool listTouched = command == 0 || (command >= 8 && command <= 11) || command == 17;
        checkManager(manager, listTouched ? Scope::Used : Scope::Selected, checked);
    }
    checkManager(manager, Scope::Everything, checked);
    // Nothing the input allocated outlives it (libFuzzer would take that for a
    // leak, and run the input again to look for one).
    std::vector<std::u16string>().swap(checked.list);
    std::unordered_set<std::uint64_t>().swap(checked.agree);

    static MacroLibrary result;
    manager.accept(result);
    manager.close();
    check(!hook.installed, "hook left installed after closing");
    // What the commands changed renders and maps as the rest does (two of
    // the records they changed: the same code renders all of them).
    int changed = 0;
    for (std::size_t i = 0;
         i < std::max(recordsInFile, manager.macroList().size()) && i < kKept && changed < 2; ++i)
        if (result.record(i) != loaded[i]) checkRenderingAndLookups(result.record(i)), ++changed;
    // The raw image is what save writes and load reads (saving itself, with its
    // flush to disk, is too slow to run per input and is tested on its own).
    static MacroLibrary back;
    static std::array<Byte, kMacroLibraryFileSize> image;
    result.copyBytesTo(image);
    back.assignBytes(image);
    check(back == result, "the library did not come back byte for byte");
    return 0;
}

// ------------------------------------------------------------ the mutator

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kLengthBytes = 3;  // ConsumeIntegralInRange(0, 169860) takes three

struct MacroInput {
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> commands;
};

MacroInput unpack(const std::uint8_t* data, std::size_t size) {
    MacroInput in;
    if (size < kLengthBytes) {
        in.commands.assign(data, data + size);
        return in;
    }
    const std::size_t stored =
        (std::size_t(data[size - 1]) << 16) | (std::size_t(data[size - 2]) << 8) | data[size - 3];
    const std::size_t fileSize =
        std::min({stored % (kMacroLibraryFileSize + 1), fuzz::kFuzzMacroFileBytes, size - kLengthBytes});
    in.file.assign(data, data + fileSize);
    in.commands.assign(data + fileSize, data + size - kLengthBytes);
    return in;
}

std::size_t pack(MacroInput& in, std::uint8_t* data, std::size_t maxSize) {
    if (maxSize < kLengthBytes) return 0;
    // Whatever does not fit goes from the commands first, then from the file's end.
    std::size_t room = maxSize - kLengthBytes;
    if (in.file.size() > room) in.file.resize(room);
    room -= in.file.size();
    if (in.commands.size() > room) in.commands.resize(room);
    std::uint8_t* out = data;
    out = std::copy(in.file.begin(), in.file.end(), out);
    out = std::copy(in.commands.begin(), in.commands.end(), out);
    const std::size_t n = in.file.size();
    *out++ = std::uint8_t(n);
    *out++ = std::uint8_t(n >> 8);
    *out++ = std::uint8_t(n >> 16);
    return std::size_t(out - data);
}

// libFuzzer's own byte mutations, kept inside one field of fixed size.
void mutateField(std::uint8_t* field, std::size_t size) {
    std::vector<std::uint8_t> copy(field, field + size);
    const std::size_t n = LLVMFuzzerMutate(copy.data(), size, size);
    std::fill(copy.begin() + std::ptrdiff_t(std::min(n, size)), copy.end(), 0);
    std::copy(copy.begin(), copy.end(), field);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    MacroInput in = unpack(data, size);
    const std::size_t records = (in.file.size() + kMacroRecordSize - 1) / kMacroRecordSize;
    auto record = [&](std::size_t i) { return in.file.data() + i * kMacroRecordSize; };
    auto wholeRecords = in.file.size() / kMacroRecordSize;
    switch (pick(9)) {
        case 0:
        case 1:
        case 2:
            if (wholeRecords > 0) {
                // One field of one record: the name, the loop count and options,
                // or one of the two event sequences.
                std::uint8_t* r = record(pick(wholeRecords));
                switch (pick(4)) {
                    case 0:
                        mutateField(r + MacroRecord::kNameOffset, MacroRecord::kNameBytes);
                        break;
                    case 1:
                        mutateField(r + MacroRecord::kLoopCountOffset, 3);
                        break;
                    case 2:
                        mutateField(r + MacroRecord::kDeviceEventsOffset, kMacroSequenceSize);
                        break;
                    default:
                        mutateField(r + MacroRecord::kDisplayEventsOffset, kMacroSequenceSize + 1);
                        break;
                }
                break;
            }
            [[fallthrough]];
        case 3:
            // A new record at the end: a copy of one there is, or a fresh one.
            if (in.file.size() + kMacroRecordSize <= fuzz::kFuzzMacroFileBytes) {
                in.file.resize(records * kMacroRecordSize, 0);
                std::vector<std::uint8_t> extra(kMacroRecordSize, 0);
                if (records > 0 && random() % 2)
                    std::copy_n(record(pick(records)), kMacroRecordSize, extra.begin());
                else
                    extra[0] = std::uint8_t('A' + pick(26));
                in.file.insert(in.file.end(), extra.begin(), extra.end());
                break;
            }
            [[fallthrough]];
        case 4:
            if (wholeRecords >= 2) {
                // Swap two records, or copy one over another.
                const std::size_t a = pick(wholeRecords), b = pick(wholeRecords);
                if (random() % 2)
                    std::swap_ranges(record(a), record(a) + kMacroRecordSize, record(b));
                else
                    std::copy_n(record(a), kMacroRecordSize, record(b));
                break;
            }
            [[fallthrough]];
        case 5:
            if (records > 0) {
                // Empty a record (a gap in the list) or remove it (the rest moves up).
                const std::size_t i = pick(wholeRecords > 0 ? wholeRecords : 1);
                if (random() % 2 && wholeRecords > 0) {
                    std::fill_n(record(i), kMacroRecordSize, 0);
                } else {
                    auto from = in.file.begin() + std::ptrdiff_t(i * kMacroRecordSize);
                    in.file.erase(from, from + std::ptrdiff_t(std::min(
                                                   kMacroRecordSize, in.file.size() - i * kMacroRecordSize)));
                }
                break;
            }
            [[fallthrough]];
        case 6:
            // A file that ends inside a record.
            in.file.resize(
                std::min(pick(fuzz::kFuzzMacroFileBytes + 1) % (in.file.size() + kMacroRecordSize + 1),
                         fuzz::kFuzzMacroFileBytes),
                0);
            break;
        default: {
            // The commands that drive the manager.
            const std::size_t room = fuzz::kFuzzMacroCommandBytes;
            const std::size_t used = in.commands.size();
            in.commands.resize(std::max(used, room));
            in.commands.resize(
                LLVMFuzzerMutate(in.commands.data(), std::min(used, room), in.commands.size()));
            break;
        }
    }
    return pack(in, data, maxSize);
}
