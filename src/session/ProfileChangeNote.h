#pragma once
// settings.json names profiles (the automatic profile rules, the active
// profile), so a rename or a delete in the profile folder changes both.
// Before the folder changes, settings.json takes its new form together with a
// note of the change and of what the members held before; once the folder
// holds the change the note goes. A start that finds a note (the program was
// killed in between) looks at the folder: a change that happened keeps the
// new members, one that did not gets the old ones back. Either way rules,
// active profile and folder agree.
//
// Plain functions; the session's thread.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "session/AutoRules.h"

namespace korvex {

struct FolderChange {
    // The file the change takes away (the old name of a rename, the deleted
    // profile) and the one it makes (a rename's new name; empty for a delete),
    // as file names in the profile folder.
    std::string gone;
    std::string made;
};

// Writes the note, and `rules` (when given) as the new rules, in one write.
FileResult noteFolderChange(const std::filesystem::path& settings, const FolderChange& change,
                            const std::optional<AutoProfileSettings>& rules);
// The folder holds the change: the note goes.
FileResult folderChanged(const std::filesystem::path& settings);
// The change did not happen: the members noted come back and the note goes.
FileResult folderUnchanged(const std::filesystem::path& settings);
// At start, before anything reads the members: settles a note a killed run
// left. Returns what was done, for the log; empty when there was no note.
std::string settleFolderChange(const std::filesystem::path& settings, const std::filesystem::path& folder);

}  // namespace korvex
