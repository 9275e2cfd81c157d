#pragma once
// What korvexctl devices tells: every node of the keyboard with its USB
// interface, its top-level collections and the channel each became, and why
// a channel cannot be had. The developer report (devices --report FILE) adds
// what is needed to reproduce the keyboard's discovery elsewhere: versions,
// sysfs paths, the report descriptors in hex and the firmware's answer.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "device/DeviceConnection.h"
#include "device/SettingsImage.h"
#include "platform/HidBackend.h"
#include "session/Session.h"

namespace korvex {

struct DeviceSurvey {
    // The keyboard's entries, in enumeration order.
    std::vector<HidDeviceInfo> entries;
    // Per entry (same order): why it cannot be opened for probing; None when it can.
    std::vector<OpenFailure> openable;
    ChannelStatus command, event;
    // For the report only.
    std::string programVersion;
    std::vector<std::pair<std::string, std::string>> versions;
    std::optional<FirmwareVersion> firmware;  // the answer to ReadVersion
    std::string firmwareNote;                 // why there is none
};

class Session;

// Takes stock of the keyboard through `backend` and the session's link (nothing is
// left open); the report-only fields stay empty.
DeviceSurvey surveyKeyboard(HidBackend& backend, Session& session);

bool keyboardPresent(const DeviceSurvey& s);
void printDeviceListing(std::ostream& out, const DeviceSurvey& s);
void printDeviceReport(std::ostream& out, const DeviceSurvey& s);

}  // namespace korvex
