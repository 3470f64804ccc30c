// Elements: child paths, component lookups, parenting and sibling order.
#include "platform/log.hpp"
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Checks a tree of elements: lookups by path and by component type, moves to another parent, and
// the order among siblings. Each test starts from the chain PlayArea, TopInfo, Score below the
// fixture's canvas element, whose own name shows up as "Screen" in full paths. A second Score
// stands beside the first, so a lookup by path must settle for the earlier one. The tests then
// change the active state, the parents or the order and ask the tree again.
class Tree : public ViewTest {
protected:
    Tree()
    {
        play = &world.CreateElement("PlayArea", canvasElement);
        top = &world.CreateElement("TopInfo", play);
        score = &world.CreateElement("Score", top);
        world.CreateElement("Score", top);  // a second one of the same name: never found by path
    }
    // A sink set by a test writes to a vector local to that test, so it is removed here even when
    // an ASSERT ended the test early.
    ~Tree() override { log::SetSink(nullptr); }

    Element* play = nullptr;
    Element* top = nullptr;
    Element* score = nullptr;
};

TEST_F(Tree, PathsFindTheFirstChildOfEachName)
{
    const std::pair<const char*, Element*> cases[] = {
        {"PlayArea/TopInfo/Score", score},
        {"PlayArea/TopInfo", top},
        {"PlayArea", play},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(canvasElement->Find(path), expected) << path;
    }
    // A path without steps leads to the element it starts from.
    EXPECT_EQ(canvasElement->Find(""), canvasElement);
}

TEST_F(Tree, MalformedOrMissingPathsFindNothing)
{
    // An empty step matches nothing, whether it comes from a leading, doubled or trailing slash.
    // Names are case-sensitive, and ".." is a plain name, not the parent.
    for (const char* path : {"PlayArea/Nope", "/PlayArea", "PlayArea//TopInfo", "PlayArea/", "playarea", ".."}) {
        EXPECT_EQ(canvasElement->Find(path), nullptr) << path;
    }
}

TEST_F(Tree, InactiveChildrenAreFoundToo)
{
    // Find by path takes no notice of the active state, unlike GetComponentInChildren, which skips
    // inactive elements unless told otherwise.
    top->SetActive(false);
    EXPECT_EQ(canvasElement->Find("PlayArea/TopInfo/Score"), score);
}

TEST_F(Tree, ReportPolicyNamesTheMissingStep)
{
    std::vector<std::string> lines;
    log::SetSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(canvasElement->Find("PlayArea/Missing/Score"), nullptr);
    // Without Missing::Report a failed lookup is silent.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(canvasElement->Find("PlayArea/Missing/Score", Missing::Report), nullptr);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("\"Missing\""), std::string::npos);
    // The message gives both the step that failed and the full path of the last element reached.
    EXPECT_NE(lines[0].find("Screen/PlayArea"), std::string::npos);
    // The element exists but has no Image, and that is reported as well: the second line.
    EXPECT_EQ(canvasElement->FindComponent<Image>("PlayArea", Missing::Report), nullptr);
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(Tree, ComponentLookupsOnSelfChildrenAndParents)
{
    auto& image = score->AddComponent<Image>();
    auto& group = play->AddComponent<CanvasGroup>();
    // A lookup by base class finds the derived component.
    EXPECT_EQ(score->GetComponent<Graphic>(), &image);
    EXPECT_EQ(play->GetComponentInChildren<Image>(), &image);
    EXPECT_EQ(score->GetComponentInParent<CanvasGroup>(), &group);
    EXPECT_EQ(score->GetComponentInParent<Canvas>(), canvas);
    EXPECT_EQ(canvasElement->FindComponent<Image>("PlayArea/TopInfo/Score"), &image);
    // Score itself stays active; its inactive parent is enough to hide it from the search.
    top->SetActive(false);
    EXPECT_EQ(play->GetComponentInChildren<Image>(), nullptr);
    EXPECT_EQ(play->GetComponentInChildren<Image>(true), &image);
    EXPECT_EQ(play->GetComponentsInChildren<Image>(true).size(), 1U);
}

TEST_F(Tree, SetParentMovesAndRefusesCycles)
{
    score->SetParent(play);
    EXPECT_EQ(score->Parent(), play);
    // TopInfo is already child 0 of PlayArea, so the newcomer is appended at 1.
    EXPECT_EQ(score->SiblingIndex(), 1U);
    play->SetParent(score);  // below its own child: refused
    EXPECT_EQ(play->Parent(), canvasElement);
}

TEST_F(Tree, SetParentOntoAnInactiveParentDisables)
{
    auto& p = score->AddComponent<Probe>(&journal, "s");
    Element& hidden = world.CreateElement("Hidden", canvasElement);
    hidden.SetActive(false);
    score->SetParent(&hidden);
    // Score was not switched off itself: the inactive parent disables its components.
    EXPECT_FALSE(p.IsActiveAndEnabled());
    EXPECT_EQ(journal.back(), "s:OnDisable");
}

TEST_F(Tree, SetParentWithoutKeepingLocalStaysInPlaceOnScreen)
{
    Element& a = Box("A", {200, 200}, {100, 50});
    Element& b = Box("B", {100, 100}, {-300, 400});
    b.Rect().SetLocalScale({2, 2, 1});
    Element& item = Box("Item", {10, 10}, {20, 30}, &a);
    const Vec2 before = item.Rect().LocalToScreen({0, 0});
    // With false the place on screen is kept and the local values are worked out anew for the
    // other parent.
    item.SetParent(&b, false);
    const Vec2 after = item.Rect().LocalToScreen({0, 0});
    EXPECT_NEAR(before.x, after.x, 1e-3);
    EXPECT_NEAR(before.y, after.y, 1e-3);
    // The new parent is scaled by 2, so the item needs 0.5 to keep its size: 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(item.Rect().LocalScale().x, 0.5F);
}

TEST_F(Tree, SiblingOrder)
{
    Element& a = world.CreateElement("A", play);
    Element& b = world.CreateElement("B", play);
    EXPECT_EQ(play->Child(0), top);
    // From TopInfo, A, B the order becomes A, TopInfo, B, and after the next move TopInfo, B, A.
    a.SetAsFirstSibling();
    EXPECT_EQ(play->Child(0), &a);
    a.SetAsLastSibling();
    EXPECT_EQ(play->Child(2), &a);
    // An index beyond the end means the last place, which gives TopInfo, A, B; asking for a child
    // past the end gives null.
    b.SetSiblingIndex(99);
    EXPECT_EQ(play->Child(2), &b);
    EXPECT_EQ(play->Child(3), nullptr);
}

TEST_F(Tree, PathFromRootForMessages) { EXPECT_EQ(score->PathFromRoot(), "Screen/PlayArea/TopInfo/Score"); }

}  // namespace
}  // namespace zs::platform::testing
