// SmallSetting: the drop-down menu under a gear button: settings, rules, the privacy page and the
// rating page. It is a view element laid over the calling screen, not a screen of the stack.
//
//   SmallSetting
//     kTemplate / kOpenSeconds - "SmallSetting.prefab"; the card's growth (buttons are busy meanwhile)
//     Open(parent, gear)     - clones the panel over `parent`, growing out of `gear`; null without template
//     OnStart(parent, point) - covers `parent` and grows the card from `point` (window pixels)
//     kEdgeMargin            - the card's closest approach to the screen's sides once widened
//     Close                  - a tap outside the card or the back key: the game (if any) plays on
//     OpenSettings / OpenRules / OpenPrivacy / OpenRating - the four entries
//
// A play screen pauses its game before it opens the panel; the panel resumes it unless an entry
// opened another screen, which resumes it in turn. The back-key action "SmallSetting" lives as long
// as the panel does.
// Template: a root with an REButton covering the screen; the card "Back" with "ShowArea" holding
// the entry buttons "Set", "Rule", "Privacy" and "Evaluate", each with "Image" and "Text".
#pragma once

#include <functional>
#include <string_view>

#include "core/delay_behaviour.hpp"
#include "platform/view/view_math.hpp"

namespace Zelto::Sudoku {

class SmallSetting : public GameFrame::Base::DelayBehaviour {
public:
    static constexpr std::string_view kTemplate = "SmallSetting.prefab";
    static constexpr std::string_view kEscName = "SmallSetting";
    static constexpr float kOpenSeconds = 0.15F;
    static constexpr float kEdgeMargin = 24.0F;

    SmallSetting() = default;
    SmallSetting(const SmallSetting& other) : DelayBehaviour(other) {}

    static SmallSetting* Open(zs::platform::Element& parent, const zs::platform::Element& gear);

    void OnStart(zs::platform::Element& parent, zs::platform::Vec2 point);
    void Close();
    void OpenSettings();
    void OpenRules();
    void OpenPrivacy();
    void OpenRating();

protected:
    void OnDestroy() override;

private:
    void BindEntry(std::string_view name, std::string_view label_key, void (SmallSetting::*action)());
    void GrowFrom(zs::platform::Vec2 point);
    void FitCardToLabels();
    // Destroys the panel once; false when it is already on its way out.
    bool Dismiss();
    void RemoveEscAction();

    bool esc_registered_ = false;
    bool dismissed_ = false;
};

}  // namespace Zelto::Sudoku
