// SudokuApp: the game's application component: the start-up sequence and the saves on pause and quit.
//
//   SudokuApp
//     kBundles             - "local.assetbundle" then "data.assetbundle"
//     Wiring               - what the run provides: frame rate, multi-touch, the reaction to a bundle
//                            that cannot be read, whether the diagnostic log stays on
//     SetWiring            - install it before the component starts
//     InitHelpInformation  - culture, single touch, 60 fps, screen sleep, volume, the statistics week
//
// Start-up: the loading screen (built-in), both bundles, the services seam, GameData::Init, the help
// settings, today's challenge, then the tutorial on a first start or the home screen. The root
// record is written only on pause and on quit.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "content/loader_helper.hpp"
#include "core/program.hpp"

namespace Zelto::Sudoku {

class LoadScene;

class SudokuApp : public GameFrame::Base::Program {
public:
    static constexpr std::array<const char*, 2> kBundles = {"local.assetbundle", "data.assetbundle"};

    struct Wiring {
        std::function<void(int fps)> setTargetFrameRate;
        std::function<void(bool multiTouch)> setMultiTouch;
        // After the loading screen shows the message: report it and end the run with a failure.
        std::function<void(const GameFrame::Common::LoaderHelper::BundleFailure&)> bundleFailed;
        bool keepLog = true;
    };

    SudokuApp() = default;

    void SetWiring(Wiring wiring) { wiring_ = std::move(wiring); }
    void InitHelpInformation();

protected:
    void OnAppStart() override;
    void OnAppResume() override;
    void OnAppActive(TimeSpan timeSpan) override;
    void OnAppExit() override;

private:
    void LoadBundles();
    void OnBundlesLoaded();
    void OnBundleFailed(const GameFrame::Common::LoaderHelper::BundleFailure& failure);
    void OpenFirstScreen();
    void SaveRoot(const char* moment);

    Wiring wiring_;
    zs::platform::ObjectId loading_ = zs::platform::NoObject;
    bool failed_ = false;
};

// The message the loading screen and standard error show for a bundle that cannot be read.
std::string BundleFailureMessage(const GameFrame::Common::LoaderHelper::BundleFailure& failure);

}  // namespace Zelto::Sudoku
