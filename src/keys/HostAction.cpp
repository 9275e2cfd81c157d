/*
 * Takes a key code the keyboard reported to a file opened through the Shell: find the record,
 * split its stored path, hand over folder and file. Each step returns nothing when it has no
 * answer and its caller passes that on, so the Shell is asked only with a file name in hand. Two
 * more functions judge a path chosen as a program and list a table's actions as text. No state is
 * kept between calls.
 */
#include "keys/HostAction.h"

#include "keys/KeyLayout.h"
#include "keys/KeyRecordTable.h"
#include "keys/NameText.h"
#include "keys/Utf16.h"

namespace korvex {

std::optional<std::size_t> findHostActionRecord(const KeyAssignmentTable& table, Byte code) {
    // Zero is what a record holds by default, so a search for it could match a record that belongs
    // to no key.
    if (code == 0) return std::nullopt;
    for (std::size_t i = 0; i < kAssignmentRecordCount; ++i)
        if (isHostActionKind(table[i].kind) && table[i].vkCode == code) return i;
    return std::nullopt;
}

HostAction splitActionPath(std::u16string_view path) {
    HostAction action;
    const std::size_t slash = path.rfind(u'/');
    if (slash == std::u16string_view::npos) {
        action.folder = toUtf8(path);
        return action;
    }
    // Split at the root, the folder part would be empty and the file would be
    // looked up relative to wherever the program happens to run.
    action.folder = slash == 0 ? std::string("/") : toUtf8(path.substr(0, slash));
    // "/usr/bin/game" splits at index 8 into "/usr/bin" and "game"; with a '/' at the very end,
    // substr starts at the path's length and yields an empty name.
    action.file = toUtf8(path.substr(slash + 1));
    return action;
}

std::optional<HostAction> hostActionFor(const KeyAssignmentTable& table, Byte code) {
    const auto record = findHostActionRecord(table, code);
    if (!record) return std::nullopt;
    HostAction action = splitActionPath(table[*record].pathText());
    action.record = *record;
    return action;
}

std::optional<ShellResult> onDeviceKeyEvent(const KeyAssignmentTable& table, Byte code, Shell& shell) {
    const auto action = hostActionFor(table, code);
    // An empty file name (a path without '/', a folder ending in '/', the root)
    // names nothing to open.
    if (!action || action->file.empty()) return std::nullopt;
    return shell.open(action->folder, action->file);
}

std::string programTargetRefusal(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    // The empty string means no objection, so a path whose status cannot be read is accepted like
    // a missing one.
    if (ec || !std::filesystem::exists(st)) return {};
    using std::filesystem::perms;
    // Folders usually carry execute bits too, hence the test for a regular file.
    const bool executable =
        std::filesystem::is_regular_file(st) &&
        (st.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
    if (executable || path.extension() == ".desktop") return {};
    return path.filename().string() + " is neither a program nor a .desktop launcher. Nothing was changed.";
}

std::vector<std::string> hostActionLines(const KeyAssignmentTable& table) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kAssignmentRecordCount; ++i) {
        const KeyAssignment& r = table[i];
        if (!isHostActionKind(r.kind)) continue;
        const std::u16string path = r.pathText();
        if (path.empty()) continue;
        std::string key;
        if (i < kKeyCount) {
            // Named after the key at this index, whatever vkCode the record holds.
            std::u16string_view name = keyName(KeyLayout[i].vkCode);
            while (!name.empty() && name.back() == u' ') name.remove_suffix(1);
            key = toUtf8(name);
        }
        // Also covers a key whose name is blank once its trailing spaces are gone.
        if (key.empty()) key = "key record " + std::to_string(i);
        const char* verb = r.kind == AssignmentKind::PlaySound  ? "plays"
                           : r.kind == AssignmentKind::Startup  ? "starts"
                           : r.kind == AssignmentKind::OpenFile ? "opens the file"
                                                                : "opens the folder";
        // A path may hold anything; each action stays one line.
        lines.push_back(oneLine(key + ": " + verb + " " + toUtf8(path)));
    }
    return lines;
}

}  // namespace korvex
