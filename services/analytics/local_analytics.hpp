// LocalAnalytics: analytics that never leave the machine. Each event is one JSON line
// {"time":"2026-12-25T19:30:00Z","event":"playerfirststart"} appended to a file in the data folder.
//
//   LocalAnalytics(path, maxBytes, now) - the file, the size at which it is rotated, the clock
//   LocalAnalytics::LogEvent            - appends the line when collection is on
//   LocalAnalytics::RotatedPath         - where the previous file goes once the current one is full
//
// The file is bounded: a line that would take it past maxBytes first moves it to RotatedPath
// (replacing the older one), so at most two files of maxBytes exist. A write that fails is logged
// the first time only and never stops the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "services/analytics/analytics_service.hpp"

namespace GameFrame::Common {

class LocalAnalytics final : public AnalyticsService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::uintmax_t kDefaultMaxBytes = 256u * 1024;

    explicit LocalAnalytics(
        std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes,
        Clock now = [] { return std::chrono::system_clock::now(); });

    void CheckDependencies(std::function<void(int status)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(std::string_view name) override;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path RotatedPath() const;

private:
    bool Append(const std::string& line);
    void RotateIfFull(std::uintmax_t adding);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    Clock now_;
    bool collecting_ = false;
    bool failureLogged_ = false;
};

}  // namespace GameFrame::Common
