#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DeviceWatcher.h"
#include "platform/HidNames.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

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
    ASSERT_TRUE(toDataReport(unnumbered, out));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0xAA);
    ASSERT_TRUE(toDataReport(numbered, out));
    EXPECT_EQ(out[1], 0xBB);
    EXPECT_FALSE(toDataReport(event, out));
}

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
    EXPECT_NE(fail.error.find("folder"), std::string::npos);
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

}  // namespace
}  // namespace korvex
