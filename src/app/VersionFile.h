#pragma once
// VER.bin: the firmware version the updater beside the program carries, as two
// ASCII digits at bytes 5 and 7 (the file reads like "Ver: 2.3").

#include <filesystem>
#include <span>

#include "device/SettingsImage.h"

namespace korvex {

struct FileVersion {
    Byte major = 0;
    Byte minor = 0;
};

// Digits the bytes do not reach count as 0, so a short or missing file never
// claims a newer firmware than the keyboard's.
FileVersion parseVersionFile(std::span<const Byte> bytes);
FileVersion readVersionFile(const std::filesystem::path& path);

// True when the updater's firmware is newer than the keyboard's.
bool isNewerThan(FileVersion file, const FirmwareVersion& keyboard);

}  // namespace korvex
