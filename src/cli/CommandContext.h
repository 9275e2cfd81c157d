#pragma once
// What korvexctl's commands share (Korvexctl.cpp and the files of its
// command groups: DeviceCommands.cpp, StateCommands.cpp, EditCommands.cpp,
// ListenCommand.cpp, WindowCommands.cpp): the global options, a command's
// context, the commands themselves for the command table, and the helpers more
// than one group needs. Private to src/cli.

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/Korvexctl.h"
#include "platform/Json.h"
#include "session/AppPaths.h"

namespace korvex::ctl {

struct GlobalOptions {
    bool simulate = false;
    std::string simState;
    std::string simFaults;
    std::string dataDir;
    std::string wireLog;
};

// Where a command's requests go (Korvexctl.cpp).
class Requests;

struct Context {
    GlobalOptions options;
    std::vector<std::string> args;  // after the command name
    std::ostream& out;
    std::ostream& err;
    const CliEnvironment& env;
    Clock& clock;
    AppPaths paths;
    Requests* requests = nullptr;

    int error(int status, const std::string& message) const {
        err << "korvexctl: " << message << "\n";
        return status;
    }
    json::Value call(json::Value request) const;
    RequestCall caller() const {
        return [this](json::Value request) { return call(std::move(request)); };
    }
};

// The socket of the window that owns the data folder with this keyboard;
// empty, with `error`, when the runtime folder may not be used.
std::filesystem::path windowSocket(const GlobalOptions& o, const AppPaths& paths, std::string& error);

// What reaches the one other window running, when there is exactly one; empty otherwise.
// Said instead of waiting for a window that is not running.
std::string otherWindowHint(const GlobalOptions& o, const AppPaths& paths,
                            const std::filesystem::path& socket);

// A path the window understands as korvexctl does: absolute against
// korvexctl's folder, whatever the window's own folder is.
std::string absolute(const std::string& p);

// The strings of a JSON array; anything else in it is passed over.
std::vector<std::string> stringsOf(const json::Value& v);

// The commands, each in the file of its group.
int cmdDevices(Context& c);
int cmdUdevRules(Context& c);
int cmdPress(Context& c);
int cmdRead(Context& c);
int cmdApply(Context& c);
int cmdDiff(Context& c);
int cmdReset(Context& c);
int cmdShow(Context& c);
int cmdSet(Context& c);
int cmdMap(Context& c);
int cmdProfileKey(Context& c);
int cmdListen(Context& c);
int cmdAutostart(Context& c);
int cmdOpenRgb(Context& c);

}  // namespace korvex::ctl
