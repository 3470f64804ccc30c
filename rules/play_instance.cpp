// Which game record the play screen works on.
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {
namespace {

// The choice is kept, not a pointer: the records it names may be reloaded or moved in their list.
bool instance_is_challenge = false;

}  // namespace

PlayData& PlayData::Instance() { return instance_is_challenge ? ChallengeInstance() : PlayInstance(); }

PlayData& PlayData::PlayInstance() { return GameData::Instance().currentPlayData; }

PlayData& PlayData::ChallengeInstance()
{
    ChallengeData& challenges = ChallengeData::Instance();
    if (challenges.CurrentChallenge() == nullptr) challenges.AddChallenge(challenges.current_chanllenge_date);
    return challenges.CurrentChallenge()->playData;
}

void PlayData::SetInstance(SudoDifficulty sudoDifficulty)
{
    instance_is_challenge = sudoDifficulty == SudoDifficulty::Challenge;
    GameData::Instance().last_difficulty = sudoDifficulty;
}

}  // namespace Zelto::Sudoku
