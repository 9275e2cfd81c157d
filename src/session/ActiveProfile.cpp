/*
 * Keeps two records over the same fingerprints: the active profile (m_name, m_content) and the
 * loaded one (m_loaded) that waits for the keyboard. loaded() fills the second, applied() moves it
 * into the first, and edited() compares the working state's fingerprint with m_content. Changes to
 * either record end in save(), which skips the write when the JSON text is what settings.json
 * already holds and postpones it while holdWrites() is in force. load() rebuilds both records from
 * that text, after which mend() and keyboardRead() can test them against what was really found at
 * start-up.
 */
#include "session/ActiveProfile.h"

#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>

#include "keys/WorkingState.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a: xor first, then multiply. The running hash is a parameter, so a second block can be
// hashed as the continuation of a first one.
std::uint64_t fnv(std::uint64_t h, std::span<const Byte> bytes) {
    for (Byte b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
    return h;
}

// Pads to 16 digits because parseHex64() accepts no other length: 0xff becomes "00000000000000ff".
// to_chars writes no terminator, so the string is cut at r.ptr.
std::string hex64(std::uint64_t v) {
    char buf[17] = {};
    auto r = std::to_chars(buf, buf + 16, v, 16);
    std::string s(buf, r.ptr);
    return std::string(16 - s.size(), '0') + s;
}

// The end pointer is checked as well as the error code, since from_chars stops without error at
// the first character that is no hex digit: "12zz" padded to 16 characters would otherwise pass as
// a number.
std::optional<std::uint64_t> parseHex64(const json::Value& v) {
    if (!v.isString() || v.asString().size() != 16) return std::nullopt;
    const std::string& s = v.asString();
    std::uint64_t n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

}  // namespace

// save() stores these words in settings.json and load() takes a word it does not recognise as
// User, so changing one loses the reason in records already written.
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
    // Every view asks for the "(edited)" mark after every change, and the
    // hash goes byte by byte over 200 KB: the last states hashed are kept,
    // and a state equal to one of them (a compare is many times faster than
    // the hash) takes its fingerprint from there.
    struct Seen {
        std::unique_ptr<SettingsImage> image;
        std::unique_ptr<KeyAssignmentTable> table;
        std::uint64_t print = 0;
    };
    // Being per thread, the kept states need no lock. The two slots are overwritten in turn
    // through `next`, so switching back and forth between two states hashes each of them once.
    thread_local std::array<Seen, 2> seen;
    thread_local std::size_t next = 0;
    for (const Seen& s : seen)
        if (s.image && std::memcmp(s.image->bytes().data(), state.workingImage.bytes().data(), kImageSize) == 0 &&
            std::memcmp(s.table->bytes().data(), state.workingTable.bytes().data(), kAssignmentTableSize) == 0)
            return s.print;
    // The folding and masking happen on a copy, so asking for a fingerprint leaves the working
    // state untouched.
    auto image = std::make_unique<SettingsImage>(state.workingImage);
    image->foldWinLock();
    // Folding the Win lock in clears bits 6 and 7 of its byte, which carry
    // no key: they say nothing about an edit.
    image->bytes()[regions::WinLockBitsByte] &= 0x3F;
    // The key table continues the image's hash, so a change in either one alters the single
    // result.
    const std::uint64_t print = fnv(fnv(kFnvOffset, image->bytes()), state.workingTable.bytes());
    Seen& s = seen[next];
    next = (next + 1) % seen.size();
    // The image is kept as it came, before the Win lock was folded in, because the lookup above
    // compares with the raw working image.
    s.image = std::make_unique<SettingsImage>(state.workingImage);
    s.table = std::make_unique<KeyAssignmentTable>(state.workingTable);
    s.print = print;
    return print;
}

std::uint64_t ActiveProfile::keyboardFingerprint(const WorkingState& state) {
    return fnv(kFnvOffset, state.syncedImage.bytes());
}

static std::optional<ProfileChangeReason> reasonByName(const json::Value& v) {
    for (ProfileChangeReason r :
         {ProfileChangeReason::User, ProfileChangeReason::Tray, ProfileChangeReason::Cli,
          ProfileChangeReason::Dbus, ProfileChangeReason::Key, ProfileChangeReason::Auto})
        if (v.isString() && v.asString() == reasonName(r)) return r;
    return std::nullopt;
}

// Resets the fields first, so an incomplete record leaves no remains of an earlier one.
void ActiveProfile::load() {
    m_name.clear();
    m_keyboard.reset();
    m_loaded.reset();
    m_frozen.reset();
    m_editedKnown = false;
    const json::Value settings = readSettingsFile(m_file);
    // Remembers the member in the same text form that save() produces, which lets save() recognise
    // an unchanged record.
    m_onDisk = json::write(settings["activeProfile"]);
    const json::Value& a = settings["activeProfile"];
    // Read before the active record, whose check below may return early: a loaded profile is valid
    // with no active one beside it.
    if (const json::Value& l = a["loaded"]; l["name"].isString() && !l["name"].asString().empty()) {
        if (const auto content = parseHex64(l["state"]))
            m_loaded = Loaded{l["name"].asString(), *content,
                              reasonByName(l["by"]).value_or(ProfileChangeReason::User),
                              parseHex64(l["before"]).value_or(0)};
    }
    // Only a whole record counts: a name without its fingerprint could never say "edited".
    const auto content = parseHex64(a["state"]);
    if (!a["name"].isString() || a["name"].asString().empty() || !content) return;
    m_name = a["name"].asString();
    m_content = *content;
    // A missing or malformed value leaves this empty, and keyboardRead() then has nothing to
    // compare and keeps the profile.
    m_keyboard = parseHex64(a["keyboard"]);
}

bool ActiveProfile::edited(const WorkingState& state) const {
    if (m_name.empty()) return false;
    // The frozen mark goes before the cached one, so stateChanged() during a switch cannot alter
    // what is shown.
    if (m_frozen) return *m_frozen;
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

// edited() returns the frozen mark when there is one, so a second freeze() keeps the first mark
// instead of judging the new working state.
void ActiveProfile::freeze(const WorkingState& state) {
    const bool mark = edited(state);
    m_frozen = mark;
}

void ActiveProfile::thaw() {
    m_frozen.reset();
    m_editedKnown = false;
}

// The active name and fingerprint stay as they are until applied(), so edited() now measures the
// new working state against the old profile.
FileResult ActiveProfile::loaded(const std::string& name, const WorkingState& state,
                                 ProfileChangeReason reason, std::uint64_t before) {
    m_loaded = Loaded{name, fingerprint(state), reason, before};
    m_editedKnown = false;
    return save();
}

bool ActiveProfile::mend(const WorkingState& state) {
    if (!m_loaded) return false;
    const std::uint64_t now = fingerprint(state);
    // The load is forgotten only when the state equals `before` and not `content`. With content A
    // and before B, reading B drops it. Reading A means the load arrived, and any third value
    // means edits followed, so both keep it.
    if (now == m_loaded->content || now != m_loaded->before) return false;
    m_loaded.reset();
    save();
    return true;
}

FileResult ActiveProfile::dropLoaded() {
    if (!m_loaded) return {true, {}};
    m_loaded.reset();
    return save();
}

FileResult ActiveProfile::restoreLoaded(std::optional<Loaded> before) {
    if (m_loaded == before) return {true, {}};
    m_loaded = std::move(before);
    return save();
}

// One name can be both loaded and active, so both records are checked and each takes the new
// fingerprint, with a single write at the end.
FileResult ActiveProfile::saved(const std::string& name, const WorkingState& state) {
    bool changed = false;
    if (m_loaded && m_loaded->name == name) m_loaded->content = fingerprint(state), changed = true;
    if (!m_name.empty() && name == m_name) {
        m_content = fingerprint(state);
        m_editedKnown = false;
        changed = true;
    }
    return changed ? save() : FileResult{true, {}};
}

// Only a record equal to `before` moves along. With content A and a change from A to C, the
// content becomes C and the profile stays unedited. If the state had already been edited to B, the
// change from B to C leaves A alone and the mark remains.
FileResult ActiveProfile::rebased(std::uint64_t before, std::uint64_t after) {
    bool changed = false;
    if (m_loaded && m_loaded->content == before) m_loaded->content = after, changed = true;
    if (!m_name.empty() && m_content == before) m_content = after, changed = true;
    m_editedKnown = false;
    return changed && before != after ? save() : FileResult{true, {}};
}

std::optional<ProfileChangeReason> ActiveProfile::applied(const WorkingState& state) {
    m_keyboard = keyboardFingerprint(state);
    m_frozen.reset();
    m_editedKnown = false;
    std::optional<ProfileChangeReason> promoted;
    if (m_loaded) {
        // The keyboard holds the loaded profile (with any edits made since): it is the active one now.
        const bool same = m_name == m_loaded->name && m_content == m_loaded->content;
        m_name = m_loaded->name;
        // Takes the fingerprint from the time of the load, not of the state just applied, so edits
        // made between the two still show as "(edited)".
        m_content = m_loaded->content;
        // Applying the same profile with the same content again reports no change, though the
        // loaded record is still cleared.
        if (!same) promoted = m_loaded->reason;
        m_loaded.reset();
    }
    if (m_name.empty() && !promoted) {
        (void)save();
        return std::nullopt;
    }
    (void)save();
    return promoted;
}

bool ActiveProfile::keyboardRead(const WorkingState& state) {
    if (m_name.empty() || !m_keyboard || *m_keyboard == keyboardFingerprint(state)) return false;
    drop();
    return true;
}

// Fingerprints are untouched because the content is the same, so the edited mark survives a
// rename.
FileResult ActiveProfile::renamed(const std::string& from, const std::string& to) {
    bool changed = false;
    if (m_loaded && m_loaded->name == from) m_loaded->name = to, changed = true;
    if (!m_name.empty() && from == m_name) m_name = to, changed = true;
    return changed ? save() : FileResult{true, {}};
}

// Leaves m_loaded alone: a profile waiting for the next Apply can still become active. The
// keyboard fingerprint may stay in memory, since save() writes it only beside a name.
FileResult ActiveProfile::drop() {
    if (m_name.empty()) return {true, {}};
    m_name.clear();
    m_editedKnown = false;
    return save();
}

bool ActiveProfile::deleted(const std::string& name) {
    if (m_loaded && m_loaded->name == name) {
        m_loaded.reset();
        // When the name is also the active one, drop() below writes the file, so both removals go
        // out in one write.
        if (name != m_name) (void)save();
    }
    if (m_name.empty() || name != m_name) return false;
    drop();
    return true;
}

FileResult ActiveProfile::release() {
    if (m_held > 0) --m_held;
    // While other holds remain, the short-circuit leaves m_dirty set. With two holds and one
    // postponed save, the first release() writes nothing and the second writes the file.
    if (m_held > 0 || !std::exchange(m_dirty, false)) return {true, {}};
    return save();
}

FileResult ActiveProfile::save() {
    if (m_held > 0) {
        // Success here means only that the write is postponed; a failure to write shows up in the
        // result of release().
        m_dirty = true;
        return {true, {}};
    }
    // Stays null when there is neither an active nor a loaded profile, which replaces the old
    // record in the file.
    json::Value a = nullptr;
    if (!m_name.empty() || m_loaded) a = json::Object{};
    if (!m_name.empty()) {
        a.set("name", m_name);
        a.set("state", hex64(m_content));
        if (m_keyboard) a.set("keyboard", hex64(*m_keyboard));
    }
    if (m_loaded)
        a.set("loaded", json::Object{{"name", m_loaded->name},
                                     {"state", hex64(m_loaded->content)},
                                     {"by", std::string(reasonName(m_loaded->reason))},
                                     {"before", hex64(m_loaded->before)}});
    // Written only when it says something new: a switch undone leaves the file as it was.
    std::string text = json::write(a);
    if (m_onDisk && *m_onDisk == text) return {true, {}};
    FileResult r = writeSettingsMember(m_file, "activeProfile", std::move(a));
    // Updated only after a successful write, so after a failure the next save() of the same record
    // tries again.
    if (r) m_onDisk = std::move(text);
    return r;
}

}  // namespace korvex
