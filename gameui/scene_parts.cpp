// The binding steps: each looks its part up once and leaves a missing part alone.
#include "gameui/scene_parts.hpp"

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "scenes/re_button.hpp"

namespace Zelto::Sudoku::Parts {

namespace zp = zs::platform;

// An empty key is answered here, without asking the localization table.
std::string Localized(std::string_view key)
{
    return key.empty() ? std::string() : GameFrame::Common::LocalizationHelper::Text(key);
}

// The fallback to the root means the caller gets a usable element from templates with and without
// a "Back" child.
zp::Element& CardOf(const GameFrame::Scenes::BaseScene& scene)
{
    zp::Element& root = scene.PathRoot();
    zp::Element* back = root.Find("Back");
    return back != nullptr ? *back : root;
}

// Without a colour the label keeps the one it has. The callback borrows the local text and moves
// it out, so it must run before WithChild returns and not a second time.
void SetLabel(const zp::Element& from, std::string_view path, std::string text, std::optional<PartPoint> colour)
{
    GameFrame::Extension::WithChild<zp::Text>(from, path, [&](zp::Text& label) {
        label.SetText(std::move(text));
        if (colour) {
            label.SetColor(GetColor(*colour));
        }
    });
}

void FitLabel(zp::Text& label, float fullSize)
{
    // Smaller than three quarters reads as a different kind of text beside its neighbours.
    zp::FitFontSize(label, fullSize, fullSize * 0.75F);
}

// The text goes in before the fitting, which measures it. The label's present size counts as full
// size: one standing at 40 may go down to 30, one already at 30 down to 22.5.
void SetFittedLabel(const zp::Element& from, std::string_view path, std::string text, std::optional<PartPoint> colour)
{
    SetLabel(from, path, std::move(text), colour);
    GameFrame::Extension::WithChild<zp::Text>(from, path, [](zp::Text& label) { FitLabel(label, label.FontSize()); });
}

// The palette is read inside the callback, at the moment of painting. The image receives a plain
// colour value, so after a theme change it has to be painted again.
void PaintImage(const zp::Element& from, std::string_view path, PartPoint colour)
{
    GameFrame::Extension::WithChild<zp::Image>(from, path,
                                               [colour](zp::Image& image) { image.SetColor(GetColor(colour)); });
}

void PaintLabel(const zp::Element& from, std::string_view path, PartPoint colour)
{
    GameFrame::Extension::WithChild<zp::Text>(from, path,
                                              [colour](zp::Text& label) { label.SetColor(GetColor(colour)); });
}

// Replaces the earlier listener, so binding the same button again does not make one press run two
// actions.
void ListenOnly(const zp::Element& from, std::string_view path, std::function<void()> action)
{
    GameFrame::Extension::WithChild<GameFrame::UIs::REButton>(
        from, path, [&](GameFrame::UIs::REButton& button) { button.ResetListener(std::move(action)); });
}

}  // namespace Zelto::Sudoku::Parts
