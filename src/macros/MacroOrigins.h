#pragma once
// Which record of the library each record of an edited copy came from, so
// that when the copy replaces the library the keys bound to a macro can follow
// it to its new slot (see keys/MacroLinks.h). The macro manager and korvexctl's
// macro commands note every insertion, removal and move here as they make it.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "keys/MacroLinks.h"
#include "macros/MacroLibrary.h"

namespace korvex {

class MacroOrigins {
public:
    // An unchanged copy of `library`: every record comes from itself.
    explicit MacroOrigins(const MacroLibrary& library);
    // Record i of the copy came from library record from[i] (nothing: a new one).
    MacroOrigins(const MacroLibrary& library, std::vector<std::optional<std::size_t>> from);
    MacroOrigins() = default;

    // A new record at i; the records from i on move one place up (the last drops off).
    void insert(std::size_t i);
    // Record i goes; the records after it move one place down.
    void remove(std::size_t i);
    // Record `from` moves to `to`, the records between shift by one place.
    void move(std::size_t from, std::size_t to);

    std::optional<std::size_t> origin(std::size_t i) const { return m_from.at(i); }
    // The slot map for the copy, whose first `usedCount` records carry macros.
    // Slots the library gave a macro follow it, or are deleted with it.
    MacroSlotMap slotMap(std::size_t usedCount) const;

private:
    std::size_t m_librarySlots = 0;  // slots the library filled (its leading used records)
    std::vector<std::optional<std::size_t>> m_from =
        std::vector<std::optional<std::size_t>>(kMacroRecordCount);
};

// The library's named records, sorted as the macro list shows them, into
// `sorted` from record 0 with no gaps; a file whose records are out of that
// order or have holes is laid out afresh, every name staying with its events.
MacroOrigins arrangeInListOrder(const MacroLibrary& library, MacroLibrary& sorted);

// korvexctl's edits of a library kept in list order, each noted in `origins`.
// A new, empty macro (loop count 1) at its sorted place; returns that place.
std::size_t insertMacroSorted(MacroLibrary& library, MacroOrigins& origins, std::u16string_view name);
void removeMacro(MacroLibrary& library, MacroOrigins& origins, std::size_t i);
// Renames record i and moves it to the place its new name sorts to; returns that place.
std::size_t renameMacroSorted(MacroLibrary& library, MacroOrigins& origins, std::size_t i,
                              std::u16string_view name);

}  // namespace korvex
