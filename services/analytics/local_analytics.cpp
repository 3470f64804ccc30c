// LocalAnalytics: one JSON line per event, in a file that is rotated before it outgrows its bound.
#include "services/analytics/local_analytics.hpp"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

std::string UtcStamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path path, std::uintmax_t maxBytes, Clock now)
    : path_(std::move(path)), maxBytes_(maxBytes), now_(std::move(now))
{}

void LocalAnalytics::CheckDependencies(std::function<void(int status)> done)
{
    // Nothing to resolve on this platform: the file is the whole service.
    if (done) {
        done(0);
    }
}

std::filesystem::path LocalAnalytics::RotatedPath() const
{
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

void LocalAnalytics::LogEvent(std::string_view name)
{
    if (!collecting_) {
        return;
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UtcStamp(now_());
    // A name is the game's own text; replacing bad UTF-8 keeps one odd event from throwing.
    line["event"] = std::string(name);
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    RotateIfFull(text.size());
    if (!Append(text) && !failureLogged_) {
        failureLogged_ = true;
        zs::platform::log::Error("analytics events cannot be written to " + path_.string() +
                                 "; later events are dropped without a word");
    }
}

void LocalAnalytics::RotateIfFull(std::uintmax_t adding)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size + adding <= maxBytes_) {
        return;
    }
    std::filesystem::rename(path_, RotatedPath(), error);
    if (error) {
        // Unable to move it aside: start afresh rather than grow without bound.
        std::filesystem::remove(path_, error);
    }
}

bool LocalAnalytics::Append(const std::string& line)
{
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    if (!out) {
        return false;
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace GameFrame::Common
