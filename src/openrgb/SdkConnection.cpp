/*
 * Turns one client's bytes into replies and lighting changes. receive() cuts the bytes into
 * packets and hands them in order to handle(), which answers queries through reply() and passes
 * lighting packets to change(). change() edits a copy of the host's lighting and gives it back to
 * the host, so a refused request leaves the keyboard as it was. Two pieces of state link the
 * packets: the settled version, which decides how mode blocks are read, and the stale flag, which
 * holds lighting packets back between a device list change and the next controller read.
 */
#include "openrgb/SdkConnection.h"

#include <algorithm>

namespace korvex::sdk {

namespace {

// A name is shown in the window and written to the log: printable ASCII, and short.
constexpr std::size_t kMaxClientName = 64;

// Dropped characters do not count towards the limit: "A\nB" becomes "AB". Bytes from 0x80 up fail
// one of the two comparisons whether char is signed or not.
std::string cleanName(std::string s) {
    std::string out;
    for (char c : s)
        if (c >= 0x20 && c < 0x7F && out.size() < kMaxClientName) out += c;
    return out;
}

}  // namespace

bool SdkConnection::receive(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out) {
    std::vector<Framer::Packet> packets;
    const Framer::Fault fault = m_framer.feed(bytes, packets);
    // Packets completed before a fault are handled first, so their replies are in `out` even when
    // this call ends the connection.
    for (const Framer::Packet& p : packets) {
        ++m_packets;
        handle(p, out);
    }
    switch (fault) {
        case Framer::Fault::None:
            return true;
        case Framer::Fault::BadMagic:
            m_closeReason = "a packet did not start with \"ORGB\"";
            return false;
        case Framer::Fault::TooLarge:
            m_closeReason = "a packet announced more than " + std::to_string(kMaxPacketSize) + " bytes";
            return false;
    }
    return false;
}

// A version 0 client is not marked stale, since it was never told to read the controller again;
// its lighting packets go on being taken.
bool SdkConnection::deviceListUpdated(std::vector<std::uint8_t>& out) {
    if (m_version < 1) return false;
    reply(out, 0, packet::DeviceListUpdated);
    m_stale = true;
    return true;
}

void SdkConnection::reply(std::vector<std::uint8_t>& out, std::uint32_t device, std::uint32_t id,
                          std::span<const std::uint8_t> body) const {
    const auto packet = encodePacket(device, id, body);
    out.insert(out.end(), packet.begin(), packet.end());
}

// With no keyboard the count is 0 and every index is refused; with one, only index 0 passes.
bool SdkConnection::addressed(const Framer::Packet& p) {
    if (p.header.device < m_host.controllerCount()) return true;
    m_host.refused(m_name, "packet " + std::to_string(p.header.id) + " names controller " +
                               std::to_string(p.header.device) + ", and there are " +
                               std::to_string(m_host.controllerCount()));
    return false;
}

void SdkConnection::handle(const Framer::Packet& p, std::vector<std::uint8_t>& out) {
    const std::uint32_t dev = p.header.device;
    switch (p.header.id) {
        case packet::RequestControllerCount: {
            Writer w;
            w.u32(m_host.controllerCount());
            return reply(out, dev, p.header.id, w.data());
        }
        case packet::RequestControllerData: {
            // The block is written for the version the request names (none: 0),
            // never past what this connection settled.
            std::uint32_t version = 0;
            if (p.body.size() >= 4) {
                Reader r(p.body);
                version = std::min(r.u32(), kProtocolVersion);
            }
            // Every request is answered, so a client that asks for a controller
            // that is not there (the keyboard was pulled) does not wait forever.
            if (!addressed(p)) return reply(out, dev, p.header.id);
            // Cleared only past the check above: an empty answer for an absent controller leaves
            // the client stale, and its lighting packets stay refused.
            m_stale = false;
            const auto block = describeController(m_host.deviceInfo(), m_host.lighting(), version);
            return reply(out, dev, p.header.id, block);
        }
        case packet::RequestProtocolVersion: {
            Reader r(p.body);
            const std::uint32_t theirs = r.u32();
            // A body too short for a number settles on 0. The reply carries our own highest
            // version, not the settled one, so the client has to take the lower of the two itself.
            m_version = r.ok() ? std::min(theirs, kProtocolVersion) : 0;
            Writer w;
            w.u32(kProtocolVersion);
            return reply(out, dev, p.header.id, w.data());
        }
        case packet::SetClientName:
            m_name = cleanName(bodyText(p.body));
            return;
        case packet::GetProfileList: {
            Writer w;
            w.u32(0);
            const std::vector<std::string> names = m_host.profileNames();
            w.u16(static_cast<std::uint16_t>(names.size()));
            for (const std::string& n : names) w.string(n);
            // The size counts its own four bytes, so it is filled in last over the 0 written
            // first. With no profiles it is 4 + 2 = 6.
            w.patchU32(0, static_cast<std::uint32_t>(w.size()));
            return reply(out, dev, p.header.id, w.data());
        }
        case packet::SaveProfile:
        case packet::LoadProfile:
        case packet::DeleteProfile: {
            const std::string name = bodyText(p.body);
            std::string why = p.header.id == packet::SaveProfile   ? m_host.saveProfile(name)
                              : p.header.id == packet::LoadProfile ? m_host.loadProfile(name)
                                                                   : m_host.deleteProfile(name);
            if (!why.empty()) m_host.refused(m_name, why);
            return;
        }
        case packet::GetPluginList: {
            // No plugins: a list of none.
            Writer w;
            // Four bytes for this size and two for the count.
            w.u32(6);
            w.u16(0);
            return reply(out, dev, p.header.id, w.data());
        }
        case packet::PluginSpecific:
            // There is no plugin to answer; an empty answer keeps a waiting client from hanging.
            return reply(out, dev, p.header.id);
        case packet::UpdateLeds:
        case packet::UpdateZoneLeds:
        case packet::UpdateSingleLed:
        case packet::SetCustomMode:
        case packet::UpdateMode:
        case packet::SaveMode:
            // Checked before change(), so a packet held back here does not count as having driven
            // the lighting.
            if (m_stale) {
                m_host.refused(m_name, "packet " + std::to_string(p.header.id) +
                                           " was not taken: the device list changed, and the client has not "
                                           "read the controller again");
                return;
            }
            if (addressed(p)) change(p);
            return;
        // Sent by servers, or nothing to do for one fixed keyboard: no reply is defined.
        case packet::DeviceListUpdated:
        case packet::RequestRescanDevices:
        case packet::ResizeZone:
        case packet::ClearSegments:
        case packet::AddSegment:
        default:
            return;
    }
}

void SdkConnection::change(const Framer::Packet& p) {
    // Set before the request is checked, so a refused one counts too.
    m_drove = true;
    SettingsImage next = m_host.lighting();
    Reader r(p.body);
    std::string why;
    bool save = false;
    // Paints LEDs from `first` on in `next`. The count is checked against the bytes left before
    // anything is painted: with 10 bytes left, 10 / 4 = 2, so a count of 3 is refused. Colours
    // past the last LED are ignored, and a list shorter than the keyboard leaves the other LEDs as
    // they were.
    auto colours = [&](std::size_t first) {
        const std::uint16_t n = r.u16();
        if (!r.ok() || r.remaining() / 4 < n) {
            why = "its colour list is cut short";
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Colour c = r.colour();
            if (first + i < leds().size()) setLedColour(next, first + i, c);
        }
    };
    switch (p.header.id) {
        case packet::UpdateLeds:
            r.u32();  // data_size
            colours(0);
            break;
        case packet::UpdateZoneLeds: {
            r.u32();
            const std::uint32_t zone = r.u32();
            // A body too short to hold a zone goes on to colours(), which checks the reader again
            // before it paints.
            if (r.ok() && zone != 0)
                why = "zone " + std::to_string(zone) + " is not the keyboard's one zone";
            else
                colours(0);
            break;
        }
        case packet::UpdateSingleLed: {
            const std::int32_t led = r.i32();
            const Colour c = r.colour();
            if (!r.ok())
                why = "it is cut short";
            else if (led < 0 || std::size_t(led) >= leds().size())
                why = "LED " + std::to_string(led) + " is not one of the " + std::to_string(leds().size());
            else
                setLedColour(next, std::size_t(led), c);
            break;
        }
        case packet::SetCustomMode:
            // Only the effect code changes; the colours and other settings in the copy stay.
            next.effectCode() = modes()[directMode()].effect;
            break;
        // Same body as UpdateMode; the flag only picks which host call takes the result.
        case packet::SaveMode:
            save = true;
            [[fallthrough]];
        case packet::UpdateMode: {
            r.u32();
            const std::int32_t index = r.i32();
            // Read in the layout of the settled version, so a client that never asked for one is
            // read as version 0.
            const std::optional<ModeData> mode = readMode(r, m_version);
            if (!mode)
                why = "its mode block is cut short";
            else if (index < 0)
                why = "mode " + std::to_string(index) + " is not one of the " + std::to_string(modes().size());
            else
                why = applyMode(std::size_t(index), *mode, next);
            break;
        }
        default:
            return;
    }
    // The host is called only when parsing found no fault, and its own refusal ends in the same
    // log line.
    if (why.empty()) why = save ? m_host.saveLighting(next, m_name) : m_host.showLighting(next, m_name);
    if (!why.empty()) m_host.refused(m_name, "packet " + std::to_string(p.header.id) + " was not taken: " + why);
}

}  // namespace korvex::sdk
