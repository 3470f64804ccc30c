// Pointer routing: hit-testing order and switches, click versus drag, enter/exit, single touch.
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Logs every pointer event it receives as "<name>:<kind>".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    // Recorders of one test share the fixture's log through this pointer, so the vector shows the
    // order of events across elements and not just within one.
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerEnter(const PointerEvent&) override { Log("enter"); }
    void OnPointerExit(const PointerEvent&) override { Log("exit"); }
    void OnPointerDown(const PointerEvent&) override { Log("down"); }
    void OnPointerUp(const PointerEvent&) override { Log("up"); }
    void OnPointerClick(const PointerEvent&) override { Log("click"); }

private:
    void Log(const char* kind) { log_->push_back(name_ + ":" + kind); }
    std::vector<std::string>* log_;
    std::string name_;
};

// Kept apart from Recorder, so that an element takes part in dragging only where a test adds this.
// An element may carry both, and then presses and drags land in separate logs.
class Dragger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    explicit Dragger(std::vector<std::string>* log) : log_(log) {}
    void OnBeginDrag(const PointerEvent& e) override { Log("begin", e); }
    void OnDrag(const PointerEvent& e) override { Log("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Log("end", e); }

private:
    // Only x is logged, cut to whole numbers: position.x 530 with delta.x 30 on "drag" gives
    // "drag@530+30". A vertical drag still adds one entry per event, but its distance does not
    // show.
    void Log(const char* kind, const PointerEvent& e)
    {
        log_->push_back(std::string(kind) + "@" + std::to_string(static_cast<int>(e.position.x)) + "+" +
                        std::to_string(static_cast<int>(e.delta.x)));
    }
    std::vector<std::string>* log_;
};

class Input : public ViewTest {
protected:
    // An image of 200 x 200 centred at canvas (x, y) in canvas units (y up), with a recorder.
    Element& Target(const std::string& name, Vec2 centre, Element* parent = nullptr)
    {
        // With both anchors at the parent's lower-left corner, the anchored position counts from
        // that corner. On the canvas that equals canvas coordinates; under another parent the
        // centre is relative to that parent.
        Element& e = world.CreateElement(name, parent != nullptr ? parent : canvasElement);
        e.Rect().SetAnchors({0, 0}, {0, 0});
        e.Rect().SetSizeDelta({200, 200});
        e.Rect().SetAnchoredPosition(centre);
        e.AddComponent<Image>();
        e.AddComponent<Recorder>(&log, name);
        return e;
    }
    // Window pixel of a canvas point (the fixture's scale is 1, y flips).
    static Vec2 Px(Vec2 canvasPoint) { return {canvasPoint.x, 1920 - canvasPoint.y}; }
    // Press and release come before the one Frame, so both fall between the same two updates. A
    // tap that one recorder takes logs enter, down, up, click, exit, which is why tests read the
    // click at index 3.
    void Tap(Vec2 canvasPoint)
    {
        world.HandlePointerDown(0, Px(canvasPoint));
        world.HandlePointerUp(0, Px(canvasPoint));
        Frame();
    }
    std::vector<std::string> log;
};

TEST_F(Input, TapDeliversEnterDownUpClickExit)
{
    Target("A", {300, 300});
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(Input, LaterSiblingAndHigherSortingOrderWin)
{
    // Both cover the same square, so only creation order under the same parent can decide. Reading
    // with at(3) also fails the test when fewer than four events arrived.
    Target("Below", {300, 300});
    Target("Above", {300, 300});
    Tap({300, 300});
    EXPECT_EQ(log.at(3), "Above:click");

    log.clear();
    // A root of its own, outside the fixture's canvas. It is created last and still loses with
    // order -5, so sorting order is compared before creation order. The fixture's canvas must lie
    // between -5 and 500 for both halves to hold.
    Element& overlay = world.CreateElement("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(-5);
    overlay.AddComponent<GraphicRaycaster>();
    Target("Lower", {300, 300}, &overlay);
    Tap({300, 300});
    EXPECT_EQ(log.at(3), "Above:click");
    overlay.GetComponent<Canvas>()->SetSortingOrder(500);
    log.clear();
    Tap({300, 300});
    EXPECT_EQ(log.at(3), "Lower:click");
}

TEST_F(Input, SwitchesLetTouchesThroughToWhatLiesBelow)
{
    Target("Below", {300, 300});
    Element& top = world.CreateElement("Popup");
    top.AddComponent<Canvas>().SetSortingOrder(200);
    auto& raycaster = top.AddComponent<GraphicRaycaster>();
    Element& cover = Target("Cover", {300, 300}, &top);

    // Each setter takes "off": true must open the way to Below, false must close it again. The
    // loop taps Cover first in each round, which also proves that the row before was undone.
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } switches[] = {
        {"raycaster disabled", [&](bool off) { raycaster.SetEnabled(!off); }},
        {"raycastTarget off", [&](bool off) { cover.GetComponent<Image>()->SetRaycastTarget(!off); }},
        {"group not blocking", [&](bool off) { top.AddComponent<CanvasGroup>().SetBlocksRaycasts(!off); }},
        {"cover inactive", [&](bool off) { cover.SetActive(!off); }},
    };
    for (const auto& s : switches) {
        log.clear();
        Tap({300, 300});
        EXPECT_EQ(log.at(3), "Cover:click") << s.what;
        s.set(true);
        log.clear();
        Tap({300, 300});
        EXPECT_EQ(log.at(3), "Below:click") << s.what;
        s.set(false);
        // The first two rows add no CanvasGroup, so the lookup finds none and nothing happens. The
        // group row does add one, and a frame runs after Destroy before the next row taps.
        if (auto* g = top.GetComponent<CanvasGroup>()) {
            g->Destroy();
            Frame();
        }
    }
}

TEST_F(Input, MasksClipHitTesting)
{
    // The mask spans 250 to 350 on both axes, while Big spans 200 to 400. A tap at x 380 therefore
    // hits Big's own rectangle and is refused only because of the mask on its parent.
    Element& viewport = world.CreateElement("Viewport", canvasElement);
    viewport.Rect().SetAnchors({0, 0}, {0, 0});
    viewport.Rect().SetSizeDelta({100, 100});
    viewport.Rect().SetAnchoredPosition({300, 300});
    viewport.AddComponent<RectMask>();
    Element& big = Target("Big", {50, 50}, &viewport);  // 200 wide, centred on the viewport
    big.Rect().SetAnchors({0, 0}, {0, 0});
    Tap({300, 300});
    EXPECT_EQ(log.at(3), "Big:click");
    log.clear();
    Tap({380, 300});  // inside Big, outside the mask
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, CircleImagesHitOnlyInsideTheCircle)
{
    // The circle has radius 100 around (300, 300). The point (395, 395) is about 134 away, though
    // inside the square; (390, 300) is 90 away and hits.
    Element& round = Target("Round", {300, 300});
    round.GetComponent<Image>()->SetCircle(true);
    Tap({395, 395});  // corner of the square
    EXPECT_TRUE(log.empty());
    Tap({390, 300});
    EXPECT_EQ(log.at(3), "Round:click");
}

TEST_F(Input, ButtonsIgnoreClicksWhileNotInteractable)
{
    Element& e = Target("Button", {300, 300});
    auto& button = e.AddComponent<Button>();
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, not on the button, so this shows that the switch reaches down
    // to descendants. The counter is never reset: staying at 1 means no further click.
    canvasElement->AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    // The group is switched back on so that only the button's own switch is left to refuse. Submit
    // must be refused as well as the tap, since it reaches the button without any pointer.
    canvasElement->GetComponent<CanvasGroup>()->SetInteractable(true);
    button.SetInteractable(false);
    button.Submit();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

// Area spans 400 to 600 on both axes and carries a Recorder and a Dragger, so one gesture fills
// both log and drags. All helpers keep y at 500, which leaves x as the only distance.
class Dragging : public Input {
protected:
    Dragging()
    {
        world.SetDragThreshold(20);
        Element& area = Target("Area", {500, 500});
        area.AddComponent<Dragger>(&drags);
    }
    void Press(float x) { world.HandlePointerDown(0, Px({x, 500})); }
    void MoveTo(float x) { world.HandlePointerMove(0, Px({x, 500})); }
    void Release(float x)
    {
        world.HandlePointerUp(0, Px({x, 500}));
        Frame();
    }
    std::vector<std::string> drags;
};

// 15 pixels is under the threshold of 20, so the click survives although the pointer was not
// released where it was pressed.
TEST_F(Dragging, SmallMovementStaysATap)
{
    Press(500);
    MoveTo(515);
    Release(515);
    EXPECT_TRUE(drags.empty());
    EXPECT_NE(std::find(log.begin(), log.end(), "Area:click"), log.end());
}

// At 520 the pointer is exactly 20 away, which is not yet enough. At 530 the drag begins, reported
// at the press point 500 with delta 0, followed at once by a drag whose delta is the full 30, so
// no movement is lost to the threshold.
TEST_F(Dragging, BeyondTheThresholdADragBeginsAtThePressAndCarriesTheWholeMove)
{
    Press(500);
    MoveTo(510);
    MoveTo(520);
    MoveTo(530);
    MoveTo(540);
    Release(540);
    EXPECT_EQ(drags, (std::vector<std::string>{"begin@500+0", "drag@530+30", "drag@540+10", "end@540+0"}));
    EXPECT_EQ(std::find(log.begin(), log.end(), "Area:click"), log.end());
}

TEST_F(Dragging, DragGoesToTheScrollAreaAndTheButtonInsideGetsNoClick)
{
    Element& list = world.CreateElement("List", canvasElement);
    list.Rect().SetAnchors({0, 0}, {0, 0});
    list.Rect().SetSizeDelta({400, 400});
    list.Rect().SetAnchoredPosition({300, 1200});
    list.AddComponent<Image>();
    std::vector<std::string> listDrags;
    list.AddComponent<Dragger>(&listDrags);
    // Item's centre lands on (300, 1200), the middle of List. It has no drag handler of its own,
    // so the drag goes up to its parent.
    Element& item = Target("Item", {200, 200}, &list);
    int clicks = 0;
    item.AddComponent<Button>().OnClick().Add([&] { ++clicks; });
    world.HandlePointerDown(0, Px({300, 1200}));
    // One move of 50 pixels passes the threshold and yields both begin and drag; the release adds
    // end, which makes three entries. The pointer is still over Item then, so the missing click is
    // due to the drag.
    world.HandlePointerMove(0, Px({300, 1150}));
    world.HandlePointerUp(0, Px({300, 1150}));
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(listDrags.size(), 3U);
    // The press went to the item; it is told the press ended when the drag takes over.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item:up"), 1);
}

// Hover follows the pointer from Area (400 to 600) to Other (700 to 900), but the up event stays
// with Area, which took the press. Neither gets a click.
TEST_F(Dragging, EnterAndExitFollowAPressedPointer)
{
    Target("Other", {800, 500});
    Press(500);
    MoveTo(800);
    Release(800);
    const std::vector<std::string> expected = {"Area:enter",  "Area:down", "Area:exit",
                                               "Other:enter", "Area:up",   "Other:exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(Input, SingleTouchIgnoresASecondFinger)
{
    Target("A", {300, 300});
    Target("B", {800, 300});
    world.SetMultiTouch(false);
    world.HandlePointerDown(0, Px({300, 300}));
    // Pointer 1 goes down while pointer 0 is still held, and must leave no trace on B, not even an
    // enter.
    world.HandlePointerDown(1, Px({800, 300}));
    world.HandlePointerUp(1, Px({800, 300}));
    world.HandlePointerUp(0, Px({300, 300}));
    Frame();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("B:"); }), 0);
    world.SetMultiTouch(true);
    log.clear();
    world.HandlePointerDown(0, Px({300, 300}));
    world.HandlePointerDown(1, Px({800, 300}));
    Frame();
    // Neither pointer was released after the switch, so both still count.
    EXPECT_EQ(world.PointerCount(), 2U);
}

// The pause itself delivers the up. The finger's real release comes later and must find no press
// left, or there would be a second up or a click.
TEST_F(Input, PauseEndsPressesWithoutClicks)
{
    Target("A", {300, 300});
    world.HandlePointerDown(0, Px({300, 300}));
    Frame();
    world.NotifyPause(true);
    world.HandlePointerUp(0, Px({300, 300}));
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:up"), 1);
}

// Back and keys are held until the next Frame, show during that one frame and are gone after the
// following one. Code that asks once per frame thus sees a press exactly once, whenever it came
// in.
TEST_F(Input, BackAndKeysAreSeenForOneFrame)
{
    world.HandleBack();
    KeyEvent n;
    n.key = Key::N;
    world.HandleKey(n);
    EXPECT_FALSE(world.BackPressed());
    Frame();
    EXPECT_TRUE(world.BackPressed());
    EXPECT_TRUE(world.KeyPressed(Key::N));
    EXPECT_FALSE(world.KeyPressed(Key::H));
    Frame();
    EXPECT_FALSE(world.BackPressed());
    EXPECT_TRUE(world.KeyEvents().empty());
}

TEST_F(Input, DisabledInputDropsPointerEvents)
{
    Target("A", {300, 300});
    world.SetInputEnabled(false);
    Tap({300, 300});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zs::platform::testing
