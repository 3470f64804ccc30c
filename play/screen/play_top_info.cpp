// PlayScene: the information row: mode, mistake markers, score and clock.
#include "content/localization_helper.hpp"
#include "core/records/game_data.hpp"
#include "platform/device/culture.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/rules/play_data.hpp"
#include "play/screen/play_scene.hpp"
#include "puzzle/sudoku_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::LocalizationHelper;

namespace {

constexpr float kMarkerSeconds = 0.2F;

std::string ChallengeDateText()
{
    const DateChallengeData* day = GameData::Instance().challengeData.CurrentChallenge();
    if (day == nullptr) {
        return LocalizationHelper::Text("DailyChallenge");
    }
    const LocalizationHelper* helper = LocalizationHelper::Instance();
    const std::string culture = helper != nullptr ? helper->GetCultureInfo() : std::string("en-US");
    auto format = zp::device::CultureFormat::Create(culture);
    if (!format) {
        return LocalizationHelper::Text("DailyChallenge");
    }
    const Date& date = day->challenge_date;
    auto text = format.Value()->MonthDay(date.year, date.month, date.day);
    return text ? text.Value() : LocalizationHelper::Text("DailyChallenge");
}

void Relayout(zp::Element* element)
{
    if (element != nullptr) {
        element->GetWorld().RebuildLayout(element);
    }
}

}  // namespace

void PlayScene::ShowMode()
{
    zp::Element* mode = FindPart("PlayArea/TopInfo/Mode");
    if (mode == nullptr) {
        return;
    }
    const bool challenge = PlayData::Instance().difficulty == SudoDifficulty::Challenge;
    if (auto* text = mode->FindComponent<zp::Text>("Text")) {
        text->SetText(challenge ? ChallengeDateText()
                                : SudokuHelper::GetDifficultyString(PlayData::Instance().difficulty,
                                                                    [](std::string_view key) {
                                                                        return LocalizationHelper::Text(key);
                                                                    }));
    }
    if (zp::Element* mark = mode->Find("Image")) {
        mark->SetActive(challenge);
    }
    Relayout(mode);
}

void PlayScene::SetTopAreaInfor()
{
    ShowMode();
    zp::Element* mistake = FindPart("PlayArea/TopInfo/Mistake");
    if (mistake != nullptr) {
        if (auto* text = mistake->FindComponent<zp::Text>("Text")) {
            text->SetText(LocalizationHelper::Text("Mistakes") + ":");
        }
        Relayout(mistake);
    }
    SetErrorShow(GameData::Instance().setData.current_show_error);
    ShowErrors(0);
    SetScoreShow();
    ShowScore(0);
    ShowTimer();
    SetTimerShow();
    Relayout(FindPart("PlayArea/TopInfo"));
}

void PlayScene::SetScoreShow()
{
    if (zp::Element* score = FindPart("PlayArea/TopInfo/Score")) {
        score->SetActive(GameData::Instance().setData.score &&
                         PlayData::Instance().difficulty != SudoDifficulty::Challenge);
    }
}

void PlayScene::ShowScore(std::int32_t add_score)
{
    // The rules keep the score; a non-zero value here adds to it the way the rules would.
    PlayData& play = PlayData::Instance();
    if (add_score != 0) {
        play.score = std::max(0, play.score + add_score);
    }
    zp::Element* score = FindPart("PlayArea/TopInfo/Score");
    if (score == nullptr) {
        return;
    }
    auto* text = score->GetComponent<zp::Text>();
    if (text == nullptr) {
        text = score->FindComponent<zp::Text>("Text");
    }
    if (text != nullptr) {
        text->SetText(LocalizationHelper::Text("Fraction") + ":" + std::to_string(play.score));
    }
}

void PlayScene::ShowTimer()
{
    zp::Element* timer = FindPart("PlayArea/TopInfo/Timer");
    if (timer == nullptr) {
        return;
    }
    timer->SetActive(GameData::Instance().setData.timer);
    if (auto* label = timer->FindComponent<zp::Text>("Time")) {
        label->SetText(SudokuHelper::ConvertTime(PlayData::Instance().trick));
    }
}

void PlayScene::SetTimerShow()
{
    if (zp::Element* time = FindPart("PlayArea/TopInfo/Time")) {
        time->SetActive(GameData::Instance().setData.timer);
    }
}

void PlayScene::SetErrorShow(bool show)
{
    if (zp::Element* mistake = FindPart("PlayArea/TopInfo/Mistake")) {
        mistake->SetActive(show);
    }
}

void PlayScene::ShowErrors(int add_number)
{
    zp::Element* mistake = FindPart("PlayArea/TopInfo/Mistake");
    zp::Element* errors = mistake != nullptr ? mistake->Find("Errors") : nullptr;
    if (errors == nullptr || !mistake->ActiveSelf()) {
        return;
    }
    const int c = PlayData::Instance().CountedMistakes();
    zp::TweenManager& tweens = GetWorld().Tweens();
    const std::size_t count = errors->ChildCount();
    for (std::size_t k = 0; k < count; ++k) {
        zp::Element& marker = *errors->Child(count - 1 - k);
        const int i = static_cast<int>(k);
        const bool grows = add_number > 0 && i == c;
        const bool shrinks = add_number < 0 && i == c - 1;
        if (grows || shrinks) {
            tweens.KillByTag(zp::TagOf(marker.Id()));
            marker.SetActive(true);
            const float from = grows ? 0.0F : 1.0F;
            marker.Rect().SetLocalScale({from, from, 1});
            tweens.Create()
                .Then(zp::ScaleTo(marker, {1 - from, 1 - from, 1}, kMarkerSeconds))
                .SetTag(zp::TagOf(marker.Id()));
            continue;
        }
        const float scale = i < c ? 0.0F : 1.0F;
        marker.Rect().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace Zelto::Sudoku
