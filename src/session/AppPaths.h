#pragma once
// Where the program finds its pictures and keeps the user's files.
//
// Pictures (png/) lie beside the executable in a build tree and in
// share/korvex when installed. The user's files lie beside the executable when
// that folder is writable (a portable copy: the program and its settings move
// together, and a build tree keeps its own),
// else in $XDG_DATA_HOME/korvex; --data-dir or KORVEX_DATA_DIR overrides both.

#include <filesystem>
#include <string>

namespace korvex {

struct AppPaths {
    std::filesystem::path assets;  // holds png/, VER.bin and the updater
    std::filesystem::path data;    // holds keymap.bin, MacroDefine.bin, Configure/

    std::filesystem::path pngFolder() const { return assets / "png"; }
    std::filesystem::path keymapFile() const { return data / "keymap.bin"; }
    std::filesystem::path macroFile() const { return data / "MacroDefine.bin"; }
    std::filesystem::path versionFile() const { return assets / "VER.bin"; }
    std::filesystem::path profileFolder() const { return data / "Configure"; }
};

inline constexpr const char* kUpdaterFileName = "Korvex_Update.exe";
// The virtual keyboard's memory when --simulate names no file.
inline constexpr const char* kSimStateFileName = "virtual-keyboard.bin";

// exeDir: the running executable's folder. dataOverride: --data-dir (empty:
// none). env: KORVEX_DATA_DIR, XDG_DATA_HOME and HOME as the process sees them.
struct PathEnvironment {
    std::string dataDirVar;
    std::string xdgDataHome;
    std::string home;
};
AppPaths resolveAppPaths(const std::filesystem::path& exeDir, const std::string& dataOverride,
                         const PathEnvironment& env);
PathEnvironment currentPathEnvironment();
// The folder of this program's file (/proc/self/exe), or the current folder.
std::filesystem::path programFolder();

}  // namespace korvex
