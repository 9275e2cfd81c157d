/*
 * Builds request bytes for an OpenRGB server and turns the bytes it sends back into plain structs.
 * On the way out, the put helpers append little-endian fields to body builders, and packet puts
 * the header in front of the result. On the way in, splitReplies cuts a received stream into
 * header and body pairs, and parseController walks one controller body with a Cursor. The protocol
 * version is passed in by the caller and decides which fields exist, so it must be the one the
 * block was written for.
 */
#pragma once
// A client of the OpenRGB SDK for the tests, written from the SDK's own
// document and nothing of the server's code: it builds request packets and
// parses the controller data block field by field for a given protocol
// version. Anything it cannot parse fails the parse, so a block that is one
// byte off is caught.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace orgb {

using Bytes = std::vector<std::uint8_t>;

// Low byte first whatever the host's byte order: 0x1234 is appended as 34 12.
inline void put16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
// The length counts the closing NUL, so "abc" becomes 04 00 61 62 63 00. It has 16 bits, which
// limits the text to 65534 bytes.
inline void putString(Bytes& b, const std::string& s) {
    put16(b, std::uint16_t(s.size() + 1));
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}

// The header is 16 bytes: magic, device, id, size. The size counts the body alone, so a request
// without a body carries 0.
inline Bytes packet(std::uint32_t device, std::uint32_t id, const Bytes& body = {}) {
    Bytes b{'O', 'R', 'G', 'B'};
    put32(b, device);
    put32(b, id);
    put32(b, std::uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
inline Bytes u32Body(std::uint32_t v) {
    Bytes b;
    put32(b, v);
    return b;
}
// Unlike putString this writes no length: the size in the packet header is what bounds the text.
inline Bytes textBody(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.push_back(0);
    return b;
}

struct Header {
    std::uint32_t device = 0, id = 0, size = 0;
};

// Reads little-endian fields; a read past the end sets `bad` for good.
struct Cursor {
    // A reference, not a copy: the bytes must outlive the cursor.
    const Bytes& b;
    std::size_t at = 0;
    bool bad = false;
    bool need(std::size_t n) {
        // `at` moves only after a successful check, so it never passes the end and the subtraction
        // cannot wrap. Adding n to `at` instead could overflow for a large n.
        if (bad || b.size() - at < n) bad = true;
        return !bad;
    }
    std::uint16_t u16() {
        if (!need(2)) return 0;
        std::uint16_t v = std::uint16_t(b[at] | b[at + 1] << 8);
        at += 2;
        return v;
    }
    std::uint32_t u32() {
        if (!need(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(b[at + i]) << (8 * i);
        at += 4;
        return v;
    }
    // A string field: its length counts the NUL, which must be there.
    std::string str() {
        const std::uint16_t n = u16();
        // The order matters: need(n) keeps the last index in range, and n == 0 is refused before n
        // - 1 is used as an offset. An empty string therefore arrives as length 1 and a lone NUL.
        if (!need(n) || n == 0 || b[at + n - 1] != 0) {
            bad = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(&b[at]), n - 1);
        at += n;
        return s;
    }
};

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The brightness fields stay 0 when parsed for a version below 3, which does not carry them.
struct Mode {
    std::string name;
    std::int32_t value = 0;
    std::uint32_t flags = 0, speedMin = 0, speedMax = 0, brightnessMin = 0, brightnessMax = 0;
    std::uint32_t coloursMin = 0, coloursMax = 0, speed = 0, brightness = 0, direction = 0, colourMode = 0;
    std::vector<Colour> colours;
};

struct Zone {
    std::string name;
    std::int32_t type = 0;
    std::uint32_t ledsMin = 0, ledsMax = 0, ledsCount = 0;
    std::uint32_t height = 0, width = 0;
    std::vector<std::uint32_t> matrix;
    std::uint16_t segments = 0;
    std::uint32_t flags = 0;
};

struct Controller {
    std::uint32_t dataSize = 0;
    std::int32_t type = 0;
    std::string name, vendor, description, version, serial, location;
    std::int32_t activeMode = 0;
    std::vector<Mode> modes;
    std::vector<Zone> zones;
    std::vector<std::string> ledNames;
    std::vector<std::uint32_t> ledValues;
    std::vector<Colour> colours;
    std::uint16_t displayNames = 0;
    std::uint32_t flags = 0;
};

inline Colour colour(Cursor& c) {
    // A colour takes four bytes; the fourth is stepped over without being checked.
    if (!c.need(4)) return {};
    Colour k{c.b[c.at], c.b[c.at + 1], c.b[c.at + 2]};
    c.at += 4;
    return k;
}

// Must keep the same field order and version conditions as the mode loop in parseController, so
// that a mode read from a server can be sent back to it.
inline void writeMode(Bytes& b, const Mode& m, std::uint32_t version) {
    putString(b, m.name);
    put32(b, std::uint32_t(m.value));
    put32(b, m.flags);
    put32(b, m.speedMin);
    put32(b, m.speedMax);
    if (version >= 3) {
        put32(b, m.brightnessMin);
        put32(b, m.brightnessMax);
    }
    put32(b, m.coloursMin);
    put32(b, m.coloursMax);
    put32(b, m.speed);
    if (version >= 3) put32(b, m.brightness);
    put32(b, m.direction);
    put32(b, m.colourMode);
    put16(b, std::uint16_t(m.colours.size()));
    for (const Colour& k : m.colours) b.insert(b.end(), {k.r, k.g, k.b, 0});
}

// UpdateMode / SaveMode body: data_size, mode index, mode block.
inline Bytes modeBody(std::int32_t index, const Mode& m, std::uint32_t version) {
    Bytes inner;
    put32(inner, std::uint32_t(index));
    writeMode(inner, m, version);
    Bytes b;
    // data_size counts its own four bytes too, hence the + 4.
    put32(b, std::uint32_t(inner.size() + 4));
    b.insert(b.end(), inner.begin(), inner.end());
    return b;
}

inline Bytes ledsBody(const std::vector<Colour>& colours) {
    Bytes b;
    // The total covers this size field, the 16-bit count and four bytes per colour: three colours
    // give 4 + 2 + 12 = 18.
    put32(b, std::uint32_t(4 + 2 + 4 * colours.size()));
    put16(b, std::uint16_t(colours.size()));
    for (const Colour& k : colours) b.insert(b.end(), {k.r, k.g, k.b, 0});
    return b;
}

// Fields are read without a check after each one: once the cursor is bad, every read gives zero or
// an empty value, and the test at the end refuses the whole block.
inline std::optional<Controller> parseController(const Bytes& body, std::uint32_t version) {
    Cursor c{body};
    Controller d;
    d.dataSize = c.u32();
    d.type = std::int32_t(c.u32());
    d.name = c.str();
    if (version >= 1) d.vendor = c.str();
    d.description = c.str();
    d.version = c.str();
    d.serial = c.str();
    d.location = c.str();
    // The mode count comes before the active mode, and the modes themselves only after both.
    const std::uint16_t modes = c.u16();
    d.activeMode = std::int32_t(c.u32());
    // Stopping on `bad` keeps a large count in a truncated block from adding thousands of empty
    // entries; the later loops do the same.
    for (std::uint16_t i = 0; i < modes && !c.bad; ++i) {
        Mode m;
        m.name = c.str();
        m.value = std::int32_t(c.u32());
        m.flags = c.u32();
        m.speedMin = c.u32();
        m.speedMax = c.u32();
        if (version >= 3) {
            m.brightnessMin = c.u32();
            m.brightnessMax = c.u32();
        }
        m.coloursMin = c.u32();
        m.coloursMax = c.u32();
        m.speed = c.u32();
        if (version >= 3) m.brightness = c.u32();
        m.direction = c.u32();
        m.colourMode = c.u32();
        const std::uint16_t n = c.u16();
        for (std::uint16_t k = 0; k < n && !c.bad; ++k) m.colours.push_back(colour(c));
        d.modes.push_back(m);
    }
    const std::uint16_t zones = c.u16();
    for (std::uint16_t i = 0; i < zones && !c.bad; ++i) {
        Zone z;
        z.name = c.str();
        z.type = std::int32_t(c.u32());
        z.ledsMin = c.u32();
        z.ledsMax = c.u32();
        z.ledsCount = c.u32();
        // Length in bytes of the matrix map, 0 when the zone has none. It covers height, width and
        // the cells: a 2 by 3 map has 8 + 4 * 6 = 32.
        const std::uint16_t len = c.u16();
        if (len > 0) {
            const std::size_t start = c.at;
            z.height = c.u32();
            z.width = c.u32();
            // Widened before multiplying, so that with a 64-bit size_t the product of two 32-bit
            // values cannot wrap to a small count.
            for (std::size_t k = 0; k < std::size_t(z.height) * z.width && !c.bad; ++k) z.matrix.push_back(c.u32());
            if (c.at - start != len) c.bad = true;  // the length must cover the map exactly
        }
        if (version >= 4) {
            z.segments = c.u16();
            // Segments are read only to move past them; the zone keeps just their number.
            for (std::uint16_t s = 0; s < z.segments && !c.bad; ++s) {
                c.str();
                c.u32();
                c.u32();
                c.u32();
            }
        }
        if (version >= 5) z.flags = c.u32();
        d.zones.push_back(z);
    }
    const std::uint16_t leds = c.u16();
    for (std::uint16_t i = 0; i < leds && !c.bad; ++i) {
        d.ledNames.push_back(c.str());
        d.ledValues.push_back(c.u32());
    }
    const std::uint16_t colours = c.u16();
    for (std::uint16_t i = 0; i < colours && !c.bad; ++i) d.colours.push_back(colour(c));
    if (version >= 5) {
        d.displayNames = c.u16();
        // The names are checked as strings but dropped; only their count is kept.
        for (std::uint16_t i = 0; i < d.displayNames && !c.bad; ++i) c.str();
        d.flags = c.u32();
    }
    // Every byte accounted for, and data_size says how many there are.
    if (c.bad || c.at != body.size() || d.dataSize != body.size()) return std::nullopt;
    return d;
}

}  // namespace orgb

namespace orgb {

struct Reply {
    Header header;
    Bytes body;
};

// Cuts what a server sent into packets; nullopt when it is not whole packets with the magic.
inline std::optional<std::vector<Reply>> splitReplies(const Bytes& stream) {
    // An empty stream gives an empty list, not nullopt.
    std::vector<Reply> out;
    std::size_t at = 0;
    while (at < stream.size()) {
        // The length test comes first, so the magic is compared only when a whole header is there.
        if (stream.size() - at < 16 || std::memcmp(&stream[at], "ORGB", 4) != 0) return std::nullopt;
        // Named rather than passed as a temporary, because the cursor below refers to it.
        Bytes h(stream.begin() + std::ptrdiff_t(at + 4), stream.begin() + std::ptrdiff_t(at + 16));
        Cursor c{h};
        Reply r;
        // Braces evaluate their items left to right, so the three reads fill device, id and size
        // in the order they were sent; function arguments would not promise that.
        r.header = {c.u32(), c.u32(), c.u32()};
        at += 16;
        if (stream.size() - at < r.header.size) return std::nullopt;
        r.body.assign(stream.begin() + std::ptrdiff_t(at), stream.begin() + std::ptrdiff_t(at + r.header.size));
        at += r.header.size;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace orgb
