/*
 * Turns a settings image and its key assignment table into a readable description, and prints that
 * as text or JSON. describeState does all the reading and decoding and fills a StateDescription;
 * the two printers look at nothing else, so both forms show the same facts. Values with no known
 * name are kept as numbers rather than dropped.
 */
#include "cli/StateDescription.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "device/Effects.h"
#include "keys/FunctionTable.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapBuilder.h"
#include "keys/KeyRecordTable.h"
#include "keys/Utf16.h"
#include "session/MapCommand.h"

namespace korvex {

namespace {

// Trims after the conversion, which is sound because a space byte never occurs inside a multi-byte
// UTF-8 character. A name of spaces only becomes empty.
std::string trimmed(std::u16string_view name) {
    std::string s = toUtf8(name);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The name of the key whose device code is `code`, or the code itself.
std::string nameOfDeviceCode(Byte code) {
    // The counter is unsigned, not Byte, as a Byte would wrap to 0 and never reach 256. If several
    // virtual keys share a device code, the lowest one that has a name wins.
    for (unsigned vk = 1; vk < 256; ++vk)
        if (deviceCode(Byte(vk)) == code && !keyName(Byte(vk)).empty()) return trimmed(keyName(Byte(vk)));
    char buf[24];
    std::snprintf(buf, sizeof buf, "key code %u", code);
    return buf;
}

// Two hex digits per channel: red 255, green 128, blue 0 gives "#FF8000". The seven characters and
// the terminating zero fill the buffer exactly.
std::string hexColour(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.red, c.green, c.blue);
    return buf;
}

// The order of the tests decides the answer: a disabled key is "disabled" whatever its entry
// holds, then come macros and host actions, then named functions, then the raw reading of the
// bytes. `r` matters only for host actions; the other answers come from the image, which is
// indexed by `position`.
std::string describeAction(const SettingsImage& image, const KeyAssignment& r, unsigned position) {
    if (!image.keyEnabled(position)) return "disabled";
    const KeyMapEntry e = image.keyMapEntry(position);
    char buf[64];
    switch (EntryType(e.type)) {
        case EntryType::Macro:
            std::snprintf(buf, sizeof buf, "macro slot %u", e.code);
            return buf;
        case EntryType::HostAction: {
            const std::string path = toUtf8(r.pathText());
            switch (r.kind) {
                case AssignmentKind::PlaySound:
                    return "plays " + path;
                case AssignmentKind::Startup:
                    return "starts " + path;
                case AssignmentKind::OpenFile:
                    return "opens the file " + path;
                case AssignmentKind::OpenFolder:
                    return "opens the folder " + path;
            }
            // Reached when the assignment is none of the four kinds above: the entry is a host
            // action, but the table names nothing to start, open or play.
            return "reports the key to the computer";
        }
        default:
            break;
    }
    // Asked before the raw readings below, so an entry that matches a known function shows that
    // function's name and not its key codes.
    if (auto f = functionForEntry(e)) return toUtf8(*f);
    if (EntryType(e.type) == EntryType::Keys) {
        std::string s;
        // Zero bytes are unused places and are skipped, so an entry with only `code` set shows a
        // single key without a stray " + ". All three zero gives "nothing".
        for (Byte c : {e.lead, e.code, e.extra})
            if (c) s += (s.empty() ? "" : " + ") + nameOfDeviceCode(c);
        return s.empty() ? "nothing" : s;
    }
    if (EntryType(e.type) == EntryType::Consumer) {
        // `extra` is the high byte and `code` the low one: extra 1 and code 0x83 print as 0x0183.
        std::snprintf(buf, sizeof buf, "media control 0x%02X%02X", e.extra, e.code);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "key-map entry %u %u %u %u", e.type, e.lead, e.code, e.extra);
    return buf;
}

// One word for a POSIX shell: plain when it is safe as it stands, else in single quotes.
std::string shellQuoted(std::string_view word) {
    // An empty word is not plain: unquoted it would vanish from the command line, so it becomes
    // ''. The characters are taken as unsigned char because isalnum is undefined for negative
    // values.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("+-_.:/,@%=").find(char(c)) != std::string_view::npos;
    });
    if (plain) return std::string(word);
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void jsonString(std::ostream& out, std::string_view s) {
    out << '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out << buf;
        } else {
            out << c;
        }
    }
    out << '"';
}

}  // namespace

StateDescription describeState(const SettingsImage& given, const KeyAssignmentTable& table,
                               const std::vector<std::u16string>& macroNames) {
    // The Win lock clears the enable bit of the Win key it locks: that is the
    // setting, shown with the others, not a re-assignment of the key.
    auto unfolded = std::make_unique<SettingsImage>(given);
    // Changes the copy only; the caller's image stays as it was. Everything below must read
    // `image`, not `given`, or a locked Win key would show up as disabled.
    if (unfolded->winLock() == 1) unfolded->setKeyEnabled(kWinLockKeyPosition, true);
    const SettingsImage& image = *unfolded;
    StateDescription d;
    d.effectCode = image.effectCode();
    auto name = effectName(image.effectCode());
    d.effect = name ? std::string(*name) : "unknown (code " + std::to_string(image.effectCode()) + ")";
    d.speed = image.effectSpeed();
    d.brightness = image.effectBrightness();
    d.colourMode = image.colourMode();
    for (std::size_t t = 0; t < kColourTripleCount; ++t) d.colours.push_back(hexColour(image.colour(t)));
    auto dir = directionName(image.effectDirection());
    d.direction = dir ? std::string(*dir) : "unknown (" + std::to_string(image.effectDirection()) + ")";
    d.gameMode = image.gameMode() == 1;
    d.winLock = image.winLock() == 1;
    d.responseTimeMs = responseTimeMs(image.responseTime());
    d.reportRateCode = image.reportRate();
    // 0 stands for a rate code without a known rate. The text form then shows the code instead,
    // while the JSON form writes the 0 beside the code.
    d.reportRateHz = reportRateHz(image.reportRate()).value_or(0);

    KeyChangedFlags changed{};
    recomputeChanged(image, table, changed);
    // Two numberings meet here: `k` indexes the layout, the table and the flags, while
    // KeyLayout[k].position is the key's place in the image. Mixing them up would describe the
    // wrong key.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (!changed[k]) continue;
        d.keys.push_back({k, trimmed(keyName(KeyLayout[k].vkCode)),
                          describeAction(image, table[k], KeyLayout[k].position), mapKeyNameOfKey(k),
                          mapActionFor(image, table[k], k, macroNames)});
    }
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) {
        auto s = image.macroSlot(n);
        // A slot counts as used as soon as one of its bytes is not zero. The numbers listed start
        // at 0.
        if (std::any_of(s.begin(), s.end(), [](Byte b) { return b != 0; })) d.macroSlots.push_back(int(n));
    }
    return d;
}

void printStateText(std::ostream& out, const StateDescription& d) {
    // A DIY effect is tested first, as its colours are per key whatever the colour mode says.
    // Modes 1 to 7 pick from the colour list, which starts at 0: mode 3 shows d.colours[2]. So
    // d.colours needs at least seven entries; any other mode prints as multi-colour.
    out << "Lighting\n"
        << "  effect:        " << d.effect << "\n"
        << "  speed:         " << d.speed << " (0 slow .. 9 fast)\n"
        << "  brightness:    " << d.brightness << " (0 dark .. 50 bright)\n"
        << "  colour:        "
        << (d.effectCode >= kFirstDiyEffect ? std::string("per key (DIY table)")
            : d.colourMode >= 1 && d.colourMode <= 7
                ? "colour " + std::to_string(d.colourMode) + " " + d.colours[std::size_t(d.colourMode - 1)]
                : std::string("multi-colour"))
        << "\n  colours:      ";
    for (auto& c : d.colours) out << ' ' << c;
    out << "\n  direction:     " << d.direction << "\n"
        << "Performance\n"
        << "  game mode:     " << (d.gameMode ? "on" : "off") << "\n"
        << "  Win lock:      " << (d.winLock ? "on" : "off") << "\n"
        << "  response time: " << d.responseTimeMs << " ms\n"
        << "  report rate:   "
        << (d.reportRateHz ? std::to_string(d.reportRateHz) + " Hz"
                           : "unknown (code " + std::to_string(d.reportRateCode) + ")")
        << "\n"
        << "Keys differing from factory";
    if (d.keys.empty()) out << ": none";
    out << "\n";
    for (auto& k : d.keys) out << "  " << k.key << ": " << k.action << "\n";
    // The same keys as commands that make them again; a shell runs them as they stand.
    bool first = true;
    for (auto& k : d.keys) {
        // Keys that no map command can express have an empty mapAction and appear only in the list
        // above. The heading waits for the first key that has one, so it is never printed alone.
        if (k.mapAction.empty()) continue;
        if (first) out << "Keys as korvexctl map commands\n";
        first = false;
        out << "  korvexctl map " << shellQuoted(k.mapKey) << ' ' << shellQuoted(k.mapAction) << "\n";
    }
    out << "Macro slots in use:";
    if (d.macroSlots.empty()) out << " none";
    for (std::size_t i = 0; i < d.macroSlots.size(); ++i) out << (i ? ", " : " ") << d.macroSlots[i];
    out << "\n";
}

// Writes one object on a single line, by hand, so the commas and brackets have to be kept balanced
// when a field is added. Text goes through jsonString; numbers and booleans are written directly.
void printStateJson(std::ostream& out, const StateDescription& d) {
    out << "{\"lighting\":{\"effect\":";
    jsonString(out, d.effect);
    out << ",\"effect_code\":" << d.effectCode << ",\"speed\":" << d.speed
        << ",\"brightness\":" << d.brightness << ",\"colour_mode\":" << d.colourMode << ",\"colours\":[";
    for (std::size_t i = 0; i < d.colours.size(); ++i) {
        if (i) out << ',';
        jsonString(out, d.colours[i]);
    }
    out << "],\"direction\":";
    jsonString(out, d.direction);
    out << "},\"performance\":{\"game_mode\":" << (d.gameMode ? "true" : "false")
        << ",\"win_lock\":" << (d.winLock ? "true" : "false") << ",\"response_time_ms\":" << d.responseTimeMs
        << ",\"report_rate_code\":" << d.reportRateCode << ",\"report_rate_hz\":" << d.reportRateHz
        << "},\"keys\":[";
    for (std::size_t i = 0; i < d.keys.size(); ++i) {
        if (i) out << ',';
        out << "{\"index\":" << d.keys[i].index << ",\"key\":";
        jsonString(out, d.keys[i].key);
        out << ",\"action\":";
        jsonString(out, d.keys[i].action);
        // "map" is optional: it is left out when the key has no map command, so a reader must not
        // count on it. Its two strings are the bare arguments, without the shell quoting of the
        // text form.
        if (!d.keys[i].mapAction.empty()) {
            out << ",\"map\":[";
            jsonString(out, d.keys[i].mapKey);
            out << ',';
            jsonString(out, d.keys[i].mapAction);
            out << ']';
        }
        out << '}';
    }
    out << "],\"macro_slots\":[";
    for (std::size_t i = 0; i < d.macroSlots.size(); ++i) out << (i ? "," : "") << d.macroSlots[i];
    out << "]}\n";
}

}  // namespace korvex
