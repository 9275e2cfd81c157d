/*
 * Turns packets and their fields into little-endian bytes and back. Outgoing, a Writer builds a
 * body and encodePacket puts the 16-byte header before it. Incoming, Framer::feed gathers stream
 * bytes into whole packets, and a Reader then walks one body field by field. Framer and Reader
 * both keep their state between calls, and a failure in either one sticks.
 */
#include "openrgb/SdkProtocol.h"

#include <algorithm>
#include <cstring>

namespace korvex::sdk {

namespace {
void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t get32(const std::uint8_t* p) {
    // Each byte is widened before its shift, so a top byte of 0x80 or more never lands in the sign
    // bit of an int. Bytes 01 02 00 00 give 513.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
}  // namespace

std::array<std::uint8_t, kHeaderSize> encodeHeader(const Header& h) {
    std::array<std::uint8_t, kHeaderSize> b{};
    std::memcpy(b.data(), kMagic.data(), kMagic.size());
    put32(b.data() + 4, h.device);
    put32(b.data() + 8, h.id);
    put32(b.data() + 12, h.size);
    return b;
}

std::vector<std::uint8_t> encodePacket(std::uint32_t device, std::uint32_t id, std::span<const std::uint8_t> body) {
    const auto h = encodeHeader({device, id, static_cast<std::uint32_t>(body.size())});
    std::vector<std::uint8_t> out(h.begin(), h.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Framer::Fault Framer::feed(std::span<const std::uint8_t> bytes, std::vector<Packet>& out) {
    while (m_fault == Fault::None && !bytes.empty()) {
        if (!m_header) {
            const std::size_t n = std::min(kHeaderSize - m_buffer.size(), bytes.size());
            m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
            bytes = bytes.subspan(n);
            // A wrong magic is told as soon as its bytes are in, not after a whole header.
            const std::size_t magic = std::min(m_buffer.size(), kMagic.size());
            // Only the bytes held so far are compared, and at most the magic's four, so a header
            // that comes in pieces is checked on every call.
            if (!std::equal(m_buffer.begin(), m_buffer.begin() + std::ptrdiff_t(magic), kMagic.begin())) {
                m_fault = Fault::BadMagic;
                break;
            }
            if (m_buffer.size() < kHeaderSize) break;
            Header h{get32(m_buffer.data() + 4), get32(m_buffer.data() + 8), get32(m_buffer.data() + 12)};
            if (h.size > kMaxPacketSize) {
                m_fault = Fault::TooLarge;
                break;
            }
            // From here m_header being set means the body is being gathered; the emptied buffer
            // then counts body bytes alone.
            m_header = h;
            m_buffer.clear();
        }
        // Cannot wrap, as the buffer never takes more than the body lacks. With a size of 10, 4
        // bytes held and 9 coming, 6 are taken and the other 3 start the next header.
        const std::size_t want = m_header->size - m_buffer.size();
        const std::size_t n = std::min(want, bytes.size());
        m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        bytes = bytes.subspan(n);
        if (m_buffer.size() == m_header->size) {
            out.push_back({*m_header, std::move(m_buffer)});
            // A moved-from vector has no promised content, and the next header must start from an
            // empty one.
            m_buffer = {};
            m_header.reset();
        }
    }
    // A header with a body of 0 bytes is whole the moment its last byte comes.
    if (m_fault == Fault::None && m_header && m_header->size == 0) {
        out.push_back({*m_header, {}});
        m_header.reset();
    }
    return m_fault;
}

void Writer::u16(std::uint16_t v) {
    m_bytes.push_back(static_cast<std::uint8_t>(v));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Writer::u32(std::uint32_t v) {
    std::uint8_t b[4];
    put32(b, v);
    m_bytes.insert(m_bytes.end(), b, b + 4);
}

void Writer::colour(const Colour& c) {
    m_bytes.insert(m_bytes.end(), {c.red, c.green, c.blue, 0});
}

void Writer::string(std::string_view s) {
    // A field's length is 16 bits; nothing served comes near it.
    s = s.substr(0, 0xFFFE);
    // The cut above leaves room for the NUL: 65534 + 1 is 65535, the most 16 bits hold. "abc" is
    // written with length 4.
    u16(static_cast<std::uint16_t>(s.size() + 1));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    m_bytes.push_back(0);
}

void Writer::patchU32(std::size_t at, std::uint32_t v) {
    // With 10 bytes written, 6 is the last offset patched; at 7 nothing is written and the caller
    // is not told.
    if (at + 4 <= m_bytes.size()) put32(m_bytes.data() + at, v);
}

bool Reader::take(std::size_t n) {
    // Only checks; the caller moves m_at afterwards. As m_at never passes the end, the subtraction
    // cannot wrap, while m_at + n could for a huge n.
    if (!m_ok || m_bytes.size() - m_at < n) {
        m_ok = false;
        return false;
    }
    return true;
}

std::uint8_t Reader::u8() {
    if (!take(1)) return 0;
    return m_bytes[m_at++];
}

std::uint16_t Reader::u16() {
    if (!take(2)) return 0;
    const std::uint16_t v = std::uint16_t(m_bytes[m_at] | m_bytes[m_at + 1] << 8);
    m_at += 2;
    return v;
}

std::uint32_t Reader::u32() {
    if (!take(4)) return 0;
    const std::uint32_t v = get32(m_bytes.data() + m_at);
    m_at += 4;
    return v;
}

Colour Reader::colour() {
    if (!take(4)) return {};
    Colour c{m_bytes[m_at], m_bytes[m_at + 1], m_bytes[m_at + 2]};
    m_at += 4;
    return c;
}

std::string Reader::string() {
    const std::uint16_t n = u16();
    // When the length itself cannot be read, n is 0, yet take(0) still refuses because the reader
    // has failed.
    if (!take(n)) return {};
    std::string s(reinterpret_cast<const char*>(m_bytes.data() + m_at), n);
    // Moves by the full length before the text is cut at a NUL, so the next field is read from its
    // right place.
    m_at += n;
    if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return s;
}

void Reader::skip(std::size_t n) {
    if (take(n)) m_at += n;
}

std::string bodyText(std::span<const std::uint8_t> body) {
    std::string s(body.begin(), body.end());
    if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return s;
}

}  // namespace korvex::sdk
