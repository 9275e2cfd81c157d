/*
 * Turns each read or write of a settings region into one command exchange on the HID channel and
 * moves the bytes between the reports and a SettingsImage. The typed methods only choose the
 * command, its arguments and the image field; run, runRead and runWrite narrow that to one
 * direction, and exchange does the transfers and pauses. readUnit and writeUnit sit on top and
 * pick the typed method from a region id. Failures travel upward as a plain false, and a failed
 * read leaves its target field or region as it was.
 */
#include "device/KeyboardProtocol.h"

#include <algorithm>
#include <vector>

namespace korvex {

void KeyboardProtocol::pause(int ms) {
    if (ms != kNoPause) m_clock.pause(std::chrono::milliseconds(ms));
}

bool KeyboardProtocol::run(const CommandSpec& command, const CommandArgs& args, CommandReport* answer) {
    return exchange(command, args, {}, {}, answer);
}

bool KeyboardProtocol::runRead(const CommandSpec& command, const CommandArgs& args, std::span<Byte> region) {
    return exchange(command, args, region, {}, nullptr);
}

bool KeyboardProtocol::runWrite(const CommandSpec& command, const CommandArgs& args,
                                std::span<const Byte> region) {
    return exchange(command, args, {}, region, nullptr);
}

// Runs the set, the optional get and the data reports in that order. A failed set or get does not
// end the exchange: the later steps still run and the failure is kept in ok. So a false result can
// come with a filled answer, and callers must test the result before they use it.
bool KeyboardProtocol::exchange(const CommandSpec& command, const CommandArgs& args, std::span<Byte> readInto,
                                std::span<const Byte> writeFrom, CommandReport* answer) {
    bool ok = m_channel.setFeature(makeCommandReport(command.code, args));
    pause(command.pauseAfterSet);
    if (command.get) {
        CommandReport a{};
        bool got = m_channel.getFeature(a);
        if (got && answer) *answer = a;
        ok = ok && got;
        pause(command.pauseAfterGet);
    }
    if (command.transfer == Transfer::Write) {
        for (Byte k = 0; k < command.reports; ++k) {
            // Starts zeroed for each report, so when the region ends early the rest of the
            // payload, and any further reports, go out as zeros and the command still sends its
            // full count. Byte 0 stays out of the payload, which starts at byte 1.
            DataReport r{};
            std::size_t from = std::size_t(k) * kDataPayloadSize;
            if (from < writeFrom.size()) {
                auto n = std::min(kDataPayloadSize, writeFrom.size() - from);
                std::copy_n(writeFrom.begin() + std::ptrdiff_t(from), n, r.begin() + 1);
            }
            // The write stands left of && so that it still happens after an earlier one failed.
            ok = m_channel.write(r) && ok;
            // With eight reports, k 0 to 6 are followed by pauseBetween and k 7 by pauseAfterLast.
            pause(k + 1 < command.reports ? command.pauseBetween : command.pauseAfterLast);
        }
    } else if (command.transfer == Transfer::Read) {
        // Gather into a scratch buffer: a region is replaced whole or not at all,
        // so a report that never comes leaves the previous bytes standing.
        std::vector<Byte> scratch(std::size_t(command.reports) * kDataPayloadSize);
        bool complete = true;
        for (Byte k = 0; k < command.reports; ++k) {
            DataReport r{};
            if (m_channel.read(r, m_readTimeout) != ReadResult::Ok) {
                // The rest would only time out one by one.
                complete = false;
                break;
            }
            std::copy_n(r.begin() + 1, kDataPayloadSize,
                        scratch.begin() + std::ptrdiff_t(k) * kDataPayloadSize);
            pause(k + 1 < command.reports ? command.pauseBetween : command.pauseAfterLast);
        }
        // The smaller size wins: surplus payload is dropped, and a region longer than the payloads
        // keeps its tail.
        if (complete)
            std::copy_n(scratch.begin(), std::min(scratch.size(), readInto.size()), readInto.begin());
        ok = ok && complete;
    }
    return ok;
}

// Assigns target only after the whole exchange succeeded, so callers can pass a reference straight
// into the image.
bool KeyboardProtocol::readScalar(const CommandSpec& command, Byte& target, std::size_t answerByte) {
    CommandReport a{};
    if (!run(command, {}, &a)) return false;
    target = a[answerByte];
    return true;
}

bool KeyboardProtocol::readVersion(FirmwareVersion& version) {
    CommandReport a{};
    if (!run(cmd::ReadVersion, {}, &a)) return false;
    version.bytes = {a[2], a[3], 0, 0};
    return true;
}

bool KeyboardProtocol::readReportRate(SettingsImage& image) {
    return readScalar(cmd::ReadReportRate, image.reportRate(), 2);
}

bool KeyboardProtocol::writeReportRate(const SettingsImage& image) {
    return run(cmd::WriteReportRate, {image.reportRate()});
}

bool KeyboardProtocol::readResponseTime(SettingsImage& image) {
    return readScalar(cmd::ReadResponseTime, image.responseTime(), 2);
}

bool KeyboardProtocol::writeResponseTime(const SettingsImage& image) {
    return run(cmd::WriteResponseTime, {image.responseTime()});
}

bool KeyboardProtocol::readEffect(SettingsImage& image) {
    CommandReport a{};
    if (!run(cmd::ReadEffect, {}, &a)) return false;
    image.effectCode() = a[3];
    // The keyboard counts speed the other way round: 1 is its fastest.
    image.effectSpeed() = Byte(10 - a[4]);
    image.effectBrightness() = a[5];
    image.colourMode() = a[6];
    image.effectDirection() = a[7];
    return true;
}

bool KeyboardProtocol::writeEffect(const SettingsImage& image, Byte phase) {
    // Any phase other than 2 sends brightness 0; the image's own brightness is not altered.
    Byte brightness = phase == 2 ? image.effectBrightness() : 0;
    return run(cmd::WriteEffect, {phase, image.effectCode(), Byte(10 - image.effectSpeed()), brightness,
                                  image.colourMode(), image.effectDirection()});
}

bool KeyboardProtocol::readGameMode(SettingsImage& image) {
    return readScalar(cmd::ReadGameMode, image.gameMode(), 2);
}

// Takes a separate byte so that the caller can learn the keyboard's current mode without
// overwriting the one in the image.
bool KeyboardProtocol::readGameModeValue(Byte& held) {
    return readScalar(cmd::ReadGameMode, held, 2);
}

bool KeyboardProtocol::writeGameMode(SettingsImage& image) {
    bool ok = run(cmd::WriteGameMode, {image.gameMode()});
    // Runs whether or not the write succeeded, and is the reason this write needs a mutable image.
    image.foldWinLock();
    return ok;
}

bool KeyboardProtocol::gameModeOnWrite() {
    return run(cmd::WriteGameMode, {1});
}

bool KeyboardProtocol::gameModeOffWrite() {
    return run(cmd::WriteGameMode, {0});
}

bool KeyboardProtocol::readKeyMap(SettingsImage& image) {
    return runRead(cmd::ReadKeyMap, {}, image.deviceKeyMap());
}

bool KeyboardProtocol::writeKeyMap(const SettingsImage& image) {
    return runWrite(cmd::WriteKeyMap, {0, 0, 8}, image.deviceKeyMap());
}

bool KeyboardProtocol::readKeyEnableBits(SettingsImage& image) {
    if (!runRead(cmd::ReadKeyEnableBits, {0, 0, 21}, image.keyEnableBits())) return false;
    // Must follow a successful read, because the Win lock is derived from the bitmap that has just
    // arrived.
    image.unfoldWinLock();
    return true;
}

bool KeyboardProtocol::writeKeyEnableBits(const SettingsImage& image) {
    return runWrite(cmd::WriteKeyEnableBits, {0, 0, 21}, image.keyEnableBits());
}

bool KeyboardProtocol::readMacroSlot(SettingsImage& image, Byte slot) {
    // Checked before anything is sent, so a bad slot costs no transfer and never indexes the
    // image. The DIY table and colour methods do the same.
    if (slot >= kMacroSlotCount) return false;
    return runRead(cmd::ReadMacroSlot, {0, slot}, image.macroSlot(slot));
}

bool KeyboardProtocol::writeMacroSlot(const SettingsImage& image, Byte slot) {
    if (slot >= kMacroSlotCount) return false;
    return runWrite(cmd::WriteMacroSlot, {0, slot, 3}, image.macroSlot(slot));
}

bool KeyboardProtocol::readDiyTable(SettingsImage& image, Byte table) {
    if (table >= kDiyTableCount) return false;
    return runRead(cmd::ReadDiyTable, {0, table, 8}, image.diyTable(table));
}

bool KeyboardProtocol::writeDiyTable(const SettingsImage& image, Byte table) {
    if (table >= kDiyTableCount) return false;
    return runWrite(cmd::WriteDiyTable, {0, table, 8}, image.diyTable(table));
}

bool KeyboardProtocol::readColour(SettingsImage& image, Byte triple) {
    if (triple >= kColourTripleCount) return false;
    CommandReport a{};
    if (!run(cmd::ReadColour, {0, triple}, &a)) return false;
    // Red, green and blue are set together, so a failed read cannot leave a mixed colour.
    image.setColour(triple, {a[4], a[5], a[6]});
    return true;
}

bool KeyboardProtocol::writeColour(const SettingsImage& image, Byte triple) {
    if (triple >= kColourTripleCount) return false;
    Rgb c = image.colour(triple);
    return run(cmd::WriteColour, {0, triple, c.red, c.green, c.blue, 0});
}

// n selects the colour, macro slot or DIY table; the other regions are a single unit and ignore
// it. The bounds check is left to the method called.
bool KeyboardProtocol::readUnit(RegionId region, Byte n, SettingsImage& image) {
    switch (region) {
        case RegionId::Effect:
            return readEffect(image);
        case RegionId::Colours:
            return readColour(image, n);
        case RegionId::GameMode:
            return readGameMode(image);
        case RegionId::ReportRate:
            return readReportRate(image);
        case RegionId::ResponseTime:
            return readResponseTime(image);
        case RegionId::KeyMap:
            return readKeyMap(image);
        case RegionId::KeyEnableBits:
            return readKeyEnableBits(image);
        case RegionId::MacroSlots:
            return readMacroSlot(image, n);
        case RegionId::DiyTables:
            return readDiyTable(image, n);
    }
    return false;
}

bool KeyboardProtocol::writeUnit(RegionId region, Byte n, SettingsImage& image) {
    switch (region) {
        case RegionId::Effect:
            // Phase 2 carries the real brightness, so a single unit write leaves the effect at the
            // image's brightness instead of at 0.
            return writeEffect(image, 2);
        case RegionId::Colours:
            return writeColour(image, n);
        case RegionId::GameMode:
            return writeGameMode(image);
        case RegionId::ReportRate:
            return writeReportRate(image);
        case RegionId::ResponseTime:
            return writeResponseTime(image);
        case RegionId::KeyMap:
            return writeKeyMap(image);
        case RegionId::KeyEnableBits:
            return writeKeyEnableBits(image);
        case RegionId::MacroSlots:
            return writeMacroSlot(image, n);
        case RegionId::DiyTables:
            return writeDiyTable(image, n);
    }
    // Reached only with a value that is none of the listed regions; nothing has been sent then.
    return false;
}

// Each step runs even if an earlier one failed, and the result is true only if all three commands
// succeeded. No image is touched, so one held by the caller still shows the settings from before
// the reset.
bool KeyboardProtocol::factoryResetSequence() {
    bool ok = run(cmd::FactoryReset, {0xFF});
    ok = gameModeOnWrite() && ok;
    pause(300);
    ok = gameModeOnWrite() && ok;
    pause(300);
    return ok;
}

}  // namespace korvex
