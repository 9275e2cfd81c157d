#pragma once
// One SDK client's conversation (docs/openrgb.md), without the socket: bytes
// in, reply bytes out, and what the client asks of the program handed to an
// SdkHost. The protocol version is what packet 40 settled (the lower of the
// client's and ours; 0 until it is asked), and every block is written for it.
// A packet that does not apply to a keyboard (resizing a zone, segments,
// plugins, rescanning) gets a well-formed empty reply where the protocol
// defines one and none where it defines none; an id the protocol does not
// know is skipped by its size. A bad magic or an oversized packet ends the
// connection: nothing after it can be trusted to start a packet.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "openrgb/KeyboardController.h"
#include "openrgb/SdkProtocol.h"

namespace korvex::sdk {

// What a connection asks of the program. Each call that changes something
// returns why it was not done, or empty; the SDK has no way to tell a client,
// so the connection logs it.
class SdkHost {
public:
    virtual ~SdkHost() = default;
    // 1 while the keyboard is there, 0 while it is not.
    virtual std::uint32_t controllerCount() = 0;
    virtual DeviceInfo deviceInfo() = 0;
    // What the keyboard shows now, in the lighting part of an image.
    virtual const SettingsImage& lighting() = 0;
    // The keyboard is to show `lighting` now, for client `client`; nothing of the user's is changed.
    virtual std::string showLighting(const SettingsImage& lighting, const std::string& client) = 0;
    // The same, kept as the user's own lighting (SaveMode).
    virtual std::string saveLighting(const SettingsImage& lighting, const std::string& client) = 0;
    virtual std::vector<std::string> profileNames() = 0;
    virtual std::string saveProfile(const std::string& name) = 0;
    virtual std::string loadProfile(const std::string& name) = 0;
    virtual std::string deleteProfile(const std::string& name) = 0;
    // A request that was not done, and why, for the log.
    virtual void refused(const std::string& client, const std::string& why) = 0;
};

class SdkConnection {
public:
    explicit SdkConnection(SdkHost& host) : m_host(host) {}

    // Takes what the client sent; replies are appended to `out`. False when
    // the connection is to end (closeReason() says why); `out` still holds
    // the replies to everything before the fault.
    bool receive(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& out);

    // Tells the client the device list changed (protocol 1 and later); false
    // when its version has no way to say so. Until it reads the controller
    // again, what it knew is stale and its lighting requests are not taken.
    bool deviceListUpdated(std::vector<std::uint8_t>& out);
    bool stale() const { return m_stale; }
    // Whether it ever asked for lighting (the server gives the keys back when the last such client goes).
    bool drove() const { return m_drove; }

    std::uint32_t version() const { return m_version; }
    // The name it gave, or "" before SetClientName.
    const std::string& clientName() const { return m_name; }
    // Whether part of a packet came and the rest has not.
    bool midPacket() const { return m_framer.midPacket(); }
    const std::string& closeReason() const { return m_closeReason; }
    // Packets handled so far (answered, acted on or skipped).
    std::size_t packets() const { return m_packets; }

private:
    void handle(const Framer::Packet& p, std::vector<std::uint8_t>& out);
    void reply(std::vector<std::uint8_t>& out, std::uint32_t device, std::uint32_t id,
               std::span<const std::uint8_t> body = {}) const;
    // The controller a packet addresses, or false (logged) when there is none.
    bool addressed(const Framer::Packet& p);
    void change(const Framer::Packet& p);

    SdkHost& m_host;
    Framer m_framer;
    std::uint32_t m_version = 0;
    std::string m_name;
    std::string m_closeReason;
    std::size_t m_packets = 0;
    bool m_stale = false;
    bool m_drove = false;
};

}  // namespace korvex::sdk
