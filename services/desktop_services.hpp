// DesktopServices: the services of the start-up sequence as this platform provides them, installed
// behind ServicesSeam for one run of the game.
//
//   DesktopServiceSettings   - the data folder and the command line's switches
//   DesktopServices          - owns the services; Install puts their hooks behind the seam,
//                              the destructor takes them away again
#pragma once

#include <filesystem>

#include "services/services_seam.hpp"

namespace GameFrame::Common {

struct DesktopServiceSettings {
    std::filesystem::path dataFolder;
    bool analytics = true;  // false: --no-analytics
};

class DesktopServices {
public:
    explicit DesktopServices(DesktopServiceSettings settings);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void Install();
    PendingServiceHooks Hooks();

    // The file that local analytics appends to.
    std::filesystem::path AnalyticsFile() const { return settings_.dataFolder / "analytics.jsonl"; }

private:
    void StartAnalytics();

    DesktopServiceSettings settings_;
};

}  // namespace GameFrame::Common
