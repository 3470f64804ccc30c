// AnalyHelper: the new-player funnel, reported by event name to the analytics service.
//
//   AnalyHelper::Instance         - the one helper
//   AnalyHelper::UseService       - the service events go to (none: nothing is ever sent)
//   AnalyHelper::InitFireBase     - starts the service once; events before it is ready are dropped
//   AnalyHelper::SendAnalyMessage - one event by name
//   AnalyHelper::StartPlay / Level_1_Fail / LevelSuccess / GameMode / GameModeSuccess
//                                 - the funnel events, sent only while GameData::NewPlayer
//   GameModeEventName / GameModeSuccessEventName - the event of a difficulty ("" outside the table)
//
// The callers' order matters where GameData::PlayCount changes between two calls: see the play
// screen's start and restart.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/singleton_class.hpp"
#include "puzzle/sudo.hpp"
#include "services/analytics/analytics_service.hpp"

namespace GameFrame::Common {

std::string GameModeEventName(Zelto::Sudoku::SudoDifficulty difficulty);
std::string GameModeSuccessEventName(Zelto::Sudoku::SudoDifficulty difficulty);

class AnalyHelper final : public Base::SingletonClass<AnalyHelper> {
public:
    AnalyHelper() = default;

    // Replaces the service and forgets readiness: the next InitFireBase starts it.
    void UseService(std::shared_ptr<AnalyticsService> service);
    void InitFireBase();
    void SendAnalyMessage(std::string_view EventName);

    void StartPlay();
    void Level_1_Fail();
    void LevelSuccess();
    void GameMode(Zelto::Sudoku::SudoDifficulty difficulty);
    void GameModeSuccess(Zelto::Sudoku::SudoDifficulty difficulty);

    bool FireBaseReady = false;

private:
    void SendForNewPlayer(std::string_view name);

    std::shared_ptr<AnalyticsService> service_;
};

}  // namespace GameFrame::Common
