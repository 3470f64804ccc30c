// GameSession: what one run of the game holds from start-up to its end, and how it joins the frame loop.
//
//   GameSession::Setup        - content folders, the store (not owned; null: nothing is saved), the
//                               device language, the address opener, whether the log stays on
//   GameSession::FromOptions  - the setup from the command line: platform services opened, folders found
//   GameSession::DecodeLoadingPictureAhead - before the window opens: reads the root record and
//                               starts decoding the loading screen's background of its theme on a
//                               worker thread, so that the first frame need not wait for it
//   GameSession::Start        - wires the framework to the run's World and puts SudokuApp in it (the
//                               GameStart of RunApp)
//   GameSession::ExitCode     - 0, or 1 once a bundle could not be read or the quit could not save
//                               (the message is on stderr)
//   GameSession::App          - the application component, once started
//
// The session outlives the frame loop: the quit save still reaches the store. Destroying it takes
// the store away from the records.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/content_folders.hpp"
#include "content/system_language.hpp"
#include "core/platform_record_store.hpp"
#include "platform/core/result.hpp"
#include "platform/device/address.hpp"
#include "platform/launch/app_runner.hpp"
#include "platform/launch/platform_services.hpp"
#include "wiring/desktop_services.hpp"

namespace Zelto::Sudoku {

class SudokuApp;

class GameSession {
public:
    struct Setup {
        GameFrame::Common::ContentFolders folders;
        zs::platform::store::KeyValueStore* store = nullptr;
        bool storeReadOnly = false;           // the store is read, every write fails: the player is told
        std::string storeDamagedCopy;         // a damaged store file set aside there: the player is told
        bool storeMissesRecentSaves = false;  // read-only, its latest saves unread: the player is told
        GameFrame::Common::SystemLanguage language = GameFrame::Common::SystemLanguage::English;
        std::shared_ptr<zs::platform::device::AddressOpener> opener;
        bool keepLog = true;
        bool analytics = true;           // false: --no-analytics
        std::optional<std::string> ads;  // --ads: the ad network, before the platform setting
        // false: the hooks already behind ServicesSeam stay (tests that count the calls)
        bool desktopServices = true;
        bool crossPromotion = true;  // false: no catalogue is fetched (tests)
        std::string deviceId;
    };

    explicit GameSession(Setup setup);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    static zs::platform::Result<std::unique_ptr<GameSession>>
    FromOptions(const zs::platform::options::Options& options);

    void DecodeLoadingPictureAhead();
    void Start(zs::platform::launch::AppContext& context);
    int ExitCode() const { return exitCode_; }
    SudokuApp* App() const;

private:
    // The records read from the session's store, once: choosing the store again would forget them.
    void UseRecords();

    Setup setup_;
    bool recordsInUse_ = false;
    std::unique_ptr<zs::platform::launch::PlatformServices> services_;
    std::unique_ptr<GameFrame::Base::PlatformRecordStore> records_;
    std::unique_ptr<GameFrame::Common::DesktopServices> desktop_;
    zs::platform::World* world_ = nullptr;
    zs::platform::ObjectId app_ = zs::platform::NoObject;
    int exitCode_ = 0;
};

}  // namespace Zelto::Sudoku
