// A pointer for a headless Wayland compositor (sway's headless backend has
// no input devices): a virtual pointer driven by lines on standard input, so
// a test can click and drag as a user does, with the serials a real press
// carries (a window can only ask the compositor to move it from one).
//   move X Y     the pointer to (X, Y) of the output
//   down, up     the left button
//   rdown, rup   the right button
//   wait MS      a pause
// Each line the compositor has taken (a round trip after it) is answered
// "taken VERB" on standard output, so a test knows its click has happened.
// Usage: korvex_wl_pointer WIDTH HEIGHT (the output's size); WAYLAND_DISPLAY
// names the compositor.

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* g = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistry{global, globalRemove};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: korvex_wl_pointer WIDTH HEIGHT\n";
        return 2;
    }
    const unsigned width = std::stoul(argv[1]), height = std::stoul(argv[2]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "korvex_wl_pointer: no Wayland display\n";
        return 1;
    }
    Globals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &g);
    wl_display_roundtrip(display);
    if (!g.seat || !g.manager) {
        std::cerr << "korvex_wl_pointer: the compositor offers no virtual pointer\n";
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    wl_display_roundtrip(display);
    const auto start = std::chrono::steady_clock::now();
    auto now = [&] {
        return static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count());
    };
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "move") {
            unsigned x = 0, y = 0;
            in >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
        } else if (verb == "down" || verb == "up" || verb == "rdown" || verb == "rup") {
            const bool pressed = verb == "down" || verb == "rdown";
            zwlr_virtual_pointer_v1_button(
                pointer, now(), verb[0] == 'r' ? BTN_RIGHT : BTN_LEFT,
                pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (verb == "wait") {
            unsigned ms = 0;
            in >> ms;
            ::usleep(ms * 1000);
            continue;
        } else {
            std::cerr << "korvex_wl_pointer: what is \"" << line << "\"?\n";
            continue;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0) {
            std::cerr << "korvex_wl_pointer: the compositor went away\n";
            return 1;
        }
        std::cout << "taken " << verb << std::endl;
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
