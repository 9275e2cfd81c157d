// A change that fails leaves every file as it was, byte for byte, and says
// so; nothing a failed change left behind comes back at a later start.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "macros/MacroOrigins.h"
#include "session/ActiveProfile.h"
#include "session/AutoProfiles.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "session/SettingsFile.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
    std::string out;
    for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        if (it == after.end())
            out += name + " gone; ";
        else if (it->second != bytes)
            out += name + " changed; ";
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) out += name + " appeared; ";
    return out;
}

// The data folder's files, the virtual keyboard's memory aside.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    auto s = test::snapshot(folder);
    s.erase("virtual-keyboard.bin");
    return s;
}

struct Rig {
    test::TempDir tmp{test::memoryBackedFolder()};
    fs::path data = tmp / "data";
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend = keyboard.backend();
    MessageQueue queue;
    std::unique_ptr<Session> session;

    Rig() { fs::create_directories(data); }
    ~Rig() { stop(); }

    // The program's start without the keyboard: the files alone.
    Session& load() {
        stop();
        session = std::make_unique<Session>(*backend, clock, queue,
                                            SessionFiles{data / "keymap.bin", data / "MacroDefine.bin"},
                                            ConnectionOptions{}, SessionRole::Command);
        session->load(true);
        return *session;
    }
    Session& start(const fs::path& folder = {}) {
        stop();
        ConnectionOptions o;
        o.arrivalSettle = 0ms;
        const fs::path d = folder.empty() ? data : folder;
        session = std::make_unique<Session>(*backend, clock, queue,
                                            SessionFiles{d / "keymap.bin", d / "MacroDefine.bin"}, o,
                                            SessionRole::Command);
        session->load(true);
        EXPECT_TRUE(session->connect());
        EXPECT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
        EXPECT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
        return *session;
    }
    void stop() {
        if (!session) return;
        session->shutdown();
        queue.drainUntil([] { return false; }, 0ms);
        session.reset();
    }
};

std::size_t keyIndexOf(Byte vk) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (KeyLayout[k].vkCode == vk) return k;
    ADD_FAILURE() << "no key with vk " << int(vk);
    return 0;
}

MacroHandOver addMacro(Session& s, const std::u16string& name) {
    auto library = std::make_unique<MacroLibrary>();
    MacroOrigins origins = arrangeInListOrder(s.macros(), *library);
    const std::size_t at = insertMacroSorted(*library, origins, name);
    library->record(at).deviceEvents()[0] = 0x01;
    library->record(at).deviceEvents()[1] = 0x04;
    return s.replaceMacros(*library, origins.slotMap(library->leadingUsedCount()));
}

AssignmentRequest macroKey(int slot) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Macro;
    r.macroSlot = slot;
    return r;
}

AssignmentRequest singleKey(Byte vk) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Single;
    r.keys[0] = vk;
    r.keyCount = 1;
    return r;
}

// A macro change that cannot write one of its two files writes neither and
// leaves no journal; the edits saved after it are what the next start has.
TEST(FailedChange, AMacroChangeThatCannotSaveOneFileLeavesBothAndLaterEditsStay) {
    const char* readOnly[] = {"MacroDefine.bin", "keymap.bin"};
    for (const char* name : readOnly) {
        SCOPED_TRACE(name);
        Rig rig;
        Session& s = rig.start();
        // B2 in slot 0 played by F2: a new macro sorting first would move it.
        ASSERT_TRUE(addMacro(s, u"B2").saved());
        ASSERT_TRUE(s.applyEditorResult(keyIndexOf(0x71), macroKey(0)).applied());  // F2
        const fs::path locked = rig.data / name;
        fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const auto before = snapshot(rig.data);
        const MacroHandOver failed = addMacro(s, u"Aaa");
        EXPECT_FALSE(failed.saved());
        EXPECT_EQ(differences(before, snapshot(rig.data)), "");
        EXPECT_FALSE(fs::exists(rig.data / kSaveJournalName));
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
        // What the user does next, after the file was made writable again.
        rig.start();
        ASSERT_TRUE(rig.session->applyEditorResult(keyIndexOf(0x79), singleKey(0x23)).applied());  // F10: End
        const auto saved = snapshot(rig.data);
        Session& again = rig.start();
        EXPECT_EQ(differences(saved, snapshot(rig.data)), "");
        EXPECT_EQ(again.macros().leadingUsedCount(), 1u);
        EXPECT_EQ(again.working().keyMapEntry(KeyLayout[keyIndexOf(0x71)].position).code, 0);  // still B2
        EXPECT_EQ(again.state().workingTable[keyIndexOf(0x79)].data[0], 0x23);
    }
}

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// settings.json names profiles: while it cannot be read, nothing that would
// have to change it is done, every such command says why, and no byte of the
// folder changes.
TEST(FailedChange, ASettingsFileThatCannotBeReadIsNeverWrittenAndEveryCommandSaysSo) {
    struct Breakage {
        const char* what;
        std::function<std::string(const fs::path&)> make;  // why it could not be made, or empty
    };
    const Breakage breakages[] = {
        {"cut short",
         [](const fs::path& p) {
             const auto whole = test::readAll(p);
             test::writeAll(p, {whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)});
             return std::string();
         }},
        {"not an object",
         [](const fs::path& p) {
             test::writeAll(p, {'[', '1', ']'});
             return std::string();
         }},
        {"a FIFO",
         [](const fs::path& p) {
             fs::remove(p);
             return test::makeFifo(p);
         }},
        // These two as an ordinary user (root reads and writes any file).
        {"write-only (0200)",
         [](const fs::path& p) {
             fs::permissions(p, fs::perms::owner_write);
             return std::string();
         }},
        {"without any permission (0000)",
         [](const fs::path& p) {
             fs::permissions(p, fs::perms::none);
             return std::string();
         }},
    };
    struct Command {
        const char* what;
        std::function<std::string(Session&)> run;  // the message; empty when it went through
    };
    auto line = [](const ProfileResult& r) { return r ? std::string() : r.line(); };
    const Command commands[] = {
        {"profile load", [&](Session& s) { return line(s.loadProfile("P2")); }},
        {"profile import",
         [&](Session& s) { return line(s.importProfile(s.files().profiles / "P1.bin", "Imp")); }},
        {"profile rename", [&](Session& s) { return line(s.renameProfile("P2", "Zed")); }},
        {"profile delete", [&](Session& s) { return line(s.deleteProfile("P2")); }},
        {"auto add",
         [](Session& s) {
             AutoProfiles a(
                 s, 0, [] { return AutoProfiles::Time{0}; }, [](std::function<void()> t) { t(); });
             AutoRule rule = *parseMatch("class:game");
             rule.profile = "P1";
             return a.addRule(std::move(rule), std::nullopt).english();
         }},
        {"auto on",
         [](Session& s) {
             AutoProfiles a(
                 s, 0, [] { return AutoProfiles::Time{0}; }, [](std::function<void()> t) { t(); });
             return a.setOn(true).english();
         }},
    };
    for (const Breakage& b : breakages) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.what) + ", settings.json " + b.what);
            // Every row in a child as an ordinary user, so the permission rows
            // mean the same when the tests run as root.
            const int failed = test::failedChecks();
            const int status = test::runAsOrdinaryUser(20s, [&] {
                [&] {
                    Rig rig;
                    Session& s = rig.load();  // nothing here needs the keyboard
                    ASSERT_TRUE(s.saveProfile("P1"));
                    ASSERT_TRUE(s.setBrightness(3).ok);
                    ASSERT_TRUE(s.saveProfile("P2"));
                    AutoProfileSettings rules;
                    rules.rules = {{true, MatchField::WmClass, "steam", "P2"}};
                    ASSERT_TRUE(writeAutoProfileSettings(s.files().settings, rules));
                    ASSERT_TRUE(s.loadProfile("P1"));
                    ASSERT_EQ(b.make(s.files().settings), "");
                    const auto before = snapshot(rig.data);
                    const std::string active = s.activeProfile().name();
                    const std::string said = c.run(s);
                    EXPECT_TRUE(contains(said, "settings.json")) << said;
                    EXPECT_EQ(differences(before, snapshot(rig.data)), "");
                    EXPECT_EQ(s.activeProfile().name(), active);
                }();
                return test::failedChecks() > failed ? 1 : 0;
            });
            EXPECT_EQ(status, 0) << (status == 100 ? "could not leave root" : "the row failed (above)");
        }
    }
}

// An import that could not save the working state makes no profile either.
TEST(FailedChange, ARefusedImportWritesNothing) {
    Rig rig;
    Session& s = rig.start();
    ASSERT_TRUE(s.saveProfile("P1"));
    const fs::path source = rig.tmp / "elsewhere.bin";
    fs::copy_file(s.files().profiles / "P1.bin", source);
    fs::permissions(s.files().keymap, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = snapshot(rig.data);
    const ProfileResult r = s.importProfile(source, "Imp");
    EXPECT_FALSE(r);
    EXPECT_TRUE(contains(r.line(), "keymap.bin")) << r.line();
    EXPECT_EQ(differences(before, snapshot(rig.data)), "");
}

// A region the keyboard did not send is never written out as the keyboard's
// from the working copy: the export waits for a read that brings it.
TEST(FailedChange, AnExportOfTheKeyboardNeverFillsAMissingRegionFromTheWorkingCopy) {
    Rig rig;
    Session& s = rig.start();
    ASSERT_TRUE(s.applyEditorResult(keyIndexOf(0x70), singleKey(0x24)).applied());  // F1: Home, not applied
    SimFaults faults;
    faults.loseDataReport = 3;
    rig.keyboard.setFaults(faults);
    Session& again = rig.start();
    ASSERT_NE(again.linkStatus().lastRead, ReadOutcome::Complete);
    const fs::path out = rig.tmp / "out.bin";
    const FileResult refused = again.exportKeyboardState(out);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(contains(refused.error.english(), "missing")) << refused.error.english();
    EXPECT_FALSE(fs::exists(out));
    rig.keyboard.setFaults({});
    again.readAgain();
    ASSERT_TRUE(again.exportKeyboardState(out).ok);
    auto image = std::make_unique<SettingsImage>();
    auto table = std::make_unique<KeyAssignmentTable>();
    ASSERT_TRUE(readStateFile(out, image.get(), *table).ok);
    EXPECT_EQ(*image, rig.keyboard.memory());
}

// What a killed save left beside the files goes at the next start; what is
// not a temporary of ours stays.
TEST(FailedChange, AStartRemovesWhatKilledSavesLeft) {
    Rig rig;
    rig.start();
    ASSERT_TRUE(rig.session->saveProfile("P1"));
    rig.stop();
    const std::vector<fs::path> ours = {
        rig.data / ".keymap.bin~kvxAb12Cd", rig.data / ".settings.json~kvxQ1w2E3",
        rig.data / ".korvex-save.journal~kvx000000", rig.data / "Configure" / ".P1.bin~kvxzzzzzz"};
    const std::vector<fs::path> theirs = {rig.data / "notes.txt", rig.data / ".keymap.bin~kvx"};
    for (const auto& p : ours) test::writeAll(p, std::vector<unsigned char>(1000, 7));
    for (const auto& p : theirs) test::writeAll(p, std::vector<unsigned char>(10, 7));
    rig.start();
    for (const auto& p : ours) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : theirs) EXPECT_TRUE(fs::exists(p)) << p;
}

}  // namespace
}  // namespace korvex
