#pragma once
// A small JSON reader and writer for the control protocol: values, a parser
// that refuses anything past a nesting depth and anything that is not UTF-8,
// and a writer that produces one line (no raw control characters, so a
// written value never spans lines).
//
// Numbers are kept as doubles, and a number that was read keeps its text as
// well: written again it is the same characters, so an id of any size or
// form (2^64, 0.1, 1e3) comes back exactly as it was sent, and a member of a
// file this program does not know is written back as it was. Integers past
// 2^53 made here keep their exact digits the same way.
// Plain values; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvex::json {

class Value;
using Array = std::vector<Value>;
// Members in the order they were added or read; the first of two equal keys wins at lookup.
using Object = std::vector<std::pair<std::string, Value>>;

// A number: its value, and the text it was read from or that says it exactly
// (empty: the value says it).
struct Number {
    double value = 0;
    std::string text;
    // Equal values are equal numbers, however they are written.
    bool operator==(const Number& other) const { return value == other.value; }
};

class Value {
public:
    Value() = default;  // null
    Value(std::nullptr_t) {}
    Value(bool b) : m_v(b) {}
    Value(int n) : m_v(Number{double(n), {}}) {}
    Value(unsigned n) : m_v(Number{double(n), {}}) {}
    Value(long n) : Value(static_cast<long long>(n)) {}
    Value(long long n);
    Value(unsigned long n) : Value(static_cast<unsigned long long>(n)) {}
    Value(unsigned long long n);
    Value(double d) : m_v(Number{d, {}}) {}
    Value(Number n) : m_v(std::move(n)) {}
    Value(const char* s) : m_v(std::string(s)) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(std::string_view s) : m_v(std::string(s)) {}
    Value(Array a) : m_v(std::move(a)) {}
    Value(Object o) : m_v(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isNumber() const { return std::holds_alternative<Number>(m_v); }
    bool isString() const { return std::holds_alternative<std::string>(m_v); }
    bool isArray() const { return std::holds_alternative<Array>(m_v); }
    bool isObject() const { return std::holds_alternative<Object>(m_v); }

    bool asBool() const { return std::get<bool>(m_v); }
    double asNumber() const { return std::get<Number>(m_v).value; }
    // The number's exact text when it has one (it was read, or is an integer
    // past 2^53); empty otherwise.
    const std::string& numberText() const { return std::get<Number>(m_v).text; }
    const std::string& asString() const { return std::get<std::string>(m_v); }
    const Array& asArray() const { return std::get<Array>(m_v); }
    Array& asArray() { return std::get<Array>(m_v); }
    const Object& asObject() const { return std::get<Object>(m_v); }
    Object& asObject() { return std::get<Object>(m_v); }

    // A whole number in [lo, hi], or nothing.
    std::optional<std::int64_t> asInteger(std::int64_t lo = -(std::int64_t(1) << 53),
                                          std::int64_t hi = std::int64_t(1) << 53) const;

    // The member `key` of an object; null for a missing key or a non-object.
    const Value& operator[](std::string_view key) const;
    // Adds (or replaces) a member; the value becomes an object if it was null.
    Value& set(std::string key, Value v);

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, Number, std::string, Array, Object> m_v;
};

inline constexpr std::size_t kMaxDepth = 32;

struct ParseResult {
    std::optional<Value> value;
    std::string error;  // one line: what is wrong and where
};

// Parses one JSON text (surrounding white space allowed, nothing after it).
// Strings must be UTF-8; \u escapes, surrogate pairs included, become UTF-8.
ParseResult parse(std::string_view text, std::size_t maxDepth = kMaxDepth);

// The value as compact JSON on one line. Strings are written as UTF-8 with
// control characters, quote and backslash escaped; a byte sequence that is
// not UTF-8 is written as U+FFFD. A number with its text is written as that
// text; others that are whole are written without a fraction, NaN and
// infinities (which JSON lacks) as null.
std::string write(const Value& v);

// Whether `s` is well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view s);

}  // namespace korvex::json
