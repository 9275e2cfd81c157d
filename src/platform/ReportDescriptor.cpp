/*
 * Walks a HID report descriptor item by item and keeps, for each top-level collection, its usage
 * and the size of its reports. Parser::run decodes an item's prefix and value and hands it to
 * main, global or local: global and local items only set state, and main items use that state to
 * open collections and add up fields. A handler returns an empty string to go on, or a problem
 * that ends the parse with the offset of the item at fault. describeCollection and hexBytes turn
 * the result and raw bytes into text.
 */
#include "platform/ReportDescriptor.h"

#include <algorithm>
#include <cstdio>

namespace korvex {

namespace {

// Item encoding (HID 1.11, 6.2.2): a prefix byte with tag (4 bits), type
// (2 bits) and size code (2 bits: 0, 1, 2 or 4 data bytes); 0xFE starts a long
// item whose next two bytes are its data size and tag.
constexpr std::uint8_t kLongItemPrefix = 0xFE;
enum ItemType : std::uint8_t { kMain = 0, kGlobal = 1, kLocal = 2, kReserved = 3 };
enum MainTag : std::uint8_t {
    kInput = 0x8,
    kOutput = 0x9,
    kCollection = 0xA,
    kFeature = 0xB,
    kEndCollection = 0xC
};
enum GlobalTag : std::uint8_t {
    kUsagePage = 0x0,
    kReportSize = 0x7,
    kReportId = 0x8,
    kReportCount = 0x9,
    kPush = 0xA,
    kPop = 0xB
};
enum LocalTag : std::uint8_t { kUsage = 0x0, kUsageMinimum = 0x1 };

// Values that stay in force from item to item until another global item changes them; unlike
// Locals, a main item does not clear them.
struct Globals {
    std::uint16_t usagePage = 0;
    std::uint32_t reportSize = 0;
    std::uint32_t reportCount = 0;
    std::uint8_t reportId = 0;
};

// The first usage named since the last main item: what a collection is.
struct Locals {
    bool haveUsage = false;
    std::uint16_t page = 0;
    std::uint16_t usage = 0;
};

// Good for one run: the result is moved out at the end, and the bytes are only viewed, so they
// must outlive the parse.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    DescriptorParse run() {
        DescriptorParse result;
        if (m_bytes.empty()) return fail(result, 0, "the descriptor is empty");
        std::size_t at = 0;
        while (at < m_bytes.size()) {
            const std::size_t start = at;
            const std::uint8_t prefix = m_bytes[at++];
            if (prefix == kLongItemPrefix) {
                // Long items carry vendor data only; no tag is defined for them.
                if (m_bytes.size() - at < 2) return fail(result, start, "long item cut off in its header");
                const std::size_t size = m_bytes[at];
                // Steps over both the size byte and the tag byte.
                at += 2;
                if (m_bytes.size() - at < size) return fail(result, start, "long item cut off in its data");
                at += size;
                continue;
            }
            static constexpr std::size_t kSizes[] = {0, 1, 2, 4};
            const std::size_t size = kSizes[prefix & 0x3];
            // Compares with what is left rather than adding to the position; as it never passes
            // the end, the subtraction cannot wrap.
            if (m_bytes.size() - at < size) return fail(result, start, "item cut off in its data");
            std::uint32_t value = 0;
            // Data bytes come lowest first. The item 06 00 FF has size code 2, type 1 and tag 0,
            // so it is a global usage page with the value 0xFF00.
            for (std::size_t k = 0; k < size; ++k) value |= std::uint32_t(m_bytes[at + k]) << (8 * k);
            at += size;
            const auto type = ItemType((prefix >> 2) & 0x3);
            const std::uint8_t tag = prefix >> 4;
            std::string problem;
            if (type == kMain)
                problem = main(tag, value);
            else if (type == kGlobal)
                problem = global(tag, value, size);
            else if (type == kLocal)
                local(tag, value, size);
            // Reserved item types are skipped, as the HID core does.
            if (!problem.empty()) return fail(result, start, problem);
        }
        // An end without a start is caught in main; a start without an end shows only here, once
        // the items have run out.
        if (m_depth > 0) return fail(result, m_bytes.size(), "the descriptor ends inside a collection");
        if (m_result.collections.empty()) return fail(result, m_bytes.size(), "no top-level collection");
        result.descriptor = std::move(m_result);
        return result;
    }

private:
    // Drops the descriptor so that a caller never sees a half-read one beside an error.
    static DescriptorParse fail(DescriptorParse& r, std::size_t offset, const std::string& what) {
        r.descriptor.reset();
        r.error = "byte " + std::to_string(offset) + ": " + what;
        return r;
    }

    std::string main(std::uint8_t tag, std::uint32_t) {
        std::string problem;
        switch (tag) {
            case kCollection:
                if (m_depth >= kMaxCollectionDepth)
                    return "collections nested deeper than " + std::to_string(kMaxCollectionDepth);
                // Only a collection opened at depth 0 gets an entry. Nested ones just raise the
                // depth, so their fields are counted in the top-level collection around them.
                if (m_depth == 0) {
                    HidCollection c;
                    c.number = int(m_result.collections.size()) + 1;
                    // With no usage named before it, the collection takes the global usage page
                    // and usage 0.
                    c.usagePage = m_locals.haveUsage ? m_locals.page : m_globals.usagePage;
                    c.usage = m_locals.usage;
                    m_result.collections.push_back(std::move(c));
                }
                ++m_depth;
                break;
            case kEndCollection:
                if (m_depth == 0) return "end of a collection that was never opened";
                --m_depth;
                break;
            case kInput:
                problem = field(ReportKind::Input);
                break;
            case kOutput:
                problem = field(ReportKind::Output);
                break;
            case kFeature:
                problem = field(ReportKind::Feature);
                break;
            default:
                break;  // reserved main tags carry nothing we read
        }
        // Usages belong to the next main item only, so an ending collection or an input field
        // clears them too. The early returns above skip this, but they end the parse.
        m_locals = {};
        return problem;
    }

    std::string field(ReportKind kind) {
        // Checked before the multiplication below: at most 256 * 12288 = 3145728 bits come from
        // one field, which fits in 32 bits.
        if (m_globals.reportSize > kMaxReportSizeBits)
            return "report size " + std::to_string(m_globals.reportSize) + " bits is over " +
                   std::to_string(kMaxReportSizeBits);
        if (m_globals.reportCount > kMaxReportCount)
            return "report count " + std::to_string(m_globals.reportCount) + " is over " +
                   std::to_string(kMaxReportCount);
        // Fields outside every collection belong to no channel; the HID core
        // accepts them, so they are passed over rather than refused.
        if (m_depth == 0) return {};
        // The last entry is the collection still open, since a new one is added only at depth 0.
        auto& reports = m_result.collections.back().reports;
        const std::uint32_t bits = m_globals.reportSize * m_globals.reportCount;
        // A report may be declared in several fields, which are summed under its kind and id.
        // Eight fields of 1 bit and then three of 8 bits under one id make 8 + 24 = 32 bits, a
        // length of 5 bytes with the id.
        auto it = std::find_if(reports.begin(), reports.end(), [&](const ReportUse& r) {
            return r.kind == kind && r.id == m_globals.reportId;
        });
        if (it == reports.end())
            reports.push_back({kind, m_globals.reportId, bits});
        else
            it->bits = std::min<std::uint32_t>(it->bits + bits, 0xFFFFFFFFu - 7);
        return {};
    }

    std::string global(std::uint8_t tag, std::uint32_t value, std::size_t size) {
        switch (tag) {
            case kUsagePage:
                m_globals.usagePage = std::uint16_t(value);
                break;
            case kReportSize:
                m_globals.reportSize = value;
                break;
            case kReportCount:
                m_globals.reportCount = value;
                break;
            case kReportId:
                // An item without data also reads as 0. Id 0 is refused because in ReportUse it
                // stands for a descriptor without ids.
                if (size == 0 || value == 0 || value > 0xFF)
                    return "report id " + std::to_string(value) + " (ids are 1 to 255)";
                m_globals.reportId = std::uint8_t(value);
                m_result.numbered = true;
                break;
            case kPush:
                if (m_stack.size() >= kMaxGlobalStack)
                    return "push nested deeper than " + std::to_string(kMaxGlobalStack);
                // Saves a copy; the current values stay in force after the push.
                m_stack.push_back(m_globals);
                break;
            case kPop:
                if (m_stack.empty()) return "pop without a push";
                // Brings back all four values together, the report id included.
                m_globals = m_stack.back();
                m_stack.pop_back();
                break;
            default:
                break;
        }
        return {};
    }

    void local(std::uint8_t tag, std::uint32_t value, std::size_t size) {
        // The first usage wins, and the start of a usage range counts as one. Later usages before
        // the same main item are ignored.
        if ((tag != kUsage && tag != kUsageMinimum) || m_locals.haveUsage) return;
        m_locals.haveUsage = true;
        // A 4-byte usage names its own page in its upper half.
        m_locals.page = size == 4 ? std::uint16_t(value >> 16) : m_globals.usagePage;
        m_locals.usage = std::uint16_t(value);
    }

    std::span<const std::uint8_t> m_bytes;
    ReportDescriptor m_result;
    Globals m_globals;
    std::vector<Globals> m_stack;
    Locals m_locals;
    // Collections open at this point, nested ones included; 0 means outside all of them.
    std::size_t m_depth = 0;
};

const char* kindName(ReportKind k) {
    switch (k) {
        case ReportKind::Input:
            return "input";
        case ReportKind::Output:
            return "output";
        case ReportKind::Feature:
            return "feature";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace

// Ids in order of first appearance, each once even if the list holds the same kind and id twice.
std::vector<std::uint8_t> HidCollection::reportIds(ReportKind kind) const {
    std::vector<std::uint8_t> ids;
    for (const ReportUse& r : reports)
        if (r.kind == kind && std::find(ids.begin(), ids.end(), r.id) == ids.end()) ids.push_back(r.id);
    return ids;
}

DescriptorParse parseReportDescriptor(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).run();
}

std::string describeCollection(const HidCollection& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "usage page 0x%04x usage 0x%04x", c.usagePage, c.usage);
    std::string s = buf;
    // Sizes are wire lengths with the id byte, so they are one more than the data bytes.
    for (const ReportUse& r : c.reports)
        s += std::string(", ") + kindName(r.kind) + " " + std::to_string(r.id) + " (" +
             std::to_string(r.length()) + " bytes)";
    if (c.reports.empty()) s += ", no reports";
    return s;
}

std::string hexBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!s.empty()) s += ' ';
        s += kDigits[b >> 4];
        s += kDigits[b & 0xF];
    }
    return s;
}

}  // namespace korvex
