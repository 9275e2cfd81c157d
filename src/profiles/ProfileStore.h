#pragma once
// The profiles: up to six named snapshots of the working state, one file each
// in the data folder's Configure folder. A profile file is byte for byte a
// keymap.bin (image, then key assignment table, 206920 bytes); files of 10060
// bytes, made by older versions, hold only the image and are still read.
//
// Ownership and threads. A ProfileStore belongs to whoever made it (the
// profile manager window, the tray menu, korvexctl) and is called from that
// owner's thread only: the window thread in the program, the main thread in
// korvexctl. It takes no locks. Its only state is the list that Refresh builds
// from the folder; every operation that writes, and every one that fails,
// ends with a Refresh, so the list shows what is on disk (a load that read
// its file keeps the list it was chosen from). It never touches the working state on its own: Save
// reads, Load and Import write only the image and table passed to them, and
// only once everything they need has succeeded. Saving keymap.bin afterwards
// is the caller's business.
//
// Files. Every name that reaches a path, from the list, a rename or the
// command line, has passed checkProfileName, so no path leaves the folder.
// Entries keep their real file name (X.BIN stays X.BIN). Every write is
// atomic: a crash or a full disk leaves the old file as it was.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/SettingsImage.h"
#include "keys/KeyAssignmentTable.h"
#include "platform/AtomicFile.h"
#include "platform/UserText.h"

namespace korvex {

inline constexpr std::size_t kMaxProfiles = 6;
inline constexpr const char* kProfileFolderName = "Configure";
inline constexpr const char* kProfileExtension = ".bin";
// A profile's file name plus the temporary name of an atomic save must fit
// the 255 bytes a file name may have.
inline constexpr std::size_t kMaxProfileNameBytes = 240;
static_assert(kMaxProfileNameBytes + 4 + kTemporaryNameExtraBytes <= 255);

// The texts the window and korvexctl show. The first three are the program's
// fixed texts, shown word for word in both.
namespace profile_messages {
inline constexpr const char* kSixProfiles =
    KORVEX_TR_NOOP("ProfileManager", "Only Create Six Profile mostly\n");
inline constexpr const char* kKeepOne = KORVEX_TR_NOOP("ProfileManager", "Please keep a profile\n");
inline constexpr const char* kRenameFailed = KORVEX_TR_NOOP("ProfileManager", "Fail");
}  // namespace profile_messages

struct ProfileEntry {
    std::string name;      // as shown: the file name without its extension
    std::string fileName;  // as it is in the folder, e.g. "Game.bin" or "X.BIN"
    // The file holds only zeros (older versions made new profiles so): there
    // is nothing in it to load.
    bool empty = false;

    bool operator==(const ProfileEntry&) const = default;
};

// What a profile or import file would bring before it is taken: whether it
// can be loaded at all, and the programs, files and folders its keys open.
struct ProfilePreview {
    Text error;                        // why it cannot be loaded; empty when it can
    std::vector<std::string> actions;  // one line per key that starts or opens something

    bool ok() const { return error.empty(); }
};

// The outcome of an operation. `message` is one line for the user (empty
// when there is nothing to say); `detail` says why, for example the system's
// error, when the message alone is one of the short fixed texts.
struct ProfileResult {
    bool ok = false;
    Text message;
    Text detail;
    std::string name;  // the profile made or acted on

    explicit operator bool() const { return ok; }
    // message and detail as one text, for the window.
    Text text() const;
    // In English, as one line without a trailing line feed (korvexctl, the logs).
    std::string line() const;
};

// Empty when `name` may name a profile; otherwise the reason, one line.
Text checkProfileName(const std::string& name);

class ProfileStore {
public:
    // `folder`: the data folder's Configure folder. It is created, mode 0700,
    // by the first operation that writes a profile.
    explicit ProfileStore(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }

    // Rebuilds the list: the .bin files of the folder (extension in any case),
    // ordered by name ignoring case, the first six of them. A missing folder
    // is an empty list. The result's message says when more files exist. A
    // folder that is a link owned by another user is not used at all: the
    // list is empty, the message says why, and every operation is refused.
    ProfileResult Refresh();
    const std::vector<ProfileEntry>& profiles() const { return m_profiles; }
    // .bin files beyond the six listed.
    std::size_t unlistedCount() const { return m_unlisted; }
    // The message Refresh gave: empty, or that more files exist.
    const Text& listNote() const { return m_listNote; }
    // Why the folder is not used (a link another user owns), or empty.
    Text folderRefusal() const;
    // List index of the profile named exactly `name`.
    std::optional<std::size_t> find(const std::string& name) const;
    std::filesystem::path pathOf(std::size_t index) const;

    // The first "Profile_N" (N = 1, 2, ...) that names no file of the folder.
    std::string NewProfileName() const;
    // "Copy of S", else "Copy of S 1", "Copy of S 2", ...: the first that names no file.
    std::string CopyProfileName(const std::string& source) const;
    // Names differing only in case name the same profile: either could be
    // meant on a case-insensitive file system, and both look alike in the list.

    // The name a rename to `typed` gives ("Race.bin" names the profile Race).
    static std::string typedName(const std::string& typed);

    // A new profile holding the given state, named `name` or NewProfileName.
    ProfileResult CreateProfile(const SettingsImage& image, const KeyAssignmentTable& table,
                                const std::string& name = {});
    // A new profile with the content of profile `index`, named CopyProfileName.
    ProfileResult CopyProfile(std::size_t index);
    // One atomic rename in the folder; an existing name is refused, never replaced.
    ProfileResult RenameProfile(std::size_t index, const std::string& newName);
    // Refuses to delete the last profile.
    ProfileResult DeleteProfile(std::size_t index);
    // Profile `index` <- the state; then, if given, the same bytes to `exportPath`.
    ProfileResult SaveProfile(std::size_t index, const SettingsImage& image, const KeyAssignmentTable& table,
                              const std::optional<std::filesystem::path>& exportPath = std::nullopt);
    // The state <- profile `index`. With `importPath`: the state <- that file,
    // and profile `index` <- the new state. An image-only file keeps the table.
    ProfileResult LoadProfile(std::size_t index, SettingsImage& image, KeyAssignmentTable& table,
                              const std::optional<std::filesystem::path>& importPath = std::nullopt);
    // The state <- `file`, and the profile `name` (made when it does not
    // exist, within the limit of six) <- the new state.
    ProfileResult ImportProfile(const std::filesystem::path& file, const std::string& name,
                                SettingsImage& image, KeyAssignmentTable& table);
    // `file` <- profile `index`, as it is.
    ProfileResult ExportProfile(std::size_t index, const std::filesystem::path& file);
    // What loading `file` would do, without doing it. `shownAs` names the
    // file in the messages, e.g. "The profile \"Game\"" for a listed one.
    static ProfilePreview Inspect(const std::filesystem::path& file, const Text& shownAs);

private:
    bool nameTaken(const std::string& name, const std::string& exceptFile = {}) const;
    Text checkNewName(const std::string& name) const;
    // Why `name` is taken (by a profile, or by another file), the file `exceptFile` aside.
    Text nameInUse(const std::string& name, const std::string& exceptFile) const;
    Text ensureFolder();
    ProfileResult done(ProfileResult r);
    // done, after a write into the folder: also clears what killed saves left.
    ProfileResult wrote(ProfileResult r);

    std::filesystem::path m_folder;
    std::vector<ProfileEntry> m_profiles;
    std::vector<std::string> m_entries;  // every name in the folder, whatever it is
    std::size_t m_unlisted = 0;
    Text m_listNote;
};

}  // namespace korvex
