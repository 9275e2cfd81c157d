// Every use case that writes goes through the session, and its guards hold
// whoever calls: the window (a resident session) and korvexctl (a command
// session) get the same refusal, in one line, with nothing written.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keys/KeyLayout.h"
#include "keys/StateFile.h"
#include "macros/MacroOrigins.h"
#include "session/MessageQueue.h"
#include "session/Session.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Guard {
    KeymapUnreadable,  // keymap.bin was there at start but could not be read
    MacrosUnreadable,  // MacroDefine.bin likewise
    Busy,              // an Apply is out on the worker thread
    OutOfRange,        // the call's own value is one no control can produce
};

const char* guardName(Guard g) {
    switch (g) {
        case Guard::KeymapUnreadable:
            return "keymap.bin unreadable";
        case Guard::MacrosUnreadable:
            return "MacroDefine.bin unreadable";
        case Guard::Busy:
            return "an Apply in progress";
        case Guard::OutOfRange:
            return "a value out of range";
    }
    return "";
}

struct Outcome {
    bool ok;
    std::string message;
};

AssignmentRequest singleKey(Byte vk) {
    AssignmentRequest r;
    r.kind = AssignmentKind::Single;
    r.keys[0] = vk;
    r.keyCount = 1;
    return r;
}

// A library with one more macro, as the macro manager's OK or korvexctl macro new hands it over.
Outcome addMacro(Session& s, const std::u16string& name) {
    auto library = std::make_unique<MacroLibrary>();
    MacroOrigins origins = arrangeInListOrder(s.macros(), *library);
    insertMacroSorted(*library, origins, name);
    const MacroHandOver r = s.replaceMacros(*library, origins.slotMap(library->leadingUsedCount()));
    const auto lines = r.messages();
    return {r.saved(), lines.empty() ? std::string() : lines.front().english()};
}

Outcome of(const EditResult& r) {
    return {r.ok, r.error.english()};
}
Outcome of(const ProfileResult& r) {
    return {r.ok, r.line()};
}
Outcome of(const FileResult& r) {
    return {r.ok, r.error.english()};
}
Outcome of(const EditorResultOutcome& r) {
    return {r.applied(), r.message.english()};
}

struct UseCase {
    const char* name;
    std::vector<Guard> guards;  // the guards that must refuse it
    std::function<Outcome(Session&, const fs::path& outside, bool outOfRange)> run;
    std::function<void(Session&)> prepare = {};  // before the guard is set up
};

const std::vector<UseCase>& useCases() {
    static const std::vector<UseCase> cases = {
        {"a key's re-assignment",
         {Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) {
             return of(s.applyEditorResult(bad ? 200 : 10, singleKey(0x45)));
         }},
        {"a key's program",
         {Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path& outside, bool bad) {
             // An existing file that is neither a program nor a launcher is no program to start.
             AssignmentRequest r;
             r.kind = AssignmentKind::Startup;
             r.path = (bad ? outside : fs::path("/bin/sh")).u16string();
             return of(s.applyEditorResult(10, r));
         }},
        {"the macro hand-over",
         {Guard::KeymapUnreadable, Guard::MacrosUnreadable, Guard::Busy},
         [](Session& s, const fs::path&, bool) { return addMacro(s, u"Copy"); }},
        {"a lighting setter",
         {Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) {
             return of(s.setBrightness(bad ? kMaxBrightness + 1 : 7));
         }},
        {"a key colour",
         {Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) {
             return of(s.setKeyColour(bad ? int(kKeyCount) : 3, Rgb{1, 2, 3}));
         },
         [](Session& s) { s.setEffect(Byte(kFirstDiyEffect)); }},
        {"discarding edits",
         {Guard::KeymapUnreadable, Guard::Busy},
         [](Session& s, const fs::path&, bool) { return of(s.discardEdits()); }},
        {"loading a profile",
         {Guard::KeymapUnreadable, Guard::Busy},
         [](Session& s, const fs::path&, bool) { return of(s.loadProfile("Game")); }},
        {"importing a profile",
         {Guard::KeymapUnreadable, Guard::Busy},
         [](Session& s, const fs::path& outside, bool) { return of(s.importProfile(outside, "Imported")); }},
        {"saving a profile",
         {Guard::KeymapUnreadable, Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) { return of(s.saveProfile(bad ? "../Game" : "Work")); }},
        {"a new profile",
         {Guard::KeymapUnreadable, Guard::Busy, Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) { return of(s.newProfile(bad ? "a/b" : "Work")); }},
        {"renaming a profile",
         {Guard::OutOfRange},
         [](Session& s, const fs::path&, bool bad) {
             return of(s.renameProfile("Game", bad ? ".." : "Play"));
         }},
    };
    return cases;
}

struct Rig {
    test::TempDir tmp;
    fs::path data = tmp / "data";
    fs::path outside = tmp / "outside.bin";  // a profile to import, outside the data folder
    ManualClock clock;
    VirtualKeyboard keyboard{clock};
    std::unique_ptr<HidBackend> backend = keyboard.backend();
    MessageQueue queue;
    std::unique_ptr<Session> session;

    Rig(SessionRole role, Guard guard, const std::function<void(Session&)>& prepare = {}) {
        fs::create_directories(data / "Configure");
        auto image = std::make_unique<SettingsImage>();
        auto table = std::make_unique<KeyAssignmentTable>();
        resetVkCodes(*table);
        EXPECT_TRUE(writeStateFile(data / "Configure" / "Game.bin", *image, *table).ok);
        EXPECT_TRUE(writeStateFile(outside, *image, *table).ok);
        // A folder in the file's place: unreadable even to root, and never replaced by a rename.
        if (guard == Guard::KeymapUnreadable) fs::create_directories(data / "keymap.bin" / "inside");
        if (guard == Guard::MacrosUnreadable) fs::create_directories(data / "MacroDefine.bin" / "inside");
        if (guard != Guard::KeymapUnreadable) {
            EXPECT_TRUE(writeStateFile(data / "keymap.bin", *image, *table).ok);
        }
        if (guard != Guard::MacrosUnreadable) {
            EXPECT_TRUE(MacroLibrary().save(data / "MacroDefine.bin").ok);
        }
        ConnectionOptions o;
        o.arrivalSettle = 0ms;
        session = std::make_unique<Session>(
            *backend, clock, queue, SessionFiles{data / "keymap.bin", data / "MacroDefine.bin"}, o, role);
        session->load(false);
        EXPECT_TRUE(session->connect());
        EXPECT_TRUE(queue.drainUntil([&] { return session->readDone(); }));
        EXPECT_TRUE(queue.drainUntil([&] { return keyboard.pendingEvents() == 0; }));
        if (prepare) prepare(*session);
        if (guard == Guard::Busy) {
            // Something to send, then the Apply goes out; its end waits in the
            // queue, so the session stays busy until the queue is drained.
            EXPECT_TRUE(session->setSpeed(session->working().effectSpeed() == 2 ? 3 : 2).ok);
            EXPECT_TRUE(session->startApply().ok());
            EXPECT_TRUE(session->busy());
        }
    }
    ~Rig() {
        session->waitForAction();
        session.reset();
    }
};

TEST(SessionGuards, EveryWritingUseCaseIsRefusedInOneLineWithNothingWrittenWhoeverCalls) {
    for (SessionRole role : {SessionRole::Resident, SessionRole::Command}) {
        for (Guard guard :
             {Guard::KeymapUnreadable, Guard::MacrosUnreadable, Guard::Busy, Guard::OutOfRange}) {
            for (const UseCase& c : useCases()) {
                const bool guarded = std::find(c.guards.begin(), c.guards.end(), guard) != c.guards.end();
                if (!guarded) continue;
                SCOPED_TRACE(std::string(role == SessionRole::Resident ? "window: " : "korvexctl: ") +
                             c.name + " with " + guardName(guard));
                Rig rig(role, guard, c.prepare);
                const SettingsImage workingBefore = rig.session->working();
                const auto filesBefore = test::snapshot(rig.tmp.path());
                const Outcome r = c.run(*rig.session, rig.outside, guard == Guard::OutOfRange);
                EXPECT_FALSE(r.ok);
                EXPECT_FALSE(r.message.empty());
                EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
                EXPECT_EQ(test::snapshot(rig.tmp.path()), filesBefore);
                if (guard != Guard::KeymapUnreadable) {
                    EXPECT_EQ(rig.session->working(), workingBefore);
                }
            }
        }
    }
}

// The same calls, unguarded, do what they say: the table above refuses
// something that works, not something that never could.
TEST(SessionGuards, TheSameUseCasesSucceedWithoutAGuard) {
    for (const UseCase& c : useCases()) {
        SCOPED_TRACE(c.name);
        Rig rig(SessionRole::Command, Guard::OutOfRange, c.prepare);
        const Outcome r = c.run(*rig.session, rig.outside, false);
        EXPECT_TRUE(r.ok) << r.message;
    }
}

// The fault that started this: a library that could not be read is never
// replaced by one holding only the new macro.
TEST(SessionGuards, AnUnreadableMacroLibraryIsNeverOverwrittenByANewMacro) {
    Rig rig(SessionRole::Command, Guard::MacrosUnreadable);
    const Outcome r = addMacro(*rig.session, u"X");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("MacroDefine.bin"), std::string::npos) << r.message;
    EXPECT_TRUE(fs::is_directory(rig.data / "MacroDefine.bin"));
}

}  // namespace
}  // namespace korvex
