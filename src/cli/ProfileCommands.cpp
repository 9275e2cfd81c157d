#include "cli/ProfileCommands.h"

#include <memory>
#include <optional>

#include "cli/Korvexctl.h"
#include "profiles/ProfileStore.h"
#include "session/Session.h"

namespace korvex {

const char* const kProfileUsage =
    R"(  profile list                  the profiles, by name (at most six)
  profile save NAME [--export FILE]
                                profile NAME (made if new) <- the working state (keymap.bin); FILE too
  profile load NAME [--apply]   the working state <- profile NAME; --apply then sends it as apply does
  profile import FILE [NAME]    the working state and profile NAME <- FILE (NAME: FILE's name without
                                its extension)
  profile export NAME FILE      FILE <- profile NAME
  profile new [NAME]            a new profile (default name Profile_N) holding the working state
  profile copy NAME             a new profile "Copy of NAME" with NAME's content
  profile rename OLD NEW        rename a profile; an existing name is refused
  profile delete NAME           delete a profile (the last one is kept)
)";

namespace fs = std::filesystem;

namespace {

class ProfileCommand {
public:
    ProfileCommand(std::ostream& out, std::ostream& err, Session& session, const ApplyStateFile& apply)
        : m_out(out), m_err(err), m_session(session), m_apply(apply) {}

    int run(const std::vector<std::string>& args) {
        if (args.empty())
            return fail(
                "profile needs a command: list, save, load, import, export, new, copy, "
                "rename or delete");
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
        return fail("unknown profile command '" + verb + "'");
    }

private:
    int fail(const std::string& line) {
        m_err << "korvexctl: " << line << "\n";
        return kExitUsage;
    }
    int fail(const ProfileResult& r) { return fail(r.line()); }

    int list(const std::vector<std::string>& args) {
        if (!args.empty()) return fail("profile list takes no arguments");
        const ProfileStore& store = m_session.profiles();
        for (const ProfileEntry& p : store.profiles()) m_out << p.name << "\n";
        if (!store.listNote().empty()) m_err << "korvexctl: " << store.listNote() << "\n";
        return kExitOk;
    }

    int save(const std::vector<std::string>& args) {
        std::vector<std::string> names;
        std::optional<fs::path> exportPath;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--export") {
                if (i + 1 >= args.size() || args[i + 1].empty()) return fail("--export needs a FILE");
                exportPath = args[++i];
            } else {
                names.push_back(args[i]);
            }
        }
        if (names.size() != 1) return fail("profile save takes one NAME (and --export FILE)");
        ProfileResult r = m_session.saveProfile(names[0], exportPath);
        if (!r) return fail(r);
        m_out << "Saved the working state as profile " << r.name;
        if (exportPath) m_out << " and to " << exportPath->string();
        m_out << "\n";
        return kExitOk;
    }

    int load(const std::vector<std::string>& args) {
        std::vector<std::string> names;
        bool apply = false;
        for (const std::string& a : args) (a == "--apply" ? (void)(apply = true) : names.push_back(a));
        if (names.size() != 1) return fail("profile load takes one NAME (and --apply)");
        if (ProfileResult r = m_session.loadProfile(names[0]); !r) return fail(r);
        m_out << "Loaded profile " << names[0] << " into the working state\n";
        return apply ? m_apply(m_session.files().keymap) : kExitOk;
    }

    int importFile(const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2 || args[0].empty())
            return fail("profile import takes FILE and a NAME");
        const fs::path file = args[0];
        const std::string name = args.size() == 2 ? args[1] : file.stem().string();
        if (ProfileResult r = m_session.importProfile(file, name); !r) return fail(r);
        m_out << "Imported " << file.string() << " as profile " << name << "; it is now the working state\n";
        return kExitOk;
    }

    int exportFile(const std::vector<std::string>& args) {
        if (args.size() != 2 || args[1].empty()) return fail("profile export takes NAME and FILE");
        if (ProfileResult r = m_session.exportProfile(args[0], args[1]); !r) return fail(r);
        m_out << "Exported profile " << args[0] << " to " << args[1] << "\n";
        return kExitOk;
    }

    int create(const std::vector<std::string>& args) {
        if (args.size() > 1) return fail("profile new takes at most one NAME");
        // An empty NAME given on purpose is a bad name, not a request for one.
        if (!args.empty() && args[0].empty()) return fail(checkProfileName(args[0]));
        ProfileResult r = m_session.newProfile(args.empty() ? std::string() : args[0]);
        if (!r) return fail(r);
        m_out << "Made profile " << r.name << " from the working state\n";
        return kExitOk;
    }

    int copy(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile copy takes one NAME");
        ProfileResult r = m_session.copyProfile(args[0]);
        if (!r) return fail(r);
        m_out << "Made profile " << r.name << "\n";
        return kExitOk;
    }

    int rename(const std::vector<std::string>& args) {
        if (args.size() != 2) return fail("profile rename takes OLD and NEW");
        ProfileResult r = m_session.renameProfile(args[0], args[1]);
        if (!r) return fail(r);
        m_out << "Renamed profile " << args[0] << " to " << r.name << "\n";
        return kExitOk;
    }

    int remove(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile delete takes one NAME");
        if (ProfileResult r = m_session.deleteProfile(args[0]); !r) return fail(r);
        m_out << "Deleted profile " << args[0] << "\n";
        return kExitOk;
    }

    std::ostream& m_out;
    std::ostream& m_err;
    Session& m_session;
    const ApplyStateFile& m_apply;
};

}  // namespace

int runProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      Session& session, const ApplyStateFile& apply) {
    return ProfileCommand(out, err, session, apply).run(args);
}

}  // namespace korvex
