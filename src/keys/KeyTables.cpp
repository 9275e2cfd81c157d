#include "keys/KeyTables.h"

namespace korvex {

// The tables are compile-time data; these checks keep their documented quirks
// from drifting when someone edits a row.
static_assert(keyName(0).empty() && deviceCode(0) == 0);
static_assert(keyName(48) == u"0" && keyName(49) == u"1 ");
static_assert(keyName(243).empty() && keyName(244).empty());
static_assert(KeyLayout[100].vkCode == KeyLayout[101].vkCode);
static_assert(deviceCode(KeyLayout[54].vkCode) == 50 && factoryCode(54) == 49);
static_assert(functionForEntry(*entryForFunction(u"Close")) == u"Close");

namespace detail {
constexpr bool namesFitTheirField() {
    for (const KeyRecord& r : kKeyRecords)
        if (r.name.size() >= kKeyNameCapacity) return false;
    return true;
}
constexpr bool recordsAreIndexed() {
    for (std::size_t vk = 0; vk < kKeyRecords.size(); ++vk)
        if (kKeyRecords[vk].vkCode != vk) return false;
    return true;
}
}  // namespace detail
static_assert(detail::namesFitTheirField());
static_assert(detail::recordsAreIndexed());

}  // namespace korvex
