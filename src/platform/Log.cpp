/*
 * Keeps one sink for the process and calls it with the mutex held, so a sink must not log or
 * replace the sink itself.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace korvex {

namespace {
std::mutex g_mutex;
LogSink g_sink;
}  // namespace

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}

void logLine(LogCategory category, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_sink) g_sink(category, text);
}

// The variable is looked up once, at the first call.
void traceLink(const char* line) {
    static const bool on = std::getenv("KORVEX_DEBUG") != nullptr;
    if (on) std::fprintf(stderr, "korvex: %s\n", line);
}

}  // namespace korvex
