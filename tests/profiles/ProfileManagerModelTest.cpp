// The profile manager's decisions without its window: every command and
// region press from a given list and selection, with the questions answered,
// against operations that record what they were asked to do.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "profiles/ProfileManagerModel.h"
#include "support/TempDir.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

// Profiles kept as names; each has a real (empty) file, so the model can tell
// the profile's own file from another. Writing calls can be made to fail.
class RecordingOperations : public ProfileOperations {
public:
    // The body reads m_folder, not the parameter, because the path has already been moved out of
    // folder by the time the body runs. Creating the folder here lets put() write files at once.
    explicit RecordingOperations(fs::path folder) : m_folder(std::move(folder)) {
        fs::create_directories(m_folder);
    }

    // Sets up a profile without recording a call or looking at refuseWith, so filling the list
    // before a case leaves calls empty. It is also the last step of a successful new or copy,
    // which is how those end up with a file on disk.
    void put(const std::string& name) {
        names.push_back(name);
        test::writeAll(profileFile(name), std::vector<unsigned char>{});
    }

    // Builds the listing from names each time it is asked, so a change made by any other call
    // shows up in the next listing. Only the first kMaxProfiles names become rows; the rest are
    // merely counted in the note.
    ProfileListing profileList() override {
        // Sorts the member itself, so row numbers follow name order and can shift after a new,
        // copy or rename. Capitals sort before small letters: with "a" listed, a new "Profile_2"
        // takes row 0 and "a" moves to row 1, which is why selections are compared by name at the
        // end of a case.
        std::sort(names.begin(), names.end());
        ProfileListing listing;
        // Both bounds are needed: the first stops at the end of a short list, the second at the
        // cap. Eight names give six rows, and the two left over appear only in the note as "2
        // more".
        for (std::size_t i = 0; i < names.size() && i < kMaxProfiles; ++i)
            listing.profiles.push_back({names[i], names[i] + ".bin", empties.count(names[i]) > 0});
        if (names.size() > kMaxProfiles) listing.note = std::to_string(names.size() - kMaxProfiles) + " more";
        return listing;
    }
    fs::path profileFolder() const override { return m_folder; }
    // Builds the path from the name alone and does not look whether the file is there. put() and
    // the listing use the same ".bin" ending, so all three have to change together.
    fs::path profileFile(const std::string& name) const override { return m_folder / (name + ".bin"); }

    // The number is the count of profiles before the new one is added, plus one: an empty list
    // gives "Profile_1", a list of just "a" gives "Profile_2". Names already taken are not checked
    // for, so a case has to start from a list where the result is free.
    ProfileResult newProfile() override { return add("new", "Profile_" + std::to_string(names.size() + 1)); }
    // The recorded call names the source while the result names the copy, so a case can check that
    // the selection moves on to "Copy of Beta" after "copy Beta".
    ProfileResult copyProfile(const std::string& name) override {
        return add("copy " + name, "Copy of " + name);
    }
    // Writes neither the profile nor the export; the target only shows in the recorded text.
    // Without a target the line is just "save Calm", with one it is "save Game export /x/out.bin",
    // so a case can tell the two kinds of save apart.
    ProfileResult saveProfile(const std::string& name, const std::optional<fs::path>& exportTo) override {
        return done("save " + name + (exportTo ? " export " + exportTo->string() : ""), name);
    }
    // Looks up by file name without its folder, falling back to the profile's own file when none
    // is given. It leaves no entry in calls and ignores refuseWith, so a case that stops at the
    // preview expects an empty call list. A name missing from previews gets a default preview,
    // which means nothing to report.
    ProfilePreview previewLoad(const std::string& name, const std::optional<fs::path>& file) override {
        const auto p = previews.find(file ? file->filename().string() : name + ".bin");
        return p == previews.end() ? ProfilePreview{} : p->second;
    }
    ProfileResult loadProfile(const std::string& name) override { return done("load " + name, name); }
    // Records only the file's last part, since the folder in front of it is a temporary one that
    // differs from run to run. That keeps "import notes.bin into Race" a fixed text to compare
    // with.
    ProfileResult importProfile(const fs::path& file, const std::string& name) override {
        return done("import " + file.filename().string() + " into " + name, name);
    }
    // The result starts out with the old name and takes the new one only on success, so a refused
    // rename still points at the profile that exists. Only the list is changed; the file put()
    // made keeps its old name.
    ProfileResult renameProfile(const std::string& name, const std::string& newName) override {
        ProfileResult r = done("rename " + name + " to " + newName, name);
        if (r.ok) {
            std::replace(names.begin(), names.end(), name, newName);
            r.name = newName;
        }
        return r;
    }
    // Drops the name only when the call was not refused, so a refused delete leaves the row in the
    // next listing. The file on disk is left alone.
    ProfileResult deleteProfile(const std::string& name) override {
        ProfileResult r = done("delete " + name, name);
        if (r.ok) names.erase(std::remove(names.begin(), names.end(), name), names.end());
        return r;
    }

    // Edits no profile keeps: none, or where Save keeps them ("" a new profile).
    std::optional<std::string> unkeptIn;
    // Tells "no edits" apart from "edits that go to a new profile", which keepsEditsIn() cannot
    // do, because it returns an empty string for both.
    bool holdsUnkeptEdits() override { return unkeptIn.has_value(); }
    std::string keepsEditsIn() override { return unkeptIn.value_or(std::string()); }
    ProfileResult keepEdits() override {
        // Needs unkeptIn to hold a value, so it may be called only while holdsUnkeptEdits() is
        // true. It goes through the ordinary operations, so keeping edits is recorded like any
        // other write: "Calm" gives "save Calm", an empty name gives "new".
        ProfileResult r = unkeptIn->empty() ? newProfile() : saveProfile(*unkeptIn, std::nullopt);
        // Cleared only on success: after a refused save the edits still count as unkept.
        if (r.ok) unkeptIn.reset();
        return r;
    }

    // In the order they were added until profileList() sorts them. Public, but put() is the way to
    // add one, as it makes the matching file too.
    std::vector<std::string> names;
    // Every writing call in the order it came, refused ones included. The order matters where
    // edits must be saved before a load replaces them.
    std::vector<std::string> calls;
    std::map<std::string, ProfilePreview> previews;  // by file name; others load cleanly
    std::set<std::string> empties;                   // profiles listed as holding only zeros
    std::string refuseWith;  // non-empty: every writing call is refused with this message
    // Reaches the caller only together with a non-empty refuseWith; set alone it has no effect.
    std::string refusalDetail;

private:
    // Shared end of the writing calls. The call is recorded before the refusal is decided, so a
    // case can check that the operation was tried even though it failed: "New refused" expects
    // "new" in the calls and a warning in the actions.
    ProfileResult done(std::string call, const std::string& name) {
        calls.push_back(std::move(call));
        if (!refuseWith.empty()) return {false, refuseWith, refusalDetail, name};
        return {true, {}, {}, name};
    }
    // Adds the profile only after done() has accepted the call, so a refused new or copy leaves
    // both the list and the folder as they were.
    ProfileResult add(std::string call, const std::string& newName) {
        ProfileResult r = done(std::move(call), newName);
        if (r.ok) put(newName);
        return r;
    }

    fs::path m_folder;
};

// An action as one line, for comparing whole sequences.
std::string describe(const ProfileViewAction& a) {
    using Kind = ProfileViewAction::Kind;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a kind added later. Each kind gets its own opening word, which keeps two kinds with the
    // same caption and text from comparing equal.
    switch (a.kind) {
        case Kind::Nothing:
            return "-";
        case Kind::Close:
            return "close";
        case Kind::Inform:
            // Only the caption and text are shown, so a refusal's detail has to be part of the
            // text already, as in "The profile could not be made: disk full".
            return "inform " + a.caption + ": " + a.text;
        case Kind::Warn:
            return "warn " + a.caption + ": " + a.text;
        case Kind::AskOkCancel:
            return "ask " + a.caption + ": " + a.text;
        case Kind::ChooseSaveFile:
            // Choosers show the folder, the suggested file name and the filter, split by bars, so
            // a wrong starting folder fails a case just as a wrong caption does.
            return "save-chooser " + a.caption + ": " + a.folder + " | " + a.fileName + " | " + a.filter;
        case Kind::ChooseOpenFile:
            return "open-chooser " + a.caption + ": " + a.folder + " | " + a.fileName + " | " + a.filter;
        case Kind::AskSaveDiscard:
            return "keep? " + a.caption + ": " + a.text;
    }
    // Reached only by a value that matches none of the kinds above; the text equals no expected
    // line, so the case fails visibly.
    return "?";
}

// Where a case's files are: "<folder>" in a chosen file's name and in an
// expected action stands for the profile folder, "<other>" for a file outside it.
struct Places {
    fs::path folder;
    fs::path other;

    // Turns the marks of the case table into real paths. "<other>" must be the whole text, while
    // "<folder>" is replaced only at the start: "<folder>/Race.bin" becomes Race.bin inside the
    // profile folder. Any other text, such as "/x/out.bin", passes through unchanged.
    std::string resolve(std::string text) const {
        if (text == "<other>") return other.string();
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        // The 8 is the length of "<folder>" and must change with it.
        if (text.rfind("<folder>", 0) == 0) text.replace(0, 8, folder.string());
        return text;
    }
};

using Step = std::function<ProfileViewAction(ProfileManagerModel&, const Places&)>;
// The steps are closures taking the model as an argument, because the case table is built before
// any model exists. Each one returns the action the model answers with, which is then compared
// line by line.
Step run(ProfileCommand c) {
    return [c](ProfileManagerModel& m, const Places&) { return m.run(c); };
}
Step press(ProfileRegion r) {
    return [r](ProfileManagerModel& m, const Places&) { return m.press(r); };
}
Step answer(bool ok) {
    return [ok](ProfileManagerModel& m, const Places&) { return m.answerOkCancel(ok); };
}
// No value means the chooser was cancelled. The path is resolved when the step runs, not when the
// table is built, since every case gets a profile folder of its own.
Step chosen(std::optional<std::string> file) {
    return [file](ProfileManagerModel& m, const Places& places) {
        return m.answerFile(file ? std::optional<std::string>(places.resolve(*file)) : std::nullopt);
    };
}
// Answers the three-way question asked before a load replaces unkept edits; answer() serves the
// plain OK and Cancel question.
Step keep(ProfileManagerModel::KeepChoice c) {
    return [c](ProfileManagerModel& m, const Places&) { return m.answerSaveDiscard(c); };
}
// Does a whole rename in one step, so a case needs just one expected action for it. Renaming must
// be over afterwards whether or not the new name was accepted; the refused cases go through the
// same check.
Step rename(std::size_t row, std::string typed) {
    return [row, typed](ProfileManagerModel& m, const Places&) {
        EXPECT_TRUE(m.beginRename(row));
        const ProfileViewAction a = m.finishRename(typed);
        EXPECT_FALSE(m.renaming());
        return a;
    };
}

// Stands for the folder where the save chooser opens. It is only passed to the model and compared
// as text, so no such folder has to exist, and unlike "<folder>" it is never resolved to a path.
constexpr const char* kExport = "<export>";

// One row of the table. The members after selectedAfter have defaults, so a case can stop early,
// but the values are matched by position: a case that sets only unkeptIn has to write {} for each
// of the three members before it.
struct Case {
    const char* name;
    std::vector<std::string> profiles;
    // A row in the sorted list, not in the order the names are given; no value leaves nothing
    // selected.
    std::optional<std::size_t> selected;
    std::vector<Step> steps;
    std::vector<std::string> actions;  // one per step
    std::vector<std::string> calls;
    // The name rather than the row, because a new, copied or renamed profile can change the row
    // numbers.
    std::optional<std::string> selectedAfter;
    std::string refuseWith = {};
    std::string refusalDetail = {};
    std::map<std::string, ProfilePreview> previews = {};
    std::optional<std::string> unkeptIn = std::nullopt;  // edits no profile keeps, and where Save keeps them
};

// Google Test builds a fresh fixture for each test, so the tests do not share a folder. The cases
// within one test do, which is why each loop numbers its own subfolder.
class ProfileManagerModelTest : public ::testing::Test {
protected:
    test::TempDir tmp;
};

// Plays each case's steps on a fresh model and compares three things: the actions the window would
// be told to show, the calls that reached the operations, and the profile selected at the end.
// Checking the calls as well catches a model that says the right thing but writes when it should
// not, for example after a cancelled question.
TEST_F(ProfileManagerModelTest, EachCommandChecksAsksActsAndSelects) {
    // As many profiles as the list can hold, for the cases where New and Copy must not add
    // another.
    const std::vector<std::string> six = {"a", "b", "c", "d", "e", "f"};
    const std::vector<Case> cases = {
        // New
        {"New", {"a"}, std::nullopt, {run(ProfileCommand::New)}, {"-"}, {"new"}, "Profile_2"},
        {"New with six",
         six,
         0,
         {run(ProfileCommand::New)},
         {"inform Profile: Only Create Six Profile mostly\n"},
         {},
         "a"},
        {"New refused",
         {"a"},
         0,
         {run(ProfileCommand::New)},
         {"warn Profile: The profile could not be made: disk full"},
         {"new"},
         std::nullopt,
         "The profile could not be made",
         "disk full"},
        {"the New region", {}, std::nullopt, {press(ProfileRegion::New)}, {"-"}, {"new"}, "Profile_1"},
        // Copy
        {"Copy", {"Alpha", "Beta"}, 1, {run(ProfileCommand::Copy)}, {"-"}, {"copy Beta"}, "Copy of Beta"},
        {"Copy without a selection",
         {"a"},
         std::nullopt,
         {run(ProfileCommand::Copy)},
         {"inform Profile: Please select a profile to copy\n"},
         {},
         std::nullopt},
        {"Copy with six does nothing", six, 0, {run(ProfileCommand::Copy)}, {"-"}, {}, "a"},
        {"Copy refused keeps the selection",
         {"Alpha", "Beta"},
         1,
         {run(ProfileCommand::Copy)},
         {"warn Profile: No room"},
         {"copy Beta"},
         "Beta",
         "No room"},
        // Save
        {"Save, chooser cancelled: nothing changes",
         {"Game"},
         0,
         {run(ProfileCommand::Save), chosen(std::nullopt)},
         {"save-chooser Save: <export> | Game.bin | bin Files(*.bin)", "-"},
         {},
         "Game"},
        {"Save and export",
         {"Game"},
         0,
         {run(ProfileCommand::Save), chosen("/x/out.bin")},
         {"save-chooser Save: <export> | Game.bin | bin Files(*.bin)", "-"},
         {"save Game export /x/out.bin"},
         "Game"},
        {"Save without a selection",
         {"a"},
         std::nullopt,
         {run(ProfileCommand::Save)},
         {"inform Profile: Please select a profile to Save\n"},
         {},
         std::nullopt},
        {"Save refused",
         {"Game"},
         0,
         {run(ProfileCommand::Save), chosen("/x/out.bin")},
         {"save-chooser Save: <export> | Game.bin | bin Files(*.bin)", "warn Profile: not saved"},
         {"save Game export /x/out.bin"},
         "Game",
         "not saved"},
        // Load
        {"Load cancelled changes nothing",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen(std::nullopt)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)", "-"},
         {},
         "Race"},
        {"Load the profile's own file",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin")},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)", "-"},
         {"load Race"},
         "Race"},
        // Over edits no profile keeps, a load asks first: Save keeps them (in
        // the active profile, or a new one), Discard loads without, Cancel loads nothing.
        {"Load over unkept edits, Save keeps them in the active profile first",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"),
          keep(ProfileManagerModel::KeepChoice::Save)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "keep? Profile: Loading Race replaces changes that no profile keeps.\n\nSave keeps them in Calm "
          "first; Discard loads Race without them.",
          "-"},
         {"save Calm", "load Race"},
         "Race",
         {},
         {},
         {},
         "Calm"},
        {"Load over unkept edits with no profile active: Save makes one",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"),
          keep(ProfileManagerModel::KeepChoice::Save)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "keep? Profile: Loading Race replaces changes that no profile keeps.\n\nSave keeps them in a new "
          "profile first; Discard loads Race without them.",
          "-"},
         {"new", "load Race"},
         "Race",
         {},
         {},
         {},
         ""},
        {"Load over unkept edits, Discard",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"),
          keep(ProfileManagerModel::KeepChoice::Discard)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "keep? Profile: Loading Race replaces changes that no profile keeps.\n\nSave keeps them in Calm "
          "first; Discard loads Race without them.",
          "-"},
         {"load Race"},
         "Race",
         {},
         {},
         {},
         "Calm"},
        {"Load over unkept edits, Cancel loads nothing",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"),
          keep(ProfileManagerModel::KeepChoice::Cancel)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "keep? Profile: Loading Race replaces changes that no profile keeps.\n\nSave keeps them in Calm "
          "first; Discard loads Race without them.",
          "-"},
         {},
         "Race",
         {},
         {},
         {},
         "Calm"},
        {"Load another file asks, then imports it into the profile",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<other>"), answer(true)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Replace profile Race with <other>?", "-"},
         {"import notes.bin into Race"},
         "Race"},
        {"Load another file, No to the question: nothing changes",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<other>"), answer(false)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Replace profile Race with <other>?", "-"},
         {},
         "Race"},
        {"Load another profile's file asks, then imports it",
         {"Calm", "Race"},
         1,
         {run(ProfileCommand::Load), chosen("<folder>/Calm.bin"), answer(true)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Replace profile Race with <folder>/Calm.bin?", "-"},
         {"import Calm.bin into Race"},
         "Race"},
        {"Load refused",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<other>"), answer(true)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Replace profile Race with <other>?", "warn Profile: not a keyboard profile"},
         {"import notes.bin into Race"},
         "Race",
         "not a keyboard profile"},
        {"Load of a file that cannot be loaded says why and asks nothing",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<other>")},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)", "warn Profile: it is empty"},
         {},
         "Race",
         {},
         {},
         {{"notes.bin", {"it is empty", {}}}}},
        {"Load of an empty profile is refused",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin")},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)", "warn Profile: Race is empty"},
         {},
         "Race",
         {},
         {},
         {{"Race.bin", {"Race is empty", {}}}}},
        {"Load of a profile that starts programs lists them; Cancel changes nothing",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"), answer(false)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Load profile Race?\n\nIts keys start programs or open files:\n  W: starts /bin/x\n  "
          "F1: opens the folder /srv",
          "-"},
         {},
         "Race",
         {},
         {},
         {{"Race.bin", {{}, {"W: starts /bin/x", "F1: opens the folder /srv"}}}}},
        {"Load of a profile that starts programs, OK loads it",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<folder>/Race.bin"), answer(true)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Load profile Race?\n\nIts keys start programs or open files:\n  W: starts /bin/x",
          "-"},
         {"load Race"},
         "Race",
         {},
         {},
         {{"Race.bin", {{}, {"W: starts /bin/x"}}}}},
        {"Replacing a profile with a file that starts programs lists them",
         {"Race"},
         0,
         {run(ProfileCommand::Load), chosen("<other>"), answer(true)},
         {"open-chooser Load: <folder> | Race.bin | bin Files(*.bin)",
          "ask Profile: Replace profile Race with <other>?\n\nIts keys start programs or open files:\n  "
          "Esc: plays /a.wav",
          "-"},
         {"import notes.bin into Race"},
         "Race",
         {},
         {},
         {{"notes.bin", {{}, {"Esc: plays /a.wav"}}}}},
        {"Load without a selection",
         {"a"},
         std::nullopt,
         {run(ProfileCommand::Load)},
         {"inform Profile: Please select a profile to Open\n"},
         {},
         std::nullopt},
        // Delete
        // The question names the profile it deletes.
        {"Delete asks, OK deletes and selects nothing",
         {"Alpha", "Beta", "Gamma"},
         1,
         {run(ProfileCommand::Delete), answer(true)},
         {"ask Profile: Delete current profile ?\n\nBeta", "-"},
         {"delete Beta"},
         std::nullopt},
        {"Delete cancelled keeps the profile and its selection: a second Delete asks again",
         {"Alpha", "Beta"},
         1,
         {run(ProfileCommand::Delete), answer(false), run(ProfileCommand::Delete), answer(true)},
         {"ask Profile: Delete current profile ?\n\nBeta", "-",
          "ask Profile: Delete current profile ?\n\nBeta", "-"},
         {"delete Beta"},
         std::nullopt},
        {"the Delete region",
         {"Alpha", "Beta"},
         0,
         {press(ProfileRegion::Delete), answer(true)},
         {"ask Profile: Delete current profile ?\n\nAlpha", "-"},
         {"delete Alpha"},
         std::nullopt},
        {"Delete the only one, nothing selected",
         {"a"},
         std::nullopt,
         {run(ProfileCommand::Delete)},
         {"inform Profile: Please keep a profile\n"},
         {},
         std::nullopt},
        {"Delete the only one, selected",
         {"a"},
         0,
         {run(ProfileCommand::Delete)},
         {"inform Profile: Please keep a profile\n"},
         {},
         "a"},
        {"Delete without a selection",
         {"a", "b"},
         std::nullopt,
         {run(ProfileCommand::Delete)},
         {"inform Profile: Please select a profile to delete\n"},
         {},
         std::nullopt},
        {"Delete with none listed",
         {},
         std::nullopt,
         {run(ProfileCommand::Delete)},
         {"inform Profile: Please select a profile to delete\n"},
         {},
         std::nullopt},
        {"Delete refused",
         {"Alpha", "Beta"},
         0,
         {run(ProfileCommand::Delete), answer(true)},
         {"ask Profile: Delete current profile ?\n\nAlpha", "warn Profile: busy"},
         {"delete Alpha"},
         std::nullopt,
         "busy"},
        // Rename
        {"Rename", {"Base", "Zen"}, 0, {rename(0, "Arena")}, {"-"}, {"rename Base to Arena"}, "Arena"},
        {"Rename refused shows the old name",
         {"Base", "Zen"},
         0,
         {rename(0, "Zen")},
         {"warn Profile: There is already a profile named \"Zen\"."},
         {"rename Base to Zen"},
         "Base",
         "There is already a profile named \"Zen\"."},
        {"Rename that the folder refuses says Fail under the program's title",
         {"Base"},
         0,
         {rename(0, "X")},
         {"warn Korvex: Fail: permission denied"},
         {"rename Base to X"},
         "Base",
         "Fail",
         "permission denied"},
        // Close, and answers nobody asked for
        {"the Close region", {"a"}, 0, {press(ProfileRegion::Close)}, {"close"}, {}, "a"},
        {"an answer without a question does nothing",
         {"a", "b"},
         0,
         {answer(true), chosen("/x/out.bin")},
         {"-", "-"},
         {},
         "a"},
        // The OK meant for the dropped question answers nothing; the chooser still waits.
        {"a command drops the question before it",
         {"a", "b"},
         0,
         {run(ProfileCommand::Delete), run(ProfileCommand::Save), answer(true), chosen("/x/out.bin")},
         {"ask Profile: Delete current profile ?\n\na",
          "save-chooser Save: <export> | a.bin | bin Files(*.bin)", "-", "-"},
         {"save a export /x/out.bin"},
         "a"},
        {"a closed window forgets the question",
         {"a", "b"},
         0,
         {run(ProfileCommand::Delete), press(ProfileRegion::Close), answer(true)},
         {"ask Profile: Delete current profile ?\n\na", "close", "-"},
         {},
         "a"},
    };

    // Gives each case its own root, so files made by one case cannot be seen by the next.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = tmp.path() / std::to_string(round++);
        const fs::path folder = root / "Configure";
        RecordingOperations ops(folder);
        // The profiles have to be in place before the model is opened, because select() below
        // needs their rows.
        for (const std::string& n : c.profiles) ops.put(n);
        const Places places{folder, root / "notes.bin"};
        // This file really exists but lies beside the profile folder, so choosing it must lead to
        // the replace question, while the profile's own file is loaded directly.
        test::writeAll(places.other, std::vector<unsigned char>{});
        ProfileManagerModel model(ops, kExport);
        model.open();
        // Opening must not select anything by itself. As an ASSERT it ends the whole test, so
        // later cases do not run once this fails.
        ASSERT_FALSE(model.selection());
        model.select(c.selected);
        // Refusals, previews and unkept edits are put in place just before the steps, when the
        // list is already filled and a row selected.
        ops.refuseWith = c.refuseWith;
        ops.refusalDetail = c.refusalDetail;
        ops.previews = c.previews;
        ops.unkeptIn = c.unkeptIn;

        std::vector<std::string> actions;
        for (const Step& step : c.steps) {
            std::string line = describe(step(model, places));
            // Puts the mark back in place of the temporary path, the reverse of resolve(), so
            // expected lines stay the same on every run. Only the first occurrence is replaced,
            // which is enough as no expected line holds the same mark twice.
            if (const auto at = line.find(places.other.string()); at != std::string::npos)
                line.replace(at, places.other.string().size(), "<other>");
            if (const auto at = line.find(folder.string()); at != std::string::npos)
                line.replace(at, folder.string().size(), "<folder>");
            actions.push_back(line);
        }
        // Compares the whole sequence, so a case with more or fewer expected actions than steps
        // fails too.
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(ops.calls, c.calls);
        // Each case has to end with no question or chooser open. A case that opens one must also
        // answer, cancel or drop it.
        EXPECT_FALSE(model.waiting());
        // Turns the selected row into a name using the model's own list, which may have been
        // sorted anew or changed since the row was picked.
        const std::optional<std::string> selected =
            model.selection() ? std::optional<std::string>(model.profiles()[*model.selection()].name)
                              : std::nullopt;
        EXPECT_EQ(selected, c.selectedAfter);
    }
}

// Checks the text beside the list for empty, short, full and overfull lists, then tries the rows
// at and just past the end.
TEST_F(ProfileManagerModelTest, TheNoteAndTheSelectionFollowTheList) {
    struct NoteCase {
        const char* name;
        std::vector<std::string> profiles;
        std::string note;
        // Rows after the cap, not profiles on disk: eight names still list six.
        std::size_t listed;
        // Names to be listed as holding nothing. Left out, it is an empty set, and the note names
        // no profile as empty.
        std::set<std::string> empties = {};
    };
    // When the list overflows, the count of further files takes the place of the hints on
    // renaming, and empty profiles are named ahead of either. Seven names with "b" empty give the
    // line about b, then "1 more" since 7 - 6 = 1.
    const NoteCase cases[] = {
        {"none yet", {}, "No profiles yet. Click New to keep the current settings as a profile.", 0},
        {"some", {"a", "b"}, "Double-click a name to rename it.\nRight-click the list for more.", 2},
        {"more files than six", {"a", "b", "c", "d", "e", "f", "g", "h"}, "2 more", 6},
        {"empty ones are named",
         {"a", "b", "c"},
         "Empty, nothing to load: a, c. Save fills a profile.\nDouble-click a name to rename "
         "it.\nRight-click "
         "the list for more.",
         3,
         {"a", "c"}},
        {"empty ones and more than six",
         {"a", "b", "c", "d", "e", "f", "g"},
         "Empty, nothing to load: b. Save fills a profile.\n1 more",
         6,
         {"b"}},
    };
    int round = 0;
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOperations ops(tmp.path() / std::to_string(round++));
        for (const std::string& n : c.profiles) ops.put(n);
        // Set before open(), because the note is checked straight after it.
        ops.empties = c.empties;
        ProfileManagerModel model(ops, kExport);
        model.open();
        EXPECT_EQ(model.note(), c.note);
        EXPECT_EQ(model.profiles().size(), c.listed);
        // The list's own note is expected only when all six rows are taken: it is empty at 0, 2 or
        // 3 rows and has text at 6, whether or not there are further files.
        EXPECT_EQ(model.listNote().empty(), c.listed < 6);
        // A row past the list selects nothing, and nothing past it can be renamed.
        model.select(c.listed);
        // Rows count from 0, so c.listed is the first number past the end. With no profiles that
        // is row 0 itself, which must select nothing either.
        EXPECT_FALSE(model.selection());
        EXPECT_FALSE(model.beginRename(c.listed));
        EXPECT_FALSE(model.renaming());
        // The row below is c.listed - 1 in an unsigned type, so with an empty list it would wrap
        // round to a huge number instead of -1.
        if (c.listed > 0) {
            model.select(c.listed - 1);
            // The last row must still be selectable, which together with the check above fixes the
            // limit from both sides.
            EXPECT_EQ(model.selection(), c.listed - 1);
            // Opening again starts with nothing selected.
            model.open();
            EXPECT_FALSE(model.selection());
        }
    }
}

}  // namespace
}  // namespace korvex
