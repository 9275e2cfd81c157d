// The data files as the program finds them at start: a keymap.bin,
// MacroDefine.bin or virtual keyboard file that is there but cannot be read
// (a FIFO, a folder, no read permission) is reported, never waited on and
// never replaced for the rest of the run; a read-only virtual keyboard file
// is not rewritten when nothing changed, and refused with a message when
// something did.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "session/MessageQueue.h"
#include "session/Session.h"
#include "session/Wiring.h"
#include "sim/VirtualKeyboard.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

struct Blocker {
    const char* what;
    std::function<std::string(const fs::path&)> make;  // why it could not be made, or empty
};

const Blocker kBlockers[] = {
    {"a FIFO", [](const fs::path& p) { return test::makeFifo(p); }},
    {"a folder",
     [](const fs::path& p) {
         fs::create_directory(p);
         fs::create_directory(p / "inside");  // so it is not an empty folder a rename could replace
         return std::string();
     }},
    // Read by an ordinary user (root reads any file).
    {"a file without read permission",
     [](const fs::path& p) {
         test::writeAll(p, std::vector<unsigned char>(100, 0x42));
         fs::permissions(p, fs::perms::owner_write);
         return std::string();
     }},
};

// What the child reports back: 0 is what the test wants, anything else names the step that failed.
enum Step { Done = 0, NotReported = 10, SavedAnyway, SavedOnExitAnyway, MacrosSavedAnyway, EditSavedAnyway };

TEST(DataFiles, AKeymapOrMacroFileThatCannotBeReadIsReportedAndNeverReplaced) {
    for (const char* name : {"keymap.bin", "MacroDefine.bin"}) {
        for (const Blocker& b : kBlockers) {
            SCOPED_TRACE(std::string(name) + " is " + b.what);
            test::TempDir tmp;
            const fs::path file = tmp / name;
            if (std::string why = b.make(file); !why.empty()) {
                std::cout << "[ SKIPPED  ] " << b.what << ": " << why << "\n";
                continue;
            }
            ASSERT_TRUE(test::giveToOrdinaryUser(tmp.path()));
            const auto before = test::snapshot(tmp.path());
            const bool keymap = std::string(name) == "keymap.bin";
            // In a child, as an ordinary user: a load that blocks on the FIFO
            // fails the test instead of hanging it.
            const int status = test::runAsOrdinaryUser(10s, [&] {
                ManualClock clock;
                VirtualKeyboard keyboard(clock);
                auto backend = keyboard.backend();
                MessageQueue queue;
                Session session(*backend, clock, queue,
                                SessionFiles{tmp / "keymap.bin", tmp / "MacroDefine.bin"},
                                ConnectionOptions{});
                const StartResult r = session.load();
                if (keymap) {
                    if (!contains(r.keymap.error.english(), name)) return NotReported;
                    // Every way the window writes keymap.bin is refused in this run.
                    if (session.setBrightness(7).ok && session.saveWorking().ok) return SavedAnyway;
                    if (session.saveOnExit().ok) return SavedOnExitAnyway;
                    if (session.discardEdits().ok) return SavedAnyway;
                } else {
                    if (r.macros.status != MacroLibraryLoadStatus::Unreadable ||
                        !contains(r.macros.error.english(), name))
                        return NotReported;
                    if (session.saveMacros().ok) return MacrosSavedAnyway;
                    // keymap.bin itself was fine, so it is still written.
                    if (!session.saveWorking().ok) return SavedAnyway;
                }
                return Done;
            });
            ASSERT_NE(status, -1) << "loading blocked";
            EXPECT_EQ(status, Done);
            auto after = test::snapshot(tmp.path());
            // Only what the load was allowed to create may have appeared.
            after.erase(keymap ? "MacroDefine.bin" : "keymap.bin");
            EXPECT_EQ(after, before);
        }
    }
}

TEST(DataFiles, AVirtualKeyboardFileThatCannotBeReadStopsTheLinkAndStaysAsItWas) {
    for (const Blocker& b : kBlockers) {
        SCOPED_TRACE(b.what);
        test::TempDir tmp;
        const fs::path file = tmp / "virtual-keyboard.bin";
        if (std::string why = b.make(file); !why.empty()) {
            std::cout << "[ SKIPPED  ] " << b.what << ": " << why << "\n";
            continue;
        }
        ASSERT_TRUE(test::giveToOrdinaryUser(tmp.path()));
        const auto before = test::snapshot(tmp.path());
        const int status = test::runAsOrdinaryUser(10s, [&] {
            ManualClock clock;
            LinkOptions o;
            o.simulate = true;
            o.simState = file;
            std::string error;
            auto wiring = LinkWiring::open(o, clock, error);
            return !wiring && contains(error, "virtual-keyboard.bin") ? 0 : 1;
        });
        ASSERT_NE(status, -1) << "loading blocked";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(test::snapshot(tmp.path()), before);
    }
}

TEST(DataFiles, AReadOnlyVirtualKeyboardFileIsNotRewritten) {
    test::TempDir tmp;
    const fs::path file = tmp / "virtual-keyboard.bin";
    ManualClock clock;
    {
        VirtualKeyboard kb(clock);
        SettingsImage image = VirtualKeyboard::factoryMemory();
        image.effectBrightness() = 17;
        kb.setMemory(image);
        ASSERT_TRUE(kb.saveState(file));
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    const auto before = test::snapshot(tmp.path());
    LinkOptions o;
    o.simulate = true;
    o.simState = file;
    std::string error;

    // Nothing changed: nothing to write, and no complaint.
    auto unchanged = LinkWiring::open(o, clock, error);
    ASSERT_TRUE(unchanged) << error;
    EXPECT_EQ(unchanged->virtualKeyboard()->memory().effectBrightness(), 17);
    const FileResult quiet = unchanged->close();
    EXPECT_TRUE(quiet.ok) << quiet.error;
    EXPECT_EQ(test::snapshot(tmp.path()), before);

    // Changed: the file still stays as it is, and the result says why.
    auto changed = LinkWiring::open(o, clock, error);
    ASSERT_TRUE(changed) << error;
    SettingsImage image = changed->virtualKeyboard()->memory();
    image.effectBrightness() = 30;
    changed->virtualKeyboard()->setMemory(image);
    const FileResult refused = changed->close();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(contains(refused.error.english(), "read-only")) << refused.error.english();
    EXPECT_TRUE(contains(refused.error.english(), "virtual-keyboard.bin")) << refused.error.english();
    EXPECT_EQ(test::snapshot(tmp.path()), before);
}

}  // namespace
}  // namespace korvex
