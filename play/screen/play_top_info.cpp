// PlayScene: the information row: mode, mistake markers, score and clock.
#include "content/localization_helper.hpp"
#include "platform/device/culture.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::LocalizationHelper;

namespace {

// Fills the information row and lays it out again whenever its contents change width or
// visibility. SetTopAreaInfor sets everything up in one pass; the other methods refresh single
// parts from GameData's settings and PlayData's running game. Most changes end in LayOutTopInfo,
// which rebuilds the groups, lets LayOutRow measure and place them, and then rebuilds the row
// itself. The mistake markers are scaled rather than laid out anew, so they can grow or shrink in
// place.
constexpr float kMarkerSeconds = 0.2F;

// The current challenge's month and day in the player's culture. With no current challenge, no
// format for the culture or no formatted date, it falls back to the general "DailyChallenge" text,
// so the label has a text on each path.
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

// The information row's template sizes of the two texts that may shrink to fit: the mode (a
// challenge's date can be long) and the mistakes label.
constexpr float kModeFontSize = 38.0F;
constexpr float kMistakeFontSize = 34.0F;
constexpr float kSmallestFontShare = 0.7F;
constexpr float kLeastGap = 28.0F;

// Measures the width the content asks for at the element's present height, not the width it has
// now.
float PreferredWidth(const zp::Element& element)
{
    return zp::MeasureElement(element, zp::Axis::Horizontal, element.Rect().Size().y).preferred;
}

// Shrinks `text` (whose full size is `fullSize`) so that its element loses up to `excess`
// units of width, never below kSmallestFontShare of the full size; the width saved.
float Shrink(zp::Element* group, const char* textPath, float fullSize, float excess)
{
    auto* text = group != nullptr ? group->FindComponent<zp::Text>(textPath) : nullptr;
    if (text == nullptr || excess <= 0.0F) {
        return 0.0F;
    }
    // This is the width at the font size now set, so the text must be at its full size when Shrink
    // is called; LayOutRow sees to that.
    const float width = text->PreferredSize(0).value_or(zp::Vec2{}).x;
    if (width <= 0.0F) {
        return 0.0F;
    }
    // A text 200 wide with an excess of 80 would need a share of 0.6 but stops at 0.7, so 60 is
    // saved and 20 is left for the next text to give up.
    const float share = std::max(kSmallestFontShare, (width - excess) / width);
    text->SetFontSize(fullSize * share);
    return width * (1.0F - share);
}

// Places the row's parts from the left edge to the clock at the right edge, each as wide as
// what it shows, with equal gaps; when they would come closer than kLeastGap, the mode's text
// and then the mistakes label shrink. The clock keeps its place at the right edge.
void LayOutRow(zp::Element& row)
{
    zp::Element* mode = row.Find("Mode");
    zp::Element* mistake = row.Find("Mistake");
    // Each pass starts from the full sizes. A text left small by an earlier pass would measure as
    // fitting and never grow back.
    for (auto [group, path, size] :
         {std::tuple{mode, "Text", kModeFontSize}, std::tuple{mistake, "Text", kMistakeFontSize}}) {
        if (auto* text = group != nullptr ? group->FindComponent<zp::Text>(path) : nullptr) {
            text->SetFontSize(size);
        }
    }
    std::vector<zp::Element*> parts;
    for (const char* name : {"Mode", "Mistake", "Score"}) {
        zp::Element* part = row.Find(name);
        // A hidden part takes neither width nor a gap.
        if (part != nullptr && part->ActiveSelf()) {
            parts.push_back(part);
        }
    }
    float right = row.Rect().Size().x;
    if (zp::Element* clock = row.Find("Time"); clock != nullptr && clock->ActiveSelf()) {
        // With the clock anchored and pivoted at the right edge, this is its left edge: a row 1000
        // wide and a clock 200 wide at x 0 leave 800 for the parts.
        right += clock->Rect().AnchoredPosition().x - clock->Rect().Size().x;
    }
    const auto widths = [&parts] {
        float sum = 0.0F;
        for (const zp::Element* part : parts) {
            sum += PreferredWidth(*part);
        }
        return sum;
    };
    const std::size_t gaps = parts.size();  // between the parts, and before the clock
    // Parts totalling 750 with three gaps of 28 need 834; with 800 available the excess is 34. A
    // mode text 250 wide then shrinks to a share of 0.864, which saves all 34, and the mistakes
    // label keeps its size.
    float excess = widths() + kLeastGap * static_cast<float>(gaps) - right;
    excess -= Shrink(mode, "Text", kModeFontSize, excess);
    Shrink(mistake, "Text", kMistakeFontSize, excess);
    // The widths are measured again because the texts may have shrunk. The gap stops at 0 when
    // even the smallest sizes do not fit, and the divisor is at least 1 for a row with no visible
    // parts.
    const float gap = std::max(0.0F, (right - widths()) / static_cast<float>(std::max<std::size_t>(gaps, 1)));
    float x = 0.0F;
    for (zp::Element* part : parts) {
        const float width = PreferredWidth(*part);
        zp::RectTransform& rect = part->Rect();
        // Anchored to the left edge over the full height with the pivot at the left middle, x is
        // the part's left edge and a size delta of 0 gives it the row's height.
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5F});
        rect.SetAnchoredPosition({x, 0});
        rect.SetSizeDelta({width, 0});
        x += width + gap;
    }
}

}  // namespace

// Writes the challenge's date or the difficulty's name and shows the mark beside it for a
// challenge only. Just the mode group is laid out here; the other parts move on the next
// LayOutTopInfo.
void PlayScene::ShowMode()
{
    zp::Element* mode = FindPart("PlayArea/TopInfo/Mode");
    if (mode == nullptr) {
        return;
    }
    const bool challenge = PlayData::Instance().difficulty == SudoDifficulty::Challenge;
    if (auto* text = mode->FindComponent<zp::Text>("Text")) {
        text->SetText(
            challenge ? ChallengeDateText()
                      : SudokuHelper::GetDifficultyString(PlayData::Instance().difficulty, [](std::string_view key) {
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
    if (auto* title = FindPart("TopArea/Text"); title != nullptr && title->GetComponent<zp::Text>() != nullptr) {
        title->GetComponent<zp::Text>()->SetText(LocalizationHelper::Text("Sudoku"));
    }
    ShowMode();
    zp::Element* mistake = FindPart("PlayArea/TopInfo/Mistake");
    if (mistake != nullptr) {
        if (auto* text = mistake->FindComponent<zp::Text>("Text")) {
            text->SetText(LocalizationHelper::Text("Mistakes") + ":");
        }
        Relayout(mistake);
    }
    // This comes before ShowErrors, which does nothing while the mistakes group is inactive.
    SetErrorShow(GameData::Instance().setData.current_show_error);
    ShowErrors(0);
    SetScoreShow();
    ShowScore(0);
    ShowTimer();
    SetTimerShow();
    LayOutTopInfo();
}

void PlayScene::LayOutTopInfo()
{
    zp::Element* row = FindPart("PlayArea/TopInfo");
    if (row == nullptr) {
        return;
    }
    // The groups are rebuilt first so that LayOutRow measures their new texts, and the row is
    // rebuilt last, once the parts have their new sizes.
    for (const char* name : {"Mode", "Mistake"}) {
        Relayout(row->Find(name));
    }
    LayOutRow(*row);
    Relayout(row);
}

void PlayScene::SetScoreShow()
{
    if (zp::Element* score = FindPart("PlayArea/TopInfo/Score")) {
        // The score needs the player's setting and is hidden in a challenge whatever that setting
        // says.
        score->SetActive(GameData::Instance().setData.score &&
                         PlayData::Instance().difficulty != SudoDifficulty::Challenge);
    }
    LayOutTopInfo();
}

void PlayScene::ShowScore(std::int32_t add_score)
{
    // The rules keep the score; a non-zero value here adds to it the way the rules would.
    PlayData& play = PlayData::Instance();
    if (add_score != 0) {
        // The total never drops below 0: a score of 30 with -50 added becomes 0. It is stored even
        // when the screen has no score element.
        play.score = std::max(0, play.score + add_score);
    }
    zp::Element* score = FindPart("PlayArea/TopInfo/Score");
    if (score == nullptr) {
        return;
    }
    // The text may sit on the score element itself or on its "Text" child.
    auto* text = score->GetComponent<zp::Text>();
    if (text == nullptr) {
        text = score->FindComponent<zp::Text>("Text");
    }
    if (text != nullptr) {
        text->SetText(LocalizationHelper::Text("Fraction") + ":" + std::to_string(play.score));
        LayOutTopInfo();
    }
}

// Shows or hides the "Timer" group and writes the elapsed time into its label. The separate "Time"
// element is switched by SetTimerShow, and that is the one LayOutRow keeps room for.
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
    LayOutTopInfo();
}

void PlayScene::SetErrorShow(bool show)
{
    if (zp::Element* mistake = FindPart("PlayArea/TopInfo/Mistake")) {
        mistake->SetActive(show);
    }
    LayOutTopInfo();
}

// Brings the markers in line with the counted mistakes: a counted mistake has its marker scaled to
// 0. A negative add_number animates the marker just lost, a positive one the marker just given
// back, and 0 sets the scales at once. The count must already include the change when this is
// called.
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
        // Markers go from the last child backwards. With three markers and one mistake, k = 0 is
        // child 2, the one scaled to 0.
        zp::Element& marker = *errors->Child(count - 1 - k);
        const int i = static_cast<int>(k);
        // After a mistake is taken back the count c is already lower, so marker c is the first one
        // to be shown again; after a new mistake, marker c - 1 is the last one lost.
        const bool grows = add_number > 0 && i == c;
        const bool shrinks = add_number < 0 && i == c - 1;
        if (grows || shrinks) {
            // An animation still running on this marker would fight the new one over its scale.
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
