#pragma once
// Runs the command set over an open command channel: builds each command,
// drives its set / get / read / write steps with their pauses, and moves the
// answers into the image. The same code talks to the real keyboard and to the
// virtual one.

#include <chrono>

#include "device/CommandSet.h"
#include "device/RegionTable.h"
#include "device/Reports.h"
#include "device/SettingsImage.h"
#include "platform/Clock.h"
#include "platform/HidBackend.h"

namespace korvex {

// How long one data report may take to arrive after the keyboard was asked
// for it. The keyboard answers within a few milliseconds; a read that takes
// longer means it is gone or confused, and waiting longer would only stall
// a full read of 39 regions.
inline constexpr std::chrono::milliseconds kDataReadTimeout{250};

class KeyboardProtocol {
public:
    KeyboardProtocol(HidChannel& channel, Clock& clock,
                     std::chrono::milliseconds readTimeout = kDataReadTimeout)
        : m_channel(channel), m_clock(clock), m_readTimeout(readTimeout) {}

    // One command with its whole exchange. `answer` receives the get-feature
    // answer. runRead's region receives the payloads only when every report
    // arrived (otherwise it keeps its bytes); runWrite sends its region.
    // Each returns whether every transfer succeeded.
    bool run(const CommandSpec& command, const CommandArgs& args, CommandReport* answer = nullptr);
    bool runRead(const CommandSpec& command, const CommandArgs& args, std::span<Byte> region);
    bool runWrite(const CommandSpec& command, const CommandArgs& args, std::span<const Byte> region);

    bool readVersion(FirmwareVersion& version);
    bool readReportRate(SettingsImage& image);
    bool writeReportRate(const SettingsImage& image);
    bool readResponseTime(SettingsImage& image);
    bool writeResponseTime(const SettingsImage& image);
    bool readEffect(SettingsImage& image);
    // Phase 1 opens an Apply and carries brightness 0; phase 2 closes it with the real brightness.
    bool writeEffect(const SettingsImage& image, Byte phase);
    bool readGameMode(SettingsImage& image);
    // The game mode alone, as the keyboard holds it now.
    bool readGameModeValue(Byte& held);
    // Writes GameMode from the image, then folds the Win lock back into the bitmap.
    bool writeGameMode(SettingsImage& image);
    // GameMode 1 whatever the image holds; opens every read and is part of the factory reset.
    bool gameModeOnWrite();
    // GameMode 0 whatever the image holds, with no fold: puts back a game mode
    // the keyboard had off before a read's opening write turned it on.
    bool gameModeOffWrite();
    bool readKeyMap(SettingsImage& image);
    bool writeKeyMap(const SettingsImage& image);
    // Also sets WinLock from the bitmap.
    bool readKeyEnableBits(SettingsImage& image);
    bool writeKeyEnableBits(const SettingsImage& image);
    bool readMacroSlot(SettingsImage& image, Byte slot);
    bool writeMacroSlot(const SettingsImage& image, Byte slot);
    bool readDiyTable(SettingsImage& image, Byte table);
    bool writeDiyTable(const SettingsImage& image, Byte table);
    bool readColour(SettingsImage& image, Byte triple);
    bool writeColour(const SettingsImage& image, Byte triple);
    // One unit of the region table, by the commands above (the effect is
    // written as phase 2, the closing write of an Apply).
    bool readUnit(RegionId region, Byte element, SettingsImage& image);
    bool writeUnit(RegionId region, Byte element, SettingsImage& image);
    // FactoryReset, pause 300, game-mode-on, pause 300, game-mode-on, pause 300.
    bool factoryResetSequence();

    Clock& clock() { return m_clock; }

private:
    void pause(int ms);
    bool exchange(const CommandSpec& command, const CommandArgs& args, std::span<Byte> readInto,
                  std::span<const Byte> writeFrom, CommandReport* answer);
    bool readScalar(const CommandSpec& command, Byte& target, std::size_t answerByte);

    HidChannel& m_channel;
    Clock& m_clock;
    std::chrono::milliseconds m_readTimeout;
};

}  // namespace korvex
