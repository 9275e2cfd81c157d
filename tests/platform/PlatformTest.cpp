#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/DeviceWatcher.h"
#include "platform/HidNames.h"
#include "platform/PreciseWake.h"
#include "platform/UserText.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

// Ids become four lowercase hex digits and the interface two decimal ones, so 0x00EF gives 00ef
// and interface 12 gives mi_12. The col part appears when the node has more than one collection: 4
// of 4 gives col04, 1 of 1 gives nothing. A negative interface drops the mi part.
TEST(HidNames, EnumerationEntriesGetTheNamesTheChannelsAreFoundBy) {
    struct Case {
        int iface, collection, count;
        const char* name;
    } cases[] = {
        {3, 1, 1, "vid_04d9&pid_a125&mi_03"},
        {1, 4, 4, "vid_04d9&pid_a125&mi_01&col04"},
        {3, 2, 4, "vid_04d9&pid_a125&mi_03&col02"},
        {-1, 1, 1, "vid_04d9&pid_a125"},  // not a USB interface (Bluetooth, uhid)
    };
    for (const auto& c : cases) EXPECT_EQ(describeHidInterface(0x04D9, 0xA125, c.iface, c.collection, c.count), c.name);
    EXPECT_EQ(describeHidInterface(0xABCD, 0x00EF, 12, 1, 1), "vid_abcd&pid_00ef&mi_12");
}

// Size and first byte together decide the kind. Four bytes starting with 4 are an event, but the
// same length starting with 3 is not; 64 bytes are data whatever the first byte, here 0xAA; 65
// bytes with a leading 0 are data too.
TEST(HidNames, TwoChannelsOnOneNodeKeepOnlyTheirOwnReports) {
    std::array<std::uint8_t, 4> event{4, 4, 0, 0};
    std::array<std::uint8_t, 64> unnumbered{};
    unnumbered[0] = 0xAA;
    std::array<std::uint8_t, 65> numbered{};
    numbered[1] = 0xBB;
    std::array<std::uint8_t, 9> other{1, 2, 3};
    EXPECT_EQ(classifyInputReport(event), InputReportKind::Event);
    EXPECT_EQ(classifyInputReport(unnumbered), InputReportKind::Data);
    EXPECT_EQ(classifyInputReport(numbered), InputReportKind::Data);
    EXPECT_EQ(classifyInputReport(other), InputReportKind::Other);
    EXPECT_EQ(classifyInputReport(std::span<const std::uint8_t>()), InputReportKind::Other);
    std::array<std::uint8_t, 4> foreignEvent{3, 4, 0, 0};
    EXPECT_EQ(classifyInputReport(foreignEvent), InputReportKind::Other);

    std::array<std::uint8_t, 65> out{};
    // The 64-byte form gains a 0 in front, so its first byte 0xAA moves to index 1. The 65-byte
    // form already has that byte and keeps its positions, so both end up in one layout.
    ASSERT_TRUE(toDataReport(unnumbered, out));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0xAA);
    ASSERT_TRUE(toDataReport(numbered, out));
    EXPECT_EQ(out[1], 0xBB);
    EXPECT_FALSE(toDataReport(event, out));
}

// Stands for a node found by enumeration. It is shared because the entries describeNode returns
// refer back to their node. readError stays empty unless the test sets it.
std::shared_ptr<HidNode> node(const char* path, int iface, std::vector<std::uint8_t> descriptor) {
    auto n = std::make_shared<HidNode>();
    n->path = path;
    n->vendorId = 0x04D9;
    n->productId = 0xA125;
    n->interfaceNumber = iface;
    n->descriptor = std::move(descriptor);
    return n;
}

TEST(HidNames, ANodeIsListedOncePerTopLevelCollectionOfItsDescriptor) {
    // Two top-level collections (ids 1 and 4); a node with one; one that cannot be parsed; one not read.
    auto two = node("/dev/hidraw7", 1,
                    {0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0,
                     0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x04, 0x95, 0x03, 0x81, 0x02, 0xC0});
    // A single collection without report ids: neither the path nor the name gets a collection
    // suffix.
    auto one = node("/dev/hidraw8", 3,
                    {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x08, 0xB1, 0x02, 0xC0});
    // The first item takes bytes 0 to 2; the one at byte 3 announces a data byte that is not
    // there, hence byte 3 in the expected problem.
    auto broken = node("/dev/hidraw9", 3, {0x06, 0x00, 0xFF, 0xA1});
    auto unread = node("/dev/hidraw10", 2, {});
    unread->readError = "cannot read report_descriptor: Permission denied";

    auto list = describeNode(two);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path, "/dev/hidraw7#1");
    EXPECT_EQ(list[0].name, "vid_04d9&pid_a125&mi_01&col01");
    EXPECT_EQ(list[1].path, "/dev/hidraw7#2");
    EXPECT_EQ(list[1].name, "vid_04d9&pid_a125&mi_01&col02");
    ASSERT_TRUE(list[1].collection);
    // The report id is 4 although this is collection 2: suffixes count collections from 1 and are
    // independent of report ids.
    EXPECT_EQ(list[1].collection->reportIds(ReportKind::Input), std::vector<std::uint8_t>{4});
    EXPECT_EQ(list[1].node, two);

    list = describeNode(one);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, "/dev/hidraw8");
    EXPECT_EQ(list[0].name, "vid_04d9&pid_a125&mi_03");
    EXPECT_TRUE(list[0].descriptorProblem.empty());

    // A node whose descriptor is unusable is still listed, once and under its bare path, with the
    // reason attached. Parser errors get a "report descriptor: " prefix; a read error is passed on
    // unchanged and takes precedence over complaining about the empty descriptor.
    for (const auto& [n, problem] :
         {std::pair{broken, std::string("report descriptor: byte 3: item cut off in its data")},
          std::pair{unread, unread->readError}}) {
        list = describeNode(n);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].path, n->path);
        EXPECT_EQ(list[0].name.find("&col"), std::string::npos);
        EXPECT_FALSE(list[0].collection);
        EXPECT_EQ(list[0].descriptorProblem, problem);
    }
    EXPECT_EQ(nodePathOf("/dev/hidraw7#2"), "/dev/hidraw7");
    EXPECT_EQ(nodePathOf("/dev/hidraw8"), "/dev/hidraw8");
}

// An id list of just 0 means reports carry no id, so the first byte is data and 0xAA is accepted.
// An empty list accepts nothing, and an empty report belongs to no collection.
TEST(HidNames, ACollectionsReaderTakesOnlyItsOwnReportIds) {
    const std::vector<std::uint8_t> event{4}, unnumbered{0}, none{};
    struct Case {
        std::vector<std::uint8_t> raw;
        const std::vector<std::uint8_t>& ids;
        bool taken;
    } cases[] = {
        {{4, 4, 0, 0}, event, true},      {{1, 0x20, 0}, event, false},  // a consumer key on the same node
        {{3, 0, 0, 0}, event, false},     {{}, event, false},
        {{0xAA, 1, 2}, unnumbered, true}, {{4, 4, 0, 0}, none, false},
    };
    for (const auto& c : cases) EXPECT_EQ(belongsToCollection(c.raw, c.ids), c.taken);
}

// One device brings several events, for its interfaces and for driver binding; counting those as
// well would turn a single plug-in into several arrivals.
TEST(DeviceWatcherTest, OnePlugInIsOneArrival) {
    EXPECT_EQ(classifyUevent("add", "usb", "usb_device"), DeviceChange::Arrival);
    EXPECT_EQ(classifyUevent("remove", "usb", "usb_device"), DeviceChange::Removal);
    EXPECT_FALSE(classifyUevent("add", "usb", "usb_interface"));
    EXPECT_FALSE(classifyUevent("bind", "usb", "usb_device"));
    EXPECT_FALSE(classifyUevent("add", "hidraw", ""));
}

TEST(AtomicFileTest, ReplacesWholeOrNotAtAll) {
    namespace fs = std::filesystem;
    test::TempDir tmp;
    const fs::path& dir = tmp.path();
    auto file = dir / "state.bin";
    std::vector<std::uint8_t> a(1000, 0x11), b(5, 0x22);
    ASSERT_TRUE(writeFileAtomically(file, a));
    ASSERT_TRUE(writeFileAtomically(file, b));
    auto r = readFileBounded(file, 100);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bytes, b);
    EXPECT_EQ(readFileBounded(file, 3).bytes.size(), 3u);
    // A replaced file keeps its permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeFileAtomically(file, a));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(readFileBounded(dir / "none", 10).missing);
    // The target cannot be replaced: the old content stays, no temporary is left.
    fs::create_directory(dir / "folder");
    auto fail = writeFileAtomically(dir / "folder", a);
    EXPECT_FALSE(fail.ok);
    EXPECT_NE(fail.error.english().find("folder"), std::string::npos);
    EXPECT_FALSE(writeFileAtomically(dir / "no-such-dir" / "x.bin", a).ok);
    // A link stays a link; the file it points to gets the new content.
    fs::create_symlink(file, dir / "link.bin");
    ASSERT_TRUE(writeFileAtomically(dir / "link.bin", b));
    EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
    EXPECT_EQ(readFileBounded(file, 100).bytes, b);
    fs::remove(dir / "link.bin");
    std::size_t entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u);
}

// A precise wake ends its sleep early by what it learnt of the timer's
// lateness and waits the rest out awake: whatever it learnt, from sleeps of
// every length, and from a sleep cut short by a late start, it never returns
// before its point.
TEST(PreciseWakeTest, NeverReturnsBeforeItsPoint) {
    using namespace std::chrono;
    int early = 0;
    // Distances run from 20 to 1519 microseconds, plus 3000 on each 25th round: round 1 gives 57,
    // round 50 gives 20 + 350 + 3000 = 3370.
    for (int i = 0; i < 300; ++i) {
        // Now and then a long one, which ends with a short sleep of its own.
        const auto point = steady_clock::now() + microseconds(20 + (i * 37) % 1500 + (i % 25 == 0 ? 3000 : 0));
        if (i % 50 == 0) std::this_thread::sleep_for(microseconds(300));  // starts after its timer
        precise::sleepUntil(point);
        if (steady_clock::now() < point) ++early;
    }
    EXPECT_EQ(early, 0);
}

}  // namespace
}  // namespace korvex

namespace korvex {

// A message keeps its English and its values apart: korvexctl reads the
// English, a window the lookup's language, with the values where the
// translation puts them, a count in the language's form and a value that
// holds a place left as it is.
TEST(UserTextTest, AMessageIsEnglishForScriptsAndTranslatedWhereALookupIsInstalled) {
    const Text why = KORVEX_TEXT("Files", "the file is read-only");
    Text failed = KORVEX_TEXT("Files", "cannot write %1: %2");
    failed.arg("/tmp/%2 keymap.bin").arg(why);
    const Text more = KORVEX_TEXT_N("Profiles", "%n more profile files", "%n more profile file", 1);
    const Text many = KORVEX_TEXT_N("Profiles", "%n more profile files", "%n more profile file", 3);
    const Text plain = Text::plain("%1 stays");
    const struct {
        const Text* text;
        std::string english;
        std::string shown;
    } cases[] = {
        {&why, "the file is read-only", "schreibgeschützt"},
        {&failed, "cannot write /tmp/%2 keymap.bin: the file is read-only",
         "schreibgeschützt: /tmp/%2 keymap.bin nicht schreibbar"},
        {&more, "1 more profile file", "1 weitere Datei"},
        {&many, "3 more profile files", "3 weitere Dateien"},
        {&plain, "%1 stays", "%1 stays"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text->english(), c.english);
    // No lookup: the English, in the window as well.
    for (const auto& c : cases) EXPECT_EQ(c.text->shown(), c.english);

    std::vector<std::string> asked;
    setUserTextLookup([&](const char* context, const char* text, const char* comment, int n) -> std::string {
        asked.push_back(std::string(context) + "|" + text + "|" + (comment ? comment : "") + "|" +
                        std::to_string(n));
        const std::string t = text;
        if (t == "the file is read-only") return "schreibgeschützt";
        if (t == "cannot write %1: %2") return "%2: %1 nicht schreibbar";
        if (t == "%n more profile files")
            return std::to_string(n) + (n == 1 ? " weitere Datei" : " weitere Dateien");
        return t;
    });
    for (const auto& c : cases) EXPECT_EQ(c.text->shown(), c.shown);
    for (const auto& c : cases) EXPECT_EQ(c.text->english(), c.english);  // still English for scripts
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Profiles|%n more profile files|%n more profile file|3"),
              asked.end());
    // A language without the text: the English, with its own form for one.
    setUserTextLookup([](const char*, const char* text, const char*, int n) {
        std::string t = text;
        if (const auto at = t.find("%n"); at != std::string::npos) t.replace(at, 2, std::to_string(n));
        return t;
    });
    EXPECT_EQ(more.shown(), "1 more profile file");
    EXPECT_EQ(many.shown(), "3 more profile files");
    setUserTextLookup({});
    EXPECT_TRUE(Text().empty());
    EXPECT_FALSE(Text::plain("x").empty());
}

}  // namespace korvex
