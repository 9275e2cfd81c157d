// korvexctl set, map and profile-key: edits of the data folder's working state
// (a setting, one key's assignment, the program's profile key) through the
// session's edit API, saved to keymap.bin, or with --apply sent to the keyboard.
#include "cli/CommandContext.h"

#include "session/MapCommand.h"

namespace korvex::ctl {

namespace {

// The end of an edit: saved, or applied, in one line.
int editDone(Context& c, const json::Value& r, const char* command, const char* alreadyHeld) {
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (r["saved"].isString()) {
        c.out << "Saved to " << c.paths.keymapFile().string() << "; korvexctl " << command
              << " --apply or the window's Apply sends it to the keyboard\n";
        return kExitOk;
    }
    c.out << (r["sent"] == json::Value(false) ? alreadyHeld : "Applied\n");
    return kExitOk;
}

}  // namespace

int cmdSet(Context& c) {
    bool apply = false;
    json::Array settings;
    for (auto& a : c.args) (a == "--apply" ? (void)(apply = true) : (void)settings.emplace_back(a));
    if (settings.empty()) return c.error(kExitUsage, "set takes NAME=VALUE ... (see korvexctl --help)");
    const json::Value r =
        c.call(json::Object{{"op", "set"}, {"settings", std::move(settings)}, {"apply", apply}});
    return editDone(c, r, "set", "The keyboard already holds these settings\n");
}

// map: one key's assignment, decided as the key editor decides it and made
// through the same edit API; --apply reads the keyboard first and sends it.
int cmdMap(Context& c) {
    bool apply = false;
    bool list = false;
    std::vector<std::string> words;
    for (auto& a : c.args) {
        if (a == "--apply")
            apply = true;
        else if (a == "--list")
            list = true;
        else
            words.push_back(a);
    }
    if (list) {
        if (apply || !words.empty()) return c.error(kExitUsage, "map --list takes nothing else");
        printMapList(c.out);
        return kExitOk;
    }
    if (words.size() != 2) return c.error(kExitUsage, "map takes KEY ACTION (see korvexctl map --list)");
    const json::Value r =
        c.call(json::Object{{"op", "map"}, {"key", words[0]}, {"action", words[1]}, {"apply", apply}});
    return editDone(c, r, "map", "The keyboard already holds this assignment\n");
}

// profile-key [KEY [next|previous] | off] [--apply]: the program's profile
// key, which cycles the profiles whichever one is loaded; alone, what it is.
int cmdProfileKey(Context& c) {
    bool apply = false;
    std::vector<std::string> words;
    for (auto& a : c.args) (a == "--apply" ? (void)(apply = true) : (void)words.push_back(a));
    if (words.size() > 2 || (words.size() == 2 && words[1] != "next" && words[1] != "previous") ||
        (words.size() == 2 && words[0] == "off") || (apply && words.empty()))
        return c.error(kExitUsage, "profile-key takes KEY [next|previous] [--apply], off [--apply], or nothing");
    json::Object request{{"op", "profile.key"}};
    if (!words.empty()) {
        request.emplace_back("key", words[0]);
        request.emplace_back("direction", words.size() == 2 ? words[1] : "next");
        request.emplace_back("apply", apply);
    }
    const json::Value r = c.call(json::Value(std::move(request)));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (r["key"].isString())
        c.out << "The profile key is " << r["key"].asString() << " (the "
              << (r["direction"] == json::Value("previous") ? "previous" : "next") << " profile)";
    else
        c.out << "No profile key is set";
    if (words.empty()) {
        c.out << "\n";
        return kExitOk;
    }
    if (r["saved"].isString())
        c.out << "; saved to " << c.paths.keymapFile().string()
              << ", korvexctl profile-key --apply or the window's Apply sends it to the keyboard\n";
    else
        c.out << (r["sent"] == json::Value(false) ? "; the keyboard already holds it\n" : "; applied\n");
    return kExitOk;
}

}  // namespace korvex::ctl
