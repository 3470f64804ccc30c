// SudokuApp: the game's application component: the start-up sequence and the saves on pause and quit.
//
//   SudokuApp
//     kBundles             - "local.assetbundle" then "data.assetbundle"
//     Wiring               - what the run provides: frame rate, multi-touch, the reaction to a bundle
//                            or screen template that cannot be read, whether the diagnostic log stays on
//     SetWiring            - install it before the component starts
//     InitHelpInformation  - culture, single touch, 60 fps, screen sleep, volume, the statistics week
//
//     SaveMoment           - why the root record is written
//     kPlaySavePeriod      - seconds of play between two saves while a game is played
//     SaveOnExit           - the save of a process that ends without a quit (the display went away)
//
// Start-up: the loading screen (built-in), both bundles, the services seam, GameData::Init, the help
// settings, today's challenge, then the tutorial on a first start or the home screen.
//
// A bundle or a screen template that cannot be read ends the run: the loading screen (built in,
// opened again when it is gone) names the file, and the run exits with a failure.
//
// A shipped language file (the player's or English) that is missing or damaged is named to the
// player once, over the first screen; the texts then come from English, or from the English texts
// built into the program.
//
// Damaged saved data is logged and told to the player once, over the first screen, and so are a
// store that can be read but not written, one that cannot be read at all, and a damaged store
// file set aside (with where it is kept). A save that the store refuses while the game runs is
// told once (again after a later save succeeds); one refused at quit ends the run with a failure,
// and so does a quit whose save is withheld because the stored data could not be read.
//
// Saves: on pause and on quit, always (a pause reported twice saves once). At quit the record is
// written before the reminders are scheduled, not after, so that a kill that closely follows a
// quit (a closed terminal) finds it written. A desktop session also
// ends without either (a crash, a power cut, the terminal or the display going away), so the record
// is also written when focus is lost, when a pop-up pauses the game on the play screen (the pause
// dialog, the theme screen, the settings panel), on SIGHUP (a quit), when the process exits
// without a quit, and every kPlaySavePeriod seconds of play. These extra saves write only a record
// that changed since the last save: each is one store transaction. The saves of a running game
// (focus lost, a pop-up, the period of play) are handed to the store's writer thread where it has
// one, so that even years of daily challenges never hold a frame; a failure of such a write is
// told as any refused save. Pause, quit and exit write at once, after the writes handed over.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "content/loader_helper.hpp"
#include "core/program.hpp"

namespace Zelto::Sudoku {

class LoadScene;

enum class SaveMoment { Pause, Quit, FocusLost, GamePaused, PlayPeriod, Exit };

class SudokuApp : public GameFrame::Base::Program {
public:
    static constexpr std::array<const char*, 2> kBundles = {"local.assetbundle", "data.assetbundle"};

    struct Wiring {
        std::function<void(int fps)> setTargetFrameRate;
        std::function<void(bool multiTouch)> setMultiTouch;
        // After the loading screen shows the message (a bundle or a screen template that cannot be
        // read): report it and end the run with a failure.
        std::function<void(const std::string& message)> contentFailed;
        bool keepLog = true;
        // The saved data is read but cannot be written: the player is told once, and only the
        // quit still tries to save.
        bool storeReadOnly = false;
        // The save at quit did not reach the store: the run ends with a failure.
        std::function<void()> quitSaveFailed;
        // A damaged store file was set aside here and a fresh store started: the player is told once.
        std::string storeDamagedCopy;
        // The store is read-only and its latest saves (left in its log by a crash) could not be
        // read: the player is told that the progress shown is older.
        bool storeMissesRecentSaves = false;
    };

    // At most this much play is lost when the process dies without any other save.
    static constexpr float kPlaySavePeriod = 120.0F;

    SudokuApp() = default;
    SudokuApp(const SudokuApp&) = delete;
    SudokuApp& operator=(const SudokuApp&) = delete;
    ~SudokuApp() override;

    void SetWiring(Wiring wiring) { wiring_ = std::move(wiring); }
    void InitHelpInformation();
    void SaveOnExit() { SaveRoot(SaveMoment::Exit); }

protected:
    void OnAppStart() override;
    void OnAppResume() override;
    void OnAppActive(TimeSpan timeSpan) override;
    void OnAppExit() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focus) override;
    void Update(float deltaTime) override;

private:
    void LoadBundles();
    void OnBundlesLoaded();
    void OnBundleFailed(const GameFrame::Common::LoaderHelper::BundleFailure& failure);
    void OnTemplateFailed(std::string_view file, const std::string& why);
    void CannotGoOn(const std::string& message);
    void OpenFirstScreen();
    void SaveRoot(SaveMoment moment);
    void WatchPlay(float deltaTime);
    void WatchLateSaves();
    void TellPendingNotice();
    void Tell(const std::string& notice);
    void SaveFailed(SaveMoment moment);

    Wiring wiring_;
    zs::platform::ObjectId loading_ = zs::platform::NoObject;
    bool failed_ = false;
    std::string lastSaved_;  // the text of the last save that reached the store
    const void* watchedGame_ = nullptr;
    bool watchedPlaying_ = false;
    float playSinceSave_ = 0.0F;
    std::string pendingNotice_;  // shown once over the first screen
    bool toldNotSaved_ = false;  // the last save failed and the player knows
    bool quitSaved_ = false;     // the quit's save ran before the reminders were scheduled
};

// The message the loading screen and standard error show for a bundle that cannot be read.
std::string BundleFailureMessage(const GameFrame::Common::LoaderHelper::BundleFailure& failure);
// The same for a screen template that cannot be read.
std::string TemplateFailureMessage(std::string_view file, const std::string& why);

}  // namespace Zelto::Sudoku
