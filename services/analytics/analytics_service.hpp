// The analytics service the game reports its funnel to: a phone build plugs a real SDK in, the
// desktop uses LocalAnalytics (a file in the data folder).
//
//   AnalyticsService::CheckDependencies   - asks whether the service can be used; done(0) means available
//   AnalyticsService::SetCollectionEnabled - switches collection on or off
//   AnalyticsService::LogEvent             - one event by name, no parameters
#pragma once

#include <functional>
#include <string_view>

namespace GameFrame::Common {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // `done` may run at once or later on the main thread, with 0 when the service is available.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace GameFrame::Common
