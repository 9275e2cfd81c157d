#include "cli/ProfileCommands.h"

#include <memory>
#include <optional>

#include "cli/Korvexctl.h"
#include "keys/StateFile.h"
#include "profiles/ProfileStore.h"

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

struct State {
    SettingsImage image;
    KeyAssignmentTable table;
};

class ProfileCommand {
public:
    ProfileCommand(std::ostream& out, std::ostream& err, const fs::path& dataFolder,
                   const ApplyStateFile& apply)
        : m_out(out),
          m_err(err),
          m_keymap(dataFolder / kKeymapFileName),
          m_store(dataFolder / kProfileFolderName),
          m_apply(apply) {}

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

    // The list index of NAME, or a message saying there is none.
    std::optional<std::size_t> profile(const std::string& name) {
        if (auto i = m_store.find(name)) return i;
        std::string line = "There is no profile named \"" + name + "\".";
        if (m_store.unlistedCount() > 0) line += " " + m_store.listNote();
        fail(ProfileResult{false, line, {}, name});
        return std::nullopt;
    }

    // The working state as keymap.bin holds it. A profile is made only from a
    // whole one: a missing or short file would make a profile of zeros, which
    // switches every key off once applied.
    std::unique_ptr<State> workingState(bool whole) {
        auto st = std::make_unique<State>();
        StateReadResult r = readStateFile(m_keymap, &st->image, st->table);
        if (r.ok && r.bytesRead == kStateFileSize) return st;
        if (!whole && (r.ok || r.missing)) return st;  // loading replaces it: what it lacks stays zero
        if (r.missing)
            fail("There is no working state to save yet: " + m_keymap.string() +
                 " does not exist (the window or korvexctl read makes it).");
        else if (!r.ok)
            fail(r.error);
        else
            fail(m_keymap.string() + " holds " + std::to_string(r.bytesRead) + " bytes, not " +
                 std::to_string(kStateFileSize) + ": it is not a whole working state.");
        return nullptr;
    }

    int saveWorkingState(const State& st) {
        if (FileResult w = writeStateFile(m_keymap, st.image, st.table); !w)
            return fail("The working state was not saved: " + w.error);
        return kExitOk;
    }

    int list(const std::vector<std::string>& args) {
        if (!args.empty()) return fail("profile list takes no arguments");
        for (const ProfileEntry& p : m_store.profiles()) m_out << p.name << "\n";
        if (!m_store.listNote().empty()) m_err << "korvexctl: " << m_store.listNote() << "\n";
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
        auto st = workingState(true);
        if (!st) return kExitUsage;
        ProfileResult r;
        if (auto i = m_store.find(names[0])) {
            r = m_store.SaveProfile(*i, st->image, st->table, exportPath);
        } else {
            r = m_store.CreateProfile(st->image, st->table, names[0]);
            if (r && exportPath)
                r = m_store.SaveProfile(*m_store.find(r.name), st->image, st->table, exportPath);
        }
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
        auto i = profile(names[0]);
        if (!i) return kExitUsage;
        auto st = workingState(false);
        if (!st) return kExitUsage;
        if (ProfileResult r = m_store.LoadProfile(*i, st->image, st->table); !r) return fail(r);
        if (int s = saveWorkingState(*st); s != kExitOk) return s;
        m_out << "Loaded profile " << names[0] << " into the working state\n";
        return apply ? m_apply(m_keymap) : kExitOk;
    }

    int importFile(const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2 || args[0].empty())
            return fail("profile import takes FILE and a NAME");
        const fs::path file = args[0];
        const std::string name = args.size() == 2 ? args[1] : file.stem().string();
        auto st = workingState(false);
        if (!st) return kExitUsage;
        if (ProfileResult r = m_store.ImportProfile(file, name, st->image, st->table); !r) return fail(r);
        if (int s = saveWorkingState(*st); s != kExitOk) return s;
        m_out << "Imported " << file.string() << " as profile " << name << "; it is now the working state\n";
        return kExitOk;
    }

    int exportFile(const std::vector<std::string>& args) {
        if (args.size() != 2 || args[1].empty()) return fail("profile export takes NAME and FILE");
        auto i = profile(args[0]);
        if (!i) return kExitUsage;
        if (ProfileResult r = m_store.ExportProfile(*i, args[1]); !r) return fail(r);
        m_out << "Exported profile " << args[0] << " to " << args[1] << "\n";
        return kExitOk;
    }

    int create(const std::vector<std::string>& args) {
        if (args.size() > 1) return fail("profile new takes at most one NAME");
        auto st = workingState(true);
        if (!st) return kExitUsage;
        // An empty NAME given on purpose is a bad name, not a request for one.
        ProfileResult r = args.empty()      ? m_store.CreateProfile(st->image, st->table)
                          : args[0].empty() ? ProfileResult{false, checkProfileName(args[0]), {}, {}}
                                            : m_store.CreateProfile(st->image, st->table, args[0]);
        if (!r) return fail(r);
        m_out << "Made profile " << r.name << " from the working state\n";
        return kExitOk;
    }

    int copy(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile copy takes one NAME");
        auto i = profile(args[0]);
        if (!i) return kExitUsage;
        ProfileResult r = m_store.CopyProfile(*i);
        if (!r) return fail(r);
        m_out << "Made profile " << r.name << "\n";
        return kExitOk;
    }

    int rename(const std::vector<std::string>& args) {
        if (args.size() != 2) return fail("profile rename takes OLD and NEW");
        auto i = profile(args[0]);
        if (!i) return kExitUsage;
        ProfileResult r = m_store.RenameProfile(*i, args[1]);
        if (!r) return fail(r);
        m_out << "Renamed profile " << args[0] << " to " << r.name << "\n";
        return kExitOk;
    }

    int remove(const std::vector<std::string>& args) {
        if (args.size() != 1) return fail("profile delete takes one NAME");
        auto i = profile(args[0]);
        if (!i) return kExitUsage;
        if (ProfileResult r = m_store.DeleteProfile(*i); !r) return fail(r);
        m_out << "Deleted profile " << args[0] << "\n";
        return kExitOk;
    }

    std::ostream& m_out;
    std::ostream& m_err;
    fs::path m_keymap;
    ProfileStore m_store;
    const ApplyStateFile& m_apply;
};

}  // namespace

int runProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const fs::path& dataFolder, const ApplyStateFile& apply) {
    return ProfileCommand(out, err, dataFolder, apply).run(args);
}

}  // namespace korvex
