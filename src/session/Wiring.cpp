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
            error = "virtual keyboard: " + r.error.english();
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
        w->m_wireFd = fd;
        LinkWiring* self = w.get();
        w->m_logged = makeLoggingBackend(*w->m_base, clock, [self](const std::string& line) {
            std::string out = line + "\n";
            std::lock_guard lock(self->m_wireMutex);
            // One write per line: a reader sees whole lines, and nothing waits in a buffer.
            for (std::size_t done = 0; done < out.size();) {
                const ssize_t n = ::write(self->m_wireFd, out.data() + done, out.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;  // a full disk loses the log, never the link
                done += std::size_t(n);
            }
        });
    }
    if (w->m_sim && !options.simState.empty()) {
        LinkWiring* self = w.get();
        std::vector<Byte> kept = w->m_sim->stateBytes();
        w->m_sim->setMemoryListener([self] {
            {
                std::lock_guard lock(self->m_keepMutex);
                self->m_memoryChanged = true;
            }
            self->m_keepWake.notify_one();
        });
        // What the file holds, or would hold: only a change is written.
        w->m_keeper =
            std::thread([self, kept = std::move(kept)]() mutable { self->keepMemory(std::move(kept)); });
    }
    return w;
}

LinkWiring::~LinkWiring() {
    stopKeeping();
    if (m_wireFd >= 0) ::close(m_wireFd);
}

void LinkWiring::keepMemory(std::vector<Byte> kept) {
    std::unique_lock lock(m_keepMutex);
    for (;;) {
        m_keepWake.wait(lock, [&] { return m_memoryChanged || m_stopKeeping; });
        if (!m_memoryChanged) return;
        m_memoryChanged = false;
        lock.unlock();
        std::vector<Byte> now = m_sim->stateBytes();
        bool gaveUp = false;
        if (now != kept) {
            // Whole after a kill at any moment; close() flushes it to the disk.
            if (FileResult r = writeFileAtomically(m_options.simState, now, false); r.ok)
                kept = std::move(now);
            else
                gaveUp = true;  // read-only or gone: close() says so
        }
        lock.lock();
        if (gaveUp) return;
    }
}

void LinkWiring::stopKeeping() {
    if (!m_keeper.joinable()) return;
    m_sim->setMemoryListener(nullptr);
    {
        std::lock_guard lock(m_keepMutex);
        m_stopKeeping = true;
    }
    m_keepWake.notify_one();
    m_keeper.join();
}

FileResult LinkWiring::close() {
    if (m_closed || !m_sim) return {true, {}};
    m_closed = true;
    stopKeeping();
    // What the file holds already (kept as it changed, or never changed) is not written again.
    if (m_loaded && fileHolds(m_options.simState, m_sim->stateBytes())) return {true, {}};
    FileResult r = m_sim->saveState(m_options.simState);
    if (!r.ok) r.error = "virtual keyboard: " + r.error.english();
    return r;
}

}  // namespace korvex
