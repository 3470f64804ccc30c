// UIPageView: bounds, flings, settling on the nearest page and page-changed notifications.
#include <gtest/gtest.h>

#include "core/game_world.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/world.hpp"
#include "scenes/ui_page_view.hpp"

namespace GameFrame::UIs {
namespace {

namespace zp = zs::platform;

// Builds a horizontal pager of 1080-unit pages and checks where it comes to rest and what it
// reports. Make has to run first, because it creates the view the helpers use and calls Init,
// which already reports the start page; tests clear changes afterwards to see just their own
// reports. They then move the pager by index, by position or by a simulated release, and step
// frames while it settles. Positions run from 0 to 1 across the pages, so three pages sit at 0,
// 0.5 and 1.
class CountingPage : public UIPageItem {
public:
    void OnSelect() override { selected = true; }
    void UnSelect() override { selected = false; }
    bool selected = false;
};

class UIPageViewTest : public ::testing::Test {
protected:
    UIPageViewTest() { Base::GameWorld::Set(&world); }
    ~UIPageViewTest() override { Base::GameWorld::Set(nullptr); }

    // A full-width pager of `pages` pages of 1080 units, shown at `initIndex`.
    UIPageView& Make(int pages, int initIndex = 0)
    {
        zp::Element& canvas = world.CreateElement("Canvas");
        canvas.AddComponent<zp::Canvas>();
        canvas.AddComponent<zp::GraphicRaycaster>();
        canvas.AddComponent<zp::CanvasScaler>();
        zp::Element& pager = canvas.CreateChild("Pager");
        Stretch(pager);
        zp::Element& viewport = pager.CreateChild("Viewport");
        Stretch(viewport);
        zp::Element& content = viewport.CreateChild("Content");
        content.Rect().SetAnchors({0, 0}, {0, 1});
        content.Rect().SetPivot({0, 0.5F});
        // The content is as wide as its pages together, 3240 units for three, and page k starts at
        // 1080 * k from its left edge.
        content.Rect().SetSizeDelta({1080.0F * static_cast<float>(pages), 0});
        for (int k = 0; k < pages; ++k) {
            zp::Element& page = content.CreateChild("Page" + std::to_string(k));
            page.Rect().SetAnchors({0, 0}, {0, 1});
            page.Rect().SetPivot({0, 0.5F});
            page.Rect().SetSizeDelta({1080, 0});
            page.Rect().SetAnchoredPosition({1080.0F * static_cast<float>(k), 0});
            page.AddComponent<zp::Image>();
            items.push_back(&page.AddComponent<CountingPage>());
        }
        view = &pager.AddComponent<UIPageView>();
        view->SetVertical(false);
        // Registered before Init, so the report of the start page is recorded too.
        view->PageChanged.Add([this](int page) { changes.push_back(page); });
        Frame();
        view->Init(initIndex);
        return *view;
    }

    static void Stretch(zp::Element& e)
    {
        e.Rect().SetAnchors({0, 0}, {1, 1});
        e.Rect().SetOffsets({0, 0}, {0, 0});
    }
    void Frame() { world.Step(1.0F / 60.0F, 1.0F / 60.0F); }
    void Frames(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0F / 60.0F) {
            Frame();
        }
    }
    // A release with the given horizontal speed, the content left where it is.
    void Release(float velocity)
    {
        view->OnBeginDrag({});
        // Set between begin and end so that OnEndDrag finds this speed when it picks the page.
        // Negative values move towards the next page, positive ones towards the previous.
        view->SetVelocity({velocity, 0});
        view->OnEndDrag({});
    }
    float X() const { return view->HorizontalNormalizedPosition(); }

    zp::World world;
    UIPageView* view = nullptr;
    std::vector<CountingPage*> items;
    std::vector<int> changes;
};

TEST_F(UIPageViewTest, InitShowsTheStartPageAtOnceAndSelectsIt)
{
    Make(3, 2);
    EXPECT_FLOAT_EQ(X(), 1.0F);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(items[2]->selected);
    EXPECT_FALSE(items[0]->selected);
}

TEST_F(UIPageViewTest, OnePageSitsAtZeroAndReportsPageZero)
{
    Make(1);
    // A single page has no distance to a neighbour, so a position worked out as index / (pages -
    // 1) would divide by zero here; 0 is the expected answer.
    EXPECT_FLOAT_EQ(X(), 0.0F);
    EXPECT_EQ(changes, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(view->GetNormalizedX(0), 0.0F);
}

TEST_F(UIPageViewTest, SetIndexOutsideThePagesIsRefused)
{
    Make(3, 1);
    changes.clear();
    EXPECT_FALSE(view->SetIndex(5));
    EXPECT_FALSE(view->SetIndex(-1));
    EXPECT_EQ(view->PageIndex, 1);
    EXPECT_TRUE(changes.empty());
    // With three pages the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(view->GetIndex(3), nullptr);
}

TEST_F(UIPageViewTest, SetIndexToTheShownPageReportsAtOnceWithoutAnimating)
{
    Make(3, 1);
    changes.clear();
    bool called = false;
    // There is nothing to travel, so the report and the callback both come inside the call and no
    // tween is left running.
    EXPECT_TRUE(view->SetIndex(1, true, [&] { called = true; }));
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_TRUE(called);
    EXPECT_FALSE(world.Tweens().IsTweening(zp::TagOf(view->Id())));
}

TEST_F(UIPageViewTest, AnimatedSetIndexReportsWhenItArrives)
{
    Make(3);
    changes.clear();
    view->NextPage();
    // The report waits for arrival, so listeners never hear of page 1 while the pager is still
    // moving towards it.
    EXPECT_TRUE(changes.empty());
    Frames(0.25F);
    EXPECT_FLOAT_EQ(X(), 0.5F);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(UIPageViewTest, AFlingLeftOnTheLastPageChangesNothing)
{
    Make(3, 2);
    changes.clear();
    Release(-1000);
    Frames(0.3F);
    EXPECT_EQ(view->PageIndex, 2);
    EXPECT_FLOAT_EQ(X(), 1.0F);
    // There is no page 3 to turn to and the content already rests at 1, so nothing moves and
    // nothing is reported.
    EXPECT_TRUE(changes.empty());
}

TEST_F(UIPageViewTest, AFlingRightOnTheFirstPageAnimatesBackToIt)
{
    Make(3);
    // Pulls the content off page 0 first, so there is a way back to animate. Page 0 is then
    // reported again although the index did not change, unlike the fling on the last page.
    view->SetNormalizedPosition({0.1F, 0});
    changes.clear();
    Release(1000);
    Frames(0.25F);
    EXPECT_FLOAT_EQ(X(), 0.0F);
    EXPECT_EQ(changes, (std::vector<int>{0}));
}

TEST_F(UIPageViewTest, AFlingLeftTurnsToTheNextPage)
{
    Make(3);
    Release(-1000);
    Frames(0.25F);
    EXPECT_EQ(view->PageIndex, 1);
    EXPECT_FLOAT_EQ(X(), 0.5F);
}

TEST_F(UIPageViewTest, ASlowReleaseNearerThePageAfterSettlesOnItWithinTheStep)
{
    Make(3, 1);
    // 0.8 lies 0.3 from page 1 at 0.5 but 0.2 from page 2 at 1, so page 2 is the nearest.
    view->SetNormalizedPosition({0.8F, 0});
    changes.clear();
    // Too slow to count as a fling, so distance decides; by direction alone a positive speed would
    // lead back towards page 0.
    Release(50);
    Frame();
    Frames(0.2F);
    EXPECT_EQ(view->PageIndex, 2);
    EXPECT_FLOAT_EQ(X(), 1.0F);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(items[2]->selected);
    EXPECT_FALSE(items[1]->selected);
}

TEST_F(UIPageViewTest, ThePositionIsClampedToThePages)
{
    Make(3);
    // Values beyond either end are pulled back to the first or last page at once, without a frame
    // being stepped.
    view->SetNormalizedPosition({1.4F, 0});
    EXPECT_FLOAT_EQ(X(), 1.0F);
    view->SetNormalizedPosition({-0.3F, 0});
    EXPECT_FLOAT_EQ(X(), 0.0F);
}

}  // namespace
}  // namespace GameFrame::UIs
