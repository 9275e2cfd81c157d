#include <unistd.h>

#include <climits>
#include <iostream>

#include "session/AppPaths.h"
#include "session/Autostart.h"
#include "cli/Korvexctl.h"

int main(int argc, char** argv) {
    using namespace korvex;
    std::vector<std::string> args(argv + 1, argv + argc);
    CliEnvironment env;
    char exe[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    env.exeDir = n > 0 ? std::filesystem::path(std::string(exe, std::size_t(n))).parent_path()
                       : std::filesystem::current_path();
    auto pe = currentPathEnvironment();
    env.dataDirVar = pe.dataDirVar;
    env.xdgDataHome = pe.xdgDataHome;
    env.home = pe.home;
    env.xdgConfigHome = currentAutostartEnvironment().xdgConfigHome;
    return runKorvexctl(args, std::cout, std::cerr, env);
}
