// The profile key: the program's own key for cycling the profiles, carried
// into the working state and kept out of the profiles' files.
#include "session/Session.h"

#include <array>
#include <memory>
#include <utility>

#include "keys/KeyLayout.h"
#include "macros/MacroSlots.h"
#include "session/ActiveProfile.h"
#include "session/MapCommand.h"
#include "session/ProfileKey.h"
#include "session/SettingsFile.h"

namespace korvex {

namespace {

// What one key holds in a working state: its record, its key map entry and its enable bit.
struct KeySlot {
    KeyAssignment record;
    std::array<Byte, 4> entry{};
    bool enabled = true;
    bool operator==(const KeySlot&) const = default;
};

KeySlot slotOf(const WorkingState& s, std::size_t k) {
    KeySlot slot;
    slot.record = s.workingTable[k];
    const std::size_t at = regions::DeviceKeyMap.offset + keyMapOffset(k);
    for (std::size_t i = 0; i < slot.entry.size(); ++i) slot.entry[i] = s.workingImage[at + i];
    const unsigned position = KeyLayout[k].position;
    slot.enabled = !hasEnableBit(position) || s.workingImage.keyEnabled(position);
    return slot;
}

void putSlot(WorkingState& s, std::size_t k, const KeySlot& slot) {
    s.workingTable[k] = slot.record;
    const std::size_t at = regions::DeviceKeyMap.offset + keyMapOffset(k);
    for (std::size_t i = 0; i < slot.entry.size(); ++i) s.workingImage[at + i] = slot.entry[i];
    const unsigned position = KeyLayout[k].position;
    if (hasEnableBit(position)) s.workingImage.setKeyEnabled(position, slot.enabled);
}

AssignmentRequest defaultRequest() {
    AssignmentRequest q;
    q.keyCount = AssignmentRequest::kDefaultButton;
    return q;
}

}  // namespace

std::optional<ProfileKeySetting> Session::profileKey() const {
    return profileKeySetting(m_files.settings);
}

std::optional<Session::CarriedKey> Session::carriedKey() const {
    const std::optional<ProfileKeySetting> setting = profileKey();
    if (!setting) return std::nullopt;
    const char* launcher = setting->step < 0 ? kProfilePreviousLauncher : kProfileNextLauncher;
    const std::filesystem::path path = m_files.launchers.empty() ? std::filesystem::path(launcher)
                                                                 : m_files.launchers / launcher;
    const MapRequest m = parseMap(setting->key, "program:" + path.string(), {});
    if (!m.ok) return std::nullopt;
    return CarriedKey{m.keyIndex, mapKeyNameOfKey(m.keyIndex), m.request};
}

bool Session::carryProfileKey(WorkingState& state, const CarriedKey& key) const {
    return buildEntry(state, key.index, key.request).applied();
}

bool Session::holdsCarried(const WorkingState& state, const CarriedKey& key) const {
    auto carried = std::make_unique<WorkingState>(state);
    carryProfileKey(*carried, key);
    return slotOf(*carried, key.index) == slotOf(state, key.index);
}

void Session::restoreUnderKey(WorkingState& state, const CarriedKey& key) {
    // The profile the working state came from: the one loaded into it, else the active one.
    const std::string source = m_active->loadedProfile() ? m_active->loadedProfile()->name : m_active->name();
    m_profileStore.Refresh();
    if (const auto i = source.empty() ? std::nullopt : m_profileStore.find(source)) {
        auto probe = std::make_unique<WorkingState>(state);
        if (m_profileStore.LoadProfile(*i, probe->workingImage, probe->workingTable)) {
            putSlot(state, key.index, slotOf(*probe, key.index));
            recomputeChanged(state);
            return;
        }
    }
    buildEntry(state, key.index, defaultRequest());
}

std::unique_ptr<WorkingState> Session::stateForProfile() {
    auto state = std::make_unique<WorkingState>(*m_state);
    // A key the user gave something else since keeps what the user gave it.
    if (const auto key = carriedKey(); key && holdsCarried(*state, *key)) restoreUnderKey(*state, *key);
    return state;
}

bool Session::ownActionAt(const WorkingState& state, const CarriedKey& key) const {
    auto fresh = std::make_unique<WorkingState>(state);
    buildEntry(*fresh, key.index, defaultRequest());
    KeySlot factory = slotOf(*fresh, key.index);
    const KeySlot own = slotOf(state, key.index);
    // A record in its factory state keeps whatever path bytes it held.
    factory.record.path = own.record.path;
    // The profile key itself, saved into a profile the old way, is nothing of its own either.
    return own != factory && !holdsCarried(state, key);
}

std::vector<std::string> Session::profilesAssigning(const CarriedKey& key) {
    std::vector<std::string> names;
    m_profileStore.Refresh();
    auto probe = std::make_unique<WorkingState>(*m_state);
    for (std::size_t i = 0; i < m_profileStore.profiles().size(); ++i)
        if (m_profileStore.LoadProfile(i, probe->workingImage, probe->workingTable) && ownActionAt(*probe, key))
            names.push_back(m_profileStore.profiles()[i].name);
    return names;
}

ProfileKeyResult Session::setProfileKey(const std::optional<ProfileKeySetting>& wanted) {
    ProfileKeyResult r;
    if (auto refused = profileRefusal(false)) {
        r.error = refused->line();
        return r;
    }
    std::optional<ProfileKeySetting> setting;
    std::optional<CarriedKey> next;
    if (wanted) {
        const MapRequest m = parseMap(wanted->key, "default", {});
        if (!m.ok) {
            r.error = m.error;
            return r;
        }
        setting = ProfileKeySetting{mapKeyNameOfKey(m.keyIndex), wanted->step < 0 ? -1 : 1};
    }
    const std::optional<CarriedKey> before = carriedKey();
    if (FileResult w = setProfileKeySetting(m_files.settings, setting); !w) {
        r.error = "The profile key was not changed: " + w.error.english();
        return r;
    }
    next = carriedKey();
    // The working state follows: the old key gets back what it does under
    // the profile key, the new one carries it; a profile that was not
    // edited is not edited now.
    const std::uint64_t was = ActiveProfile::fingerprint(*m_state);
    if (before && holdsCarried(*m_state, *before) && (!next || next->index != before->index))
        restoreUnderKey(*m_state, *before);
    if (next) carryProfileKey(*m_state, *next);
    m_active->rebased(was, ActiveProfile::fingerprint(*m_state));
    notify(change::Keys | change::Macros);
    if (FileResult saved = saveKeymap(false); !saved)
        r.notes.push_back("The working state was not saved: " + saved.error.english());
    if (next) {
        const std::vector<std::string> own = profilesAssigning(*next);
        if (!own.empty()) {
            std::string list;
            for (const std::string& n : own) list += (list.empty() ? "" : ", ") + n;
            r.notes.push_back("Profiles that give " + next->name + " an action of their own: " + list +
                              ". While " + next->name +
                              " is the profile key it switches profiles there too; their files keep "
                              "their own action, which comes back when the profile key is turned off.");
        }
    }
    return r;
}

}  // namespace korvex
