#pragma once
// What the core has to say about its work, for whoever asked to hear it: the
// window passes it to its Qt log categories (korvex.device, korvex.files),
// korvexctl -v prints it on stderr. Silent when nobody listens.
//
// Set the sink once at start, before any worker thread runs; lines may come
// from any thread, and the sink is called under a lock.

#include <functional>
#include <string_view>

namespace korvex {

enum class LogCategory { Device, Files };

constexpr std::string_view logCategoryName(LogCategory c) {
    return c == LogCategory::Device ? "device" : "files";
}

using LogSink = std::function<void(LogCategory, std::string_view)>;
// Returns the sink it replaces.
LogSink setLogSink(LogSink sink);
void logLine(LogCategory category, std::string_view text);

// The link's trace for whoever debugs it: "korvex: <line>" on stderr, only
// when KORVEX_DEBUG is set.
void traceLink(const char* line);

}  // namespace korvex
