// A World installed as the game World, with screens built in code and a log of their state changes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_world.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/world.hpp"
#include "scenes/background_scene.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/esc_input_manager.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button_manager.hpp"
#include "scenes/scene_effects.hpp"

namespace GameFrame::Scenes::testing {

namespace zp = zs::platform;

// Screen classes of their own, so class names (busy marks, the banner rule) differ.
class ScreenA : public BaseScene {};
class ScreenB : public BaseScene {};
class ScreenC : public BaseScene {};
class PlayScene : public BaseScene {};

// One state change: which screen and which state.
struct Heard {
    std::string screen;
    SceneState state;
    friend bool operator==(const Heard&, const Heard&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << h.screen << ":" << SceneStateName(h.state);
}

// A screen element as a template would give it: canvas, receiver, scaler, UICanvas, a Root child
// with a picture, and the screen class on the root element.
template <class T>
zp::Element& BuildScreen(zp::World& world, const std::string& name)
{
    zp::Element& e = world.CreateElement(name);
    e.SetActive(false);
    e.AddComponent<zp::Canvas>();
    e.AddComponent<zp::GraphicRaycaster>();
    e.AddComponent<zp::CanvasScaler>();
    zp::Element& root = e.CreateChild("Root");
    root.Rect().SetAnchors({0, 0}, {1, 1});
    root.Rect().SetOffsets({0, 0}, {0, 0});
    root.AddComponent<zp::Image>();
    e.AddComponent<UICanvas>();
    e.AddComponent<T>();
    e.SetActive(true);  // wakes: Init gives the screen a fresh listener list
    return e;
}

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() { Base::GameWorld::Set(&world); }
    ~SceneFixture() override
    {
        MySceneManager::SetBannerHandler({});
        Base::GameWorld::Set(nullptr);
    }

    void Frame(float dt = 1.0F / 60.0F) { world.Step(dt, dt); }
    void Frames(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0F / 60.0F) {
            Frame();
        }
    }

    template <class T>
    zp::Element& MakeScreen(const std::string& name)
    {
        zp::Element& e = BuildScreen<T>(world, name);
        e.GetComponent<T>()->AddSceneListener([this, name](SceneState s, BaseScene&) { heard.push_back({name, s}); });
        return e;
    }

    template <class T>
    T& Popup(const std::string& name, SceneEffect open = {}, SceneEffect hide = {})
    {
        T* scene = Manager().Popup<T>(MakeScreen<T>(name), std::move(open), std::move(hide));
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    template <class T>
    T& Navigation(const std::string& name, SceneEffect open = {}, SceneEffect close = {})
    {
        T* scene = Manager().Navigation<T>(MakeScreen<T>(name), std::move(open), std::move(close));
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    static int Order(const BaseScene& scene) { return scene.canvas->canvas->SortingOrder(); }
    static MySceneManager& Manager() { return MySceneManager::Instance(); }
    static BackgroundScene& Dimming() { return BackgroundScene::Instance(); }
    static ESC::EscInputManager& Esc() { return ESC::EscInputManager::Instance(); }
    static UIs::REButtonManager& Buttons() { return UIs::REButtonManager::Instance(); }
    static int DimOrder() { return Dimming().canvas->canvas->SortingOrder(); }
    static float DimAlpha() { return Dimming().backGround->GetColor().a; }

    zp::World world;
    std::vector<Heard> heard;
};

}  // namespace GameFrame::Scenes::testing
