/*
 * Translates between the words of a key assignment, such as "combo:NAME+NAME", and the program's
 * own records. parseMap goes from words to an AssignmentRequest, which it only fills in and does
 * not apply; mapActionFor goes the other way, from a stored assignment to words. Both directions
 * take key names from mapKeyName, and vkByMapName searches that same function, so a name changed
 * there changes in reading, writing and printMapList together. Nothing is kept between calls: the
 * macro names and the settings image come in as arguments.
 */
#include "session/MapCommand.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "keys/FunctionTable.h"
#include "keys/KeyAssignment.h"
#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "keys/Utf16.h"

namespace korvex {

namespace {

// Compares without regard to ASCII case. The sizes are compared first because this form of
// std::equal reads as many characters from b as a has; the casts are needed because tolower is
// undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Drops spaces at the end only, so padding in a table name never has to be typed.
std::string trimmed(std::u16string_view name) {
    std::string s = toUtf8(name);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Keys the window offers no editor for: the four media keys and Fn.
bool editable(std::size_t k) {
    // The range test comes first, as it guards the two table lookups after it.
    return k < kKeyCount && KeyLayout[k].role != KeyRole::Media && KeyLayout[k].role != KeyRole::Fn;
}

std::string keyNameOfIndex(std::size_t k) {
    return mapKeyNameOfKey(k);
}

std::string functionList() {
    std::string s;
    for (const NamedFunction& f : kFunctionTable) s += (s.empty() ? "" : ", ") + toUtf8(f.name);
    return s;
}

// Carries only the reason; parseMap sets ok at its very end, after every check has passed.
MapRequest refused(std::string why) {
    MapRequest r;
    r.error = std::move(why);
    return r;
}

}  // namespace

std::string mapKeyNameOfKey(std::size_t k) {
    if (k >= kKeyCount) return {};
    // Fn is named by its label on the layout, the other keys by their key code.
    return KeyLayout[k].role == KeyRole::Fn ? std::string(KeyLayout[k].label)
                                            : mapKeyName(KeyLayout[k].vkCode);
}

// An empty result has two meanings: the key has no action of its own, or what it has cannot be put
// into one action word. Callers cannot tell the two apart from the string alone.
std::string mapActionFor(const SettingsImage& image, const KeyAssignment& r, std::size_t k,
                         const std::vector<std::u16string>& macroNames) {
    if (k >= kKeyCount) return {};
    const unsigned position = KeyLayout[k].position;
    // A position without an enable bit counts as enabled, so it is never reported as "off".
    const bool enabled = !hasEnableBit(position) || image.keyEnabled(position);
    std::string action;
    switch (r.kind) {
        case AssignmentKind::Single:
            // A key that sends its own code is unchanged and gets no action text.
            if (r.data[0] != 0 && r.data[0] != KeyLayout[k].vkCode) action = "key:" + mapKeyName(r.data[0]);
            // The code has no name, so there is nothing parseMap could read back.
            if (action == "key:") return {};
            break;
        case AssignmentKind::Combine:
            for (int i = 0; i < 3; ++i) {
                // Empty slots are skipped wherever they stand: codes 107, 109 and 0 give
                // "combo:numPlus+numMinus". One code without a name voids the whole text, since a
                // shortened combination would be a different one.
                if (r.data[static_cast<std::size_t>(i)] == 0) continue;
                const std::string name = mapKeyName(r.data[static_cast<std::size_t>(i)]);
                if (name.empty()) return {};
                action += (action.empty() ? "combo:" : "+") + name;
            }
            break;
        case AssignmentKind::Macro:
            // Falls back to the slot number when the macro has no name or the slot lies past the
            // list; parseMap takes a number too.
            if (r.data[0] == 4)
                action = "macro:" + (r.data[2] < macroNames.size() && !macroNames[r.data[2]].empty()
                                         ? toUtf8(macroNames[r.data[2]])
                                         : std::to_string(r.data[2]));
            break;
        case AssignmentKind::Basic:
            if (auto f = functionForEntry(r.dataEntry())) action = "function:" + toUtf8(*f);
            break;
        case AssignmentKind::PlaySound:
            action = "sound:" + toUtf8(r.pathText());
            break;
        case AssignmentKind::Startup:
            action = "program:" + toUtf8(r.pathText());
            break;
        case AssignmentKind::OpenFile:
            action = "file:" + toUtf8(r.pathText());
            break;
        case AssignmentKind::OpenFolder:
            action = "folder:" + toUtf8(r.pathText());
            break;
        default:
            // Returned before the enable test below, so a kind without an action word stays empty
            // even on a disabled key.
            return {};
    }
    // A disabled key is "off" only when it has no other action. Disabled with, say, a function
    // assigned is two facts, which one action word cannot tell, so the result is empty.
    if (!enabled) return action.empty() ? std::string("off") : std::string();
    return action;
}

// The fixed names hold no '+', the sign at which parseMap splits a combination.
std::string mapKeyName(std::uint8_t vk) {
    switch (vk) {
        case 106:
            return "numStar";
        case 107:
            return "numPlus";
        case 108:
            return "numEnter";
        case 109:
            return "numMinus";
        case 110:
            return "numDot";
        case 111:
            return "numSlash";
        case 226:
            return "ISOBackslash";
        default:
            return trimmed(keyName(vk));
    }
}

// Returns 0 for "no such key", which is why the search starts at 1. An empty name is turned away
// first, or it would match a code that has no name. Codes without a device code are passed over,
// and the lowest code wins when two share a name.
std::uint8_t vkByMapName(std::string_view name) {
    if (name.empty()) return 0;
    for (unsigned vk = 1; vk < kKeyRecordCount; ++vk) {
        const auto code = static_cast<std::uint8_t>(vk);
        if (deviceCode(code) != 0 && sameName(mapKeyName(code), name)) return code;
    }
    return 0;
}

// Finds keys that parseMap would refuse as well, such as Fn; the first in layout order wins.
std::optional<std::size_t> keyIndexByMapName(std::string_view key) {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (sameName(keyNameOfIndex(i), key)) return i;
    return std::nullopt;
}

MapRequest parseMap(std::string_view key, std::string_view action,
                    const std::vector<std::u16string>& macroNames) {
    std::size_t k = kKeyCount;
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (sameName(keyNameOfIndex(i), key)) {
            k = i;
            break;
        }
    // kKeyCount is one past the last index and stands for "not found".
    if (k == kKeyCount)
        return refused("unknown key '" + std::string(key) + "'; korvexctl map --list names the keys");
    if (!editable(k))
        return refused("the " + keyNameOfIndex(k) +
                       " key cannot be re-assigned (the media keys and Fn keep their own work)");

    MapRequest r;
    r.keyIndex = k;
    AssignmentRequest& q = r.request;
    // Only the first colon splits, so a path may hold more of them: "file:/tmp/a:b" gives the verb
    // "file" and the value "/tmp/a:b". Verbs must match exactly, unlike key names.
    const std::size_t colon = action.find(':');
    const std::string_view verb = action.substr(0, colon);
    const std::string_view value =
        colon == std::string_view::npos ? std::string_view{} : action.substr(colon + 1);

    if (colon == std::string_view::npos) {
        if (action == "off") {
            q.kind = AssignmentKind::Reset;
            q.keyEnabled = false;
        } else if (action == "default") {
            // A marker put in the count field, not a number of keys.
            q.keyCount = AssignmentRequest::kDefaultButton;
        } else {
            return refused("unknown action '" + std::string(action) +
                           "'; use key:NAME, combo:NAME+NAME[+NAME], macro:NAME, function:NAME, sound:PATH, "
                           "program:PATH, file:PATH, folder:PATH, off or default");
        }
    } else if (verb == "key" || verb == "combo") {
        std::vector<std::uint8_t> keys;
        std::string_view rest = value;
        while (true) {
            // Only combo: is split. "numPlus+numMinus" finds the sign at 7, takes "numPlus", then
            // takes "numMinus" and ends with two keys. A '+' at the end leaves an empty name,
            // which vkByMapName answers with 0, so it is refused.
            const std::size_t plus = verb == "combo" ? rest.find('+') : std::string_view::npos;
            const std::string_view name = rest.substr(0, plus);
            const std::uint8_t vk = vkByMapName(name);
            if (vk == 0)
                return refused("unknown key name '" + std::string(name) +
                               "'; korvexctl map --list names the keys");
            keys.push_back(vk);
            if (plus == std::string_view::npos) break;
            rest = rest.substr(plus + 1);
        }
        // Must stay ahead of the copy below, which has no limit of its own.
        if (keys.size() > 3) return refused("a combination has at most three keys");
        q.kind = verb == "key" ? AssignmentKind::Single : AssignmentKind::Combine;
        std::copy(keys.begin(), keys.end(), q.keys.begin());
        q.keyCount = static_cast<std::int32_t>(keys.size());
    } else if (verb == "macro") {
        const std::u16string wanted = fromUtf8(value);
        // Names go before numbers, so a macro called "2" is found by its name even when it sits in
        // another slot. The match is exact, case included, and the first of two equal names wins.
        int slot = -1;
        for (std::size_t i = 0; i < macroNames.size(); ++i)
            if (macroNames[i] == wanted) {
                slot = static_cast<int>(i);
                break;
            }
        if (slot < 0 && !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            // At most three digits reach stoul, so it cannot overflow and throw. A longer number
            // is given the list's size, which the next test rejects.
            const unsigned long n = value.size() < 4 ? std::stoul(std::string(value)) : macroNames.size();
            if (n < macroNames.size()) slot = static_cast<int>(n);
        }
        if (slot < 0)
            return refused("no macro '" + std::string(value) + "'; the library has " +
                           std::to_string(macroNames.size()) +
                           " in use (macro:NAME or macro:SLOT, slots from 0)");
        q.kind = AssignmentKind::Macro;
        q.macroSlot = slot;
    } else if (verb == "function") {
        const std::u16string name = fromUtf8(value);
        // Checked here for its existence only; the request carries the name, not the entry.
        if (!entryForFunction(name))
            return refused("unknown function '" + std::string(value) + "'; one of " + functionList());
        q.kind = AssignmentKind::Basic;
        q.functionName = name;
    } else if (verb == "sound" || verb == "program" || verb == "file" || verb == "folder") {
        const std::u16string path = fromUtf8(value);
        if (path.empty()) return refused(std::string(verb) + ": needs a PATH");
        // Counts UTF-16 units, not the bytes typed: a letter of two UTF-8 bytes counts once.
        if (path.size() > kMaxPathLength)
            return refused("the path is " + std::to_string(path.size()) +
                           " characters long; a key keeps at most " + std::to_string(kMaxPathLength));
        q.kind = verb == "sound"     ? AssignmentKind::PlaySound
                 : verb == "program" ? AssignmentKind::Startup
                 : verb == "file"    ? AssignmentKind::OpenFile
                                     : AssignmentKind::OpenFolder;
        q.path = path;
        std::error_code ec;
        // A missing target only warns and the request still succeeds, as the file may turn up
        // later. The error_code form keeps a failed look from throwing.
        if (!std::filesystem::exists(std::filesystem::path(std::string(value)), ec))
            r.warning = std::string(verb) + ":" + std::string(value) + " does not exist: the key will " +
                        (verb == "program" ? "start"
                         : verb == "sound" ? "play"
                                           : "open") +
                        " nothing until it does";
    } else {
        return refused(
            "unknown action '" + std::string(verb) +
            ":'; use key:, combo:, macro:, function:, sound:, program:, file:, folder:, off or default");
    }
    r.ok = true;
    return r;
}

void printMapList(std::ostream& out) {
    out << "keys (KEY):\n";
    std::vector<bool> listed(kKeyRecordCount, false);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (!editable(k)) continue;
        out << "  " << keyNameOfIndex(k) << "\n";
        // Marks the code so the second list does not repeat it. Keys passed over above stay
        // unmarked, so their codes can still appear there.
        listed[KeyLayout[k].vkCode] = true;
    }
    out << "more names for key: and combo: (keys this keyboard lacks, mouse functions):\n";
    for (unsigned vk = 1; vk < kKeyRecordCount; ++vk) {
        const auto code = static_cast<std::uint8_t>(vk);
        // The device code test is the one vkByMapName makes, so a code it would pass over is not
        // offered here.
        if (listed[vk] || deviceCode(code) == 0 || keyName(code).empty()) continue;
        out << "  " << mapKeyName(code) << "\n";
    }
    out << "functions (function:NAME):\n";
    for (const NamedFunction& f : kFunctionTable) out << "  " << toUtf8(f.name) << "\n";
}

}  // namespace korvex
