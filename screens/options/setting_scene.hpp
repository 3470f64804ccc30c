// SettingScene: the settings screen: twelve switches, each flipping one field of SetData and
// applying its effect at once. It never saves; the root record is stored at its next save.
//
//   SettingScene
//     kTemplate / Show   - "Scenes/SettingScene.prefab", popped up with DownFadeInEffect (null when missing)
//     OnStart            - binds the header and the rows from the record
//     Close              - the back button: the game (if any) plays on, the screen closes
//     Tap(row)           - a row's tap action, as the row's button runs it (tests, the "Error" row)
//     SetCheckActable    - locks and greys the "Check" row while the mistake limit is on
//     kKnobOn / kKnobOff / kKnobSeconds - the knob's anchored X on each side, and its slide
//
// Template: Root/"Top" ("BackButton" with "Image", "Text") and "Bottom" whose "Viewport/Content"
// holds the row buttons, each with "Title", "Content" and "switch" ("ball", "open", "close").
// Images named "GrayImage" keep their alpha when the "Check" row greys.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class SettingScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/SettingScene.prefab";
    static constexpr float kKnobOn = 22.0F;
    static constexpr float kKnobOff = -29.0F;
    static constexpr float kKnobSeconds = 0.2F;

    SettingScene() = default;
    SettingScene(const SettingScene& other) : BaseScene(other) {}

    static SettingScene* Show();

    SettingScene& OnStart();
    void Close();
    void Tap(std::string_view row);
    void SetCheckActable();

private:
    zs::platform::Element* Row(std::string_view name) const;
    void SetButton(std::string_view name, std::string_view title_key, std::string_view content_key, bool value,
                   std::function<bool()> toggle);
    bool ToggleMistakesLimit();

    std::map<std::string, std::function<void()>, std::less<>> taps_;
    bool closed_ = false;
};

}  // namespace Zelto::Sudoku
