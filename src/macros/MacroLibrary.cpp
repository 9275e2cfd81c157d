/*
 * Holds the macro records in memory and converts them to and from one flat file image, in which
 * record i starts at i times the record size. Loading clears the library, reads the file and
 * spreads its bytes over the records; saving builds the whole image first and hands it to the
 * atomic writer.
 */
#include "macros/MacroLibrary.h"

#include <algorithm>
#include <cstring>

namespace korvex {

std::vector<UsedMacro> MacroLibrary::allUsedMacros() const {
    std::vector<UsedMacro> out;
    // Looks past gaps, so the index is kept with each name: it can differ from the entry's place
    // in the result.
    for (std::size_t i = 0; i < kMacroRecordCount; ++i)
        if (!m_records[i].isEmpty()) out.push_back({i, m_records[i].name()});
    return out;
}

std::size_t MacroLibrary::leadingUsedCount() const {
    std::size_t n = 0;
    while (n < kMacroRecordCount && !m_records[n].isEmpty()) ++n;
    return n;
}

std::vector<std::u16string> MacroLibrary::leadingUsedNames() const {
    std::vector<std::u16string> out;
    for (std::size_t i = 0, n = leadingUsedCount(); i < n; ++i) out.push_back(m_records[i].name());
    return out;
}

void MacroLibrary::assignBytes(std::span<const Byte> bytes) {
    clear();
    bytes = bytes.first(std::min(bytes.size(), kMacroLibraryFileSize));
    // Stops when the input runs out. With 894-byte records, 1000 bytes fill record 0 and the first
    // 106 bytes of record 1.
    for (std::size_t i = 0; i < kMacroRecordCount && i * kMacroRecordSize < bytes.size(); ++i) {
        auto part = bytes.subspan(i * kMacroRecordSize,
                                  std::min(kMacroRecordSize, bytes.size() - i * kMacroRecordSize));
        std::copy(part.begin(), part.end(), m_records[i].bytes().begin());
    }
}

std::vector<Byte> MacroLibrary::toBytes() const {
    // Sized to the exact image, as the fixed-extent span below requires.
    std::vector<Byte> out(kMacroLibraryFileSize);
    copyBytesTo(std::span<Byte, kMacroLibraryFileSize>(out));
    return out;
}

void MacroLibrary::copyBytesTo(std::span<Byte, kMacroLibraryFileSize> out) const {
    for (std::size_t i = 0; i < kMacroRecordCount; ++i)
        std::memcpy(out.data() + i * kMacroRecordSize, m_records[i].bytes().data(), kMacroRecordSize);
}

MacroLibraryLoad MacroLibrary::load(const std::filesystem::path& path, bool createMissing) {
    // Cleared before reading, so each path that fails to read leaves an empty library and not the
    // previous macros.
    clear();
    ReadFileResult read = readFileBounded(path, kMacroLibraryFileSize);
    if (read.ok) {
        assignBytes(read.bytes);
        return {MacroLibraryLoadStatus::Loaded, {}};
    }
    // A file that exists but cannot be read still holds the user's macros:
    // writing zeros over it would lose them.
    if (!read.missing) return {MacroLibraryLoadStatus::Unreadable, read.error};
    if (!createMissing) return {MacroLibraryLoadStatus::Loaded, {}};
    // The library was cleared above, so this writes the empty image.
    FileResult created = save(path);
    if (!created) return {MacroLibraryLoadStatus::CreateFailed, created.error};
    return {MacroLibraryLoadStatus::Created, {}};
}

FileResult MacroLibrary::save(const std::filesystem::path& path) const {
    const std::vector<Byte> bytes = toBytes();
    return writeFileAtomically(path, bytes);
}

}  // namespace korvex
