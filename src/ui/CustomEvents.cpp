/*
 * Registers the message numbers as Qt event types inside a static's initialiser, so the loop runs
 * once however often it is called.
 */
#include "ui/CustomEvents.h"

namespace korvex {

void registerMessageTypes() {
    static const bool done = [] {
        for (int m : {WM_TRAY_WARNING, WM_HOOK_KEY, WM_LIST_EDIT_START, WM_LIST_ITEM_EDITED, 1912,
                      WM_SLIDER_MOVED, 1915, WM_LIST_ITEM_CHANGED, WM_LIST_EDIT_END})
            QEvent::registerEventType(m);
        return true;
    }();
    (void)done;
}

}  // namespace korvex
