/*
 * Pins down the byte format of recorded key and mouse events, the text lines shown for them, and
 * the edits made to a stored sequence. An event takes two bytes, or four when its delay needs the
 * extended form, and a zero key code or the 190-byte limit ends the data. The tests build on each
 * other in that order: decoding first, then lines computed from decoded events, then insert,
 * remove and delay changes by byte position. Each macro holds a device and a display sequence that
 * must match in everything but key codes, so edits are checked on both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MacroTestSupport.h"
#include "macros/EventSequences.h"
#include "macros/MacroEvent.h"
#include "macros/MacroLines.h"

namespace korvex {
namespace {

using namespace test;

// Bit 7 of the first byte is the release flag and the low seven bits are the delay. The value 127
// in those bits marks the extended form, whose delay follows the key code as two bytes, high byte
// first. So 126 is the largest inline delay, and 127 itself already needs four bytes: 7F 41 00 7F.
TEST(MacroEventCodec, EncodingPicksInlineBelow127AndExtendedFrom127) {
    struct Case {
        bool released;
        unsigned delay;
        Bytes bytes;
        // Differs from the requested delay only above 60000, where encoding clamps: 60001 is
        // stored as EA 60 and reads back as 60000.
        unsigned decodedDelay;
    };
    const Case cases[] = {
        {false, 0, {0x00, 0x41}, 0},
        {false, 1, {0x01, 0x41}, 1},
        {true, 1, {0x81, 0x41}, 1},
        {false, 126, {0x7E, 0x41}, 126},
        {true, 126, {0xFE, 0x41}, 126},
        {false, 127, {0x7F, 0x41, 0x00, 0x7F}, 127},
        {true, 127, {0xFF, 0x41, 0x00, 0x7F}, 127},
        {false, 200, {0x7F, 0x41, 0x00, 0xC8}, 200},
        {false, 60000, {0x7F, 0x41, 0xEA, 0x60}, 60000},
        {true, 60000, {0xFF, 0x41, 0xEA, 0x60}, 60000},
        {true, 60001, {0xFF, 0x41, 0xEA, 0x60}, 60000},
        {false, 1000000, {0x7F, 0x41, 0xEA, 0x60}, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.released << " " << c.delay);
        const EncodedMacroEvent e = encodeMacroEvent(c.released, c.delay, 0x41);
        EXPECT_EQ(Bytes(e.view().begin(), e.view().end()), c.bytes);

        // The zeroed array puts a zero code right after the copied event, so the end of the data
        // must equal the size of this one event.
        MacroSequence s{};
        std::copy(e.view().begin(), e.view().end(), s.begin());
        const auto d = decodeMacroEvent(s, 0);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->released, c.released);
        EXPECT_EQ(d->delay, c.decodedDelay);
        EXPECT_EQ(d->code, 0x41);
        EXPECT_EQ(d->size, c.bytes.size());
        EXPECT_EQ(macroEventDataEnd(s), c.bytes.size());
    }
}

// 94 two-byte events fill bytes 0..187; what lies at 188 decides the end.
MacroSequence filledTo188(Byte b188, Byte b189) {
    // Each pair is a press with a 1 ms delay, so the filler holds no zero code that could end the
    // walk before byte 188.
    MacroSequence s{};
    for (std::size_t p = 0; p < 188; p += 2) {
        s[p] = 0x01;
        s[p + 1] = 0x41;
    }
    s[188] = b188;
    s[189] = b189;
    return s;
}

// An event counts only if all of its bytes lie inside the 190. At 188 a two-byte event just fits,
// while an extended one would need bytes 188 to 191 and therefore ends the data there, as a zero
// code would.
TEST(MacroEventCodec, DecodingNeverReadsPastThe190Bytes) {
    struct Case {
        const char* what;
        MacroSequence seq;
        std::size_t events;
        std::size_t end;
    };
    // Turns the last filler event into an extended one. Its head is at 186, the code 0x41 stays at
    // 187, and 00 C8 at 188 and 189 gives 200 ms. That makes 93 short events plus this one, 94 in
    // all, ending exactly at 190.
    MacroSequence extendedAt186 = filledTo188(0, 0);
    extendedAt186[186] = 0x7F;
    extendedAt186[188] = 0x00;
    extendedAt186[189] = 0xC8;
    const Case cases[] = {
        {"empty", MacroSequence{}, 0, 0},
        {"95 events, no terminator", filledTo188(0x81, 0x41), 95, 190},
        {"terminator at 188", filledTo188(0x81, 0x00), 94, 188},
        {"extended event starting at 188 ends it", filledTo188(0x7F, 0x41), 94, 188},
        {"released extended event at 188 too", filledTo188(0xFF, 0x41), 94, 188},
        {"extended event filling 186..189", extendedAt186, 94, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t count = 0;
        std::size_t expectedPosition = 0;
        // Events must follow one another without gaps, so each start is compared with the end of
        // the event before it.
        for (const MacroEvent& e : MacroEventRange(c.seq)) {
            EXPECT_EQ(e.position, expectedPosition);
            EXPECT_LE(e.end(), kMacroSequenceSize);
            expectedPosition = e.end();
            ++count;
        }
        EXPECT_EQ(count, c.events);
        EXPECT_EQ(macroEventDataEnd(c.seq), c.end);
    }
    // Direct decoding at the last positions of the buffer.
    MacroSequence s = filledTo188(0x7F, 0x41);
    // At 188 the extended form would run past the buffer, at 189 there is no room for a code byte,
    // and 190 is already outside.
    EXPECT_FALSE(decodeMacroEvent(s, 188));
    EXPECT_FALSE(decodeMacroEvent(s, 189));
    EXPECT_FALSE(decodeMacroEvent(s, 190));
    // With an inline delay in the head byte, the same position holds a complete two-byte event.
    s[188] = 0x01;
    ASSERT_TRUE(decodeMacroEvent(s, 188));
    EXPECT_EQ(decodeMacroEvent(s, 188)->size, 2u);
}

struct RenderCase {
    const char* what;
    std::vector<Ev> events;
    std::vector<std::u16string> lines;
};

// A delay line belongs to the event that follows it and is printed before that event's key line.
// It is left out for the first event whatever it stores, and for later events at exactly 1 ms. A
// delay of 0 is not treated like 1 and does get a line.
TEST(MacroLinesRendering, DelayLinesAppearExceptForTheFirstEventAndOneMillisecond) {
    const RenderCase cases[] = {
        {"only a press", {dn(VK_A)}, {u"A  dn"}},
        {"second event with 1 ms adds only its key line", {dn(VK_A), up(VK_A, 1)}, {u"A  dn", u"A  up"}},
        {"second event with 0 ms shows 0 ms", {dn(VK_A), up(VK_A, 0)}, {u"A  dn", u"0 ms", u"A  up"}},
        {"inline delay", {dn(VK_A), dn(VK_B, 50)}, {u"A  dn", u"50 ms", u"B  dn"}},
        {"extended delay", {dn(VK_A), up(VK_A, 200)}, {u"A  dn", u"200 ms", u"A  up"}},
        {"first event's stored delay is never shown", {dn(VK_A, 300)}, {u"A  dn"}},
        {"mouse buttons and the digit 0",
         {dn(240), up(240), dn(48, 60000)},
         {u"MsLB dn", u"MsLB up", u"60000 ms", u"0 dn"}},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.what);
        MacroRecord r;
        writeEvents(r, c.events);
        EXPECT_EQ(renderMacroLines(r.deviceEvents(), r.displayEvents()), c.lines);
        // The line count comes from the device sequence alone, so it has to apply the same rules
        // for hidden delays as the rendering does.
        EXPECT_EQ(macroLineCount(r.deviceEvents()), c.lines.size());
        for (const auto& line : c.lines) EXPECT_EQ(isDelayLineText(line), line.ends_with(u" ms"));
    }
}

// Changing the display head byte to 0x81 makes that sequence say 1 ms, which would hide the delay
// line if it were consulted. The device sequence still says 40, so the line stays.
TEST(MacroLinesRendering, NamesComeFromTheDisplaySequenceAndDelaysFromTheDevice) {
    MacroRecord r;
    writeEvents(r, {dn(VK_A), up(VK_A, 40)});
    r.displayEvents()[2] = 0x81;  // only the device sequence decides delays
    EXPECT_EQ(renderMacroLines(r.deviceEvents(), r.displayEvents()),
              (std::vector<std::u16string>{u"A  dn", u"40 ms", u"A  up"}));
    EXPECT_EQ(r.deviceEvents()[1], 4);  // device code of A
}

TEST(MacroLinesLookup, LinesMapBackToTheirEvents) {
    // Events: A dn (line 0) @0; A up after 200 ms (lines 1, 2) @2; B dn (line 3) @6; B up after 0 ms (4, 5)
    // @8.
    MacroRecord r;
    writeEvents(r, {dn(VK_A), up(VK_A, 200), dn(VK_B), up(VK_B, 0)});
    const SequenceView seq = r.deviceEvents();
    struct Case {
        std::size_t line;
        std::optional<std::size_t> containingAt;
        std::size_t firstLine;
        bool isDelayLine;
        std::optional<std::size_t> startingAt;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0},
        {1, 2, 1, true, 2},
        {2, 2, 1, false, std::nullopt},
        {3, 6, 3, false, 6},
        {4, 8, 4, true, 8},
        {5, 8, 4, false, std::nullopt},
        {6, std::nullopt, 0, false, 10},  // the line count: where an appended event goes
        {7, std::nullopt, 0, false, std::nullopt},
    };
    ASSERT_EQ(macroLineCount(seq), 6u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto at = eventContainingLine(seq, c.line);
        // Must stop the test on a mismatch, because the expected optional is dereferenced below
        // whenever an event was found.
        ASSERT_EQ(at.has_value(), c.containingAt.has_value());
        if (at) {
            EXPECT_EQ(at->event.position, *c.containingAt);
            EXPECT_EQ(at->firstLine, c.firstLine);
            EXPECT_EQ(at->isDelayLine, c.isDelayLine);
            // Only the event at byte 2 has a delay of 200 and thus the four-byte form.
            EXPECT_EQ(at->event.size, *c.containingAt == 2 ? 4u : 2u);
        }
        EXPECT_EQ(eventStartingAtLine(seq, c.line), c.startingAt);
    }
    const MacroSequence empty{};
    EXPECT_EQ(eventStartingAtLine(empty, 0), std::optional<std::size_t>(0));
    EXPECT_FALSE(eventContainingLine(empty, 0));
}

// Goes through a record so that both sequences are filled from the same events, with device codes
// on one side and display codes on the other.
EventSequences pairOf(const std::vector<Ev>& events) {
    MacroRecord r;
    writeEvents(r, events);
    EventSequences s;
    s.loadFrom(r);
    return s;
}

// Default delays keep these events at two bytes, so 95 of them fill the 190 bytes exactly.
std::vector<Ev> pressesAndReleases(std::size_t count) {
    std::vector<Ev> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(i % 2 ? up(VK_A) : dn(VK_A));
    return out;
}

// Space for the inserted bytes is made by dropping events from the end, whole ones only. If the
// inserted bytes themselves would pass byte 190, nothing can be dropped to help, and both
// sequences must stay as they were.
TEST(EventSequencesEdit, InsertionsThatOverflowDropWholeEventsAndSaySo) {
    struct Case {
        const char* what;
        std::vector<Ev> events;
        std::size_t insertAt;
        std::size_t insertBytes;
        SequenceEdit result;
        std::size_t endAfter;
    };
    // Inserting two bytes would move this last event to 188..191. Cutting it in half would leave a
    // broken event, so all four bytes go and the data ends at 188, not 190.
    std::vector<Ev> endsExtended = pressesAndReleases(93);  // 186 bytes
    endsExtended.push_back(up(VK_B, 200));                  // 186..189
    const Case cases[] = {
        {"room to spare", pressesAndReleases(3), 2, 2, SequenceEdit::Done, 8},
        {"exactly fits", pressesAndReleases(94), 0, 2, SequenceEdit::Done, 190},
        {"full: last 2-byte event goes", pressesAndReleases(95), 0, 2, SequenceEdit::DroppedTail, 190},
        {"full: a click pushes out two", pressesAndReleases(95), 0, 4, SequenceEdit::DroppedTail, 190},
        {"extended last event goes whole", endsExtended, 0, 2, SequenceEdit::DroppedTail, 188},
        {"no room at the very end", pressesAndReleases(95), 190, 2, SequenceEdit::NoRoom, 190},
        {"a click needs 4 bytes at 188", pressesAndReleases(94), 188, 4, SequenceEdit::NoRoom, 188},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventSequences s = pairOf(c.events);
        const EventSequences before = s;
        Bytes dev, disp;
        // Each round adds one mouse press of two bytes, so 4 bytes stand for two events. The mouse
        // code is the same on both sides.
        for (std::size_t i = 0; i < c.insertBytes; i += 2) {
            dev.insert(dev.end(), {0x01, kMouseLeft});
            disp.insert(disp.end(), {0x01, kMouseLeft});
        }
        EXPECT_EQ(s.insert(c.insertAt, dev, disp), c.result);
        EXPECT_EQ(s.dataEnd(), c.endAfter);
        // Bytes behind the last event must be cleared, or remains of dropped events could be read
        // as data.
        EXPECT_TRUE(allZero(s.device, c.endAfter));
        EXPECT_TRUE(allZero(s.display, c.endAfter));
        EXPECT_TRUE(sequencesAgree(s.device, s.display));
        if (c.result == SequenceEdit::NoRoom) {
            EXPECT_EQ(s.device, before.device);
            EXPECT_EQ(s.display, before.display);
        } else {
            // The code is the second byte of an event, hence the offset of one here and in the
            // comparison below.
            EXPECT_EQ(s.device[c.insertAt + 1], kMouseLeft);
            // What was at the insertion point now follows the inserted bytes.
            if (c.insertAt + c.insertBytes + 2 <= c.endAfter) {
                EXPECT_EQ(s.display[c.insertAt + c.insertBytes + 1], before.display[c.insertAt + 1]);
            }
        }
    }
}

// Crossing 127 in either direction changes the event's size, so the events behind it move by two
// bytes. In the first case B moves from byte 4 to byte 6. In the second, the two freed bytes at
// the end must become zero.
TEST(EventSequencesEdit, SetDelayGrowsAndShrinksTheEvent) {
    struct Case {
        const char* what;
        std::vector<Ev> events;
        std::size_t position;
        unsigned delay;
        SequenceEdit result;
        Bytes display;  // the used bytes afterwards; the rest must be zero
    };
    const Case cases[] = {
        {"127 grows a 2-byte event",
         {dn(VK_A), up(VK_A, 50), dn(VK_B)},
         2,
         127,
         SequenceEdit::Done,
         {0x01, 65, 0xFF, 65, 0x00, 0x7F, 0x01, 66}},
        {"126 shrinks a 4-byte event",
         {dn(VK_A), up(VK_A, 200), dn(VK_B)},
         2,
         126,
         SequenceEdit::Done,
         {0x01, 65, 0xFE, 65, 0x01, 66}},
        {"extended stays extended",
         {dn(VK_A), dn(VK_B, 300)},
         2,
         60000,
         SequenceEdit::Done,
         {0x01, 65, 0x7F, 66, 0xEA, 0x60}},
        {"over 60000 is clamped",
         {dn(VK_A), dn(VK_B, 300)},
         2,
         70000,
         SequenceEdit::Done,
         {0x01, 65, 0x7F, 66, 0xEA, 0x60}},
        {"no event there", {dn(VK_A)}, 2, 127, SequenceEdit::Unchanged, {0x01, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventSequences s = pairOf(c.events);
        EXPECT_EQ(s.setDelay(c.position, c.delay), c.result);
        EXPECT_EQ(usedBytes(s.display, c.display.size()), c.display);
        EXPECT_TRUE(allZero(s.display, c.display.size()));
        EXPECT_TRUE(allZero(s.device, c.display.size()));
        EXPECT_TRUE(sequencesAgree(s.device, s.display));
    }
}

TEST(EventSequencesEdit, GrowingAtTheEndOfAFullSequenceNeverCutsAnEvent) {
    // The last event sits at 188: growing it would need bytes 188..191.
    EventSequences s = pairOf(pressesAndReleases(95));
    const EventSequences before = s;
    EXPECT_EQ(s.setDelay(188, 500), SequenceEdit::NoRoom);
    EXPECT_EQ(s.device, before.device);

    // Growing an earlier event pushes the last one out whole.
    EXPECT_EQ(s.setDelay(2, 500), SequenceEdit::DroppedTail);
    EXPECT_EQ(s.dataEnd(), 190u);
    EXPECT_EQ(decodeMacroEvent(s.device, 2)->delay, 500u);
    EXPECT_TRUE(sequencesAgree(s.device, s.display));
}

TEST(EventSequencesEdit, RemovingAndFirstEventRuleKeepEventsAligned) {
    EventSequences s = pairOf({dn(VK_A), up(VK_A, 200), dn(VK_B, 0)});
    EXPECT_EQ(s.removeEvent(0), SequenceEdit::Done);
    // The former second event is first now, still extended until the rule applies.
    s.imposeFirstEventDelay();
    EXPECT_EQ(usedBytes(s.display, 4), (Bytes{0x81, 65, 0x00, 66}));
    EXPECT_TRUE(allZero(s.display, 4));
    EXPECT_EQ(usedBytes(s.device, 4), (Bytes{0x81, 4, 0x00, 5}));
    // Byte 10 lies past the four bytes in use, so there is no event to remove.
    EXPECT_EQ(s.removeEvent(10), SequenceEdit::Unchanged);
}

// Head bytes, extended delay bytes and the place where the data ends must be equal. Bytes behind
// the end count too: in the last case a stray 9 after the terminator is enough to make the pair
// disagree.
TEST(EventSequencesEdit, AgreementMeansEqualButForKeyCodes) {
    struct Case {
        const char* what;
        MacroSequence device;
        MacroSequence display;
        bool agree;
    };
    const Case cases[] = {
        {"empty", {}, {}, true},
        {"codes differ", sequenceOf({0x01, 4, 0xFF, 4, 0, 200}), sequenceOf({0x01, 65, 0xFF, 65, 0, 200}),
         true},
        {"flag differs", sequenceOf({0x01, 4}), sequenceOf({0x81, 65}), false},
        {"delay byte differs", sequenceOf({0x01, 4, 0x7F, 4, 0, 200}),
         sequenceOf({0x01, 65, 0x7F, 65, 0, 201}), false},
        {"device ends early", sequenceOf({0x01, 4, 0x01, 0}), sequenceOf({0x01, 65, 0x01, 66}), false},
        {"display ends early", sequenceOf({0x01, 4, 0x01, 5}), sequenceOf({0x01, 65, 0x01, 0}), false},
        {"tail differs", sequenceOf({0x01, 4, 0, 0, 9}), sequenceOf({0x01, 65, 0, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sequencesAgree(c.device, c.display), c.agree);
    }
}

}  // namespace
}  // namespace korvex
