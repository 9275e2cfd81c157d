// Garbage from both ends of the link: the program reading whatever a confused
// keyboard answers, and the virtual keyboard taking whatever a host sends.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "device/KeyboardProtocol.h"
#include "sim/VirtualKeyboard.h"

namespace {

using namespace korvex;

// Answers every get and read from the fuzz input; fails once it runs dry.
class ScriptedChannel final : public HidChannel {
public:
    explicit ScriptedChannel(std::span<const std::uint8_t> in) : m_in(in) {}
    bool setFeature(std::span<const std::uint8_t>) override { return true; }
    bool getFeature(std::span<std::uint8_t> r) override { return take(r); }
    bool write(std::span<const std::uint8_t>) override { return true; }
    ReadResult read(std::span<std::uint8_t> buf, std::chrono::milliseconds) override {
        if (m_in.empty()) return ReadResult::Error;
        // The first byte decides whether this read times out, so both paths run.
        bool timeout = (m_in[0] & 0x0F) == 0;
        m_in = m_in.subspan(1);
        if (timeout) return ReadResult::Timeout;
        return take(buf) ? ReadResult::Ok : ReadResult::Error;
    }

private:
    bool take(std::span<std::uint8_t> out) {
        std::size_t n = std::min(out.size(), m_in.size());
        std::memcpy(out.data(), m_in.data(), n);
        std::memset(out.data() + n, 0, out.size() - n);
        m_in = m_in.subspan(n);
        return n > 0;
    }
    std::span<const std::uint8_t> m_in;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> in(data, size);
    ManualClock clock;
    {
        ScriptedChannel channel(in);
        KeyboardProtocol p(channel, clock);
        SettingsImage image;
        FirmwareVersion version;
        p.gameModeOnWrite();
        p.readVersion(version);
        p.readEffect(image);
        for (Byte t = 0; t < kColourTripleCount; ++t) p.readColour(image, t);
        p.readGameMode(image);
        p.readReportRate(image);
        p.readResponseTime(image);
        p.readKeyMap(image);
        p.readKeyEnableBits(image);
        for (Byte s = 0; s < kMacroSlotCount; ++s) p.readMacroSlot(image, s);
        for (Byte t = 0; t < kDiyTableCount; ++t) p.readDiyTable(image, t);
        EventReport e;
        std::memcpy(e.bytes.data(), data, std::min(size, e.bytes.size()));
        (void)e.isAcknowledge();
    }
    {
        // The host side sends raw reports of any length and content.
        VirtualKeyboard kb(clock);
        auto backend = kb.backend();
        std::unique_ptr<HidChannel> ch;
        for (auto& i : backend->enumerate())
            if (i.name == "vid_04d9&pid_a125&mi_03") ch = backend->open(i);
        while (!in.empty()) {
            std::uint8_t op = in[0] % 4;
            std::size_t len = std::min<std::size_t>(in.size() - 1, op == 2 ? 65 : 9);
            auto chunk = in.subspan(1, len);
            in = in.subspan(1 + len);
            std::uint8_t buf[65] = {};
            switch (op) {
                case 0: ch->setFeature(chunk); break;
                case 1: ch->getFeature(std::span<std::uint8_t>(buf, 9)); break;
                case 2: ch->write(chunk); break;
                case 3: ch->read(buf, std::chrono::milliseconds(0)); break;
            }
        }
    }
    return 0;
}
