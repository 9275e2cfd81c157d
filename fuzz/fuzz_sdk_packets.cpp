// Any bytes as what an OpenRGB SDK client sends, cut into reads of the sizes
// the first byte picks: the conversation never crashes or hangs, everything it
// sends back is whole packets with the SDK's magic and an id it may answer
// with, every controller block says its own size, a fault ends the
// conversation for good, and what it asks the keys to show is always
// something the keyboard knows.
#include <cstdint>
#include <cstring>
#include <vector>

#include "device/Apply.h"
#include "device/LiveLighting.h"
#include "keys/FactoryState.h"
#include "openrgb/SdkConnection.h"

namespace {

using namespace korvex;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Host final : sdk::SdkHost {
    SettingsImage shown = factorySettings();
    std::uint32_t controllerCount() override { return 1; }
    sdk::DeviceInfo deviceInfo() override { return {"Korvex", "Korvex", "fuzz", "1.2", "", "HID: fuzz"}; }
    const SettingsImage& lighting() override { return shown; }
    std::string take(const SettingsImage& l) {
        // The session refuses what the keyboard does not know; the connection must not hand it anything else.
        check(checkValues(l, lightingUnits()).empty());
        shown = l;
        return {};
    }
    std::string showLighting(const SettingsImage& l, const std::string&) override { return take(l); }
    std::string saveLighting(const SettingsImage& l, const std::string&) override { return take(l); }
    std::vector<std::string> profileNames() override { return {"Gaming", "Work"}; }
    std::string saveProfile(const std::string& n) override { return n.empty() ? "no name" : ""; }
    std::string loadProfile(const std::string&) override { return {}; }
    std::string deleteProfile(const std::string&) override { return {}; }
    void refused(const std::string&, const std::string&) override {}
};

std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void checkReplies(const std::vector<std::uint8_t>& out) {
    std::size_t at = 0;
    while (at < out.size()) {
        check(out.size() - at >= 16 && std::memcmp(out.data() + at, "ORGB", 4) == 0);
        const std::uint32_t id = u32(out, at + 8);
        const std::uint32_t size = u32(out, at + 12);
        check(out.size() - at - 16 >= size);
        check(id == 0 || id == 1 || id == 40 || id == 100 || id == 150 || id == 200 || id == 201);
        // A block that carries its size says the packet's.
        if ((id == 1 || id == 150 || id == 200) && size > 0) check(size >= 4 && u32(out, at + 16) == size);
        at += 16 + size;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    Host host;
    sdk::SdkConnection conn(host);
    bool open = true;
    for (std::size_t at = 1; at < size; at += chunk) {
        std::vector<std::uint8_t> out;
        const std::size_t n = std::min(chunk, size - at);
        const bool stillOpen = conn.receive({data + at, n}, out);
        checkReplies(out);
        // Once a fault ended it, nothing more is answered.
        if (!open) check(out.empty() && !stillOpen);
        open = stillOpen;
        if (at % 7 == 0) {
            std::vector<std::uint8_t> note;
            conn.deviceListUpdated(note);
            checkReplies(note);
        }
    }
    return 0;
}
