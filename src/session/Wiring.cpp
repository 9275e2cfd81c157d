#include "session/Wiring.h"

#include "platform/SystemHid.h"
#include "platform/WireLog.h"

namespace korvex {

std::unique_ptr<LinkWiring> LinkWiring::open(const LinkOptions& options, Clock& clock, std::string& error) {
    std::unique_ptr<LinkWiring> w(new LinkWiring(clock));
    w->m_options = options;
    if (options.simulate) {
        auto faults = SimFaults::parse(options.simFaults, &error);
        if (!faults) {
            error = "--sim-faults: " + error;
            return nullptr;
        }
        w->m_sim = std::make_unique<VirtualKeyboard>(clock);
        if (const FileResult r = w->m_sim->loadState(options.simState); !r.ok) {
            error = "virtual keyboard: " + r.error;
            return nullptr;
        }
        std::error_code ec;
        if (std::filesystem::exists(options.simState, ec))
            w->m_loaded.emplace(w->m_sim->memory(), w->m_sim->version());
        w->m_sim->plug();
        w->m_sim->setFaults(*faults);
        w->m_base = w->m_sim->backend();
    } else {
        if (!options.simFaults.empty()) {
            error = "--sim-faults needs --simulate";
            return nullptr;
        }
        w->m_base = makeSystemHidBackend();
    }
    if (!options.wireLog.empty()) {
        w->m_wire.open(options.wireLog, std::ios::app);
        if (!w->m_wire) {
            error = "cannot open the wire log " + options.wireLog.string();
            return nullptr;
        }
        LinkWiring* self = w.get();
        w->m_logged = makeLoggingBackend(*w->m_base, clock, [self](const std::string& line) {
            std::lock_guard lock(self->m_wireMutex);
            self->m_wire << line << '\n';
        });
    }
    return w;
}

LinkWiring::~LinkWiring() = default;

FileResult LinkWiring::close() {
    if (m_closed || !m_sim) return {true, {}};
    m_closed = true;
    if (m_loaded && m_loaded->first == m_sim->memory() && m_loaded->second == m_sim->version())
        return {true, {}};
    FileResult r = m_sim->saveState(m_options.simState);
    if (!r.ok) r.error = "virtual keyboard: " + r.error;
    return r;
}

}  // namespace korvex
