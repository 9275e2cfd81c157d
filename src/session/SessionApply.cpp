// Apply and the factory reset: starting them (on a worker or in place), their
// outcome, what a reset would lose and when it is refused, discarding edits,
// taking or exporting the keyboard's state, and the save on exit.
#include "session/Session.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "session/ActiveProfile.h"
#include "session/AutoRules.h"
#include "session/ProfileChangeNote.h"
#include "session/SettingsFile.h"

namespace korvex {

Text ActionResult::text() const {
    if (!refusal.empty()) return refusal;
    if (!device.ok()) return device.text();
    if (!save.ok)
        return KORVEX_TEXT("Keyboard", "The keyboard took the settings, but they could not be saved: %1")
            .arg(save.error);
    return {};
}

std::string ActionResult::message() const {
    return text().english();
}

bool Session::busy() const {
    return m_connection->sequenceRunning();
}

EditResult Session::refusedWhileBusy() const {
    if (busy())
        return EditResult::refused(KORVEX_TEXT(
            "Keyboard",
            "the keyboard is busy with an Apply or a factory reset; try again when it has finished"));
    return {};
}

ActionStart Session::beginApply() {
    ActionStart s;
    // The user's lighting goes out with it: a lighting client's gives way.
    if (!busy()) takeLightingBack();
    SequenceStart c = m_connection->beginApply(m_state->workingImage, m_state->syncedImage, m_state->known);
    s.sequence = std::move(c.sequence);
    s.refused.device = c.refused;
    return s;
}

ActionStart Session::beginFactoryReset() {
    ActionStart s;
    if (busy()) {
        s.refused.device = {OperationStatus::Busy};
        return s;
    }
    m_diyEditMode = false;
    takeLightingBack();
    SequenceStart c = m_connection->beginFactoryReset(m_state->workingImage);
    s.sequence = std::move(c.sequence);
    s.refused.device = c.refused;
    if (!s.sequence) notify(change::DiyMode);  // nothing was sent
    return s;
}

ActionResult Session::finishAction(std::unique_ptr<CommandSequence> sequence) {
    if (!sequence) return {};
    SequenceOutcome outcome = m_connection->finish(std::move(sequence));
    return outcome.kind == CommandSequence::Kind::FactoryReset ? finishFactoryReset(std::move(outcome))
                                                               : finishApply(std::move(outcome));
}

ActionResult Session::applyAction() {
    ActionStart s = beginApply();
    if (!s.sequence) {
        notify(change::Link);  // the keyboard may have gone
        return s.refused;
    }
    s.sequence->run();
    return finishAction(std::move(s.sequence));
}

ActionResult Session::startApply() {
    return startOnWorker(beginApply(), ActionKind::Apply);
}

ActionResult Session::startFactoryReset() {
    return startOnWorker(beginFactoryReset(), ActionKind::FactoryReset);
}

ActionResult Session::startOnWorker(ActionStart start, ActionKind kind,
                                    std::function<void(ActionResult&)> after) {
    if (!start.sequence) {
        if (after) after(start.refused);
        notify(change::Link);  // the keyboard may have gone
        return start.refused;
    }
    m_action = std::move(start.sequence);
    m_actionKind = kind;
    m_afterAction = std::move(after);
    m_progress = {};
    notify(change::Link);
    announce(notice::ActionStarted{kind});
    // The worker reports each step and its end through the sink; the session
    // owns the sequence and joins the thread before taking it back.
    CommandSequence* sequence = m_action.get();
    MessageSink* sink = &m_sink;
    std::weak_ptr<Session*> self = m_self;
    m_actionThread = std::thread([sequence, sink, self, kind] {
        sequence->run([sink, self, kind](const SequenceProgress& step) {
            sink->post([self, kind, step] {
                auto s = self.lock();
                if (!s || !*s || !(*s)->m_action) return;
                (*s)->m_progress = step;
                (*s)->announce(notice::ActionProgress{kind, step});
            });
        });
        sink->post([self] {
            if (auto s = self.lock(); s && *s) (*s)->finishWorker();
        });
    });
    return {};
}

void Session::finishWorker() {
    if (!m_action) return;
    // Whoever waits for the end hears it before settings.json is written.
    m_active->holdWrites();
    if (m_actionThread.joinable()) m_actionThread.join();
    const ActionKind kind = m_actionKind.value_or(ActionKind::Apply);
    ActionResult r = finishAction(std::move(m_action));
    m_actionKind.reset();
    m_progress = {};
    auto after = std::move(m_afterAction);
    m_afterAction = nullptr;
    if (after) after(r);
    m_lastAction = r;
    announce(notice::ActionFinished{kind, r});
    m_active->release();
    finishKeymapSave();
}

ActionResult Session::waitForAction() {
    m_lastAction.reset();
    finishWorker();
    return m_lastAction.value_or(ActionResult{});
}

ActionResult Session::finishApply(SequenceOutcome outcome) {
    ActionResult r;
    r.device = outcome.result;
    if (outcome.ran) {
        m_state->workingImage = outcome.working;  // the Win lock folded in
        m_state->syncedImage = outcome.synced;
        m_state->known = outcome.known;
    }
    if (!r.device.ok()) {
        notify(change::Link);  // the keyboard may have gone
        return r;
    }
    m_state->syncedImage = m_state->workingImage;
    commitTable(*m_state);
    r.save = saveKeymap(false);
    // The keyboard holds it now: a profile loaded into it becomes the active one.
    if (const auto promoted = m_active->applied(*m_state)) activeProfileChanged(*promoted);
    notify(change::Link);
    return r;
}

FileResult Session::discardEdits() {
    if (EditResult b = refusedWhileBusy(); !b) return {false, b.error};
    m_state->workingImage = m_state->syncedImage;
    revertTable(*m_state);
    recomputeChanged(*m_state);
    m_diyEditMode = isDiyEffect(m_state->workingImage.effectCode());
    // The working state is the keyboard's again, not a profile loaded into it.
    m_active->dropLoaded();
    notify(change::Everything);
    return saveKeymap(false);
}

FileResult Session::takeKeyboardState(bool dropPending) {
    if (EditResult b = refusedWhileBusy(); !b) return {false, b.error};
    if (const PendingChanges p = pendingChanges(); p.any() && !dropPending)
        // Only korvexctl and the socket ask this, with their own options: English.
        return {false,
                Text::plain("not taking the keyboard's state: " + p.describe() + " saved in " +
                            m_files.keymap.string() + (p.keys + p.settings.size() == 1 ? " is" : " are") +
                            " not applied yet and would be lost; Apply, or read with --discard-pending"
                            " (discardPending in a request)")};
    return discardEdits();
}

namespace {

// Edits of the user's that a reset would drop: a key map that differs only
// where the keyboard was never seen or by the Win lock an Apply folds in is none.
bool userEdits(const PendingChanges& p) {
    return p.keys > 0 || !(p.settings.empty() || p.settings == std::vector<std::string>{"key map"});
}

}  // namespace

Text Session::resetLoses() const {
    const PendingChanges p = pendingChanges();
    if (!userEdits(p)) return {};
    return KORVEX_TEXT("PendingChanges", "Not applied yet and lost by the reset: %1.").arg(p.text());
}

std::string Session::resetRefusal(bool dropPending) const {
    if (dropPending) return {};
    const PendingChanges p = pendingChanges();
    if (!userEdits(p)) return {};
    return "not resetting: " + p.describe() + " saved in " + m_files.keymap.string() +
           (p.keys + p.settings.size() == 1 ? " is" : " are") +
           " not applied yet and would be lost; Apply, or reset with --discard-pending"
           " (discardPending in a request)";
}

std::string Session::keyboardStateIncomplete() const {
    const UnitMask& known = m_state->known;
    if (known.all()) return {};
    std::string names;
    for (const RegionSpec& r : kRegionTable) {
        bool missing = false;
        for (std::size_t u = r.firstUnit; u < r.firstUnit + r.units(); ++u)
            missing = missing || !known.test(u);
        if (missing) names += (names.empty() ? "" : ", ") + std::string(r.name);
    }
    return "the keyboard has not sent all of its settings (" + names + " missing); read it again";
}

FileResult Session::exportKeyboardState(const std::filesystem::path& file, bool replace) const {
    if (std::string why = keyboardStateIncomplete(); !why.empty())
        return {false, Text::plain("not writing " + file.string() + ": " + why)};
    if (!replace) {
        if (Text why = foreignStateFileRefusal(file); !why.empty()) return {false, why};
    }
    return writeStateFile(file, m_state->syncedImage, m_state->syncedTable);
}

FileResult Session::saveOnExit() {
    // An action under way ends first, so what is saved is what the keyboard holds.
    waitForAction();
    return saveKeymap(true);
}

ActionResult Session::factoryReset() {
    ActionStart s = beginFactoryReset();
    if (!s.sequence) return s.refused;
    s.sequence->run();
    return finishAction(std::move(s.sequence));
}

ActionResult Session::finishFactoryReset(SequenceOutcome outcome) {
    ActionResult r;
    r.device = outcome.result;
    WorkingState& s = *m_state;
    if (!r.device.ok()) {
        // The reset did not complete: keymap.bin and the working copies keep
        // the user's state. The keyboard may have reset all the same, so only
        // what the reload read back is known; the next Apply sends the rest.
        if (outcome.ran) {
            copyUnits(outcome.working, s.syncedImage, outcome.arrived);
            s.known = outcome.arrived;
            if (!m_active->name().empty()) {
                m_active->drop();
                activeProfileChanged(ProfileChangeReason::Auto);
            }
        }
        recomputeChanged(s);
        notify(change::Everything);
        return r;
    }
    m_unsaved.reset();
    // What the reload read over the units it reached; the others keep their bytes.
    if (outcome.ran) copyUnits(outcome.working, s.workingImage, outcome.arrived);
    // The keyboard has been told to reset even when it stopped answering
    // part-way: the key table and marks follow it either way.
    s.keyChanged.fill(0);
    auto bits = s.workingImage.keyEnableBits();
    std::fill(bits.begin(), bits.end(), Byte(0xFF));
    s.workingTable = KeyAssignmentTable{};
    resetVkCodes(s.workingTable);
    r.save = saveKeymap(false);
    if (r.save.ok) {
        s.syncedImage = s.workingImage;
        s.known = allUnits();
        commitTable(s);
    }
    // The keyboard holds its factory state now, not a profile.
    m_active->dropLoaded();
    if (!m_active->name().empty()) {
        m_active->drop();
        activeProfileChanged(ProfileChangeReason::Auto);
    }
    notify(change::Everything);
    return r;
}

}  // namespace korvex
