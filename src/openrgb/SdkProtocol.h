#pragma once
// The OpenRGB SDK's wire format (docs/openrgb.md): the 16-byte packet header,
// the packet ids up to protocol version 5, the values of the flags and enums
// the controller description carries, and little-endian writing and reading
// of its fields. Standard library only: the server, the tests' own client and
// the fuzz target all build on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::sdk {

// The newest protocol version served. A client that never asks talks version 0.
inline constexpr std::uint32_t kProtocolVersion = 5;
inline constexpr std::uint16_t kDefaultPort = 6742;
// When the default port is taken, the next ones are tried up to this one.
inline constexpr std::uint16_t kLastPort = 6751;

inline constexpr std::array<char, 4> kMagic{'O', 'R', 'G', 'B'};
inline constexpr std::size_t kHeaderSize = 16;
// No request the protocol defines comes near this; a header announcing more
// ends the connection before a byte of it is read.
inline constexpr std::uint32_t kMaxPacketSize = 1u << 20;

namespace packet {
inline constexpr std::uint32_t RequestControllerCount = 0;
inline constexpr std::uint32_t RequestControllerData = 1;
inline constexpr std::uint32_t RequestProtocolVersion = 40;
inline constexpr std::uint32_t SetClientName = 50;
inline constexpr std::uint32_t DeviceListUpdated = 100;
inline constexpr std::uint32_t RequestRescanDevices = 140;
inline constexpr std::uint32_t GetProfileList = 150;
inline constexpr std::uint32_t SaveProfile = 151;
inline constexpr std::uint32_t LoadProfile = 152;
inline constexpr std::uint32_t DeleteProfile = 153;
inline constexpr std::uint32_t GetPluginList = 200;
inline constexpr std::uint32_t PluginSpecific = 201;
inline constexpr std::uint32_t ResizeZone = 1000;
inline constexpr std::uint32_t ClearSegments = 1001;
inline constexpr std::uint32_t AddSegment = 1002;
inline constexpr std::uint32_t UpdateLeds = 1050;
inline constexpr std::uint32_t UpdateZoneLeds = 1051;
inline constexpr std::uint32_t UpdateSingleLed = 1052;
inline constexpr std::uint32_t SetCustomMode = 1100;
inline constexpr std::uint32_t UpdateMode = 1101;
inline constexpr std::uint32_t SaveMode = 1102;
}  // namespace packet

// Controller type (the SDK's device type list): a keyboard.
inline constexpr std::int32_t kDeviceTypeKeyboard = 5;
// Zone type: a matrix of LEDs.
inline constexpr std::int32_t kZoneTypeMatrix = 2;
// A matrix cell without an LED.
inline constexpr std::uint32_t kNoLed = 0xFFFFFFFF;

namespace mode_flag {
inline constexpr std::uint32_t HasSpeed = 1u << 0;
inline constexpr std::uint32_t HasDirectionLR = 1u << 1;
inline constexpr std::uint32_t HasDirectionUD = 1u << 2;
inline constexpr std::uint32_t HasDirectionHV = 1u << 3;
inline constexpr std::uint32_t HasBrightness = 1u << 4;
inline constexpr std::uint32_t HasPerLedColor = 1u << 5;
inline constexpr std::uint32_t HasModeSpecificColor = 1u << 6;
inline constexpr std::uint32_t HasRandomColor = 1u << 7;
inline constexpr std::uint32_t ManualSave = 1u << 8;
inline constexpr std::uint32_t AutomaticSave = 1u << 9;
}  // namespace mode_flag

namespace direction {
inline constexpr std::uint32_t Left = 0;
inline constexpr std::uint32_t Right = 1;
inline constexpr std::uint32_t Up = 2;
inline constexpr std::uint32_t Down = 3;
}  // namespace direction

namespace color_mode {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t PerLed = 1;
inline constexpr std::uint32_t ModeSpecific = 2;
inline constexpr std::uint32_t Random = 3;
}  // namespace color_mode

struct Header {
    std::uint32_t device = 0;
    std::uint32_t id = 0;
    std::uint32_t size = 0;
};

// Header bytes for a packet of `size` bytes.
std::array<std::uint8_t, kHeaderSize> encodeHeader(const Header& h);
// A whole packet: header and body.
std::vector<std::uint8_t> encodePacket(std::uint32_t device, std::uint32_t id,
                                       std::span<const std::uint8_t> body = {});

// Cuts a byte stream into packets. Bytes go in as they come; whole packets
// come out. A bad magic or a size past kMaxPacketSize is a fault the
// connection cannot recover from (no later byte can be trusted to start a
// header), so the framer stops there for good.
class Framer {
public:
    enum class Fault { None, BadMagic, TooLarge };
    struct Packet {
        Header header;
        std::vector<std::uint8_t> body;
    };

    // Takes `bytes`; the packets they complete are appended to `out`.
    Fault feed(std::span<const std::uint8_t> bytes, std::vector<Packet>& out);
    Fault fault() const { return m_fault; }
    // Whether part of a packet has come and the rest not yet.
    bool midPacket() const { return !m_buffer.empty(); }

private:
    Fault m_fault = Fault::None;
    std::vector<std::uint8_t> m_buffer;  // the header so far, then header and body so far
    std::optional<Header> m_header;
};

// RGBColor on the wire: red, green, blue, one unused byte.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

class Writer {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void colour(const Colour& c);
    // Length (counting the terminating NUL) and the text with its NUL.
    void string(std::string_view s);
    void bytes(std::span<const std::uint8_t> b) { m_bytes.insert(m_bytes.end(), b.begin(), b.end()); }
    // Overwrites the 4 bytes at `at` (a size field written before its block).
    void patchU32(std::size_t at, std::uint32_t v);
    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& data() const { return m_bytes; }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads fields off a packet body; any read past the end fails the reader,
// and every later read returns 0 / empty, so a caller checks ok() once.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    Colour colour();
    // A length-prefixed string; the text stops at its first NUL.
    std::string string();
    void skip(std::size_t n);
    bool ok() const { return m_ok; }
    std::size_t remaining() const { return m_ok ? m_bytes.size() - m_at : 0; }
    std::size_t position() const { return m_at; }

private:
    bool take(std::size_t n);
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// A body that is one NUL-terminated string (client name, profile name): the
// text before the first NUL, or all of it when there is none.
std::string bodyText(std::span<const std::uint8_t> body);

}  // namespace korvex::sdk
