// A whole run of the game on the headless harness: the real start-up on a store the test owns.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "content/loader_helper.hpp"
#include "core/services_seam.hpp"
#include "gameui/game_clock.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/options/options.hpp"
#include "platform/store/memory_store.hpp"
#include "records/plain/clock.hpp"
#include "records/root/game_data.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/start/game_session.hpp"

namespace Zelto::Sudoku::testing {

namespace zp = zs::platform;

// A store in memory that counts the reads and writes of each key and can be told to fail its reads or writes.
class CountingStore final : public zp::store::KeyValueStore {
public:
    zp::Result<std::optional<std::string>> Get(std::string_view key) override
    {
        ++reads[std::string(key)];
        if (fail_reads) {
            return zp::Fail(zp::Errc::Io, "disk I/O error");
        }
        return inner_.Get(key);
    }
    zp::Status Set(std::string_view key, std::string_view value) override
    {
        ++writes[std::string(key)];
        if (fail_writes) {
            return zp::Fail(zp::Errc::Io, "database or disk is full");
        }
        return inner_.Set(key, value);
    }
    zp::Status Delete(std::string_view key) override { return inner_.Delete(key); }
    zp::Result<std::vector<std::string>> Keys() override { return inner_.Keys(); }

    int RootWrites() const
    {
        const auto found = writes.find(GameData::DataKey());
        return found == writes.end() ? 0 : found->second;
    }

    std::map<std::string, int> writes;
    std::map<std::string, int> reads;
    bool fail_reads = false;
    bool fail_writes = false;

private:
    zp::store::MemoryStore inner_;
};

// The built content of this build tree, a clock fixed on 22 December 2026 at 19:00, English unless told.
struct RunSettings {
    Date today = Date(2026, 12, 22);
    GameFrame::Common::SystemLanguage language = GameFrame::Common::SystemLanguage::English;
    std::filesystem::path streamingAssets = std::filesystem::path(ZS_BINARY_DIR) / "StreamingAssets";
    int width = 540;
    int height = 960;
    bool desktopServices = true;          // false: the test's own hooks behind the services seam stay
    bool storeReadOnly = false;           // the store was opened for reading only
    bool storeMissesRecentSaves = false;  // ... and the saves in its write-ahead log could not be read
    std::string storeDamagedCopy;         // a damaged store file was set aside there
    bool decodeAhead = false;             // the window's start: the loading picture decoded before Start
    std::optional<std::string> puzzle;    // the command line's --puzzle
};

class GameRun {
public:
    explicit GameRun(zp::store::KeyValueStore& store, const RunSettings& settings = {})
        : clock_(LocalDateTime{settings.today, 19, 0, 0})
    {
        SetGameClock(&clock_);
        options_.headless = true;
        options_.puzzle = settings.puzzle;
        GameSession::Setup setup;
        setup.folders = {std::filesystem::temp_directory_path() / "zs-flow-data", settings.streamingAssets,
                         std::filesystem::path(ZS_BINARY_DIR) / "builtin"};
        setup.store = &store;
        setup.storeReadOnly = settings.storeReadOnly;
        setup.storeDamagedCopy = settings.storeDamagedCopy;
        setup.storeMissesRecentSaves = settings.storeMissesRecentSaves;
        setup.language = settings.language;
        setup.desktopServices = settings.desktopServices;
        setup.crossPromotion = false;  // a whole run in a test never reaches the network
        session_ = std::make_unique<GameSession>(std::move(setup));
        if (settings.decodeAhead) {
            session_->DecodeLoadingPictureAhead();
        }
        zp::headless::HeadlessConfig config;
        config.width = settings.width;
        config.height = settings.height;
        auto made = zp::headless::HeadlessHarness::Create(config);
        EXPECT_TRUE(made) << (made ? "" : made.GetError().message);
        harness_ = std::move(made).Value();
        context_ = std::make_unique<zp::launch::AppContext>(
            zp::launch::AppContext{harness_->GetWorld(), harness_->Signals(), harness_->Clock(), harness_->Renderer(),
                                   options_, harness_.get()});
        session_->Start(*context_);
    }
    ~GameRun()
    {
        harness_->Signals().Emit(zp::frame::LifecycleEvent::QuitRequested);
        context_.reset();
        harness_.reset();
        session_.reset();
        SetGameClock(nullptr);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    zp::headless::HeadlessHarness& Harness() { return *harness_; }
    GameSession& Session() { return *session_; }
    zp::World& World() { return harness_->GetWorld(); }
    // The clock the game reads "now" from; tests may move it.
    FixedClock& Today() { return clock_; }

    // The class name of the screen on top of the stack, or "" for none.
    std::string TopScene() const
    {
        auto* top = GameFrame::Scenes::MySceneManager::Instance().TopScene();
        return top != nullptr ? top->ClassName() : std::string();
    }

    // Runs frames until the loading screen has left the stack (at most `seconds`).
    void FinishLoading(float seconds = 3.0F)
    {
        // The bundles are read on a worker thread, which a loaded machine may leave waiting for
        // longer than the game seconds given: past them, keep stepping against the wall clock
        // until the loading screen has gone or the run has asked to quit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (float t = 0; (TopScene().empty() || TopScene() == "LoadScene") && !harness_->QuitRequested(); t += 0.1F) {
            if (t >= seconds) {
                if (std::chrono::steady_clock::now() > deadline) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            harness_->Advance(0.1F);
        }
        harness_->Advance(0.7F);  // the loading screen's closing fade
    }

    zp::Element* Find(std::string_view path) const { return harness_->Find(path); }
    bool IsActive(std::string_view path) const
    {
        const zp::Element* e = Find(path);
        return e != nullptr && e->ActiveInHierarchy();
    }

private:
    FixedClock clock_;
    zp::options::Options options_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<zp::headless::HeadlessHarness> harness_;
    std::unique_ptr<zp::launch::AppContext> context_;
};

// Stores a root record text, as an earlier run would have left it.
inline void StoreRecord(CountingStore& store, const std::string& json)
{
    ASSERT_TRUE(store.Set(GameData::DataKey(), json));
    store.writes.clear();
}

// A record of a player who has been through the first start.
inline constexpr const char* kReturningPlayer =
    R"({"first_open_time":{"year":2026,"month":12,"day":1},"has_show_rule":true})";

}  // namespace Zelto::Sudoku::testing
