#pragma once
// The shape of a fuzz_macro_library input, shared by the harness, its mutator
// and the seed maker: [file][commands][3 bytes: the file's length]. The file
// holds at most kFuzzMacroRecords records: every record goes through the same
// loading, rendering and editing code, and a file of a few of them runs
// hundreds of times a second where one of 32 full macros ran a few times;
// libraries of more macros come from the commands (up to the 32 the manager
// allows). Whole files of 190 records are the unit tests' business.

#include <cstddef>

#include "macros/MacroLibrary.h"

namespace korvex::fuzz {

inline constexpr std::size_t kFuzzMacroRecords = 4;
inline constexpr std::size_t kFuzzMacroFileBytes = kFuzzMacroRecords * kMacroRecordSize;
// The most command bytes the mutator grows an input to.
inline constexpr std::size_t kFuzzMacroCommandBytes = 4096;

}  // namespace korvex::fuzz
