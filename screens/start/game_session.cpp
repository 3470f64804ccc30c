// GameSession: the platform services, the store behind the records, the framework wiring and the app component.
#include "screens/start/game_session.hpp"

#include <cstdio>

#include "core/game_world.hpp"
#include "platform/device/clipboard.hpp"
#include "platform/device/motion_preference.hpp"
#include "platform/fs/folder.hpp"
#include "platform/fs/locations.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/log.hpp"
#include "platform/render/pictures_ahead.hpp"
#include "platform/view/world.hpp"
#include "records/format/record_lookup.hpp"
#include "records/root/game_data.hpp"
#include "records/tip_data.hpp"
#include "rules/given_puzzle.hpp"
#include "scenes/reduced_motion.hpp"
#include "screens/home/puzzle_paste.hpp"
#include "screens/house/house_ads.hpp"
#include "screens/start/game_components.hpp"
#include "screens/start/loading_look.hpp"
#include "screens/start/moregame_card_look.hpp"
#include "screens/start/sudoku_app.hpp"
#include "screens/start/unopened_page_notice.hpp"
#include "services/device/platform_helper.hpp"
#include "wiring/framework_setup.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
namespace frame = zs::platform::frame;
namespace launch = zs::platform::launch;
namespace options = zs::platform::options;

// Sets up one run of the game: it brings the platform services, the record store and the framework
// together and puts the app component into the world. FromOptions opens the services and builds a
// session that owns them. DecodeLoadingPictureAhead can run before Start to get the loading
// picture ready, and Start connects everything to the world, clock and signals of the given
// context. Callbacks handed out in Start write to exitCode_, so the session has to outlive the app
// component that holds them.
GameSession::GameSession(Setup setup) : setup_(std::move(setup))
{
    // Without a store records_ stays null, and UseRecords passes that null on.
    if (setup_.store != nullptr) {
        records_ = std::make_unique<GameFrame::Base::PlatformRecordStore>(*setup_.store);
    }
}

GameSession::~GameSession()
{
    zp::render::DropDecodedAhead();
    GameData::UseStore(nullptr);
    GameFrame::Base::GameWorld::Set(nullptr);
}

zp::Result<std::unique_ptr<GameSession>> GameSession::FromOptions(const options::Options& options)
{
    auto opened = launch::OpenPlatformServices(options, launch::ServiceEnvironment::FromProcess());
    if (!opened) {
        return opened.GetError();
    }
    // Held on the heap so that the raw store pointer copied into the setup below stays valid when
    // ownership moves to the session.
    auto services = std::make_unique<launch::PlatformServices>(std::move(opened).Value());
    std::error_code error;
    // The working folder stands in when the executable's folder is unknown. The error_code form of
    // current_path is used because it reports a failure without throwing.
    const std::filesystem::path exe = zp::fs::ExecutableFolder().ValueOr(std::filesystem::current_path(error));
    Setup setup;
    setup.folders = {services->dataFolder.Root(), services->assetsFolder.Root(), zp::fs::DefaultBuiltinFolder(exe)};
    // Says which copy of the content runs: the build tree's or an installed prefix's.
    zp::log::Info("content from " + setup.folders.streamingAssets.string() + " and " + setup.folders.builtin.string());
    setup.store = services->store.get();
    setup.storeReadOnly = services->storeIsReadOnly;
    setup.storeDamagedCopy = services->storeDamagedCopy.string();
    setup.storeMissesRecentSaves = services->storeMissesRecentSaves;
    setup.language = services->language;
    setup.opener = services->opener;
    setup.keepLog = options.headless;
    setup.analytics = !options.noAnalytics;
    setup.deviceId = services->deviceId;
    setup.ads = options.ads;
    auto session = std::make_unique<GameSession>(std::move(setup));
    // The session takes over the services its setup already points into; without this the store
    // would be gone as soon as this function returns.
    session->services_ = std::move(services);
    return session;
}

void GameSession::UseRecords()
{
    // Both DecodeLoadingPictureAhead and Start come through here. The flag makes the second call
    // do nothing, so the stores are handed over once per session whichever runs first.
    if (!recordsInUse_) {
        GameData::UseStore(records_.get());
        TipData::UseStore(records_.get());
        recordsInUse_ = true;
    }
}

void GameSession::DecodeLoadingPictureAhead()
{
    // The record is read here instead of by the loading screen: the same single read, earlier.
    UseRecords();
    const std::string picture(LoadingBackground(GameData::Instance().theme));
    // The file depends on the stored theme, which is why the record has to be readable by now. A
    // picture that cannot be read is passed over without a message, as decoding ahead only saves
    // time.
    auto bytes = zp::fs::ReadFileBytes(setup_.folders.builtin / picture);
    if (bytes) {
        zp::render::DecodeAhead(std::move(bytes).Value());
    }
}

void GameSession::Start(launch::AppContext& context)
{
    world_ = &context.world;
    zp::World& world = context.world;
    frame::LifecycleSignals& signals = context.signals;
    // The quit callback holds a reference to the context's signals, so the context must last as
    // long as the framework may ask to quit.
    GameFrame::Base::SetUpFramework({&world, setup_.folders, setup_.language, setup_.opener,
                                     [&signals] { signals.Emit(frame::LifecycleEvent::QuitRequested); }});
    // The kinds have to be registered before a template that uses them is cloned.
    RegisterGameComponents(world.Registry());
    UseRecords();
    if (setup_.desktopServices) {
        GameFrame::Common::DesktopServiceSettings settings;
        settings.dataFolder = setup_.folders.persistentData;
        settings.analytics = setup_.analytics;
        settings.headless = context.options.headless;
        settings.crossPromotion = setup_.crossPromotion;
        settings.store = setup_.store;
        settings.deviceId = setup_.deviceId;
        settings.paintCard = &PaintMoregameCard;
        // The ad setting is copied into the callback, so it does not depend on this session's
        // setup when it runs.
        settings.chooseAdNetwork = [ads = setup_.ads] { ChooseAdNetwork(ads); };
        desktop_ = std::make_unique<GameFrame::Common::DesktopServices>(std::move(settings));
        desktop_->Install();
    }
    if (context.harness != nullptr) {
        // The record is turned into JSON at each request, so the harness sees its values at that
        // moment and not those at start-up.
        context.harness->SetRecordReader(
            [](std::string_view path) { return RecordValueAt(RecordToJson(GameData::Instance()), path); });
    }

    const bool headless = context.options.headless;
    // A headless run stays the same on every desktop: only the command line reduces its motion.
    GameFrame::Scenes::SetReducedMotion(context.options.reducedMotion ||
                                        (!headless && zp::device::DesktopPrefersReducedMotion()));
    GameFrame::Common::PlatformHelper::SetClipboard(zp::device::MakeClipboard(headless));
    if (context.options.puzzle) {
        // The command line refused a bad puzzle before the game started; this one plays.
        GiveStartUpPuzzle(ImportPuzzle(*context.options.puzzle));
    }

    zp::Element& appElement = world.CreateElement("SudokuApp");
    SudokuApp& sudoku = appElement.AddComponent<SudokuApp>();
    appElement.AddComponent<PuzzlePaste>();
    appElement.AddComponent<UnopenedPageNotice>();
    // The id is kept instead of a pointer: App looks it up on each call and gives null once the
    // component is gone, or before Start has set world_.
    app_ = sudoku.Id();
    frame::FrameClock& clock = context.clock;
    // These values are matched by position, so their order must follow the wiring type of
    // SudokuApp. The clock, the world and the signals are captured by reference and must outlive
    // the app.
    sudoku.SetWiring({
        [&clock](int fps) { clock.SetTargetFrameRate(fps); },
        [&world](bool multiTouch) { world.SetMultiTouch(multiTouch); },
        [this, headless, &signals](const std::string& message) {
            std::fprintf(stderr, "zelto-sudoku: %s\n", message.c_str());
            // The failure is kept for the process's exit code even when the window stays open. A
            // headless run has nobody to close it, so it asks to quit itself.
            exitCode_ = 1;
            // A window keeps the message on screen until the player closes it.
            if (headless) {
                signals.Emit(frame::LifecycleEvent::QuitRequested);
            }
        },
        setup_.keepLog,
        setup_.storeReadOnly,
        [this] {
            // A failed save is reported and changes the exit code, but it does not ask the game to
            // quit.
            std::fputs("zelto-sudoku: the progress of this run could not be saved\n", stderr);
            exitCode_ = 1;
        },
        setup_.storeDamagedCopy,
        setup_.storeMissesRecentSaves,
    });
}

SudokuApp* GameSession::App() const
{
    return world_ != nullptr ? dynamic_cast<SudokuApp*>(world_->FindComponentById(app_)) : nullptr;
}

}  // namespace Zelto::Sudoku
