// korvexctl read, apply, diff, reset and show: the keyboard's state against the
// state files: reading it into one, applying one (or printing what an Apply would
// send), the regions in which they differ, the factory reset, and a state file,
// profile or virtual keyboard memory printed readably.
#include "cli/CommandContext.h"

#include <memory>
#include <optional>

#include "cli/StateDescription.h"
#include "keys/StateFile.h"
#include "macros/MacroLibrary.h"
#include "session/RequestHandler.h"
#include "session/Session.h"
#include "session/Wiring.h"

namespace korvex::ctl {

namespace {

std::optional<std::vector<Byte>> fromHex(const std::string& s) {
    if (s.size() % 2) return std::nullopt;
    std::vector<Byte> bytes;
    bytes.reserve(s.size() / 2);
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int hi = digit(s[i]), lo = digit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(Byte(hi * 16 + lo));
    }
    return bytes;
}

}  // namespace

int cmdRead(Context& c) {
    bool dropPending = false, replace = false;
    std::vector<std::string> files;
    for (auto& a : c.args) {
        if (a == "--discard-pending")
            dropPending = true;
        else if (a == "--force")
            replace = true;
        else
            files.push_back(a);
    }
    if (files.size() > 1)
        return c.error(kExitUsage, "read takes at most one FILE (and --discard-pending, --force)");
    const std::string target = files.empty() ? c.paths.keymapFile().string() : files[0];
    json::Object request{{"op", "read"}};
    if (target != "-") request.emplace_back("file", absolute(target));
    if (dropPending) request.emplace_back("discardPending", true);
    if (replace) request.emplace_back("replace", true);
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (target == "-") {
        // Standard output takes the bytes; the message goes to stderr.
        const auto bytes = fromHex(r["state"].isString() ? r["state"].asString() : std::string());
        if (!bytes) return c.error(kExitUsage, "the state in the answer could not be read");
        c.out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        c.out.flush();
        if (!c.out) return c.error(kExitUsage, "standard output did not take the state");
        return kExitOk;
    }
    c.out << "Read the keyboard (firmware " << (r["firmware"].isString() ? r["firmware"].asString() : "?")
          << ") into " << target << "\n";
    return kExitOk;
}

namespace {

// A whole state file or nothing, checked here first so the message names the
// file as the user did.
bool checkStateFile(Context& c, const std::string& file, int& status) {
    auto scratch = std::make_unique<WorkingState>();
    if (auto why = readWholeStateFile(file, file, scratch->workingImage, scratch->workingTable);
        !why.empty()) {
        status = c.error(kExitUsage, why);
        return false;
    }
    return true;
}

}  // namespace

int cmdApply(Context& c) {
    bool dryRun = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--dry-run" ? (void)(dryRun = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "apply takes one FILE (and --dry-run)");
    int status = kExitOk;
    if (!checkStateFile(c, files[0], status)) return status;
    const json::Value r =
        c.call(json::Object{{"op", "apply"}, {"file", absolute(files[0])}, {"dryRun", dryRun}});
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    if (dryRun) {
        // Nothing is written: not to the keyboard, not to keymap.bin.
        const auto lines = stringsOf(r["commands"]);
        if (lines.empty()) c.out << "The keyboard already holds " << files[0] << "\n";
        for (const auto& l : lines) c.out << l << "\n";
        return kExitOk;
    }
    c.out << (r["sent"] == json::Value(false) ? "The keyboard already holds " : "Applied ") << files[0]
          << "\n";
    return kExitOk;
}

int cmdDiff(Context& c) {
    if (c.args.size() > 1) return c.error(kExitUsage, "diff takes at most one FILE");
    const std::string file = c.args.empty() ? c.paths.keymapFile().string() : c.args[0];
    json::Object request{{"op", "diff"}};
    if (!c.args.empty()) {
        int status = kExitOk;
        if (!checkStateFile(c, file, status)) return status;
        request.emplace_back("file", absolute(file));
    }
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    const auto regions = stringsOf(r["regions"]);
    if (regions.empty()) c.out << "The keyboard holds what " << file << " holds\n";
    for (const auto& l : regions) c.out << l << "\n";
    return kExitOk;
}

int cmdReset(Context& c) {
    const bool dropPending = c.args.size() == 1 && c.args[0] == "--discard-pending";
    if (c.args.size() > (dropPending ? 1u : 0u))
        return c.error(kExitUsage, "reset takes only --discard-pending");
    json::Object request{{"op", "reset"}};
    if (dropPending) request.emplace_back("discardPending", true);
    const json::Value r = c.call(std::move(request));
    if (int s = responseStatus(r, c.err); s != kExitOk) return s;
    c.out << "The keyboard is back at its factory settings.\n";
    return kExitOk;
}

int cmdShow(Context& c) {
    bool json = false;
    std::vector<std::string> files;
    for (auto& a : c.args) (a == "--json" ? (void)(json = true) : files.push_back(a));
    if (files.size() != 1) return c.error(kExitUsage, "show takes one FILE (and --json)");
    std::error_code ec;
    // A bare name not in the current folder is one of the data folder's files
    // ("show keymap.bin", "show MacroDefine.bin" ...).
    if (const std::filesystem::path bare(files[0]); bare.has_filename() && bare == bare.filename() &&
                                                    !std::filesystem::exists(bare, ec) &&
                                                    std::filesystem::exists(c.paths.data / bare, ec))
        files[0] = (c.paths.data / bare).string();
    const auto size = std::filesystem::file_size(files[0], ec);
    if (ec && std::filesystem::path(files[0]) == std::filesystem::path(files[0]).filename())
        return c.error(kExitUsage, "cannot read " + files[0] + ": " + ec.message() +
                                       " (looked in the current folder and in " + c.paths.data.string() +
                                       ")");
    if (ec) return c.error(kExitUsage, "cannot read " + files[0] + ": " + ec.message());
    // Three kinds of file share the image: tell them apart by size, so the
    // virtual keyboard's firmware bytes are never read as a key record.
    auto st = std::make_unique<WorkingState>();
    std::string kind;
    if (size == kSimStateSize) {
        VirtualKeyboard kb(c.clock);
        if (auto r = kb.loadState(files[0]); !r) return c.error(kExitUsage, r.error.english());
        st->workingImage = kb.memory();
        kind = "virtual keyboard memory (settings and firmware " + std::to_string(kb.version().major()) +
               "." + std::to_string(kb.version().minor()) + "; key assignments are not kept there)";
    } else {
        auto r = readStateFile(files[0], &st->workingImage, st->workingTable);
        if (!r.ok) return c.error(kExitUsage, r.error.english());
        if (size == kStateFileSize)
            kind = "settings and key assignments (keymap.bin or a profile)";
        else if (size == kImageSize)
            kind = "settings only (an older profile); key assignments are shown as the keyboard's";
        else
            c.err << "korvexctl: " << files[0] << " is " << size << " bytes, not " << kStateFileSize
                  << "; what it lacks is shown as zero\n";
    }
    // Keys that play a macro say which by the name korvexctl map takes (the
    // data folder's library, read only); without one, by the slot.
    auto library = std::make_unique<MacroLibrary>();
    const bool named = library->load(c.paths.macroFile(), false).status == MacroLibraryLoadStatus::Loaded;
    StateDescription d = describeState(st->workingImage, st->workingTable,
                                       named ? library->leadingUsedNames() : std::vector<std::u16string>{});
    if (!json && !kind.empty()) c.out << files[0] << ": " << kind << "\n";
    json ? printStateJson(c.out, d) : printStateText(c.out, d);
    return kExitOk;
}

}  // namespace korvex::ctl
