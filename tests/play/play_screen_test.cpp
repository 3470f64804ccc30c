// The play screen on a small headless window: how the board and the keys are laid out for each
// board, what the start animation, pausing, locking a number, wrong entries, keys and the ends of
// a game show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/localization_helper.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/random/random.hpp"
#include "platform/script/script.hpp"
#include "play/ends/failed_scene.hpp"
#include "play/ends/success_scene.hpp"
#include "play/view/board_colors.hpp"
#include "puzzle/steps/step_finder.hpp"
#include "records/challenge_data.hpp"
#include "records/plain/date.hpp"
#include "scenes/re_button_manager.hpp"
#include "tests/play/support/play_bed.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;
namespace headless = zs::platform::headless;
namespace script = zs::platform::script;
using GameFrame::Scenes::MySceneManager;

// Plays the play screen on a 270 by 480 headless window and checks what it shows as well as what
// the records hold. SetUp creates the harness and wires its world; Open then starts a new game and
// advances past the start animation, after which the helpers tap cells and number keys by their
// element paths. Answers come from the shared PlayData record, the board's content from the
// scene's Rules, and colours, scales and texts from the elements. Effects take time, so most
// checks follow an Advance long enough for the effect before them.
class PlayScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::HeadlessConfig config;
        config.width = 270;
        config.height = 480;
        auto made = headless::HeadlessHarness::Create(config);
        ASSERT_TRUE(made) << made.GetError().message;
        harness = std::move(made).Value();
        std::string why;
        ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
    }
    // Clears the global world pointer while the harness that owns the world is still alive; the
    // harness itself goes with the fixture.
    void TearDown() override { GameFrame::Base::GameWorld::Set(nullptr); }

    // A failed ASSERT in here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Open(SudoDifficulty difficulty, GameLook look = {})
    {
        scene = PlayBed::OpenNewGame(difficulty, look);
        ASSERT_NE(scene, nullptr);
        harness->Advance(1.5F);  // the opening effect and the start animation
    }
    // Another game over the record as it stands (no reset), dealt from the shared source.
    void OpenAnother(SudoDifficulty difficulty)
    {
        // Without a fixed seed the deal draws from the shared random source, which is what the
        // seeded tests below control.
        PlayScene::SetDealSeed(std::nullopt);
        scene = GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(
            PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        ASSERT_NE(scene, nullptr);
        scene->OnStart(difficulty);
        harness->Advance(1.5F);
    }
    // Counts the zeros of the dealt table in the record, where 0 stands for an open cell, and not
    // what the screen currently draws.
    static int EmptyCells()
    {
        int empty = 0;
        for (const Sudo& cell : PlayData::Instance().resource_table) {
            empty += cell.number == 0 ? 1 : 0;
        }
        return empty;
    }
    SingleSudo& Cell(int row, int col) { return *scene->sudos[row][col]; }
    zp::Element& Key(int number) { return *harness->Find("PlayArea/Number/" + std::to_string(number)); }
    const PlayData& Play() const { return PlayData::Instance(); }
    // The first empty cell's position and its answer.
    CellPos FirstEmpty() const
    {
        for (const CellPos pos : scene->Rules()->board().LayoutOrder()) {
            if (scene->Rules()->board().At(pos).number == 0) {
                return pos;
            }
        }
        return {};
    }
    void Select(CellPos pos) { ASSERT_TRUE(harness->Tap(PathOf(pos))); }
    // Turns a position into block and cell numbers. On the 9 board row 4, column 7 gives block 1 *
    // 3 + 2 = 5 and cell 1 * 3 + 1 = 4, so "5/4". On the 6 board, with blocks of 2 rows by 3
    // columns, row 3, column 4 gives block 1 * 2 + 1 = 3 and cell 4. The fixed 3 holds for both,
    // as their blocks are three cells wide.
    std::string PathOf(CellPos pos) const
    {
        const auto& board = scene->Rules()->board();
        const int block_index = (pos.row / board.BlockRows()) * (board.Side() / board.BlockCols()) +
                                pos.col / board.BlockCols();
        const int cell = (pos.row % board.BlockRows()) * 3 + pos.col % board.BlockCols();
        return "PlayArea/Sudo/" + std::to_string(block_index) + "/" + std::to_string(cell);
    }
    void Enter(int number) { ASSERT_TRUE(harness->Tap("PlayArea/Number/" + std::to_string(number))); }
    // The number after the right one, going round at the end: on a 9 board 4 gives 5 and 9 gives 9
    // % 9 + 1 = 1. It stays within the board's numbers and is never the answer.
    int WrongFor(CellPos pos) const { return Play().GetRightSudoNumber(pos.row, pos.col) % scene->degree_number + 1; }

    std::unique_ptr<headless::HeadlessHarness> harness;
    PlayScene* scene = nullptr;
};

// What one board and font size must produce: the side, the blocks in use, the cells in each, and
// the text sizes of numbers and notes.
struct BoardCase {
    SudoDifficulty difficulty;
    int side;
    int active_blocks;
    int cells_per_block;
    FontType font;
    float number_size;
    float note_size;
};

class PlayBoardShapeTest : public PlayScreenTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(PlayBoardShapeTest, LaysOutTheBoardKeysLinesAndTextSizes)
{
    const BoardCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.difficulty, {Theme::Normal, c.font}));
    EXPECT_EQ(scene->degree_number, c.side);
    zp::Element* board = harness->Find("PlayArea/Sudo");
    int blocks = 0;
    for (std::size_t b = 0; b < board->ChildCount(); ++b) {
        zp::Element& block = *board->Child(b);
        // The screen has more blocks than the 6 board needs. Those left over are switched off, and
        // their cells must not be counted.
        if (!block.ActiveSelf()) {
            continue;
        }
        ++blocks;
        int cells = 0;
        for (std::size_t j = 0; j < block.ChildCount(); ++j) {
            cells += block.Child(j)->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(cells, c.cells_per_block) << "block " << b;
    }
    EXPECT_EQ(blocks, c.active_blocks);
    for (int number = 1; number <= 9; ++number) {
        // A key needs two things to show: its number must exist on this board, and the rules must
        // not have hidden it, as they do for a used-up number.
        EXPECT_EQ(Key(number).ActiveSelf(), number <= c.side && scene->Rules()->NumberKeyShown(number)) << number;
    }
    EXPECT_EQ(harness->Find("PlayArea/Lines/number_6")->ActiveSelf(), c.side == 6);
    EXPECT_EQ(harness->Find("PlayArea/Lines/number_9")->ActiveSelf(), c.side == 9);
    for (int row = 0; row < c.side; ++row) {
        for (int col = 0; col < c.side; ++col) {
            ASSERT_NE(scene->sudos[row][col], nullptr);
            EXPECT_EQ(Cell(row, col).row, row);
            EXPECT_EQ(Cell(row, col).col, col);
            EXPECT_EQ(Cell(row, col).label->FontSize(), c.number_size);
        }
    }
    // Each cell keeps one note slot per number of the board, so 6 or 9 of them.
    EXPECT_EQ(Cell(0, 0).note_numbers.size(), static_cast<std::size_t>(c.side));
    auto* note = Cell(0, 0).grid->GetElement().Child(0)->GetComponent<zp::Text>();
    EXPECT_EQ(note->FontSize(), c.note_size);
}

// Both board sizes run with two fonts each, because text size depends on the board as well as the
// font: Max gives 90 on the 9 board and 130 on the 6 board.
INSTANTIATE_TEST_SUITE_P(Boards, PlayBoardShapeTest,
                         ::testing::Values(BoardCase{SudoDifficulty::Normal, 9, 9, 9, FontType::Normal, 80, 30},
                                           BoardCase{SudoDifficulty::Hard, 9, 9, 9, FontType::Max, 90, 32},
                                           BoardCase{SudoDifficulty::Infant, 6, 6, 6, FontType::Small, 90, 50},
                                           BoardCase{SudoDifficulty::Infant, 6, 6, 6, FontType::Max, 130, 70}));

TEST_F(PlayScreenTest, SixBoardBlockOneCoversRowsZeroToOneAndColumnsThreeToFive)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Infant));
    zp::Element* block = harness->Find("PlayArea/Sudo/1");
    // The six cells in use are two rows of three, so the second block must begin at column 3 and
    // stay in the top two rows.
    for (std::size_t j = 0; j < 6; ++j) {
        auto* cell = block->Child(j)->GetComponent<SingleSudo>();
        EXPECT_GE(cell->row, 0);
        EXPECT_LE(cell->row, 1);
        EXPECT_GE(cell->col, 3);
        EXPECT_LE(cell->col, 5);
    }
}

TEST_F(PlayScreenTest, ANewGameSelectsTheFirstEmptyCellAndRevealsEveryNumberAfterTheStartAnimation)
{
    // Open is not used here, as it would advance past the very animation whose beginning is
    // checked.
    scene = PlayBed::OpenNewGame(SudoDifficulty::Normal);
    ASSERT_NE(scene, nullptr);
    harness->Advance(0.05F);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 0.0F) << "hidden until the first wave reaches it";
    // Taken from the rules, which already hold the whole board while its numbers are still
    // invisible.
    const CellPos first = FirstEmpty();
    harness->Advance(1.5F);
    ASSERT_NE(scene->current_sudo, nullptr);
    EXPECT_EQ(scene->current_sudo->row, first.row);
    EXPECT_EQ(scene->current_sudo->col, first.col);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            EXPECT_EQ(Cell(row, col).label->GetColor().a, 1.0F) << row << "," << col;
        }
    }
    EXPECT_EQ(Cell(first.row, first.col).current_state, SingleSudoState::Current);
}

TEST_F(PlayScreenTest, DuringTheStartAnimationNoTapReachesTheBoard)
{
    scene = PlayBed::OpenNewGame(SudoDifficulty::Normal);
    harness->Advance(0.4F);  // opened, the start animation is running
    const CellPos first = FirstEmpty();
    // The tap itself finds the key and succeeds; what must not happen is an entry on the board.
    ASSERT_TRUE(harness->Tap("PlayArea/Number/1"));
    EXPECT_EQ(scene->Rules()->board().At(first).number, 0);
    // Together with the first 0.4 s this makes 1.6 s, past the end of the animation, so the same
    // kind of tap now counts.
    harness->Advance(1.2F);
    Enter(Play().GetRightSudoNumber(first.row, first.col));
    EXPECT_EQ(scene->Rules()->board().At(first).number, Play().GetRightSudoNumber(first.row, first.col));
}

TEST_F(PlayScreenTest, PausingHidesNumbersAndNotesAndResumingBringsBackTheHighlights)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    // Note mode goes on first, so the 1 becomes a note and the cell stays empty. Its slot is child
    // 0, which the check after pausing reads.
    ASSERT_TRUE(harness->Tap("Pencil/Button"));
    harness->Advance(0.2F);
    Enter(1);
    scene->ChangeGameState(GameState::Pause);
    harness->Advance(0.6F);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 0.0F);
    EXPECT_EQ(Cell(first.row, first.col).grid->GetElement().Child(0)->GetComponent<zp::Text>()->GetColor().a, 0.0F);
    EXPECT_TRUE(harness->Find("Play")->ActiveSelf()) << "the overlay covers the board";
    // The selected cell loses its highlight too, so the covered board does not show where the
    // player was.
    EXPECT_EQ(Cell(first.row, first.col).image->GetColor(), StateColor(SingleSudoState::Normal));
    const float clock = Play().trick;
    harness->Advance(0.5F);
    EXPECT_EQ(Play().trick, clock) << "the clock stands while paused";
    scene->ChangeGameState(GameState::Playing);
    harness->Advance(0.6F);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 1.0F);
    EXPECT_EQ(Cell(first.row, first.col).image->GetColor(), StateColor(SingleSudoState::Current));
    EXPECT_FALSE(harness->Find("Play")->ActiveSelf());
}

TEST_F(PlayScreenTest, ALongPressLocksItsNumberRaisedAndFilledWhileTheOthersStepBack)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    // Held for 0.7 s the key locks its number; the 0.1 s press further down is too short for that
    // and counts as a plain tap.
    ASSERT_TRUE(harness->Press("PlayArea/Number/4", 0.7F));
    EXPECT_EQ(scene->selected_number, 4);
    EXPECT_FLOAT_EQ(Key(4).Rect().LocalScale().x, 1.1F);
    EXPECT_FLOAT_EQ(Key(4).FindComponent<zp::Image>("Image")->FillAmount(), 1.0F);
    EXPECT_FLOAT_EQ(Key(5).Rect().LocalScale().x, 0.9F);
    EXPECT_FLOAT_EQ(Key(5).GetComponent<zp::Image>()->GetColor().a, 0.5F);
    // With a number locked the player picks cells for it, so no cell may stay selected.
    EXPECT_EQ(scene->current_sudo, nullptr) << "locking clears the selection";
    // A short press on another key ends the lock.
    ASSERT_TRUE(harness->Press("PlayArea/Number/5", 0.1F));
    EXPECT_EQ(scene->selected_number, 0);
    EXPECT_FLOAT_EQ(Key(4).Rect().LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(Key(4).FindComponent<zp::Image>("Image")->FillAmount(), 0.0F);
}

TEST_F(PlayScreenTest, AWrongEntryIsRedUnderlinedAndTakesOneMarker)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    // No cell is tapped first: a new game has already selected the first empty one.
    Enter(WrongFor(first));
    harness->Advance(0.3F);
    SingleSudo& cell = Cell(first.row, first.col);
    EXPECT_EQ(cell.Ink(), NumberInk::Error);
    EXPECT_EQ(cell.label->GetColor(), ErrorColor());
    EXPECT_TRUE(cell.GetElement().Find("Mark")->ActiveSelf()) << "told apart without colour";
    zp::Element* errors = harness->Find("PlayArea/TopInfo/Mistake/Errors");
    // Markers go from the last to the first: after one mistake child 2 has shrunk to nothing and
    // child 0 is untouched.
    EXPECT_FLOAT_EQ(errors->Child(2)->Rect().LocalScale().x, 0.0F);
    EXPECT_FLOAT_EQ(errors->Child(0)->Rect().LocalScale().x, 1.0F);
    // The right number is entered straight over the wrong one, and both signs of the mistake must
    // go with it.
    Enter(Play().GetRightSudoNumber(first.row, first.col));
    EXPECT_EQ(cell.Ink(), NumberInk::Player);
    EXPECT_FALSE(cell.GetElement().Find("Mark")->ActiveSelf());
}

TEST_F(PlayScreenTest, TheThirdMistakePopsUpTheFailedDialogAndASecondChanceTakesTheEntryBack)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    for (int i = 0; i < 3; ++i) {
        Enter(WrongFor(first));
        // The first two wrong entries are wiped so that the cell can take another. The third
        // stays, because it ends the game and Revive is to take it back.
        if (i < 2) {
            ASSERT_TRUE(harness->Tap("PlayArea/Functions/Wipe"));
            harness->Advance(0.2F);
        }
    }
    harness->Advance(0.5F);
    EXPECT_EQ(Play().gameState, GameState::Failed);
    EXPECT_NE(dynamic_cast<FailedScene*>(MySceneManager::Instance().TopScene()), nullptr);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 0.0F) << "the board is hidden under the dialog";
    // The second chance forgives one of the three mistakes, so two remain counted, the last entry
    // is gone and one marker stands again.
    scene->Revive(true);
    harness->Advance(0.5F);
    EXPECT_EQ(Play().gameState, GameState::Playing);
    EXPECT_EQ(Play().CountedMistakes(), 2);
    EXPECT_EQ(scene->Rules()->board().At(first).number, 0);
    EXPECT_FLOAT_EQ(harness->Find("PlayArea/TopInfo/Mistake/Errors")->Child(0)->Rect().LocalScale().x, 1.0F);
}

TEST_F(PlayScreenTest, SolvingTheBoardPlaysTheWinAndReplacesTheStackWithTheSuccessScreen)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Infant));
    for (const CellPos pos : scene->Rules()->board().LayoutOrder()) {
        if (scene->Rules()->board().At(pos).number == 0) {
            Select(pos);
            Enter(Play().GetRightSudoNumber(pos.row, pos.col));
        }
    }
    // The record says Success as soon as the last number is in, before the win wave has played.
    EXPECT_EQ(Play().gameState, GameState::Success);
    harness->Advance(2.0F);
    EXPECT_FALSE(GameFrame::UIs::REButtonManager::Instance().IsBusying()) << "the guard is released";
    EXPECT_NE(dynamic_cast<SuccessScene*>(MySceneManager::Instance().TopScene()), nullptr);
    // The success screen replaced the stack instead of lying on top, so going back cannot lead to
    // the finished board.
    EXPECT_EQ(MySceneManager::Instance().scenes.size(), 1U);
}

// The largest scale of a number on the board now (1 when no number is enlarged).
float LargestNumberScale(const PlayScene& scene)
{
    float largest = 0;
    for (const auto& line : scene.sudos) {
        for (const SingleSudo* cell : line) {
            // Passes over places that hold no cell or no label, so it can be used on a 6 board as
            // well as on a 9 board.
            if (cell != nullptr && cell->label != nullptr) {
                largest = std::max(largest, cell->label->GetElement().Rect().LocalScale().x);
            }
        }
    }
    return largest;
}

TEST_F(PlayScreenTest, TheWaveOfACompletedRowEnlargesItsNumbersAndShrinksEveryOneBackToItsSize)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const int row = FirstEmpty().row;
    std::vector<CellPos> open;
    for (int col = 0; col < 9; ++col) {
        if (scene->Rules()->board().At({row, col}).number == 0) {
            open.push_back({row, col});
        }
    }
    // Two open cells are needed: at least one to fill beforehand, and one to hold back so that its
    // entry completes the row.
    ASSERT_GE(open.size(), 2U);
    // Stops before the last open cell. Comparing i + 1 with the size, instead of i with size - 1,
    // also stays right for an empty list, where an unsigned size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(Select(open[i]));
        ASSERT_NO_FATAL_FAILURE(Enter(Play().GetRightSudoNumber(open[i].row, open[i].col)));
    }
    harness->Advance(2.0F);  // the waves of the units those entries completed are over
    // Confirms that no earlier wave is still running, so any enlargement seen below belongs to the
    // last entry.
    ASSERT_FLOAT_EQ(LargestNumberScale(*scene), 1.0F);

    ASSERT_NO_FATAL_FAILURE(Select(open.back()));
    ASSERT_NO_FATAL_FAILURE(Enter(Play().GetRightSudoNumber(open.back().row, open.back().col)));
    float largest = 0;
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s of frames
        harness->Advance(1.0F / 60.0F);
        // The peak of the wave passes within a few frames, so the largest scale is gathered frame
        // by frame instead of looked up at the end.
        largest = std::max(largest, LargestNumberScale(*scene));
    }
    EXPECT_GT(largest, 1.1F) << "the wave ran";
    EXPECT_FLOAT_EQ(LargestNumberScale(*scene), 1.0F) << "every number is back to its size";
}

TEST_F(PlayScreenTest, TheWinWaveShrinksEveryNumberBackBeforeTheSuccessScreenReplacesTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Infant));
    std::vector<CellPos> open;
    for (const CellPos pos : scene->Rules()->board().LayoutOrder()) {
        if (scene->Rules()->board().At(pos).number == 0) {
            open.push_back(pos);
        }
    }
    ASSERT_FALSE(open.empty());
    // The last open cell is left for later, as its entry wins the game and starts the wave to be
    // watched.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(Select(open[i]));
        ASSERT_NO_FATAL_FAILURE(Enter(Play().GetRightSudoNumber(open[i].row, open[i].col)));
    }
    harness->Advance(2.0F);
    ASSERT_NO_FATAL_FAILURE(Select(open.back()));
    ASSERT_NO_FATAL_FAILURE(Enter(Play().GetRightSudoNumber(open.back().row, open.back().col)));
    ASSERT_EQ(Play().gameState, GameState::Success);

    // Frame by frame while the board is on screen: the scale of its numbers in its last frame.
    const zp::ObjectId board = scene->Id();
    float largest = 0;
    float last = 0;
    // The lookup comes before each use of the scene, so the loop ends as soon as the board is
    // gone. The limit of 120 frames, or 2 s, ends it if the board never goes.
    for (int frame = 0; frame < 120 && harness->GetWorld().FindComponentById(board) != nullptr; ++frame) {
        // Measured before the time advances, so after the loop `last` holds the scale from the
        // board's final frame.
        last = LargestNumberScale(*scene);
        largest = std::max(largest, last);
        harness->Advance(1.0F / 60.0F);
    }
    ASSERT_EQ(harness->GetWorld().FindComponentById(board), nullptr) << "the success screen replaced the board";
    EXPECT_GT(largest, 1.1F) << "the wave ran";
    EXPECT_FLOAT_EQ(last, 1.0F) << "every number was back to its size";
}

TEST_F(PlayScreenTest, WithHideNumberOnAUsedUpNumberHidesItsKey)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Infant));
    for (const CellPos pos : scene->Rules()->board().LayoutOrder()) {
        const std::int32_t answer = Play().GetRightSudoNumber(pos.row, pos.col);
        // Fills in the 1 wherever it is the answer and the cell is open. After that all the ones
        // are placed and nothing else has been entered.
        if (answer == 1 && scene->Rules()->board().At(pos).number == 0) {
            Select(pos);
            Enter(1);
        }
    }
    EXPECT_FALSE(Key(1).ActiveSelf());
    EXPECT_TRUE(Key(2).ActiveSelf());
}

TEST_F(PlayScreenTest, KeysActAsTheScreensButtons)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    // Presses the key and lets a short time pass so its effect can be read. The parsed name is
    // used without a check, so it must be one the parser knows.
    const auto key = [this](const char* name) {
        harness->KeyPress(*script::ParseKeyName(name));
        harness->Advance(0.05F);
    };
    // The temporary string lives until the whole call is over, so the pointer passed from it stays
    // valid inside the lambda.
    key(std::to_string(Play().GetRightSudoNumber(first.row, first.col)).c_str());
    EXPECT_EQ(scene->Rules()->board().At(first).number, Play().GetRightSudoNumber(first.row, first.col))
        << "a digit enters like its key";
    key("ctrl+z");
    EXPECT_EQ(scene->Rules()->board().At(first).number, 0) << "ctrl+z undoes";
    key("Right");
    // The selection goes round at the edge: from column 8 the Right key leads to (8 + 1) % 9 = 0
    // in the same row.
    const CellPos right{first.row, (first.col + 1) % 9};
    EXPECT_EQ(scene->current_sudo, &Cell(right.row, right.col));
    key("N");
    EXPECT_TRUE(scene->note);
    EXPECT_TRUE(harness->Find("Pencil/On")->ActiveSelf());
    // Back to the first cell, which the undo has emptied. In note mode the next digit becomes a
    // note there.
    key("Left");
    key("3");
    // Number 3 has its slot at index 2, and the slot holds the number itself while the note is set
    // and 0 when it is not.
    EXPECT_EQ(Cell(first.row, first.col).note_numbers[2], 3);
    key("Backspace");
    EXPECT_EQ(Cell(first.row, first.col).note_numbers[2], 0);
    // The hint writes the answer although note mode is still on, and it uses up the one free hint.
    key("H");
    EXPECT_EQ(scene->Rules()->board().At(first).number, Play().GetRightSudoNumber(first.row, first.col));
    EXPECT_EQ(Play().hint_number, 0);
}

TEST_F(PlayScreenTest, ContinuingASavedGameShowsItAtOnceWithItsScoreMistakesAndSelection)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    Select(first);
    Enter(WrongFor(first));
    // Closing the scene does not end the game; the record keeps the board, score, mistakes and
    // selection for the next scene to read.
    MySceneManager::Instance().Close(scene);
    harness->Advance(0.2F);
    const std::int32_t score = Play().score;
    auto* again = MySceneManager::Instance().Popup<PlayScene>(PlayScene::kTemplate);
    ASSERT_NE(again, nullptr);
    // The bool form of OnStart works on the stored game: false goes on with it, true starts the
    // same puzzle over.
    again->OnStart(false);
    // Cell() reads the board through `scene`, so the member must point to the new scene before the
    // checks below.
    scene = again;
    harness->Advance(0.1F);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 1.0F) << "no start animation";
    EXPECT_EQ(scene->current_sudo, &Cell(first.row, first.col));
    EXPECT_EQ(Cell(first.row, first.col).Ink(), NumberInk::Error);
    EXPECT_FLOAT_EQ(harness->Find("PlayArea/TopInfo/Mistake/Errors")->Child(2)->Rect().LocalScale().x, 0.0F);
    // The score is looked for as a part of the text, since the element may show a label along with
    // the number.
    EXPECT_NE(harness->Find("PlayArea/TopInfo/Score")->GetComponent<zp::Text>()->Content().find(std::to_string(score)),
              std::string::npos);
}

// WCAG contrast of two opaque colours.
float Contrast(zp::Color a, zp::Color b)
{
    // Undoes the sRGB curve of one channel, which the luminance below needs: the weights apply to
    // linear light.
    const auto lin = [](float c) { return c <= 0.03928F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); };
    const auto lum = [&](zp::Color c) { return 0.2126F * lin(c.r) + 0.7152F * lin(c.g) + 0.0722F * lin(c.b); };
    const float la = lum(a), lb = lum(b);
    // The lighter colour is always on top, so the order of the arguments does not matter. Black
    // against white gives 1.05 / 0.05 = 21, the highest value, and equal colours give 1.
    return (std::max(la, lb) + 0.05F) / (std::min(la, lb) + 0.05F);
}

class ClashTest : public PlayScreenTest, public ::testing::WithParamInterface<Theme> {};

TEST_P(ClashTest, TheGivenAWrongEntryClashesWithStandsApartAndStaysReadable)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal, {GetParam(), FontType::Normal}));
    const CellPos first = FirstEmpty();
    // A given in the same row: entering its number is a clash.
    CellPos given{-1, -1};
    // Stops at the first given of the row; the start value of -1 marks that none has been found,
    // which the check after the loop turns into a failure.
    for (int col = 0; col < 9 && given.row < 0; ++col) {
        if (scene->Rules()->IsGiven({first.row, col})) {
            given = {first.row, col};
        }
    }
    ASSERT_GE(given.row, 0);
    const int number = scene->Rules()->board().At(given).number;
    // The given already stands in this row, so its number cannot be the answer here and the entry
    // is sure to be a mistake.
    Enter(number);
    harness->Advance(0.3F);
    // The selection moves on to a cell of another row, column and block.
    const CellPos away{(first.row + 4) % 9, (first.col + 4) % 9};
    ASSERT_TRUE(harness->Tap("PlayArea/Sudo/" + std::to_string(away.row / 3 * 3 + away.col / 3) + "/" +
                             std::to_string(away.row % 3 * 3 + away.col % 3)));
    harness->Advance(0.3F);
    SingleSudo& clash = Cell(given.row, given.col);
    const zp::Color wash = clash.image->GetColor();
    EXPECT_EQ(wash, ClashColor());
    for (PartPoint other : {PartPoint::SudoBack, PartPoint::SudoRepeat, PartPoint::SudoHint, PartPoint::SudoCurrent}) {
        const zp::Color c = GetColor(other);
        // The straight-line distance between the two colours in red, green and blue, each from 0
        // to 1.
        const float apart = std::hypot(wash.r - c.r, wash.g - c.g, wash.b - c.b);
        EXPECT_GT(apart, 0.12F) << "told apart from palette slot " << static_cast<int>(other);
    }
    // WCAG asks for 4.5 for normal text and 3 for large text; the wrong number itself is held to
    // the lower figure below.
    EXPECT_GE(Contrast(clash.label->GetColor(), wash), 4.5F) << "the given's number stays readable";
    EXPECT_GE(Contrast(ErrorColor(), GetColor(PartPoint::SudoBack)), 3.0F);
    EXPECT_TRUE(harness->Screenshot(std::string("screens/play_clash_") + std::to_string(static_cast<int>(GetParam())) +
                                    ".png"));
    // Putting the entry right takes the wash away.
    ASSERT_TRUE(harness->Tap("PlayArea/Sudo/" + std::to_string(first.row / 3 * 3 + first.col / 3) + "/" +
                             std::to_string(first.row % 3 * 3 + first.col % 3)));
    Enter(Play().GetRightSudoNumber(first.row, first.col));
    harness->Advance(0.3F);
    EXPECT_NE(clash.image->GetColor(), ClashColor());
}

INSTANTIATE_TEST_SUITE_P(Themes, ClashTest, ::testing::Values(Theme::Normal, Theme::Yellow, Theme::Night));

TEST_F(PlayScreenTest, TheEmphasisedNoteStandsOutFromTheOtherNotesInEveryTheme)
{
    for (Theme theme : {Theme::Normal, Theme::Yellow, Theme::Night}) {
        // No game is open here: the colours are looked up from the current theme at each call, so
        // setting it is enough.
        GameData::Instance().theme = theme;
        const zp::Color emphasised = NoteEmphasisColor();
        const zp::Color back = GetColor(PartPoint::SudoBack);
        EXPECT_NE(emphasised, GetColor(PartPoint::SudoNote)) << static_cast<int>(theme);
        // A plain weighted sum without undoing the sRGB curve, unlike Contrast above, so 0.3 is a
        // distance in brightness and not a contrast ratio.
        const auto luminance = [](zp::Color c) { return 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b; };
        EXPECT_GT(std::abs(luminance(emphasised) - luminance(back)), 0.3F) << static_cast<int>(theme);
    }
}

}  // namespace
}  // namespace Zelto::Sudoku::testing

namespace Zelto::Sudoku::testing {
namespace {

TEST_F(PlayScreenTest, ADailyChallengeShowsItsDateAndMarkAndNoScore)
{
    // Resetting comes first, as it would wipe the challenge date set in the next line. Open is not
    // used because it takes no date.
    PlayBed::ResetRecords({});
    GameData::Instance().challengeData.SetCurrentChallenge(Date(2026, 12, 22));
    PlayScene::SetDealSeed(7);
    scene = MySceneManager::Instance().Popup<PlayScene>(PlayScene::kTemplate);
    ASSERT_NE(scene, nullptr);
    scene->OnStart(SudoDifficulty::Challenge);
    harness->Advance(1.5F);
    // The heading leaves out the year of the date set above.
    EXPECT_EQ(harness->Find("PlayArea/TopInfo/Mode/Text")->GetComponent<zp::Text>()->Content(), "December 22");
    EXPECT_TRUE(harness->Find("PlayArea/TopInfo/Mode/Image")->ActiveSelf());
    EXPECT_FALSE(harness->Find("PlayArea/TopInfo/Score")->ActiveSelf());
}

TEST_F(PlayScreenTest, RestartingKeepsThePuzzleAndPlaysTheStartAnimationAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    // The dealt numbers as a value of their own, to compare with the record after the restart has
    // rewritten it.
    const Grid puzzle = Play().GetResourceTable();
    const CellPos first = FirstEmpty();
    Enter(WrongFor(first));
    MySceneManager::Instance().Close(scene);
    harness->Advance(0.2F);
    scene = MySceneManager::Instance().Popup<PlayScene>(PlayScene::kTemplate);
    ASSERT_NE(scene, nullptr);
    // A restart clears the player's part of the record, so the mistake made above no longer counts
    // and its marker is back, while the dealt numbers stay.
    scene->OnStart(true);
    harness->Advance(0.05F);
    EXPECT_EQ(Cell(0, 0).label->GetColor().a, 0.0F) << "the start animation reveals the numbers again";
    harness->Advance(1.5F);
    EXPECT_EQ(Play().GetResourceTable(), puzzle);
    EXPECT_EQ(Play().real_error_number, 0);
    EXPECT_EQ(scene->Rules()->board().At(first).number, 0);
    EXPECT_FLOAT_EQ(harness->Find("PlayArea/TopInfo/Mistake/Errors")->Child(2)->Rect().LocalScale().x, 1.0F);
}

}  // namespace
}  // namespace Zelto::Sudoku::testing

namespace Zelto::Sudoku::testing {
namespace {

TEST_F(PlayScreenTest, ThreeAbandonedGamesMakeTheVeryNextBoardOfTheirDifficultyEasier)
{
    // A fixed seed: now and then a drawn puzzle cannot be filled back to the exact count and
    // keeps one cell more open, which is not what this test is about.
    zp::SharedRandom().Seed(5);
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Hard));
    EXPECT_EQ(EmptyCells(), 41);
    for (int abandoned = 1; abandoned <= 3; ++abandoned) {
        SCOPED_TRACE(abandoned);
        ASSERT_NO_FATAL_FAILURE(OpenAnother(SudoDifficulty::Hard));
        // Each new game leaves the one before unfinished. The deals after one and two abandoned
        // games still have 41 open cells; the deal after the third has 39, two numbers more to
        // start from.
        EXPECT_EQ(EmptyCells(), abandoned < 3 ? 41 : 39) << "the abandoned game is counted before the deal";
    }
}

TEST_F(PlayScreenTest, TheSharedSeedRepeatsTheDeal)
{
    const auto deal = [this] {
        // Fresh records for each deal, so that its result depends on the random source and not on
        // games counted before it.
        PlayBed::ResetRecords({});
        OpenAnother(SudoDifficulty::Normal);
        return RecordToJson(PlayData::Instance().resource_table).dump();
    };
    zp::SharedRandom().Seed(42);
    const std::string first = deal();
    // Drawn without seeding again, so it continues the same sequence and must give another board
    // than the first.
    const std::string other = deal();
    zp::SharedRandom().Seed(42);
    EXPECT_TRUE(deal() == first) << "the same seed deals the same boards";
    EXPECT_FALSE(other == first) << "the next deal of the same run differs";
}

// The board a game shows, as the step finder reads it.
Grid Shown(const PlayScene& scene) { return ShownBoard(const_cast<PlayScene&>(scene).Rules()->board()); }

TEST_F(PlayScreenTest, ALongPressOnHintExplainsTheNextStepWithoutUsingAHintOrWriting)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const Grid before = Shown(*scene);
    const std::int32_t hints = Play().hint_number;
    const std::int32_t score = Play().score;
    // Held for 0.8 s the button explains instead of spending a hint, which the unchanged count at
    // the end confirms.
    ASSERT_TRUE(harness->Press("PlayArea/Functions/Hint/Button", 0.8F));
    harness->Advance(0.5F);  // the button's click arrives after its sound
    ASSERT_TRUE(scene->StepGuideOpen());
    zp::Element* panel = harness->Find("PlayArea/StepPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    // The expected step is worked out separately, from the board as it was before the press and
    // the solution, and then compared with the panel.
    const Step step = FindNextStep(before, Play().GetRightTable());
    ASSERT_TRUE(step.Places()) << "a dealt board opens with a single";
    const auto text = [&](const char* part) {
        return harness->Find(std::string("PlayArea/StepPanel/") + part)->GetComponent<zp::Text>()->Content();
    };
    EXPECT_EQ(text("Title"),
              GameFrame::Common::LocalizationHelper::Text("Technique_" + std::string(TechniqueName(step.technique))));
    // The result goes on a line of its own, so a line break in the body tells whether it is shown
    // yet.
    EXPECT_EQ(text("Body").find('\n'), std::string::npos) << "the reasons come first, without the result";
    // Cells are numbered row by row from 0: cell 41 is row 41 / 9 = 4, column 41 % 9 = 5.
    const CellPos target{step.cell / 9, step.cell % 9};
    EXPECT_NE(Cell(target.row, target.col).current_state, SingleSudoState::Current) << "the result is not shown yet";

    harness->KeyPress(*script::ParseKeyName("Enter"));
    harness->Advance(0.1F);
    EXPECT_NE(text("Body").find('\n'), std::string::npos) << "the second press adds the result";
    EXPECT_EQ(Cell(target.row, target.col).current_state, SingleSudoState::Current);

    EXPECT_EQ(Shown(*scene), before) << "nothing is written";
    EXPECT_EQ(Play().hint_number, hints);
    EXPECT_EQ(Play().score, score);
    // Back has two meanings on this screen. With the panel open it closes just the panel; without
    // it, it leaves for home.
    harness->Back();
    harness->Advance(0.5F);
    EXPECT_FALSE(scene->StepGuideOpen()) << "Escape closes the panel";
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_EQ(PlayScene::Instance(), scene) << "and stays in the game";
    EXPECT_EQ(Play().hint_number, hints);
}

TEST_F(PlayScreenTest, TheNextStepReportsAWrongEntryFirstAndAnyMoveClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    ASSERT_NO_FATAL_FAILURE(Enter(WrongFor(first)));
    harness->Advance(0.3F);
    harness->KeyPress(*script::ParseKeyName("question"));
    harness->Advance(0.1F);
    ASSERT_TRUE(scene->StepGuideOpen());
    const auto* title = harness->Find("PlayArea/StepPanel/Title")->GetComponent<zp::Text>();
    EXPECT_EQ(title->Content(), "Wrong entry");
    EXPECT_EQ(Cell(first.row, first.col).current_state, SingleSudoState::Repeat) << "the wrong cell is marked";
    // FirstEmpty now gives another cell, because the first one holds the wrong number and is no
    // longer empty.
    ASSERT_NO_FATAL_FAILURE(Select(FirstEmpty()));
    harness->Advance(0.1F);
    EXPECT_FALSE(scene->StepGuideOpen()) << "a move closes the panel";
    harness->KeyPress(*script::ParseKeyName("shift+h"));
    harness->Advance(0.1F);
    EXPECT_TRUE(scene->StepGuideOpen());
    // The one free hint is still there, so neither way of opening the panel has spent it.
    EXPECT_EQ(Play().hint_number, 1) << "Shift+H is not the Hint key";
}

TEST_F(PlayScreenTest, AutomaticNotesFillEveryEmptyCellWithItsCandidatesAndOneUndoRestoresTheNotesBefore)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    const CellPos first = FirstEmpty();
    const auto key = [this](const char* name) {
        harness->KeyPress(*script::ParseKeyName(name));
        harness->Advance(0.05F);
    };
    key("N");
    key("3");  // a note of the player's own, which the automatic notes replace
    key("N");
    // A reference to the live board, so each later read sees the current notes. The grid taken
    // below is a copy and keeps the state before the long press.
    const auto& board = scene->Rules()->board();
    const std::vector<std::int32_t> own = board.NoteNumbers(first);
    ASSERT_EQ(own, std::vector<std::int32_t>{3});
    const Grid shown = Shown(*scene);
    const std::int32_t score = Play().score;
    // Compared afterwards to show that filling all the cells adds a single undo step, which is why
    // one ctrl+z can take everything back.
    const std::size_t steps = Play().steps.size();

    ASSERT_TRUE(harness->Press("PlayArea/Functions/Pencil/Button", 0.8F));
    harness->Advance(0.5F);
    EXPECT_FALSE(scene->note) << "the long press does not switch note mode";
    EXPECT_EQ(Shown(*scene), shown) << "entries are untouched";
    EXPECT_EQ(Play().score, score);
    EXPECT_EQ(Play().steps.size(), steps + 1) << "one undo step";
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (shown.At(row, col) != 0) {
                EXPECT_FALSE(board.HasNotes({row, col}));
                continue;
            }
            // The candidates are worked out here from the rules of the game, without the code
            // under test: a number fits if its row, column and block do not show it yet.
            std::vector<std::int32_t> candidates;
            for (int v = 1; v <= 9; ++v) {
                bool seen = false;
                for (int k = 0; k < 9; ++k) {
                    // As k runs from 0 to 8 this visits the nine cells of the block. For row 4,
                    // column 7 and k = 5 it reads row 3 + 1 = 4, column 6 + 2 = 8.
                    const int br = row / 3 * 3 + k / 3, bc = col / 3 * 3 + k % 3;
                    seen = seen || shown.At(row, k) == v || shown.At(k, col) == v || shown.At(br, bc) == v;
                }
                if (!seen) candidates.push_back(v);
            }
            EXPECT_EQ(board.NoteNumbers({row, col}), candidates) << "row " << row << " column " << col;
            EXPECT_EQ(Cell(row, col).note_numbers.size(), 9u);
        }
    }
    key("ctrl+z");
    EXPECT_EQ(board.NoteNumbers(first), own) << "undo gives back the notes before";
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            // The player had notes in the first cell alone, so the undo must leave the others
            // without any.
            if (CellPos{row, col} != first) {
                EXPECT_FALSE(board.HasNotes({row, col})) << "row " << row << " column " << col;
            }
        }
    }
    EXPECT_EQ(Shown(*scene), shown);
    key("shift+n");
    EXPECT_TRUE(board.HasNotes(first)) << "Shift+N fills them too";
}

TEST_F(PlayScreenTest, AHintStillRevealsTheSelectedCellAndSaysHowItFollows)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    // A cell that follows now by a single: on a level that asks for more, not every empty one does.
    CellPos first = FirstEmpty();
    const Grid dealt = Play().GetResourceTable();
    const Grid answer = Play().GetRightTable();
    for (const CellPos pos : scene->Rules()->board().LayoutOrder()) {
        const int cell = pos.row * 9 + pos.col;
        // Asks whether the answer of this open cell follows from the dealt numbers. Nothing has
        // been entered yet, so the dealt table is also the current board.
        if (dealt.cells[static_cast<std::size_t>(cell)] == 0 &&
            ExplainPlacement(dealt, cell, answer.cells[static_cast<std::size_t>(cell)])) {
            first = pos;
            break;
        }
    }
    ASSERT_NO_FATAL_FAILURE(Select(first));
    ASSERT_TRUE(harness->Tap("PlayArea/Functions/Hint/Button"));
    harness->Advance(0.5F);
    EXPECT_EQ(scene->Rules()->board().At(first).number, Play().GetRightSudoNumber(first.row, first.col));
    // The tap has spent the free hint, unlike the long press on the same button, which costs
    // nothing.
    EXPECT_EQ(Play().hint_number, 0);
    EXPECT_FALSE(scene->StepGuideOpen()) << "a tap is the hint, not the next step";
    zp::Element* line = harness->Find("PlayArea/HintReason");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->ActiveInHierarchy()) << "a dealt board's cell follows by a single";
    EXPECT_FALSE(line->GetComponent<zp::Text>()->Content().empty());
    ASSERT_TRUE(harness->Tap("TopArea/PauseButton"));
    harness->Advance(0.8F);
    EXPECT_FALSE(line->ActiveInHierarchy()) << "the line goes with the hidden board";
    ASSERT_TRUE(harness->Tap("ContinueButton/Image"));
    harness->Advance(0.8F);
    EXPECT_TRUE(line->ActiveInHierarchy()) << "and comes back with it";
    // Selecting another cell is already a move, so no entry is needed to take the line away.
    ASSERT_NO_FATAL_FAILURE(Select(FirstEmpty()));
    harness->Advance(0.1F);
    EXPECT_FALSE(line->ActiveInHierarchy()) << "the next move takes the line away";
}

// The daily board of a date: the same for every player (fresh records, any source), another on
// another date, and never dealt again once a player's record holds it.
TEST_F(PlayScreenTest, EveryPlayerMeetsTheSameDailyBoardAndADayIsDealtOnce)
{
    // Opens the challenge of a date and returns its board. `fresh` wipes the records first and so
    // stands for another player; without it the stored games stay. A scene left from an earlier
    // call is closed before the next one opens.
    const auto open_day = [&](const Date& date, std::uint64_t seed, bool fresh) {
        if (scene != nullptr) {
            MySceneManager::Instance().Close(scene);
            harness->Advance(1.0F);
            scene = nullptr;
        }
        if (fresh) PlayBed::ResetRecords({});
        ChallengeData::Instance().SetCurrentChallenge(date);
        PlayScene::SetDealSeed(seed);
        scene = MySceneManager::Instance().Popup<PlayScene>(PlayScene::kTemplate,
                                                            &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        EXPECT_NE(scene, nullptr);
        if (scene != nullptr) scene->OnStart(SudoDifficulty::Challenge);
        harness->Advance(1.5F);
        // The puzzle's 81 characters, with a dot for each open cell, followed by the 81 of its
        // solution, so two results are equal only if both grids are.
        return GridToText(PlayData::ChallengeInstance().GetResourceTable()) +
               GridToText(PlayData::ChallengeInstance().GetRightTable());
    };
    const Date day{2027, 1, 3};
    const std::string first = open_day(day, 7, true);
    EXPECT_NE(first.find('.'), std::string::npos) << "a board was dealt: " << first;
    // The seed differs and the records are new, so the date is the one thing these two calls
    // share.
    EXPECT_EQ(open_day(day, 123456789, true), first) << "another player, another source, the same day";
    EXPECT_NE(open_day({2027, 1, 4}, 7, true), first) << "the next day";

    // A player who began a day on another board (an older set) keeps it after losing the game.
    const std::string other = open_day({2027, 1, 5}, 7, true);
    // Splits the text at character 81 into puzzle and solution and deals them as the challenge, so
    // the record holds the board of another day.
    DealNewGame(SudoDifficulty::Challenge, *ParseGridText(other.substr(0, 81)), *ParseGridText(other.substr(81)));
    PlayData::ChallengeInstance().gameState = GameState::Failed;
    ChallengeData::Instance().challenge_list.back().challenge_date = day;  // the stored board now belongs to `day`
    // The records are kept this time. The day must bring back the stored board although the game
    // on it was lost, and must not deal the date's own.
    EXPECT_EQ(open_day(day, 7, false), other);
}

class PlayLeaveTest : public PlayScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayLeaveTest, TheCloseButtonAndTheBackKeyGoHomeLeavingTheGameToContinue)
{
    ASSERT_NO_FATAL_FAILURE(Open(SudoDifficulty::Normal));
    // The parameter picks the way out: true uses the back key, false taps the close button. What
    // follows must hold for both.
    if (GetParam()) {
        harness->Back();
    } else {
        ASSERT_TRUE(harness->Tap("TopArea/CloseButton"));
    }
    harness->Advance(1.0F);
    // Leaving is not pausing: the state stays Playing, so the game can be continued later.
    EXPECT_EQ(Play().gameState, GameState::Playing) << "the game stays as it was";
    ASSERT_NE(MySceneManager::Instance().TopScene(), nullptr);
    EXPECT_EQ(MySceneManager::Instance().TopScene()->ClassName(), "MainScene");
    EXPECT_EQ(PlayScene::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayLeaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
}  // namespace Zelto::Sudoku::testing
