#include "session/ProfileKey.h"

#include "keys/HostAction.h"
#include "session/ActiveProfile.h"

namespace korvex {

std::optional<int> profileKeyStep(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    if (name == kProfileNextLauncher) return 1;
    if (name == kProfilePreviousLauncher) return -1;
    return std::nullopt;
}

bool ProfileKey::press(Byte code) {
    const KeyAssignmentTable& table = m_session.state().workingTable;
    const auto record = findHostActionRecord(table, code);
    if (!record || table[*record].kind != AssignmentKind::Startup) return false;
    const auto step = profileKeyStep(std::filesystem::path(table[*record].pathText()));
    if (!step) return false;
    m_steps += *step;
    return true;
}

ActionResult ProfileKey::fire() {
    ActionResult r;
    if (m_steps == 0) return r;
    if (m_session.busy()) {
        r.device = {OperationStatus::Busy};
        return r;
    }
    // Edits that are in no profile would be dropped by the switch: the
    // presses wait (they are kept) until the edits are saved or discarded.
    if (m_inFlight.empty() && m_session.holdsUnkeptEdits()) {
        r.refusal = Text::marked("Profiles", kProfileKeyWaits);
        return r;
    }
    // From the switch still out, else from the active profile; the step and
    // the switch's load read the profile folder once.
    const Session::ListingHeld listing(m_session);
    const ProfileResult target = m_session.steppedProfile(m_steps, m_inFlight);
    m_steps = 0;
    if (!target) {
        r.refusal = target.text();
        return r;
    }
    r = m_session.switchProfile(target.name, ProfileChangeReason::Key);
    if (m_session.busy()) m_inFlight = target.name;
    return r;
}

}  // namespace korvex
