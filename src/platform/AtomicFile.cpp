#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvex {

namespace fs = std::filesystem;

namespace {

// `what` has the file for %1 and the system's words for `err` for %2.
Text describe(Text what, const fs::path& p, int err) {
    return std::move(what.arg(p.string()).arg(std::strerror(err)));
}

Text kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return KORVEX_TEXT("Files", "a folder");
    if (S_ISFIFO(mode)) return KORVEX_TEXT("Files", "a FIFO");
    if (S_ISSOCK(mode)) return KORVEX_TEXT("Files", "a socket");
    if (S_ISCHR(mode)) return KORVEX_TEXT("Files", "a character device");
    if (S_ISBLK(mode)) return KORVEX_TEXT("Files", "a block device");
    if (S_ISLNK(mode)) return KORVEX_TEXT("Files", "a symbolic link");
    return KORVEX_TEXT("Files", "a special file");
}

Text notRegular(const fs::path& p, mode_t mode) {
    return KORVEX_TEXT("Files", "not replacing %1: it is %2, not a regular file")
        .arg(p.string())
        .arg(kindOf(mode));
}

Text notReadable(const fs::path& p, mode_t mode) {
    return KORVEX_TEXT("Files", "cannot read %1: it is %2, not a regular file")
        .arg(p.string())
        .arg(kindOf(mode));
}

Text readOnly(const fs::path& p) {
    return KORVEX_TEXT("Files", "cannot write %1: the file is read-only").arg(p.string());
}

Text nothingChanged(Text why) {
    return KORVEX_TEXT("Files", "%1; nothing was changed").arg(std::move(why));
}

// Read without changing it: umask() would have to set it, which races with
// other threads creating files.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return mode_t(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

// ".keymap.bin~kvx" and six random characters: hidden, and marked as ours.
constexpr const char* kTemporaryMark = "~kvx";
constexpr std::size_t kTemporaryRandom = 6;  // the XXXXXX of mkstemp
static_assert(1 + 4 + kTemporaryRandom == kTemporaryNameExtraBytes);

// The file a save of `target` replaces. Links are followed only while each one
// belongs to the user running the program, as the kernel's protected_symlinks
// does in sticky folders: a link someone else planted must not aim our save at
// a file of theirs (or of root's).
struct Target {
    fs::path path;
    bool exists = false;
    struct stat st {};
    Text error;
};

constexpr const char* kNotReplacingLink =
    KORVEX_TR_NOOP("Files", "not replacing %1: %2 is a symbolic link owned by another user");

// `refusing` (marked in the context "Files") says what is refused for a link
// of another user's: %1 the path given, %2 the link.
Target resolveTarget(const fs::path& given, const char* refusing = kNotReplacingLink) {
    Target t;
    fs::path p = given;
    for (int depth = 0;; ++depth) {
        if (::lstat(p.c_str(), &t.st) != 0) {
            if (errno != ENOENT) {
                t.error = describe(KORVEX_TEXT("Files", "cannot look at %1: %2"), p, errno);
                return t;
            }
            t.path = p;
            return t;
        }
        if (!S_ISLNK(t.st.st_mode)) {
            t.path = p;
            t.exists = true;
            return t;
        }
        if (t.st.st_uid != ::geteuid()) {
            t.error = Text::marked("Files", refusing).arg(given.string()).arg(p.string());
            return t;
        }
        if (depth == 40) {
            t.error = describe(KORVEX_TEXT("Files", "cannot follow %1: %2"), given, ELOOP);
            return t;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            t.error = KORVEX_TEXT("Files", "cannot follow %1: %2").arg(p.string()).arg(ec.message());
            return t;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
}

// Temporary files of earlier saves of `path` that were killed before their
// rename. A save holds an exclusive flock on its temporary file until it is
// done, so a file whose lock can be taken belongs to no running save.
template <class IsOurs>
void removeStaleTemporaries(const fs::path& folder, IsOurs isOurs) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* d = ::fdopendir(dir);
    if (!d) {
        ::close(dir);
        return;
    }
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!isOurs(name)) continue;
        int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dir, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(d);
}

void removeStaleTemporaries(const fs::path& folder, std::initializer_list<std::string> prefixes) {
    removeStaleTemporaries(folder, [&](const std::string& name) {
        for (const std::string& prefix : prefixes)
            if (name.size() == prefix.size() + kTemporaryRandom &&
                name.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    });
}

}  // namespace

void removeStaleTemporaryFiles(const fs::path& folder) {
    const std::string mark = kTemporaryMark;
    removeStaleTemporaries(folder, [&](const std::string& name) {
        // "." + a target's name + "~kvx" + six characters.
        const std::size_t at = name.size() - std::min(name.size(), kTemporaryRandom + mark.size());
        return name.size() > 1 + mark.size() + kTemporaryRandom && name[0] == '.' &&
               name.compare(at, mark.size(), mark) == 0;
    });
}

Text linkRefusal(const fs::path& path, const char* refusing) {
    return resolveTarget(path, refusing).error;
}

std::string temporaryPrefixFor(const fs::path& target) {
    return "." + target.filename().string() + kTemporaryMark;
}

// The checks every replacement of `given` passes, before it is written and
// again before it is put in place: a regular file of ours that may be
// written, or nothing yet.
static Text replaceCheck(const fs::path& given, Target& target, fs::path& shown) {
    target = resolveTarget(given);
    if (!target.error.empty()) return target.error;
    // Messages name the file the user gave, and where a link of theirs led.
    shown = target.path == given ? given : fs::path(given.string() + " (-> " + target.path.string() + ")");
    if (target.exists) {
        if (!S_ISREG(target.st.st_mode)) return notRegular(shown, target.st.st_mode);
        // A file the user made read-only is not ours to replace, even though the
        // folder would let a rename through (and root could write anything).
        if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
            return describe(KORVEX_TEXT("Files", "cannot write %1: %2"), shown, errno);
        if ((target.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return readOnly(shown);
    }
    return {};
}

PreparedReplacement PreparedReplacement::prepare(const fs::path& given, std::span<const std::uint8_t> bytes,
                                                 bool flush) {
    PreparedReplacement p;
    p.m_given = given;
    p.m_bytes.assign(bytes.begin(), bytes.end());
    p.m_flush = flush;
    Target target;
    fs::path shown;
    if (Text why = replaceCheck(given, target, shown); !why.empty()) {
        p.m_error = std::move(why);
        return p;
    }
    const fs::path& path = target.path;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string pattern = (folder / (temporaryPrefixFor(path) + std::string(kTemporaryRandom, 'X'))).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        p.m_error = describe(KORVEX_TEXT("Files", "cannot create a temporary file for %1: %2"), shown, errno);
        return p;
    }
    // Held until the rename is done: the lock tells a later save's clean-up
    // that this file is still being written.
    ::flock(fd, LOCK_EX);
    auto fail = [&](Text what) {
        int err = errno;
        ::unlink(pattern.c_str());
        ::close(fd);
        p.m_error = describe(std::move(what), shown, err);
        return std::move(p);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(KORVEX_TEXT("Files", "cannot write %1: %2"));
        done += static_cast<std::size_t>(n);
    }
    // mkstemp creates 0600: keep the mode of the file being replaced, or give a
    // new file the mode the user's umask asks for.
    const mode_t mode = target.exists ? (target.st.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0) return fail(KORVEX_TEXT("Files", "cannot set the permissions of %1: %2"));
    if (flush && ::fsync(fd) != 0) return fail(KORVEX_TEXT("Files", "cannot flush %1: %2"));
    p.m_fd = fd;
    p.m_temporary = pattern;
    p.m_target = path;
    return p;
}

PreparedReplacement::PreparedReplacement(PreparedReplacement&& o) noexcept
    : m_given(std::move(o.m_given)),
      m_target(std::move(o.m_target)),
      m_temporary(std::move(o.m_temporary)),
      m_bytes(std::move(o.m_bytes)),
      m_error(std::move(o.m_error)),
      m_fd(std::exchange(o.m_fd, -1)),
      m_flush(o.m_flush),
      m_unfinished(std::exchange(o.m_unfinished, false)),
      m_oldUnderTemporary(std::exchange(o.m_oldUnderTemporary, false)) {}

PreparedReplacement& PreparedReplacement::operator=(PreparedReplacement&& o) noexcept {
    if (this != &o) {
        finish();
        discard();
        m_given = std::move(o.m_given);
        m_target = std::move(o.m_target);
        m_temporary = std::move(o.m_temporary);
        m_bytes = std::move(o.m_bytes);
        m_error = std::move(o.m_error);
        m_fd = std::exchange(o.m_fd, -1);
        m_flush = o.m_flush;
        m_unfinished = std::exchange(o.m_unfinished, false);
        m_oldUnderTemporary = std::exchange(o.m_oldUnderTemporary, false);
    }
    return *this;
}

PreparedReplacement::~PreparedReplacement() {
    finish();
    discard();
}

void PreparedReplacement::discard() {
    if (m_fd < 0) return;
    ::unlink(m_temporary.c_str());
    ::close(m_fd);
    m_fd = -1;
}

bool PreparedReplacement::holds(const fs::path& path, std::span<const std::uint8_t> bytes) const {
    return m_fd >= 0 && path == m_given && std::ranges::equal(bytes, m_bytes);
}

// What renames in the folder of `file` did reaches the disk: it is kept through a power cut.
static void flushFolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

FileResult PreparedReplacement::commit(bool later) {
    if (m_fd < 0) return {false, m_error.empty() ? Text("nothing prepared to put in place") : m_error};
    // The file may have changed meanwhile (made read-only, a link put in its
    // place): it is put in place only where a save now would go.
    Target target;
    fs::path shown;
    if (Text why = replaceCheck(m_given, target, shown); !why.empty()) {
        discard();
        return {false, why};
    }
    if (target.path != m_target) {
        discard();
        return {false,
                KORVEX_TEXT("Files", "not replacing %1: it became another file while it was being saved")
                    .arg(shown.string())};
    }
    // Swapped, the old file's room is given back in finish() instead of
    // here (freeing it is most of what a rename over it costs).
    m_oldUnderTemporary = later && ::renameat2(AT_FDCWD, m_temporary.c_str(), AT_FDCWD, m_target.c_str(),
                                               RENAME_EXCHANGE) == 0;
    if (!m_oldUnderTemporary && ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int err = errno;
        discard();
        return {false, describe(KORVEX_TEXT("Files", "cannot replace %1: %2"), shown, err)};
    }
    ::close(std::exchange(m_fd, -1));
    m_unfinished = true;
    if (!later) finish();
    return {true, {}};
}

void PreparedReplacement::finish() {
    if (!std::exchange(m_unfinished, false)) return;
    if (std::exchange(m_oldUnderTemporary, false)) ::unlink(m_temporary.c_str());
    // The rename itself must reach the disk, or a crash could bring back the old file.
    if (m_flush) flushFolderOf(m_target);
    const fs::path folder = m_target.parent_path().empty() ? fs::path(".") : m_target.parent_path();
    // Earlier versions named theirs "keymap.bin.tmp-XXXXXX" and held no lock.
    removeStaleTemporaries(folder, {temporaryPrefixFor(m_target), m_target.filename().string() + ".tmp-"});
}

FileResult writeFileAtomically(const fs::path& given, std::span<const std::uint8_t> bytes, bool flush) {
    return PreparedReplacement::prepare(given, bytes, flush).commit();
}

DataFile DataFile::open(const fs::path& path) {
    DataFile f;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0) {
        const int err = errno;
        f.m_missing = err == ENOENT;
        // A socket cannot be opened at all; name it rather than "no such device".
        if (!f.m_missing && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            f.m_error = notReadable(path, st.st_mode);
        else
            f.m_error = describe(KORVEX_TEXT("Files", "cannot open %1: %2"), path, err);
        return f;
    }
    if (::fstat(fd, &st) != 0) {
        f.m_error = describe(KORVEX_TEXT("Files", "cannot look at %1: %2"), path, errno);
        ::close(fd);
        return f;
    }
    if (!S_ISREG(st.st_mode)) {
        f.m_error = notReadable(path, st.st_mode);
        ::close(fd);
        return f;
    }
    f.m_fd = fd;
    f.m_size = static_cast<std::uint64_t>(st.st_size);
    return f;
}

DataFile::DataFile(DataFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_missing(other.m_missing),
      m_size(other.m_size),
      m_error(std::move(other.m_error)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_missing = other.m_missing;
        m_size = other.m_size;
        m_error = std::move(other.m_error);
    }
    return *this;
}

DataFile::~DataFile() {
    if (m_fd >= 0) ::close(m_fd);
}

ReadFileResult readFileBounded(const fs::path& path, std::size_t maxBytes) {
    ReadFileResult r;
    DataFile file = DataFile::open(path);
    if (!file.ok()) {
        r.missing = file.missing();
        r.error = file.error();
        return r;
    }
    // Room for what the file holds and a byte more, to see it end; a file
    // that grows meanwhile gets more room, up to the bound.
    r.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, file.size() + 1)));
    std::size_t done = 0;
    while (done < maxBytes) {
        if (done == r.bytes.size()) r.bytes.resize(std::min(maxBytes, 2 * done + 4096));
        ssize_t n = ::read(file.fd(), r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = describe(KORVEX_TEXT("Files", "cannot read %1: %2"), path, errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    r.bytes.resize(done);
    r.ok = true;
    return r;
}

namespace {

// Version 2 records, for every file, what it held before the change: a start
// finishes a journal only while every file still holds its old or its new
// content. A journal from a save that failed and was left behind is older
// than what was saved after it, and replaying it would undo that.
constexpr std::string_view kJournalMagic = "korvex files together 2\n";
// Far above keymap.bin and MacroDefine.bin together; a journal past it is damaged.
constexpr std::size_t kMaxJournalBytes = 4u << 20;
// What a file beside the journal may hold at most (a larger one is not ours).
constexpr std::size_t kMaxJournaledFile = 1u << 20;

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::uint64_t fingerprintOf(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = kFnvOffset;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
    return h;
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void putU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

bool getU32(const std::vector<std::uint8_t>& in, std::size_t& at, std::uint32_t& v) {
    if (in.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(in[at + std::size_t(i)]) << (8 * i);
    at += 4;
    return true;
}

bool getU64(const std::vector<std::uint8_t>& in, std::size_t& at, std::uint64_t& v) {
    if (in.size() - at < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t(in[at + std::size_t(i)]) << (8 * i);
    at += 8;
    return true;
}

bool getBytes(const std::vector<std::uint8_t>& in, std::size_t& at, std::uint32_t n,
              std::vector<std::uint8_t>& out) {
    if (in.size() - at < n) return false;
    out.assign(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(at + n));
    at += n;
    return true;
}

// What a file held before the change: nothing (it was missing), or content
// of this size and fingerprint.
struct Before {
    bool existed = false;
    std::uint64_t size = 0;
    std::uint64_t fingerprint = 0;
};

struct JournalEntry {
    FileContent file;
    Before before;
};

// A file beside the journal is recorded by its name alone, so a start that
// spells the folder differently (relative, absolute, with "." or through a
// link) still finds it; any other file by its absolute path.
std::string journalName(const fs::path& journal, const fs::path& file) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(journal, ec).parent_path(), ec);
    const fs::path full = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (!ec && full.parent_path() == folder) return full.filename().string();
    return full.string();
}

fs::path resolveJournalName(const fs::path& journal, const std::string& name) {
    const fs::path p(name);
    return p.is_absolute() ? p : journal.parent_path() / p;
}

bool samePath(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec) && !ec) return true;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

// The journal's files, or none when it is not a whole journal of this version.
std::optional<std::vector<JournalEntry>> parseJournal(const fs::path& journal,
                                                      const std::vector<std::uint8_t>& in) {
    if (in.size() < kJournalMagic.size() ||
        !std::equal(kJournalMagic.begin(), kJournalMagic.end(), in.begin()))
        return std::nullopt;
    std::size_t at = kJournalMagic.size();
    std::uint32_t count = 0;
    if (!getU32(in, at, count) || count > 8) return std::nullopt;
    std::vector<JournalEntry> entries(count);
    for (JournalEntry& e : entries) {
        std::uint32_t n = 0, existed = 0;
        std::vector<std::uint8_t> name;
        if (!getU32(in, at, n) || !getBytes(in, at, n, name)) return std::nullopt;
        e.file.path = resolveJournalName(journal, std::string(name.begin(), name.end()));
        if (!getU32(in, at, existed) || existed > 1 || !getU64(in, at, e.before.size) ||
            !getU64(in, at, e.before.fingerprint))
            return std::nullopt;
        e.before.existed = existed == 1;
        if (!getU32(in, at, n) || !getBytes(in, at, n, e.file.bytes)) return std::nullopt;
    }
    if (at != in.size()) return std::nullopt;
    return entries;
}

// Whether `path` now holds what it held before (`before`), what the journal
// brings (`after`), or something else.
enum class Holds { Before, After, Other };
Holds whatItHolds(const fs::path& path, const Before& before, std::span<const std::uint8_t> after) {
    ReadFileResult now = readFileBounded(path, kMaxJournaledFile + 1);
    if (now.missing) return before.existed ? Holds::Other : Holds::Before;
    if (!now.ok) return Holds::Other;
    if (now.bytes.size() == after.size() && std::equal(now.bytes.begin(), now.bytes.end(), after.begin()))
        return Holds::After;
    if (before.existed && now.bytes.size() == before.size && fingerprintOf(now.bytes) == before.fingerprint)
        return Holds::Before;
    return Holds::Other;
}

FileResult removeJournal(const fs::path& journal) {
    std::error_code ec;
    fs::remove(journal, ec);
    if (ec)
        return {false, KORVEX_TEXT("Files", "cannot remove %1: %2").arg(journal.string()).arg(ec.message())};
    const fs::path folder = journal.parent_path().empty() ? fs::path(".") : journal.parent_path();
    if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

}  // namespace

// Why a save of `path` would be refused before anything is written (not
// ours, read-only, not a regular file); empty when it may go ahead.
Text replaceRefusal(const fs::path& given) {
    Target target;
    fs::path shown;
    return replaceCheck(given, target, shown);
}

FileResult writeFilesTogether(const fs::path& journal, const std::vector<FileContent>& files) {
    // Every file must be replaceable before anything is written: a read-only
    // one found half-way would leave the others changed.
    for (const FileContent& f : files)
        if (Text why = replaceRefusal(f.path); !why.empty()) return {false, nothingChanged(std::move(why))};
    // What each file holds now, to put back if a later one cannot be replaced.
    std::vector<ReadFileResult> old;
    for (const FileContent& f : files) {
        old.push_back(readFileBounded(f.path, kMaxJournaledFile + 1));
        if (!old.back().ok && !old.back().missing) return {false, nothingChanged(old.back().error)};
        if (old.back().bytes.size() > kMaxJournaledFile)
            return {false, KORVEX_TEXT("Files", "not replacing %1: it is larger than this program's files")
                               .arg(f.path.string())};
    }
    std::vector<std::uint8_t> out(kJournalMagic.begin(), kJournalMagic.end());
    putU32(out, std::uint32_t(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileContent& f = files[i];
        const std::string name = journalName(journal, f.path);
        putU32(out, std::uint32_t(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        putU32(out, old[i].ok ? 1 : 0);
        putU64(out, old[i].bytes.size());
        putU64(out, fingerprintOf(old[i].bytes));
        putU32(out, std::uint32_t(f.bytes.size()));
        out.insert(out.end(), f.bytes.begin(), f.bytes.end());
    }
    // Until the journal is whole on disk, nothing has changed.
    if (FileResult r = writeFileAtomically(journal, out); !r) return {false, nothingChanged(r.error)};
    for (std::size_t i = 0; i < files.size(); ++i) {
        FileResult r = writeFileAtomically(files[i].path, files[i].bytes);
        if (r) continue;
        // Put back what was replaced already, so the files agree as they did.
        bool restored = true;
        for (std::size_t j = 0; j < i; ++j) {
            if (old[j].ok) {
                restored = writeFileAtomically(files[j].path, old[j].bytes).ok && restored;
            } else {
                std::error_code ec;
                fs::remove(files[j].path, ec);
                restored = !ec && restored;
            }
        }
        if (restored && removeJournal(journal)) return {false, nothingChanged(r.error)};
        // The journal stays: the next start finishes the change, as after a crash.
        return {false, KORVEX_TEXT("Files", "%1; the change is finished at the next start").arg(r.error)};
    }
    return removeJournal(journal);
}

FileResult recoverFilesTogether(const fs::path& journal, const std::vector<fs::path>& expected) {
    ReadFileResult read = readFileBounded(journal, kMaxJournalBytes);
    if (read.missing) return {true, {}};
    if (!read.ok) return {false, read.error};
    std::optional<std::vector<JournalEntry>> entries = parseJournal(journal, read.bytes);
    bool named = entries && entries->size() == expected.size();
    for (std::size_t i = 0; named && i < expected.size(); ++i)
        named = std::any_of(entries->begin(), entries->end(),
                            [&](const JournalEntry& e) { return samePath(e.file.path, expected[i]); });
    if (!named) {
        // A whole journal is written atomically: this one is not ours to finish.
        removeJournal(journal);
        return {true, {}};
    }
    for (const JournalEntry& e : *entries) {
        if (whatItHolds(e.file.path, e.before, e.file.bytes) == Holds::Other) {
            // Saved again after the journal was written: the journal is older
            // than what the files hold, and finishing it would undo that.
            removeJournal(journal);
            return {true, {}};
        }
    }
    for (const JournalEntry& e : *entries)
        if (FileResult r = writeFileAtomically(e.file.path, e.file.bytes); !r) return r;
    return removeJournal(journal);
}

Text foreignFileRefusal(const fs::path& path, Text what,
                        bool (*ours)(std::uint64_t size, std::span<const std::uint8_t> head)) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return describe(KORVEX_TEXT("Files", "cannot look at %1: %2"), path, errno);
    }
    if (!S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
    ReadFileResult head = readFileBounded(path, 64);
    if (head.ok && ours(std::uint64_t(st.st_size), head.bytes)) return {};
    return KORVEX_TEXT_N(
               "Files",
               "not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say "
               "to replace it",
               "not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say "
               "to replace it",
               long(st.st_size))
        .arg(path.string())
        .arg(std::move(what));
}

bool fileHolds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> held(bytes.size());
    if (!in.read(held.data(), std::streamsize(held.size()))) return false;
    return std::equal(held.begin(), held.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace korvex
