// Templates: parsing, validation errors, includes, the registry and cloning.
#include <map>

#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// Turns JSON text into templates and templates into live elements, and checks the trees, the field
// values and the wording of errors. ParseTemplate looks up component types in the world's registry
// and gives a result with either a value or a list of error strings; Clone then builds elements
// from the value. The map here serves as the asset store for includes and for loading by name,
// where an unknown name reads as nullopt and not as an empty file. Spinner goes through the same
// registry as the built-in kinds, so it has to be registered before the first parse. Rich text
// parsing is tested separately at the end and needs no world.
class MemorySource : public AssetSource {
public:
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override
    {
        auto it = files.find(name);
        if (it == files.end()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    }
};

// A component of a higher layer, registered by name with its own field.
class Spinner : public Component {
public:
    // The starting values differ from what the test expects, so a field reader or an Awake that
    // did not run shows up.
    float speed = 0;
    bool woke = false;
    std::string partName;

protected:
    void Awake() override
    {
        woke = true;
        // Wakes after the whole clone exists: children are there to find.
        if (auto* part = GetElement().Find("PlayArea/Part")) {
            partName = part->Name();
        }
    }
};

// Uses values that differ from likely defaults and both ways to write a colour, a hex string and
// an array. Part is inactive and its Text disabled, so that both kinds of "off" have to survive
// cloning.
constexpr const char* Screen = R"({
  "name": "PlayScene",
  "rect": {"stretch": true},
  "components": [
    {"type": "Canvas", "sortingOrder": 100},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
    {"type": "GraphicRaycaster"},
    {"type": "Spinner", "speed": 90}
  ],
  "children": [
    {"name": "PlayArea", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-96, 0]},
     "children": [
       {"name": "Part", "active": false, "components": [
         {"type": "Image", "color": "#325AAFFF", "cornerRadius": 28, "imageType": "Filled",
          "fillMethod": "Radial360", "fillAmount": 0.5},
         {"type": "Text", "text": "<img=Timer,0> 03:15", "fontSize": 34, "alignment": "MiddleCenter",
          "color": [0.2, 0.3, 0.4], "enabled": false}
       ]}
     ]}
  ]
})";

class Templates : public ViewTest {
protected:
    Templates()
    {
        // The last argument makes speed a required field: a Spinner without it is a parse error
        // and does not quietly get 0.
        world.Registry().Register<Spinner>("Spinner",
                                           [](Spinner& s, FieldReader& r) { r.Get("speed", s.speed, true); });
    }
    // The name given here begins the error messages, so the expected texts further down depend on
    // it.
    TemplateResult Parse(std::string_view text) { return ParseTemplate("Scenes/Test.prefab", text, world.Registry()); }
};

TEST_F(Templates, CloneBuildsTheTreeWithItsFieldsAndWakesAfterwards)
{
    auto result = Parse(Screen);
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    // PlayScene, PlayArea and Part; components are not counted.
    EXPECT_EQ(result.value->ElementCount(), 3U);
    Element& scene = world.Clone(*result.value);
    auto* spinner = scene.GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->woke);
    EXPECT_EQ(spinner->partName, "Part");
    EXPECT_FLOAT_EQ(spinner->speed, 90);
    EXPECT_EQ(scene.GetComponent<Canvas>()->SortingOrder(), 100);
    Element* part = scene.Find("PlayArea/Part");
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->ActiveSelf());
    auto* image = part->GetComponent<Image>();
    EXPECT_EQ(image->GetColor(), Color::FromRgba(0x325AAFFF));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5F);
    EXPECT_EQ(image->GetFillMethod(), FillMethod::Radial360);
    auto* text = part->GetComponent<Text>();
    EXPECT_FALSE(text->Enabled());
    EXPECT_EQ(text->Alignment(), TextAlign::MiddleCenter);
    // Three numbers leave alpha out, and it becomes 1.
    EXPECT_EQ(text->GetColor(), (Color{0.2F, 0.3F, 0.4F, 1}));
    // PlayArea is stretched across its parent, so a sizeDelta of -96 makes it 96 narrower than the
    // 1080 of the canvas.
    EXPECT_EQ(scene.Find("PlayArea")->Rect().Size().x, 1080 - 96);
}

TEST_F(Templates, TwoClonesAreIndependent)
{
    auto result = Parse(Screen);
    ASSERT_TRUE(result.Ok());
    Element& a = world.Clone(*result.value);
    Element& b = world.Clone(*result.value);
    // Changing the first clone must reach neither the template nor the second clone, which keeps
    // the 0.5 from the JSON.
    a.Find("PlayArea/Part")->GetComponent<Image>()->SetFillAmount(1);
    EXPECT_FLOAT_EQ(b.Find("PlayArea/Part")->GetComponent<Image>()->FillAmount(), 0.5F);
    EXPECT_NE(a.Id(), b.Id());
}

TEST_F(Templates, ErrorsNameTheTemplateTheElementPathAndTheProblem)
{
    // The expected text is a fragment looked for in the first error only, so each case holds a
    // single mistake. Element paths are joined with '/', which is why a name may not contain one,
    // and an element without a name appears as "?".
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Wobble"}]}]})",
         "Scenes/Test.prefab: A/B: unknown component \"Wobble\""},
        {R"({"name": "A", "components": [{"type": "Image", "color": "blue"}]})",
         "Scenes/Test.prefab: A: Image: field \"color\" must be"},
        {R"({"name": "A", "components": [{"type": "Spinner"}]})",
         "Scenes/Test.prefab: A: Spinner: missing required field \"speed\""},
        {R"({"name": "A", "components": [{"type": "Text", "fontSise": 3}]})",
         "Scenes/Test.prefab: A: Text: unknown field \"fontSise\""},
        {R"({"name": "A", "components": [{"type": "Text", "alignment": "Middle"}]})", "one of UpperLeft, UpperCenter"},
        {R"({"name": "A", "children": [{"rect": {}}]})", "Scenes/Test.prefab: A/?: missing required field \"name\""},
        {R"({"name": "A", "rect": {"pivot": [0.5]}})", "A: rect: field \"pivot\" must be [x, y]"},
        {R"({"name": "A", "colour": 1})", "A: unknown field \"colour\""},
        {R"({"name": "A", "components": [{"type": "GridLayoutGroup", "constraintCount": 0}]})", "at least 1"},
        {R"({"name": "A/B"})", "without '/'"},
        {R"({"name": "A", "children": {}})", "\"children\" must be an array"},
        {R"([1, 2])", "an element must be an object"},
        {R"({"name": )", "Scenes/Test.prefab: not valid JSON"},
        {R"({"name": "A", "components": [{"type": "Image", "fillAmount": "half"}]})", "must be a number"},
    };
    for (const auto& c : cases) {
        auto result = Parse(c.text);
        EXPECT_FALSE(result.Ok()) << c.text;
        ASSERT_FALSE(result.errors.empty()) << c.text;
        EXPECT_NE(result.errors.front().find(c.expected), std::string::npos) << result.errors.front();
    }
}

TEST_F(Templates, AllErrorsAreReportedAtOnce)
{
    // The two unknown types on A and the wrong "active" on B make three. Parsing thus goes on past
    // a bad component and into the children.
    auto result = Parse(
        R"({"name": "A", "components": [{"type": "X"}, {"type": "Y"}], "children": [{"name": "B", "active": 3}]})");
    EXPECT_EQ(result.errors.size(), 3U);
}

TEST_F(Templates, IncludesCloneAnotherTemplateInPlace)
{
    MemorySource source;
    source.files["Cell.prefab"] = R"({"name": "Cell", "components": [{"type": "Image"}],
                                     "children": [{"name": "Text", "components": [{"type": "Text"}]}]})";
    // Includes itself, so following it without a check would never end.
    source.files["Loop.prefab"] = R"({"name": "Loop", "children": [{"include": "Loop.prefab"}]})";
    // Cell is included twice: once with its own name and rect laid over the included root, once as
    // it is, which keeps the name "Cell".
    auto ok = ParseTemplate("Board.prefab", R"({"name": "Board", "children": [
        {"include": "Cell.prefab", "name": "Cell0", "rect": {"sizeDelta": [116, 116]}},
        {"include": "Cell.prefab"}]})",
                            world.Registry(), &source);
    ASSERT_TRUE(ok.Ok()) << ok.errors.front();
    Element& board = world.Clone(*ok.value);
    // The child Text is found below the new name, so renaming the root leaves the rest of the
    // included tree intact.
    ASSERT_NE(board.Find("Cell0/Text"), nullptr);
    EXPECT_EQ(board.Find("Cell0")->Rect().SizeDelta(), (Vec2{116, 116}));
    EXPECT_NE(board.FindComponent<Text>("Cell/Text"), nullptr);

    auto loop = ParseTemplate("Loop.prefab", source.files["Loop.prefab"], world.Registry(), &source);
    // The template is named like its own include, so the loop is already closed at the first
    // level. It must come back as an error and not as endless recursion.
    ASSERT_FALSE(loop.Ok());
    EXPECT_NE(loop.errors.front().find("loops"), std::string::npos);
    auto missing = ParseTemplate("M", R"({"name": "M", "children": [{"include": "Nope"}]})", world.Registry(), &source);
    EXPECT_NE(missing.errors.front().find("missing template \"Nope\""), std::string::npos);
}

TEST_F(Templates, LibraryLoadsByNameAndCaches)
{
    MemorySource source;
    source.files["Scenes/Test.prefab"] = Screen;
    world.SetAssetSource(&source);
    Element* scene = world.Clone("Scenes/Test.prefab", canvasElement);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Parent(), canvasElement);
    // Two requests give the same template, so the second one is not parsed anew.
    EXPECT_EQ(world.Templates().Get("Scenes/Test.prefab"), world.Templates().Get("Scenes/Test.prefab"));
    EXPECT_EQ(world.Clone("Scenes/Missing.prefab"), nullptr);
    // The source is a local that ends with this test body while the world lives on in the fixture,
    // so the world has to let go of it first.
    world.SetAssetSource(nullptr);
}

TEST_F(Templates, RegistryKnowsTheBuiltInKinds)
{
    // These are the names a template may write as "type"; if one were missing, each template using
    // it would fail as an unknown component.
    for (const char* kind : {"Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup", "Image", "Text", "Mask",
                             "RectMask", "GridLayoutGroup", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                             "ContentSizeFitter", "LayoutElement", "ScrollRect", "Button", "EventTrigger"}) {
        EXPECT_TRUE(world.Registry().Contains(kind)) << kind;
    }
}

TEST(RichText, ParsesStylesAndIcons)
{
    const auto runs = ParseRichText("<b>A</b><color=#FF0000>B</color>\n<img=Timer,4> <size=20>c</size><x>");
    // The seven runs are A, B, the line break, the icon, the blank between the tags, c and the
    // unknown tag. The blank counts because text between tags is kept as it stands.
    ASSERT_EQ(runs.size(), 7U);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[2].lineBreak);
    EXPECT_TRUE(runs[3].icon);
    EXPECT_EQ(runs[3].iconName, "Timer");
    EXPECT_FLOAT_EQ(runs[3].iconLift, 4);
    EXPECT_EQ(runs[4].text, " ");
    EXPECT_FLOAT_EQ(runs[5].size, 20);
    EXPECT_EQ(runs[6].text, "<x>");  // unknown tags stay as written
    // An icon tag with an empty name or a lift that is no number is not an icon. It stays plain
    // text and joins its neighbours in one run.
    EXPECT_EQ(ParseRichText("<img=,0>a<img=x,y>").front().text, "<img=,0>a<img=x,y>");
    ASSERT_NE(TextIcons::Lookup("home"), nullptr);
    EXPECT_EQ(TextIcons::Lookup("home")->codepoint, 0xE88AU);
}

}  // namespace
}  // namespace zs::platform::testing
