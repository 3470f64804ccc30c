// An analytics service that keeps the names it is given, answering its check with a chosen status.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/analytics_service.hpp"

namespace GameFrame::Common::testing {

class RecordingAnalytics final : public AnalyticsService {
public:
    explicit RecordingAnalytics(int status = 0) : status_(status) {}
    void CheckDependencies(std::function<void(int)> done) override { done(status_); }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }

    bool collecting = false;
    std::vector<std::string> events;

private:
    int status_;
};

}  // namespace GameFrame::Common::testing
