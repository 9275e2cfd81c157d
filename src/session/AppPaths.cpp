/*
 * Works out the assets folder first and then the data folder, whose choice partly depends on it.
 * The environment is passed in as values, while the folders are looked up on disk. Nothing is
 * created here.
 */
#include "session/AppPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace korvex {

namespace {
bool writableFolder(const std::filesystem::path& p) {
    std::error_code ec;
    // Creating a file in a folder takes search permission as well as write permission.
    return std::filesystem::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::filesystem::path programFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec || exe.empty() ? std::filesystem::current_path(ec) : exe.parent_path();
}

PathEnvironment currentPathEnvironment() {
    return {envOr("KORVEX_DATA_DIR"), envOr("XDG_DATA_HOME"), envOr("HOME")};
}

AppPaths resolveAppPaths(const std::filesystem::path& exeDir, const std::string& dataOverride,
                         const PathEnvironment& env) {
    AppPaths p;
    std::error_code ec;
    const auto installed = exeDir.parent_path() / "share" / "korvex";
    // An executable in /usr/bin looks in /usr/share/korvex, but a png folder beside it wins. With
    // neither present, assets fall back to exeDir.
    if (!std::filesystem::is_directory(exeDir / "png", ec) &&
        std::filesystem::is_directory(installed / "png", ec))
        p.assets = installed;
    else
        p.assets = exeDir;

    if (!dataOverride.empty())
        p.data = dataOverride;
    else if (!env.dataDirVar.empty())
        p.data = env.dataDirVar;
    else if (p.assets == exeDir && writableFolder(exeDir))
        p.data = exeDir;
    else if (!env.xdgDataHome.empty() && std::filesystem::path(env.xdgDataHome).is_absolute())
        p.data = std::filesystem::path(env.xdgDataHome) / "korvex";
    else
        p.data = std::filesystem::path(env.home.empty() ? "." : env.home) / ".local" / "share" / "korvex";
    return p;
}

}  // namespace korvex
