#include "profiles/ProfileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "keys/HostAction.h"
#include "keys/NameOrder.h"
#include "keys/NameText.h"
#include "keys/StateFile.h"
#include "platform/AtomicFile.h"

namespace korvex {

namespace fs = std::filesystem;

namespace {

// ASCII only: the file systems that ignore case at all fold at least these,
// and folding other letters would need a locale the core does not have.
std::string folded(std::string s) {
    // 'R' becomes 'r'; bytes outside A to Z, including those of multi-byte UTF-8 letters, stay as
    // they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The extension matches in either case, and something must stand before it: a file named just like
// the extension is no profile.
bool hasProfileExtension(const std::string& fileName) {
    const std::size_t n = std::strlen(kProfileExtension);
    return fileName.size() > n && folded(fileName.substr(fileName.size() - n)) == kProfileExtension;
}

Text quoted(const std::string& s) {
    return KORVEX_TEXT("Profiles", "\"%1\"").arg(s);
}

// A profile as a message names it.
Text profileNamed(const std::string& name) {
    return KORVEX_TEXT("Profiles", "The profile \"%1\"").arg(name);
}

// The bytes of a profile or import file, refused unless it is a whole state
// (206920 bytes) or an image only (10060 bytes).
struct ProfileBytes {
    std::vector<Byte> bytes;
    Text error;  // empty: the bytes are usable
};

// True for no bytes at all as well, so callers check the size first.
bool allZero(const std::vector<Byte>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](Byte b) { return b == 0; });
}

// `toLoad`: the bytes are to become the working state, so a file of zeros,
// which would switch every key and light off, is refused.
ProfileBytes readProfileBytes(const fs::path& path, const Text& shownAs, bool toLoad) {
    ProfileBytes p;
    ReadFileResult file = readFileBounded(path, kStateFileSize + 1);
    if (!file.ok) {
        p.error = file.missing ? KORVEX_TEXT("Profiles", "%1 does not exist.").arg(shownAs) : file.error;
        return p;
    }
    if (file.bytes.size() != kStateFileSize && file.bytes.size() != kImageSize) {
        // Only one byte more than a profile was read; the file's size says the rest.
        std::uintmax_t size = file.bytes.size();
        bool exact = size <= kStateFileSize;
        if (!exact) {
            std::error_code ec;
            auto whole = fs::file_size(path, ec);
            if (!ec) size = whole, exact = true;
        }
        p.error =
            (exact ? KORVEX_TEXT_N("Profiles",
                                   "%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 "
                                   "bytes (%3 in an old one without key assignments).",
                                   "%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 "
                                   "bytes (%3 in an old one without key assignments).",
                                   long(size))
                   : KORVEX_TEXT_N("Profiles",
                                   "%1 is not a keyboard profile: it holds %n bytes or more, and a profile "
                                   "holds %2 bytes (%3 in an old one without key assignments).",
                                   "%1 is not a keyboard profile: it holds %n byte or more, and a profile "
                                   "holds %2 bytes (%3 in an old one without key assignments).",
                                   long(size)))
                .arg(shownAs)
                .arg(std::to_string(kStateFileSize))
                .arg(std::to_string(kImageSize));
        return p;
    }
    if (toLoad && allZero(file.bytes)) {
        p.error =
            KORVEX_TEXT("Profiles",
                        "%1 is empty: it holds only zeros, no settings (older versions made new profiles "
                        "so). Nothing was loaded.")
                .arg(shownAs);
        return p;
    }
    p.bytes = std::move(file.bytes);
    return p;
}

// Every listing asks this of every profile: a file of the right size is
// read only up to its first byte that is not zero, which a profile with
// settings has near its start, so a listing costs a few small reads.
bool isEmptyProfile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool empty = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                 (std::size_t(st.st_size) == kStateFileSize || std::size_t(st.st_size) == kImageSize);
    std::size_t seen = 0;
    Byte chunk[4096];
    while (empty) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        seen += std::size_t(n);
        empty = std::all_of(chunk, chunk + n, [](Byte b) { return b == 0; });
    }
    ::close(fd);
    // A file that changed size while it was read is no empty profile.
    return empty && seen == std::size_t(st.st_size);
}

// The state <- the bytes: an image-only file leaves the table as it is.
void takeBytes(const std::vector<Byte>& bytes, SettingsImage& image, KeyAssignmentTable& table) {
    // Only the two sizes readProfileBytes accepts may arrive here. The copy relies on that, since
    // it writes as many bytes as it is given.
    if (bytes.size() == kImageSize) {
        std::copy(bytes.begin(), bytes.end(), image.bytes().begin());
        return;
    }
    decodeStateFile(bytes, &image, table);
    resetVkCodes(table);  // as a keymap.bin read does
}

// Like writeStateFile: a file the user made read-only is not replaced
// (writeFileAtomically checks that for every file kind).
FileResult writeBytes(const fs::path& path, const std::vector<Byte>& bytes) {
    return writeFileAtomically(path, bytes);
}

// A rename in one folder that never replaces an existing file.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL and ENOSYS say the flag or the call is not supported, so the fallback is tried; other
    // errors, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // File systems without RENAME_NOREPLACE: link() refuses an existing name
    // just as atomically; the old name goes once the new one stands.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    // For a moment the file has both names. If the old one cannot be removed, the new one is taken
    // back, so a failed rename leaves the old name. The error is saved first because the second
    // unlink may overwrite errno.
    if (::unlink(from.c_str()) != 0) {
        int err = errno;
        ::unlink(to.c_str());
        return err;
    }
    return 0;
}

// A rename or removal changes the folder, not the file, so the folder itself is synced to make it
// last through a crash. Failure is ignored: the change has already taken effect.
void syncFolder(const fs::path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

ProfileResult refused(Text message, std::string name = {}) {
    return {false, std::move(message), {}, std::move(name)};
}

}  // namespace

Text ProfileResult::text() const {
    if (detail.empty() || message.empty()) return detail.empty() ? message : detail;
    return KORVEX_TEXT("Profiles", "%1: %2").arg(message).arg(detail);
}

std::string ProfileResult::line() const {
    // As text() reads in English, on one line: the fixed texts end in a line
    // feed, and file names can hold anything but '/' and NUL.
    std::string m = message.english();
    while (!m.empty() && m.back() == '\n') m.pop_back();
    if (!detail.empty()) m += (m.empty() ? "" : ": ") + detail.english();
    return oneLine(std::move(m));
}

Text checkProfileName(const std::string& name) {
    if (name.empty()) return KORVEX_TEXT("Profiles", "A profile needs a name.");
    if (name == "." || name == "..")
        return KORVEX_TEXT("Profiles", "\"%1\" cannot be a profile name.").arg(name);
    if (name.find('/') != std::string::npos)
        return KORVEX_TEXT("Profiles", "A profile name cannot contain \"/\".");
    if (hasControlCharacter(std::string_view(name)))
        return KORVEX_TEXT("Profiles", "A profile name cannot contain control characters.");
    if (name.size() > kMaxProfileNameBytes)
        return KORVEX_TEXT("Profiles",
                           "That name is too long: a profile name has at most %1 bytes, this one has %2.")
            .arg(std::to_string(kMaxProfileNameBytes))
            .arg(std::to_string(name.size()));
    return {};
}

// Lists the folder at once; a refusal is not returned from here but stays readable in m_listNote.
ProfileStore::ProfileStore(fs::path folder) : m_folder(std::move(folder)) {
    Refresh();
}

Text ProfileStore::folderRefusal() const {
    return linkRefusal(m_folder,
                       KORVEX_TR_NOOP("Files",
                                      "not using the profile folder %1: %2 is a symbolic link owned by "
                                      "another user"));
}

ProfileResult ProfileStore::Refresh() {
    m_profiles.clear();
    m_entries.clear();
    m_unlisted = 0;
    m_listNote = {};
    // A link someone else planted in the folder's place would have profiles
    // read from and written to a folder of theirs.
    if (Text why = folderRefusal(); !why.empty()) {
        m_listNote = why;
        return {false, why, {}, {}};
    }
    std::error_code ec;
    fs::directory_iterator it(m_folder, ec);
    std::vector<ProfileEntry> found;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string fileName = it->path().filename().string();
        m_entries.push_back(fileName);
        // A link or a folder named like a profile is not one: a save through
        // a link would write outside the profile folder.
        std::error_code typeError;
        if (!it->is_symlink(typeError) && it->is_regular_file(typeError) && hasProfileExtension(fileName))
            found.push_back({fileName.substr(0, fileName.size() - std::strlen(kProfileExtension)), fileName});
    }
    // The directory's own order differs from machine to machine; the six
    // shown are the first six by name, as the list shows them.
    std::sort(found.begin(), found.end(), [](const ProfileEntry& a, const ProfileEntry& b) {
        const auto byName = compareNames(a.name, b.name);
        return byName != 0 ? byName < 0 : a.fileName < b.fileName;
    });
    if (found.size() > kMaxProfiles) {
        m_unlisted = found.size() - kMaxProfiles;
        found.resize(kMaxProfiles);
        m_listNote =
            KORVEX_TEXT_N("Profiles",
                          "The profile folder holds %n more profile files; only the first six by name "
                          "are listed.",
                          "The profile folder holds %n more profile file; only the first six by name "
                          "are listed.",
                          long(m_unlisted));
    }
    for (ProfileEntry& p : found) p.empty = isEmptyProfile(m_folder / p.fileName);
    m_profiles = std::move(found);
    return {true, m_listNote, {}, {}};
}

// Matches the exact spelling, unlike nameTaken; if two files share a name, the first listed wins.
std::optional<std::size_t> ProfileStore::find(const std::string& name) const {
    for (std::size_t i = 0; i < m_profiles.size(); ++i)
        if (m_profiles[i].name == name) return i;
    return std::nullopt;
}

// Uses the file name as found on disk, which keeps an extension such as .BIN. An index past the
// end throws std::out_of_range, so callers check it first.
fs::path ProfileStore::pathOf(std::size_t index) const {
    return m_folder / m_profiles.at(index).fileName;
}

// Ignores ASCII case, because Race.bin and race.bin are one file on some file systems.
// `exceptFile` leaves out the file being renamed, which lets a rename change only the case, from
// race to Race.
bool ProfileStore::nameTaken(const std::string& name, const std::string& exceptFile) const {
    const std::string wanted = folded(name + kProfileExtension);
    for (const std::string& entry : m_entries)
        if (entry != exceptFile && folded(entry) == wanted) return true;
    return false;
}

// Takes the lowest free number: with Profile_1 and Profile_3 in the folder the result is
// Profile_2.
std::string ProfileStore::NewProfileName() const {
    for (std::size_t i = 1;; ++i) {
        std::string candidate = "Profile_" + std::to_string(i);
        if (!nameTaken(candidate)) return candidate;
    }
}

// The plain name comes first, then numbers from 1: "Copy of Race", "Copy of Race 1", "Copy of Race
// 2".
std::string ProfileStore::CopyProfileName(const std::string& source) const {
    std::string candidate = "Copy of " + source;
    for (std::size_t n = 1; nameTaken(candidate); ++n)
        candidate = "Copy of " + source + " " + std::to_string(n);
    return candidate;
}

Text ProfileStore::checkNewName(const std::string& name) const {
    if (m_profiles.size() >= kMaxProfiles)
        return Text::marked("ProfileManager", profile_messages::kSixProfiles);
    if (Text why = checkProfileName(name); !why.empty()) return why;
    if (nameTaken(name)) return nameInUse(name, {});
    return {};
}

Text ProfileStore::nameInUse(const std::string& name, const std::string& exceptFile) const {
    for (const ProfileEntry& p : m_profiles)
        if (p.fileName != exceptFile && folded(p.name) == folded(name))
            return KORVEX_TEXT("Profiles", "There is already a profile named \"%1\".").arg(p.name);
    return KORVEX_TEXT("Profiles", "The profile folder already holds a file named \"%1\".")
        .arg(name + kProfileExtension);
}

Text ProfileStore::ensureFolder() {
    std::error_code ec;
    if (fs::is_directory(m_folder, ec)) return {};
    if (fs::exists(fs::symlink_status(m_folder, ec)))
        return KORVEX_TEXT("Profiles",
                           "The profile folder %1 is in the way of something that is not a folder.")
            .arg(m_folder.string());
    fs::create_directories(m_folder.parent_path(), ec);
    // Profiles are the user's own: nobody else needs to read them.
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST)
        return KORVEX_TEXT("Profiles", "Cannot create the profile folder %1: %2")
            .arg(m_folder.string())
            .arg(std::strerror(errno));
    return {};
}

// Reads the folder again after a failure too, as the failure may come from a change on disk that
// the list does not show yet.
ProfileResult ProfileStore::done(ProfileResult r) {
    Refresh();
    return r;
}

ProfileResult ProfileStore::wrote(ProfileResult r) {
    // A killed save of a profile that is never saved again (a new one, a
    // copy) would leave its temporary file for good; the next save clears it.
    if (r.ok && folderRefusal().empty()) removeStaleTemporaryFiles(m_folder);
    return done(std::move(r));
}

ProfileResult ProfileStore::CreateProfile(const SettingsImage& image, const KeyAssignmentTable& table,
                                          const std::string& name) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    const std::string newName = name.empty() ? NewProfileName() : name;
    if (Text why = checkNewName(newName); !why.empty()) return refused(why, newName);
    if (Text why = ensureFolder(); !why.empty()) return refused(why, newName);
    FileResult w = writeStateFile(m_folder / (newName + kProfileExtension), image, table);
    if (!w)
        return done({false, KORVEX_TEXT("Profiles", "The profile \"%1\" could not be made").arg(newName),
                     w.error, newName});
    return wrote({true, {}, {}, newName});
}

ProfileResult ProfileStore::CopyProfile(std::size_t index) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry source = m_profiles[index];
    if (m_profiles.size() >= kMaxProfiles)
        return refused(Text::marked("ProfileManager", profile_messages::kSixProfiles), source.name);
    ProfileBytes bytes = readProfileBytes(pathOf(index), profileNamed(source.name), false);
    if (!bytes.error.empty()) return done(refused(bytes.error, source.name));
    const std::string newName = CopyProfileName(source.name);
    if (Text why = checkNewName(newName); !why.empty()) return refused(why, newName);
    FileResult w = writeBytes(m_folder / (newName + kProfileExtension), bytes.bytes);
    if (!w)
        return done({false, KORVEX_TEXT("Profiles", "The copy of \"%1\" could not be made").arg(source.name),
                     w.error, newName});
    return wrote({true, {}, {}, newName});
}

std::string ProfileStore::typedName(const std::string& typed) {
    // "Race.bin" names the profile Race, as the file it becomes.
    std::string name = typed;
    if (hasProfileExtension(name)) name.resize(name.size() - std::strlen(kProfileExtension));
    return name;
}

ProfileResult ProfileStore::RenameProfile(std::size_t index, const std::string& typed) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry old = m_profiles[index];
    const std::string newName = typedName(typed);
    if (newName == old.name) return {true, {}, {}, old.name};
    if (Text why = checkProfileName(newName); !why.empty()) return refused(why, old.name);
    if (nameTaken(newName, old.fileName)) return refused(nameInUse(newName, old.fileName), old.name);
    const fs::path to = m_folder / (newName + kProfileExtension);
    if (int err = renameNoReplace(pathOf(index), to); err != 0) {
        Text why =
            err == EEXIST
                ? KORVEX_TEXT("Profiles", "a file named \"%1\" already exists").arg(to.filename().string())
                : KORVEX_TEXT("Profiles", "cannot rename \"%1\" to \"%2\": %3")
                      .arg(old.fileName)
                      .arg(to.filename().string())
                      .arg(std::strerror(err));
        return done({false, Text::marked("ProfileManager", profile_messages::kRenameFailed), why, old.name});
    }
    syncFolder(m_folder);
    return done({true, {}, {}, newName});
}

ProfileResult ProfileStore::DeleteProfile(std::size_t index) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry entry = m_profiles[index];
    if (m_profiles.size() == 1)
        return refused(Text::marked("ProfileManager", profile_messages::kKeepOne), entry.name);
    if (::unlink(pathOf(index).c_str()) != 0 && errno != ENOENT)
        return done({false,
                     KORVEX_TEXT("Profiles", "The profile \"%1\" could not be deleted").arg(entry.name),
                     Text::plain(std::strerror(errno)), entry.name});
    syncFolder(m_folder);
    return done({true, {}, {}, entry.name});
}

ProfileResult ProfileStore::SaveProfile(std::size_t index, const SettingsImage& image,
                                        const KeyAssignmentTable& table,
                                        const std::optional<fs::path>& exportPath) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry entry = m_profiles[index];
    if (FileResult w = writeStateFile(pathOf(index), image, table); !w)
        return done({false, KORVEX_TEXT("Profiles", "The profile \"%1\" was not saved").arg(entry.name),
                     w.error, entry.name});
    if (exportPath) {
        if (FileResult w = writeStateFile(*exportPath, image, table); !w)
            return done(
                {false,
                 KORVEX_TEXT("Profiles", "The profile \"%1\" was saved, but not exported").arg(entry.name),
                 w.error, entry.name});
    }
    return wrote({true, {}, {}, entry.name});
}

ProfileResult ProfileStore::LoadProfile(std::size_t index, SettingsImage& image, KeyAssignmentTable& table,
                                        const std::optional<fs::path>& importPath) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry entry = m_profiles[index];
    std::error_code ec;
    // Choosing the profile's own file in the dialog loads it; it is not
    // written back.
    if (importPath && !fs::equivalent(*importPath, pathOf(index), ec))
        return ImportProfile(*importPath, entry.name, image, table);
    ProfileBytes bytes = readProfileBytes(pathOf(index), profileNamed(entry.name), true);
    if (!bytes.error.empty()) return done(refused(bytes.error, entry.name));
    takeBytes(bytes.bytes, image, table);
    // A read changed nothing on disk: the list is as the lookup left it (a
    // switch lists the folder once, not again after its load).
    return {true, {}, {}, entry.name};
}

ProfileResult ProfileStore::ImportProfile(const fs::path& file, const std::string& name, SettingsImage& image,
                                          KeyAssignmentTable& table) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    ProfileBytes bytes = readProfileBytes(file, quoted(file.string()), true);
    if (!bytes.error.empty()) return refused(bytes.error, name);
    std::optional<std::size_t> index = find(name);
    if (!index) {
        if (Text why = checkNewName(name); !why.empty()) return refused(why, name);
        if (Text why = ensureFolder(); !why.empty()) return refused(why, name);
    }
    // The state changes only once the profile holds it.
    auto newImage = std::make_unique<SettingsImage>(image);
    auto newTable = std::make_unique<KeyAssignmentTable>(table);
    takeBytes(bytes.bytes, *newImage, *newTable);
    const fs::path target = index ? pathOf(*index) : m_folder / (name + kProfileExtension);
    if (FileResult w = writeStateFile(target, *newImage, *newTable); !w)
        return done(
            {false,
             KORVEX_TEXT("Profiles", "The profile \"%1\" was not saved; nothing was imported").arg(name),
             w.error, name});
    image = *newImage;
    table = *newTable;
    return wrote({true, {}, {}, name});
}

ProfileResult ProfileStore::ExportProfile(std::size_t index, const fs::path& file) {
    if (Text why = folderRefusal(); !why.empty()) return refused(why);
    if (index >= m_profiles.size()) return refused(KORVEX_TEXT("Profiles", "No profile is selected."));
    const ProfileEntry entry = m_profiles[index];
    ProfileBytes bytes = readProfileBytes(pathOf(index), profileNamed(entry.name), false);
    if (!bytes.error.empty()) return done(refused(bytes.error, entry.name));
    if (FileResult w = writeBytes(file, bytes.bytes); !w)
        return done({false, KORVEX_TEXT("Profiles", "The profile \"%1\" was not exported").arg(entry.name),
                     w.error, entry.name});
    return done({true, {}, {}, entry.name});
}

ProfilePreview ProfileStore::Inspect(const fs::path& file, const Text& shownAs) {
    ProfilePreview preview;
    ProfileBytes bytes = readProfileBytes(file, shownAs, true);
    if (!bytes.error.empty()) {
        preview.error = std::move(bytes.error);
        return preview;
    }
    // An image-only file keeps the working key table: it brings no key actions.
    if (bytes.bytes.size() == kImageSize) return preview;
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyAssignmentTable>();
    takeBytes(bytes.bytes, *image, *table);
    preview.actions = hostActionLines(*table);
    return preview;
}

}  // namespace korvex
