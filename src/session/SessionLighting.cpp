// Live lighting: what a lighting client shows on the keys, paced by the link.
// All of it runs on the owner's thread; a write runs on the live lighting's
// worker thread over the sequence's copies, and its end comes back through the sink.
#include <algorithm>

#include "device/Apply.h"
#include "device/Effects.h"
#include "device/LiveLighting.h"
#include "session/Session.h"
#include "session/SessionLive.h"

namespace korvex {


namespace {

// Only the lighting units of `from` are taken into `to`.
void takeLighting(const SettingsImage& from, SettingsImage& to) {
    copyUnits(from, to, lightingUnits());
}

}  // namespace

const SettingsImage& Session::liveLighting() const {
    if (m_live && m_live->target) return *m_live->target;
    return m_state->syncedImage;
}

std::optional<std::string> Session::liveLightingClient() const {
    if (!m_live || !m_live->target || m_live->restoring) return std::nullopt;
    return m_live->client;
}

const LiveLightingStats& Session::liveLightingStats() const {
    static const LiveLightingStats none;
    return m_live ? m_live->stats : none;
}

void Session::setOpenRgbStatus(const OpenRgbServerStatus& status) {
    if (status == m_openRgb) return;
    m_openRgb = status;
    notify(change::LiveLighting);
}

bool Session::liveLightingWriting() const {
    return m_live && m_live->write;
}

EditResult Session::showLiveLighting(const SettingsImage& lighting, const std::string& client) {
    if (EditResult b = refusedWhileBusy(); !b) return b;
    if (!m_connection->connected()) return EditResult::refused("No Gaming Keyboard Detected!");
    if (m_connection->fullReadRunning())
        return EditResult::refused("the keyboard is still being read; try again in a moment");
    if (std::string bad = checkValues(lighting, lightingUnits()); !bad.empty()) return EditResult::refused(bad);
    if (!m_live) m_live = std::make_unique<Live>();
    Live& l = *m_live;
    const bool starting = !l.target || l.restoring;
    if (!l.target) {
        // The keys show what the keyboard holds until the first write.
        l.shown = m_state->syncedImage;
        l.shownKnown = m_state->known & lightingUnits();
        l.target = m_state->syncedImage;
    }
    ++l.stats.frames;
    const bool same = l.target && (differingUnits(*l.target, lighting) & lightingUnits()).none();
    if (same && !starting) ++l.stats.unchanged;
    takeLighting(lighting, *l.target);
    const bool newClient = l.client != client;
    l.client = client;
    l.restoring = false;
    l.stalled = false;
    l.newestFrame = std::chrono::steady_clock::now();
    pumpLighting();
    // Views hear who drives the keys; a frame alone tells them nothing they
    // show, and re-rendering the window for each of 60 a second would cost it.
    if (starting || newClient) notify(change::LiveLighting);
    return {};
}

EditResult Session::saveLiveLighting(const SettingsImage& lighting, const std::string& client) {
    if (!keymapUnreadable().empty())
        return EditResult::refused(
            KORVEX_TEXT("Keyboard", "keymap.bin could not be read at start; the lighting was not saved: %1")
                .arg(keymapUnreadable()));
    if (EditResult shown = showLiveLighting(lighting, client); !shown) return shown;
    // The user's own lighting from now on: the working copy takes the mode
    // and what the client changed (an edit of another DIY table not applied
    // yet stays), and the synced copy what the keyboard holds once the write is through.
    const UnitMask changed = (differingUnits(lighting, m_state->syncedImage) & lightingUnits())
                                 .set(unitIndex(RegionId::Effect));
    copyUnits(lighting, m_state->workingImage, changed);
    takeLighting(lighting, m_state->syncedImage);
    const UnitMask notYet = differingUnits(m_live->shown, lighting) & lightingUnits();
    m_state->known &= ~notYet;
    m_diyEditMode = m_diyEditMode && isDiyEffect(m_state->workingImage.effectCode());
    notify(change::Lighting | change::DiyColours | change::Link);
    if (FileResult saved = saveKeymap(false); !saved.ok) return EditResult::refused(saved.error);
    return {};
}

void Session::endLiveLighting(bool keep) {
    if (!m_live || !m_live->target) return;
    Live& l = *m_live;
    if (keep) {
        // The client's lighting stays; the keyboard no longer holds the synced
        // copy's, so the next Apply sends it.
        settleLightingWrite();
        if (!l.target) return;
        m_state->known &= ~(lightingUnits() & (differingUnits(l.shown, m_state->syncedImage) | ~l.shownKnown));
        l.target.reset();
        notify(change::LiveLighting | change::Link);
        return;
    }
    l.target = m_state->syncedImage;
    l.restoring = true;
    l.stalled = false;
    pumpLighting();
    notify(change::LiveLighting);
}

void Session::pumpLighting() {
    if (!m_live || m_live->write || !m_live->target || m_live->stalled) return;
    Live& l = *m_live;
    const UnitMask send = (differingUnits(*l.target, l.shown) | ~l.shownKnown) & lightingUnits();
    // Equal to what the keys show: nothing to send. A client gone and the
    // user's lighting back: live lighting is over.
    if (send.none()) {
        if (l.restoring) {
            l.target.reset();
            l.restoring = false;
            notify(change::LiveLighting);
        }
        return;
    }
    SequenceStart s = m_connection->beginLighting(*l.target, l.shown, send);
    if (!s.sequence) return;  // the keyboard is gone or busy: the next frame tries again
    ++l.stats.writes;
    // The last few thousand writes are plenty for any figure drawn from them.
    if (l.stats.waits.size() >= 8192) l.stats.waits.erase(l.stats.waits.begin(), l.stats.waits.begin() + 4096);
    l.writeStarted = std::chrono::steady_clock::now();
    l.stats.waits.push_back(l.writeStarted - l.newestFrame);
    l.write = std::move(s.sequence);
    if (!l.worker) {
        l.worker = std::make_unique<Live::Worker>();
        MessageSink* sink = &m_sink;
        std::weak_ptr<Session*> self = m_self;
        l.worker->ended = [sink, self](std::uint64_t serial) {
            sink->post([self, serial] {
                if (auto me = self.lock(); me && *me) (*me)->finishLightingWrite(serial);
            });
        };
        Live::Worker* w = l.worker.get();
        l.worker->thread = std::thread([w] { w->loop(); });
    }
    l.worker->run(l.write.get(), ++l.writeSerial);
}

SequenceOutcome Session::takeInLightingWrite() {
    Live& l = *m_live;
    l.worker->waitIdle();
    if (l.stats.writeTimes.size() >= 8192)
        l.stats.writeTimes.erase(l.stats.writeTimes.begin(), l.stats.writeTimes.begin() + 4096);
    l.stats.writeTimes.push_back(std::chrono::steady_clock::now() - l.writeStarted);
    SequenceOutcome out = m_connection->finish(std::move(l.write));
    if (out.ran) l.shown = out.synced;
    if (out.result.ok()) {
        l.shownKnown |= out.known;
    } else {
        ++l.stats.failedWrites;
        // What did not get through is not known to be on the keys.
        l.shownKnown &= ~(differingUnits(out.synced, out.working) & out.known);
    }
    return out;
}

void Session::finishLightingWrite(std::uint64_t serial) {
    if (!m_live || !m_live->write || m_live->writeSerial != serial) return;
    Live& l = *m_live;
    const SequenceOutcome out = takeInLightingWrite();
    // A write failed: the next one waits for a new frame.
    if (!out.result.ok()) l.stalled = true;
    // Where the keys now show the synced copy again, the keyboard is known to hold it.
    const UnitMask back = lightingUnits() & l.shownKnown & ~differingUnits(l.shown, m_state->syncedImage);
    const bool regained = (back & ~m_state->known).any();
    m_state->known |= back;
    if (regained) notify(change::Link);
    if (!m_connection->commandOpen()) {
        // The keyboard went away mid-write.
        const std::string client = l.client;
        l.target.reset();
        notify(change::LiveLighting);
        announce(notice::LightingTakenBack{client});
        return;
    }
    pumpLighting();
}

void Session::settleLightingWrite() {
    if (m_live && m_live->write) finishLightingWrite(m_live->writeSerial);
}

void Session::restoreLightingForExit() {
    settleLightingWrite();
    if (!m_live || !m_live->target) return;
    Live& l = *m_live;
    // The keys show the user's lighting when the program is gone; a few writes at most.
    l.target = m_state->syncedImage;
    for (int round = 0; round < 3; ++round) {
        const UnitMask send = (differingUnits(*l.target, l.shown) | ~l.shownKnown) & lightingUnits();
        if (send.none()) break;
        SequenceStart s = m_connection->beginLighting(*l.target, l.shown, send);
        if (!s.sequence) break;
        s.sequence->run();
        const SequenceOutcome out = m_connection->finish(std::move(s.sequence));
        if (!out.ran || !out.result.ok()) break;
        l.shown = out.synced;
        l.shownKnown |= out.known;
    }
    l.target.reset();
}

void Session::dropLighting() {
    if (!m_live) return;
    m_live->target.reset();
    if (m_live->write) {
        m_live->worker->waitIdle();
        m_connection->finish(std::move(m_live->write));
    }
    m_live->worker.reset();
}

void Session::takeLightingBack() {
    if (!m_live) return;
    Live& l = *m_live;
    // The write in flight ends first; no new one follows, as the target goes.
    std::optional<SettingsImage> target = std::move(l.target);
    l.target.reset();
    if (l.write) takeInLightingWrite();
    if (!target) return;
    // What the keys show that the synced copy does not have is unknown: the
    // Apply that follows sends the user's lighting over it.
    const UnitMask stale = lightingUnits() & (differingUnits(l.shown, m_state->syncedImage) | ~l.shownKnown);
    m_state->known &= ~stale;
    const bool wasClient = !l.restoring;
    l.restoring = false;
    notify(change::LiveLighting | change::Link);
    if (wasClient) announce(notice::LightingTakenBack{l.client});
}

}  // namespace korvex
