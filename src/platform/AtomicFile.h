#pragma once
// State files are replaced atomically: a crash or a full disk mid-save never
// leaves a truncated file behind, and a failed save leaves the old one intact.
//
// Only files that are ours are touched: a save replaces a regular file or
// creates a missing one, and refuses a device, FIFO, socket or folder, a
// symbolic link someone else owns, and a read-only file. Reading never blocks:
// a FIFO or a device in a data file's place is refused, not waited on.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/UserText.h"

namespace korvex {

struct FileResult {
    bool ok = false;
    Text error;  // one line saying what went wrong and with which file
    explicit operator bool() const { return ok; }
};

// Write `bytes` to a temporary file beside `path`, flush it to disk and rename it over `path`.
// A symbolic link owned by the user running the program is followed (the file it
// points to is replaced, the link stays); any other link is refused. Temporary
// files that an earlier, killed save left beside the target are removed once
// this save has succeeded.
// `flush` false leaves the flushes to the system: the file is still whole
// after the program is killed at any moment, not after a power cut.
FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                               bool flush = true);

// writeFileAtomically in two steps, for a save whose content is known while
// something slow still runs (the Apply of a profile switch): prepare() writes
// and flushes the temporary file, commit() checks the target again and
// renames it into place. A replacement never committed is removed with its
// object; until then the target is untouched.
class PreparedReplacement {
public:
    static PreparedReplacement prepare(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                       bool flush = true);
    PreparedReplacement(PreparedReplacement&& other) noexcept;
    PreparedReplacement& operator=(PreparedReplacement&& other) noexcept;
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;
    ~PreparedReplacement();

    // Whether what is prepared is `bytes` for `path` (as given to prepare).
    bool holds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;
    // Puts the file in place; the error of prepare() when it failed. With
    // `later` the file is in place at once, and what a save does after that
    // waits for finish(), which the caller calls soon after (the destructor
    // does when it did not): the rename reaching the disk, and the old
    // file's room given back (swapped with the new one, it lies under the
    // temporary name meanwhile). A killed program still leaves the old or
    // the new file, and the next save clears the temporary one; only a
    // power cut in between could bring the old one back.
    FileResult commit(bool later = false);
    void finish();

private:
    PreparedReplacement() = default;
    void discard();
    std::filesystem::path m_given;
    std::filesystem::path m_target;  // where links of the user's led
    std::filesystem::path m_temporary;
    std::vector<std::uint8_t> m_bytes;
    Text m_error;
    int m_fd = -1;  // the temporary file, locked, while prepared
    bool m_flush = true;
    bool m_unfinished = false;  // committed with `later`, finish() not yet
    bool m_oldUnderTemporary = false;  // the old file lies under the temporary name
};

// Why writeFileAtomically(path) would be refused before writing anything (a
// link not ours, not a regular file, read-only); empty when it may go ahead.
Text replaceRefusal(const std::filesystem::path& path);

// For files the user names as a destination (an export, a report): empty
// when `path` does not exist, or holds a file this program writes there
// (`ours`, given its size and first bytes); otherwise why it is not replaced,
// one line naming `what` it would be replaced with.
Text foreignFileRefusal(const std::filesystem::path& path, Text what,
                        bool (*ours)(std::uint64_t size, std::span<const std::uint8_t> head));
// Whether the file at `path` holds exactly `bytes` (a missing or unreadable file does not).
bool fileHolds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Files that must change together (keymap.bin and MacroDefine.bin after a
// macro change: keys name their macros by slot). Every file is checked to be
// replaceable first; then a journal holding every new content (and a
// fingerprint of every old one) is written atomically beside them; then each
// file is replaced; then the journal is removed. A file that cannot be
// replaced half-way has the ones before it put back, and the journal goes:
// a failed change leaves the files as they were. A crash at any moment leaves
// either no journal (the old files, which agree) or a whole one, which
// recoverFilesTogether finishes at the next start.
struct FileContent {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
};
FileResult writeFilesTogether(const std::filesystem::path& journal, const std::vector<FileContent>& files);
// Finishes what a journal left by an interrupted writeFilesTogether holds,
// when it names exactly `expected` (in any order, however the folder is
// spelled) and every one of them still holds its old or its new content. A
// journal that is damaged, names other files, or is older than what a file
// holds (it was saved again since) is removed unused. No journal: nothing to
// do (ok).
FileResult recoverFilesTogether(const std::filesystem::path& journal,
                                const std::vector<std::filesystem::path>& expected);

// Removes the temporary files that killed saves of any file left in `folder`
// (a save cleans up only after its own target; a killed save of a file that
// is never saved again, such as a new profile, leaves its file for this).
// Files a running save still holds, and files of other users, stay.
void removeStaleTemporaryFiles(const std::filesystem::path& folder);

// Empty when `path` is no symbolic link or leads only through links owned by
// the user running the program (the rule saves follow); otherwise why it is
// not followed: `refusing`, a text marked in the context "Files" with the
// path for %1 and the link of another user's for %2.
Text linkRefusal(const std::filesystem::path& path, const char* refusing);

// The name prefix of the temporary files a save of `target` creates beside it,
// and how many bytes a temporary file's name has beyond the target's.
std::string temporaryPrefixFor(const std::filesystem::path& target);
inline constexpr std::size_t kTemporaryNameExtraBytes = 11;

// A data file opened for reading, or why it was not. The open never blocks
// (O_NONBLOCK, O_NOCTTY) and anything but a regular file is refused, so a FIFO
// or a terminal in a data file's place cannot hang the program.
class DataFile {
public:
    static DataFile open(const std::filesystem::path& path);
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    bool ok() const { return m_fd >= 0; }
    bool missing() const { return m_missing; }  // nothing of that name exists
    const Text& error() const { return m_error; }
    int fd() const { return m_fd; }
    std::uint64_t size() const { return m_size; }

private:
    DataFile() = default;
    int m_fd = -1;
    bool m_missing = false;
    std::uint64_t m_size = 0;
    Text m_error;
};

// Read at most `maxBytes` of `path`. A missing file is reported with `missing` set;
// any other failure (unreadable, not a regular file) leaves `missing` clear, so
// the caller knows something it must not overwrite is there.
struct ReadFileResult {
    bool ok = false;
    bool missing = false;
    std::vector<std::uint8_t> bytes;
    Text error;
};
ReadFileResult readFileBounded(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace korvex
