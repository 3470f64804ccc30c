// Shared helpers of the view tests: a World with one screen canvas, and a component that logs
// its lifecycle.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/recording_renderer.hpp"
#include "platform/view/view.hpp"

namespace zs::platform::testing {

// Writes "<name>:<event>" into a shared journal for every lifecycle call.
class Probe : public Component {
public:
    Probe() = default;
    Probe(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void()> onAwake, onStart, onUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Awake() override { Log("Awake", onAwake); }
    void OnEnable() override { Log("OnEnable", nullptr); }
    void Start() override { Log("Start", onStart); }
    void Update(float) override
    {
        ++updates;
        Log("Update", onUpdate);
    }
    void OnDisable() override { Log("OnDisable", onDisable); }
    void OnDestroy() override { Log("OnDestroy", onDestroy); }

private:
    void Log(const char* what, const std::function<void()>& hook)
    {
        if (journal_ != nullptr) {
            journal_->push_back(name_ + ":" + what);
        }
        if (hook) {
            hook();
        }
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// A World of 1080 x 1920 pixels with one screen canvas at the reference resolution (scale 1).
class ViewTest : public ::testing::Test {
protected:
    ViewTest()
    {
        world.SetScreenSize({1080, 1920});
        canvasElement = &world.CreateElement("Screen");
        canvas = &canvasElement->AddComponent<Canvas>();
        canvasElement->AddComponent<CanvasScaler>();
        canvasElement->AddComponent<GraphicRaycaster>();
    }

    // A child of `parent` (the canvas by default) of a given size at a given anchored position.
    Element& Box(std::string name, Vec2 size, Vec2 position = {}, Element* parent = nullptr)
    {
        Element& e = world.CreateElement(std::move(name), parent != nullptr ? parent : canvasElement);
        e.Rect().SetSizeDelta(size);
        e.Rect().SetAnchoredPosition(position);
        return e;
    }

    void Frame(float dt = 1.0F / 60) { world.Step(dt, dt); }

    // Declared before the World: components still write into it while the World tears down.
    std::vector<std::string> journal;
    World world;
    Element* canvasElement = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace zs::platform::testing
