#pragma once
// An X11 atom by name, asked of the server over an xcb connection;
// XCB_ATOM_NONE when it gives no answer.

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace korvex {

inline xcb_atom_t xcbAtom(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

}  // namespace korvex
