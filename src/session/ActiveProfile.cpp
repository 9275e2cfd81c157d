#include "session/ActiveProfile.h"

#include <charconv>
#include <memory>
#include <tuple>
#include <utility>

#include "keys/WorkingState.h"
#include "platform/Log.h"
#include "platform/Json.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::uint64_t fnv(std::uint64_t h, std::span<const Byte> bytes) {
    for (Byte b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
    return h;
}

std::string hex64(std::uint64_t v) {
    char buf[17] = {};
    auto r = std::to_chars(buf, buf + 16, v, 16);
    std::string s(buf, r.ptr);
    return std::string(16 - s.size(), '0') + s;
}

std::optional<std::uint64_t> parseHex64(const json::Value& v) {
    if (!v.isString() || v.asString().size() != 16) return std::nullopt;
    const std::string& s = v.asString();
    std::uint64_t n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string_view reasonName(ProfileChangeReason reason) {
    switch (reason) {
        case ProfileChangeReason::User:
            return "user";
        case ProfileChangeReason::Tray:
            return "tray";
        case ProfileChangeReason::Cli:
            return "cli";
        case ProfileChangeReason::Dbus:
            return "dbus";
        case ProfileChangeReason::Key:
            return "key";
        case ProfileChangeReason::OpenRgb:
            return "openrgb";
        case ProfileChangeReason::Auto:
            return "auto";
    }
    return "user";
}

ActiveProfile::ActiveProfile(std::filesystem::path settingsFile) : m_file(std::move(settingsFile)) {}

std::uint64_t ActiveProfile::fingerprint(const WorkingState& state) {
    auto image = std::make_unique<SettingsImage>(state.workingImage);
    image->foldWinLock();
    // Folding the Win lock in clears bits 6 and 7 of its byte, which carry
    // no key: they say nothing about an edit.
    image->bytes()[regions::WinLockBitsByte] &= 0x3F;
    return fnv(fnv(kFnvOffset, image->bytes()), state.workingTable.bytes());
}

std::uint64_t ActiveProfile::keyboardFingerprint(const WorkingState& state) {
    return fnv(kFnvOffset, state.syncedImage.bytes());
}

void ActiveProfile::load() {
    m_name.clear();
    m_keyboard.reset();
    m_editedKnown = false;
    const json::Value settings = readSettingsFile(m_file);
    const json::Value& a = settings["activeProfile"];
    // Only a whole record counts: a name without its fingerprint could never say "edited".
    const auto content = parseHex64(a["state"]);
    if (!a["name"].isString() || a["name"].asString().empty() || !content) return;
    m_name = a["name"].asString();
    m_content = *content;
    m_keyboard = parseHex64(a["keyboard"]);
    m_previous.reset();
    const json::Value& p = a["previous"];
    if (auto working = parseHex64(p["working"]); working && p["name"].isString()) {
        Previous before;
        before.name = p["name"].asString();
        before.content = parseHex64(p["state"]).value_or(0);
        before.keyboard = parseHex64(p["keyboard"]);
        before.working = *working;
        if (before.name.empty() || parseHex64(p["state"])) m_previous = std::move(before);
    }
}

bool ActiveProfile::mend(const WorkingState& state) {
    if (m_name.empty() || !m_previous) return false;
    const std::uint64_t now = fingerprint(state);
    if (now == m_content || now != m_previous->working) return false;
    Previous before = std::move(*m_previous);
    m_previous.reset();
    m_name = before.name;
    m_content = before.content;
    m_keyboard = before.keyboard;
    m_editedKnown = false;
    save();
    return true;
}

bool ActiveProfile::edited(const WorkingState& state) const {
    if (m_name.empty() || m_beforeLoad) return false;
    if (!m_editedKnown) {
        m_edited = fingerprint(state) != m_content;
        m_editedKnown = true;
    }
    return m_edited;
}

std::string ActiveProfile::label(const WorkingState& state) const {
    if (m_name.empty()) return {};
    return edited(state) ? m_name + " (edited)" : m_name;
}

void ActiveProfile::beginLoad(const std::string& name, const WorkingState& before) {
    m_beforeLoad.emplace(m_name, m_content);
    m_loading = Previous{m_name, m_content, m_keyboard, fingerprint(before)};
    m_name = name;
}

void ActiveProfile::cancelLoad() {
    m_loading.reset();
    if (!m_beforeLoad) return;
    std::tie(m_name, m_content) = *std::exchange(m_beforeLoad, std::nullopt);
    m_editedKnown = false;
}

FileResult ActiveProfile::loaded(const std::string& name, const WorkingState& state) {
    m_beforeLoad.reset();
    m_previous = std::exchange(m_loading, std::nullopt);
    m_name = name;
    m_content = fingerprint(state);
    m_editedKnown = false;
    return save();
}

FileResult ActiveProfile::saved(const std::string& name, const WorkingState& state) {
    if (m_name.empty() || name != m_name) return {true, {}};
    m_content = fingerprint(state);
    m_editedKnown = false;
    return save();
}

FileResult ActiveProfile::applied(const WorkingState& state) {
    m_keyboard = keyboardFingerprint(state);
    if (m_name.empty()) return {true, {}};
    return save();
}

bool ActiveProfile::keyboardRead(const WorkingState& state) {
    if (m_name.empty() || !m_keyboard || *m_keyboard == keyboardFingerprint(state)) return false;
    drop();
    return true;
}

FileResult ActiveProfile::renamed(const std::string& from, const std::string& to) {
    if (m_previous && m_previous->name == from) m_previous->name = to;
    if (m_name.empty() || from != m_name) return {true, {}};
    m_name = to;
    return save();
}

FileResult ActiveProfile::drop() {
    if (m_name.empty()) return {true, {}};
    m_name.clear();
    m_previous.reset();
    m_editedKnown = false;
    return save();
}

FileResult ActiveProfile::release() {
    if (m_held > 0) --m_held;
    if (m_held > 0 || !std::exchange(m_dirty, false)) return {true, {}};
    return save();
}

FileResult ActiveProfile::save() {
    if (m_held > 0) {
        m_dirty = true;
        return {true, {}};
    }
    if (m_name.empty()) return writeSettingsMember(m_file, "activeProfile", nullptr);
    json::Value a = json::Object{{"name", m_name}, {"state", hex64(m_content)}};
    if (m_keyboard) a.set("keyboard", hex64(*m_keyboard));
    if (m_previous) {
        json::Value p = json::Object{{"name", m_previous->name}, {"working", hex64(m_previous->working)}};
        if (!m_previous->name.empty()) p.set("state", hex64(m_previous->content));
        if (m_previous->keyboard) p.set("keyboard", hex64(*m_previous->keyboard));
        a.set("previous", std::move(p));
    }
    return writeSettingsMember(m_file, "activeProfile", std::move(a));
}

}  // namespace korvex
