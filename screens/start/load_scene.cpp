// LoadScene: the title, colours and picture of the loading screen, and the failure message.
#include "screens/start/load_scene.hpp"

#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "records/root/game_data.hpp"
#include "screens/start/loading_look.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Extension::SetChildActive;
using GameFrame::Extension::WithChild;

LoadScene& LoadScene::OnStart()
{
    const zp::Element& root = PathRoot();
    WithChild<zp::Text>(root, "AppName", [](zp::Text& t) {
        t.SetText(std::string(LoadingTitle(GameFrame::Common::PlatformHelper::GetLanguage())));
        t.SetColor(GetColor(PartPoint::TitleLabelColor));
    });
    WithChild<zp::Image>(root, "", [](zp::Image& i) { i.SetColor(GetColor(PartPoint::BackColor)); });
    // From the first screen on, what lies around the game (a phone's letterbox) is the theme's too.
    PaintBackdrop();
    // The first use of the root record: it is read from the store here.
    const Theme theme = GameData::Instance().theme;
    WithChild<zp::Image>(root, "Back", [theme](zp::Image& i) { i.SetSprite(std::string(LoadingBackground(theme))); });
    // The spinner's dots take the accent colour and keep their own fading alphas.
    if (const zp::Element* spinner = root.Find("Spinner")) {
        const zp::Color accent = GetColor(PartPoint::SmallButtonColor);
        for (std::size_t k = 0; k < spinner->ChildCount(); ++k) {
            WithChild<zp::Image>(*spinner->Child(k), "", [&accent](zp::Image& i) {
                i.SetColor({accent.r, accent.g, accent.b, i.GetColor().a});
            });
        }
    }
    return *this;
}

void LoadScene::ShowFailure(const std::string& message)
{
    const zp::Element& root = PathRoot();
    SetChildActive(root, "Spinner", false);
    SetChildActive(root, "Message", true);
    WithChild<zp::Text>(root, "Message", [&message](zp::Text& t) {
        t.SetText(message);
        t.SetColor(GetColor(PartPoint::TitleLabelColor));
    });
}

}  // namespace Zelto::Sudoku
