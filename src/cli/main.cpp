/*
 * Collects the words after the program name and the program and user paths into a CliEnvironment;
 * runKorvexctl's return value becomes the exit status.
 */
#include <iostream>

#include "session/AppPaths.h"
#include "session/Autostart.h"
#include "cli/Korvexctl.h"

int main(int argc, char** argv) {
    using namespace korvex;
    std::vector<std::string> args(argv + 1, argv + argc);
    CliEnvironment env;
    env.exeDir = programFolder();
    auto pe = currentPathEnvironment();
    env.dataDirVar = pe.dataDirVar;
    env.xdgDataHome = pe.xdgDataHome;
    env.home = pe.home;
    env.xdgConfigHome = currentAutostartEnvironment().xdgConfigHome;
    return runKorvexctl(args, std::cout, std::cerr, env);
}
