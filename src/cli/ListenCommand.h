#pragma once
// korvexctl listen: the running window's status, then one line per event as
// it happens (docs/control-protocol.md, "listen"), in the form a status bar
// reads: the events as JSON, waybar's custom module JSON (text, tooltip,
// class), or plain text (polybar, a terminal).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace korvex {

enum class ListenFormat { Json, Waybar, Text };
std::optional<ListenFormat> listenFormatByName(std::string_view name);

// One output line (without its LF) for an event or the snapshot.
std::string formatStatusLine(const json::Value& event, ListenFormat format);

}  // namespace korvex
