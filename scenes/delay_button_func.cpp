// DelayButtonFunc: sound, busy time and a timeline interval on the game clock.
#include "scenes/delay_button_func.hpp"

#include "content/audio/audio_helper.hpp"
#include "core/game_world.hpp"
#include "platform/view/world.hpp"
#include "scenes/re_button_manager.hpp"

namespace GameFrame::UIs {

void DelayButtonFunc(std::function<void()> action)
{
    Common::AudioPlayer* player = Common::AudioHelper::Instance().Play(kButtonSound);
    const float length = player != nullptr ? player->ClipLength() : 0.0F;
    REButtonManager::Instance().AddBusyTime(length);
    auto& tween = Base::GameWorld::Get().Tweens().Create();
    tween.Interval(length).Callback([action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

}  // namespace GameFrame::UIs
