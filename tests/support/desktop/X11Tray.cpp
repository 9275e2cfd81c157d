// An X11 tray for the tests, as a panel's notification area is one: takes
// the _NET_SYSTEM_TRAY_Sn selection and announces it on the root window
// (MANAGER), prints "dock WINDOW" when an icon asks to dock, and gives the
// tray up (its window goes) when its input ends or says "quit".
// Usage: korvex_x11_tray (on the display of DISPLAY)

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/XcbAtom.h"

using korvex::xcbAtom;

int main() {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::cerr << "korvex_x11_tray: no X display\n";
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    xcb_screen_t* screen = it.data;
    const xcb_atom_t selection = xcbAtom(c, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
    const xcb_atom_t manager = xcbAtom(c, "MANAGER");
    const xcb_atom_t opcode = xcbAtom(c, "_NET_SYSTEM_TRAY_OPCODE");

    const xcb_window_t tray = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, tray, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_set_selection_owner(c, tray, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool ours = owner && owner->owner == tray;
    std::free(owner);
    if (!ours) {
        std::cerr << "korvex_x11_tray: another tray holds the selection\n";
        return 1;
    }
    xcb_client_message_event_t announce{};
    announce.response_type = XCB_CLIENT_MESSAGE;
    announce.format = 32;
    announce.window = screen->root;
    announce.type = manager;
    announce.data.data32[0] = XCB_CURRENT_TIME;
    announce.data.data32[1] = selection;
    announce.data.data32[2] = tray;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&announce));
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {0, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) break;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->type == opcode && m->data.data32[1] == 0) {  // SYSTEM_TRAY_REQUEST_DOCK
                    std::printf("dock 0x%x\n", m->data.data32[2]);
                    std::fflush(stdout);
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) return 1;
        if (fds[1].revents) {
            std::string line;
            if (!std::getline(std::cin, line) || line == "quit") break;
        }
    }
    xcb_destroy_window(c, tray);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
