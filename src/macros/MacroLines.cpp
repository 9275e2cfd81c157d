/*
 * Turns a macro's event sequences into text lines, maps line numbers back to events, and parses
 * such text into new sequences. Rendering and line lookups walk the device sequence and share one
 * test for whether an event has a delay line of its own; key names come from the display sequence
 * at the same positions. Parsing splits the text into items, reads each as a delay or as key
 * events, and encodes every event twice, once per sequence. The text rendering writes a key by its
 * code where its name alone would be read back as a different key.
 */
#include "macros/MacroLines.h"

#include <optional>
#include <string>
#include <vector>

#include "keys/KeyRecordTable.h"
#include "keys/Utf16.h"

namespace korvex {

namespace {
// Widens char by char, which is right only for ASCII such as the digits passed in here.
std::u16string ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}
}  // namespace

std::u16string formatDelayLine(unsigned ms) {
    return ascii(std::to_string(ms)) + u" ms";
}

std::u16string formatKeyLine(Byte vk, bool released) {
    return std::u16string(keyName(vk)) + (released ? u" up" : u" dn");
}

bool isDelayLineText(std::u16string_view line) {
    return line.find(u" ms") != std::u16string_view::npos;
}

std::vector<std::u16string> renderMacroLines(SequenceView device, SequenceView display) {
    std::vector<std::u16string> lines;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        if (hasDelayLine(e, first)) lines.push_back(formatDelayLine(e.delay));
        // The event supplies position and direction, but its own code is the device's; the name
        // needs the display code.
        lines.push_back(formatKeyLine(display[e.position + 1], e.released));
        first = false;
    }
    return lines;
}

// Must count just as renderMacroLines emits, or line numbers would drift away from their events.
std::size_t macroLineCount(SequenceView device) {
    std::size_t count = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        count += hasDelayLine(e, first) ? 2 : 1;
        first = false;
    }
    return count;
}

std::optional<MacroLine> eventContainingLine(SequenceView device, std::size_t line) {
    std::size_t firstLine = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        const std::size_t count = hasDelayLine(e, first) ? 2 : 1;
        if (line < firstLine + count) return MacroLine{e, firstLine, count, count == 2 && line == firstLine};
        firstLine += count;
        first = false;
    }
    return std::nullopt;
}

std::optional<std::size_t> eventStartingAtLine(SequenceView device, std::size_t line) {
    std::size_t firstLine = 0;
    std::size_t end = 0;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        if (firstLine == line) return e.position;
        if (firstLine > line) return std::nullopt;
        firstLine += hasDelayLine(e, first) ? 2 : 1;
        end = e.end();
        first = false;
    }
    if (firstLine == line) return end;
    return std::nullopt;
}

}  // namespace korvex

namespace korvex {

namespace {

bool isBlank(char16_t c) {
    // The carriage return counts as blank so that text with CRLF line ends parses the same.
    return c == u' ' || c == u'\t' || c == u'\r';
}

std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool equalIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::optional<unsigned> decimalValue(std::u16string_view s, unsigned limit) {
    if (s.empty()) return std::nullopt;
    unsigned v = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - u'0');
        // Testing after each digit keeps the value small, so even a very long run of digits cannot
        // overflow.
        if (v > limit) return std::nullopt;
    }
    return v;
}

// The key a name stands for: a VK code with that name (exactly, else ignoring
// case) that the keyboard can play. Where keys share a name, the main key
// wins over the keypad's ("Enter", "-", ".", "/") and the first backslash key
// over the second; the others are written with their VK code.
bool keypadOrSecond(unsigned vk) {
    return (vk >= 96 && vk <= 111) || vk == 226;
}

// Passes 0 and 1 compare exactly, 2 and 3 ignoring case; even passes try the main keys, odd ones
// the keypad and second backslash. An exact keypad name therefore beats a main key that differs in
// case. The name must come in trimmed, since only the table's side is trimmed here.
std::optional<Byte> keyNamed(std::u16string_view name) {
    for (int pass = 0; pass < 4; ++pass)
        for (unsigned vk = 1; vk < kKeyRecordCount; ++vk) {
            const Byte code = static_cast<Byte>(vk);
            if (deviceCode(code) == 0 || keypadOrSecond(vk) != (pass % 2 == 1)) continue;
            const std::u16string_view own = trimmed(keyName(code));
            if (own.empty()) continue;
            if (pass < 2 ? own == name : equalIgnoringAsciiCase(own, name)) return code;
        }
    return std::nullopt;
}

// The events of the text, one item each: separated by line breaks, and by a
// comma that follows an item. A comma with nothing before it is the comma
// key's name (",  dn"). Lines starting with '#' are notes, not events.
std::vector<std::u16string_view> splitItems(std::u16string_view text) {
    // The items are views into the text, so the text must outlive them.
    std::vector<std::u16string_view> items;
    while (!text.empty()) {
        const std::size_t eol = text.find(u'\n');
        const std::u16string_view line = text.substr(0, eol);
        text = eol == std::u16string_view::npos ? std::u16string_view{} : text.substr(eol + 1);
        if (trimmed(line).starts_with(u'#')) continue;
        std::size_t start = 0;
        // Running one step past the last character lets the end of the line close the final item;
        // the test of end must come before line[i] is read.
        for (std::size_t i = 0; i <= line.size(); ++i) {
            const bool end = i == line.size();
            if (!end && line[i] != u',') continue;
            const std::u16string_view item = trimmed(line.substr(start, i - start));
            // The start stays put, so the comma becomes part of the item: "A dn, , dn" gives "A
            // dn" and then ", dn".
            if (!end && item.empty()) continue;  // the comma key
            if (!item.empty()) items.push_back(item);
            start = i + 1;
        }
    }
    return items;
}

std::string quoted(std::u16string_view s) {
    return "'" + toUtf8(s) + "'";
}

struct Parsed {
    std::vector<std::pair<Byte, bool>> keys;  // vk, released
    std::optional<unsigned> delay;
    std::string error;
};

// The last word decides the kind of item: ms for a delay, click for a mouse button, dn or up for a
// key. A result holds either an error, a delay or key events.
Parsed parseItem(std::u16string_view item) {
    Parsed p;
    const std::size_t space = item.find_last_of(u" \t");
    const std::u16string_view last = space == std::u16string_view::npos ? item : item.substr(space + 1);
    const std::u16string_view rest =
        space == std::u16string_view::npos ? std::u16string_view{} : trimmed(item.substr(0, space));
    // Accepts the unit apart or attached, as in "20 ms" and "20ms".
    if (equalIgnoringAsciiCase(last, u"ms") ||
        (last.size() > 2 && equalIgnoringAsciiCase(last.substr(last.size() - 2), u"ms"))) {
        const std::u16string_view number =
            trimmed(equalIgnoringAsciiCase(last, u"ms") ? rest : last.substr(0, last.size() - 2));
        p.delay = decimalValue(number, kMaxMacroDelay);
        if (!p.delay)
            p.error = "delay " + quoted(item) + " must be a whole number of ms, 0.." +
                      std::to_string(kMaxMacroDelay);
        return p;
    }
    if (equalIgnoringAsciiCase(last, u"click")) {
        const std::pair<std::u16string_view, Byte> buttons[] = {
            {u"Left", kMouseLeft}, {u"Right", kMouseRight}, {u"Middle", kMouseMiddle}};
        for (const auto& [name, code] : buttons)
            if (equalIgnoringAsciiCase(rest, name)) {
                // A click is two events, press then release; a delay before it applies to the
                // press, and the release follows after 1 ms.
                p.keys = {{code, false}, {code, true}};
                return p;
            }
        p.error = "unknown mouse button in " + quoted(item) + " (Left, Right or Middle click)";
        return p;
    }
    // Unlike ms and click, these two words must be in lower case.
    const bool released = last == u"up";
    if (!released && last != u"dn") {
        p.error = "event " + quoted(item) + " must end in dn or up (or be a delay such as 20 ms)";
        return p;
    }
    std::u16string_view name = rest;
    std::optional<Byte> vk;
    // "NAME (vk N)": a key named by its virtual-key code.
    if (const auto open = name.rfind(u"(vk "); open != std::u16string_view::npos && name.ends_with(u')')) {
        // Skips the 4 characters of "(vk " and drops the closing parenthesis: in "- (vk 109)" the
        // match is at 2 and the size is 10, so 10 - 2 - 5 = 3 characters, "109". The two checks
        // above guarantee at least 5 characters from the match, so the length cannot wrap.
        const auto code = decimalValue(trimmed(name.substr(open + 4, name.size() - open - 5)), 255);
        if (!code) {
            p.error = "bad virtual-key code in " + quoted(item);
            return p;
        }
        vk = static_cast<Byte>(*code);
        name = trimmed(name.substr(0, open));
        // The name before the parenthesis is optional, but one that is given must belong to the
        // code, so a mismatch is reported and neither is silently preferred.
        if (!name.empty() && !equalIgnoringAsciiCase(trimmed(keyName(*vk)), name)) {
            p.error = "key " + quoted(name) + " does not have the virtual-key code " + std::to_string(*code);
            return p;
        }
    } else {
        if (name.empty()) {
            p.error = "event " + quoted(item) + " names no key";
            return p;
        }
        vk = keyNamed(name);
        if (!vk) {
            p.error = "unknown key " + quoted(name) + " in " + quoted(item);
            return p;
        }
    }
    // Names found by keyNamed have passed this test already; it catches keys given by number. A
    // zero device code would end the sequence early.
    if (deviceCode(*vk) == 0) {
        p.error = "the keyboard cannot play " + quoted(item);
        return p;
    }
    p.keys = {{*vk, released}};
    return p;
}

}  // namespace

// The first error stops the parse, and the result's sequences are filled only at the very end,
// though its event count may already have grown. Text without any items gives zero events and sets
// no error.
ParsedMacroLines parseMacroLines(std::u16string_view text) {
    ParsedMacroLines r;
    std::vector<Byte> device;
    std::vector<Byte> display;
    // The delay line waiting for its event (its item, when there is one).
    unsigned pendingDelay = 1;
    std::u16string_view pendingItem;
    for (std::u16string_view item : splitItems(text)) {
        Parsed p = parseItem(item);
        if (!p.error.empty()) {
            r.error = p.error;
            return r;
        }
        if (p.delay) {
            // The item, not the delay value, marks a waiting delay, because 0 and 1 ms are valid
            // values too. Items are never empty, so the mark is reliable.
            if (!pendingItem.empty()) {
                r.error = "two delays in a row: " + quoted(pendingItem) + " and " + quoted(item);
                return r;
            }
            if (r.events == 0) {
                r.error =
                    "the first event always plays after 1 ms; " + quoted(item) + " cannot stand before it";
                return r;
            }
            pendingDelay = *p.delay;
            pendingItem = item;
            continue;
        }
        for (const auto& [vk, released] : p.keys) {
            const unsigned delay = pendingDelay;
            // Reset after each event, so a delay is used once and later events without one get 1
            // ms.
            pendingDelay = 1;
            pendingItem = {};
            // Both encodings take the same delay and direction, so they have the same size and
            // event positions match in the two sequences.
            const EncodedMacroEvent d = encodeMacroEvent(released, delay, deviceCode(vk));
            const EncodedMacroEvent v = encodeMacroEvent(released, delay, vk);
            device.insert(device.end(), d.view().begin(), d.view().end());
            display.insert(display.end(), v.view().begin(), v.view().end());
            ++r.events;
        }
    }
    if (!pendingItem.empty()) {
        r.error = "the delay " + quoted(pendingItem) + " is followed by no event";
        return r;
    }
    // The vectors may outgrow a macro so that the message can tell by how much: 95 short events
    // fill the 190 bytes exactly, 96 take 192 and are 2 over.
    r.bytes = device.size();
    if (r.bytes > kMacroSequenceSize) {
        const std::size_t over = r.bytes - kMacroSequenceSize;
        r.error = "the events take " + std::to_string(r.bytes) + " bytes, " + std::to_string(over) + " byte" +
                  (over == 1 ? "" : "s") + " over the " + std::to_string(kMacroSequenceSize) +
                  "-byte limit of a macro";
        return r;
    }
    std::copy(device.begin(), device.end(), r.device.begin());
    std::copy(display.begin(), display.end(), r.display.begin());
    return r;
}

// Follows the same walk as renderMacroLines, but each key is written so that parseMacroLines can
// tell which one was meant.
std::vector<std::u16string> renderMacroLinesForText(SequenceView device, SequenceView display) {
    std::vector<std::u16string> lines;
    bool first = true;
    for (const MacroEvent& e : MacroEventRange(device)) {
        if (hasDelayLine(e, first)) lines.push_back(formatDelayLine(e.delay));
        const Byte vk = display[e.position + 1];
        // Looks the name up as the parser would. If the keypad minus shares "-" with the main key,
        // the lookup gives the main key's code, so the keypad one is written "- (vk 109) dn". The
        // comparison also fails when the name finds no key at all.
        if (keyNamed(trimmed(keyName(vk))) == vk) {
            lines.push_back(formatKeyLine(vk, e.released));
        } else {
            // A key without a name leaves only the parenthesis, which parseItem accepts after
            // trimming the leading space.
            std::u16string name(trimmed(keyName(vk)));
            const std::string code = " (vk " + std::to_string(vk) + ")";
            lines.push_back((name + std::u16string(code.begin(), code.end())) +
                            (e.released ? u" up" : u" dn"));
        }
        first = false;
    }
    return lines;
}

}  // namespace korvex
