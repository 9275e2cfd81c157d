/*
 * Checks the keyboard protocol against a simulated keyboard, from the checksum of a single command
 * report up to the pauses between reports. In the fixture tests a protocol call goes out through
 * the shared `command` channel, its pauses advance the shared clock, and the shared log keeps the
 * reports with their times for comparison. The failure tests cut a read short, by unplugging the
 * keyboard or by a channel that stalls, and expect the settings image to stay as it was. The last
 * test builds its own clock, keyboard and logging backend, then alters logged time stamps to see
 * whether the pause check notices.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "device/KeyboardProtocol.h"
#include "device/PauseCheck.h"
#include "platform/WireLog.h"
#include "support/SimFixture.h"

namespace korvex {
namespace {

using test::SimFixture;

// Gives two upper-case digits per byte with single spaces between, so byte k starts at character 3
// * k. The tests that cut substrings out of logged hex count on the same spacing.
std::string hexOf(std::span<const Byte> bytes) {
    std::string s;
    // Room for the longest piece, a space and two digits, plus the terminating null.
    char b[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        s += b;
    }
    return s;
}

// Every checksum example the keyboard's documentation gives.
TEST(CommandReport, ChecksumExamples) {
    struct Case {
        CommandReport report;
        const char* wire;
    } cases[] = {
        {makeCommandReport(0x8D), "00 8D 00 00 00 00 00 00 72"},
        {makeCommandReport(0x0D, {0, 0, 8}), "00 0D 00 00 08 00 00 00 EA"},
        {makeCommandReport(0x8E, {0, 0, 21}), "00 8E 00 00 15 00 00 00 5C"},
        {makeCommandReport(0x0E, {0, 0, 21}), "00 0E 00 00 15 00 00 00 DC"},
        {makeCommandReport(0x13, {0xFF}), "00 13 FF 00 00 00 00 00 ED"},
        {makeCommandReport(0x09, {1}), "00 09 01 00 00 00 00 00 F5"},
    };
    for (const auto& c : cases) EXPECT_EQ(hexOf(c.report), c.wire);
    // Byte 8 is the checksum: 0x14 + 0x02 + 0xFF = 0x115, low byte 0x15, and 0xFF - 0x15 = 0xEA.
    EXPECT_EQ(makeCommandReport(0x14, {0, 2, 0xFF, 0, 0, 0})[8], 0xEA);
    EXPECT_EQ(makeCommandReport(0x91, {0, 31})[8], 0x4F);
    EXPECT_EQ(makeCommandReport(0x11, {0, 31, 3})[8], 0xCC);
    // Bytes 1..8 always sum to 0xFF.
    std::mt19937 rng(7);
    // The fixed seed gives the same 200 reports on each run, so a failure can be repeated. Eight
    // bytes can add up to 2040, hence the comparison modulo 256.
    for (int i = 0; i < 200; ++i) {
        CommandArgs a;
        for (auto& b : a) b = Byte(rng());
        auto r = makeCommandReport(Byte(rng()), a);
        unsigned sum = 0;
        for (int k = 1; k <= 8; ++k) sum += r[k];
        EXPECT_EQ(sum % 256, 0xFFu);
        EXPECT_TRUE(checksumValid(r));
    }
}

// The order of reports and the pauses between them, as the wire log shows
// them: kinds in order, the milliseconds between consecutive reports where
// there is a pause, and the pause after the last report.
std::string shape(const std::vector<test::WireLine>& lines, double endMs) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) s += ' ';
        s += lines[i].kind;
        double next = i + 1 < lines.size() ? lines[i + 1].ms : endMs;
        // Gaps are rounded to the nearest millisecond, and one of 0.0005 ms or less counts as no
        // pause and prints nothing. Reports at 0 and 10 ms with endMs 20 give "SET 10 GET 10"; if
        // the GET comes at 20 and endMs is 20 too, the result is "SET 20 GET".
        if (next - lines[i].ms > 0.0005) s += " " + std::to_string(int(next - lines[i].ms + 0.5));
    }
    return s;
}

// Joins n copies with single spaces and none at the ends, so the result can be set into an
// expected shape string.
std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + unit;
    return s;
}

struct SequenceCase {
    const char* name;
    std::function<bool(KeyboardProtocol&, SettingsImage&, FirmwareVersion&)> run;
    std::string shape;
    const char* firstSet;  // bytes 1..7 of the command
};

class CommandSequence : public SimFixture {};

TEST_F(CommandSequence, EveryCommandSendsItsReportsWithItsPauses) {
    // These values reappear in the expected command bytes below: brightness 40 as 0x28, direction
    // 4 as the last argument of the effect commands, and colour 2 as FF 00 00. Changing one means
    // changing the matching row.
    SettingsImage image;
    image.reportRate() = 2;
    image.responseTime() = 3;
    image.effectCode() = 6;
    image.effectSpeed() = 0;
    image.effectBrightness() = 40;
    image.colourMode() = 3;
    image.effectDirection() = 4;
    image.gameMode() = 0;
    image.setColour(2, {0xFF, 0, 0});
    FirmwareVersion version;
    using P = KeyboardProtocol;
    using I = SettingsImage;
    using V = FirmwareVersion;
    // A number in a shape is the pause after the report before it; reports with no number between
    // them follow at once. WriteKeyMap, for instance, waits 50 ms after its SET, sends eight
    // WRITEs back to back and waits 60 ms after the last.
    const std::vector<SequenceCase> cases = {
        {"ReadVersion", [](P& p, I&, V& v) { return p.readVersion(v); }, "SET 10 GET 10", "80 00 00 00 00 00 00"},
        {"ReadReportRate", [](P& p, I& i, V&) { return p.readReportRate(i); }, "SET 10 GET 10", "81 00 00 00 00 00 00"},
        {"WriteReportRate", [](P& p, I& i, V&) { return p.writeReportRate(i); }, "SET 10", "01 02 00 00 00 00 00"},
        {"ReadResponseTime", [](P& p, I& i, V&) { return p.readResponseTime(i); }, "SET 10 GET 10",
         "84 00 00 00 00 00 00"},
        {"WriteResponseTime", [](P& p, I& i, V&) { return p.writeResponseTime(i); }, "SET 10",
         "04 03 00 00 00 00 00"},
        {"ReadEffect", [](P& p, I& i, V&) { return p.readEffect(i); }, "SET 10 GET", "88 00 00 00 00 00 00"},
        // Speed 0 (slowest) goes out as 10; phase 1 never carries the brightness.
        {"WriteEffect1", [](P& p, I& i, V&) { return p.writeEffect(i, 1); }, "SET 10", "08 01 06 0A 00 03 04"},
        {"WriteEffect2", [](P& p, I& i, V&) { return p.writeEffect(i, 2); }, "SET 10", "08 02 06 0A 28 03 04"},
        {"ReadGameMode", [](P& p, I& i, V&) { return p.readGameMode(i); }, "SET 5 GET", "89 00 00 00 00 00 00"},
        {"WriteGameMode", [](P& p, I& i, V&) { return p.writeGameMode(i); }, "SET 20", "09 00 00 00 00 00 00"},
        {"GameModeOn", [](P& p, I&, V&) { return p.gameModeOnWrite(); }, "SET 20", "09 01 00 00 00 00 00"},
        {"ReadKeyMap", [](P& p, I& i, V&) { return p.readKeyMap(i); }, "SET GET " + repeat("READ", 8),
         "8D 00 00 00 00 00 00"},
        {"WriteKeyMap", [](P& p, I& i, V&) { return p.writeKeyMap(i); }, "SET 50 " + repeat("WRITE", 7) + " WRITE 60",
         "0D 00 00 08 00 00 00"},
        {"ReadKeyEnableBits", [](P& p, I& i, V&) { return p.readKeyEnableBits(i); }, "SET GET READ",
         "8E 00 00 15 00 00 00"},
        {"WriteKeyEnableBits", [](P& p, I& i, V&) { return p.writeKeyEnableBits(i); }, "SET 10 WRITE",
         "0E 00 00 15 00 00 00"},
        {"ReadMacroSlot", [](P& p, I& i, V&) { return p.readMacroSlot(i, 31); }, "SET GET READ READ READ",
         "91 00 1F 00 00 00 00"},
        {"WriteMacroSlot", [](P& p, I& i, V&) { return p.writeMacroSlot(i, 31); }, "SET 1 WRITE WRITE WRITE",
         "11 00 1F 03 00 00 00"},
        {"ReadDiyTable", [](P& p, I& i, V&) { return p.readDiyTable(i, 4); }, "SET 5 GET 5 " + repeat("READ 5", 8),
         "92 00 04 08 00 00 00"},
        {"WriteDiyTable", [](P& p, I& i, V&) { return p.writeDiyTable(i, 4); }, "SET 5 " + repeat("WRITE 5", 8),
         "12 00 04 08 00 00 00"},
        {"ReadColour", [](P& p, I& i, V&) { return p.readColour(i, 6); }, "SET 1 GET 1", "94 00 06 00 00 00 00"},
        {"WriteColour", [](P& p, I& i, V&) { return p.writeColour(i, 2); }, "SET 20", "14 00 02 FF 00 00 00"},
        {"FactoryReset", [](P& p, I&, V&) { return p.factoryResetSequence(); }, "SET 300 SET 320 SET 320",
         "13 FF 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        KeyboardProtocol protocol(*command, clock);
        double start = std::chrono::duration<double, std::milli>(clock.now()).count();
        SettingsImage scratch = image;  // reads must not feed the writes that follow
        EXPECT_TRUE(c.run(protocol, scratch, version));
        auto lines = log.lines();
        ASSERT_FALSE(lines.empty());
        // The first report must leave without any wait, since the clock still shows the time taken
        // before the call. Pauses belong after a report, which is why shape() also needs the time
        // at which the call returned.
        EXPECT_EQ(lines.front().ms, start);
        EXPECT_EQ(shape(lines, std::chrono::duration<double, std::milli>(clock.now()).count()), c.shape);
        // The command itself: id 0, code and arguments, a valid checksum.
        const std::string& set = lines.front().hex;
        EXPECT_EQ(set.substr(0, 2), "00");
        // Seven bytes take 7 * 3 - 1 = 20 characters, starting at character 3, just past the id
        // and its space.
        EXPECT_EQ(set.substr(3, 20), c.firstSet);
        CommandReport sent{};
        // Turns the logged text back into bytes so that checksumValid() judges what was really
        // sent, not a report rebuilt by the test.
        for (std::size_t k = 0; k < sent.size(); ++k) sent[k] = Byte(std::stoul(set.substr(3 * k, 2), nullptr, 16));
        EXPECT_TRUE(checksumValid(sent));
    }
    // The cases all talk to the same simulated keyboard, so this one count covers the whole table.
    EXPECT_EQ(keyboard.rejectedCommands(), 0);
}

// Each region written, then read back into a blank image, comes back equal.
TEST_F(CommandSequence, EveryRegionRoundTripsThroughTheKeyboard) {
    std::mt19937 rng(42);
    SettingsImage out;
    for (auto& b : out.bytes()) b = Byte(rng());
    out.effectSpeed() = 7;  // the slider range is 0..9
    KeyboardProtocol p(*command, clock);
    ASSERT_TRUE(p.writeReportRate(out));
    ASSERT_TRUE(p.writeResponseTime(out));
    // Phase 2 is needed here because phase 1 sends 00 in the brightness byte, and the random
    // brightness would then not come back.
    ASSERT_TRUE(p.writeEffect(out, 2));
    ASSERT_TRUE(p.writeGameMode(out));
    ASSERT_TRUE(p.writeKeyMap(out));
    ASSERT_TRUE(p.writeKeyEnableBits(out));
    for (Byte t = 0; t < kColourTripleCount; ++t) ASSERT_TRUE(p.writeColour(out, t));
    for (Byte s = 0; s < kMacroSlotCount; ++s) ASSERT_TRUE(p.writeMacroSlot(out, s));
    for (Byte t = 0; t < kDiyTableCount; ++t) ASSERT_TRUE(p.writeDiyTable(out, t));

    SettingsImage in;
    ASSERT_TRUE(p.readReportRate(in));
    ASSERT_TRUE(p.readResponseTime(in));
    ASSERT_TRUE(p.readEffect(in));
    ASSERT_TRUE(p.readGameMode(in));
    ASSERT_TRUE(p.readKeyMap(in));
    ASSERT_TRUE(p.readKeyEnableBits(in));
    for (Byte t = 0; t < kColourTripleCount; ++t) ASSERT_TRUE(p.readColour(in, t));
    for (Byte s = 0; s < kMacroSlotCount; ++s) ASSERT_TRUE(p.readMacroSlot(in, s));
    for (Byte t = 0; t < kDiyTableCount; ++t) ASSERT_TRUE(p.readDiyTable(in, t));

    // Compared region by region because `out` is random throughout, while `in` receives only what
    // the reads fetch; comparing whole images would also compare bytes that were never
    // transferred.
    for (const Region& r : {regions::ReportRate, regions::ResponseTime, regions::EffectBlock, regions::GameMode,
                            regions::DeviceKeyMap, regions::KeyEnableBits, regions::EffectColours,
                            regions::MacroSlots, regions::DiyColourTables}) {
        SCOPED_TRACE(r.offset);
        EXPECT_TRUE(in.regionEquals(out, r));
    }
    // The lock value is the inverse of bit 0 in the enable bits: a byte of 0xFE has that bit clear
    // and gives 1, while 0xFF gives 0.
    EXPECT_EQ(in.winLock(), (out[regions::WinLockBitsByte] & 1) == 0 ? 1 : 0);
    // One acknowledgement per write command, however many data reports follow it: four single
    // settings, the key map, the enable bits, 7 colours, 32 macro slots and 5 DIY tables, 50 in
    // all. The reads add none.
    EXPECT_EQ(keyboard.acknowledgements(), 4 + 1 + 1 + 7 + 32 + 5);
}

// Wire speed is 10 minus the stored speed, so 9 travels as 1 and 0 as 10. A round trip alone would
// still pass if both directions left the inversion out, so this test looks at the logged byte
// itself.
TEST_F(CommandSequence, SpeedIsInvertedOnTheWire) {
    SettingsImage mem = VirtualKeyboard::factoryMemory();
    mem.effectSpeed() = 9;  // the keyboard's answer byte 4 is then 1
    keyboard.setMemory(mem);
    KeyboardProtocol p(*command, clock);
    SettingsImage in;
    ASSERT_TRUE(p.readEffect(in));
    EXPECT_EQ(log.linesOf("GET").front().hex.substr(12, 2), "01");
    EXPECT_EQ(in.effectSpeed(), 9);
}

// A channel whose data reads stop arriving after a number of reports.
class StallingChannel final : public HidChannel {
public:
    // Keeps a reference to the inner channel, which must therefore outlive this object.
    StallingChannel(HidChannel& inner, int readsBeforeStall, ReadResult failure)
        : m_inner(inner), m_left(readsBeforeStall), m_failure(failure) {}
    bool setFeature(std::span<const Byte> r) override { return m_inner.setFeature(r); }
    bool getFeature(std::span<Byte> r) override { return m_inner.getFeature(r); }
    bool write(std::span<const Byte> r) override { return m_inner.write(r); }
    ReadResult read(std::span<Byte> buf, std::chrono::milliseconds t) override {
        // Only data reads are counted; SET, GET and WRITE pass straight through. With 3 the first
        // three reads are forwarded and the fourth and later ones return the chosen failure; with
        // 0 the very first fails.
        if (m_left-- <= 0) return m_failure;
        return m_inner.read(buf, t);
    }

private:
    HidChannel& m_inner;
    int m_left;
    ReadResult m_failure;
};

TEST_F(CommandSequence, AFailedReadKeepsThePreviousBytes) {
    for (ReadResult failure : {ReadResult::Timeout, ReadResult::Error}) {
        // A key map read takes eight reports, so these stall it at the first, the fourth and the
        // last. Even with seven of eight received, nothing may reach the image.
        for (int good : {0, 3, 7}) {
            SCOPED_TRACE(good);
            StallingChannel stalling(*command, good, failure);
            KeyboardProtocol p(stalling, clock);
            SettingsImage image;
            std::fill(image.deviceKeyMap().begin(), image.deviceKeyMap().end(), Byte(0xA5));
            // Copying the whole image also catches a failed read that changes something outside
            // the key map.
            SettingsImage before = image;
            EXPECT_FALSE(p.readKeyMap(image));
            EXPECT_EQ(image, before);
        }
    }
}

TEST_F(CommandSequence, AnUnansweredGetKeepsThePreviousValue) {
    keyboard.unplug();
    KeyboardProtocol p(*command, clock);
    SettingsImage image;
    image.reportRate() = 2;
    image.winLock() = 1;
    image.keyEnableBits()[1] = 0xFE;
    FirmwareVersion v{{9, 9, 0, 0}};
    EXPECT_FALSE(p.readReportRate(image));
    EXPECT_FALSE(p.readVersion(v));
    EXPECT_FALSE(p.readKeyEnableBits(image));
    EXPECT_EQ(image.reportRate(), 2);
    EXPECT_EQ(image.winLock(), 1);
    EXPECT_EQ(v, (FirmwareVersion{{9, 9, 0, 0}}));
}

TEST_F(CommandSequence, UnplugInTheMiddleOfARegionKeepsItWhole) {
    SimFaults f;
    f.unplugAfter = 5;  // SET, GET, three READs of the key map
    keyboard.setFaults(f);
    KeyboardProtocol p(*command, clock);
    SettingsImage image;
    std::fill(image.deviceKeyMap().begin(), image.deviceKeyMap().end(), Byte(0x11));
    SettingsImage before = image;
    EXPECT_FALSE(p.readKeyMap(image));
    EXPECT_EQ(image, before);
    // Three logged READs prove that the unplug struck partway through the region; had the command
    // failed earlier, the unchanged image would say nothing about partial data.
    EXPECT_EQ(log.linesOf("READ").size(), 3u);
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// The wire-log pause check: a sequence logged on the host side keeps every
// pause; moving one report earlier than its pause allows is caught and named.
TEST(WirePauses, AKeptSequencePassesAndAShortenedPauseIsNamed) {
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    // Declared before the logging backend because the callback holds a reference to it and appends
    // to it with each logged line.
    std::vector<std::string> lines;
    auto inner = keyboard.backend();
    auto logged = makeLoggingBackend(*inner, clock, [&](const std::string& l) { lines.push_back(l); });
    auto channel = test::openByName(*logged, test::kCommandInterface);
    ASSERT_NE(channel, nullptr);
    KeyboardProtocol p(*channel, clock, std::chrono::milliseconds(100));
    SettingsImage image;
    ASSERT_TRUE(p.readUnit(RegionId::DiyTables, 2, image));
    ASSERT_TRUE(p.writeUnit(RegionId::KeyMap, 0, image));
    ASSERT_TRUE(p.writeUnit(RegionId::MacroSlots, 4, image));
    const PauseCheck good = checkWirePauses(lines);
    EXPECT_TRUE(good.ok()) << good.short_.front();
    // The table read pauses after its SET, its GET and each of eight READs, the key map write
    // after its SET and its last WRITE, and the macro write after its SET: 13 in all. Pauses at
    // the end of one command count because another report follows.
    EXPECT_EQ(good.pauses, 10 + 2 + 1);  // DIY table read, key map write, macro slot write

    struct Case {
        const char* after;  // the command and report the shortened pause follows
        int line;           // the report moved earlier
        double by;          // ms
    };
    // ReadDiyTable: SET, GET, 8 READ; WriteKeyMap: SET (50 ms), 8 WRITE, the last followed by 60 ms.
    for (const Case c : {Case{"ReadDiyTable SET", 1, 0.5}, Case{"ReadDiyTable READ", 5, 0.01},
                         Case{"WriteKeyMap SET", 11, 1.0}, Case{"WriteKeyMap WRITE", 19, 2.0}}) {
        SCOPED_TRACE(c.after);
        std::vector<std::string> bad = lines;
        double at = 0;
        std::istringstream in(bad[std::size_t(c.line)]);
        in >> at;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.3f", at - c.by);
        // Swaps only the leading time stamp and keeps the rest of the line from its first space
        // on.
        bad[std::size_t(c.line)] = stamp + bad[std::size_t(c.line)].substr(bad[std::size_t(c.line)].find(' '));
        const PauseCheck r = checkWirePauses(bad);
        // Exactly one pause is short, because moving a report earlier shortens the gap before it
        // but lengthens the one after. It must be an ASSERT, as the next line takes the first
        // entry.
        ASSERT_EQ(r.short_.size(), 1u);
        EXPECT_NE(r.short_.front().find(c.after), std::string::npos) << r.short_.front();
    }
}

}  // namespace
}  // namespace korvex
