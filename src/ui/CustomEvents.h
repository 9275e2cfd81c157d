#pragma once
// Window message numbers of the program, kept as Qt event types with the same
// numbers (all lie in Qt's user range). WM_DEVICE_KEY_EVENT (1912) and
// WM_READ_DONE (1915) come from the device link's WindowMessages.h.

#include <QEvent>

namespace korvex {

inline constexpr int WM_TRAY_WARNING = 1030;
inline constexpr int WM_HOOK_KEY = 1779;
inline constexpr int WM_LIST_EDIT_START = 1780;
inline constexpr int WM_LIST_ITEM_EDITED = 1781;
inline constexpr int WM_SLIDER_MOVED = 1913;
inline constexpr int WM_LIST_ITEM_CHANGED = 0x8840;
inline constexpr int WM_LIST_EDIT_END = 0x8841;

static_assert(WM_TRAY_WARNING >= QEvent::User && WM_LIST_EDIT_END <= QEvent::MaxUser);

// One of the messages above as a Qt event, with its two parameters (wParam,
// lParam) as the sender filled them in.
class MessageEvent : public QEvent {
public:
    MessageEvent(int message, quintptr wParam, qintptr lParam)
        : QEvent(static_cast<QEvent::Type>(message)), m_wParam(wParam), m_lParam(lParam) {}
    quintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

private:
    quintptr m_wParam;
    qintptr m_lParam;
};

// Reserves the numbers with Qt so no other registered type can take them.
void registerMessageTypes();

}  // namespace korvex
