#include "app/DisplayProbe.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvex {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// libxcb is what Qt's X11 platform connects with; it is loaded here only to
// ask the same question first. Without it Qt's X11 platform cannot work either.
std::string probeX11(const std::string& display) {
    void* lib = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return "libxcb is not installed";
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(::dlsym(lib, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(::dlsym(lib, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(::dlsym(lib, "xcb_disconnect"));
    std::string why;
    if (!connect || !hasError || !disconnect) {
        why = "libxcb lacks xcb_connect";
    } else {
        void* c = connect(display.c_str(), nullptr);
        switch (hasError(c)) {
            case 0:
                break;
            case 5:
                why = "it is not a display name";
                break;
            case 6:
                why = "the X server has no such screen";
                break;
            default:
                why = "no X server answers there, or it does not let this user in";
                break;
        }
        disconnect(c);
    }
    ::dlclose(lib);
    return why;
}

std::string probeWayland(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof(addr.sun_path)) return "its socket path is too long";
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    const int err = errno;
    ::close(fd);
    return rc == 0 ? std::string() : "no compositor answers at " + path + " (" + std::strerror(err) + ")";
}

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(by, start);
        out.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current(bool waylandPlugin) {
    return {env("QT_QPA_PLATFORM"), env("DISPLAY"), env("WAYLAND_DISPLAY"), env("XDG_RUNTIME_DIR"),
            waylandPlugin};
}

DisplayProbes DisplayProbes::real() {
    return {probeX11, probeWayland};
}

DisplayChoice chooseDisplay(const DisplayEnvironment& e, const DisplayProbes& probes) {
    // Each platform Qt may start on, and why it cannot (empty: it can).
    auto x11 = [&]() -> std::string {
        if (e.x11Display.empty()) return "DISPLAY is unset";
        const std::string why = probes.x11(e.x11Display);
        return why.empty() ? why : "DISPLAY=" + e.x11Display + ": " + why;
    };
    auto wayland = [&]() -> std::string {
        if (e.waylandDisplay.empty()) return "WAYLAND_DISPLAY is unset";
        if (!e.waylandPlugin)
            return "WAYLAND_DISPLAY=" + e.waylandDisplay + ": Qt's Wayland platform is not installed";
        std::string path = e.waylandDisplay;
        if (path.front() != '/') {
            if (e.runtimeDir.empty())
                return "WAYLAND_DISPLAY=" + e.waylandDisplay + ": XDG_RUNTIME_DIR is unset";
            path = e.runtimeDir + "/" + path;
        }
        const std::string why = probes.wayland(path);
        return why.empty() ? why : "WAYLAND_DISPLAY=" + e.waylandDisplay + ": " + why;
    };

    DisplayChoice choice;
    std::vector<std::string> reachable;
    std::vector<std::string> reasons;
    auto consider = [&](const std::string& platform, const std::string& why) {
        if (why.empty())
            reachable.push_back(platform);
        else
            reasons.push_back(why);
    };
    if (!e.qpaPlatform.empty()) {
        // The user chose: Qt tries these in order. Platforms without a display
        // server (offscreen, vnc, eglfs ...) are not ours to question.
        for (const std::string& entry : split(e.qpaPlatform, ';')) {
            const std::string name = entry.substr(0, entry.find(':'));
            if (name == "xcb")
                consider(entry, x11());
            else if (name.rfind("wayland", 0) == 0)
                consider(entry, wayland());
            else
                return choice;
        }
    } else {
        if (e.x11Display.empty() && e.waylandDisplay.empty()) {
            choice.none = true;
            return choice;
        }
        if (!e.waylandDisplay.empty()) consider("wayland", wayland());
        if (!e.x11Display.empty()) consider("xcb", x11());
        // Qt starts on X unless the session says Wayland, and gives up on the
        // first it cannot reach: name the one that answers when only one does
        // (or only Wayland is named). When both answer, Qt's own choice stands.
        if (reachable.size() == 1 && (!reasons.empty() || reachable.front() == "wayland"))
            choice.platform = reachable.front();
    }
    if (reachable.empty()) {
        choice.problem = "no display can be reached: ";
        for (std::size_t i = 0; i < reasons.size(); ++i) choice.problem += (i ? "; " : "") + reasons[i];
    }
    return choice;
}

}  // namespace korvex
