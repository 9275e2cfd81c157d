/*
 * Splits a NAME=VALUE text at its first equals sign, finds the branch for the name, turns the
 * value's text into the number, colour or switch that branch needs, and ends in one call of a
 * Session setter. The small parsers return an empty optional for text they cannot read in full,
 * and the branch then answers with a refusal listing the allowed values before the session is
 * touched. Lists of names are built from the same tables the branches search, so help and refusals
 * follow a table when it changes. Setting names must match exactly, while worded values and key
 * names ignore case.
 */
#include "session/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "keys/Utf16.h"

namespace korvex {

namespace {

// The length test comes first because std::equal walks b for as long as a lasts.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<int> number(std::string_view v) {
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be used up: "12ms" stops at the m and is refused, as are empty text and
    // a number too large for int.
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return n;
}

std::optional<Rgb> hexColour(std::string_view v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    unsigned value = 0;
    // Parsing into an unsigned value leaves no room for a minus sign, so all six characters must
    // be hex digits.
    auto [ptr, ec] = std::from_chars(v.data() + 1, v.data() + 7, value, 16);
    if (ec != std::errc() || ptr != v.data() + 7) return std::nullopt;
    // Each cast keeps the low eight bits: #ff8800 gives 255, then 0xff88 cut to 136, then 0.
    return Rgb{Byte(value >> 16), Byte(value >> 8), Byte(value)};
}

std::optional<bool> onOff(std::string_view v) {
    if (sameIgnoringCase(v, "on")) return true;
    if (sameIgnoringCase(v, "off")) return false;
    return std::nullopt;
}

// Gives, for example, "response-time: '7' is not one of 2, 4, .. 20".
EditResult bad(std::string_view name, std::string_view value, std::string_view allowed) {
    return EditResult::refused(std::string(name) + ": '" + std::string(value) + "' is not one of " +
                               std::string(allowed));
}

std::string effectNames() {
    std::string s;
    for (const Effect& e : kEffects) s += (s.empty() ? "" : ", ") + std::string(e.name);
    return s;
}

std::string directionNames() {
    std::string s;
    for (const DirectionName& d : kDirections) s += (s.empty() ? "" : ", ") + std::string(d.name);
    return s;
}

std::string rateNames() {
    std::string s;
    for (int hz : kReportRatesHz) s += (s.empty() ? "" : ", ") + std::to_string(hz);
    return s;
}

std::string keyNameOf(std::size_t k) {
    // Trailing spaces are dropped so that a padded name still matches what the user types.
    std::string s = toUtf8(keyName(KeyLayout[k].vkCode));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

const std::vector<SettingHelp>& settingsHelp() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<SettingHelp> help = {
        {"effect", effectNames()},
        {"speed", "0 (slow) .. " + std::to_string(kMaxSpeed) + " (fast)"},
        {"brightness", "0 (dark) .. " + std::to_string(kMaxBrightness) + " (bright)"},
        {"colour", "1..7 (one colour) or multi"},
        {"colour1 .. colour7", "#rrggbb"},
        {"direction", directionNames()},
        {"game-mode", "on, off"},
        {"win-lock", "on, off"},
        {"response-time", "2, 4, .. 20 (ms)"},
        {"report-rate", rateNames() + " (Hz)"},
        {"key:NAME", "#rrggbb: the key's colour in the current DIY effect's table"},
    };
    return help;
}

int keyIndexByName(std::string_view name) {
    // The first match in layout order wins if two keys share a name.
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (sameIgnoringCase(keyNameOf(k), name)) return int(k);
    return -1;
}

EditResult applySetting(Session& s, std::string_view assignment) {
    const auto eq = assignment.find('=');
    // An empty name is refused here; an empty value goes on to the branch for its name.
    if (eq == std::string_view::npos || eq == 0)
        return EditResult::refused("'" + std::string(assignment) + "' is not NAME=VALUE");
    const std::string_view name = assignment.substr(0, eq), value = assignment.substr(eq + 1);

    if (name == "effect") {
        for (const Effect& e : kEffects)
            if (sameIgnoringCase(e.name, value)) return s.setEffect(e.code);
        return bad(name, value, effectNames());
    }
    if (name == "speed" || name == "brightness") {
        const auto n = number(value);
        const int max = name == "speed" ? kMaxSpeed : kMaxBrightness;
        if (!n || *n < 0 || *n > max) return bad(name, value, "0.." + std::to_string(max));
        return name == "speed" ? s.setSpeed(*n) : s.setBrightness(*n);
    }
    if (name == "colour") {
        if (sameIgnoringCase(value, "multi")) return s.setColourMode(kMultiColour);
        const auto n = number(value);
        if (!n || *n < 1 || *n > int(kColourTripleCount)) return bad(name, value, "1..7, multi");
        return s.setColourMode(*n);
    }
    // The digit is shown from 1 but the session counts from 0, so colour3 sets triple 2.
    if (name.size() == 7 && name.substr(0, 6) == "colour" && name[6] >= '1' && name[6] <= '7') {
        const auto c = hexColour(value);
        if (!c) return bad(name, value, "#rrggbb");
        return s.setColour(name[6] - '1', *c);
    }
    if (name == "direction") {
        for (const DirectionName& d : kDirections)
            if (sameIgnoringCase(d.name, value)) return s.setDirection(d.direction);
        return bad(name, value, directionNames());
    }
    if (name == "game-mode" || name == "win-lock") {
        const auto on = onOff(value);
        if (!on) return bad(name, value, "on, off");
        return name == "game-mode" ? s.setGameMode(*on) : s.setWinLock(*on);
    }
    if (name == "response-time") {
        const auto ms = number(value);
        // The session takes an index in steps of 2 ms: 8 becomes 4, while 7 is refused as odd
        // rather than rounded.
        if (!ms || *ms % 2 != 0 || *ms / 2 < kMinResponseIndex || *ms / 2 > kMaxResponseIndex)
            return bad(name, value, "2, 4, .. 20");
        return s.setResponseTime(*ms / 2);
    }
    if (name == "report-rate") {
        const auto hz = number(value);
        // An unreadable number skips the loop and reaches the refusal; otherwise the rate's
        // position in the table is passed on, not the rate itself.
        for (std::size_t i = 0; hz && i < kReportRatesHz.size(); ++i)
            if (kReportRatesHz[i] == *hz) return s.setReportRate(int(i));
        return bad(name, value, rateNames());
    }
    if (name.substr(0, 4) == "key:") {
        const int k = keyIndexByName(name.substr(4));
        if (k < 0) return EditResult::refused("no key is named '" + std::string(name.substr(4)) + "'");
        const auto c = hexColour(value);
        if (!c) return bad(name, value, "#rrggbb");
        return s.setKeyColour(k, *c);
    }
    // Reached only when no branch took the name.
    std::string known;
    for (const SettingHelp& h : settingsHelp()) known += (known.empty() ? "" : ", ") + h.name;
    return EditResult::refused("unknown setting '" + std::string(name) + "' (known: " + known + ")");
}

}  // namespace korvex
