// The shared result: the product's name, the game, its figures; copied through the platform clipboard.
#include "play/ends/share_result.hpp"

#include "content/current_culture.hpp"
#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"
#include "platform/device/app_info.hpp"
#include "platform/log.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/challenge_data.hpp"
#include "records/play/hint_tally.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

using GameFrame::Common::LocalizationHelper;

// Turns the finished game's record into a short text and puts it on the clipboard. CopyResult
// drives the chain: FactsOf picks the figures from the record, ShareText words them in the current
// language, and the clipboard's answer decides whether the player gets a confirmation.
ResultFacts FactsOf(const PlayData& play, const Date& challenge_day)
{
    ResultFacts facts;
    // The caller passes a day for each game, but it is kept only for a challenge; ShareText takes
    // a set day as the sign to print the date instead of the difficulty's name.
    if (play.difficulty == SudoDifficulty::Challenge) {
        facts.challenge_day = challenge_day;
    }
    facts.difficulty = play.difficulty;
    facts.seconds = play.trick;
    facts.score = play.score;
    facts.mistakes = play.real_error_number;
    facts.hints = HintsTaken(play.difficulty);
    return facts;
}

std::string ShareText(const ResultFacts& facts)
{
    std::string game;
    if (facts.challenge_day) {
        const Date& d = *facts.challenge_day;
        game = LocalizationHelper::Text("DailyChallenge") + ", " +
               GameFrame::Common::CurrentCulture::MonthDay(d.year, d.month, d.day);
    } else {
        game = LocalizationHelper::Text(SudokuHelper::GetDifficultyKey(facts.difficulty));
    }
    // The arguments go in as time, score, mistakes, hints; the translations of this key depend on
    // that order.
    const std::string figures = LocalizationHelper::FormatText(
        "Share_Figures", SudokuHelper::ConvertTime(facts.seconds), facts.score, facts.mistakes, facts.hints);
    return std::string(zs::platform::device::kProductName) + " — " + game + "\n" + figures;
}

void CopyResult()
{
    const std::string text = ShareText(
        FactsOf(PlayData::Instance(), ChallengeData::Instance().current_chanllenge_date));
    const auto copied = GameFrame::Common::PlatformHelper::Clipboard().SetText(text);
    // A failed copy is only logged, so the confirmation below never claims a copy that did not
    // happen.
    if (!copied) {
        zs::platform::log::Warning("the result could not be copied: " + copied.GetError().message);
        return;
    }
    if (auto* box = MessageBox::Show()) {
        box->OnStart("", "Share_Copied", "OK_button");
    }
}

}  // namespace Zelto::Sudoku
