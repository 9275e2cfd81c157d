#pragma once
// korvexctl map: the key editor's decisions from the command line. A KEY and
// an ACTION in words become the key index and the AssignmentRequest the editor
// would have made; the caller hands them to the session's edit API.
// Plain functions over constant tables; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "device/SettingsImage.h"
#include "keys/AssignmentRequest.h"
#include "keys/KeyAssignment.h"

namespace korvex {

// The name korvexctl uses for a VK code: the editor's name without its blank,
// with the numeric pad's signs and the ISO key told apart from their twins
// (numMinus, numEnter, ISOBackslash...). Empty for a code without a name.
std::string mapKeyName(std::uint8_t vk);

// The VK code of a name (as mapKeyName gives it, any letter case); 0 for none.
std::uint8_t vkByMapName(std::string_view name);

struct MapRequest {
    bool ok = false;
    std::size_t keyIndex = 0;
    AssignmentRequest request;
    std::string error;  // one line: what is wrong and what is allowed
    // One line when the program, sound, file or folder named is not there: the
    // key is assigned all the same (it may be installed later), and the user is told.
    std::string warning;
};

// KEY: a key of the layout by its name; ACTION: key:NAME, combo:NAME+NAME[+NAME],
// macro:NAME or macro:SLOT, function:NAME, sound:PATH, program:PATH, file:PATH,
// folder:PATH, off or default. `macroNames`: the library's names by slot.
// A PATH that does not exist on this computer sets `warning`.
MapRequest parseMap(std::string_view key, std::string_view action,
                    const std::vector<std::u16string>& macroNames);

// The key index of a key's name as map takes it (any letter case); none for an unknown name.
std::optional<std::size_t> keyIndexByMapName(std::string_view key);

// The name map takes for key index k ("Fn" for the key that has no code).
std::string mapKeyNameOfKey(std::size_t k);

// What key index k does, as the ACTION words map takes, so that map given
// them makes the same record: empty for a key in its factory state and for
// what map cannot say (a disabled key that also has an assignment, a record a
// file brought with a kind the editor never makes).
// A macro is said by its name when `macroNames` (the library's names by
// slot) has one for its slot, else by its slot number.
std::string mapActionFor(const SettingsImage& image, const KeyAssignment& record, std::size_t k,
                         const std::vector<std::u16string>& macroNames = {});

// Every key name (the keys of the layout first, then every other name a
// key:/combo: action takes) and every function name.
void printMapList(std::ostream& out);

}  // namespace korvex
