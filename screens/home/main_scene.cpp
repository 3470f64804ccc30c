// MainScene: the screen frame, the bottom bar, tab switching, the other two tabs' registration and the back key.
#include "screens/home/main_scene.hpp"

#include "core/child_action.hpp"
#include "core/game_world.hpp"
#include "gameui/game_clock.hpp"
#include "gameui/message_box.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "records/root/game_data.hpp"
#include "scenes/re_button.hpp"
#include "screens/home/home_text.hpp"
#include "screens/home/palette_paint.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::WithChild;
using GameFrame::Scenes::SceneState;
using GameFrame::UIs::REButton;

namespace {

// The decorations around what the screen's own steps colour: accents, labels on accents, lines.
constexpr PaintSlot kDecor[] = {
    {"Home/SetButton/Image", PartPoint::SmallButtonColor},
    {"Home/Logo", PartPoint::SmallButtonColor},
    {"Home/Logo/Glyph", PartPoint::BackColor},
    {"Home/Title", PartPoint::TitleLabelColor},
    {"Home/ChanllengeArea/Badge", PartPoint::HomeBottomColor},
    {"Home/ChanllengeArea/Badge/Icon", PartPoint::SmallButtonColor},
    {"Home/ChanllengeArea/Content", PartPoint::TitleLabelColor},
    {"Home/ChanllengeArea/Date", PartPoint::ChallengeLabel},
    {"Home/ChanllengeArea/Button", PartPoint::SmallButtonColor},
    {"Home/ChanllengeArea/Button/Text", PartPoint::BackColor},
    {"Home/GameState/Continue/Image", PartPoint::SmallButtonColor},
    {"Home/GameState/Continue/continue_text", PartPoint::BackColor},
    {"Home/GameState/Continue/infor_text", PartPoint::BackColor},
    {"Home/GameState/New/Text", PartPoint::TitleLabelColor},
    {"BottomArea/Line", PartPoint::ButtonBack},
    {"BottomArea/Home/open/Pill", PartPoint::SmallButtonColor},
    {"BottomArea/Home/open/Pill/Icon", PartPoint::BackColor},
    {"BottomArea/Home/open/Text", PartPoint::SmallButtonColor},
    {"BottomArea/Challenge/open/Pill", PartPoint::SmallButtonColor},
    {"BottomArea/Challenge/open/Pill/Icon", PartPoint::BackColor},
    {"BottomArea/Challenge/open/Text", PartPoint::SmallButtonColor},
    {"BottomArea/Statistics/open/Pill", PartPoint::SmallButtonColor},
    {"BottomArea/Statistics/open/Pill/Icon", PartPoint::BackColor},
    {"BottomArea/Statistics/open/Text", PartPoint::SmallButtonColor},
};

}  // namespace

// Holds Challenge as a sixth entry, which the difficulty popup does not offer.
MainScene::MainScene()
    : sudodifficulty_list{SudoDifficulty::Infant, SudoDifficulty::Easy,    SudoDifficulty::Normal,
                          SudoDifficulty::Hard,   SudoDifficulty::Special, SudoDifficulty::Challenge}
{}

MainScene::~MainScene() = default;

// Keeps an id instead of a pointer, so a scene that has gone away cannot leave a dangling address
// behind. If the id no longer leads to a live MainScene, the world is searched and the id of the
// first live one is kept for the next call.
MainScene* MainScene::Instance()
{
    // Without a world there is nothing to search, and Get must not be reached.
    if (!GameFrame::Base::GameWorld::IsSet()) {
        return nullptr;
    }
    zp::World& world = GameFrame::Base::GameWorld::Get();
    auto* cached = dynamic_cast<MainScene*>(world.FindComponentById(instance));
    // A scene can still be found by its id after it was marked destroyed, so the flag is tested as
    // well.
    if (cached != nullptr && !cached->IsDestroyed()) {
        return cached;
    }
    for (MainScene* live : world.FindComponents<MainScene>(true)) {
        if (!live->IsDestroyed()) {
            instance = live->Id();
            return live;
        }
    }
    // Forgets the stale id, so the next call doesn't look it up again in vain.
    instance = zp::NoObject;
    return nullptr;
}

// Null if the template has no "Home"; callers must check.
zp::Element* MainScene::HomeElement() const { return PathRoot().Find("Home"); }

// The order matters: the tabs are built first, then the bottom bar is tied to them, and only then
// is a tab chosen, because choosing switches elements which the earlier steps have stored.
MainScene& MainScene::OnStart(bool challenge_success)
{
    PaintBackdrop();
    instance = Id();
    WithChild<zp::Image>(PathRoot(), "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::BackColor)); });
    current_scene = InternalScene::Home;
    // AddSceneMap ignores a tab that is already registered, so without this a second OnStart would
    // keep the elements of the first run.
    scene_map.clear();
    // Comes before UpdateScene, so today's challenge has been added by the time the challenge tab
    // is built.
    GameData::Instance().challengeData.AddChallenge(GameClock().Today());
    SetHomeButton();
    SetStaticsButton();
    UpdateScene(challenge_success);
    // Needs the tabs' branches in place, since WireBottomButton stores a button's "open" and
    // "close" parts only in a branch that already exists.
    SetBottonAreaFunc();
    PaintAll(PathRoot(), kDecor);
    WithChild<zp::Text>(PathRoot(), "Home/Title", [](zp::Text& t) { t.SetText(Localized("Sudoku")); });
    if (challenge_success) {
        ShowSuccessChallenge();
    } else {
        // Also needed on a plain start: it hides the other tabs' pages and shows the right half of
        // each bottom button.
        SetCurrentScene(current_scene);
    }
    OnEscClick = [this] { AskQuit(); };
    return *this;
}

// Rebuilds all three tabs; `success` matters to the challenge tab alone. It does not choose a tab.
void MainScene::UpdateScene(bool success)
{
    ShowHome();
    ShowStatics();
    ShowChallenge(success);
}

// The pointer leads into scene_map, so use it before another tab is added. Null for a tab that was
// never registered.
MainScene::Branch* MainScene::BranchOf(InternalScene scene)
{
    for (Branch& branch : scene_map) {
        if (branch.scene == scene) {
            return &branch;
        }
    }
    return nullptr;
}

// The first registration of a tab wins and later ones are dropped. The button parts start as null
// and are filled in by WireBottomButton.
void MainScene::AddSceneMap(InternalScene internalScene, zp::Element* current_object)
{
    if (BranchOf(internalScene) == nullptr) {
        scene_map.push_back(Branch{internalScene, current_object, nullptr, nullptr});
    }
}

// Goes through every branch, so exactly the given tab ends up open: for Challenge, its page and
// "open" part show and its "close" part hides, while Home and Statistics get the reverse. A tab
// without a branch, such as None, hides all the pages.
void MainScene::SetCurrentScene(InternalScene internalScene)
{
    current_scene = internalScene;
    for (const Branch& branch : scene_map) {
        const bool chosen = branch.scene == internalScene;
        for (auto [element, active] : {std::pair{branch.scene_bject, chosen}, std::pair{branch.open, chosen},
                                       std::pair{branch.close, !chosen}}) {
            // A page or button part may be missing from the template or not wired yet; the others
            // are still switched.
            if (element != nullptr) {
                element->SetActive(active);
            }
        }
    }
}

void MainScene::ShowSuccessChallenge() { SetCurrentScene(InternalScene::Challenge); }

void MainScene::SetBottonAreaFunc()
{
    zp::Element* bottom = PathRoot().Find("BottomArea");
    if (bottom == nullptr) {
        return;
    }
    WithChild<zp::Image>(*bottom, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::HomeBottomColor)); });
    WireBottomButton(*bottom, "Home", InternalScene::Home, "Homepage");
    WireBottomButton(*bottom, "Challenge", InternalScene::Challenge, "DailyChallenge");
    WireBottomButton(*bottom, "Statistics", InternalScene::Statistics, "Statistics");
}

// `name` finds the button, `key` its text, and they may differ: the button "Home" reads
// "Homepage". Both halves get the same label, so it doesn't change when the tab opens.
void MainScene::WireBottomButton(zp::Element& bottom, std::string_view name, InternalScene tab, std::string_view key)
{
    zp::Element* button = bottom.Find(name);
    if (button == nullptr) {
        return;
    }
    const std::string label = Localized(key);
    WithChild<zp::Text>(*button, "open/Text", [&label](zp::Text& t) { t.SetText(label); });
    WithChild<zp::Text>(*button, "close/Text", [&label](zp::Text& t) {
        t.SetText(label);
        t.SetColor(GetColor(PartPoint::SmallButtonColor));
    });
    WithChild<zp::Image>(*button, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::HomeBottomColor)); });
    REButton* re = button->GetComponent<REButton>();
    // Only these two buttons are kept in fields; they become null if the element carries no
    // REButton.
    if (tab == InternalScene::Statistics) {
        statisic_button = re;
    } else if (tab == InternalScene::Challenge) {
        challenge_button = re;
    }
    WithChild<zp::Image>(*button, "close", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::HomeBottomColor)); });
    WithChild<zp::Graphic>(*button, "close/Image",
                           [](zp::Graphic& g) { g.SetColor(GetColor(PartPoint::SmallButtonColor)); });
    // Hands the two halves to the branch, where SetCurrentScene switches them against each other.
    if (Branch* branch = BranchOf(tab)) {
        branch->open = button->Find("open");
        branch->close = button->Find("close");
    }
    // Without an REButton the tab is still labelled and painted but doesn't react to taps. The tab
    // is captured by value, as the parameters are gone when the tap comes.
    if (re != nullptr) {
        re->ResetListener([this, tab] { SetCurrentScene(tab); });
    }
}

// Runs on the back key through OnEscClick. The application quits only from the box's callback and
// only on a yes; if no box comes up, nothing happens.
void MainScene::AskQuit()
{
    if (MessageBox* box = MessageBox::Show()) {
        box->OnStart("", Localized("Quit_infor"), "Quit", "Cancle_Button", [](bool confirmed) {
            if (confirmed) {
                GameFrame::Common::PlatformHelper::OnApplicationQuit();
            }
        });
    }
}

}  // namespace Zelto::Sudoku
