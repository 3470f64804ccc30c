// The window's kept place: the file's text read strictly, and the place fitted into the work area.
#include "platform/window/window_place.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace zs::platform::window {

void PrintTo(const WindowPlace& p, std::ostream* os) { *os << FormatWindowPlace(p); }

namespace {

TEST(WindowPlaceTest, ReadsWhatItWritesAndRefusesAnythingElse)
{
    for (const WindowPlace place :
         {WindowPlace{100, 40, 540, 960}, WindowPlace{-300, -20, 720, 1280}, WindowPlace{0, 0, 180, 320}}) {
        const auto back = ParseWindowPlace(FormatWindowPlace(place));
        ASSERT_TRUE(back.has_value()) << FormatWindowPlace(place);
        EXPECT_EQ(*back, place);
    }
    EXPECT_EQ(ParseWindowPlace("600x1000+5-7\r\n"), (WindowPlace{5, -7, 600, 1000}));
    for (const char* bad :
         {"", "540x960", "540x960+1", "540x960+1+2+3", "x960+1+2", "-540x960+1+2", "540x-960+1+2", "540 x 960 +1 +2",
          "540x960+1+2junk", "99999999x960+0+0", "540x960+0+99999999", "100x960+0+0", "540x100+0+0", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseWindowPlace(bad).has_value());
    }
}

struct FitCase {
    const char* name;
    frame::PixelArea work;
    std::optional<WindowPlace> kept;
    WindowPlace expected;
    FrameExtents frame{};  // none known: a margin is left for it
};

class PlaceWindowTest : public testing::TestWithParam<FitCase> {};

TEST_P(PlaceWindowTest, FitsTheWorkArea)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(PlaceWindow(c.work, c.kept, 540, 960, c.frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceWindowTest,
    testing::Values(
        // Nothing kept: the preferred size when it fits, centred in the area (below a top panel).
        FitCase{"RoomyScreen", {0, 32, 1920, 1048}, std::nullopt, {690, 76, 540, 960}},
        // A laptop's short screen: the largest 9:16 that fits with a margin.
        FitCase{"ShortScreen", {0, 27, 1366, 741}, std::nullopt, {489, 53, 387, 688}},
        // The work area may start right or below of the origin (a second monitor).
        FitCase{"SecondMonitor", {1920, 0, 1080, 1920}, std::nullopt, {2190, 480, 540, 960}},
        // A tiny area still gets the smallest window.
        FitCase{"TinyArea", {0, 0, 200, 300}, std::nullopt, {10, 0, 180, 320}},
        // A kept place on the screen is taken as it is.
        FitCase{"KeptPlace", {0, 32, 1920, 1048}, WindowPlace{200, 100, 600, 900}, {200, 100, 600, 900}},
        // Kept larger than the screen now is: shrunk to the area and moved inside it.
        FitCase{"KeptTooLarge", {0, 27, 1366, 741}, WindowPlace{900, 20, 720, 1280}, {646, 27, 720, 741}},
        // Kept on a monitor that is gone: the default place instead.
        FitCase{"KeptOffScreen", {0, 32, 1920, 1048}, WindowPlace{2500, 100, 540, 960}, {690, 76, 540, 960}},
        // Only the title bar's end must stay reachable: partly out is pulled back in.
        FitCase{"KeptHalfOut", {0, 32, 1920, 1048}, WindowPlace{-300, 40, 540, 960}, {0, 40, 540, 960}},
        // With its title bar and edges known, the window and its frame are centred in the area
        // together and fit it whole: the preferred size still fits a 1280 x 1024 screen.
        FitCase{"FramedOnASquareScreen", {0, 0, 1280, 1024}, std::nullopt, {370, 40, 540, 960}, {22, 1, 5, 1}},
        FitCase{"FramedOnAShortScreen", {0, 27, 1366, 741}, std::nullopt, {485, 54, 396, 704}, {22, 1, 5, 1}},
        // A kept place whose frame fits comes back as it is; one whose frame would run past the
        // bottom or the top of the area is moved in just far enough.
        FitCase{"FramedKept", {0, 0, 1280, 1024}, WindowPlace{201, 40, 540, 960}, {201, 40, 540, 960}, {22, 1, 5, 1}},
        FitCase{
            "FramedKeptTooLow", {0, 0, 1280, 1024}, WindowPlace{300, 64, 540, 960}, {300, 59, 540, 960}, {22, 1, 5, 1}},
        FitCase{"FramedKeptUnderTheTop",
                {0, 0, 1280, 1024},
                WindowPlace{300, 10, 360, 640},
                {300, 22, 360, 640},
                {22, 1, 5, 1}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zs::platform::window
