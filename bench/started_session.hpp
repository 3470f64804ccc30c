// A game session started headless for benchmarks: a returning player (rules already shown) on a
// fixed day, the real start-up run until the home screen is shown, in a drawing area of a chosen size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "gameui/game_clock.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/store/memory_store.hpp"
#include "records/plain/clock.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/main_scene.hpp"
#include "screens/start/game_session.hpp"

namespace zs::bench {

class StartedSession {
public:
    // `firstOpen` is the stored record's first start, as JSON members of a date.
    StartedSession(const zs::platform::headless::HeadlessConfig& config, const Zelto::Sudoku::Date& today,
                   const Zelto::Sudoku::Date& firstOpen)
        : clock_(Zelto::Sudoku::LocalDateTime{today, 19, 0, 0})
    {
        using namespace Zelto::Sudoku;
        SetGameClock(&clock_);
        (void)store_.Set("Zelto_GameData_Key", R"({"first_open_time":{"year":)" + std::to_string(firstOpen.year) +
                                                   R"(,"month":)" + std::to_string(firstOpen.month) + R"(,"day":)" +
                                                   std::to_string(firstOpen.day) + R"(},"has_show_rule":true})");
        const std::filesystem::path build = ZS_BINARY_DIR;
        GameSession::Setup setup;
        setup.folders = {build / "no-data", build / "StreamingAssets", build / "builtin"};
        setup.store = &store_;
        session_ = std::make_unique<GameSession>(std::move(setup));
        auto made = zs::platform::headless::HeadlessHarness::Create(config);
        if (!made) {
            return;
        }
        harness_ = std::move(made).Value();
        options_.headless = true;
        context_ = std::make_unique<zs::platform::launch::AppContext>(zs::platform::launch::AppContext{
            harness_->GetWorld(), harness_->Signals(), harness_->Clock(), harness_->Renderer(), options_});
        session_->Start(*context_);
        for (int frame = 0; frame < 600 && MainScene::Instance() == nullptr; ++frame) {
            harness_->Advance(config.step);
        }
        harness_->Advance(1.0F);
    }
    ~StartedSession()
    {
        if (harness_) {
            harness_->Signals().Emit(zs::platform::frame::LifecycleEvent::QuitRequested);
        }
        context_.reset();
        harness_.reset();
        session_.reset();
        Zelto::Sudoku::SetGameClock(nullptr);
    }
    StartedSession(const StartedSession&) = delete;
    StartedSession& operator=(const StartedSession&) = delete;

    // The harness once the home screen is shown, else none.
    zs::platform::headless::HeadlessHarness* Harness() const
    {
        return harness_ && Zelto::Sudoku::MainScene::Instance() != nullptr ? harness_.get() : nullptr;
    }

private:
    Zelto::Sudoku::FixedClock clock_;
    zs::platform::store::MemoryStore store_;
    zs::platform::options::Options options_;
    std::unique_ptr<Zelto::Sudoku::GameSession> session_;
    std::unique_ptr<zs::platform::headless::HeadlessHarness> harness_;
    std::unique_ptr<zs::platform::launch::AppContext> context_;
};

}  // namespace zs::bench
