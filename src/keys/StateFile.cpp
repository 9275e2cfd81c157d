/*
 * Turns a settings image and its key assignment table into one run of bytes and back, and moves
 * that run to and from disk. Reading and writing both go through the encode and decode pair, so
 * the order of the two parts must change in both together.
 */
#include "keys/StateFile.h"

#include <algorithm>

namespace korvex {

std::vector<Byte> encodeStateFile(const SettingsImage& image, const KeyAssignmentTable& table) {
    std::vector<Byte> bytes;
    bytes.reserve(kStateFileSize);
    bytes.insert(bytes.end(), image.bytes().begin(), image.bytes().end());
    bytes.insert(bytes.end(), table.bytes().begin(), table.bytes().end());
    return bytes;
}

void decodeStateFile(std::span<const Byte> bytes, SettingsImage* image, KeyAssignmentTable& table) {
    bytes = bytes.first(std::min(bytes.size(), kStateFileSize));
    // Split off even when image is null, so the table part still starts at kImageSize. A file of
    // exactly kImageSize bytes leaves the table untouched.
    const auto imagePart = bytes.first(std::min(bytes.size(), kImageSize));
    if (image) std::copy(imagePart.begin(), imagePart.end(), image->bytes().begin());
    const auto tablePart = bytes.subspan(imagePart.size());
    std::copy(tablePart.begin(), tablePart.end(), table.bytes().begin());
}

StateReadResult readStateFile(const std::filesystem::path& path, SettingsImage* image,
                              KeyAssignmentTable& table) {
    ReadFileResult file = readFileBounded(path, kStateFileSize);
    StateReadResult result;
    // Copied before the failure return because loadWorkingState creates a new file only when the
    // old one is missing, not when it is unreadable.
    result.missing = file.missing;
    if (!file.ok) {
        result.error = file.error;
        return result;
    }
    decodeStateFile(file.bytes, image, table);
    result.ok = true;
    result.bytesRead = file.bytes.size();
    return result;
}

FileResult writeStateFile(const std::filesystem::path& path, const SettingsImage& image,
                          const KeyAssignmentTable& table) {
    // writeFileAtomically refuses a read-only file, a link of someone else's
    // and anything that is not a regular file.
    return writeFileAtomically(path, encodeStateFile(image, table));
}

Text foreignStateFileRefusal(const std::filesystem::path& path) {
    return foreignFileRefusal(path, KORVEX_TEXT("Files", "a keyboard state"),
                              [](std::uint64_t size, std::span<const std::uint8_t>) {
                                  // Exact lengths only: a truncated state file does not match,
                                  // though decodeStateFile would accept its bytes.
                                  return size == kStateFileSize || size == kImageSize;
                              });
}

}  // namespace korvex
