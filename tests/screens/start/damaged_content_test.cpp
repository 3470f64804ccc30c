// Damaged content in the bundles: a puzzle set that cannot deal still gives a game that can be
// won, a language file that cannot be read is named and its texts come from English, and a screen
// template that cannot be read ends the run the way an unreadable bundle does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/view/text.hpp"
#include "puzzle/exact_solver.hpp"
#include "records/format/record_text.hpp"
#include "tests/screens/support/altered_bundles.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"

namespace Zelto::Sudoku {
namespace {

using testing::AlteredBundles;
using testing::CountingStore;
using testing::GameRun;
using testing::kReturningPlayer;
using testing::RunSettings;
using testing::StoreRecord;
namespace zp = zs::platform;

// Builds the board the solver checks from the cell list a saved game holds. Each cell brings its
// own row and col, so the order of the list does not matter, and if two entries name one cell the
// later number stays.
Grid GridOf(const std::vector<Sudo>& table)
{
    Grid grid(9);
    for (const Sudo& cell : table) {
        grid.At(cell.row, cell.col) = cell.number;
    }
    return grid;
}

// A returning player's run on the altered bundles, loaded up to the home screen.
struct ReturningPlayerRun {
    // Both arguments come from helper functions so that the record and the settings are ready
    // before GameRun is constructed; the constructor body would be too late for either.
    explicit ReturningPlayerRun(const AlteredBundles& bundles) : run(Stored(store), On(bundles))
    {
        run.FinishLoading();
    }

    // Hands the same store back after writing the record, which lets the write happen inside the
    // initializer list.
    static CountingStore& Stored(CountingStore& store)
    {
        StoreRecord(store, kReturningPlayer);
        return store;
    }
    // Also used by the language test, which adds a language to these settings before it builds its
    // own run.
    static RunSettings On(const AlteredBundles& bundles)
    {
        RunSettings settings;
        settings.streamingAssets = bundles.Folder();
        return settings;
    }

    // Must stay declared before run: members are built in declaration order, and run's initializer
    // already writes to the store and takes it.
    CountingStore store;
    GameRun run;
};

// Every row of each answer is 1..9 and every given agrees with it, so the set reader keeps the entry;
// its columns hold one number nine times.
std::string SetWithAnswersThatAreNotBoards()
{
    std::string rows, givens;
    // Index i is row i / 9, column i % 9. The answers repeat 1..9 in each row, so i = 0, 9 and 18
    // all give 1 in column 0. Givens stand at even i only: 0 gives 1, 1 gives 0 (empty), 2 gives
    // 3, which makes 41 givens and 40 empty cells.
    for (int i = 0; i < 81; ++i) {
        rows += (i == 0 ? "" : ",") + std::to_string(i % 9 + 1);
        givens += (i == 0 ? "" : ",") + std::string(i % 2 == 0 ? std::to_string(i % 9 + 1) : "0");
    }
    return R"({"sudoDatas":[{"ResourceTable":[)" + givens + R"(],"RightTable":[)" + rows + "]}]}";
}

// A missing element and one without a Text both give an empty string, so a wrong path shows up as
// a failed comparison instead of a null access.
std::string TextAt(const GameRun& run, std::string_view path)
{
    const zp::Element* e = run.Find(path);
    const auto* text = e != nullptr ? e->GetComponent<zp::Text>() : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

TEST(DamagedContentTest, ASetThatCannotDealGivesAPuzzleBuiltAfreshAndThePlayerIsToldOnce)
{
    const struct {
        const char* name;
        // nullopt is the case of no file at all, kept apart from a file whose text is of no use.
        std::optional<std::string> set;
    } cases[] = {{"not-json", std::string("garbage")},
                 {"no-entries", std::string(R"({"sudoDatas":[]})")},
                 {"missing", std::nullopt},
                 {"answers-not-boards", SetWithAnswersThatAreNotBoards()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the run that is started from its folder, so it is destroyed after that
        // run.
        AlteredBundles bundles(std::string("set-") + c.name, "NineSudokuData.json", c.set);
        ReturningPlayerRun started(bundles);
        GameRun& run = started.run;
        CountingStore& store = started.store;
        // The first game has to bring the notice and the second has to go straight to play; both
        // puzzles are checked.
        for (int game = 0; game < 2; ++game) {
            ASSERT_TRUE(run.Harness().Tap("Home/GameState/New/Image"));
            run.Harness().Advance(0.6F);
            ASSERT_TRUE(run.Harness().Tap("BackArea/ChooseArea/Easy"));
            run.Harness().Advance(3.0F);
            if (game == 0) {
                ASSERT_EQ(run.TopScene(), "MessageBox");
                EXPECT_NE(TextAt(run, "Back/Content").find("new puzzles are being made"), std::string::npos);
                ASSERT_TRUE(run.Harness().Tap("ButtonArea/OK/Image"));
                run.Harness().Advance(1.0F);
            }
            ASSERT_EQ(run.TopScene(), "PlayScene");  // the second game is not interrupted again
            // Losing focus makes the game save, so the puzzle can be read from the stored record
            // rather than from the game's live state.
            run.Harness().Signals().Emit(zp::frame::LifecycleEvent::FocusLost);
            // Value() unwraps the store's result and the star unwraps the optional text in it; a
            // record is there from the start because StoreRecord put one in.
            const auto stored = ReadRecordText<GameData>(*store.Get(GameData::DataKey()).Value());
            ASSERT_TRUE(stored);
            const Grid puzzle = GridOf(stored->currentPlayData.resource_table);
            const Grid answer = GridOf(stored->currentPlayData.right_table);
            // At least 31 empty cells means at most 50 givens out of 81.
            EXPECT_GE(puzzle.EmptyCount(), 31);
            // The count alone would let the answers-not-boards entry through, with its 40 empty
            // cells. Its givens at i = 0 and i = 18 are both 1 in column 0, so that puzzle has no
            // solution at all.
            EXPECT_TRUE(HasUniqueSolution(puzzle, answer));
            run.Harness().Signals().Emit(zp::frame::LifecycleEvent::FocusGained);
            // Back to the home screen, where the next round's tap on New needs to start.
            run.Harness().Back();
            run.Harness().Advance(1.0F);
            ASSERT_EQ(run.TopScene(), "MainScene");
        }
    }
}

TEST(DamagedContentTest, ALanguageFileThatCannotBeReadIsNamedOnceAndNoTextShowsItsKey)
{
    using GameFrame::Common::SystemLanguage;
    // The expected words follow from which file is damaged: a German player keeps German texts
    // when English is broken, but reads English when German is missing. The broken contents differ
    // too: one breaks off after a colon, the other is valid JSON but a list instead of an object.
    const struct {
        const char* name;
        const char* file;
        std::optional<std::string> content;
        SystemLanguage language;
        const char* homeLabel;  // the home tab's label as the player reads it
        const char* noticeTitle;
    } cases[] = {
        {"english-missing", "Localizations/English.json", std::nullopt, SystemLanguage::English, "Home", "Language"},
        {"english-broken", "Localizations/English.json", std::string("{\"Homepage\": "), SystemLanguage::English,
         "Home", "Language"},
        {"english-broken-german-player", "Localizations/English.json", std::string("[]"), SystemLanguage::German,
         "Start", "Sprache"},
        {"german-missing", "Localizations/German.json", std::nullopt, SystemLanguage::German, "Home", "Language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlteredBundles bundles(std::string("language-") + c.name, c.file, c.content, "local.assetbundle");
        CountingStore store;
        StoreRecord(store, kReturningPlayer);
        // ReturningPlayerRun itself does not fit here, because the language has to be set before
        // the run is constructed.
        RunSettings settings = ReturningPlayerRun::On(bundles);
        settings.language = c.language;
        GameRun run(store, settings);
        run.FinishLoading();
        run.Harness().Advance(0.5F);
        ASSERT_EQ(run.TopScene(), "MessageBox");
        EXPECT_EQ(TextAt(run, "Back/Title"), c.noticeTitle);
        EXPECT_NE(TextAt(run, "Back/Content").find(c.file), std::string::npos) << TextAt(run, "Back/Content");
        ASSERT_TRUE(run.Harness().Tap("ButtonArea/OK/Image"));
        run.Harness().Advance(1.0F);
        // A second notice would be on top here instead of the home screen.
        ASSERT_EQ(run.TopScene(), "MainScene") << "told once: " << TextAt(run, "Back/Content");
        EXPECT_EQ(TextAt(run, "BottomArea/Home/open/Text"), c.homeLabel);
    }
}

TEST(DamagedContentTest, AScreenTemplateThatCannotBeReadIsNamedAndEndsTheRunWithAFailure)
{
    // The home screen opens during loading, so its case needs no further steps.
    const auto none = [](GameRun&) {};
    const auto newGame = [](GameRun& run) {
        ASSERT_TRUE(run.Harness().Tap("Home/GameState/New/Image"));
        run.Harness().Advance(0.6F);
    };
    // An ASSERT inside these lambdas returns only from the lambda; the checks after reach still
    // run.
    const auto easyGame = [&newGame](GameRun& run) {
        newGame(run);
        ASSERT_TRUE(run.Harness().Tap("BackArea/ChooseArea/Easy"));
        run.Harness().Advance(0.6F);
    };
    const struct {
        const char* name;
        const char* file;
        std::function<void(GameRun&)> reach;  // the steps that open the screen
    } cases[] = {
        {"home", "Scenes/MainScene.prefab", none},
        {"difficulty", "Scenes/DifficultyScene.prefab", newGame},
        {"play", "Scenes/PlayScene.prefab", easyGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text breaks off inside an array, so it cannot be parsed as JSON.
        AlteredBundles bundles(std::string("template-") + c.name, c.file, std::string("{\"root\": [truncated"));
        ReturningPlayerRun started(bundles);
        GameRun& run = started.run;
        c.reach(run);
        run.Harness().Advance(0.5F);
        EXPECT_EQ(run.Session().ExitCode(), 1);
        EXPECT_TRUE(run.Harness().QuitRequested());
        // The screen that failed must not be left on top; the message is shown on the loading
        // screen.
        EXPECT_EQ(run.TopScene(), "LoadScene");
        const zp::Element* message = run.Harness().Find("LoadingScene/Root/Message");
        ASSERT_NE(message, nullptr);
        const auto* text = message->GetComponent<zp::Text>();
        ASSERT_NE(text, nullptr);
        // The element can exist while it is hidden, so finding it does not yet prove that the
        // player sees it.
        EXPECT_TRUE(message->ActiveInHierarchy());
        EXPECT_NE(text->Content().find(c.file), std::string::npos) << text->Content();
    }
}

}  // namespace
}  // namespace Zelto::Sudoku
