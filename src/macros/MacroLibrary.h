#pragma once
// The user's macros: 190 records, held whole as MacroDefine.bin holds them
// (169860 bytes, no header). Used records come first, in the order of the
// macro manager's sorted name list; record n becomes the keyboard's macro slot n.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "macros/MacroRecord.h"
#include "platform/AtomicFile.h"

namespace korvex {

inline constexpr std::size_t kMacroRecordCount = 190;
inline constexpr std::size_t kMacroLibraryFileSize = kMacroRecordCount * kMacroRecordSize;
// Only the first 32 records ever carry a macro: the keyboard has 32 slots.
inline constexpr std::size_t kMaxMacros = 32;
inline constexpr char kMacroLibraryFileName[] = "MacroDefine.bin";

static_assert(kMacroLibraryFileSize == 169860);

struct UsedMacro {
    std::size_t index = 0;
    std::u16string name;
};

enum class MacroLibraryLoadStatus {
    Loaded,        // read (a short file loads as far as it goes)
    Created,       // there was no file; an all-zero one was written
    CreateFailed,  // there was no file and none could be written; running without macros
    Unreadable,    // a file exists but cannot be read; it is left alone, running without macros
};

struct MacroLibraryLoad {
    MacroLibraryLoadStatus status = MacroLibraryLoadStatus::Loaded;
    Text error;  // empty unless something failed
};

class MacroLibrary {
public:
    MacroRecord& record(std::size_t i) { return m_records.at(i); }
    const MacroRecord& record(std::size_t i) const { return m_records.at(i); }
    std::span<MacroRecord, kMacroRecordCount> records() { return m_records; }
    std::span<const MacroRecord, kMacroRecordCount> records() const { return m_records; }

    // Every non-empty name over all 190 records, in record order (the manager's list).
    std::vector<UsedMacro> allUsedMacros() const;
    // Records from 0 while the name is non-empty (the slot copy, the key editor's list).
    std::size_t leadingUsedCount() const;
    std::vector<std::u16string> leadingUsedNames() const;

    // The raw file image; a shorter input leaves the remaining bytes zero,
    // bytes beyond 169860 are ignored. Nothing is validated.
    void assignBytes(std::span<const Byte> bytes);
    std::vector<Byte> toBytes() const;
    // The same image into `out`, for a caller that keeps its buffer.
    void copyBytesTo(std::span<Byte, kMacroLibraryFileSize> out) const;

    // Replaces the contents with the file's; a missing file is created all-zero.
    // `createMissing` false: a missing file loads as an empty library and
    // nothing is written (status Loaded).
    MacroLibraryLoad load(const std::filesystem::path& path, bool createMissing = true);
    // Atomic: the old file stays intact when saving fails, and the library is unchanged.
    FileResult save(const std::filesystem::path& path) const;

    void clear() {
        for (MacroRecord& r : m_records) r.clear();
    }

    friend bool operator==(const MacroLibrary&, const MacroLibrary&) = default;

private:
    std::array<MacroRecord, kMacroRecordCount> m_records;
};

}  // namespace korvex
