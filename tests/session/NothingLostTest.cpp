// What a user saved is never thrown away behind their back: a read of the
// keyboard fills the synced copy and leaves the working one, so edits saved
// but not applied stay pending (shown, sent by the next Apply) across reads
// and restarts; game mode keeps the value the user chose; a deleted macro
// leaves the image; keymap.bin and MacroDefine.bin change together.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "device/RegionTable.h"
#include "keys/FactoryKeyMap.h"
#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "macros/MacroOrigins.h"
#include "macros/MacroSlots.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/FilesAgree.h"
#include "support/TempDir.h"

#ifndef KORVEX_KILL_ROUNDS
#define KORVEX_KILL_ROUNDS 200
#endif

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::size_t keyIndexOf(Byte vk) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
        if (KeyLayout[k].vkCode == vk) return k;
    ADD_FAILURE() << "no key with vk " << int(vk);
    return 0;
}

AssignmentRequest singleKey(Byte vk) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Single;
    r.keys[0] = vk;
    r.keyCount = 1;
    return r;
}

MacroHandOver addMacro(Session& s, const std::u16string& name) {
    auto library = std::make_unique<MacroLibrary>();
    MacroOrigins origins = arrangeInListOrder(s.macros(), *library);
    const std::size_t at = insertMacroSorted(*library, origins, name);
    // Some events so the macro's slot is not all zeros.
    library->record(at).deviceEvents()[0] = 0x01;
    library->record(at).deviceEvents()[1] = 0x04;
    return s.replaceMacros(*library, origins.slotMap(library->leadingUsedCount()));
}

MacroHandOver deleteMacro(Session& s, std::size_t slot) {
    auto library = std::make_unique<MacroLibrary>();
    MacroOrigins origins = arrangeInListOrder(s.macros(), *library);
    removeMacro(*library, origins, slot);
    return s.replaceMacros(*library, origins.slotMap(library->leadingUsedCount()));
}

// One data folder and one virtual keyboard that outlive each run of the
// program: start() is a program start (the window or a korvexctl command),
// stop() its end without a word (tray Exit, SIGTERM: keymap.bin as it is).
// Memory-backed when the machine has it: the kill test makes thousands of saves.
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

    Session& start(SessionRole role = SessionRole::Resident, bool createMissing = true) {
        stop();
        ConnectionOptions o;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(
            *backend, clock, queue, SessionFiles{data / "keymap.bin", data / "MacroDefine.bin"}, o, role);
        session->load(createMissing);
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
    ActionResult apply() {
        const ActionResult r = session->applyAction();
        queue.drainUntil([&] { return keyboard.pendingEvents() == 0; });
        return r;
    }
    // The keyboard as another machine left it: colour 2 and the brightness its own.
    std::unique_ptr<SettingsImage> keyboardSetElsewhere() {
        auto memory = std::make_unique<SettingsImage>(VirtualKeyboard::factoryMemory());
        memory->setColour(2, Rgb{1, 2, 3});
        memory->effectBrightness() = 1;
        keyboard.setMemory(*memory);
        return memory;
    }
    SettingsImage fileImage() {
        auto image = std::make_unique<SettingsImage>();
        auto table = std::make_unique<KeyAssignmentTable>();
        EXPECT_TRUE(readStateFile(data / "keymap.bin", image.get(), *table).ok);
        return *image;
    }
};

// An edit saved without Apply, then the program ends and starts again (or a
// second korvexctl command reads the keyboard): the edit is still there,
// counted as pending, and the next Apply sends it along with whatever that
// command changed.
TEST(NothingLost, EditsSavedButNotAppliedSurviveTheNextReadAndAreSentByTheNextApply) {
    struct Edit {
        const char* name;
        std::function<void(Session&)> make;
        std::function<bool(const SettingsImage&)> held;  // by the keyboard's memory
        const char* pending;  // as the exit question names it; empty: the read itself sent it
    };
    const Rgb green{0, 255, 0};
    const std::size_t w = keyIndexOf('W');
    const std::vector<Edit> edits = {
        {"colour 1", [&](Session& s) { ASSERT_TRUE(s.setColour(0, green).ok); },
         [&](const SettingsImage& m) { return m.colour(0) == green; }, "1 setting (colours)"},
        // The read turns game mode on and back to what the keyboard held (on):
        // the saved off waits for an Apply like every other edit.
        {"game mode off", [](Session& s) { ASSERT_TRUE(s.setGameMode(false).ok); },
         [](const SettingsImage& m) { return m.gameMode() == 0; }, "1 setting (game mode)"},
        {"a key re-assigned",
         [&](Session& s) { ASSERT_TRUE(s.applyEditorResult(w, singleKey('E')).applied()); },
         [&](const SettingsImage& m) {
             return m.keyMapEntry(KeyLayout[w].position).code == factoryCode(keyIndexOf('E'));
         },
         "1 key"},
        {"a DIY colour",
         [&](Session& s) {
             ASSERT_TRUE(s.setEffect(Byte(kFirstDiyEffect)).ok);
             ASSERT_TRUE(s.setKeyColour(int(w), green).ok);
         },
         [&](const SettingsImage& m) {
             return m.effectCode() == kFirstDiyEffect && m.diyColour(0, KeyLayout[w].position) == green;
         },
         "2 settings (effect, DIY colours)"},
        {"a new macro", [](Session& s) { ASSERT_TRUE(addMacro(s, u"Copy").saved()); },
         [](const SettingsImage& m) { return m.macroSlot(0)[2] == 0x01 && m.macroSlot(0)[3] == 0x04; },
         "1 setting (macros)"},
    };
    for (SessionRole role : {SessionRole::Resident, SessionRole::Command}) {
        for (const Edit& e : edits) {
            SCOPED_TRACE(std::string(e.name) +
                         (role == SessionRole::Resident ? " (window)" : " (korvexctl)"));
            Rig rig;
            Session& first = rig.start(role);
            e.make(first);
            ASSERT_TRUE(first.saveWorking().ok);
            ASSERT_FALSE(e.held(rig.keyboard.memory()));

            Session& second = rig.start(role);
            EXPECT_EQ(second.pending(), *e.pending != 0);
            EXPECT_EQ(second.pendingChanges().describe(), e.pending);
            // The keyboard read did not undo the saved edit in keymap.bin.
            EXPECT_TRUE(e.held(rig.fileImage()));
            ASSERT_TRUE(second.setBrightness(1).ok);
            ASSERT_TRUE(rig.apply().ok());
            EXPECT_TRUE(e.held(rig.keyboard.memory()));
            EXPECT_EQ(rig.keyboard.memory().effectBrightness(), 1);
            EXPECT_FALSE(second.pending());

            // And a third start finds nothing pending: the keyboard holds it all.
            Session& third = rig.start(role);
            EXPECT_FALSE(third.pending()) << third.pendingChanges().describe();
        }
    }
}

// "Close" after a start that found a saved key edit gives the key back as
// the keyboard plays it: image and record alike.
TEST(NothingLost, DiscardingAKeyEditFoundAtStartLeavesTheKeyAsTheKeyboardPlaysIt) {
    Rig rig;
    const std::size_t w = keyIndexOf('W');
    ASSERT_TRUE(rig.start().applyEditorResult(w, singleKey('E')).applied());
    Session& s = rig.start();
    ASSERT_EQ(s.pendingChanges().describe(), "1 key");
    ASSERT_TRUE(s.discardEdits().ok);
    EXPECT_FALSE(s.pending());
    EXPECT_EQ(s.working().keyMapEntry(KeyLayout[w].position).code, factoryCode(w));
    EXPECT_FALSE(s.state().keyChanged[w]);
    EXPECT_EQ(s.state().workingTable[w].kind, AssignmentKind::Single);
    EXPECT_EQ(s.state().workingTable[w].keyCount, 0);
}

TEST(NothingLost, AFirstStartTakesTheKeyboardsSettingsInsteadOfTheFactoryState) {
    Rig rig;
    rig.keyboardSetElsewhere();
    // No keymap.bin: korvexctl's edit without --apply and the window's start alike.
    for (SessionRole role : {SessionRole::Command, SessionRole::Resident}) {
        fs::remove(rig.data / "keymap.bin");
        Session& s = rig.start(role, role == SessionRole::Resident);
        EXPECT_FALSE(s.holdsSavedState());
        EXPECT_FALSE(s.pending()) << s.pendingChanges().describe();
        EXPECT_EQ(s.working().colour(2), (Rgb{1, 2, 3}));
        ASSERT_TRUE(s.setSpeed(1).ok);
        ASSERT_TRUE(s.saveWorking().ok);
        // The next start sends the edit, and only the edit.
        Session& next = rig.start(role);
        EXPECT_TRUE(next.holdsSavedState());
        EXPECT_EQ(next.pendingChanges().describe(), "1 setting (speed)");
    }
}

// A keymap.bin that cannot be read, or holds too little to be a working
// state, leaves the window to show what the keyboard holds, with nothing
// pending: neither putting the colour mode of the empty working copy in range
// nor the Win lock bit an Apply folds into it is an edit of the user's (an
// Apply would have sent a dark keyboard, or every key disabled).
TEST(NothingLost, AnUnreadableOrShortKeymapBinShowsWhatTheKeyboardHolds) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder in its place" : "ten bytes");
        Rig rig;
        const auto memory = rig.keyboardSetElsewhere();
        if (folder) {
            fs::create_directories(rig.data / "keymap.bin" / "keep");
        } else {
            std::ofstream(rig.data / "keymap.bin", std::ios::binary) << "0123456789";
        }
        // The window's start: load, the colour mode put in range, then the link.
        ConnectionOptions o;
        o.arrivalSettle = 0ms;
        rig.session = std::make_unique<Session>(
            *rig.backend, rig.clock, rig.queue,
            SessionFiles{rig.data / "keymap.bin", rig.data / "MacroDefine.bin"}, o, SessionRole::Resident);
        rig.session->start(true);
        ASSERT_TRUE(rig.queue.drainUntil([&] { return rig.session->readDone(); }));
        Session& s = *rig.session;
        EXPECT_EQ(s.working().effectBrightness(), memory->effectBrightness());
        EXPECT_EQ(s.working().effectCode(), memory->effectCode());
        EXPECT_EQ(s.working().colour(2), (Rgb{1, 2, 3}));
        EXPECT_FALSE(s.pendingChanges().any()) << s.pendingChanges().describe();
    }
}

// A first start with no keyboard, an edit, an end before any keyboard was
// read: the factory state keymap.bin was made from stood in for the keyboard,
// so the next start with the keyboard takes its settings for all but the edit.
TEST(NothingLost, EditsMadeBeforeAnyKeyboardWasReadAreTheOnlyOnesKeptAcrossAnEnd) {
    Rig rig;
    auto memory = rig.keyboardSetElsewhere();
    rig.keyboard.unplug();
    {
        Session s(*rig.backend, rig.clock, rig.queue,
                  SessionFiles{rig.data / "keymap.bin", rig.data / "MacroDefine.bin"});
        s.load(true);
        EXPECT_FALSE(s.connect());
        ASSERT_TRUE(s.setSpeed(1).ok);
        ASSERT_TRUE(s.saveWorking().ok);
        s.shutdown();
    }
    EXPECT_TRUE(fs::exists(rig.data / kUnreadBaselineName));
    rig.keyboard.plug();
    Session& next = rig.start();
    EXPECT_EQ(next.working().colour(2), (Rgb{1, 2, 3}));
    EXPECT_EQ(next.working().effectSpeed(), 1);
    // Only the speed edit is pending: the brightness beside it in the effect
    // block is the keyboard's, as every setting the user did not touch.
    EXPECT_EQ(next.working().effectBrightness(), memory->effectBrightness());
    EXPECT_EQ(next.working().effectCode(), memory->effectCode());
    EXPECT_EQ(next.pendingChanges().describe(), "1 setting (speed)");
    // Once the keyboard was read whole, keymap.bin is the user's: the next
    // start keeps all of it, and a change made elsewhere is sent back.
    ASSERT_TRUE(next.saveWorking().ok);
    EXPECT_FALSE(fs::exists(rig.data / kUnreadBaselineName));
    memory->setColour(2, Rgb{9, 9, 9});
    rig.stop();
    rig.keyboard.setMemory(*memory);
    Session& third = rig.start();
    EXPECT_TRUE(third.holdsSavedState());
    EXPECT_EQ(third.working().colour(2), (Rgb{1, 2, 3}));
    EXPECT_EQ(third.pendingChanges().describe(), "2 settings (speed, colours)");
}

// A save of an unchanged state is skipped only while keymap.bin is still what
// the last save wrote: a file removed or replaced by hand meanwhile is written again.
TEST(NothingLost, AnUnchangedStateIsSavedAgainWhenKeymapBinWasTouchedMeanwhile) {
    Rig rig;
    Session& s = rig.start();
    ASSERT_TRUE(s.setSpeed(2).ok);
    ASSERT_TRUE(s.saveWorking().ok);
    const fs::path keymap = rig.data / "keymap.bin";
    // Every write replaces the file with a new one: a new inode.
    auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(keymap.c_str(), &st), 0);
        return st.st_ino;
    };
    const auto saved = inode();
    ASSERT_TRUE(s.saveWorking().ok);
    EXPECT_EQ(inode(), saved) << "the same bytes were written again";
    ASSERT_TRUE(s.setSpeed(3).ok);
    ASSERT_TRUE(s.saveWorking().ok);
    EXPECT_NE(inode(), saved);
    ASSERT_TRUE(s.setSpeed(2).ok);
    struct Touch {
        const char* what;
        std::function<void()> touch;
    };
    const std::vector<Touch> touches = {
        {"removed", [&] { fs::remove(keymap); }},
        {"cut short", [&] { fs::resize_file(keymap, 100); }},
        {"replaced with the same size",
         [&] { test::writeAll(keymap, std::vector<unsigned char>(fs::file_size(keymap), 0)); }},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.what);
        t.touch();
        ASSERT_TRUE(s.saveWorking().ok);
        EXPECT_EQ(rig.fileImage().effectSpeed(), 2);
    }
}

TEST(NothingLost, GameModeOffSurvivesEveryReadAndTheReadLeavesTheKeyboardAsItWas) {
    Rig rig;
    Session& s = rig.start(SessionRole::Command);
    ASSERT_TRUE(s.setGameMode(false).ok);
    ASSERT_TRUE(rig.apply().ok());
    ASSERT_EQ(rig.keyboard.memory().gameMode(), 0);
    for (SessionRole role : {SessionRole::Command, SessionRole::Resident}) {
        Session& again = rig.start(role);
        EXPECT_EQ(rig.keyboard.memory().gameMode(), 0);
        EXPECT_EQ(again.state().syncedImage.gameMode(), 0);
        EXPECT_EQ(again.working().gameMode(), 0);
        EXPECT_FALSE(again.pending()) << again.pendingChanges().describe();
    }
    // Game mode on stays on; only off is put back.
    ASSERT_TRUE(rig.session->setGameMode(true).ok);
    ASSERT_TRUE(rig.apply().ok());
    rig.start(SessionRole::Command);
    EXPECT_EQ(rig.keyboard.memory().gameMode(), 1);
}

TEST(NothingLost, ADeletedMacroLeavesTheImageAndTheKeyboard) {
    Rig rig;
    Session& s = rig.start();
    ASSERT_TRUE(addMacro(s, u"Password").saved());
    ASSERT_TRUE(addMacro(s, u"Copy").saved());  // sorts first: Copy 0, Password 1
    ASSERT_TRUE(rig.apply().ok());
    ASSERT_EQ(rig.keyboard.memory().macroSlot(1)[2], 0x01);
    const MacroHandOver gone = deleteMacro(s, 1);
    ASSERT_TRUE(gone.saved());
    const auto slot = s.working().macroSlot(1);
    EXPECT_TRUE(std::all_of(slot.begin(), slot.end(), [](Byte b) { return b == 0; }));
    EXPECT_EQ(s.pendingChanges().describe(), "1 setting (macros)");
    ASSERT_TRUE(rig.apply().ok());
    const SettingsImage memory = rig.keyboard.memory();
    const auto held = memory.macroSlot(1);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](Byte b) { return b == 0; }));
    // The remaining macro is untouched.
    EXPECT_EQ(rig.keyboard.memory().macroSlot(0)[2], 0x01);
}

TEST(NothingLost, ASlotThatAKeyStillPlaysIsKeptWhenNoMacroNamesIt) {
    Rig rig;
    Session& s = rig.start();
    // A key plays slot 5, which a profile or the keyboard brought; the library knows no macro there.
    AssignmentRequest r;
    r.kind = AssignmentKind::Macro;
    r.macroSlot = 5;
    auto image = std::make_unique<SettingsImage>(s.working());
    image->macroSlot(5)[2] = 0x01;
    image->macroSlot(6)[2] = 0x01;
    auto table = std::make_unique<KeyAssignmentTable>(s.state().workingTable);
    ASSERT_TRUE(s.replaceWorking(*image, *table).ok);
    ASSERT_TRUE(s.applyEditorResult(keyIndexOf('Q'), r).applied());
    ASSERT_TRUE(addMacro(s, u"Copy").saved());
    EXPECT_EQ(s.working().macroSlot(5)[2], 0x01);  // played by Q
    EXPECT_EQ(s.working().macroSlot(6)[2], 0x00);  // played by nobody
}

// Killed at any moment of a macro change, the program leaves a pair that
// agrees once it starts again (an interrupted change is finished from its journal).
TEST(NothingLost, KillsDuringMacroChangesAlwaysLeaveKeymapAndMacrosAgreeing) {
    Rig rig;
    {
        Session& s = rig.start();
        ASSERT_TRUE(addMacro(s, u"M50").saved());
        AssignmentRequest r;
        r.kind = AssignmentKind::Macro;
        r.macroSlot = 0;
        ASSERT_TRUE(s.applyEditorResult(keyIndexOf('Q'), r).applied());
        rig.stop();
    }
    const SessionFiles files{rig.data / "keymap.bin", rig.data / "MacroDefine.bin"};
    int finished = 0;
    long periodUs = 0;  // one macro change, measured in the first round
    for (int round = 0; round < KORVEX_KILL_ROUNDS; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Change the macros as fast as possible until killed, saying after
            // each change that it is done: a new one sorting before the key's
            // macro moves it; the first one goes again once there are a few.
            ::close(ready[0]);
            ManualClock clock;
            VirtualKeyboard none(clock);
            none.unplug();
            auto backend = none.backend();
            MessageQueue queue;
            Session s(*backend, clock, queue, files, {}, SessionRole::Command);
            s.load(false);
            for (unsigned i = 0;; ++i) {
                const std::u16string name =
                    u"M" + std::u16string(1, char16_t(u'0' + (i * 7 + unsigned(round)) % 10)) +
                    std::u16string(1, char16_t(u'0' + i % 10));
                if (s.macros().leadingUsedCount() >= 6)
                    deleteMacro(s, 0);
                else
                    addMacro(s, name);
                if (::write(ready[1], "x", 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // one change done: the next one is under way
        if (periodUs == 0) {
            const auto t0 = std::chrono::steady_clock::now();
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            periodUs = std::max<long>(1, long(std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::steady_clock::now() - t0)
                                                  .count()));
        }
        // Somewhere inside the change under way, a different moment each round.
        ::usleep(useconds_t((long(round) * 7919) % periodUs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        if (fs::exists(rig.data / kSaveJournalName)) ++finished;
        // The next start finishes what was cut short, then the pair agrees.
        {
            VirtualKeyboard none(rig.clock);
            auto backend = none.backend();
            Session next(*backend, rig.clock, rig.queue, files, {}, SessionRole::Command);
            next.load(false);
        }
        EXPECT_EQ(test::disagreement(rig.data), "") << "after kill " << round;
        EXPECT_FALSE(fs::exists(rig.data / kSaveJournalName));
    }
    std::printf("kills that cut a change short between its files: %d of %d (one change: %ld us)\n", finished,
                KORVEX_KILL_ROUNDS, periodUs);
}

TEST(NothingLost, KorvexctlReadIntoTheDataFolderRefusesToDropPendingEditsUnlessTold) {
    Rig rig;
    Session& s = rig.start(SessionRole::Command);
    ASSERT_TRUE(s.setColour(0, Rgb{0, 255, 0}).ok);
    ASSERT_TRUE(s.setGameMode(false).ok);
    ASSERT_TRUE(s.saveWorking().ok);
    const auto before = rig.fileImage();
    const FileResult refused = s.takeKeyboardState(false);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.english().find("2 settings (colours, game mode)"), std::string::npos)
        << refused.error.english();
    EXPECT_EQ(rig.fileImage(), before);
    ASSERT_TRUE(s.takeKeyboardState(true).ok);
    EXPECT_FALSE(s.pending());
    EXPECT_EQ(rig.fileImage(), rig.keyboard.memory());
}

}  // namespace
}  // namespace korvex
