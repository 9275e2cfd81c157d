// Arbitrary bytes as a .desktop launcher a key starts: the decision is a
// start, an open or a refusal, never a crash or a hang. A refusal is one line;
// a start names a program that exists, by its full path, in a folder that
// exists; an Exec line that splits gives arguments without a field code left
// in them when the line held no quote or escape.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "platform/Launch.h"

namespace {

using namespace korvex;
namespace fs = std::filesystem;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

fs::path g_apps;
fs::path g_bin;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_apps = fuzz::scratchFile("apps");
    g_bin = fuzz::scratchFile("bin");
    fs::create_directories(g_apps);
    fs::create_directories(g_bin);
    // One program on the private PATH, and one terminal.
    for (const char* name : {"game", "xterm"}) {
        const std::uint8_t script[] = "#!/bin/sh\n";
        fuzz::writeScratch(g_bin / name, script, sizeof script - 1);
        ::chmod((g_bin / name).c_str(), 0755);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path entry = g_apps / "k.desktop";
    if (!fuzz::writeScratch(entry, data, size)) return 0;
    const LaunchEnvironment env{g_bin.string(), "", g_apps.string()};
    const Launch l = planLaunch(g_apps, "k.desktop", env);
    switch (l.kind) {
        case Launch::Kind::Refused:
            check(!l.message.empty() && l.message.english().find('\n') == std::string::npos);
            break;
        case Launch::Kind::Start:
            check(!l.argv.empty() && fs::path(l.argv[0]).is_absolute());
            check(fs::is_directory(l.folder));
            break;
        case Launch::Kind::Open:
            check(!l.target.empty());
            break;
    }

    // The bytes as an Exec value on their own.
    const std::string_view exec(reinterpret_cast<const char*>(data), size);
    const ExecLine line = splitExecLine(exec, DesktopEntry{}, entry.string());
    if (line.error.empty() && exec.find_first_of("\"\\") == std::string_view::npos)
        for (const std::string& arg : line.argv)
            check(arg.find('%') == std::string::npos || exec.find("%%") != std::string_view::npos);
    return 0;
}
