/*
 * Wraps a backend so that the channels it opens report their traffic as text lines. LoggingBackend
 * passes listing and probing straight on and puts a LoggingChannel around each channel it opens;
 * that channel stamps a report with the clock, formats it and hands it to the sink. The channels
 * refer to the sink inside the backend, and the wrapped backend and the clock are only referred
 * to, so these must stay alive while in use.
 */
#include "platform/WireLog.h"

#include <cstdio>

namespace korvex {

std::string formatWireLine(std::chrono::nanoseconds since, const char* kind,
                           std::span<const std::uint8_t> bytes) {
    char stamp[32];
    // 1234567 ns is printed as "1.235 ".
    std::snprintf(stamp, sizeof stamp, "%.3f ", std::chrono::duration<double, std::milli>(since).count());
    std::string s = std::string(stamp) + kind;
    // By hand rather than one snprintf per byte: the line is made between two
    // reports, where every microsecond lengthens the pause.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t at = s.size();
    // Three characters a byte, a blank and two digits, which the loop fills exactly.
    s.resize(at + bytes.size() * 3);
    for (std::uint8_t v : bytes) {
        s[at++] = ' ';
        s[at++] = kHex[v >> 4];
        s[at++] = kHex[v & 0x0F];
    }
    return s;
}

namespace {

class LoggingChannel final : public HidChannel {
public:
    LoggingChannel(std::unique_ptr<HidChannel> inner, Clock& clock, WireSink& sink)
        : m_inner(std::move(inner)), m_clock(clock), m_sink(sink) {}
    bool setFeature(std::span<const std::uint8_t> r) override {
        // Logged before sending, so a report that then fails still has its line.
        log("SET", r);
        return m_inner->setFeature(r);
    }
    bool getFeature(std::span<std::uint8_t> r) override {
        bool ok = m_inner->getFeature(r);
        // The buffer holds an answer only after success, so a failed request leaves no line.
        if (ok) log("GET", r);
        return ok;
    }
    bool write(std::span<const std::uint8_t> r) override {
        log("WRITE", r);
        return m_inner->write(r);
    }
    ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds t) override {
        ReadResult r = m_inner->read(buf, t);
        // The kind follows from the size of the caller's buffer, not from the content: 4 bytes or
        // fewer is an event.
        if (r == ReadResult::Ok) log(buf.size() <= 4 ? "EVENT" : "READ", buf);
        return r;
    }
    int readyFd() const override { return m_inner->readyFd(); }

private:
    void log(const char* kind, std::span<const std::uint8_t> bytes) {
        // Without a sink neither the clock is read nor a line built.
        if (m_sink) m_sink(formatWireLine(m_clock.now(), kind, bytes));
    }
    std::unique_ptr<HidChannel> m_inner;
    Clock& m_clock;
    WireSink& m_sink;
};

class LoggingBackend final : public HidBackend {
public:
    LoggingBackend(HidBackend& inner, Clock& clock, WireSink sink)
        : m_inner(inner), m_clock(clock), m_sink(std::move(sink)) {}
    std::vector<HidDeviceInfo> enumerate() override { return m_inner.enumerate(); }
    std::optional<HidAttributes> probe(const HidDeviceInfo& i) override { return m_inner.probe(i); }
    std::unique_ptr<HidChannel> open(const HidDeviceInfo& i) override {
        auto ch = m_inner.open(i);
        if (!ch) return nullptr;
        return std::make_unique<LoggingChannel>(std::move(ch), m_clock, m_sink);
    }

private:
    HidBackend& m_inner;
    Clock& m_clock;
    WireSink m_sink;  // outlives every channel: channels die before the backend
};

}  // namespace

std::unique_ptr<HidBackend> makeLoggingBackend(HidBackend& inner, Clock& clock, WireSink sink) {
    return std::make_unique<LoggingBackend>(inner, clock, std::move(sink));
}

}  // namespace korvex
