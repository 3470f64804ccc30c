// The play screen's top bar and information row in every shipped language: the title is the
// language's, and the four parts of the row (mode or challenge date, mistakes, score, clock) never
// touch, even with the longest month names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_harness.hpp"
#include "platform/view/text.hpp"
#include "scenes/my_scene_manager.hpp"
#include "tests/play/support/play_bed.hpp"

namespace Zelto::Sudoku::testing {
namespace {

namespace zp = zs::platform;
namespace headless = zs::platform::headless;
using GameFrame::Common::LocalizationHelper;

// Each shipped language is paired with each entry of kRows, and every pair gets a newly opened
// game whose row is measured in screen coordinates. SetUp builds one harness for the test.
// UseLanguage then picks the texts, Open starts a game from fresh records, and Parts reads where
// each part was laid out. That order matters, because the title check looks up its expected text
// in the current language. The scene is closed before the next pair is opened.
struct Row {
    SudoDifficulty mode;
    Date day;  // a challenge's date; ignored for other modes
    const char* name;
};

// September and December are the longest month names in most of the languages; a free Expert
// game shows the score instead of a date.
constexpr Row kRows[] = {{SudoDifficulty::Challenge, Date(2026, 9, 30), "september"},
                         {SudoDifficulty::Challenge, Date(2026, 12, 25), "december"},
                         {SudoDifficulty::Special, Date(), "expert"}};

class TopRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto made = headless::HeadlessHarness::Create();
        // Stops SetUp before Value() is taken from a result that holds an error.
        ASSERT_TRUE(made) << made.GetError().message;
        harness = std::move(made).Value();
        std::string why;
        ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
    }
    void TearDown() override
    {
        // The language choice is static state that outlives the fixture. TearDown also runs after
        // a failed assertion, so a break in mid-loop does not leave later tests in another
        // language.
        PlayBed::UseLanguage("English");
        // The harness member, and the world in it, is destroyed after TearDown, so the global is
        // cleared while that world still exists.
        GameFrame::Base::GameWorld::Set(nullptr);
    }
    void Open(const Row& row)
    {
        // Replaces the whole root record, so the settings and the challenge date have to be
        // written after it.
        PlayBed::ResetRecords({});
        GameData::Instance().setData.score = true;
        GameData::Instance().setData.timer = true;
        if (row.mode == SudoDifficulty::Challenge) {
            GameData::Instance().challengeData.SetCurrentChallenge(row.day);
        }
        PlayScene::SetDealSeed(7);
        // A failed ASSERT here leaves only Open; the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        auto* scene = GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(PlayScene::kTemplate);
        ASSERT_NE(scene, nullptr);
        scene->OnStart(row.mode);
        harness->Advance(1.5F);
    }
    // The drawn extent of what an element shows: its text's width where it holds one, else its rect.
    struct Span {
        float left;
        float right;
    };
    // The paths are listed from left to right, because the test compares only neighbouring
    // entries. A part that is not found or not active gives no entry, so neighbours are always
    // parts that are shown.
    std::vector<std::pair<std::string, Span>> Parts() const
    {
        std::vector<std::pair<std::string, Span>> parts;
        for (const char* path :
             {"Mode/Image", "Mode/Text", "Mistake/Text", "Mistake/Errors", "Score", "Time", "Timer/Time"}) {
            zp::Element* element = harness->Find(std::string("PlayArea/TopInfo/") + path);
            if (element == nullptr || !element->ActiveInHierarchy()) {
                continue;
            }
            const zp::RectF local = element->Rect().LocalRect();
            float left = local.x;
            float right = local.x + local.w;
            if (const auto* text = element->GetComponent<zp::Text>()) {
                const float width = text->PreferredSize(0)->x;
                // Negative when the text is wider than its box. A centred text 120 wide in a box
                // of 100 has slack -20 and runs from -10 to 110, so the overflow is measured too.
                const float slack = local.w - width;
                // Relies on the alignment values running left, centre, right in groups of three: 4
                // % 3 = 1 is centred. With a box of 100 and a text of 60, the left edge moves by
                // 0, 20 or 40.
                const int column = static_cast<int>(text->Alignment()) % 3;  // left, centre, right
                left += column == 0 ? 0.0F : column == 2 ? slack : slack / 2;
                right = left + width;
            }
            // The elements have different parents, so their local edges can be compared only after
            // conversion to the screen.
            const Span span{element->Rect().LocalToScreen({left, 0}).x, element->Rect().LocalToScreen({right, 0}).x};
            parts.emplace_back(path, span);
        }
        return parts;
    }

    std::unique_ptr<headless::HeadlessHarness> harness;
};

TEST_F(TopRowTest, TheTitleAndTheRowFitInEveryLanguage)
{
    const auto shots = std::filesystem::path(ZS_BINARY_DIR) / "screens";
    std::filesystem::create_directories(shots);
    for (const char* language : kShippedLanguages) {
        PlayBed::UseLanguage(language);
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(language) + " " + row.name);
            ASSERT_NO_FATAL_FAILURE(Open(row));
            EXPECT_EQ(harness->Find("TopArea/Text")->GetComponent<zp::Text>()->Content(),
                      LocalizationHelper::Text("Sudoku"));
            const auto parts = Parts();
            const zp::RectTransform& info = harness->Find("PlayArea/TopInfo")->Rect();
            const float rowLeft = info.LocalToScreen({info.LocalRect().x, 0}).x;
            const float rowRight = info.LocalToScreen({info.LocalRect().x + info.LocalRect().w, 0}).x;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Half a unit of tolerance keeps rounding in the layout from failing a part that
                // sits on the edge.
                EXPECT_GE(parts[i].second.left, rowLeft - 0.5F) << parts[i].first << " starts outside the row";
                EXPECT_LE(parts[i].second.right, rowRight + 0.5F) << parts[i].first << " ends outside the row";
                if (i > 0) {
                    // A gap of 1.5 fails although nothing overlaps.
                    EXPECT_GE(parts[i].second.left - parts[i - 1].second.right, 2.0F)
                        << parts[i - 1].first << " touches " << parts[i].first;
                }
            }
            const std::string lang(language);
            if (lang == "English" || lang == "German" || lang == "Russian" || lang == "Japanese") {
                ASSERT_TRUE(harness->Screenshot(shots / ("top_row_" + lang + "_" + row.name + ".png")));
            }
            // Takes this game off the screen so that the next lookups by path do not meet it.
            GameFrame::Scenes::MySceneManager::Instance().Close();
            harness->Advance(0.1F);
        }
    }
}

}  // namespace
}  // namespace Zelto::Sudoku::testing
