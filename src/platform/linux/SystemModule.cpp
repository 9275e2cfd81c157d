// The entry points of korvexctl's system module (see platform/SystemModule.h).
// Nothing may leave them as an exception: the caller has a runtime of its own.

#include "platform/SystemModule.h"

#include <exception>
#include <string>

#include "platform/SystemHid.h"
#include "platform/focus/FocusBackends.h"

extern "C" korvex::HidBackend* korvex_module_system_hid() {
    try {
        return korvex::makeSystemHidBackend().release();
    } catch (...) {
        return nullptr;
    }
}

extern "C" korvex::FocusWatcher* korvex_module_focus_watcher(const char* backend, korvex::Text* problem) {
    try {
        korvex::FocusWatcherMade made = korvex::makeFocusWatcher(backend);
        if (!made.watcher) *problem = std::move(made.problem);
        return made.watcher.release();
    } catch (const std::exception& e) {
        *problem = korvex::Text::plain(e.what());
        return nullptr;
    } catch (...) {
        *problem = korvex::Text::plain("the focus watcher could not be made");
        return nullptr;
    }
}
