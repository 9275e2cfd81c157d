#pragma once
// The OpenRGB SDK server's settings, the "openrgb" object of settings.json:
//   {"enabled": false, "port": 6742, "keepClientLighting": false, "address": ""}
// Off until the user turns it on. "address" empty listens on 127.0.0.1 and
// ::1 only; another address (say "0.0.0.0") is the explicit choice to serve
// other machines, whose peers no uid can be checked for. Members this program
// does not know, in the object and beside it, are kept when it is written.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"

namespace korvex {

struct OpenRgbSettings {
    bool enabled = false;
    std::uint16_t port = 6742;  // the first port tried; the next nine when it is taken (6743 to 6751)
    // When the last client goes, its lighting stays on the keys (the next Apply sends the user's).
    bool keepClientLighting = false;
    std::string address;
};

OpenRgbSettings readOpenRgbSettings(const std::filesystem::path& settingsFile);
FileResult setOpenRgbEnabled(const std::filesystem::path& settingsFile, bool on);

}  // namespace korvex
