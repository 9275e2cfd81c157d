#include "app/WaylandGlobals.h"

#include <wayland-client.h>

namespace korvex {

bool waylandOffers(const std::string& interfaceName) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    struct Search {
        const std::string& name;
        bool found = false;
    } search{interfaceName};
    static const wl_registry_listener listener{
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            auto* s = static_cast<Search*>(data);
            if (s->name == interface) s->found = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &search);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return search.found;
}

}  // namespace korvex
