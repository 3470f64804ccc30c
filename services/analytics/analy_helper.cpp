// AnalyHelper: readiness of the service and the funnel's event names and conditions.
#include "services/analytics/analy_helper.hpp"

#include <array>
#include <utility>

#include "platform/log.hpp"
#include "records/root/game_data.hpp"

namespace GameFrame::Common {

namespace zp = zs::platform;
using Zelto::Sudoku::GameData;
using Zelto::Sudoku::SudoDifficulty;

namespace {

// Turns moments of play into event names and passes them to the analytics service. The funnel
// methods go through SendForNewPlayer, which filters by player and by empty name, and then
// SendAnalyMessage, which drops events until the service is ready. Readiness comes from
// InitFireBase, so UseService has to precede it.
struct ModeNames {
    SudoDifficulty difficulty;
    const char* mode;
};

// The reported words are not the enumerators' names: Normal is sent as "medium" and Infant as
// "fast". Changing a word here changes the event name.
constexpr std::array<ModeNames, 6> kModes = {{
    {SudoDifficulty::Infant, "fast"},
    {SudoDifficulty::Easy, "easy"},
    {SudoDifficulty::Challenge, "challenge"},
    {SudoDifficulty::Normal, "medium"},
    {SudoDifficulty::Hard, "difficult"},
    {SudoDifficulty::Special, "expert"},
}};

// Joins prefix, table word and suffix: Easy with "_count" gives "gamemodle_easy_count". A
// difficulty outside the table gives an empty string, which SendForNewPlayer discards.
std::string ModeEvent(SudoDifficulty difficulty, std::string_view suffix)
{
    for (const ModeNames& names : kModes) {
        if (names.difficulty == difficulty) {
            return std::string("gamemodle_") + names.mode + std::string(suffix);
        }
    }
    return {};
}

constexpr std::int32_t kLastCountedWin = 10;

}  // namespace

std::string GameModeEventName(SudoDifficulty difficulty) { return ModeEvent(difficulty, "_count"); }
std::string GameModeSuccessEventName(SudoDifficulty difficulty) { return ModeEvent(difficulty, "_countwin"); }

void AnalyHelper::UseService(std::shared_ptr<AnalyticsService> service)
{
    service_ = std::move(service);
    FireBaseReady = false;
}

void AnalyHelper::InitFireBase()
{
    zp::log::Info("判断Google版本====初始化FireBase");
    if (service_ == nullptr) {
        zp::log::Info("analytics is switched off for this run; no event is sent");
        return;
    }
    // Kept only to compare addresses when the answer arrives, possibly much later; it is never
    // dereferenced.
    const AnalyticsService* asked = service_.get();
    service_->CheckDependencies([this, asked](int status) {
        if (service_.get() != asked) {
            return;  // the service was replaced while it was being checked
        }
        if (status == 0) {
            FireBaseReady = true;
            // LocalAnalytics starts with collection off and discards events until this call.
            service_->SetCollectionEnabled(true);
        } else {
            zp::log::Error("Could not resolve all Firebase dependencies: " + std::to_string(status));
        }
    });
}

void AnalyHelper::SendAnalyMessage(std::string_view EventName)
{
    // Logged before the readiness check, so a line in the log does not prove that the event
    // reached the service.
    zp::log::Warning("Send FireBaseMessage:" + std::string(EventName));
    if (FireBaseReady && service_ != nullptr) {
        service_->LogEvent(EventName);
    }
}

void AnalyHelper::SendForNewPlayer(std::string_view name)
{
    if (!name.empty() && GameData::Instance().NewPlayer) {
        SendAnalyMessage(name);
    }
}

void AnalyHelper::StartPlay() { SendForNewPlayer("playerfirststart"); }
void AnalyHelper::Level_1_Fail() { SendForNewPlayer("level_1countfail"); }

void AnalyHelper::LevelSuccess()
{
    const std::int32_t count = GameData::Instance().PlayCount;
    // A PlayCount of 10 still sends "level_10countwin"; 11 sends nothing.
    if (count <= kLastCountedWin) {
        SendForNewPlayer("level_" + std::to_string(count) + "countwin");
    }
}

void AnalyHelper::GameMode(SudoDifficulty difficulty) { SendForNewPlayer(GameModeEventName(difficulty)); }
void AnalyHelper::GameModeSuccess(SudoDifficulty difficulty) { SendForNewPlayer(GameModeSuccessEventName(difficulty)); }

}  // namespace GameFrame::Common
