#include "session/OpenRgbSettings.h"

#include "session/SettingsFile.h"

namespace korvex {

namespace {
constexpr const char* kKey = "openrgb";
}

OpenRgbSettings readOpenRgbSettings(const std::filesystem::path& file) {
    OpenRgbSettings s;
    const json::Value o = readSettingsFile(file)[kKey];
    if (o["enabled"].isBool()) s.enabled = o["enabled"].asBool();
    // A port past the range it may move through is no port of ours: the default stands.
    if (auto p = o["port"].asInteger(1024, 65535)) s.port = static_cast<std::uint16_t>(*p);
    if (o["keepClientLighting"].isBool()) s.keepClientLighting = o["keepClientLighting"].asBool();
    if (o["address"].isString()) s.address = o["address"].asString();
    return s;
}

FileResult setOpenRgbEnabled(const std::filesystem::path& file, bool on) {
    json::Value o = readSettingsFile(file)[kKey];
    if (!o.isObject()) o = json::Object{};
    o.set("enabled", on);
    return writeSettingsMember(file, kKey, std::move(o));
}

}  // namespace korvex
