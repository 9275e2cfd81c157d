/*
 * Turns the words after "profile" into one request and its answer into terminal output. A command
 * object made for a single run picks a method by the verb; the method checks its arguments, builds
 * the JSON request and hands it to the caller's function, so a usage error returns before anything
 * is sent. Most verbs share one send helper that prints only on success, while load, next and prev
 * call directly because they can succeed in part. Results go to `out`, remarks and refusals to
 * `err`, and the returned number is the exit status.
 */
#include "cli/ProfileCommands.h"

#include <optional>

namespace korvex {

// A raw string: its line breaks and indentation are the layout of the help, and nothing ties it to
// the dispatch in run(), so a verb or option changed there has to be changed here by hand.
const char* const kProfileUsage =
    R"(  profile list                  the profiles, by name (at most six)
  profile save NAME [--export FILE [--force]]
                                profile NAME (made if new) <- the working state (keymap.bin); FILE too
                                (an existing FILE that is not a state file only with --force)
  profile load NAME [--apply]   the working state <- profile NAME; --apply then sends it as apply does
  profile import FILE [NAME]    the working state and profile NAME <- FILE (NAME: FILE's name without
                                its extension)
  profile export NAME FILE [--force]
                                FILE <- profile NAME; an existing FILE that is not a state file is
                                replaced only with --force
  profile new [NAME]            a new profile (default name Profile_N) holding the working state
  profile copy NAME             a new profile "Copy of NAME" with NAME's content
  profile rename OLD NEW        rename a profile; an existing name is refused
  profile delete NAME           delete a profile (the last one is kept)
  profile next                  the profile after the active one (in list order, the first after the
                                last) becomes the working state and is applied, as the tray does
  profile prev                  the same with the profile before the active one
  profile active                the profile the keyboard holds, followed by (edited) once the
                                working state has changed since; nothing on standard output when none is
)";

namespace fs = std::filesystem;

namespace {

// A path the window understands as korvexctl does: absolute against korvexctl's folder.
std::string absolute(const std::string& p) {
    // With an error_code the call reports failure instead of throwing, and the path then goes out
    // as it was typed. fs::absolute does not need the file to exist, so this also serves files
    // that are still to be written.
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? p : a.string();
}

// Keeps references to both streams and to the request function, so an object must not outlive the
// arguments of runProfileCommand.
class ProfileCommand {
public:
    ProfileCommand(std::ostream& out, std::ostream& err, const RequestCall& call, const fs::path& keymap)
        : m_out(out), m_err(err), m_call(call), m_keymap(keymap) {}

    // The verb is args[0], readable only after the empty check; the methods get the words behind
    // it. Options are picked out by the methods that know them, not here.
    int run(const std::vector<std::string>& args) {
        if (args.empty())
            return fail(
                "profile needs a command: list, save, load, import, export, new, copy, "
                "rename, delete, next, prev or active");
        const std::string& verb = args[0];
        std::vector<std::string> rest(args.begin() + 1, args.end());
        if (verb == "list") return list(rest);
        if (verb == "save") return save(rest);
        if (verb == "load") return load(rest);
        if (verb == "import") return importFile(rest);
        if (verb == "export") return exportFile(rest);
        if (verb == "new") return create(rest);
        if (verb == "copy") return copy(rest);
        if (verb == "rename") return rename(rest);
        if (verb == "delete") return remove(rest);
        if (verb == "next" || verb == "prev") return step(verb, rest);
        if (verb == "active") return active(rest);
        return fail("unknown profile command '" + verb + "'");
    }

private:
    // Returns the status as well as writing the line, so a check can end its method with `return
    // fail(...)`.
    int fail(const std::string& line) {
        m_err << "korvexctl: " << line << "\n";
        return kExitUsage;
    }

    // Sends the request; prints `line(response)` when it succeeded.
    int send(json::Object request, const std::function<std::string(const json::Value&)>& line) {
        // The request is moved into the call and must not be used afterwards. `line` runs before
        // send returns, which is why the callers' lambdas may capture their locals by reference.
        const json::Value r = m_call(json::Value(std::move(request)));
        // A refusal ends here with its own status, so `line` sees only answers that succeeded and
        // nothing reaches standard output otherwise.
        if (int s = responseStatus(r, m_err); s != kExitOk) return s;
        m_out << line(r);
        return kExitOk;
    }

    // The name as the answer gives it, which can differ from what was typed or not have been typed
    // at all (profile new without NAME). A missing or non-string name gives an empty string.
    static std::string nameOf(const json::Value& r) {
        return r["name"].isString() ? r["name"].asString() : "";
    }

    int list(const std::vector<std::string>& args) {
        if (!args.empty()) return fail("profile list takes no arguments");
        // Names are gathered in `text` and printed by send, while the remarks go straight to `err`
        // from inside the callback. Standard output therefore holds one name per line and nothing
        // else, fit for a script to read.
        return send({{"op", "profile.list"}}, [&](const json::Value& r) {
            std::string text;
            // A field that is not an array counts as an empty list. The range-for keeps the
            // temporary array alive for the whole loop.
            for (const json::Value& p : r["profiles"].isArray() ? r["profiles"].asArray() : json::Array{})
                if (p.isString()) text += p.asString() + "\n";
            if (r["note"].isString() && !r["note"].asString().empty())
                m_err << "korvexctl: " << r["note"].asString() << "\n";
            for (const json::Value& p : r["empty"].isArray() ? r["empty"].asArray() : json::Array{})
                if (p.isString())
                    m_err << "korvexctl: profile " << p.asString()
                          << " is empty (it holds only zeros); load refuses it, save fills it\n";
            return text;
        });
    }

    // Options may stand before or after NAME. A word that is not a known option counts as a name,
    // so a mistyped option beside NAME makes two names and is refused below.
    int save(const std::vector<std::string>& args) {
        std::vector<std::string> names;
        std::optional<std::string> exportPath;
        bool replace = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--export") {
                // The bounds test must come first, since --export may be the last word. An empty
                // FILE is refused before it can be turned into a path.
                if (i + 1 >= args.size() || args[i + 1].empty()) return fail("--export needs a FILE");
                // The increment steps over FILE so that the loop does not take it for a NAME:
                // "Work --export a.bin" leaves one name, Work, and the path a.bin.
                exportPath = args[++i];
            } else if (args[i] == "--force") {
                replace = true;
            } else {
                names.push_back(args[i]);
            }
        }
        if (names.size() != 1) return fail("profile save takes one NAME (and --export FILE [--force])");
        json::Object request{{"op", "profile.save"}, {"name", names[0]}};
        // The request carries the absolute path; the message below repeats the path as the user
        // typed it.
        if (exportPath) request.emplace_back("export", absolute(*exportPath));
        if (replace) request.emplace_back("replace", true);
        return send(std::move(request), [&](const json::Value& r) {
            std::string text = "Saved the working state as profile " + nameOf(r);
            if (exportPath) text += " and to " + *exportPath;
            return text + "\n";
        });
    }

    int load(const std::vector<std::string>& args) {
        std::vector<std::string> names;
        bool apply = false;
        // Both arms of the conditional must have the same type; push_back returns void, so the
        // assignment is cast to void.
        for (const std::string& a : args) (a == "--apply" ? (void)(apply = true) : names.push_back(a));
        if (names.size() != 1) return fail("profile load takes one NAME (and --apply)");
        const json::Value r =
            m_call(json::Object{{"op", "profile.load"}, {"name", names[0]}, {"apply", apply}});
        // Loading and applying are two steps and the second can fail after the first has changed
        // the working state. The answer then has `loaded` true without `ok`, and the user must
        // still learn of the change, so this line is written before responseStatus reports the
        // failure.
        const bool loaded = r["ok"] == json::Value(true) || r["loaded"] == json::Value(true);
        if (loaded) m_out << "Loaded profile " << names[0] << " into the working state\n";
        if (int s = responseStatus(r, m_err); s != kExitOk) return s;
        // Only an explicit `sent` of false means that the keyboard needed nothing; an answer
        // without that field reads as "Applied".
        if (apply)
            m_out << (r["sent"] == json::Value(false) ? "The keyboard already holds " : "Applied ")
                  << m_keymap.string() << "\n";
        return kExitOk;
    }

    // The verb, next or prev, becomes part of the op ("profile.next"). The name comes from the
    // answer, because only the session knows which profile follows or precedes the active one.
    int step(const std::string& verb, const std::vector<std::string>& args) {
        if (!args.empty()) return fail("profile " + verb + " takes no arguments");
        const json::Value r = m_call(json::Object{{"op", "profile." + verb}});
        // As in load, the profile may be loaded although applying it failed, so this is told
        // before the status is looked at.
        if (r["loaded"] == json::Value(true) || r["ok"] == json::Value(true))
            m_out << "Loaded profile " << nameOf(r) << " into the working state\n";
        if (int s = responseStatus(r, m_err); s != kExitOk) return s;
        m_out << (r["sent"] == json::Value(false) ? "The keyboard already holds " : "Applied ")
              << m_keymap.string() << "\n";
        return kExitOk;
    }

    int active(const std::vector<std::string>& args) {
        if (!args.empty()) return fail("profile active takes no arguments");
        // Having no active profile is not an error: the status is still kExitOk, so a script has
        // to test for empty output, not for the exit status.
        return send({{"op", "profile.active"}}, [this](const json::Value& r) {
            const std::string label = r["label"].isString() ? r["label"].asString() : "";
            // Standard output stays empty for scripts; a person is told.
            if (label.empty()) m_err << "korvexctl: no profile is active\n";
            return label.empty() ? std::string() : label + "\n";
        });
    }

    int importFile(const std::vector<std::string>& args) {
        // Tests args[0] only after the empty check. Without a FILE there would be nothing to open
        // and no stem to name the profile by.
        if (args.empty() || args.size() > 2 || args[0].empty())
            return fail("profile import takes FILE and a NAME");
        const fs::path file = args[0];
        // stem() drops the folder and the last extension only: "shared/Work.v2.bin" gives the name
        // "Work.v2".
        const std::string name = args.size() == 2 ? args[1] : file.stem().string();
        return send({{"op", "profile.import"}, {"file", absolute(args[0])}, {"name", name}},
                    [&](const json::Value& r) {
                        std::string text = "Imported " + file.string() + " as profile " + name +
                                           "; it is now the working state\n";
                        // A shared profile can start programs: say which before a key does.
                        const json::Array none;
                        // `none` stands in when the answer has no actions array. It is a named
                        // object because `actions` may refer to it until the lambda ends.
                        const json::Array& actions = r["actions"].isArray() ? r["actions"].asArray() : none;
                        if (!actions.empty()) text += "Its keys start programs or open files:\n";
                        for (const json::Value& a : actions)
                            if (a.isString()) text += "  " + a.asString() + "\n";
                        return text;
                    });
    }

    int exportFile(const std::vector<std::string>& given) {
        std::vector<std::string> args;
        bool replace = false;
        // --force may stand anywhere; the words left over keep their order, so the first is NAME
        // and the second FILE.
        for (const std::string& a : given) (a == "--force" ? (void)(replace = true) : args.push_back(a));
        if (args.size() != 2 || args[1].empty())
            return fail("profile export takes NAME and FILE (and --force)");
        json::Object request{{"op", "profile.export"}, {"name", args[0]}, {"file", absolute(args[1])}};
        // Sent only when --force was given; without it the session decides whether an existing
        // FILE may be replaced.
        if (replace) request.emplace_back("replace", true);
        return send(std::move(request), [&](const json::Value&) {
            return "Exported profile " + args[0] + " to " + args[1] + "\n";
        });
    }

    int create(const std::vector<std::string>& args) {
        if (args.size() > 1) return fail("profile new takes at most one NAME");
        json::Object request{{"op", "profile.new"}};
        // Without NAME the field is left out, not sent empty, and the session chooses the default
        // name that the message then shows.
        if (!args.empty()) request.emplace_back("name", args[0]);
        return send(std::move(request), [&](const json::Value& r) {
            return "Made profile " + nameOf(r) + " from the working state\n";
        });
    }

    int copy(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile copy takes one NAME");
        // The answer names the new profile, so the message shows the copy's name and not that of
        // its source.
        return send({{"op", "profile.copy"}, {"name", args[0]}},
                    [&](const json::Value& r) { return "Made profile " + nameOf(r) + "\n"; });
    }

    // Whether NEW is free is not checked here; the session refuses a name in use. The message
    // takes the new name from the answer.
    int rename(const std::vector<std::string>& args) {
        if (args.size() != 2) return fail("profile rename takes OLD and NEW");
        return send(
            {{"op", "profile.rename"}, {"name", args[0]}, {"to", args[1]}},
            [&](const json::Value& r) { return "Renamed profile " + args[0] + " to " + nameOf(r) + "\n"; });
    }

    // The rule that the last profile stays is kept by the session too, and its refusal arrives
    // through send like others.
    int remove(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile delete takes one NAME");
        return send({{"op", "profile.delete"}, {"name", args[0]}},
                    [&](const json::Value&) { return "Deleted profile " + args[0] + "\n"; });
    }

    std::ostream& m_out;
    std::ostream& m_err;
    const RequestCall& m_call;
    // A copy of the path, used only in messages; no method opens this file.
    fs::path m_keymap;
};

}  // namespace

// A new object for each call, so nothing carries over from one command to the next.
int runProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const RequestCall& call, const fs::path& keymap) {
    return ProfileCommand(out, err, call, keymap).run(args);
}

}  // namespace korvex
