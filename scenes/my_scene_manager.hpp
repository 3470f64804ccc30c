// MySceneManager: the one stack of screens, and the only way screens are opened, popped up and closed.
//
//   MySceneManager                  - the scene-global singleton; its element is every screen's parent
//     TopScene                      - the last screen of `scenes`, or null
//     Navigation<T>(name | element, open, close) - replaces the whole stack by the new screen
//     Popup<T>(name | element, open, hide)       - puts the new screen on top
//     Close(scene, close, show)     - takes one given screen off
//     Close(close, show)            - takes the top screen off
//     ShowNewScene<T>(element, open, callback)   - the shared second half of Navigation and Popup
//     UpdateScenesLayer             - sorting orders 100, 200, 300 ... from the bottom up
//     SetBannerHandler              - who shows (true) or hides (false) the banner advertisement
//     HoldBanner                    - keeps the banner away while a screen shows something where
//                                     it sits (true), and lets it back as the stack wants it (false)
//     SetTemplateFailureHandler     - who hears of a screen template that cannot be read (its file
//                                     and why), before Navigation or Popup returns null
//     Forget                        - drops a destroyed screen from the stack (BaseScene calls it)
//     scenes                        - the stack, index 0 the bottom
//
// T is the screen class on the root element of the template; a template without it opens nothing
// (null, an error logged) and leaves the stack as it was. Every state notification is synchronous:
// a listener may open or close screens from inside it, and the stack is already in its new shape
// when the first notification of a move is sent.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.hpp"
#include "core/type_name.hpp"
#include "platform/log.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/init_on_wake.hpp"
#include "scenes/scene_effect.hpp"

namespace GameFrame::Scenes {

class MySceneManager : public InitOnWake<Base::SingletonBehaviour<MySceneManager>> {
public:
    using BannerHandler = std::function<void(bool show)>;
    using TemplateFailureHandler = std::function<void(std::string_view file, const std::string& why)>;

    MySceneManager() = default;

    BaseScene* TopScene() const { return scenes.empty() ? nullptr : scenes.back(); }

    template <class T>
    T* Navigation(std::string_view name, SceneEffect _openEffect = {}, SceneEffect _closeEffect = {});
    template <class T>
    T* Navigation(zs::platform::Element& sceneObject, SceneEffect _openEffect = {}, SceneEffect _closeEffect = {});
    template <class T>
    T* Popup(std::string_view name, SceneEffect _openEffect = {}, SceneEffect _hideEffect = {});
    template <class T>
    T* Popup(zs::platform::Element& sceneObject, SceneEffect _openEffect = {}, SceneEffect _hideEffect = {});
    template <class T>
    T* ShowNewScene(zs::platform::Element& element, SceneEffect _openEffect, std::function<void()> callback);

    void Close(BaseScene* baseScene, SceneEffect _closeEffect = {}, SceneEffect _showEffect = {});
    void Close(SceneEffect _closeEffect = {}, SceneEffect _showEffect = {});
    void UpdateScenesLayer();
    void Forget(const BaseScene& scene);

    static void SetBannerHandler(BannerHandler handler) { Banner() = std::move(handler); }
    static void HoldBanner(bool held);
    void SetTemplateFailureHandler(TemplateFailureHandler handler) { templateFailed_ = std::move(handler); }

    std::vector<BaseScene*> scenes;

    void Init() override;

private:
    template <class T>
    T* SceneOn(zs::platform::Element& element) const;
    // Checks the screen class, lets `makeRoom` change the stack, then shows the screen.
    template <class T>
    T* Open(zs::platform::Element& sceneObject, SceneEffect openEffect, const std::function<void()>& makeRoom);
    zs::platform::Element* CloneScene(std::string_view name);
    void ReplaceStack(const SceneEffect& closeEffect);
    void HideTop(const SceneEffect& hideEffect);
    BaseScene& ShowScene(zs::platform::Element& element, BaseScene& scene, const SceneEffect& openEffect,
                         std::function<void()> callback);
    void ResetTransform(BaseScene& scene);
    bool PlaySceneAlone() const;
    static void DestroyWhenDone(BaseScene& scene, const SceneEffect& effect, SceneState onState, SceneState afterState);
    static void NotifyBanner(bool show);
    struct BannerState {
        bool wanted = false;  // what the stack asked for last
        bool held = false;
    };
    static BannerState& BannerNow();
    static BannerHandler& Banner();

    TemplateFailureHandler templateFailed_;
};

template <class T>
T* MySceneManager::SceneOn(zs::platform::Element& element) const
{
    T* scene = element.GetComponent<T>();
    if (scene == nullptr) {
        zs::platform::log::Error("the screen " + element.Name() + " has no " + std::string(Base::TypeName<T>()) +
                                 " on its root element");
    }
    return scene;
}

template <class T>
T* MySceneManager::Navigation(std::string_view name, SceneEffect _openEffect, SceneEffect _closeEffect)
{
    zs::platform::Element* element = CloneScene(name);
    return element != nullptr ? Navigation<T>(*element, std::move(_openEffect), std::move(_closeEffect)) : nullptr;
}

template <class T>
T* MySceneManager::Open(zs::platform::Element& sceneObject, SceneEffect openEffect,
                        const std::function<void()>& makeRoom)
{
    if (SceneOn<T>(sceneObject) == nullptr) {
        sceneObject.Destroy();
        return nullptr;
    }
    makeRoom();
    return ShowNewScene<T>(sceneObject, std::move(openEffect), {});
}

template <class T>
T* MySceneManager::Navigation(zs::platform::Element& sceneObject, SceneEffect _openEffect, SceneEffect _closeEffect)
{
    return Open<T>(sceneObject, std::move(_openEffect), [&] { ReplaceStack(_closeEffect); });
}

template <class T>
T* MySceneManager::Popup(std::string_view name, SceneEffect _openEffect, SceneEffect _hideEffect)
{
    zs::platform::Element* element = CloneScene(name);
    return element != nullptr ? Popup<T>(*element, std::move(_openEffect), std::move(_hideEffect)) : nullptr;
}

template <class T>
T* MySceneManager::Popup(zs::platform::Element& sceneObject, SceneEffect _openEffect, SceneEffect _hideEffect)
{
    return Open<T>(sceneObject, std::move(_openEffect), [&] { HideTop(_hideEffect); });
}

template <class T>
T* MySceneManager::ShowNewScene(zs::platform::Element& element, SceneEffect _openEffect, std::function<void()> callback)
{
    T* scene = SceneOn<T>(element);
    if (scene == nullptr) {
        return nullptr;
    }
    return static_cast<T*>(&ShowScene(element, *scene, _openEffect, std::move(callback)));
}

}  // namespace GameFrame::Scenes
