// The settings screen: every switch flips its field and applies its effect at once on an open
// game; the mistake limit's own rules; the knob; closing resumes the game; nothing is saved.
#include <gtest/gtest.h>

#include "content/audio/audio_helper.hpp"
#include "platform/device/screen_sleep.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "scenes/re_button.hpp"
#include "screens/options/setting_rows.hpp"
#include "screens/options/setting_scene.hpp"
#include "tests/screens/options/options_fixture.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;
using GameFrame::UIs::REButton;

class SettingSceneTest : public OptionsTest {
public:
    // What the switches' observers read.
    using OptionsTest::Find;
    using OptionsTest::Shown;
    CellPos wrong{};

protected:
    // Every empty cell whose answer is 1 filled (so the key 1 is used up), then the first other
    // empty cell selected holding a wrong number that repeats a given of its row.
    void PrepareBoard(PlayScene& play)
    {
        const Board& board = play.Rules()->board();
        for (const CellPos pos : board.LayoutOrder()) {
            if (board.At(pos).number == 0 && PlayData::Instance().GetRightSudoNumber(pos.row, pos.col) == 1) {
                TapCell(play, pos);
                Run("tap PlayArea/Number/1\n");
            }
        }
        for (const CellPos pos : board.LayoutOrder()) {
            if (board.At(pos).number != 0) {
                continue;
            }
            const int answer = PlayData::Instance().GetRightSudoNumber(pos.row, pos.col);
            for (int col = 0; col < board.Side(); ++col) {
                const int given = board.At({pos.row, col}).number;
                if (given > 1 && given != answer) {
                    TapCell(play, pos);
                    Run("tap PlayArea/Number/" + std::to_string(given) + "\nwait 0.3\n");
                    wrong = pos;
                    return;
                }
            }
        }
    }
    void TapCell(PlayScene& play, CellPos pos)
    {
        const Board& board = play.Rules()->board();
        const int block = (pos.row / board.BlockRows()) * (board.Side() / board.BlockCols()) +
                          pos.col / board.BlockCols();
        const int cell = (pos.row % board.BlockRows()) * board.BlockCols() + pos.col % board.BlockCols();
        Run("tap PlayArea/Sudo/" + std::to_string(block) + "/" + std::to_string(cell) + "\n");
    }
    SettingScene& OpenSettings()
    {
        Gear("Set");
        auto* settings = dynamic_cast<SettingScene*>(GameFrame::Scenes::MySceneManager::Instance().TopScene());
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    // The row's button pressed as a tap delivers it (rows below the fold need no scrolling).
    void Flip(std::string_view row)
    {
        REButton* button = Find("Bottom/Viewport/Content/" + std::string(row))->GetComponent<REButton>();
        ASSERT_NE(button, nullptr) << row;
        if (button->IsInteractable()) {
            button->Press();
        }
        Advance(0.3F);
    }
    float KnobX(std::string_view row)
    {
        return Find("Content/" + std::string(row) + "/switch/ball")->Rect().AnchoredPosition().x;
    }
    bool Mark(std::string_view row, std::string_view mark)
    {
        return Shown("Content/" + std::string(row) + "/switch/" + std::string(mark));
    }
};

struct SwitchCase {
    const char* row;
    bool SetData::*field;
    bool before;  // the value a fresh record holds
    // What the switch's effect shows on the open game, as text, and what it must read with the
    // field on and with it off; null for a row whose only effect is a redraw that looks the same
    // (notes are removed at the next entry).
    std::string (*observe)(SettingSceneTest&, PlayScene&);
    const char* whenOn;
    const char* whenOff;
};

std::string Flag(bool b) { return b ? "on" : "off"; }

std::string Level(float volume) { return volume == 1.0F ? "full" : volume == 0.0F ? "silent" : std::to_string(volume); }

std::string StateName(SingleSudoState state)
{
    switch (state) {
    case SingleSudoState::Normal: return "plain";
    case SingleSudoState::Repeat: return "same number";
    case SingleSudoState::Current: return "selected";
    case SingleSudoState::Hint: return "area";
    }
    return "?";
}

std::string InkName(NumberInk ink)
{
    switch (ink) {
    case NumberInk::Given: return "given";
    case NumberInk::Player: return "player";
    case NumberInk::Error: return "red";
    }
    return "?";
}

// The state a cell shows (the board is hidden while the game is paused, so the state it will show
// when the game comes back) for the first cell that `pick` accepts, given the wrong entry's place
// and number.
template <typename Pick>
std::string StateOfFirst(SettingSceneTest& t, PlayScene& play, Pick pick)
{
    const Board& board = play.Rules()->board();
    const std::int32_t wrongNumber = board.At(t.wrong).number;
    const auto peers = board.FindCorrelationSudo(t.wrong);
    for (const CellPos pos : board.LayoutOrder()) {
        const bool peer = std::find(peers.begin(), peers.end(), pos) != peers.end();
        if (pos != t.wrong && pick(board.At(pos).number, wrongNumber, peer, pos.row == t.wrong.row)) {
            return StateName(play.sudos[pos.row][pos.col]->current_state);
        }
    }
    return "no such cell";
}

// An empty cell of the selection's row, column or block: lit only by the area highlight.
std::string ObserveArea(SettingSceneTest& t, PlayScene& play)
{
    return StateOfFirst(t, play,
                        [](std::int32_t number, std::int32_t, bool peer, bool) { return peer && number == 0; });
}

// The given of the selection's row that the wrong entry repeats: a duplicate, or just part of the area.
std::string ObserveDuplicate(SettingSceneTest& t, PlayScene& play)
{
    return StateOfFirst(t, play, [](std::int32_t number, std::int32_t wrong, bool, bool sameRow) {
        return sameRow && number == wrong;
    });
}

// A cell away from the selection that holds the selected number.
std::string ObserveSameNumber(SettingSceneTest& t, PlayScene& play)
{
    return StateOfFirst(
        t, play, [](std::int32_t number, std::int32_t wrong, bool peer, bool) { return !peer && number == wrong; });
}

const SwitchCase kSwitches[] = {
    {"Voice", &SetData::voice, true,
     [](SettingSceneTest&, PlayScene&) { return Level(GameFrame::Common::AudioHelper::Instance().GameVolume()); },
     "full", "silent"},
    // On, the screen may go to sleep: it is not kept awake.
    {"ScreenSleep", &SetData::screen_sleep, false,
     [](SettingSceneTest&, PlayScene&) { return Flag(zp::device::ScreenKeptAwake()); }, "off", "on"},
    {"Timer", &SetData::timer, true,
     [](SettingSceneTest& t, PlayScene&) { return Flag(t.Shown("PlayArea/TopInfo/Time")); }, "on", "off"},
    {"Score", &SetData::score, true,
     [](SettingSceneTest& t, PlayScene&) { return Flag(t.Shown("PlayArea/TopInfo/Score")); }, "on", "off"},
    // Switched off, number-first input lets go of the number it had locked.
    {"Number", &SetData::number, true,
     [](SettingSceneTest&, PlayScene& p) { return std::to_string(p.Rules()->locked_number()); }, "4", "0"},
    {"Check", &SetData::check, true,
     [](SettingSceneTest& t, PlayScene& p) { return InkName(p.sudos[t.wrong.row][t.wrong.col]->Ink()); }, "red",
     "player"},
    // The key 1 is used up: hidden while the switch is on.
    {"HideNumber", &SetData::hide_number, true,
     [](SettingSceneTest& t, PlayScene&) { return Flag(t.Find("PlayArea/Number/1")->ActiveSelf()); }, "off", "on"},
    {"ShowNumber", &SetData::show_number, true, ObserveDuplicate, "same number", "area"},
    {"ShowBlock", &SetData::show_block, true, ObserveArea, "area", "plain"},
    {"ShowAllNumber", &SetData::show_all_number, true, ObserveSameNumber, "same number", "plain"},
    {"RemoveNoteNumber", &SetData::remove_note_number, true, nullptr, "", ""},
};

class SwitchTest : public SettingSceneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, FlipsItsFieldAndAppliesItsEffectOnTheOpenGameAtOnce)
{
    const SwitchCase& c = GetParam();
    PlayScene& play = OpenGame();
    ApplyVoice();  // as the start-up applies the sound and screen rules of the record
    ApplyScreenSleep();
    // Automatic error detection can be switched only while the mistake limit is off.
    SetData::Instance().next_show_error = false;
    ASSERT_NO_FATAL_FAILURE(PrepareBoard(play));
    if (c.field == &SetData::number) {
        ASSERT_TRUE(harness->Press("PlayArea/Number/4", 0.7F));
        ASSERT_EQ(play.selected_number, 4);
    }
    OpenSettings();
    ASSERT_EQ(SetData::Instance().*c.field, c.before);
    EXPECT_EQ(Mark(c.row, "open"), c.before);
    EXPECT_EQ(Mark(c.row, "close"), !c.before);
    EXPECT_FLOAT_EQ(KnobX(c.row), c.before ? SettingScene::kKnobOn : SettingScene::kKnobOff);
    if (c.observe) {
        EXPECT_EQ(c.observe(*this, play), c.before ? c.whenOn : c.whenOff) << "before the flip";
    }

    Flip(c.row);
    EXPECT_EQ(SetData::Instance().*c.field, !c.before);
    EXPECT_EQ(Mark(c.row, "open"), !c.before);
    EXPECT_EQ(Mark(c.row, "close"), c.before);
    EXPECT_FLOAT_EQ(KnobX(c.row), c.before ? SettingScene::kKnobOff : SettingScene::kKnobOn);
    if (c.observe) {
        EXPECT_EQ(c.observe(*this, play), c.before ? c.whenOff : c.whenOn)
            << "the effect shows while the screen is still open";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.row); });

TEST_F(SettingSceneTest, AFreshRecordShowsEverySwitchOnButScreenSleepAndTheTitles)
{
    OpenGame();
    OpenSettings();
    EXPECT_EQ(TextAt("Top/Text"), "Settings");
    EXPECT_EQ(TextAt("Content/Voice/Title"), "Sound");
    EXPECT_EQ(TextAt("Content/Voice/Content"), "");
    EXPECT_EQ(TextAt("Content/Error/Content"), "The game ends after 3 mistakes.");
    for (const char* row : {"Voice", "Timer", "Score", "Number", "Error", "Check", "HideNumber", "ShowNumber",
                            "ShowBlock", "ShowAllNumber", "RemoveNoteNumber"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Mark(row, "open"));
        EXPECT_FLOAT_EQ(KnobX(row), SettingScene::kKnobOn);
    }
    EXPECT_TRUE(Mark("ScreenSleep", "close"));
    EXPECT_FLOAT_EQ(KnobX("ScreenSleep"), SettingScene::kKnobOff);
}

TEST_F(SettingSceneTest, TheMistakeLimitLocksDetectionOnAndSwitchingItOffFreesIt)
{
    PlayScene& play = OpenGame();
    OpenSettings();
    REButton* check = Find("Content/Check")->GetComponent<REButton>();
    EXPECT_FALSE(check->Interactable()) << "locked while the limit is on";
    EXPECT_FLOAT_EQ(Find("Content/Check/Title")->GetComponent<zp::Text>()->GetColor().a, 0.5F);
    EXPECT_FLOAT_EQ(Find("Content/Check/GrayImage")->GetComponent<zp::Image>()->GetColor().a,
                    Find("Content/Error/GrayImage")->GetComponent<zp::Image>()->GetColor().a)
        << "a GrayImage keeps its alpha";
    Run("tap Content/Check\nwait 0.3\n");
    EXPECT_TRUE(SetData::Instance().check) << "a tap on the locked row does nothing";

    // Off: the running game loses its counter at once, detection goes off with it and unlocks.
    Flip("Error");
    EXPECT_FALSE(SetData::Instance().next_show_error);
    EXPECT_FALSE(SetData::Instance().current_show_error);
    EXPECT_FALSE(Shown("PlayArea/TopInfo/Mistake"));
    EXPECT_FALSE(SetData::Instance().check);
    EXPECT_FLOAT_EQ(KnobX("Check"), SettingScene::kKnobOff);
    EXPECT_TRUE(check->Interactable());
    EXPECT_FLOAT_EQ(Find("Content/Check/Title")->GetComponent<zp::Text>()->GetColor().a, 1.0F);
    Flip("Check");
    EXPECT_TRUE(SetData::Instance().check) << "detection alone can be switched on again";

    // On again: the notice once per game, the limit waits for the next game, detection locks on.
    Flip("Check");
    Flip("Error");
    EXPECT_TRUE(SetData::Instance().next_show_error);
    EXPECT_FALSE(SetData::Instance().current_show_error) << "the running game keeps playing without a limit";
    EXPECT_FALSE(Shown("PlayArea/TopInfo/Mistake"));
    EXPECT_TRUE(SetData::Instance().check);
    EXPECT_FALSE(check->Interactable());
    ASSERT_EQ(TopClass(), "MessageBox");
    EXPECT_EQ(TextAt("Back/Content"), "The mistake limit will apply from your next game.");
    Run("tap ButtonArea/OK/Image\nwait 0.6\n");
    ASSERT_EQ(TopClass(), "SettingScene");
    Flip("Error");
    Flip("Error");
    EXPECT_EQ(TopClass(), "SettingScene") << "no second notice in the same game";
    (void)play;
}

TEST_F(SettingSceneTest, TwoQuickTapsLeaveTheKnobAtTheFinalSide)
{
    OpenGame();
    OpenSettings();
    REButton* timer = Find("Content/Timer")->GetComponent<REButton>();
    timer->Press();
    Advance(0.05F);
    timer->Press();
    Advance(0.5F);
    EXPECT_TRUE(SetData::Instance().timer);
    EXPECT_FLOAT_EQ(KnobX("Timer"), SettingScene::kKnobOn);
    EXPECT_TRUE(Mark("Timer", "open"));
}

TEST_F(SettingSceneTest, ClosingResumesTheGameAndTheBackKeyClosesToo)
{
    OpenGame();
    OpenSettings();
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Pause) << "paused while the screen is open";
    Run("tap Top/BackButton\nwait 0.6\n");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);

    OpenSettings();
    Run("back\nwait 0.6\n");
    EXPECT_EQ(TopClass(), "PlayScene");
    EXPECT_EQ(PlayData::Instance().gameState, GameState::Playing);
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
