#pragma once
// What a focus watcher reports about the window in front: which desktop
// backend saw it and what is known of the application that owns it. Fields a
// backend cannot know stay empty (pid 0): wlr-foreign-toplevel gives no pid,
// X11 gives no app id, a window may carry no WM_CLASS at all.
//
// Plain values; any thread.

#include <string>

namespace korvex {

struct FocusEvent {
    std::string backend;     // "x11", "sway", "hyprland", ...
    std::string appId;       // Wayland app id or desktop-file id
    std::string wmInstance;  // WM_CLASS, first half (res_name)
    std::string wmClass;     // WM_CLASS, second half (res_class)
    std::string title;       // never logged
    int pid = 0;             // 0 when unknown
    std::string executable;  // /proc/PID/exe where readable, else empty

    // No window in front (a focus of None, an empty workspace).
    bool empty() const {
        return appId.empty() && wmInstance.empty() && wmClass.empty() && pid == 0 && executable.empty();
    }
    // The executable's file name ("/usr/bin/code" -> "code").
    std::string executableName() const;
    // Which application this is, without its title: two events with the same
    // key are the same application (a hand choice holds across them).
    std::string applicationKey() const;
    // "firefox — Mozilla Firefox": the application and its title, for the
    // window's live line and `korvexctl focus --watch`.
    std::string describe(bool withTitle = true) const;

    bool operator==(const FocusEvent&) const = default;
};

}  // namespace korvex
