// Component lifecycle: wake, start, update, enable/disable, destroy at the end of the frame.
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

using ::testing::ElementsAre;

// Pins down the order and timing of component callbacks as elements are created, switched, updated
// and destroyed. Most cases attach Probe components, which write "name:Event" entries to a shared
// journal, count their updates and can run a hook inside a callback; Frame then advances the world
// and the journal is compared. Activation callbacks come at once, Start and Update wait for a
// frame, and destruction is only marked until the end of one. Elements and components are
// therefore looked up by id or class after they are gone, not through old references.
class Lifecycle : public ViewTest {};

// Awake and OnEnable run inside AddComponent, before any frame. The first Frame then gives both
// Start and Update, the second only Update.
TEST_F(Lifecycle, AwakeAndEnableAtOnceStartTheFrameAfterThenUpdates)
{
    Element& e = world.CreateElement("E", canvasElement);
    e.AddComponent<Probe>(&journal, "p");
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable"));
    Frame();
    Frame();
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"));
}

// Awake is put off while the element is inactive, even across a frame, and then runs once: the
// second activation brings only OnEnable. The update count is 1 because just the last Frame saw
// the element active.
TEST_F(Lifecycle, InactiveElementWakesOnFirstActivationOnly)
{
    Element& e = world.CreateElement("E", canvasElement);
    e.SetActive(false);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    Frame();
    EXPECT_TRUE(journal.empty());
    e.SetActive(true);
    e.SetActive(false);
    e.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable"));
    Frame();
    EXPECT_EQ(p.updates, 1);
}

// The child's own flag stays true, and only the state derived from its ancestors changes, so it
// could come back with the parent. The count stays at the 1 update of the first Frame.
TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree)
{
    Element& parent = world.CreateElement("Parent", canvasElement);
    Element& child = world.CreateElement("Child", &parent);
    auto& p = child.AddComponent<Probe>(&journal, "c");
    Frame();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(p.IsActiveAndEnabled());
    Frame();
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(journal.back(), "c:OnDisable");
}

// Being disabled during its first frame delays Start instead of losing it. Once enabled, the
// component gets Start and its first Update in the same Frame.
TEST_F(Lifecycle, DisabledComponentStartsWhenEnabled)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    p.SetEnabled(false);
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:Start"), 0);
    p.SetEnabled(true);
    Frame();
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnEnable", "p:Start", "p:Update"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    // The id is taken while the element is alive, because after the second Frame it is the means
    // of asking the world about it.
    const ObjectId id = e.Id();
    Frame();
    p.onUpdate = [&] {
        e.Destroy();
        e.SetActive(false);  // harmless within the frame
        EXPECT_TRUE(e.IsDestroyed());
        // Marking is visible immediately through IsDestroyed, yet lookups still succeed until the
        // frame ends, so other updates in that frame can go on using the element.
        EXPECT_NE(world.FindElement(id), nullptr);
    };
    Frame();
    EXPECT_EQ(world.FindElement(id), nullptr);
    EXPECT_EQ(canvasElement->Find("E"), nullptr);
    EXPECT_EQ(journal.back(), "p:OnDestroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:OnDestroy"), 1);
}

// The child can be reached twice, by its own mark and through its parent, and must still get a
// single OnDestroy. Marking it before the parent sets up that overlap.
TEST_F(Lifecycle, DestroyingAParentDestroysChildrenOnceEach)
{
    Element& parent = world.CreateElement("Parent", canvasElement);
    parent.AddComponent<Probe>(&journal, "parent");
    Element& child = world.CreateElement("Child", &parent);
    child.AddComponent<Probe>(&journal, "child");
    child.Destroy();
    parent.Destroy();
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "parent:OnDestroy"), 1);
    EXPECT_EQ(canvasElement->ChildCount(), 0U);
}

// The sibling is marked only while the first element is being torn down. Both must be gone after
// one Frame, so the teardown has to pick up marks added while it runs.
TEST_F(Lifecycle, OnDestroyMayDestroyMoreInTheSameFrame)
{
    Element& a = world.CreateElement("A", canvasElement);
    Element& b = world.CreateElement("B", canvasElement);
    auto& pa = a.AddComponent<Probe>(&journal, "a");
    pa.onDestroy = [&] { b.Destroy(); };
    a.Destroy();
    Frame();
    EXPECT_EQ(canvasElement->ChildCount(), 0U);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateFirstUpdatesNextFrame)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    Probe* added = nullptr;
    Frame();
    p.onUpdate = [&] {
        // The guard keeps later frames from adding another probe. The new one joins while updates
        // are under way and has to wait for the next frame, hence 0 and then 1.
        if (added == nullptr) {
            added = &e.AddComponent<Probe>(&journal, "q");
        }
    };
    Frame();
    EXPECT_EQ(added->updates, 0);
    Frame();
    EXPECT_EQ(added->updates, 1);
}

TEST_F(Lifecycle, ComponentDisabledByAnEarlierUpdateIsSkippedThatFrame)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& first = e.AddComponent<Probe>(&journal, "first");
    auto& second = e.AddComponent<Probe>(&journal, "second");
    Frame();
    // The probes update in the order they were added, so the first switches off the second before
    // its turn. Whether a component is enabled must be checked right before its update, not once
    // at the start of the frame.
    first.onUpdate = [&] { second.SetEnabled(false); };
    Frame();
    EXPECT_EQ(second.updates, 1);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsElement)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    p.Destroy();
    // The component remains attached until the frame ends. Having been destroyed before its first
    // frame, it gets neither Start nor Update in the journal.
    EXPECT_EQ(e.GetComponent<Probe>(), &p);
    Frame();
    EXPECT_EQ(e.GetComponent<Probe>(), nullptr);
    EXPECT_THAT(journal, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(Lifecycle, RegistryByClassFindsLiveActiveComponents)
{
    Element& a = world.CreateElement("A", canvasElement);
    Element& b = world.CreateElement("B", canvasElement);
    auto& pa = a.AddComponent<Probe>();
    auto& pb = b.AddComponent<Probe>();
    EXPECT_EQ(world.FindComponent<Probe>(), &pa);
    a.SetActive(false);
    EXPECT_EQ(world.FindComponent<Probe>(), &pb);
    EXPECT_EQ(world.FindComponent<Probe>(true), &pa);
    EXPECT_EQ(world.FindComponents<Component>(true).size(), 5U);  // canvas, scaler, raycaster, two probes
    const ObjectId gone = pb.Id();
    b.Destroy();
    Frame();
    // Element A still exists with its probe but is inactive, so the default search finds nothing;
    // passing true would include it.
    EXPECT_EQ(world.FindComponent<Probe>(), nullptr);
    EXPECT_EQ(world.FindComponentById(gone), nullptr);
}

TEST_F(Lifecycle, TeardownDisablesAndDestroysEverything)
{
    // The log is declared outside the world's block because the world's destructor still writes
    // OnDisable and OnDestroy to it. Start is absent, as no frame ever ran.
    std::vector<std::string> log;
    {
        World w;
        w.CreateElement("E").AddComponent<Probe>(&log, "p");
    }
    EXPECT_THAT(log, ElementsAre("p:Awake", "p:OnEnable", "p:OnDisable", "p:OnDestroy"));
}

TEST_F(Lifecycle, StepInsideStepIsIgnored)
{
    Element& e = world.CreateElement("E", canvasElement);
    auto& p = e.AddComponent<Probe>(&journal, "p");
    // If the nested Step ran, it would update this probe again and recurse without end. Ignoring
    // it also leaves the frame count at 2 for the two outer frames.
    p.onUpdate = [&] { world.Step(1, 1); };
    Frame();
    Frame();
    EXPECT_EQ(p.updates, 2);
    EXPECT_EQ(world.Time().frameCount, 2U);
}

}  // namespace
}  // namespace zs::platform::testing
