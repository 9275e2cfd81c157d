// Start-up helpers: VER.bin, the command line, where files live.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/DisplayProbe.h"
#include "app/Options.h"
#include "app/VersionFile.h"
#include "session/AppPaths.h"

using namespace korvex;

namespace {
// Copies the characters without a terminating zero, so "" becomes an empty vector.
std::vector<Byte> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}
// Major and minor fill the first two of the four version bytes; the other two stay zero.
FirmwareVersion fw(Byte major, Byte minor) {
    return FirmwareVersion{{major, minor, 0, 0}};
}
}  // namespace

// Offsets count from zero: in "Ver: 2.3" the 2 is byte 5 and the 3 is byte 7. "Ver: 7" ends after
// byte 5, so its minor is 0, and whatever follows byte 7 is ignored.
TEST(VersionFileTest, DigitsAtBytesFiveAndSeven) {
    struct Case {
        const char* text;
        int major, minor;
    };
    const Case cases[] = {
        {"Ver: 2.3", 2, 3}, {"Ver: 1.2xxxxxxxxxx", 1, 2}, {"Ver: 7", 7, 0}, {"Ver:", 0, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto b = bytesOf(c.text);
        const FileVersion v = parseVersionFile(b);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
    }
    // A file that cannot be opened reads as major 0 instead of failing.
    EXPECT_EQ(readVersionFile("/nonexistent/VER.bin").major, 0);
}

// Major decides before minor: 1.2 is newer than 0.9 although 2 is less than 9, and not newer than
// 2.0. Equal versions are not newer.
TEST(VersionFileTest, NewerOnlyWhenTheUpdaterCarriesMore) {
    const FileVersion file{1, 2};
    EXPECT_TRUE(isNewerThan(file, fw(1, 1)));
    EXPECT_TRUE(isNewerThan(file, fw(0, 9)));
    EXPECT_FALSE(isNewerThan(file, fw(1, 2)));
    EXPECT_FALSE(isNewerThan(file, fw(2, 0)));
    // A default FileVersion does not count as an update even for firmware 0.0.
    EXPECT_FALSE(isNewerThan(FileVersion{}, fw(0, 0)));
}

TEST(OptionsTest, ParsesEveryOption) {
    // Covers both ways of giving a value: after an equals sign for --simulate, as the next
    // argument for the others.
    auto p = parseOptions({"--simulate=/tmp/s.bin", "--sim-faults", "drop-acks=all", "--data-dir", "/d",
                           "--background", "--screenshot", "out.png"});
    // An ASSERT, because the option values below mean little once the line was rejected.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.simulate);
    EXPECT_EQ(p.options.simState, "/tmp/s.bin");
    EXPECT_EQ(p.options.simFaults, "drop-acks=all");
    EXPECT_EQ(p.options.dataDir, "/d");
    EXPECT_TRUE(p.options.background);
    EXPECT_EQ(p.options.screenshot, "out.png");

    // A bare --simulate is valid and leaves the state path empty, while "--simulate=" with nothing
    // after it is among the errors below.
    p = parseOptions({"--simulate"});
    EXPECT_TRUE(p.options.simulate);
    EXPECT_TRUE(p.options.simState.empty());
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);

    // Options lacking their value, an unknown option, an empty path, and --sim-faults without
    // --simulate beside it. Only the presence of an error is checked, not its wording.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--data-dir"},
                                                                 {"--frobnicate"},
                                                                 {"--simulate="},
                                                                 {"--sim-faults", "drop-acks=1"},
                                                                 {"--screenshot"}}) {
        SCOPED_TRACE(bad.front());
        EXPECT_NE(parseOptions(bad).error, "");
    }
}

TEST(AppPathsTest, DataFolderChoice) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const auto tmp = std::filesystem::temp_directory_path() / ("korvex-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp / "bin" / "png");
    // The fields are, in order, a data folder that is used as given, the XDG data home and the
    // home folder.
    const PathEnvironment env{"", "/xdg", "/home/u"};
    EXPECT_EQ(resolveAppPaths(tmp / "bin", "", env).data, tmp / "bin");  // portable: writable folder
    // A folder passed as the second argument is taken as it stands, although bin would do; the
    // environment's own folder in the next check likewise.
    EXPECT_EQ(resolveAppPaths(tmp / "bin", "/over", env).data, "/over");
    EXPECT_EQ(resolveAppPaths(tmp / "bin", "", PathEnvironment{"/envdir", "/xdg", "/h"}).data, "/envdir");
    // Installed: pictures in share/korvex, user files in XDG_DATA_HOME.
    std::filesystem::create_directories(tmp / "usr" / "bin");
    // usr/bin has no png folder inside it, unlike the first bin. That is what makes this layout an
    // installed one: usr/bin is just as writable, yet the data goes elsewhere.
    std::filesystem::create_directories(tmp / "usr" / "share" / "korvex" / "png");
    const AppPaths inst = resolveAppPaths(tmp / "usr" / "bin", "", env);
    EXPECT_EQ(inst.assets, tmp / "usr" / "share" / "korvex");
    EXPECT_EQ(inst.data, std::filesystem::path("/xdg/korvex"));
    // With the XDG folder empty too, the data path is built from the home folder.
    EXPECT_EQ(resolveAppPaths(tmp / "usr" / "bin", "", PathEnvironment{"", "", "/home/u"}).data,
              std::filesystem::path("/home/u/.local/share/korvex"));
    // Reached after failed checks as well, since EXPECT does not leave the test.
    std::filesystem::remove_all(tmp);
}

// Which display the window starts on, decided before Qt can abort: the probes
// stand for an X server at ":0" and a compositor at "/run/user/1000/wayland-0".
TEST(DisplayChoiceTest, OnlyADisplayThatAnswersIsUsed) {
    // Both probes log here before they answer, so the end of the test can tell whether a display
    // was asked at all.
    std::vector<std::string> asked;
    // A probe returns an empty string when the display answers and otherwise the reason, which
    // must reappear word for word in the expected problem.
    const DisplayProbes probes{
        [&](const std::string& d) {
            asked.push_back("x11 " + d);
            return d == ":0" ? std::string() : std::string("no X server answers there");
        },
        [&](const std::string& p) {
            asked.push_back("wayland " + p);
            return p == "/run/user/1000/wayland-0" ? std::string() : "no compositor answers at " + p;
        }};
    // `none` is expected only where no display is named and no platform asked for; a named display
    // that fails gives a problem instead. An empty platform leaves the choice to Qt.
    struct Case {
        const char* name;
        DisplayEnvironment env;
        bool none;
        std::string problem;
        std::string platform;
    };
    const std::string run = "/run/user/1000";
    // The env fields are the user's Qt platform, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
    // whether Qt's Wayland platform is installed. A relative socket is joined to the runtime
    // folder, so wayland-0 becomes /run/user/1000/wayland-0, while an absolute one works with no
    // folder set. If both displays fail, the Wayland reason comes first, followed by "; " and the
    // X one. If just one of the two answers, its platform is named so that Qt does not pick the
    // dead one.
    const Case cases[] = {
        {"nothing named", {"", "", "", run, true}, true, "", ""},
        {"a live X server", {"", ":0", "", run, false}, false, "", ""},
        {"a stale DISPLAY",
         {"", "localhost:10.0", "", run, false},
         false,
         "no display can be reached: DISPLAY=localhost:10.0: no X server answers there",
         ""},
        {"a live compositor", {"", "", "wayland-0", run, true}, false, "", "wayland"},
        {"a compositor that is gone",
         {"", "", "wayland-1", run, true},
         false,
         "no display can be reached: WAYLAND_DISPLAY=wayland-1: no compositor answers at "
         "/run/user/1000/wayland-1",
         ""},
        {"Wayland without Qt's Wayland platform",
         {"", "", "wayland-0", run, false},
         false,
         "no display can be reached: WAYLAND_DISPLAY=wayland-0: Qt's Wayland platform is not installed",
         ""},
        {"Wayland without a runtime folder",
         {"", "", "wayland-0", "", true},
         false,
         "no display can be reached: WAYLAND_DISPLAY=wayland-0: XDG_RUNTIME_DIR is unset",
         ""},
        {"an absolute Wayland socket", {"", "", "/run/user/1000/wayland-0", "", true}, false, "", "wayland"},
        {"both gone",
         {"", ":5", "wayland-1", run, true},
         false,
         "no display can be reached: WAYLAND_DISPLAY=wayland-1: no compositor answers at "
         "/run/user/1000/wayland-1; "
         "DISPLAY=:5: no X server answers there",
         ""},
        {"Wayland gone, X there: X is named", {"", ":0", "wayland-1", run, true}, false, "", "xcb"},
        {"X gone, Wayland there: Wayland is named", {"", ":5", "wayland-0", run, true}, false, "", "wayland"},
        {"both there: Qt chooses", {"", ":0", "wayland-0", run, true}, false, "", ""},
        {"the user's xcb, unreachable",
         {"xcb", ":5", "", run, false},
         false,
         "no display can be reached: DISPLAY=:5: no X server answers there",
         ""},
        {"the user's xcb without DISPLAY",
         {"xcb", "", "", run, false},
         false,
         "no display can be reached: DISPLAY is unset",
         ""},
        {"the user's list with one that answers",
         {"wayland;xcb", ":0", "wayland-1", run, true},
         false,
         "",
         ""},
        {"offscreen needs no display", {"offscreen", ":5", "", run, false}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        const DisplayChoice d = chooseDisplay(c.env, probes);
        EXPECT_EQ(d.none, c.none);
        EXPECT_EQ(d.problem, c.problem);
        EXPECT_EQ(d.platform, c.platform);
    }
    // Offscreen asks no display server at all.
    asked.clear();
    // Names both an X display and a Wayland socket, so a call to either probe would leave an entry
    // in the list.
    chooseDisplay({"offscreen", ":5", "wayland-1", run, true}, probes);
    EXPECT_TRUE(asked.empty());
}
