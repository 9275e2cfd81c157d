/*
 * Builds the chain of HID backends a link talks through: the virtual keyboard's or the system's at
 * the bottom, and a logging one around it when a wire log is named. open() gives null and fills in
 * error as soon as one step fails. close() later writes the virtual keyboard's state back if it
 * changed.
 */
#include "session/Wiring.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/SystemHid.h"
#include "platform/WireLog.h"

namespace korvex {

std::unique_ptr<LinkWiring> LinkWiring::open(const LinkOptions& options, Clock& clock, std::string& error) {
    std::unique_ptr<LinkWiring> w(new LinkWiring());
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
        // Only an existing file gives close() something to compare with; after a start without
        // one, m_loaded stays empty and close() saves the state even if nothing changed.
        if (std::filesystem::exists(options.simState, ec))
            w->m_loaded.emplace(w->m_sim->memory(), w->m_sim->version());
        // Plugged first, because setFaults() carries out unplug-after=0 at once only on a plugged
        // keyboard; the other way round one report would get through.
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
        // Any file the user names, a FIFO or a terminal included, but opened
        // without blocking: a FIFO nobody reads is refused at once instead of
        // hanging the start. Writes then block as a log's writes do.
        const int fd = ::open(options.wireLog.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                              0644);
        if (fd < 0) {
            const int e = errno;
            error = "cannot open the wire log " + options.wireLog.string() + ": " +
                    (e == ENXIO ? std::string("it is a FIFO that no program is reading") : std::strerror(e));
            return nullptr;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // From here the FILE owns the descriptor and closes it; only when fdopen fails must fd be
        // closed by hand.
        w->m_wire.reset(::fdopen(fd, "a"));
        if (!w->m_wire) {
            ::close(fd);
            error = "cannot open the wire log " + options.wireLog.string();
            return nullptr;
        }
        LinkWiring* self = w.get();
        w->m_logged = makeLoggingBackend(*w->m_base, clock, [self](const std::string& line) {
            // A line and its newline are two calls; the lock keeps another thread's line from
            // landing between them.
            std::lock_guard lock(self->m_wireMutex);
            std::fputs(line.c_str(), self->m_wire.get());
            std::fputc('\n', self->m_wire.get());
        });
    }
    return w;
}

LinkWiring::~LinkWiring() = default;

FileResult LinkWiring::close() {
    if (m_closed || !m_sim) return {true, {}};
    // Set before saving, so a second call reports success without writing, even when this save
    // fails.
    m_closed = true;
    if (m_loaded && m_loaded->first == m_sim->memory() && m_loaded->second == m_sim->version())
        return {true, {}};
    FileResult r = m_sim->saveState(m_options.simState);
    if (!r.ok) r.error = "virtual keyboard: " + r.error;
    return r;
}

}  // namespace korvex
