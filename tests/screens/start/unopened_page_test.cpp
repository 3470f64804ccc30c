// Privacy and Rate Us in the settings menu: when no browser opens the page, at once or when the
// system's opener gives up a moment later, a notice says so and names the address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"
#include "platform/device/address.hpp"
#include "platform/view/text.hpp"
#include "scenes/my_scene_manager.hpp"
#include "services/device/platform_helper.hpp"
#include "tests/screens/support/game_run.hpp"
#include "tests/screens/support/game_steps.hpp"

namespace Zelto::Sudoku {
namespace {

namespace zp = zs::platform;
using GameFrame::Common::PlatformHelper;
using testing::CountingStore;
using testing::GameRun;

// GivesUpLater is the case where opening reports success and the failure becomes known afterwards;
// CannotStart fails in the call itself.
enum class Outcome { Opens, GivesUpLater, CannotStart };

// An opener whose outcome the test chooses.
class ChosenOpener final : public zp::device::AddressOpener {
public:
    explicit ChosenOpener(Outcome outcome) : outcome_(outcome) {}
    zp::Status Open(std::string_view address) override
    {
        if (outcome_ == Outcome::CannotStart) {
            return zp::Fail(zp::Errc::Unavailable, "cannot start xdg-open");
        }
        if (outcome_ == Outcome::GivesUpLater) {
            // The address is kept as an owned string, because the view passed in need not outlive
            // the call. Success is still returned, as for an opener that started and gave up
            // later.
            later_.emplace_back(address);
        }
        return {};
    }
    // Hands over the list and leaves it empty in one step, so each failed address is reported
    // once. Were it kept, the notice could come back after being closed.
    std::vector<std::string> TakeUnopened() override { return std::exchange(later_, {}); }

private:
    Outcome outcome_;
    std::vector<std::string> later_;
};

struct PageCase {
    const char* name;
    const char* entry;    // the menu entry tapped
    const char* address;  // the page it opens
    Outcome outcome;
};

class UnopenedPage : public ::testing::TestWithParam<PageCase> {
protected:
    // The opener is set statically and outlives the run. Resetting it here rather than at the end
    // of the test also covers the early return and a failed ASSERT.
    void TearDown() override { PlatformHelper::SetAddressOpener(std::make_shared<zp::device::LoggingAddressOpener>()); }
};

TEST_P(UnopenedPage, TheMenuEntryTellsWhenNoBrowserOpenedIt)
{
    const PageCase& c = GetParam();
    CountingStore store;
    testing::StoreRecord(store, testing::kReturningPlayer);
    GameRun run(store);
    run.FinishLoading();
    PlatformHelper::SetAddressOpener(std::make_shared<ChosenOpener>(c.outcome));
    ASSERT_TRUE(run.Harness().Tap("Home/SetButton"));
    run.Harness().Advance(0.5F);
    ASSERT_TRUE(run.Harness().Tap(std::string("ShowArea/") + c.entry));
    run.Harness().Advance(1.0F);
    // A page that opened must leave no box behind, even after the second in which a late failure
    // would have appeared.
    if (c.outcome == Outcome::Opens) {
        EXPECT_EQ(run.TopScene(), "MainScene");
        return;
    }
    ASSERT_EQ(run.TopScene(), "MessageBox");
    // Both kinds of failure must give the same text: the localized sentence, a line break, then
    // the full address, which the player can still use by hand.
    EXPECT_EQ(testing::MessageBoxText(), GameFrame::Common::LocalizationHelper::Text("Open_Failed") + "\n" + c.address);
    run.Harness().Back();  // OK
    run.Harness().Advance(1.0F);
    // The wait before this gives a repeated report time to show; the home screen on top means that
    // none came.
    EXPECT_EQ(run.TopScene(), "MainScene") << "told once";
}

constexpr const char* kPrivacy = "https://zelto.example/privacy";
constexpr const char* kRating = "https://play.zelto.example/store/apps/details?id=com.zelto.sudoku&action=rate";

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. The late failure and the missing opener are tried for both menu entries.
INSTANTIATE_TEST_SUITE_P(Pages, UnopenedPage,
                         ::testing::Values(PageCase{"PrivacyOpens", "Privacy", kPrivacy, Outcome::Opens},
                                           PageCase{"PrivacyGivenUpLater", "Privacy", kPrivacy, Outcome::GivesUpLater},
                                           PageCase{"PrivacyNoOpener", "Privacy", kPrivacy, Outcome::CannotStart},
                                           PageCase{"RatingGivenUpLater", "Evaluate", kRating, Outcome::GivesUpLater},
                                           PageCase{"RatingNoOpener", "Evaluate", kRating, Outcome::CannotStart}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelto::Sudoku
