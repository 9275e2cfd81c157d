// The SDK conversation against a client written from the SDK's document
// (support/OrgbClient.h): for every protocol version the handshake, the
// controller count and data parsed back field by field, every packet id the
// document defines up to version 5 with the reply it gets, and malformed input.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

#include "device/Effects.h"
#include "keys/FactoryState.h"
#include "keys/KeyLayout.h"
#include "openrgb/KeyboardController.h"
#include "openrgb/SdkConnection.h"
#include "support/OrgbClient.h"

using namespace korvex;

namespace {

// Plays the application behind the connection. Showing and saving replace the lighting in place,
// so later requests build on it, while the profile calls are only logged. Each action returns an
// empty string, which the connection takes as success: the packet table below expects no refusals.
struct FakeHost : sdk::SdkHost {
    SettingsImage shown = factorySettings();
    std::uint32_t count = 1;
    std::vector<std::string> profiles{"Gaming", "Work"};
    std::vector<std::string> calls;  // what was asked, in order
    std::vector<std::string> refusals;
    int saves = 0;
    std::uint32_t controllerCount() override { return count; }
    sdk::DeviceInfo deviceInfo() override {
        return {"Korvex", "Korvex", "Korvex gaming keyboard", "1.2", "", "HID: test"};
    }
    const SettingsImage& lighting() override { return shown; }
    std::string showLighting(const SettingsImage& l, const std::string& client) override {
        shown = l;
        calls.push_back("show " + client);
        return {};
    }
    std::string saveLighting(const SettingsImage& l, const std::string& client) override {
        shown = l;
        ++saves;
        calls.push_back("save " + client);
        return {};
    }
    std::vector<std::string> profileNames() override { return profiles; }
    std::string saveProfile(const std::string& n) override {
        calls.push_back("saveProfile " + n);
        return {};
    }
    std::string loadProfile(const std::string& n) override {
        calls.push_back("loadProfile " + n);
        return {};
    }
    std::string deleteProfile(const std::string& n) override {
        calls.push_back("deleteProfile " + n);
        return {};
    }
    // Keeps the reason only; the tests count these to see that a request was turned down.
    void refused(const std::string&, const std::string& why) override { refusals.push_back(why); }
};

// One client talking to its own host. conn is built from host, so host has to stay declared first.
struct Conversation {
    FakeHost host;
    sdk::SdkConnection conn{host};
    bool open = true;
    // Sends `bytes`; what came back, cut into packets.
    std::vector<orgb::Reply> send(const orgb::Bytes& bytes) {
        std::vector<std::uint8_t> out;
        // receive stands on the left so that it runs even after open has become false; once false,
        // open stays false.
        open = conn.receive(bytes, out) && open;
        auto replies = orgb::splitReplies(out);
        EXPECT_TRUE(replies) << "the server's bytes are not whole packets";
        return replies.value_or(std::vector<orgb::Reply>{});
    }
    // Returns the version the server names, not the one agreed on, which is conn.version().
    // Version 0 stands for a client that skips the handshake, so nothing is sent.
    std::uint32_t handshake(std::uint32_t version) {
        if (version == 0) return 0;
        auto r = send(orgb::packet(0, 40, orgb::u32Body(version)));
        EXPECT_EQ(r.size(), 1u);
        if (r.size() != 1) return 0;
        EXPECT_EQ(r[0].header.id, 40u);
        orgb::Cursor c{r[0].body};
        return c.u32();
    }
    std::optional<orgb::Controller> controller(std::uint32_t version) {
        // Protocol 0 asks with an empty body; from version 1 on the request carries the version,
        // which also decides how the reply is parsed.
        auto r = send(orgb::packet(0, 1, version ? orgb::u32Body(version) : orgb::Bytes{}));
        if (r.size() != 1 || r[0].header.id != 1) return std::nullopt;
        return orgb::parseController(r[0].body, version);
    }
};

// With KORVEX_SDK_SEEDS=DIR the rows are written there as the fuzz target's
// seeds (fuzz/seeds/fuzz_sdk_packets): a first byte that reads them in pieces
// of 16, then the conversation from its handshake.
void seed(const std::string& name, const orgb::Bytes& bytes) {
    const char* dir = std::getenv("KORVEX_SDK_SEEDS");
    // Without the variable nothing is written, so an ordinary run leaves no files.
    if (!dir || !*dir) return;
    std::string file;
    // Row names become file names, so everything but letters and digits turns into '-': "LED 105"
    // ends up as "refused-LED-105".
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    std::ofstream out(std::string(dir) + "/" + file, std::ios::binary);
    const orgb::Bytes hello = orgb::packet(0, 40, orgb::u32Body(5));
    out.put(15);
    out.write(reinterpret_cast<const char*>(hello.data()), std::streamsize(hello.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Keys and LEDs are numbered apart, because some keys have no light. For those the result is
// SIZE_MAX, which must not be used as an index.
std::size_t ledIndexOfKey(std::size_t key) {
    for (std::size_t i = 0; i < sdk::leds().size(); ++i)
        if (sdk::leds()[i].key == key) return i;
    return SIZE_MAX;
}

}  // namespace

TEST(SdkConformance, EveryVersionHandshakesAndDescribesTheKeyboardFieldByField) {
    for (std::uint32_t version = 0; version <= 5; ++version) {
        SCOPED_TRACE("protocol " + std::to_string(version));
        Conversation t;
        t.host.shown.effectCode() = 6;  // Ripple
        // The colour goes to the first key's position in DIY table 0 and must come back as the
        // first LED's colour, even though the active effect is Ripple.
        t.host.shown.setDiyColour(0, KeyLayout[0].position, {1, 2, 3});
        if (version > 0) {
            // The reply is 5 for whatever version was asked, while the connection settles on the
            // lower one: asking for 3 gives a reply of 5 and version() 3.
            EXPECT_EQ(t.handshake(version), 5u) << "the server names its own highest version";
        }
        EXPECT_EQ(t.conn.version(), version);
        EXPECT_TRUE(t.send(orgb::packet(0, 50, orgb::textBody("Artemis"))).empty());
        auto count = t.send(orgb::packet(0, 0));
        ASSERT_EQ(count.size(), 1u);
        orgb::Cursor c{count[0].body};
        EXPECT_EQ(c.u32(), 1u);

        auto d = t.controller(version);
        ASSERT_TRUE(d) << "the controller block does not parse as protocol " << version;
        EXPECT_EQ(d->type, 5);  // keyboard
        EXPECT_EQ(d->name, "Korvex");
        // The vendor is in the block from version 1 on, and brightness, further down, from version
        // 3.
        EXPECT_EQ(d->vendor, version >= 1 ? "Korvex" : "");
        EXPECT_EQ(d->version, "1.2");
        EXPECT_EQ(d->location, "HID: test");
        ASSERT_EQ(d->modes.size(), kEffects.size());
        for (std::size_t i = 0; i < kEffects.size(); ++i) EXPECT_EQ(d->modes[i].value, kEffects[i].code);
        // activeMode is an index into the mode list, not an effect code; the code 6 set above has
        // to be turned into the position of Ripple.
        EXPECT_EQ(d->modes[std::size_t(d->activeMode)].name, "Ripple");
        EXPECT_EQ(d->modes[11].name, "Direct");
        if (version >= 3) {
            EXPECT_EQ(d->modes[0].brightnessMax, 50u);
            EXPECT_EQ(d->modes[0].brightness, t.host.shown.effectBrightness());
        }
        ASSERT_EQ(d->zones.size(), 1u);
        const orgb::Zone& z = d->zones[0];
        EXPECT_EQ(z.type, 2);  // matrix
        EXPECT_EQ(z.ledsCount, 105u);
        // Six rows of 23 give 138 cells for 105 LEDs, so 33 cells are empty.
        EXPECT_EQ(z.height, 6u);
        EXPECT_EQ(z.width, 23u);
        ASSERT_EQ(d->ledNames.size(), 105u);
        EXPECT_EQ(d->ledNames[0], "Key: Escape");
        EXPECT_EQ(d->ledNames[ledIndexOfKey(78)], "Key: Left Shift");
        ASSERT_EQ(d->colours.size(), 105u);
        EXPECT_EQ(d->colours[0], (orgb::Colour{1, 2, 3}));
        EXPECT_EQ(t.host.calls.size(), 0u) << "describing changed something";
    }
}

// Walks the grid cell by cell, counting each LED and checking the keys' real positions, so both a
// missing or doubled LED and a misplaced one are found.
TEST(SdkConformance, TheMatrixPlacesEveryKeyWhereItSits) {
    const sdk::MatrixMap& m = sdk::matrixMap();
    std::vector<int> seen(sdk::leds().size(), 0);
    for (std::uint32_t row = 0; row < m.height; ++row) {
        // Starts below zero so that a key whose left edge is 0 passes the strict comparison.
        int lastRight = -1;
        for (std::uint32_t col = 0; col < m.width; ++col) {
            auto led = m.at(row, col);
            if (!led) continue;
            ++seen[*led];
            const Rect& r = KeyLayout[sdk::leds()[*led].key].rect;
            // Left to right across a row, never two keys overlapping.
            EXPECT_GT(r.left, lastRight) << sdk::leds()[*led].name;
            lastRight = r.right;
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1) << sdk::leds()[i].name;
    // Spot checks against the picture: Escape top left, Space on the bottom row, Keypad Enter far right.
    EXPECT_EQ(m.at(0, 0), std::optional<std::uint32_t>(ledIndexOfKey(0)));
    EXPECT_EQ(m.at(5, 6), std::optional<std::uint32_t>(ledIndexOfKey(98)));
    EXPECT_EQ(m.at(4, 22), std::optional<std::uint32_t>(ledIndexOfKey(94)));
    for (std::size_t k : {17, 18, 19}) EXPECT_EQ(ledIndexOfKey(k), SIZE_MAX) << "a media key without light";
}

TEST(SdkConformance, ModesCarryTheFlagsAndRangesEachEffectHas) {
    using namespace sdk::mode_flag;
    struct Row {
        const char* name;
        bool speed, direction, modeColour, random, perLed;
    };
    // Only the modes named here are compared; the loop passes over the rest. Wave, for example,
    // has speed, direction and random colour but no colour of its own, so its speedMax is 9 and
    // its coloursMax 0.
    const std::map<std::string, Row> expect{
        {"Static", {"Static", false, false, true, false, false}},
        {"Breathing", {"Breathing", true, false, true, true, false}},
        {"Wave", {"Wave", true, true, false, true, false}},
        {"Spectrum", {"Spectrum", true, false, false, true, false}},
        {"Radar", {"Radar", true, true, true, true, false}},
        {"Direct", {"Direct", false, false, false, false, true}},
        {"DIY5", {"DIY5", false, false, false, false, true}},
    };
    SettingsImage l = factorySettings();
    for (std::size_t i = 0; i < sdk::modes().size(); ++i) {
        const sdk::ModeData m = sdk::describeMode(i, l);
        auto it = expect.find(m.name);
        if (it == expect.end()) continue;
        SCOPED_TRACE(m.name);
        const Row& r = it->second;
        EXPECT_EQ(bool(m.flags & HasSpeed), r.speed);
        EXPECT_EQ(m.speedMax, r.speed ? 9u : 0u);
        EXPECT_EQ(bool(m.flags & HasDirectionLR), r.direction);
        EXPECT_EQ(bool(m.flags & HasModeSpecificColor), r.modeColour);
        EXPECT_EQ(bool(m.flags & HasRandomColor), r.random);
        EXPECT_EQ(bool(m.flags & HasPerLedColor), r.perLed);
        EXPECT_TRUE(m.flags & HasBrightness);
        EXPECT_TRUE(m.flags & ManualSave);
        EXPECT_EQ(m.coloursMax, r.modeColour ? 1u : 0u);
    }
}

TEST(SdkConformance, EveryPacketIdGetsItsDocumentedReply) {
    struct Row {
        std::uint32_t id;
        orgb::Bytes body;
        std::vector<std::uint32_t> replies;  // ids of the packets that come back
        const char* call;                    // what the host was asked, or ""
    };
    // Name, value and flags come from the server's own description, so the block sent back is one
    // a client would have received.
    sdk::ModeData breathing = sdk::describeMode(1, factorySettings());
    // After the flags come the ranges, speed 0 to 9, brightness 0 to 50 and exactly one colour,
    // then the current values: speed 4, brightness 30, direction 0, colour mode 2 and the colour
    // 9, 8, 7. The last checks of this test look for the speed, brightness and colour.
    orgb::Mode m{breathing.name, breathing.value, breathing.flags, 0, 9, 0, 50, 1, 1, 4, 30, 0, 2, {{9, 8, 7}}};
    orgb::Bytes single;
    orgb::put32(single, 3);
    // A colour is three bytes and one of padding.
    single.insert(single.end(), {10, 20, 30, 0});
    orgb::Bytes zone;
    // The size counts itself: 4 for the size, 4 for the zone, 2 for the colour count and 4 for one
    // colour make 14.
    orgb::put32(zone, 4 + 4 + 2 + 4);
    orgb::put32(zone, 0);
    orgb::put16(zone, 1);
    zone.insert(zone.end(), {5, 5, 5, 0});
    // The rows share one connection and one host, and their order matters at the end: 1101 and
    // 1102 must stay the last rows that change the lighting for the final checks to hold.
    const std::vector<Row> rows{
        {0, {}, {0}, ""},
        {1, orgb::u32Body(5), {1}, ""},
        {40, orgb::u32Body(5), {40}, ""},
        {50, orgb::textBody("Hue"), {}, ""},
        {100, {}, {}, ""},
        {140, {}, {}, ""},
        {150, {}, {150}, ""},
        {151, orgb::textBody("New"), {}, "saveProfile New"},
        {152, orgb::textBody("Work"), {}, "loadProfile Work"},
        {153, orgb::textBody("Gaming"), {}, "deleteProfile Gaming"},
        {200, {}, {200}, ""},
        {201, orgb::u32Body(0), {201}, ""},
        {1000, orgb::Bytes(8, 0), {}, ""},
        {1001, orgb::Bytes(4, 0), {}, ""},
        {1002, orgb::Bytes(12, 0), {}, ""},
        {1050, orgb::ledsBody({{1, 1, 1}, {2, 2, 2}}), {}, "show Hue"},
        {1051, zone, {}, "show Hue"},
        {1052, single, {}, "show Hue"},
        {1100, {}, {}, "show Hue"},
        {1101, orgb::modeBody(1, m, 5), {}, "show Hue"},
        {1102, orgb::modeBody(1, m, 5), {}, "save Hue"},
        // An id the protocol does not define is skipped by its size.
        {4242, orgb::Bytes(37, 0xEE), {}, ""},
    };
    Conversation t;
    t.handshake(5);
    t.send(orgb::packet(0, 50, orgb::textBody("Hue")));
    for (const Row& row : rows) {
        SCOPED_TRACE("packet " + std::to_string(row.id));
        t.host.calls.clear();
        seed("packet-" + std::to_string(row.id), orgb::packet(0, row.id, row.body));
        auto replies = t.send(orgb::packet(0, row.id, row.body));
        std::vector<std::uint32_t> ids;
        for (auto& r : replies) ids.push_back(r.header.id);
        EXPECT_EQ(ids, row.replies);
        // The call log was cleared for this row, so it must hold exactly the one expected call or
        // nothing.
        EXPECT_EQ(t.host.calls, std::string(row.call).empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{row.call});
        EXPECT_TRUE(t.open);
        // The stream is still in step: the next request is answered.
        EXPECT_EQ(t.send(orgb::packet(0, 0)).size(), 1u);
    }
    // The message is evaluated only when the check fails, and then the list is not empty, so
    // front() is never called on an empty one.
    EXPECT_TRUE(t.host.refusals.empty()) << t.host.refusals.front();
    // What the requests did: Breathing at speed 4, brightness 30, in colour 9, 8, 7.
    EXPECT_EQ(t.host.shown.effectCode(), 2);
    EXPECT_EQ(t.host.shown.effectSpeed(), 4);
    EXPECT_EQ(t.host.shown.effectBrightness(), 30);
    // colourMode() counts from 1, so mode 1 means colour slot 0.
    EXPECT_EQ(t.host.shown.colour(std::size_t(t.host.shown.colourMode() - 1)), (Rgb{9, 8, 7}));
    // Only 1102 saves; 1101 shows the same mode without saving it.
    EXPECT_EQ(t.host.saves, 1);
}

TEST(SdkConformance, RepliesCarryWhatTheyDescribe) {
    Conversation t;
    t.handshake(5);
    auto list = t.send(orgb::packet(0, 150));
    ASSERT_EQ(list.size(), 1u);
    orgb::Cursor c{list[0].body};
    // The leading size covers the whole body, itself included.
    EXPECT_EQ(c.u32(), list[0].body.size());
    ASSERT_EQ(c.u16(), 2);
    EXPECT_EQ(c.str(), "Gaming");
    EXPECT_EQ(c.str(), "Work");
    EXPECT_FALSE(c.bad);
    auto plugins = t.send(orgb::packet(0, 200));
    ASSERT_EQ(plugins.size(), 1u);
    orgb::Cursor p{plugins[0].body};
    // Four bytes of size and two of count, which is 0: an empty list is still a full answer.
    EXPECT_EQ(p.u32(), 6u);
    EXPECT_EQ(p.u16(), 0);
    // A controller that is not there gets an empty answer, not silence.
    auto missing = t.send(orgb::packet(7, 1, orgb::u32Body(5)));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].header.device, 7u);
    EXPECT_EQ(missing[0].header.size, 0u);
    // Protocol 5 is the most it speaks; a newer client is served as 5.
    EXPECT_EQ(t.handshake(9), 5u);
    EXPECT_EQ(t.conn.version(), 5u);
    EXPECT_TRUE(t.controller(5));
    // The device list changed: told to version 1 and later only.
    std::vector<std::uint8_t> note;
    EXPECT_TRUE(t.conn.deviceListUpdated(note));
    EXPECT_EQ(note, orgb::packet(0, 100));
    // This connection never shook hands and so stays at version 0.
    Conversation old;
    std::vector<std::uint8_t> none;
    EXPECT_FALSE(old.conn.deviceListUpdated(none));
}

TEST(SdkConformance, RequestsThatCannotBeTakenChangeNothing) {
    // Speed 12 is above the mode's maximum of 9. The copy below puts the speed back in range so
    // that brightness 51, one above 50, is the only value refused.
    orgb::Mode bad{"Breathing", 2, 0, 0, 9, 0, 50, 1, 1, 12, 30, 0, 2, {{1, 2, 3}}};
    orgb::Mode dark = bad;
    dark.speed = 3;
    dark.brightness = 51;
    // The direction is 7 here, while speed 3 and brightness 30 are within range.
    orgb::Mode wave{"Wave", 3, 0, 0, 9, 0, 50, 0, 0, 3, 30, 7, 3, {}};
    orgb::Bytes shortLeds;
    orgb::put32(shortLeds, 100);
    orgb::put16(shortLeds, 50);  // 50 colours announced, two sent
    shortLeds.insert(shortLeds.end(), {1, 1, 1, 0, 2, 2, 2, 0});
    orgb::Bytes ledPast;
    // The LEDs are numbered 0 to 104, so 105 is the first past the end.
    orgb::put32(ledPast, 105);
    ledPast.insert(ledPast.end(), {1, 1, 1, 0});
    orgb::Bytes zoneOne;
    // A well-formed block of 14 bytes, refused only because the keyboard has the single zone 0.
    orgb::put32(zoneOne, 14);
    orgb::put32(zoneOne, 1);
    orgb::put16(zoneOne, 1);
    zoneOne.insert(zoneOne.end(), {1, 1, 1, 0});
    const std::vector<std::pair<const char*, orgb::Bytes>> rows{
        {"speed past the range", orgb::packet(0, 1101, orgb::modeBody(1, bad, 5))},
        {"brightness past the range", orgb::packet(0, 1101, orgb::modeBody(1, dark, 5))},
        {"a direction the mode lacks", orgb::packet(0, 1101, orgb::modeBody(2, wave, 5))},
        {"mode 16", orgb::packet(0, 1101, orgb::modeBody(16, bad, 5))},
        {"mode -1", orgb::packet(0, 1102, orgb::modeBody(-1, bad, 5))},
        {"a mode block cut short", orgb::packet(0, 1101, orgb::Bytes{8, 0, 0, 0, 1, 0, 0, 0})},
        {"more colours announced than sent", orgb::packet(0, 1050, shortLeds)},
        {"LED 105", orgb::packet(0, 1052, ledPast)},
        {"zone 1", orgb::packet(0, 1051, zoneOne)},
        {"controller 1", orgb::packet(1, 1050, orgb::ledsBody({{9, 9, 9}}))},
    };
    for (const auto& [what, bytes] : rows) {
        SCOPED_TRACE(what);
        seed(std::string("refused-") + what, bytes);
        // A fresh conversation for each row keeps the refusal count at one and the lighting at its
        // factory state.
        Conversation t;
        t.handshake(5);
        const SettingsImage before = t.host.shown;
        // The client gets no reply to a refused request; only the host hears the reason.
        EXPECT_TRUE(t.send(bytes).empty());
        EXPECT_TRUE(t.open);
        EXPECT_TRUE(t.host.shown == before);
        EXPECT_TRUE(t.host.calls.empty());
        EXPECT_EQ(t.host.refusals.size(), 1u);
        EXPECT_EQ(t.send(orgb::packet(0, 0)).size(), 1u) << "the stream lost its step";
    }
}

TEST(SdkConformance, StreamFaultsEndOnlyWhatCannotBeRead) {
    // A packet split anywhere is still one packet.
    {
        Conversation t;
        const orgb::Bytes p = orgb::packet(0, 0);
        // Sends every byte except the last, one at a time; the last then completes the packet and
        // brings its reply.
        for (std::size_t i = 0; i + 1 < p.size(); ++i) EXPECT_TRUE(t.send({p[i]}).empty());
        EXPECT_TRUE(t.conn.midPacket());
        EXPECT_EQ(t.send({p.back()}).size(), 1u);
        EXPECT_FALSE(t.conn.midPacket());
    }
    // A header cut short waits; a body cut short waits and changes nothing.
    {
        Conversation t;
        orgb::Bytes p = orgb::packet(0, 1050, orgb::ledsBody({{7, 7, 7}}));
        // The header still announces the full size, so the packet stays two bytes short.
        p.resize(p.size() - 2);
        EXPECT_TRUE(t.send(p).empty());
        EXPECT_TRUE(t.open);
        EXPECT_TRUE(t.conn.midPacket());
        EXPECT_TRUE(t.host.calls.empty());
    }
    // Answers to what came before the fault still go out; then the connection ends.
    {
        Conversation t;
        orgb::Bytes p = orgb::packet(0, 0);
        // The fourth byte breaks the magic ORGB, right after a complete request.
        const orgb::Bytes bad{'O', 'R', 'G', 'X'};
        p.insert(p.end(), bad.begin(), bad.end());
        EXPECT_EQ(t.send(p).size(), 1u);
        EXPECT_FALSE(t.open);
        EXPECT_NE(t.conn.closeReason().find("ORGB"), std::string::npos);
    }
    {
        Conversation t;
        orgb::Bytes p{'O', 'R', 'G', 'B'};
        orgb::put32(p, 0);
        orgb::put32(p, 1050);
        // One byte above 1 MiB. The header alone is enough to end the connection, with no wait for
        // a body.
        orgb::put32(p, (1u << 20) + 1);
        EXPECT_TRUE(t.send(p).empty());
        EXPECT_FALSE(t.open);
    }
    // A wrong first byte is told at once, not after sixteen.
    {
        Conversation t;
        EXPECT_TRUE(t.send({'X'}).empty());
        EXPECT_FALSE(t.open);
    }
}
