/*
 * Reads JSON text into a tree of Value nodes and writes such a tree back as compact text with no
 * whitespace. parse() runs a one-shot recursive descent parser that moves a single position
 * through the text and stops at the first error; write() walks the tree and appends to one string.
 * Both sides and isUtf8() share one strict UTF-8 check, so malformed bytes are refused on reading
 * and replaced on writing. Numbers carry their source digits next to the double, which lets a
 * value that was read and written again keep its exact spelling.
 */
#include "platform/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvex::json {

namespace {

// From here up a double can no longer tell neighbouring integers apart. The integer constructors
// keep the decimal digits from this magnitude on, and writeValue prints whole doubles as integers
// only below it.
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53


// One shared null that outlives every caller, so operator[] can return a reference even when there
// is nothing to refer to.
const Value& nullValue() {
    static const Value v;
    return v;
}

// The length of the UTF-8 sequence at s[i], or 0 when none starts there.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    // The byte at i is read before any length check, so callers must pass i below s.size().
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid; this check also keeps the loop
    // below inside the view.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point that needs a sequence of n bytes, indexed by n. It rejects overlong
    // forms: C0 80 decodes to 0, which is below 0x80, so it is not accepted as a second spelling
    // of NUL. UTF-16 surrogates and values above U+10FFFF are refused as well.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Encodes without checking the code point; string() has already refused lone surrogates and joined
// pairs. For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Each method starts at m_pos and, on success, leaves it just past what it consumed. A false
// return means m_error is set and the whole parse is abandoned, so partly filled outputs are never
// handed out. The parser holds only a view, so the text must outlive it.
class Parser {
public:
    Parser(std::string_view text, std::size_t maxDepth) : m_s(text), m_maxDepth(maxDepth) {}

    ParseResult run() {
        ParseResult r;
        skipSpace();
        Value v;
        if (!value(v, 0)) {
            // The position is where reading stopped, which can be just past the offending
            // character: hex4() and the escape switch step over a character before judging it.
            r.error = m_error + " at byte " + std::to_string(m_pos);
            return r;
        }
        skipSpace();
        // A document is exactly one value; only whitespace may follow it, so "1 2" is an error.
        if (m_pos != m_s.size()) {
            r.error = "unexpected text after the value at byte " + std::to_string(m_pos);
            return r;
        }
        r.value = std::move(v);
        return r;
    }

private:
    // Returns false so that callers can write "return fail(...)"; the first message is the one
    // kept.
    bool fail(const char* what) {
        if (m_error.empty()) m_error = what;
        return false;
    }

    void skipSpace() {
        while (m_pos < m_s.size() &&
               (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }

    bool literal(std::string_view word) {
        // substr() shortens itself at the end of the text, so a cut-off "tr" compares unequal
        // instead of reading past the end. For "truex" the word matches and the caller then trips
        // over the x.
        if (m_s.substr(m_pos, word.size()) != word) return fail("unknown literal");
        m_pos += word.size();
        return true;
    }

    // Callers skip whitespace first. depth counts the containers already open: with m_maxDepth 1,
    // "[1]" is accepted, while the inner array of "[[1]]" arrives with depth 2 and fails. This
    // bounds the recursion on deeply nested input.
    bool value(Value& out, std::size_t depth) {
        if (m_pos >= m_s.size()) return fail("unexpected end of text");
        switch (m_s[m_pos]) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = Value(std::move(s));
                return true;
            }
            case 't':
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            default:
                return number(out);
        }
    }

    bool object(Value& out, std::size_t depth) {
        if (depth > m_maxDepth) return fail("nested too deeply");
        ++m_pos;  // {
        Object o;
        skipSpace();
        if (m_pos < m_s.size() && m_s[m_pos] == '}') {
            ++m_pos;
            out = Value(std::move(o));
            return true;
        }
        for (;;) {
            skipSpace();
            // Also reached after a comma, so a trailing comma as in {"a":1,} fails here.
            if (m_pos >= m_s.size() || m_s[m_pos] != '"') return fail("expected a member name");
            std::string key;
            if (!string(key)) return false;
            skipSpace();
            if (m_pos >= m_s.size() || m_s[m_pos] != ':') return fail("expected ':'");
            ++m_pos;
            skipSpace();
            Value v;
            if (!value(v, depth)) return false;
            // Members stay in text order and duplicate names are all kept; operator[] later finds
            // the first of them.
            o.emplace_back(std::move(key), std::move(v));
            skipSpace();
            if (m_pos >= m_s.size()) return fail("unexpected end of text");
            if (m_s[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_s[m_pos] == '}') {
                ++m_pos;
                out = Value(std::move(o));
                return true;
            }
            return fail("expected ',' or '}'");
        }
    }

    bool array(Value& out, std::size_t depth) {
        if (depth > m_maxDepth) return fail("nested too deeply");
        ++m_pos;  // [
        Array a;
        skipSpace();
        if (m_pos < m_s.size() && m_s[m_pos] == ']') {
            ++m_pos;
            out = Value(std::move(a));
            return true;
        }
        for (;;) {
            skipSpace();
            // After a comma a value is required: in "[1,]" the ']' reaches number(), which refuses
            // it.
            Value v;
            if (!value(v, depth)) return false;
            a.push_back(std::move(v));
            skipSpace();
            if (m_pos >= m_s.size()) return fail("unexpected end of text");
            if (m_s[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_s[m_pos] == ']') {
                ++m_pos;
                out = Value(std::move(a));
                return true;
            }
            return fail("expected ',' or ']'");
        }
    }

    bool hex4(std::uint32_t& v) {
        // Checked once for all four digits, so the loop can index without further tests.
        if (m_pos + 4 > m_s.size()) return fail("short \\u escape");
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = m_s[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= std::uint32_t(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        return true;
    }

    bool string(std::string& out) {
        ++m_pos;  // "
        for (;;) {
            if (m_pos >= m_s.size()) return fail("unterminated string");
            const char c = m_s[m_pos];
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Control characters below 0x20 must be escaped in JSON. This test comes before the
            // UTF-8 check, which would accept them as one-byte sequences.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                const std::size_t n = utf8Length(m_s, m_pos);
                if (n == 0) return fail("a string is not UTF-8");
                out.append(m_s.substr(m_pos, n));
                m_pos += n;
                continue;
            }
            if (++m_pos >= m_s.size()) return fail("unterminated string");
            const char e = m_s[m_pos++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    // A code point beyond U+FFFF is written as two escapes, high half first, so a
                    // low half met here has no partner.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone low surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (m_s.substr(m_pos, 2) != "\\u") return fail("lone high surrogate");
                        m_pos += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("lone high surrogate");
                        // Each half carries ten bits. For D83D DE00 that is 0x10000 + (0x3D << 10)
                        // + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default:
                    return fail("unknown escape");
            }
        }
    }

    bool number(Value& out) {
        const std::size_t start = m_pos;
        auto digits = [&] {
            const std::size_t from = m_pos;
            while (m_pos < m_s.size() && m_s[m_pos] >= '0' && m_s[m_pos] <= '9') ++m_pos;
            return m_pos - from;
        };
        if (m_pos < m_s.size() && m_s[m_pos] == '-') ++m_pos;
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // rejects the 1.
        if (m_pos < m_s.size() && m_s[m_pos] == '0')
            ++m_pos;
        else if (digits() == 0)
            return fail("unexpected character");
        if (m_pos < m_s.size() && m_s[m_pos] == '.') {
            ++m_pos;
            if (digits() == 0) return fail("bad number");
        }
        if (m_pos < m_s.size() && (m_s[m_pos] == 'e' || m_s[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_s.size() && (m_s[m_pos] == '+' || m_s[m_pos] == '-')) ++m_pos;
            if (digits() == 0) return fail("bad number");
        }
        // strtod reads the C locale's form here: the grammar above allows no other.
        const std::string text(m_s.substr(start, m_pos - start));
        const double d = std::strtod(text.c_str(), nullptr);
        // A literal such as 1e999 overflows to infinity, which JSON could not express when written
        // back.
        if (!std::isfinite(d)) return fail("number out of range");
        // The source text is kept so that 1.50 is written again as 1.50, and 9007199254740993
        // survives although the double rounds it to 9007199254740992.
        out = Number{d, text};
        return true;
    }

    std::string_view m_s;
    std::size_t m_pos = 0;
    std::size_t m_maxDepth;
    std::string m_error;
};

void writeString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            // Six characters and the terminator, which fit the buffer.
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
        } else {
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                // Only the one bad byte is replaced, then decoding resumes at the next: C3 28
                // becomes U+FFFD followed by "(". The output is therefore valid UTF-8 whatever the
                // input was.
                out += "\xEF\xBF\xBD";  // U+FFFD
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Value& v) {
    if (v.isNull()) {
        out += "null";
    } else if (v.isBool()) {
        out += v.asBool() ? "true" : "false";
    } else if (v.isNumber()) {
        const double d = v.asNumber();
        if (!v.numberText().empty()) {
            // What was read (checked against the grammar then), or exact digits.
            out += v.numberText();
        } else if (!std::isfinite(d)) {
            // JSON has no spelling for infinity or NaN.
            out += "null";
        } else if (d == std::floor(d) && std::fabs(d) < kExactIntegers) {
            // Whole numbers are written without a fraction or exponent, so 3.0 gives 3. The
            // magnitude test keeps the cast within range.
            out += std::to_string(static_cast<long long>(d));
        } else {
            char buf[32];
            // Seventeen significant digits are enough to read the same double back, at the price
            // of longer text: 0.1 becomes 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", d);
            // A locale with a decimal comma would break the grammar.
            for (char* p = buf; *p; ++p)
                if (*p == ',') *p = '.';
            out += buf;
        }
    } else if (v.isString()) {
        writeString(out, v.asString());
    } else if (v.isArray()) {
        out += '[';
        bool first = true;
        for (const Value& e : v.asArray()) {
            if (!first) out += ',';
            first = false;
            writeValue(out, e);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : v.asObject()) {
            if (!first) out += ',';
            first = false;
            writeString(out, k);
            out += ':';
            writeValue(out, e);
        }
        out += '}';
    }
}

}  // namespace

// The digits are stored only where the double may have lost some; smaller integers leave the text
// empty and are printed from the double.
Value::Value(long long n)
    : m_v(Number{double(n), std::fabs(double(n)) >= kExactIntegers ? std::to_string(n) : std::string()}) {}

Value::Value(unsigned long long n)
    : m_v(Number{double(n), double(n) >= kExactIntegers ? std::to_string(n) : std::string()}) {}

// Never rounds or clamps: with bounds 0 and 255, 255 is returned, while 256 and 3.5 give none. The
// spelling does not matter, so 1e2 counts as 100. NaN fails the floor comparison and infinity the
// range.
std::optional<std::int64_t> Value::asInteger(std::int64_t lo, std::int64_t hi) const {
    if (!isNumber()) return std::nullopt;
    const double d = asNumber();
    if (d != std::floor(d) || d < double(lo) || d > double(hi)) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// A lookup in something that is no object gives null too, so chained lookups such as v["a"]["b"]
// need no checks between them. A missing member and one that holds null look the same to the
// caller.
const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return nullValue();
    for (const auto& [k, v] : asObject())
        if (k == key) return v;
    return nullValue();
}

// A null value turns into an empty object first, so nested objects can be built from nothing. An
// existing member is replaced in place and keeps its position; a new one goes to the end, which is
// also the order write() uses.
Value& Value::set(std::string key, Value v) {
    if (isNull()) m_v = Object{};
    Object& o = asObject();
    for (auto& [k, e] : o)
        if (k == key) return e = std::move(v);
    o.emplace_back(std::move(key), std::move(v));
    return o.back().second;
}

ParseResult parse(std::string_view text, std::size_t maxDepth) {
    return Parser(text, maxDepth).run();
}

std::string write(const Value& v) {
    std::string out;
    writeValue(out, v);
    return out;
}

// Applies the same rule as string() does to raw bytes, so overlong forms and encoded surrogates
// fail; empty text passes.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

}  // namespace korvex::json
