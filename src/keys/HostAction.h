#pragma once
// Keys assigned to a host action (play a sound, start a program, open a file or
// a folder) make the keyboard report the key press; the window hands the
// reported code here, and the key's stored path is opened through the Shell.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/SettingsImage.h"
#include "keys/KeyAssignmentTable.h"
#include "platform/Shell.h"

namespace korvex {

struct HostAction {
    std::size_t record = 0;  // the record that matched
    std::filesystem::path folder;
    std::filesystem::path file;  // may be empty: then nothing is opened
};

// The first record 0..254 with a host-action kind whose vkCode is `code`; none
// for code 0.
std::optional<std::size_t> findHostActionRecord(const KeyAssignmentTable& table, Byte code);

// Splits a stored path at its last '/': the folder before it, the file name
// after it. Without a '/' the whole path is the folder and the file name is
// empty. A file directly under the root keeps "/" as its folder.
HostAction splitActionPath(std::u16string_view path);

// Why `path` cannot be the program a key starts, in one line, or empty when it
// can: an existing file must be executable or a ".desktop" launcher. A path
// that does not exist (yet) is taken; pressing the key says so then.
std::string programTargetRefusal(const std::filesystem::path& path);

// What the keys of `table` start or open, one line each in record order
// ("W: starts /usr/bin/game"), so a profile from elsewhere can show them
// before it is used. Records past the keyboard's keys are named by number.
std::vector<std::string> hostActionLines(const KeyAssignmentTable& table);

// Lookup and split together; none when no record matches.
std::optional<HostAction> hostActionFor(const KeyAssignmentTable& table, Byte code);

// The window's handler of a reported key: opens the matching record's file in
// its folder without waiting. Returns what the shell said, or nothing when it
// was not asked (no record matches, or the record names no file).
std::optional<ShellResult> onDeviceKeyEvent(const KeyAssignmentTable& table, Byte code, Shell& shell);

}  // namespace korvex
