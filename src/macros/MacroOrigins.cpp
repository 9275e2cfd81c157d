/*
 * Keeps, for each place in an edited copy of the library, the library record it came from, so that
 * slotMap() can tell where each old slot went. arrangeInListOrder() starts this by sorting a
 * library into a copy without gaps. After that, each insertion, removal or move must be made in
 * the records and in MacroOrigins with the same indices, as the three editing functions at the end
 * do.
 */
#include "macros/MacroOrigins.h"

#include <algorithm>
#include <string>

#include "macros/NameOrder.h"

namespace korvex {

namespace {
auto at(std::span<MacroRecord, kMacroRecordCount> records, std::size_t i) {
    return records.begin() + static_cast<std::ptrdiff_t>(i);
}

// Where the sorted list puts `name` among the first `count` records: after
// the names that sort equal to it, as the list control does.
std::size_t sortedPlace(const MacroLibrary& library, std::size_t count, std::u16string_view name) {
    // Stops at the first name that sorts after the new one, which gives the right place only while
    // these records are in order.
    std::size_t i = 0;
    while (i < count && !nameLess(name, library.record(i).name())) ++i;
    return i;
}
}  // namespace

MacroOrigins::MacroOrigins(const MacroLibrary& library) : m_librarySlots(library.leadingUsedCount()) {
    for (std::size_t i = 0; i < m_from.size(); ++i) m_from[i] = i;
}

MacroOrigins::MacroOrigins(const MacroLibrary& library, std::vector<std::optional<std::size_t>> from)
    : m_librarySlots(library.leadingUsedCount()), m_from(std::move(from)) {
    m_from.resize(kMacroRecordCount);
}

void MacroOrigins::insert(std::size_t i) {
    if (i >= m_from.size()) return;
    std::shift_right(m_from.begin() + static_cast<std::ptrdiff_t>(i), m_from.end(), 1);
    // The shift can leave the old origin behind at i; without the reset the new macro would be
    // mapped as if it were the old one.
    m_from[i].reset();
}

void MacroOrigins::remove(std::size_t i) {
    if (i >= m_from.size()) return;
    std::shift_left(m_from.begin() + static_cast<std::ptrdiff_t>(i), m_from.end(), 1);
    m_from.back().reset();
}

void MacroOrigins::move(std::size_t from, std::size_t to) {
    if (from >= m_from.size() || to >= m_from.size()) return;
    const auto it = [&](std::size_t i) { return m_from.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to > from)
        std::rotate(it(from), it(from + 1), it(to + 1));
    else if (to < from)
        std::rotate(it(to), it(from), it(from + 1));
}

MacroSlotMap MacroOrigins::slotMap(std::size_t usedCount) const {
    MacroSlotMap map;
    const std::size_t oldSlots = std::min(m_librarySlots, kMacroSlotCount);
    // Each old slot starts as removed and a surviving record then overrides that, so the order of
    // the two loops matters. With three macros and the first deleted, slot 0 stays removed, 1 goes
    // to 0 and 2 goes to 1.
    for (std::size_t slot = 0; slot < oldSlots; ++slot) map.remove(slot);
    for (std::size_t n = 0; n < usedCount && n < m_from.size(); ++n)
        if (m_from[n] && *m_from[n] < oldSlots) map.move(*m_from[n], n);
    return map;
}

MacroOrigins arrangeInListOrder(const MacroLibrary& library, MacroLibrary& sorted) {
    std::vector<std::size_t> used;
    std::vector<std::u16string> names;
    for (std::size_t i = 0; i < kMacroRecordCount; ++i) {
        if (library.record(i).isEmpty()) continue;
        used.push_back(i);
        names.push_back(library.record(i).name());
    }
    std::vector<std::size_t> order(used.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return nameLess(names[a], names[b]); });
    MacroLibrary arranged;
    std::vector<std::optional<std::size_t>> from(kMacroRecordCount);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The sorted order indexes the used list, which holds library places. With B in record 0,
        // a gap at 1 and A in record 2, used is 0, 2 and order is 1, 0, so A is copied from record
        // 2 to place 0.
        arranged.record(i) = library.record(used[order[i]]);
        from[i] = used[order[i]];
    }
    MacroOrigins origins(library, std::move(from));
    // The source library is not read after this point, so both parameters may be the same object.
    sorted = arranged;
    return origins;
}

std::size_t insertMacroSorted(MacroLibrary& library, MacroOrigins& origins, std::u16string_view name) {
    const std::size_t i = sortedPlace(library, library.leadingUsedCount(), fitMacroName(name));
    auto records = library.records();
    std::shift_right(at(records, i), records.end(), 1);
    records[i].clear();
    records[i].setName(name);
    records[i].setLoopCount(1);
    origins.insert(i);
    return i;
}

void removeMacro(MacroLibrary& library, MacroOrigins& origins, std::size_t i) {
    if (i >= kMacroRecordCount) return;
    auto records = library.records();
    std::shift_left(at(records, i), records.end(), 1);
    records[kMacroRecordCount - 1].clear();
    origins.remove(i);
}

std::size_t renameMacroSorted(MacroLibrary& library, MacroOrigins& origins, std::size_t i,
                              std::u16string_view name) {
    const std::size_t used = library.leadingUsedCount();
    if (i >= used) return i;
    MacroRecord moving = library.record(i);
    moving.setName(name);
    auto records = library.records();
    // Out of the list, then in at its sorted place among the others.
    std::shift_left(at(records, i), at(records, used), 1);
    records[used - 1].clear();
    // Searched among the other used - 1 records, so the result is the final place: renaming A to D
    // in A, B, C leaves B, C and gives 2.
    const std::size_t to = sortedPlace(library, used - 1, moving.name());
    std::shift_right(at(records, to), at(records, used), 1);
    records[to] = moving;
    origins.move(i, to);
    return to;
}

}  // namespace korvex
