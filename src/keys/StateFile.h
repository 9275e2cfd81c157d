#pragma once
// The working-state file keymap.bin (and every profile, which shares its
// layout): a SettingsImage followed by a KeyAssignmentTable, raw bytes, no
// header. Nothing read from such a file is validated; every byte is used as is.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "device/SettingsImage.h"
#include "keys/KeyAssignmentTable.h"
#include "platform/AtomicFile.h"

namespace korvex {

inline constexpr std::size_t kStateFileSize = kImageSize + kAssignmentTableSize;
static_assert(kStateFileSize == 206920);

inline constexpr const char* kKeymapFileName = "keymap.bin";

// The file's bytes for this image and table.
std::vector<Byte> encodeStateFile(const SettingsImage& image, const KeyAssignmentTable& table);

// Fills `image` (skipped when null) and then `table` from `bytes` as far as the
// bytes reach; what they do not reach keeps its previous content, and bytes
// beyond kStateFileSize are ignored.
void decodeStateFile(std::span<const Byte> bytes, SettingsImage* image, KeyAssignmentTable& table);

struct StateReadResult {
    bool ok = false;       // the file was read (it may have been short)
    bool missing = false;  // the file does not exist
    std::size_t bytesRead = 0;
    Text error;  // why it could not be read
};

// Reads at most kStateFileSize bytes of `path` into `image` (null: the image
// part is read and thrown away) and `table`; on failure nothing changes.
StateReadResult readStateFile(const std::filesystem::path& path, SettingsImage* image,
                              KeyAssignmentTable& table);

// Replaces `path` atomically with the image and the table. On failure the old
// file is left as it was and the result says why.
FileResult writeStateFile(const std::filesystem::path& path, const SettingsImage& image,
                          const KeyAssignmentTable& table);

// Why a file the user named as a destination for a state (read FILE,
// profile export) is not replaced: it exists and is not a state file of
// this program's by its size (keymap.bin's layout, or the image alone that
// older profiles hold). Empty when it may be written.
Text foreignStateFileRefusal(const std::filesystem::path& path);

}  // namespace korvex
