// korvexctl's makeSystemHidBackend and makeFocusWatcher: each loads the
// system module (see platform/SystemModule.h) the first time it is asked and
// hands on what the module makes. A module that cannot be loaded is said once
// on stderr (for the keyboards) or as the focus watcher's problem.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/SystemHid.h"
#include "platform/SystemModule.h"
#include "platform/focus/FocusBackends.h"

namespace korvex {

namespace {

struct Module {
    void* handle = nullptr;
    std::string problem;  // why there is none
};

// Loaded once and never closed.
const Module& systemModule() {
    static const Module module = [] {
        Module m;
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) {
            m.problem = "cannot find where korvexctl is: " + ec.message();
            return m;
        }
        const std::filesystem::path file = (self.parent_path() / KORVEX_SYSTEM_MODULE).lexically_normal();
        m.handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m.handle) {
            const char* why = ::dlerror();
            m.problem = std::string("cannot load the system module: ") + (why ? why : file.string());
        }
        return m;
    }();
    return module;
}

template <class Entry>
Entry* entry(const char* name, std::string& problem) {
    const Module& m = systemModule();
    if (!m.handle) {
        problem = m.problem;
        return nullptr;
    }
    void* symbol = ::dlsym(m.handle, name);
    if (!symbol) problem = std::string("the system module has no ") + name;
    return reinterpret_cast<Entry*>(symbol);
}

}  // namespace

std::unique_ptr<HidBackend> makeSystemHidBackend() {
    std::string problem;
    if (SystemHidEntry* make = entry<SystemHidEntry>(kSystemHidEntry, problem)) {
        if (HidBackend* made = make()) return std::unique_ptr<HidBackend>(made);
        problem = "the system module could not make its HID backend";
    }
    std::fprintf(stderr, "korvexctl: %s; no keyboard on the bus can be reached\n", problem.c_str());
    return std::make_unique<NoHardwareBackend>();
}

FocusWatcherMade makeFocusWatcher(const std::string& backend) {
    std::string problem;
    FocusWatcherEntry* make = entry<FocusWatcherEntry>(kFocusWatcherEntry, problem);
    if (!make) return {nullptr, Text::plain(problem)};
    FocusWatcherMade made;
    made.watcher.reset(make(backend.c_str(), &made.problem));
    return made;
}

}  // namespace korvex
