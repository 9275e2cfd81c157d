// Report descriptors written out by hand, item by item, and what the parser
// must make of them: the top-level collections in order with usage and
// reports, or an error naming the offending byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ReportDescriptor.h"

namespace korvex {
namespace {

// Splits on any whitespace, so a trailing space, as repeat leaves one, adds no byte. Empty text
// gives an empty vector, which the "empty" case relies on. A word that is not hex makes stoul
// throw.
std::vector<std::uint8_t> hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) out.push_back(std::uint8_t(std::stoul(byte, nullptr, 16)));
    return out;
}

// Adds no separator of its own: a piece must bring its trailing space, as "a4 " does, or the bytes
// would run together into one word.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Short names that keep the tables below readable; each expected report is written as kind, report
// id and size in bits.
constexpr auto In = ReportKind::Input;
constexpr auto Out = ReportKind::Output;
constexpr auto Feat = ReportKind::Feature;

// A boot keyboard: modifiers, reserved byte, six key codes in; five LEDs out.
const std::string kBootKeyboard =
    "05 01 09 06 a1 01 05 07 19 e0 29 e7 15 00 25 01 75 01 95 08 81 02 95 01 75 08 81 01 "
    "95 05 75 01 05 08 19 01 29 05 91 02 95 01 75 03 91 01 "
    "95 06 75 08 15 00 25 65 05 07 19 00 29 65 81 00 c0";

// Four top-level collections with numbered reports: consumer keys (1), system
// control (2), a full key bitmap (3) and a vendor collection (4).
const std::string kFourCollections =
    "05 0c 09 01 a1 01 85 01 15 00 26 ff 03 19 00 2a ff 03 75 10 95 01 81 00 c0 "
    "05 01 09 80 a1 01 85 02 19 81 29 83 15 00 25 01 75 01 95 03 81 02 95 05 81 01 c0 "
    "05 01 09 06 a1 01 85 03 05 07 19 00 29 77 15 00 25 01 75 01 95 78 81 02 c0 "
    "06 00 ff 09 02 a1 01 85 04 15 00 26 ff 00 75 08 95 03 09 02 81 02 c0";

// A mouse: an application collection holding a physical one.
const std::string kNestedMouse =
    "05 01 09 02 a1 01 09 01 a1 00 05 09 19 01 29 03 15 00 25 01 95 03 75 01 81 02 "
    "95 01 75 05 81 01 05 01 09 30 09 31 15 81 25 7f 75 08 95 02 81 06 c0 c0";

// Collections are numbered from 1 in the order they open at the top level. Report id 0 stands for
// a report without an id, and the size in bits leaves the id byte out.
struct Expected {
    int number;
    std::uint16_t page, usage;
    std::vector<ReportUse> reports;
};

// The numbered flag says whether the descriptor uses report ids at all, which decides whether a
// report starts with an id byte.
struct GoodCase {
    const char* what;
    std::string bytes;
    bool numbered;
    std::vector<Expected> collections;
};

// Sizes are report size times report count, summed per kind and id. The boot keyboard's input is 8
// x 1 + 1 x 8 + 6 x 8 = 64 bits and its output 5 x 1 + 1 x 3 = 8. Padding counts as well: the
// system control report is 3 bits of keys and 5 of filler.
TEST(ReportDescriptor, ParsesCollectionsUsagesAndReports) {
    // In the push row, id 1, size 8 and count 1 are saved; the field inside then gives id 2 with 4
    // x 8 = 32 bits, and after the pop the next one is id 1 with 8 bits again. The 4-byte usage is
    // little-endian: 01 00 0c 00 is 0x000c0001, page 0x0c and usage 1, overriding the page 0x01
    // set before it.
    const std::vector<GoodCase> cases = {
        {"boot keyboard, no report ids", kBootKeyboard, false, {{1, 0x01, 0x06, {{In, 0, 64}, {Out, 0, 8}}}}},
        {"four top-level collections with report ids",
         kFourCollections,
         true,
         {{1, 0x0c, 0x01, {{In, 1, 16}}},
          {2, 0x01, 0x80, {{In, 2, 8}}},
          {3, 0x01, 0x06, {{In, 3, 120}}},
          {4, 0xff00, 0x02, {{In, 4, 24}}}}},
        {"nested collections count once", kNestedMouse, false, {{1, 0x01, 0x02, {{In, 0, 24}}}}},
        {"a nested collection between two top-level ones is not numbered",
         "05 01 09 02 a1 01 09 01 a1 00 75 08 95 01 81 02 c0 c0 06 00 ff 09 07 a1 01 75 08 95 02 b1 02 c0",
         false,
         {{1, 0x01, 0x02, {{In, 0, 8}}}, {2, 0xff00, 0x07, {{Feat, 0, 16}}}}},
        {"vendor interface: 9-byte feature, 65-byte input and output",
         "06 00 ff 09 01 a1 01 15 00 26 ff 00 75 08 95 08 09 01 b1 02 95 40 09 02 81 02 95 40 09 03 91 02 c0",
         false,
         {{1, 0xff00, 0x01, {{Feat, 0, 64}, {In, 0, 512}, {Out, 0, 512}}}}},
        {"long items anywhere are skipped",
         "fe 02 10 aa bb 05 01 09 06 a1 01 fe 00 20 75 08 95 01 fe 03 11 01 02 03 81 02 c0 fe 01 00 ff",
         false,
         {{1, 0x01, 0x06, {{In, 0, 8}}}}},
        {"push keeps, pop brings back report id, size and count",
         "06 00 ff 09 01 a1 01 85 01 75 08 95 01 a4 85 02 95 04 81 02 b4 81 02 c0",
         true,
         {{1, 0xff00, 0x01, {{In, 2, 32}, {In, 1, 8}}}}},
        {"a 4-byte usage names its own page",
         "05 01 0b 01 00 0c 00 a1 01 85 05 75 08 95 02 81 02 c0",
         true,
         {{1, 0x0c, 0x01, {{In, 5, 16}}}}},
        {"fields of one report add up, fields outside collections belong to none",
         "75 08 95 01 81 01 05 01 09 06 a1 01 85 07 81 02 95 02 81 02 c0",
         true,
         {{1, 0x01, 0x06, {{In, 7, 24}}}}},
        {"reserved item type skipped", "05 01 09 06 a1 01 0d 00 c0", false, {{1, 0x01, 0x06, {}}}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = hex(c.bytes);
        DescriptorParse r = parseReportDescriptor(bytes);
        // Fatal, because the lines below use the descriptor, which a failed parse does not
        // provide.
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.descriptor->numbered, c.numbered);
        // Fatal too, since the loop indexes both lists by the expected count.
        ASSERT_EQ(r.descriptor->collections.size(), c.collections.size());
        for (std::size_t i = 0; i < c.collections.size(); ++i) {
            const HidCollection& got = r.descriptor->collections[i];
            const Expected& want = c.collections[i];
            EXPECT_EQ(got.number, want.number);
            EXPECT_EQ(got.usagePage, want.page);
            EXPECT_EQ(got.usage, want.usage);
            // Order matters here: reports are listed as they first appear, so the vendor interface
            // has its feature report before input and output.
            EXPECT_EQ(got.reports, want.reports);
        }
    }
}

// Ids belong to a kind: in the added collection id 5 serves both input and output while the
// feature report has 6, and each kind must list just its own. A kind without reports gives an
// empty list.
TEST(ReportDescriptor, ReportIdsAndLengthsPerKind) {
    // The added collection sets no report size. That is a global item, so the 8 bits set in the
    // fourth collection still apply to it.
    const auto bytes =
        hex(kFourCollections + " 06 00 ff 09 03 a1 01 85 05 95 01 81 02 85 06 b1 02 85 05 91 02 c0");
    DescriptorParse r = parseReportDescriptor(bytes);
    ASSERT_TRUE(r) << r.error;
    // Index 4 is collection number 5, as numbers start at 1. With at(), a missing collection
    // throws instead of reading past the end.
    const HidCollection& fifth = r.descriptor->collections.at(4);
    EXPECT_EQ(fifth.reportIds(In), (std::vector<std::uint8_t>{5}));
    EXPECT_EQ(fifth.reportIds(Feat), (std::vector<std::uint8_t>{6}));
    EXPECT_EQ(fifth.reportIds(Out), (std::vector<std::uint8_t>{5}));
    EXPECT_EQ(r.descriptor->collections.at(3).reportIds(Feat), std::vector<std::uint8_t>{});
    // Lengths count the id byte: the event report of the 4th collection is 4 bytes.
    EXPECT_EQ(r.descriptor->collections.at(3).reports.at(0).length(), 4u);
    // The size in brackets is in bytes with the id: 3 fields of 8 bits are 3 bytes, plus 1 for the
    // id.
    EXPECT_EQ(describeCollection(r.descriptor->collections.at(3)),
              "usage page 0xff00 usage 0x0002, input 4 (4 bytes)");
    EXPECT_EQ(hexBytes(hex("05 0c a1")), "05 0c a1");
}

// The error is compared as a whole, so a change of wording in the parser has to be made here as
// well.
struct BadCase {
    const char* what;
    std::string bytes;
    std::string error;
};

// The byte is the offset where the offending item starts: in the first cut-off case whole items
// fill bytes 0 to 5, and the one at 6 wants two data bytes but has one. Faults noticed at the end
// give the descriptor's length instead, such as byte 9 for nine bytes with a collection still
// open.
TEST(ReportDescriptor, RefusesMalformedDescriptorsNamingTheByte) {
    // Oversized sizes and counts are reported at the field that uses them, not where they are set:
    // size 257 is set at byte 6 but named at 11, where the input item starts. For nesting, the
    // first item over the limit is named: after two leading bytes the 33rd push is at 2 + 32 = 34,
    // and the 65th two-byte collection is at 64 x 2 = 128.
    const std::vector<BadCase> cases = {
        {"empty", "", "byte 0: the descriptor is empty"},
        {"cut off in an item's data", "05 01 09 06 a1 01 26 ff", "byte 6: item cut off in its data"},
        {"4-byte item cut off", "05 01 0b 01 00", "byte 2: item cut off in its data"},
        {"long item cut off in its header", "05 01 fe 05", "byte 2: long item cut off in its header"},
        {"long item cut off in its data", "fe 05 00 01 02", "byte 0: long item cut off in its data"},
        {"collection never closed", "05 01 09 06 a1 01 a1 00 c0",
         "byte 9: the descriptor ends inside a collection"},
        {"closing what was never opened", "05 01 09 06 a1 01 c0 c0",
         "byte 7: end of a collection that was never opened"},
        {"pop without push", "05 01 b4 09 06 a1 01 c0", "byte 2: pop without a push"},
        {"report id 0", "05 01 09 06 a1 01 85 00 c0", "byte 6: report id 0 (ids are 1 to 255)"},
        {"report id over 255", "05 01 09 06 a1 01 86 00 01 c0", "byte 6: report id 256 (ids are 1 to 255)"},
        {"no collection at all", "05 01 09 06 75 08", "byte 6: no top-level collection"},
        {"report size beyond the kernel's limit", "05 01 09 06 a1 01 76 01 01 95 01 81 02 c0",
         "byte 11: report size 257 bits is over 256"},
        {"report count beyond the kernel's limit", "05 01 09 06 a1 01 75 01 96 01 40 81 02 c0",
         "byte 11: report count 16385 is over 12288"},
        {"push nested too deep", "05 01 " + repeat("a4 ", 33), "byte 34: push nested deeper than 32"},
        {"collections nested too deep", repeat("a1 00 ", 65) + repeat("c0 ", 65),
         "byte 128: collections nested deeper than 64"},
        {"text, not a descriptor", "68 65 6c 6c 6f 20 77 6f 72 6c 64", "byte 11: no top-level collection"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = hex(c.bytes);
        DescriptorParse r = parseReportDescriptor(bytes);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(ReportDescriptor, EveryPrefixOfAGoodDescriptorEndsInAClearOutcome) {
    for (const std::string& d : {kBootKeyboard, kFourCollections, kNestedMouse}) {
        const auto bytes = hex(d);
        // Starts at 0, so the empty descriptor is covered, and stops short of the full length,
        // which the tests above parse.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            DescriptorParse r = parseReportDescriptor(std::span(bytes).first(n));
            // Each prefix cuts an item or a collection short; a prefix that ends
            // just after a whole collection is a good descriptor of fewer collections.
            if (r)
                EXPECT_LT(r.descriptor->collections.size(), 5u);
            else
                EXPECT_EQ(r.error.rfind("byte ", 0), 0u) << r.error;
        }
    }
}

TEST(ReportDescriptor, RandomBytesGiveADescriptorOrAnError) {
    // A fixed seed repeats the same sequence with a given standard library, so a failure can be
    // reproduced.
    std::mt19937 random(1215);
    // Drawn as int because the standard distribution does not support 8-bit types; 0 to 255 fits
    // the cast below without loss. Both ends are included, so empty input can occur.
    std::uniform_int_distribution<int> byte(0, 255), length(0, 300);
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::uint8_t> bytes(std::size_t(length(random)));
        for (auto& b : bytes) b = std::uint8_t(byte(random));
        DescriptorParse r = parseReportDescriptor(bytes);
        if (!r) {
            ++refused;
            // Searching backwards from position 0 can match just at the start, so this tests that
            // the message begins with "byte ".
            EXPECT_EQ(r.error.rfind("byte ", 0), 0u) << r.error;
        } else {
            // Whatever noise is accepted must still be numbered from 1 without gaps.
            for (std::size_t k = 0; k < r.descriptor->collections.size(); ++k)
                EXPECT_EQ(r.descriptor->collections[k].number, int(k) + 1);
        }
    }
    // Noise is almost never a well-formed descriptor.
    EXPECT_GT(refused, 1900);
}

}  // namespace
}  // namespace korvex
