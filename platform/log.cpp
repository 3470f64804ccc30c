// The diagnostic log: one lock, one sink, one threshold shared by every thread.
#include "platform/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace zs::platform::log {
namespace {

// Filters lines by two atomics read without the lock, so a dropped line never waits; the mutex
// guards the sink and keeps written lines from mixing.
std::atomic<Level> threshold{Level::Info};
std::atomic<bool> enabled{true};
std::mutex sinkLock;
Sink sink;

const char* Tag(Level level)
{
    switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    case Level::Off: break;
    }
    return "";
}

}  // namespace

void SetLevel(Level lowest) { threshold = lowest; }
Level GetLevel() { return threshold; }
void SetEnabled(bool on) { enabled = on; }

// Off is refused by name, since as the highest value (4) it would pass every threshold.
bool IsEnabled(Level level) { return enabled && level != Level::Off && level >= threshold.load(); }

void SetSink(Sink newSink)
{
    std::lock_guard lock(sinkLock);
    sink = std::move(newSink);
}

void Write(Level level, std::string_view message)
{
    if (!IsEnabled(level)) {
        return;
    }
    // Held during the sink call, so a sink must not write to the log or replace itself.
    std::lock_guard lock(sinkLock);
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

}  // namespace zs::platform::log
