// The headless harness and the frame runner: taps by path, presses, drags, keys, back, signals,
// drawing only when something changed, end-of-frame callbacks, screenshots.
#include "platform/headless/headless_harness.hpp"
#include "platform/render/recording_renderer.hpp"
#include "platform/script/script.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "tests/platform/headless/small_harness.hpp"
#include "tests/platform/support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zs::platform::headless {
namespace {

// Records the pointer events and application signals it receives.
class Probe : public Component,
              public PointerClickHandler,
              public PointerDownHandler,
              public PointerUpHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler {
public:
    void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
    void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void OnBeginDrag(const PointerEvent&) override { log.push_back("begin"); }
    // Counted instead of logged, so tests can compare the log exactly without depending on how
    // many moves a drag is split into.
    void OnDrag(const PointerEvent&) override { drags++; }
    void OnEndDrag(const PointerEvent&) override { log.push_back("end"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
    // Back reaches components as a state of the world that is read each frame, not as a handler
    // call, so it is polled here. A press that stayed set for two frames would be logged twice.
    void Update(float) override
    {
        if (GetElement().GetWorld().BackPressed()) {
            log.push_back("back");
        }
    }

    std::vector<std::string> log;
    int drags = 0;
};

// Builds a screen of 270x480 pixels split into two halves: the left one is red and carries the
// probe, the right one is blue and has none. A pointer event in the log therefore proves a hit on
// the left half.
class HarnessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_ = MakeSmallHarness();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use h_
        // without checking it.
        ASSERT_NE(h_, nullptr);
        World& world = h_->GetWorld();
        Element& canvas = world.CreateElement("Screen");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<GraphicRaycaster>();
        // Anchors at 0 and 1 with zero offsets stretch the element over its whole parent; the
        // halves below do the same with 0.5 as their shared edge.
        canvas.Rect().SetAnchors({0, 0}, {1, 1});
        canvas.Rect().SetOffsets({0, 0}, {0, 0});
        Element& left = canvas.CreateChild("Left");
        left.Rect().SetAnchors({0, 0}, {0.5F, 1});
        left.Rect().SetOffsets({0, 0}, {0, 0});
        left.AddComponent<Image>().SetColor(Color{1, 0, 0, 1});
        probe_ = &left.AddComponent<Probe>();
        Element& right = canvas.CreateChild("Right");
        right.Rect().SetAnchors({0.5F, 0}, {1, 1});
        right.Rect().SetOffsets({0, 0}, {0, 0});
        right.AddComponent<Image>().SetColor(Color{0, 0, 1, 1});
        // Exists but is inactive, which the tests need to tell "not active" apart from "no such
        // element".
        right.CreateChild("Hidden").SetActive(false);
        // Zero seconds still run one frame, so the new elements have been through a frame before a
        // test touches them.
        h_->Advance(0.0F);
    }

    std::unique_ptr<HeadlessHarness> h_;
    Probe* probe_ = nullptr;
};

TEST_F(HarnessTest, TapByPathClicksTheElement)
{
    ASSERT_TRUE(h_->Tap("Screen/Left"));
    EXPECT_EQ(probe_->log, (std::vector<std::string>{"down", "up", "click"}));
    ASSERT_TRUE(h_->Tap("Left")) << "a path found below the top";
    EXPECT_EQ(probe_->log.size(), 6U);
}

TEST_F(HarnessTest, MissingOrInactiveElementsAreErrorsNamingThem)
{
    const Status missing = h_->Tap("Screen/Middle");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Code(), Errc::NotFound);
    EXPECT_NE(missing.GetError().message.find("Screen/Middle"), std::string::npos);
    const Status hidden = h_->Press("Right/Hidden", 0.5F);
    ASSERT_FALSE(hidden);
    EXPECT_NE(hidden.GetError().message.find("not active"), std::string::npos);
    // Both errors were found before any pointer event was sent.
    EXPECT_TRUE(probe_->log.empty());
}

TEST_F(HarnessTest, DragSendsBeginMovesAndEndWithoutAClick)
{
    // Both ends lie in the left half, which ends at x = 135, so the probe gets the whole drag. The
    // up comes before the end of the drag, and no click follows because the press became a drag.
    h_->DragAt({30, 240}, {120, 240}, 5);
    EXPECT_EQ(probe_->log, (std::vector<std::string>{"down", "begin", "up", "end"}));
    // A lower bound, so that a step used up by starting the drag does not fail the test.
    EXPECT_GE(probe_->drags, 4);
}

TEST_F(HarnessTest, BackAndSignalsReachComponents)
{
    // Runs a frame itself: "back" is in the log before the pause that is emitted next.
    h_->Back();
    h_->Signals().Emit(frame::LifecycleEvent::Paused);
    // A repeat of the current state is dropped, so the log holds one "pause".
    h_->Signals().Emit(frame::LifecycleEvent::Paused);
    h_->Signals().Emit(frame::LifecycleEvent::QuitRequested);
    EXPECT_EQ(probe_->log, (std::vector<std::string>{"back", "pause", "quit"}));
    EXPECT_TRUE(h_->QuitRequested());
}

TEST_F(HarnessTest, AdvanceRunsWholeFixedFrames)
{
    const auto before = h_->GetWorld().Time().frameCount;
    h_->Advance(0.5F);
    // 0.5 s at 60 frames a second is 30 frames.
    EXPECT_EQ(h_->GetWorld().Time().frameCount - before, 30U);
    // 30 frames here and the one from SetUp make 31 frames of 1/60 s.
    EXPECT_NEAR(h_->GetWorld().Time().unscaledTime, 31.0 / 60.0, 1e-4);
}

TEST_F(HarnessTest, ScreenshotWritesThePicture)
{
    // A folder of its own: the plain and the sanitizer builds may run this test at the same time.
    const zs::platform::testing::TempFolder folder;
    const auto file = folder / "shot.png";
    ASSERT_TRUE(h_->Screenshot(file));
    // Colours read as 0xRRGGBB. The two points lie near the left and right edges of the 270-pixel
    // picture, one in each half.
    EXPECT_EQ(h_->Pixel(10, 240), 0xFF0000U);
    EXPECT_EQ(h_->Pixel(260, 240), 0x0000FFU);
    std::ifstream in(file, std::ios::binary);
    char signature[4] = {};
    in.read(signature, 4);
    // A PNG file starts with one non-text byte followed by the letters "PNG", so the comparison
    // skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Missing folders are not created: the failure is reported instead.
    EXPECT_FALSE(h_->Screenshot("/no/such/folder/x.png"));
}

TEST_F(HarnessTest, ScriptErrorsNameTheLine)
{
    const auto commands = script::ParseScript("wait 0.1\ntap Screen/Left\ntap Screen/Nothing\ntap Screen/Left\n",
                                              "t.txt");
    ASSERT_TRUE(commands);
    const Status run = script::RunScript(commands.Value(), *h_, "t.txt");
    ASSERT_FALSE(run);
    // The whole message is compared: script name, line counted from 1, then the harness's own
    // error.
    EXPECT_EQ(run.GetError().message, "t.txt:3: no element at path \"Screen/Nothing\"");
    EXPECT_EQ(probe_->log.size(), 3U) << "the line after the error did not run";
}

TEST_F(HarnessTest, ScriptChecksPassOnlyWhenTheyHold)
{
    // The text sits on a child, while the checks name "Screen/Left": a text check also looks below
    // the element it names.
    h_->Find("Screen/Left")->CreateChild("Label").AddComponent<Text>().SetText("Mistakes: 1/3");
    // Stands in for the saved record. It knows one path, and an empty answer for the others
    // becomes the "has no value" failure.
    h_->SetRecordReader([](std::string_view path) -> std::optional<std::string> {
        if (path == "statisticsData/played") {
            return "4";
        }
        return std::nullopt;
    });
    struct Case {
        const char* line;
        const char* failure;  // empty: the check holds
    };
    const Case cases[] = {
        {"expect Screen/Left active", ""},
        {"expect Screen/Right/Hidden inactive", ""},
        {"expect Screen/Nowhere missing", ""},
        {"expect Screen/Left text \"Mistakes: 1/3\"", ""},
        {"expect record statisticsData/played 4", ""},
        {"expect Screen/Right/Hidden active", "\"Screen/Right/Hidden\" is not active"},
        {"expect Screen/Left inactive", "\"Screen/Left\" is active"},
        {"expect Screen/Left missing", "an element is at \"Screen/Left\""},
        {"expect Screen/Nowhere active", "no element at path \"Screen/Nowhere\""},
        {"expect Screen/Left text \"Mistakes: 2/3\"", "says \"Mistakes: 1/3\", expected \"Mistakes: 2/3\""},
        {"expect Screen/Right text \"x\"", "holds no text"},
        {"expect record statisticsData/played 5", "record \"statisticsData/played\" is 4, expected 5"},
        {"expect record statisticsData/won 0", "the record has no value at \"statisticsData/won\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each check is parsed and run as a script of its own, because a script stops at its first
        // error.
        const auto commands = script::ParseScript(c.line, "t.txt");
        ASSERT_TRUE(commands) << commands.GetError().message;
        const Status run = script::RunScript(commands.Value(), *h_, "t.txt");
        if (*c.failure == '\0') {
            EXPECT_TRUE(run) << run.GetError().message;
        } else {
            ASSERT_FALSE(run);
            // Looks for a part of the message, as the script name and line number stand in front
            // of it.
            EXPECT_NE(run.GetError().message.find(c.failure), std::string::npos) << run.GetError().message;
        }
    }
}

TEST_F(HarnessTest, ScriptPointsAreReferenceUnits)
{
    // Read as pixels, x = 1000 would lie outside the 270-pixel picture; in reference units it
    // falls in the right half, which has no probe and logs nothing.
    const auto commands = script::ParseScript("tap 100 960\ntap 1000 960\n", "t.txt");
    ASSERT_TRUE(commands);
    ASSERT_TRUE(script::RunScript(commands.Value(), *h_, "t.txt"));
    EXPECT_EQ(probe_->log, (std::vector<std::string>{"down", "up", "click"})) << "the second tap hit the right half";
}

// Runs the frame runner on hand-moved time with a renderer that only records its calls, so drawing
// and idling can be checked without a window. A test moves the time, runs a frame, then asks what
// was drawn or how long the loop may sleep.
class FrameRunnerTest : public ::testing::Test {
protected:
    // Counts frames that were drawn, not frames that were run.
    int Frames() const { return static_cast<int>(renderer_.OfKind(render::DrawKind::BeginFrame).size()); }
    void Step()
    {
        time_.Advance(1.0 / 60.0);
        runner_.Frame();
    }

    frame::ManualTimeSource time_;
    frame::FrameClock clock_{time_};
    frame::LifecycleSignals signals_;
    World world_;
    render::RecordingRenderer renderer_{{270, 480}};
    // Last, because it is built from the members above and must be destroyed before them.
    frame::FrameRunner runner_{world_, renderer_, signals_, clock_};
};

TEST_F(FrameRunnerTest, DrawsOnlyWhenTheWorldChanged)
{
    Step();
    // The first frame is drawn without any request for a redraw.
    EXPECT_EQ(Frames(), 1);
    Step();
    Step();
    EXPECT_EQ(Frames(), 1) << "nothing changed";
    world_.MarkRedraw();
    Step();
    EXPECT_EQ(Frames(), 2);
    EXPECT_EQ(renderer_.Calls().back().kind, render::DrawKind::EndFrame);
}

TEST_F(FrameRunnerTest, StaysBusyBrieflyAfterInputThenIdles)
{
    Step();
    runner_.Apply(frame::PointerInput{frame::PointerPhase::Down, 0, {5, 5}});
    EXPECT_TRUE(runner_.Busy());
    // Half a second past the linger, so the press no longer counts as recent. No release was sent:
    // a pointer held still does not keep the loop busy.
    time_.Advance(frame::kActiveLingerSeconds + 0.5);
    runner_.Frame();
    time_.Advance(0.1);
    runner_.Frame();
    EXPECT_FALSE(runner_.Busy());
}

TEST_F(FrameRunnerTest, AFrameDrawnWithoutInputOrAnimationLetsTheLoopSleep)
{
    Step();
    time_.Advance(frame::kActiveLingerSeconds + 0.5);
    world_.MarkRedraw();
    // Frame answers whether it drew. Drawing alone must not count as activity, or a clock that
    // redraws each second would hold the loop at full rate.
    ASSERT_TRUE(runner_.Frame()) << "a once-a-second redraw, like a game's clock";
    EXPECT_FALSE(runner_.Busy());
    EXPECT_EQ(runner_.IdleWaitMs(250), 250) << "nothing is due: the longest sleep";
}

TEST_F(FrameRunnerTest, TheIdleWaitEndsAtTheNextTimedCallOrWakeRequest)
{
    Element& e = world_.CreateElement("Timed");
    // Used here only as a component that can own a timed call; its log is not read.
    Probe& caller = e.AddComponent<Probe>();
    Step();
    time_.Advance(frame::kActiveLingerSeconds + 0.5);
    runner_.Frame();
    bool ran = false;
    ASSERT_NE(caller.Schedule(WaitFor::Seconds(0.1F), [&ran] { ran = true; }), 0U);
    EXPECT_FALSE(runner_.Busy());
    // The call is due in 0.1 s, so the wait is cut from 250 to 100 ms, give or take one for
    // rounding.
    EXPECT_NEAR(runner_.IdleWaitMs(250), 100, 1);

    world_.WakeWithin(0.04);
    EXPECT_NEAR(runner_.IdleWaitMs(250), 40, 1) << "the nearer of the two";
    // 1 ms is less than a frame at 60 a second (about 16.7 ms), so sleeping is not worth it.
    world_.WakeWithin(0.001);
    EXPECT_TRUE(runner_.Busy()) << "due within a frame: full rate";
    // Far enough for the timed call to be due, and the frame that runs it also drops the wake
    // requests.
    time_.Advance(0.1);
    runner_.Frame();
    EXPECT_TRUE(ran);
    EXPECT_EQ(runner_.IdleWaitMs(250), 250) << "a request lasts one frame; the call has run";
}

TEST_F(FrameRunnerTest, EndOfFrameCallbacksRunAfterTheDrawAndMayRemoveOthers)
{
    std::vector<std::string> log;
    // Captured by reference and filled in after the first callback is added; that callback reads
    // it only when a frame ends.
    std::uint64_t second = 0;
    runner_.AddEndOfFrame([&] {
        log.push_back(renderer_.Calls().empty() ? "none" : "after-draw");
        // Removes a callback whose turn would come later in the same frame, so "second" is not
        // logged even once.
        runner_.RemoveEndOfFrame(second);
    });
    second = runner_.AddEndOfFrame([&] { log.push_back("second"); });
    Step();
    // Nothing changed, so this frame draws nothing, yet its end-of-frame callbacks still run. The
    // renderer keeps its earlier calls, which is why the log says "after-draw" again.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"after-draw", "after-draw"}));
}

TEST_F(FrameRunnerTest, ALongStallCountsAQuarterSecond)
{
    time_.Advance(3.0);
    runner_.Frame();
    // The cap is applied by the clock, and the world receives the already capped delta.
    EXPECT_FLOAT_EQ(world_.Time().unscaledDeltaTime, frame::kMaxFrameSeconds);
}

}  // namespace
}  // namespace zs::platform::headless
