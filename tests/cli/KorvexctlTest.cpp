/*
 * These tests call the command line program in-process through runKorvexctl and compare its exit
 * status, standard output and standard error with what is expected. Most of them run against a
 * virtual keyboard whose memory lives in a file in a temporary folder, next to a data folder that
 * holds keymap.bin, settings.json and the profiles. Those files are what one command hands on to
 * the next, so a test is a sequence whose order matters: a read to create keymap.bin, then edits,
 * then the command under test. Results are checked in three places: the messages, the bytes of the
 * files, and the keyboard memory loaded afresh from its file. Faults such as lost acknowledgements
 * or an unplugged keyboard are asked for with --sim-faults, which stands before the command's
 * name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cli/AutoCommands.h"
#include "cli/Korvexctl.h"
#include "device/Effects.h"
#include "keys/FunctionTable.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "keys/Utf16.h"
#include "keys/WorkingState.h"
#include "platform/DeviceDescription.h"
#include "session/MapCommand.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// GoogleTest builds a new object of this class for each test, so a test starts with its own
// folder, clock and environment and can't see files that another test left behind.
class Korvexctl : public ::testing::Test {
protected:
    // env keeps the address of the clock member, so both have to belong to the same fixture
    // object. A test that needs other settings, such as the home folders for autostart, changes
    // env after this has run and before its first command.
    void SetUp() override {
        env.clock = &clock;
        env.exeDir = dir / "bin";
        env.ackTimeout = 200ms;
    }

    // The outcome of one command. out and err are kept apart because the tests check which of the
    // two a message went to.
    struct Run {
        int status;
        std::string out, err;
    };
    // With simulate on, the words for the virtual keyboard and the data folder go in front of the
    // caller's: run({"read"}) becomes --simulate=DIR/keyboard.bin --data-dir DIR/data read. With
    // it off, the words reach the program exactly as given, which suits the tests of the parser
    // itself and the commands that work from a file alone.
    Run run(std::vector<std::string> args, bool simulate = true) {
        if (simulate) {
            // The insertion is at the front because these are options of the program and not of
            // the command. A caller's own --sim-faults then lands behind them but still ahead of
            // the command's name.
            args.insert(args.begin(),
                        {"--simulate=" + state().string(), "--data-dir", (dir / "data").string()});
        }
        std::ostringstream out, err;
        // The streams are local to the call, so a Run holds the text of its own command and
        // nothing from the runs before it.
        int s = runKorvexctl(args, out, err, env);
        return {s, out.str(), err.str()};
    }
    // Names the file without creating it. The same path goes to --simulate in run() and to
    // loadState in keyboardMemory(), which is how a test sees what a command left in the keyboard.
    fs::path state() const { return dir / "keyboard.bin"; }
    fs::path path(const char* name) const { return dir / name; }
    // An unreadable file is recorded as a test failure, but the pointer returned is still valid
    // and holds whatever the state contains at that point. Callers may therefore dereference it at
    // once; the checks after a failed load then add noise, not a crash.
    std::unique_ptr<WorkingState> load(const fs::path& p) {
        auto st = std::make_unique<WorkingState>();
        EXPECT_TRUE(readStateFile(p, &st->workingImage, st->workingTable).ok) << p;
        return st;
    }
    // Loads the saved memory into a second virtual keyboard, so looking at it sends no reports and
    // can't disturb the game mode or any fault count. A simulated run must have written the file
    // before, or the load fails the test. The image comes back by value, because kb ends with the
    // call.
    SettingsImage keyboardMemory() {
        VirtualKeyboard kb(clock);
        EXPECT_TRUE(kb.loadState(state()));
        return kb.memory();
    }

    // The order of these members matters: dir is a reference taken from tmp while the object is
    // built, so tmp has to be declared first. Members are destroyed in reverse, which ends env
    // before the clock it points to.
    test::TempDir tmp;
    const fs::path& dir = tmp.path();
    ManualClock clock;
    CliEnvironment env;
};

// The rows go through run() with simulate off; otherwise the inserted options would turn the empty
// command line and the missing option value into different cases.
TEST_F(Korvexctl, UsageErrorsExitWithOneAndSayWhy) {
    EXPECT_EQ(run({"--help"}, false).status, kExitOk);
    EXPECT_NE(run({"--help"}, false).out.find("udev-rules"), std::string::npos);
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "begins with". The same test for a prefix is used throughout these tests.
    EXPECT_EQ(run({"--version"}, false).out.rfind("korvexctl ", 0), 0u);
    // Each row is wrong in its own way: no command, an unknown command, an unknown option, an
    // option without its value, an empty simulation path, a fault that doesn't parse, a fault
    // without a simulated keyboard, a missing FILE twice, and a word too many.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"bogus"},
        {"--frobnicate", "devices"},
        {"--data-dir"},
        {"--simulate=", "read"},
        {"--simulate", "--sim-faults", "drop-acks=x", "read"},
        {"--sim-faults", "drop-acks=1", "read"},
        {"apply"},
        {"show"},
        {"udev-rules", "extra"},
    };
    for (const auto& args : bad) {
        Run r = run(args, false);
        std::string line;
        // Joins the words again for the failure message, since all rows share the same two checks
        // and would otherwise look alike in the log.
        for (auto& a : args) line += a + " ";
        EXPECT_EQ(r.status, kExitUsage) << line;
        EXPECT_EQ(r.err.rfind("korvexctl: ", 0), 0u) << line << r.err;
    }
}

TEST_F(Korvexctl, NoKeyboardExitsWithTwo) {
    // The keyboard's own memory file is there already; a run that never
    // reached the keyboard writes nothing: no keymap.bin or MacroDefine.bin,
    // and the memory file as it was. (The data folder itself is made, empty,
    // so that two runs on a new folder queue on its lock.)
    {
        VirtualKeyboard kb(clock);
        ASSERT_TRUE(kb.saveState(state()));
    }
    // Made before the snapshot, because the run creates this folder itself and it would otherwise
    // show up as a difference.
    fs::create_directories(dir / "data");
    // One snapshot serves all four commands. None of them may change anything, so the starting
    // state of the first is also the starting state of the last.
    const auto before = test::snapshot(dir);
    const std::vector<std::vector<std::string>> commands = {
        {"devices"}, {"read"}, {"reset"}, {"set", "--apply", "brightness=3"}};
    for (const auto& cmd : commands) {
        // With unplug-after=0 the keyboard is gone before the first report gets through, so each
        // command fails at the point where it first needs the keyboard.
        std::vector<std::string> args = {"--sim-faults", "unplug-after=0"};
        args.insert(args.end(), cmd.begin(), cmd.end());
        Run r = run(args);
        EXPECT_EQ(r.status, kExitNoKeyboard) << cmd[0];
        EXPECT_NE(r.err.find("No Gaming Keyboard Detected!"), std::string::npos) << cmd[0];
        EXPECT_EQ(test::snapshot(dir), before) << cmd[0] << " left files behind";
    }
}

TEST_F(Korvexctl, AFifoOrDeviceInAFilesPlaceIsRefusedWithoutWaiting) {
    ASSERT_EQ(test::makeFifo(path("fifo")), "");
    ASSERT_EQ(test::makeDevice(path("device")), "");
    for (const char* name : {"fifo", "device"}) {
        SCOPED_TRACE(name);
        const fs::path file = path(name);
        // Taken inside the loop, since the first pass leaves a data folder and a memory file that
        // the second pass starts with. Later just the entry for this name is compared, as the
        // others are allowed to change.
        const auto before = test::snapshot(dir);
        // Each in a child, so a command that blocks fails instead of hanging the test.
        const int status = test::runWithin(std::chrono::seconds(20), [&] {
            // The body answers with a number because a check that fails inside the child would be
            // recorded there and lost to the parent: 1 is a command that takes the file as its
            // input, 2 is the read into it, 3 is its use as keyboard memory, and 0 means all were
            // refused.
            std::vector<std::vector<std::string>> commands = {
                {"show", file.string()}, {"apply", file.string()}, {"diff", file.string()}};
            for (auto& args : commands) {
                Run r = run(args);
                if (r.status != kExitUsage || r.err.find(name) == std::string::npos) return 1;
            }
            // Read into it: the keyboard is read, the FIFO or device is not replaced.
            Run into = run({"read", file.string()});
            if (into.status != kExitUsage || into.err.find("not a regular file") == std::string::npos)
                return 2;
            // As the virtual keyboard's memory file.
            std::vector<std::string> args = {"--simulate=" + file.string(), "read", path("out.bin").string()};
            std::ostringstream out, err;
            // Called directly because run() would put its own --simulate in front, and the file
            // under test has to be the one that is used as the keyboard's memory.
            if (runKorvexctl(args, out, err, env) != kExitUsage) return 3;
            return 0;
        });
        // This is an ASSERT so that a command that timed out ends the test here; the snapshot
        // comparison after it would say nothing useful.
        ASSERT_NE(status, -1) << "a command blocked";
        EXPECT_EQ(status, 0);
        // The reads above made the data folder and the keyboard's memory file;
        // the FIFO or device is as it was, and no temporary file is left.
        const auto after = test::snapshot(dir);
        EXPECT_EQ(after.at(name), before.at(name));
        for (const auto& [entry, what] : after) EXPECT_NE(entry.front(), '.') << entry;
    }
}

// Some of the expected pieces span several lines, which ties a collection to the usage and report
// sizes printed under it. The pieces are searched for one by one, so the order of the nodes among
// themselves is not part of the test.
TEST_F(Korvexctl, DevicesListsEveryNodeWithItsCollectionsAndChannels) {
    Run r = run({"devices"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // A node with several top-level collections gives each one its own name and path, as in &col04
    // and #4, while hidraw5 has a single one and carries neither. The short names in brackets are
    // the ends of the collection names: col04 ends in ol04, and the command channel's name ends in
    // mi_03.
    for (const char* line : {
             "sim:hidraw3  interface 1, 4 top-level collections\n",
             "  vid_04d9&pid_a125&mi_01&col01  sim:hidraw3#1  -\n"
             "      usage page 0x000c usage 0x0001, input 1 (3 bytes)\n",
             "  vid_04d9&pid_a125&mi_01&col04  sim:hidraw3#4  event channel\n"
             "      usage page 0xff00 usage 0x0002, input 4 (4 bytes)\n",
             "sim:hidraw5  interface 3\n"
             "  vid_04d9&pid_a125&mi_03  sim:hidraw5  command channel\n"
             "      usage page 0xff00 usage 0x0001, feature 0 (9 bytes), input 0 (65 bytes), output 0 (65 "
             "bytes)\n",
             "sim:hidraw2  interface 0\n",
             "the command channel (mi_03) opens on sim:hidraw5\n",
             "the event channel (ol04) opens on sim:hidraw3#4\n",
         })
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
    EXPECT_EQ(r.out.find("vid_046d"), std::string::npos);  // other makers' devices are not listed
    EXPECT_EQ(r.err, "");
}

TEST_F(Korvexctl, DevicesSaysWhichChannelCannotBeHadAndWhy) {
    // faults is the value for --sim-faults, err has to be the beginning of standard error, and out
    // may stand anywhere in the listing.
    struct Case {
        const char* faults;
        const char* err;
        const char* out;  // what the listing shows for the node
    } cases[] = {
        {"deny-interface=1",
         "korvexctl: the event channel (ol04) on sim:hidraw3#4 may not be opened (permission denied): "
         "install the "
         "udev rule, see korvexctl udev-rules\n",
         "sim:hidraw3#4  event channel  (permission denied: see korvexctl udev-rules)"},
        {"busy-interface=1",
         "korvexctl: the event channel (ol04) on sim:hidraw3#4 is busy: another program holds it\n",
         "sim:hidraw3#4  event channel\n"},
        {"hide-interface=1", "korvexctl: the event channel (ol04) was not found: the keyboard is there",
         "sim:hidraw5  command channel"},
        {"deny-interface=3", "korvexctl: the command channel (mi_03) on sim:hidraw5 may not be opened",
         "the event channel (ol04) opens on sim:hidraw3#4"},
    };
    // Interface 1 carries the event channel and interface 3 the command channel, so each fault
    // takes away one channel and leaves the other. The listing has to come out all the same. A
    // refused permission is noted at the node itself; a busy node is listed without a note, which
    // the newline straight after "event channel" pins down, and the reason stands in the error
    // text.
    for (const Case& c : cases) {
        Run r = run({"--sim-faults", c.faults, "devices"});
        // The status is the one for a missing keyboard even though the node was found and listed:
        // a script learns from it that not both channels can be had.
        EXPECT_EQ(r.status, kExitNoKeyboard) << c.faults;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.faults << ": " << r.err;
        // The general message would send the user looking for a cable when the real cause is a
        // permission or another program, so it must not appear here.
        EXPECT_EQ(r.err.find("No Gaming Keyboard Detected!"), std::string::npos) << c.faults;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.faults << ": " << r.out;
    }
    // The commands that read the keyboard say the same: the command channel stops them ...
    Run r = run({"--sim-faults", "deny-interface=3", "read"});
    EXPECT_EQ(r.status, kExitNoKeyboard);
    EXPECT_NE(r.err.find("the command channel (mi_03) on sim:hidraw5 may not be opened (permission denied)"),
              std::string::npos)
        << r.err;
    // ... a missing event channel lets a read through, with a warning.
    r = run({"--sim-faults", "busy-interface=1", "read", path("out.bin").string()});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.err.find("the event channel (ol04) on sim:hidraw3#4 is busy"), std::string::npos) << r.err;
}

TEST_F(Korvexctl, DevicesReportHoldsWhatADeveloperNeedsAndNothingElse) {
    const fs::path report = path("report.txt");
    Run r = run({"devices", "--report", report.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("Wrote the device report to " + report.string()), std::string::npos) << r.out;
    std::ifstream in(report);
    // istreambuf_iterator copies the file character by character and keeps spaces and newlines,
    // which the pieces below contain. The braces also keep this from being parsed as the
    // declaration of a function.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char* part : {
             "korvexctl ",
             "HID backend virtual keyboard\n",
             "node sim:hidraw3\n  sysfs: (virtual keyboard) sim:hidraw3\n  interface 1\n"
             "  report descriptor, 100 bytes:\n    05 0c 09 01 a1 01 85 01 15 00 26 ff 03 19 00 2a\n",
             "  collection 4: usage page 0xff00 usage 0x0002, input 4 (4 bytes)\n"
             "    name vid_04d9&pid_a125&mi_01&col04, path sim:hidraw3#4, event channel\n",
             "node sim:hidraw5\n",
             "    name vid_04d9&pid_a125&mi_03, path sim:hidraw5, command channel\n",
             "the command channel (mi_03) opens on sim:hidraw5\n",
             "ReadVersion: 01 01 00 00 (firmware 1.1)\n",
         })
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    // Nothing of this computer beyond the keyboard: no other device, no folder of the user.
    EXPECT_EQ(text.find("vid_046d"), std::string::npos);
    EXPECT_EQ(text.find("sim:hidraw0"), std::string::npos);
    // The test's own folder stands for the folders of a user: its path was on the command line,
    // for the report, the data folder and the simulated memory, and must not find its way into the
    // text.
    EXPECT_EQ(text.find(dir.string()), std::string::npos);

    // Without the command channel the report still comes, saying why there is no answer.
    r = run({"--sim-faults", "deny-interface=3", "devices", "--report", report.string()});
    // The failing run writes its report over the one from the first run and needs no --force for
    // it, because an earlier device report counts as the program's own file. The status tells of
    // the failure, the report still has to be complete enough to explain it.
    EXPECT_EQ(r.status, kExitNoKeyboard);
    in = std::ifstream(report);
    const std::string denied{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(denied.find("ReadVersion: not sent: the command channel is not open\n"), std::string::npos)
        << denied;
    EXPECT_NE(denied.find("(permission denied: see korvexctl udev-rules)"), std::string::npos) << denied;

    // Bad uses of devices: --report without a path, a stray word, and a report in a folder that
    // doesn't exist. The last must be an error that names the path.
    EXPECT_EQ(run({"devices", "--report"}).status, kExitUsage);
    EXPECT_EQ(run({"devices", "extra"}).status, kExitUsage);
    r = run({"devices", "--report", (dir / "no-such-folder" / "report.txt").string()});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("no-such-folder"), std::string::npos) << r.err;
}

TEST_F(Korvexctl, ReadWritesTheKeyboardImageWithTheCurrentTable) {
    Run r = run({"--wire-log", path("wire.log").string(), "read", path("out.bin").string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(fs::file_size(path("out.bin")), kStateFileSize);
    auto st = load(path("out.bin"));
    SettingsImage mem = keyboardMemory();
    // The file is compared with the keyboard region by region, so a difference outside these five
    // regions does not fail the test. The regions cover the key map, the macros, the lighting, the
    // switched-off keys and the DIY colours.
    for (const Region& reg : {regions::DeviceKeyMap, regions::MacroSlots, regions::EffectBlock,
                              regions::KeyEnableBits, regions::DiyColourTables})
        EXPECT_TRUE(st->workingImage.regionEquals(mem, reg));
    EXPECT_EQ(st->workingTable[0].vkCode, KeyLayout[0].vkCode);
    // The wire log holds every report, in the documented form.
    std::ifstream log(path("wire.log"));
    std::string line;
    int lines = 0;
    // A time with three decimals, one of five words, then at least one byte as two capital hex
    // digits. "0.012 SET 0A FF" passes, "0.012 SET" does not. regex_match has to cover the entire
    // line, so trailing text fails too.
    const std::regex form(R"(\d+\.\d{3} (SET|GET|WRITE|READ|EVENT)( [0-9A-F]{2})+)");
    while (std::getline(log, line)) {
        EXPECT_TRUE(std::regex_match(line, form)) << line;
        ++lines;
    }
    // A lower bound instead of an exact count: it shows that the log went on through the whole
    // read, without tying the test to the precise number of reports.
    EXPECT_GT(lines, 100);
    // A FIFO that nobody reads is refused at once, not waited on.
    ASSERT_EQ(::mkfifo(path("wire.fifo").c_str(), 0600), 0);
    // Opening a FIFO for writing normally blocks until some program opens it for reading. Nothing
    // does so here, so an ordinary open would hang this test.
    r = run({"--wire-log", path("wire.fifo").string(), "read", path("fifo.bin").string()});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("no program is reading"), std::string::npos) << r.err;
    // Without FILE the data folder's keymap.bin is written.
    ASSERT_EQ(run({"read"}).status, kExitOk);
    // Both reads are of the same unchanged keyboard, so the image in the data folder has to equal
    // the one in the named file.
    EXPECT_EQ(load(dir / "data" / "keymap.bin")->workingImage, st->workingImage);
}

TEST_F(Korvexctl, ApplySendsAFileAndRecordsItOnlyOnSuccess) {
    ASSERT_EQ(run({"read", path("mine.bin").string()}).status, kExitOk);
    auto mine = load(path("mine.bin"));
    mine->workingImage.effectBrightness() = 12;
    // Two numberings meet here. The image is addressed by the key's position, the table by the
    // key's index in KeyLayout, so the same key is KeyLayout[30].position in one and plain 30 in
    // the other. Mixing them up would change a different key.
    mine->workingImage.setKeyEnabled(KeyLayout[30].position, false);
    mine->workingTable[30].kind = 0;
    ASSERT_TRUE(writeStateFile(path("mine.bin"), mine->workingImage, mine->workingTable));
    // load() reports a failure unless keymap.bin exists, so the read above has to have left one in
    // the data folder although it was given a FILE of its own.
    auto before = load(dir / "data" / "keymap.bin");

    // With every acknowledgement dropped, the program can't know whether the keyboard took the
    // settings. keymap.bin must then keep its old image, or it would record something that was not
    // confirmed.
    Run lost = run({"--sim-faults", "drop-acks=all", "apply", path("mine.bin").string()});
    EXPECT_EQ(lost.status, kExitNoAcknowledge);
    EXPECT_FALSE(lost.err.empty());
    EXPECT_EQ(load(dir / "data" / "keymap.bin")->workingImage, before->workingImage);

    Run ok = run({"apply", path("mine.bin").string()});
    ASSERT_EQ(ok.status, kExitOk) << ok.err;
    // The memory is loaded anew after the run, so these checks see what the keyboard stored and
    // not what the program believes it sent.
    SettingsImage mem = keyboardMemory();
    EXPECT_EQ(mem.effectBrightness(), 12);
    EXPECT_FALSE(mem.keyEnabled(KeyLayout[30].position));
    EXPECT_TRUE(load(dir / "data" / "keymap.bin")
                    ->workingImage.regionEquals(mine->workingImage, regions::EffectBlock));
    // Again: nothing differs any more.
    Run again = run({"apply", path("mine.bin").string()});
    EXPECT_EQ(again.status, kExitOk);
    EXPECT_NE(again.out.find("already holds"), std::string::npos);

    // A file of the wrong size is refused before anything is sent.
    std::ofstream(path("short.bin")) << "not a state file";
    // The short file is complete by now: the stream that wrote it was a temporary and was closed
    // at the end of its statement. Its 16 bytes are not the size of a state file. The missing file
    // on the next line has to give the same status.
    EXPECT_EQ(run({"apply", path("short.bin").string()}).status, kExitUsage);
    EXPECT_EQ(run({"apply", path("missing.bin").string()}).status, kExitUsage);
}

TEST_F(Korvexctl, UnplugDuringApplyIsReported) {
    ASSERT_EQ(run({"read", path("mine.bin").string()}).status, kExitOk);
    auto mine = load(path("mine.bin"));
    // XOR with a non-zero value changes the byte whatever it was, so every macro slot differs from
    // the keyboard's and has to be written. That makes the Apply long enough for the unplugging to
    // fall inside it.
    for (std::size_t n = 0; n < kMacroSlotCount; ++n) mine->workingImage.macroSlot(n)[5] ^= 0x5A;
    ASSERT_TRUE(writeStateFile(path("mine.bin"), mine->workingImage, mine->workingTable));
    // The full read is about 300 reports; the keyboard goes during the Apply.
    // Whether the last write or only its acknowledgement was lost decides
    // between 2 and 3; it is never a success.
    Run r = run({"--sim-faults", "unplug-after=320", "apply", path("mine.bin").string()});
    EXPECT_TRUE(r.status == kExitNoKeyboard || r.status == kExitNoAcknowledge) << r.status << r.err;
    // Gone during the read: not a success, and nothing read is passed off as the keyboard's.
    Run during = run({"--sim-faults", "unplug-after=30", "read", path("partial.bin").string()});
    EXPECT_EQ(during.status, kExitNoKeyboard);
    // The destination must not exist at all: a file holding just the first regions would look like
    // a good state to the next command.
    EXPECT_FALSE(fs::exists(path("partial.bin")));
}

TEST_F(Korvexctl, AStateFileThatCannotBeReadIsNotOverwritten) {
    fs::create_directories(state());  // a folder where the virtual keyboard's memory should be
    Run r = run({"read", path("x.bin").string()});
    EXPECT_EQ(r.status, kExitUsage);
    // Counting newlines counts messages. Exactly one is expected, so a second attempt to use the
    // folder as a file would show up here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;  // the load error, no save attempt
    EXPECT_TRUE(fs::is_directory(state()));
}

TEST_F(Korvexctl, ResetRestoresTheFactoryStateAndSavesIt) {
    ASSERT_EQ(run({"read", path("mine.bin").string()}).status, kExitOk);
    auto mine = load(path("mine.bin"));
    // The keyboard is moved away from the factory state first, in the lighting and in one
    // switched-off key. Without that, a reset that did nothing would pass the checks below.
    mine->workingImage.effectCode() = 52;
    mine->workingImage.setKeyEnabled(KeyLayout[5].position, false);
    ASSERT_TRUE(writeStateFile(path("mine.bin"), mine->workingImage, mine->workingTable));
    ASSERT_EQ(run({"apply", path("mine.bin").string()}).status, kExitOk);
    Run r = run({"reset"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    SettingsImage mem = keyboardMemory();
    EXPECT_TRUE(mem.regionEquals(VirtualKeyboard::factoryMemory(), regions::EffectBlock));
    auto saved = load(dir / "data" / "keymap.bin");
    // The bytes hold one bit for each key, set when the key is enabled. 0xFF everywhere means that
    // no key is left off, including key 5 from above.
    for (Byte b : saved->workingImage.keyEnableBits()) EXPECT_EQ(b, 0xFF);
    EXPECT_EQ(saved->workingImage.effectCode(), VirtualKeyboard::factoryMemory().effectCode());
}

// A file the user names as a destination is replaced only when it is one of
// this program's own kind (a state file by its size, an earlier device
// report), or when told to: any other file is left byte for byte as it was.
TEST_F(Korvexctl, AnExistingFileThatIsNotOursIsReplacedOnlyWhenToldTo) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    // The two export commands below need a profile to write, and this is the one they name.
    ASSERT_EQ(run({"profile", "save", "Game"}).status, kExitOk);
    struct Row {
        const char* what;
        // A function instead of a fixed list, because the file name stands at a different place in
        // each command and is known only inside the loop.
        std::function<std::vector<std::string>(const std::string& file)> command;
    };
    const Row rows[] = {
        {"read FILE",
         [](const std::string& f) {
             return std::vector<std::string>{"read", f};
         }},
        {"profile export",
         [](const std::string& f) {
             return std::vector<std::string>{"profile", "export", "Game", f};
         }},
        {"profile save --export",
         [](const std::string& f) {
             return std::vector<std::string>{"profile", "save", "Game", "--export", f};
         }},
        {"devices --report",
         [](const std::string& f) {
             return std::vector<std::string>{"devices", "--report", f};
         }},
    };
    // Eleven bytes that are neither the size of a state file nor the text of a device report, so
    // none of the four commands can take the file for one of its own.
    const std::vector<unsigned char> passwd = {'r', 'o', 'o', 't', ':', 'x', ':', '0', ':', '0', '\n'};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path file = path("theirs");
        test::writeAll(file, passwd);
        // The refusal has to leave the file byte for byte intact, which the comparison with passwd
        // checks. Looking at the status alone would miss a file that was emptied before the
        // refusal.
        Run refused = run(row.command(file.string()));
        EXPECT_EQ(refused.status, kExitUsage);
        EXPECT_NE(refused.err.find("not replacing"), std::string::npos) << refused.err;
        EXPECT_EQ(test::readAll(file), passwd);
        // Told to, it replaces it; then it is ours, and the next run replaces it unasked.
        std::vector<std::string> forced = row.command(file.string());
        // Appended at the end, which also shows that the option is accepted after the command's
        // own words.
        forced.push_back("--force");
        Run r = run(forced);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_NE(test::readAll(file), passwd);
        EXPECT_EQ(run(row.command(file.string())).status, kExitOk);
        // Removed so that the next run meets no file. The second removal below does the same for
        // the next row, since all rows use one path.
        fs::remove(file);
        // A new file needs no leave.
        EXPECT_EQ(run(row.command(file.string())).status, kExitOk);
        EXPECT_TRUE(fs::exists(file));
        fs::remove(file);
    }
}

// settings.json cut short holds rules this program cannot read: auto list
// says so instead of "no rules", and no auto command writes over the file.
TEST_F(Korvexctl, AutoCommandsNeverWriteOverASettingsFileTheyCannotRead) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    ASSERT_EQ(run({"profile", "save", "Game"}).status, kExitOk);
    // The rule is what would be lost. It is added while settings.json is still good, so the
    // damaged file really had contents that matter.
    ASSERT_EQ(run({"auto", "add", "class:steam", "Game"}).status, kExitOk);
    const fs::path settings = dir / "data" / "settings.json";
    auto whole = test::readAll(settings);
    // Half of a JSON object has no closing brace and can't be parsed. From here on the variable
    // holds the cut bytes, and those are what the file has to keep after each command.
    whole.resize(whole.size() / 2);
    test::writeAll(settings, whole);
    // One command that lists and three that change something. The changing ones would normally
    // read the settings, alter them and write them back, which here would replace the unread
    // rules.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"auto", "list"},
                                               {"auto", "add", "class:game", "Game"},
                                               {"auto", "on"},
                                               {"auto", "remove", "1"}}) {
        SCOPED_TRACE(args[1]);
        Run r = run(args);
        EXPECT_NE(r.status, kExitOk);
        EXPECT_EQ(r.out.find("no rules"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("settings.json"), std::string::npos) << r.err;
        EXPECT_EQ(test::readAll(settings), whole);
    }
}

// What a window puts in its title or app id reaches the terminal escaped: no
// line can be forged, no terminal title set, nothing rung.
TEST(FocusText, ControlCharactersArePrintedEscaped) {
    struct Row {
        std::string given;
        std::string shown;
    };
    // The string with the NUL is given its length, 5, because a plain literal would end at the
    // NUL. The one with \x9b is split in two, since a hex escape takes in all the hex digits that
    // follow and would swallow the 3 and the 1. Backslashes are doubled so that text which already
    // contains \n stays different from an escaped newline. Letters and signs beyond ASCII pass
    // unchanged; the control character U+009B does not.
    const Row rows[] = {
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a\r\nrule 1 -> Fake", "a\\r\\nrule 1 -> Fake"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"tab\there\x7f", "tab\\there\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"csi \xc2\x9b"
         "31m",
         "csi \\u009b31m"},
        {"h\xc3\xa9llo \xe2\x9c\x93", "h\xc3\xa9llo \xe2\x9c\x93"},
    };
    for (const Row& row : rows) EXPECT_EQ(printable(row.given), row.shown) << row.shown;
    // auto status prints what the window has in front that way, one line of it.
    std::ostringstream out, err;
    // Stands in for the request to the running window, so the test can hand back any text as the
    // window's. The request itself is ignored and the answer is fixed.
    const RequestCall call = [](json::Value) {
        // The text in front contains a newline followed by a copy of the program's own wording, so
        // if it were printed raw, the output would gain a line that looks genuine.
        return json::Value(json::Object{{"ok", true},
                                        {"state", "on"},
                                        {"window", true},
                                        {"inFront", "game\n\x1b[2Jin front now: other"},
                                        {"rules", json::Array{}}});
    };
    ASSERT_EQ(runAutoCommand({"status"}, out, err, call), kExitOk) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    // Five newlines are the lines of the status itself. A raw newline from the window's text would
    // make it six.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    EXPECT_NE(text.find("in front now: game\\n\\x1b[2Jin front now: other\n"), std::string::npos) << text;
}

// A read opens with a write that turns game mode on; afterwards the keyboard
// holds the game mode it held before, whatever keymap.bin keeps, and a
// game mode saved but not applied is named as pending, never sent by a read.
TEST_F(Korvexctl, AReadLeavesTheKeyboardsGameModeAsItWasAndNamesAPendingOne) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    const fs::path keymap = dir / "data" / "keymap.bin";
    struct Row {
        const char* held;   // the keyboard's game mode, applied
        const char* saved;  // then saved without Apply
    };
    // In the first two rows the saved mode differs from the keyboard's, in both directions, and is
    // therefore pending. In the third they agree, which checks that nothing is reported or refused
    // without cause.
    const Row rows[] = {{"on", "off"}, {"off", "on"}, {"off", "off"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("keyboard ") + row.held + ", keymap.bin " + row.saved);
        // The order of the two commands creates the situation: the first brings the keyboard and
        // keymap.bin to the same mode, the second changes keymap.bin alone.
        ASSERT_EQ(run({"set", "--apply", std::string("game-mode=") + row.held}).status, kExitOk);
        ASSERT_EQ(run({"set", std::string("game-mode=") + row.saved}).status, kExitOk);
        const Byte held = std::string(row.held) == "on" ? 1 : 0;
        // One side is turned into a std::string so that the texts are compared. Two plain char
        // pointers would be compared by address.
        const bool pending = std::string(row.held) != row.saved;
        const auto before = test::readAll(keymap);
        Run diff = run({"diff"});
        if (pending) {
            // The whole output is compared, so a pending game mode is shown to be the sole
            // difference that diff finds.
            EXPECT_EQ(diff.out, "game-mode\n") << diff.err;
        } else {
            EXPECT_NE(diff.out.find("holds what"), std::string::npos) << diff.out;
        }
        // Checked again after each of the three commands, because each reads the keyboard and so
        // switches game mode on for a while. With the mode held at off, a command that forgot to
        // put it back would show up here as 1.
        EXPECT_EQ(keyboardMemory().gameMode(), held);
        Run dry = run({"apply", "--dry-run", keymap.string()});
        // Both sides are truth values: the write has to be named when the mode is pending and has
        // to be missing when it isn't.
        EXPECT_EQ(dry.out.find("WriteGameMode") != std::string::npos, pending) << dry.out;
        EXPECT_EQ(keyboardMemory().gameMode(), held);
        Run read = run({"read"});
        // A plain read replaces keymap.bin with the keyboard's state, which would drop the pending
        // mode. It is therefore refused, and without a pending mode the same command succeeds.
        EXPECT_EQ(read.status, pending ? kExitUsage : kExitOk);
        if (pending) {
            EXPECT_NE(read.err.find("game mode"), std::string::npos) << read.err;
        }
        EXPECT_EQ(test::readAll(keymap), before);
        EXPECT_EQ(keyboardMemory().gameMode(), held);
    }
}

// keymap.bin keeps the user's state, byte for byte, through a reset that
// did not complete or would drop edits not applied yet; the command says why.
TEST_F(Korvexctl, AResetThatFailsOrWouldDropPendingEditsLeavesKeymapBin) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    const fs::path keymap = dir / "data" / "keymap.bin";
    // before and reset are complete command lines without the simulation options; says has to
    // appear in the error text of the reset.
    struct Row {
        const char* what;
        std::vector<std::string> before;  // what the user did first
        std::vector<std::string> reset;
        int status;
        const char* says;
    };
    // The first row leaves a brightness that was saved but not sent, so the reset has something to
    // lose. The second applies its value, which clears the pending edit of the first row, so that
    // the reset gets past that check. A full read takes about 300 reports, and 310 lets the
    // keyboard go after it, while the reset is under way.
    const Row rows[] = {
        {"pending edit", {"set", "brightness=3"}, {"reset"}, kExitUsage, "1 setting (brightness)"},
        {"keyboard gone part-way",
         {"set", "--apply", "brightness=4"},
         {"--sim-faults", "unplug-after=310", "reset"},
         kExitNoKeyboard,
         "did not complete"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(run(row.before).status, kExitOk);
        // Read after the row's own edit, since that edit is what has to survive the reset.
        const auto before = test::readAll(keymap);
        Run r = run(row.reset);
        EXPECT_EQ(r.status, row.status) << r.err;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_EQ(test::readAll(keymap), before);
    }
    // Told to drop them, it resets.
    Run r = run({"reset", "--discard-pending"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The factory effect in keymap.bin shows that the reset reached the saved state and not just
    // the keyboard.
    EXPECT_EQ(load(keymap)->workingImage.effectCode(), VirtualKeyboard::factoryMemory().effectCode());
    EXPECT_EQ(run({"diff"}).status, kExitOk);
}

TEST_F(Korvexctl, ShowTellsWhatAFileDoes) {
    ASSERT_EQ(run({"read", path("mine.bin").string()}).status, kExitOk);
    auto mine = load(path("mine.bin"));
    mine->workingImage.effectCode() = 6;
    mine->workingImage.setKeyEnabled(KeyLayout[30].position, false);
    // A single non-zero byte is enough for the slot to be listed as in use, here slot 4.
    mine->workingImage.macroSlot(4)[2] = 1;
    ASSERT_TRUE(writeStateFile(path("mine.bin"), mine->workingImage, mine->workingTable));
    // Simulation is off because show works from the file alone. The text has to name the effect,
    // the disabled key and the used slot, in the same terms for a reader that the JSON below gives
    // to a program.
    Run text = run({"show", path("mine.bin").string()}, false);
    ASSERT_EQ(text.status, kExitOk) << text.err;
    EXPECT_NE(text.out.find("effect:        Ripple"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(": disabled"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Macro slots in use: 4"), std::string::npos) << text.out;
    Run json = run({"show", "--json", path("mine.bin").string()}, false);
    ASSERT_EQ(json.status, kExitOk);
    // Compared as a prefix, which also fixes that lighting comes first in the object and the
    // effect first within it.
    EXPECT_EQ(json.out.rfind("{\"lighting\":{\"effect\":\"Ripple\"", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"action\":\"disabled\""), std::string::npos);
    EXPECT_NE(json.out.find("\"macro_slots\":[4]"), std::string::npos);
    // A short file is shown with a warning; a missing one is an error.
    std::ofstream(path("short.bin")) << "abc";
    Run shortFile = run({"show", path("short.bin").string()}, false);
    // Unlike apply, which refuses a file of the wrong size, show sends nothing and so goes on with
    // what is there. The error text names the size it found, 3 bytes for "abc".
    EXPECT_EQ(shortFile.status, kExitOk);
    EXPECT_NE(shortFile.err.find("3 bytes"), std::string::npos);
    EXPECT_EQ(run({"show", path("none.bin").string()}, false).status, kExitUsage);
}

// Each row: the arguments after `set`, the exit status, a piece of the message,
// and what keymap.bin holds afterwards (checked only when the command succeeded).
TEST_F(Korvexctl, SetEditsTheSavedStateOrRefusesWithoutWritingAnything) {
    ASSERT_EQ(run({"read"}).status, kExitOk) << "keymap.bin from the keyboard";
    const fs::path keymap = dir / "data" / "keymap.bin";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
        // Has to be set in each row that expects success, as it is then called. Calling an empty
        // std::function throws. The refused rows pass nullptr because their file is compared as
        // bytes instead.
        std::function<void(const SettingsImage&)> check;
    };
    // The rows run in order on the same keymap.bin, so the edits of the accepted ones add up. The
    // refused rows include some with a valid part, such as effect=wave with a colour it doesn't
    // take: one bad argument has to stop the entire command, and the unchanged file shows that the
    // valid part wasn't saved either.
    const std::vector<Case> cases = {
        {{"effect=ripple", "speed=7", "brightness=12"},
         kExitOk,
         "Saved",
         [](const SettingsImage& i) {
             EXPECT_EQ(i.effectCode(), 6);
             EXPECT_EQ(i.effectSpeed(), 7);
             EXPECT_EQ(i.effectBrightness(), 12);
         }},
        {{"colour3=#ff8800", "colour=3", "direction=left"},
         kExitOk,
         "Saved",
         [](const SettingsImage& i) {
             // The user counts colours from 1 and the image from 0, so colour3 is entry 2. The
             // separate setting colour=3 is stored as it is given.
             EXPECT_EQ(i.colour(2), (Rgb{0xFF, 0x88, 0x00}));
             EXPECT_EQ(i.colourMode(), 3);
             EXPECT_EQ(i.effectDirection(), Byte(Direction::Left));
         }},
        {{"game-mode=off", "win-lock=on", "response-time=8", "report-rate=500"},
         kExitOk,
         "Saved",
         [](const SettingsImage& i) {
             EXPECT_EQ(i.gameMode(), 0);
             EXPECT_EQ(i.winLock(), 1);
             // Stored values are not always the numbers typed: a response time of 8 is kept as 4,
             // and on the next line a report rate of 500 is kept as the code 2.
             EXPECT_EQ(i.responseTime(), 4);
             EXPECT_EQ(i.reportRate(), 2);
         }},
        {{"effect=DIY2", "key:Esc=#010203"},
         kExitOk,
         "Saved",
         [](const SettingsImage& i) {
             // DIY2 is the second table and therefore number 1. The colour is stored by the key's
             // position, which is looked up through the key's entry in KeyLayout, here entry 0 for
             // Esc.
             EXPECT_EQ(i.diyColour(1, KeyLayout[0].position), (Rgb{1, 2, 3}));
         }},
        {{"effect=sparkle"}, kExitUsage, "Static, Breathing", nullptr},
        {{"speed=10"}, kExitUsage, "0..9", nullptr},
        {{"brightness=-1"}, kExitUsage, "0..50", nullptr},
        {{"colour8=#000000"}, kExitUsage, "unknown setting", nullptr},
        {{"colour1=red"}, kExitUsage, "#rrggbb", nullptr},
        {{"effect=wave", "colour=2"}, kExitUsage, "multi-colour", nullptr},
        {{"response-time=3"}, kExitUsage, "2, 4, .. 20", nullptr},
        {{"report-rate=300"}, kExitUsage, "125, 250, 500, 1000", nullptr},
        {{"effect=static", "key:Esc=#ffffff"}, kExitUsage, "DIY effect", nullptr},
        {{"key:Nope=#ffffff"}, kExitUsage, "no key is named", nullptr},
        {{"volume=11"}, kExitUsage, "known: effect", nullptr},
        {{"speed"}, kExitUsage, "NAME=VALUE", nullptr},
        {{}, kExitUsage, "NAME=VALUE", nullptr},
    };
    for (const Case& c : cases) {
        std::string line = "set";
        for (auto& a : c.args) line += " " + a;
        const auto before = test::readAll(keymap);
        std::vector<std::string> args{"set"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Run r = run(args);
        EXPECT_EQ(r.status, c.status) << line << "\n" << r.err;
        // Success is told on standard output and a refusal on standard error, so the search covers
        // both and one check fits all rows.
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << line << "\n" << r.out << r.err;
        if (c.status != kExitOk) {
            EXPECT_EQ(test::readAll(keymap), before) << line << ": a refused set wrote keymap.bin";
            // The first newline has to be the last character, which means one line and nothing
            // after it.
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << line << ": one line";
        } else {
            c.check(load(keymap)->workingImage);
        }
    }
    // Nothing reached the keyboard without --apply; with it, everything does.
    EXPECT_NE(keyboardMemory().effectCode(), 6);
    // This also sends what the rows above saved, since the apply works from keymap.bin with the
    // two new values put in.
    Run applied = run({"set", "--apply", "effect=radar", "brightness=20"});
    ASSERT_EQ(applied.status, kExitOk) << applied.err;
    // Checked in the keyboard and, two lines on, in keymap.bin: after an apply both have to hold
    // the same effect.
    EXPECT_EQ(keyboardMemory().effectCode(), 13);
    EXPECT_EQ(keyboardMemory().effectBrightness(), 20);
    EXPECT_EQ(load(keymap)->workingImage.effectCode(), 13);
}

TEST_F(Korvexctl, DiffAndDryRunSayWhatAnApplyWouldSendAndSendNothing) {
    ASSERT_EQ(run({"read", path("mine.bin").string()}).status, kExitOk);
    Run same = run({"diff", path("mine.bin").string()});
    ASSERT_EQ(same.status, kExitOk) << same.err;
    EXPECT_NE(same.out.find("holds what"), std::string::npos) << same.out;
    EXPECT_NE(run({"apply", "--dry-run", path("mine.bin").string()}).out.find("already holds"),
              std::string::npos);

    auto mine = load(path("mine.bin"));
    // Three settings from different parts of the image are changed, so that the expected texts
    // below show the order in which differences are listed and writes are sent. The macro byte is
    // changed by XOR and differs whatever it held; the report rate 0 counts on the keyboard
    // holding another value.
    mine->workingImage.setColour(3, {9, 9, 9});
    mine->workingImage.macroSlot(12)[0] ^= 1;
    mine->workingImage.reportRate() = 0;
    ASSERT_TRUE(writeStateFile(path("mine.bin"), mine->workingImage, mine->workingTable));
    // Both copies are taken before diff and the dry run and compared after them, so that anything
    // either command sent or saved would be noticed.
    const SettingsImage memory = keyboardMemory();
    const auto keymapBefore = test::readAll(dir / "data" / "keymap.bin");

    Run diff = run({"diff", path("mine.bin").string()});
    // The status is kExitOk here just as for the equal file above. Whether there are differences
    // is told by the output, not by the status.
    ASSERT_EQ(diff.status, kExitOk) << diff.err;
    EXPECT_EQ(diff.out, "colour 3\nreport-rate\nmacro-slot 12\n");
    Run dry = run({"apply", "--dry-run", path("mine.bin").string()});
    ASSERT_EQ(dry.status, kExitOk) << dry.err;
    // A change to colour 3 brings all seven colours, 0 to 6, and the effect block around them:
    // phase 1 before the colours and phase 2 at the very end. The report rate and the macro slot
    // are sent between the two phases.
    std::string expected = "WriteEffect phase 1\n";
    for (int t = 0; t < 7; ++t) expected += "WriteColour " + std::to_string(t) + "\n";
    expected += "WriteReportRate\nWriteMacroSlot 12\nWriteEffect phase 2\n";
    EXPECT_EQ(dry.out, expected);
    EXPECT_EQ(keyboardMemory(), memory);
    EXPECT_EQ(test::readAll(dir / "data" / "keymap.bin"), keymapBefore);
    // The dry run names exactly what the real Apply then sends.
    ASSERT_EQ(run({"apply", path("mine.bin").string()}).status, kExitOk);
    EXPECT_EQ(keyboardMemory().reportRate(), 0);
    EXPECT_EQ(run({"diff", path("mine.bin").string()}).out.find("holds what") != std::string::npos, true);
    EXPECT_EQ(run({"diff", path("missing.bin").string()}).status, kExitUsage);
}

// Edits saved without --apply are pending, not lost: the next command that
// reads the keyboard and applies sends them with its own change.
TEST_F(Korvexctl, EditsSavedWithoutApplyAreSentByTheNextApply) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    Run set = run({"set", "colour1=#00FF00", "game-mode=off"});
    ASSERT_EQ(set.status, kExitOk) << set.err;
    ASSERT_EQ(run({"map", "S", "combo:LCtrl+C"}).status, kExitOk);
    ASSERT_EQ(run({"macro", "new", "Hello"}).status, kExitOk);
    // Game mode off is among them: the read leaves the keyboard's game mode
    // as it was (on), whatever keymap.bin keeps.
    Run diff = run({"diff"});
    // The setting colour1 is shown as colour 0, its number in the image, and the first macro takes
    // slot 0. The exact comparison makes sure that nothing else is reported as different.
    EXPECT_EQ(diff.out, "colour 0\ngame-mode\nkey-map\nmacro-slot 0\n") << diff.out;
    EXPECT_EQ(keyboardMemory().gameMode(), 1);
    // read into the data folder would drop them: refused, naming them.
    Run refused = run({"read"});
    EXPECT_EQ(refused.status, kExitUsage);
    // The refusal counts the same four differences in the user's terms: the key map becomes one
    // key, and the colour, the game mode and the macro become three settings.
    EXPECT_NE(refused.err.find("1 key and 3 settings (colours, game mode, macros)"), std::string::npos)
        << refused.err;

    // The command names nothing but the brightness. The colour, the game mode and the key checked
    // below can reach the keyboard only as pending edits.
    Run apply = run({"set", "--apply", "brightness=1"});
    ASSERT_EQ(apply.status, kExitOk) << apply.err;
    const SettingsImage held = keyboardMemory();
    EXPECT_EQ(held.colour(0), (Rgb{0, 255, 0}));
    EXPECT_EQ(held.gameMode(), 0);
    EXPECT_EQ(held.effectBrightness(), 1);
    auto file = load(dir / "data" / "keymap.bin");
    EXPECT_EQ(file->workingImage.colour(0), (Rgb{0, 255, 0}));
    // Finds the key by its virtual key code, which for a letter is the capital's character code.
    // The loop has no other end, so it relies on the layout having an S.
    std::size_t sKey = 0;
    while (KeyLayout[sKey].vkCode != 'S') ++sKey;
    const unsigned s = KeyLayout[sKey].position;
    EXPECT_EQ(held.keyMapEntry(s), file->workingImage.keyMapEntry(s));
    // Two entries that both stayed zero would be equal as well. The non-zero lead rules that out
    // and shows that the assignment arrived.
    EXPECT_NE(held.keyMapEntry(s).lead, 0);
    EXPECT_NE(run({"diff"}).out.find("holds what"), std::string::npos);
    // Game mode off held through those reads, and --discard-pending takes the keyboard's state.
    ASSERT_EQ(run({"set", "brightness=2"}).status, kExitOk);
    Run dropped = run({"read", "--discard-pending"});
    ASSERT_EQ(dropped.status, kExitOk) << dropped.err;
    // The brightness 1 was applied and 2 was merely saved, so getting 1 back shows that the
    // pending value was dropped in favour of the keyboard's.
    EXPECT_EQ(load(dir / "data" / "keymap.bin")->workingImage.effectBrightness(), 1);
    EXPECT_EQ(keyboardMemory().gameMode(), 0);
}

// One lost data report is read once more, not a failed command.
TEST_F(Korvexctl, ALostDataReportIsReadAgainBeforeGivingUp) {
    Run r = run({"--sim-faults", "lose-data=5", "read", path("out.bin").string()});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // A command that reads first and then writes has to get over the loss too. The check of the
    // memory afterwards shows that the new speed was sent and that the status is not just hiding
    // an early end.
    Run set = run({"--sim-faults", "lose-data=40", "set", "--apply", "speed=1"});
    EXPECT_EQ(set.status, kExitOk) << set.err;
    EXPECT_EQ(keyboardMemory().effectSpeed(), 1);
}

TEST_F(Korvexctl, ShowFindsABareNameInTheDataFolderAndShowsTheWinLockAsASetting) {
    ASSERT_EQ(run({"set", "win-lock=on"}).status, kExitOk);
    // The current folder belongs to the whole process. It is put back before the first ASSERT,
    // because an ASSERT that fails leaves the function, and the tests after this one would then
    // run in a folder that no longer exists.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);  // no keymap.bin here
    Run shown = run({"show", "keymap.bin"});
    Run missing = run({"show", "nothing.bin"});
    fs::current_path(cwd);
    ASSERT_EQ(shown.status, kExitOk) << shown.err;
    EXPECT_NE(shown.out.find("Win lock:      on"), std::string::npos) << shown.out;
    // The lock must not be listed a second time as a Windows key that is mapped or switched off;
    // it is one setting with a line of its own.
    EXPECT_EQ(shown.out.find("LWin"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("map LWin"), std::string::npos) << shown.out;
    EXPECT_EQ(missing.status, kExitUsage);
    EXPECT_NE(missing.err.find("looked in the current folder and in " + (dir / "data").string()),
              std::string::npos)
        << missing.err;
}

// A key that plays a macro is shown by the macro's name, as map takes it
// back (quoted for the shell), not by its slot number.
TEST_F(Korvexctl, ShowNamesTheMacroAKeyPlaysAsMapTakesIt) {
    ASSERT_EQ(run({"macro", "new", "Build order"}).status, kExitOk);
    ASSERT_EQ(run({"macro", "new", "Alpha"}).status, kExitOk);  // sorts before it: Build order is slot 1
    ASSERT_EQ(run({"map", "V", "macro:Build order"}).status, kExitOk);
    Run shown = run({"show", "keymap.bin"});
    ASSERT_EQ(shown.status, kExitOk) << shown.err;
    EXPECT_NE(shown.out.find("korvexctl map V 'macro:Build order'\n"), std::string::npos) << shown.out;
    // The slot number would be no use to the reader: map looks macros up by name.
    EXPECT_EQ(shown.out.find("macro:1"), std::string::npos) << shown.out;
    // What show prints, map takes back to the same key.
    const auto before = test::readAll(dir / "data" / "keymap.bin");
    // Assigning what is already assigned has to give the same bytes, so the printed command is a
    // faithful copy of the key's state.
    ASSERT_EQ(run({"map", "V", "macro:Build order"}).status, kExitOk);
    EXPECT_EQ(test::readAll(dir / "data" / "keymap.bin"), before);
}

TEST_F(Korvexctl, ShowTellsTheThreeFileKindsApart) {
    ASSERT_EQ(run({"read"}).status, kExitOk);  // also writes the virtual keyboard's memory file
    Run sim = run({"show", state().string()}, false);
    ASSERT_EQ(sim.status, kExitOk) << sim.err;
    EXPECT_NE(sim.out.find("virtual keyboard memory"), std::string::npos) << sim.out;
    EXPECT_NE(sim.out.find("report rate:   1000 Hz"), std::string::npos) << sim.out;
    EXPECT_NE(sim.out.find("Keys differing from factory: none"), std::string::npos) << sim.out;
    auto full = load(dir / "data" / "keymap.bin");
    const auto bytes = test::readAll(dir / "data" / "keymap.bin");
    // Writes the first kImageSize bytes of keymap.bin, which are the settings image without the
    // key table that follows it. The result has a size that show recognises, so it is described as
    // a kind of its own and brings no warning, unlike the 3-byte file in the other test.
    std::ofstream(path("old.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), kImageSize);
    Run old = run({"show", path("old.bin").string()}, false);
    EXPECT_NE(old.out.find("settings only"), std::string::npos) << old.out;
    EXPECT_TRUE(old.err.empty()) << old.err;
    EXPECT_NE(
        run({"show", (dir / "data" / "keymap.bin").string()}, false).out.find("key assignments (keymap.bin"),
        std::string::npos);
}

TEST_F(Korvexctl, UdevRuleGrantsTheSeatAccessToTheKeyboardOnly) {
    Run r = run({"udev-rules"}, false);
    ASSERT_EQ(r.status, kExitOk);
    EXPECT_NE(
        r.out.find(
            R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}=="04d9", ATTRS{idProduct}=="a125", TAG+="uaccess")"),
        std::string::npos);
    // The uaccess tag gives the device to the user at the seat. A MODE in the rule would set file
    // permissions for others as well.
    EXPECT_EQ(r.out.find("MODE"), std::string::npos);
    // The rule names the ids the program looks for.
    char ids[80];
    // The text is built from the ids the program searches with, so changing them without changing
    // the rule fails here, even if someone also adjusts the literal above. %04x keeps the leading
    // zero and the small letters: 0x04d9 becomes 04d9.
    std::snprintf(ids, sizeof ids, R"(ATTRS{idVendor}=="%04x", ATTRS{idProduct}=="%04x")",
                  unsigned(kKeyboard.vendorId), unsigned(kKeyboard.productId));
    EXPECT_NE(r.out.find(ids), std::string::npos);
}

TEST_F(Korvexctl, AutostartTurnsTheSessionEntryOnAndOff) {
    // The folders are set in env and not in the process environment, so the test can't touch the
    // autostart entry of whoever runs it.
    env.home = (dir / "home").string();
    // Both folders are given, and the entry is expected under this one: XDG_CONFIG_HOME takes
    // precedence over the home folder. Neither exists yet, so turning the entry on has to create
    // the path.
    env.xdgConfigHome = (dir / "config").string();
    const fs::path entry = dir / "config" / "autostart" / "korvex.desktop";

    Run r = run({"autostart", "status"}, false);
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "off " + entry.string() + "\n");

    r = run({"autostart", "on"}, false);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_TRUE(fs::is_regular_file(entry));
    EXPECT_EQ(run({"autostart", "status"}, false).out, "on " + entry.string() + "\n");

    r = run({"autostart", "off"}, false);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_FALSE(fs::exists(entry));
    // Back to the first answer, so the command can be used to undo itself.
    EXPECT_EQ(run({"autostart", "status"}, false).out.rfind("off ", 0), 0u);

    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"autostart"}, {"autostart", "maybe"}, {"autostart", "on", "off"}}) {
        r = run(bad, false);
        EXPECT_EQ(r.status, kExitUsage) << bad.size();
        EXPECT_EQ(r.err.rfind("korvexctl: autostart takes", 0), 0u) << r.err;
    }

    // Nowhere to put the entry: a clear error, status 1.
    env.home.clear();
    // Both have to be empty for this case, since either of them alone would give the entry a
    // place.
    env.xdgConfigHome.clear();
    r = run({"autostart", "on"}, false);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("HOME"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

TEST_F(Korvexctl, MapAssignsOneKeyOrRefusesWithoutWritingAnything) {
    ASSERT_EQ(run({"read"}).status, kExitOk) << "keymap.bin from the keyboard";
    const fs::path keymap = dir / "data" / "keymap.bin";
    // One character more than allowed: the slash plus kMaxPathLength times x, so with the limit of
    // 255 named in the message the path has 256.
    const std::string longPath = "/" + std::string(kMaxPathLength, 'x');
    struct Case {
        std::string key, action;
        int status;
        std::string message;
        std::function<void(const WorkingState&)> check;
    };
    // Finds the table record by the name that map uses. An unknown name is recorded as a failure,
    // and the first record is returned because a reference has to refer to something. The
    // reference points into s, so it must not be kept beyond the state it came from.
    auto rec = [](const WorkingState& s, const char* key) -> const KeyAssignment& {
        for (std::size_t k = 0; k < kKeyCount; ++k)
            if (mapKeyName(KeyLayout[k].vkCode) == key) return s.workingTable[k];
        ADD_FAILURE() << key;
        return s.workingTable[0];
    };
    // Here the key is given by its index in KeyLayout and the entry comes from the image, the part
    // that is sent to the keyboard. rec looks at the table instead, which keeps the kind, the key
    // codes and the path.
    auto entry = [](const WorkingState& s, std::size_t k) {
        return s.workingImage.keyMapEntry(KeyLayout[k].position);
    };
    // The rows share one keymap.bin and run in order, which the pair for T needs: off first, then
    // default brings the key back. The small w shows that key names are taken without regard to
    // case. The refused rows for Q come after its successful one, and the file has to stay as it
    // was. macro:0 is refused because the word is looked up as a name and not as a slot number.
    const std::vector<Case> cases = {
        {"Q", "key:numMinus", kExitOk, "Saved",
         [&](const WorkingState& s) {
             EXPECT_EQ(rec(s, "Q").kind, AssignmentKind::Single);
             // The data holds virtual key codes: 109 is the minus of the number pad.
             EXPECT_EQ(rec(s, "Q").data[0], 109);
         }},
        {"w", "combo:LCtrl+RAlt+Del", kExitOk, "Saved",
         [&](const WorkingState& s) {
             EXPECT_EQ(rec(s, "W").kind, AssignmentKind::Combine);
             // The keys are stored in the order they were typed: 162 is the left Ctrl, 165 the
             // right Alt and 46 Del.
             EXPECT_EQ(rec(s, "W").data[0], 162);
             EXPECT_EQ(rec(s, "W").data[1], 165);
             EXPECT_EQ(rec(s, "W").data[2], 46);
         }},
        {"E", "function:Mute", kExitOk, "Saved",
         [&](const WorkingState& s) { EXPECT_EQ(entry(s, 44), *entryForFunction(u"Mute")); }},
        {"R", "folder:/home/ana/Projects", kExitOk, "Saved",
         [&](const WorkingState& s) {
             EXPECT_EQ(rec(s, "R").kind, AssignmentKind::OpenFolder);
             EXPECT_EQ(rec(s, "R").pathText(), u"/home/ana/Projects");
         }},
        {"numEnter", "program:/usr/bin/gimp", kExitOk, "Saved",
         [&](const WorkingState& s) { EXPECT_EQ(rec(s, "numEnter").kind, AssignmentKind::Startup); }},
        {"T", "off", kExitOk, "Saved",
         [&](const WorkingState& s) { EXPECT_FALSE(s.workingImage.keyEnabled(KeyLayout[46].position)); }},
        {"T", "default", kExitOk, "Saved",
         [&](const WorkingState& s) { EXPECT_TRUE(s.workingImage.keyEnabled(KeyLayout[46].position)); }},
        {"Nope", "key:A", kExitUsage, "unknown key 'Nope'", nullptr},
        {"Fn", "key:A", kExitUsage, "cannot be re-assigned", nullptr},
        {"Volume DOWN", "key:A", kExitUsage, "cannot be re-assigned", nullptr},
        {"Q", "key:Nope", kExitUsage, "unknown key name 'Nope'", nullptr},
        {"Q", "combo:A+B+C+D", kExitUsage, "at most three keys", nullptr},
        {"Q", "macro:Rotation", kExitUsage, "no macro 'Rotation'", nullptr},
        {"Q", "macro:0", kExitUsage, "no macro '0'", nullptr},
        {"Q", "function:Media", kExitUsage, "one of Search, Run", nullptr},
        {"Q", "folder:" + longPath, kExitUsage, "at most 255", nullptr},
        {"Q", "sound:", kExitUsage, "needs a PATH", nullptr},
        {"Q", "shout:loud", kExitUsage, "use key:, combo:", nullptr},
        {"Q", "never", kExitUsage, "unknown action 'never'", nullptr},
    };
    for (const Case& c : cases) {
        const std::string line = "map '" + c.key + "' " + c.action;
        const auto before = test::readAll(keymap);
        Run r = run({"map", c.key, c.action});
        EXPECT_EQ(r.status, c.status) << line << "\n" << r.err;
        EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << line << "\n" << r.out << r.err;
        if (c.status != kExitOk) {
            EXPECT_EQ(test::readAll(keymap), before) << line << ": a refused map wrote keymap.bin";
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << line << ": one line";
        } else {
            // The temporary state from load() lives until the end of this statement, so the
            // references that rec returns inside the check stay valid.
            c.check(*load(keymap));
        }
    }
    // One word too few, and one too many after --list.
    EXPECT_EQ(run({"map", "Q"}).status, kExitUsage);
    EXPECT_EQ(run({"map", "--list", "Q"}).status, kExitUsage);

    // Nothing reached the keyboard without --apply; with it, the key map does.
    const std::size_t keyY = 47;
    EXPECT_NE(keyboardMemory().keyMapEntry(KeyLayout[keyY].position), *entryForFunction(u"Copy"));
    Run applied = run({"map", "--apply", "Y", "function:Copy"});
    ASSERT_EQ(applied.status, kExitOk) << applied.err;
    EXPECT_EQ(keyboardMemory().keyMapEntry(KeyLayout[keyY].position), *entryForFunction(u"Copy"));
}

// A target that is not on this computer (a launcher of a package not installed,
// a file in a source tree) is assigned all the same, and the warning names it;
// one that exists says nothing more. With --apply too.
TEST_F(Korvexctl, MapNamesATargetThatDoesNotExistInAWarning) {
    ASSERT_EQ(run({"read"}).status, kExitOk) << "keymap.bin from the keyboard";
    const fs::path program = path("launcher.desktop");
    std::ofstream(program) << "[Desktop Entry]\n";
    // Neither the file nor its folder exists, so the check of the target has to cope with a
    // missing parent as well.
    const std::string missing = (dir / "nowhere" / "korvex-profile-next.desktop").string();
    struct Case {
        std::vector<std::string> args;
        bool warned;
    };
    // The four kinds of action that take a path are each tried with a missing target, and program
    // once more with --apply. The last three rows must stay silent: two targets that exist and one
    // action that has no target.
    const Case cases[] = {
        {{"map", "F12", "program:" + missing}, true},
        {{"map", "F11", "sound:" + (dir / "no.wav").string()}, true},
        {{"map", "F10", "file:" + (dir / "no.txt").string()}, true},
        {{"map", "F9", "folder:" + (dir / "nowhere").string()}, true},
        {{"map", "--apply", "F8", "program:" + missing}, true},
        {{"map", "F7", "program:" + program.string()}, false},
        {{"map", "F6", "folder:" + dir.string()}, false},
        {{"map", "F5", "key:Home"}, false},
    };
    for (const Case& c : cases) {
        // Counted from the end because --apply moves the key back by one: in {"map", "--apply",
        // "F8", ...} the size is 4 and the key is at 2, while without the option it is at 1.
        const std::string line = "map " + c.args[c.args.size() - 2] + " " + c.args.back();
        Run r = run(c.args);
        EXPECT_EQ(r.status, kExitOk) << line << "\n" << r.err;
        EXPECT_NE(r.out.find(c.args[1] == "--apply" ? "Applied" : "Saved"), std::string::npos)
            << line << r.out;
        // Everything after the first colon, so a path that contains a colon itself would stay in
        // one piece.
        const std::string target = c.args.back().substr(c.args.back().find(':') + 1);
        if (c.warned) {
            EXPECT_NE(r.err.find(target + " does not exist"), std::string::npos) << line << "\n" << r.err;
        } else {
            EXPECT_EQ(r.err.find("does not exist"), std::string::npos) << line << "\n" << r.err;
        }
    }
    // Assigned all the same.
    const auto s = load(dir / "data" / "keymap.bin");
    ASSERT_TRUE(s);
    // F12 was the first key mapped and seven more followed, so this also shows that the later
    // commands kept its record. The path is stored as UTF-16 and has to convert back to exactly
    // what was given.
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (mapKeyName(KeyLayout[k].vkCode) == "F12") {
            EXPECT_EQ(s->workingTable[k].kind, AssignmentKind::Startup);
            EXPECT_EQ(toUtf8(s->workingTable[k].pathText()), missing);
        }
}

TEST_F(Korvexctl, MapListNamesEveryKeyAndFunctionOnce) {
    Run r = run({"map", "--list"}, false);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::istringstream lines(r.out);
    std::set<std::string> names;
    std::string line;
    int functions = 0;
    bool inFunctions = false;
    while (std::getline(lines, line)) {
        // Names are indented by two spaces and headings are not. A heading that starts with
        // "functions" opens the second part; any other heading closes it.
        if (line.rfind("  ", 0) != 0) {
            inFunctions = line.rfind("functions", 0) == 0;
            continue;
        }
        const std::string name = line.substr(2);
        if (inFunctions) {
            ++functions;
            // Each listed function has to be one that map accepts, and the count after the loop
            // then shows that none is missing from the list.
            EXPECT_TRUE(entryForFunction(fromUtf8(name))) << name;
            continue;
        }
        // insert reports false for a name it already holds, so a name listed twice is caught here.
        EXPECT_TRUE(names.insert(name).second) << "listed twice: " << name;
        // A result of 0 means that no key has this name. The next line goes the other way, from
        // the code back to the name, so a listed name has to be the exact spelling that the
        // program itself uses.
        EXPECT_NE(vkByMapName(name), 0) << name;
        EXPECT_EQ(mapKeyName(vkByMapName(name)), name);
    }
    EXPECT_EQ(functions, static_cast<int>(kFunctionTable.size()));
    // Every key of the layout but the four media keys and Fn.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const bool editable = !(k >= 16 && k <= 19) && k != 100;
        if (editable) {
            EXPECT_TRUE(names.count(mapKeyName(KeyLayout[k].vkCode))) << k;
        }
    }
}

// Splits a line as a POSIX shell would for plain words and single quotes.
std::vector<std::string> shellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the text so that '' counts as an empty word while two blanks in a
    // row don't create one.
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside single quotes a backslash is an ordinary character and nothing but the
            // closing quote has a meaning. That is why an apostrophe has to be written outside
            // them.
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == '\'') {
            quoted = inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            // Takes the next character as it is. This joins the usual form for an apostrophe:
            // 'it'\''s here' is a quoted part, an escaped quote and another quoted part, and
            // becomes the one word "it's here".
            word += line[++i];
            inWord = true;
        } else if (c == ' ') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The line has no blank at its end, so the last word is added here.
    if (inWord) words.push_back(word);
    return words;
}

TEST_F(Korvexctl, ShowPrintsMapCommandsThatRebuildTheSameKeymap) {
    ASSERT_EQ(run({"read"}).status, kExitOk);
    const fs::path keymap = dir / "data" / "keymap.bin";
    const auto base = test::readAll(keymap);
    // The list covers the different kinds of action, one key each. The folder has a blank and an
    // apostrophe in its path, which can only survive if show quotes it correctly, and combo:R is a
    // combination of a single key, which must not be printed as a plain key.
    const std::vector<std::vector<std::string>> maps = {
        {"Q", "key:numMinus"},
        {"W", "combo:LCtrl+RAlt+Del"},
        {"E", "function:Task Management"},
        {"R", "folder:/home/ana/My Music/it's here"},
        {"T", "off"},
        {"numEnter", "program:/usr/bin/gimp"},
        {"F5", "combo:R"},
        {"Esc", "sound:/tmp/bell.ogg"},
        {"Y", "file:/tmp/notes.txt"},
    };
    for (const auto& m : maps) ASSERT_EQ(run({"map", m[0], m[1]}).status, kExitOk) << m[0] << " " << m[1];
    const auto made = test::readAll(keymap);
    // If the maps had changed nothing, rebuilding the same file would prove nothing.
    ASSERT_NE(made, base);

    Run shown = run({"show", keymap.string()}, false);
    ASSERT_EQ(shown.status, kExitOk) << shown.err;
    std::vector<std::vector<std::string>> commands;
    std::istringstream lines(shown.out);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("  korvexctl map ", 0) == 0) commands.push_back(shellWords(line.substr(2)));
    // One command for each changed key, and none for a key that is still as it came.
    ASSERT_EQ(commands.size(), maps.size()) << shown.out;

    // Back to where the maps started, then the printed commands alone.
    std::ofstream(keymap, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(base.data()), static_cast<std::streamsize>(base.size()));
    for (const auto& words : commands) {
        // The program's name, map, the key and the action. A path that was not quoted would fall
        // apart at its blank and give more words.
        ASSERT_EQ(words.size(), 4u);
        Run r = run({"map", words[2], words[3]});
        ASSERT_EQ(r.status, kExitOk) << words[2] << " " << words[3] << "\n" << r.err;
    }
    // Compared as bytes, so the commands have to restore the table and the image alike, in
    // whatever order show prints them.
    EXPECT_EQ(test::readAll(keymap), made);

    Run json = run({"show", "--json", keymap.string()}, false);
    EXPECT_NE(json.out.find(R"("map":["W","combo:LCtrl+RAlt+Del"])"), std::string::npos) << json.out;
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

TEST_F(Korvexctl, VerboseSaysWhatTheLinkDoesAndIsSilentOtherwise) {
    Run quiet = run({"read", path("q.bin").string()});
    ASSERT_EQ(quiet.status, kExitOk) << quiet.err;
    // Without -v a successful read writes nothing to standard error, so anything found there in a
    // script's log means trouble.
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;
    Run loud = run({"-v", "read", path("v.bin").string()});
    ASSERT_EQ(loud.status, kExitOk) << loud.err;
    // The line starts with the program's name like any other message, then names the part that
    // speaks. 50 of 50 also shows that the start-up read was complete.
    EXPECT_NE(loud.err.find("korvexctl: [device] start-up read: 50 of 50 regions arrived"), std::string::npos)
        << loud.err;
    // The sink ended with the call: a later quiet run prints nothing.
    EXPECT_TRUE(run({"read", path("q2.bin").string()}).err.empty());
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

TEST_F(Korvexctl, ReadToStandardOutputWritesTheStateAndNoFile) {
    ASSERT_EQ(run({"read", path("file.bin").string()}).status, kExitOk);
    Run r = run({"read", "-"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out.size(), kStateFileSize);
    const auto file = test::readAll(path("file.bin"));
    // Both sides are compared as unsigned bytes. A plain char can be signed, and a byte such as
    // 0xFF would then be unequal to the 255 from the file.
    EXPECT_TRUE(std::equal(file.begin(), file.end(), reinterpret_cast<const unsigned char*>(r.out.data())));
    // The dash must be taken as standard output and not as the name of a file in the current
    // folder.
    EXPECT_FALSE(fs::exists(fs::current_path() / "-"));
}

// A runtime folder that is not the user's own private one is named with what
// is wrong with it, at once: korvexctl neither talks through it nor waits.
TEST_F(Korvexctl, ARuntimeFolderThatIsNotPrivateIsNamedAndNothingWaits) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied at once, because the pointer from getenv may no longer hold the old text after
    // setenv. Later old is used just to tell whether the variable was set.
    const std::string saved = old ? old : "";
    const fs::path runtime = dir / "run";
    // The folder is given its mode by chmod, since the mode that create_directories leaves depends
    // on the umask. 0755 lets other users list and enter it.
    fs::create_directories(runtime / "korvex");
    ::chmod((runtime / "korvex").c_str(), 0755);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const Run r = run({"set", "brightness=3"});
    // Put back before the first check, so that the variable is right for the tests that follow
    // whatever the outcome. If it wasn't set before, it is removed, since an empty value is not
    // the same as none.
    old ? (void)::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1) : (void)::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(
        r.err.find((runtime / "korvex").string() + " is not a private folder of this user (its mode is 0755"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("waiting"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "data" / "keymap.bin")) << "nothing was done";
}

}  // namespace
}  // namespace korvex

namespace korvex {
namespace {

// Without the window the setting is all there is: kept in settings.json, said by status.
TEST_F(Korvexctl, OpenRgbWithoutTheWindowKeepsTheSettingForIt) {
    const fs::path settings = dir / "data" / "settings.json";
    fs::create_directories(dir / "data");
    // The file has no "enabled", so the server counts as off. "future" stands for a setting that
    // this program doesn't know, and the port shows up in the message after switching on.
    std::ofstream(settings) << R"({"language":"de","openrgb":{"port":6800,"future":1}})";
    Run status = run({"openrgb", "status"});
    EXPECT_EQ(status.status, 0) << status.err;
    EXPECT_EQ(status.out, "OpenRGB SDK server: off\n");
    Run on = run({"openrgb", "on"});
    EXPECT_EQ(on.status, 0) << on.err;
    // The port comes from the file, which shows that the existing settings were read before the
    // change was written.
    EXPECT_EQ(on.out,
              "OpenRGB SDK server: on; it runs in the Korvex window, from port 6800 (not running now)\n");
    std::ifstream in(settings);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Turned on, and nothing else of the file lost.
    EXPECT_NE(text.find("\"enabled\":true"), std::string::npos) << text;
    // Both entries have nothing to do with on or off. They would be lost if the file were written
    // anew from the settings that the command itself knows.
    EXPECT_NE(text.find("\"future\":1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"language\":\"de\""), std::string::npos) << text;
    EXPECT_EQ(run({"openrgb", "off"}).out, "OpenRGB SDK server: off\n");
    for (const auto& bad : std::vector<std::vector<std::string>>{{"openrgb"}, {"openrgb", "maybe"}}) {
        Run r = run(bad);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("openrgb takes one of on, off, status"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace korvex
