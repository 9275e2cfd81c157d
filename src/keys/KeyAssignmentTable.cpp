/*
 * Walks KeyLayout and the table by one shared index, overwriting codes.
 */
#include "keys/KeyAssignmentTable.h"

#include "keys/KeyLayout.h"

namespace korvex {

void resetVkCodes(KeyAssignmentTable& table) {
    for (std::size_t k = 0; k < kKeyCount; ++k) table[k].vkCode = KeyLayout[k].vkCode;
}

}  // namespace korvex
