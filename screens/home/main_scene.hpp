// MainScene: the home screen: a bottom bar over three tabs (home, daily challenge, statistics).
//
//   MainScene
//     kTemplate            - "Scenes/MainScene.prefab", always opened with Navigation
//     Instance             - the home screen alive now, or null (the play screen closes it)
//     OnStart(challenge_success) - builds the tabs; the challenge tab first after a won challenge
//     UpdateScene          - fills the three tabs
//     SetCurrentScene      - selects a tab: its content and "open" mark shown, the others' "close" marks
//     ShowSuccessChallenge - as a click on the challenge tab's button
//     ShowPlayStatics      - as a click on the statistics tab's button, for one difficulty
//     AddSceneMap          - registers a tab's content element (the first registration of a tab wins)
//     SetHomeButton / ShowHome / SetBottonAreaFunc - the building steps of the home tab and the bar
//     SetStaticsButton     - the statistics chooser: one button per difficulty, kept within its ends
//     SetStatisButtonFunc  - one chooser button: its names and a click that pages to its difficulty
//     ShowStatics          - fills the statistics pages and follows their swipes
//     StaticsItemIndex     - the index of statis_difficulty in sudodifficulty_list
//     ChangeStaticsTop     - marks the chosen button and slides the chooser to it
//     StatisDifficultyButtonClick - as a click on a chooser button (no sound, no busy time)
//     ShowChallenge        - builds the challenge tab: records for every day it offers, its month pages
//     ShowChallengeDatas   - the month pages (one per month from the first start when earlier months
//                            were played, else the chosen day's month) and the pager on the chosen day
//     Assign               - sets up one month page; a tap on a day chooses it
//     SetStartShow         - the play button's label and availability for a day
//     SetCurrentChoice     - chooses today and pages to it (the home tab's card, when today is won)
//     UpdatePageButton     - the arrows: none before the first page nor after the last
//     Branch, scene_map, current_scene, ... - the fields
//
// Paths are relative to the screen's Root: "BottomArea" with "Home", "Challenge" and "Statistics"
// (each with "open/Text", "close/Text" and "close/Image"); "Home" with "back_1".."back_3",
// "GameState" ("Continue/Image", "Continue/infor_text", "Continue/continue_text", "New/Text",
// "New/Image"), "SetButton" (with "Image") and "ChanllengeArea" ("Content", "Date", "Button/Text");
// "Challenge" ("Title", "TopArea" with "Date", "Complete/Text", "left_button" and "right_button",
// "Week/0".."Week/6", the pager "Scroll View" whose "Viewport/Content" holds the month pages
// "Month", and "PlayButton" with "Image" and "Text") and "Statics" ("TopArea/Title", the chooser
// "TopArea/ChooseArea" whose "Viewport/Content" holds a button per difficulty named after it, each
// with "open/Text" and "close/Text", and the pager "Scroll View" with a page per difficulty).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/sudo.hpp"
#include "records/challenge_data.hpp"
#include "records/plain/date.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/ui_page_view.hpp"
#include "screens/home/internal_scene.hpp"
#include "screens/home/screen_parts.hpp"

namespace GameFrame::UIs {
class REButton;
}

namespace Zelto::Sudoku {

class MainScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/MainScene.prefab";
    // The cycle of the home tab's background ripple, in seconds.
    static constexpr float kRippleCycle = 7.0F;

    // One chooser button of the statistics tab: the marks of its selected and plain looks.
    struct StatisButton {
        SudoDifficulty difficulty = SudoDifficulty::Infant;
        zs::platform::Element* open = nullptr;
        zs::platform::Element* close = nullptr;
    };

    struct Branch {
        InternalScene scene = InternalScene::None;
        zs::platform::Element* scene_bject = nullptr;
        zs::platform::Element* open = nullptr;
        zs::platform::Element* close = nullptr;
    };

    MainScene();
    MainScene(const MainScene& other) : MainScene() { (void)other; }
    ~MainScene() override;

    static MainScene* Instance();
    // Starts decoding the ripple's picture on a worker, so the home screen's first frames do not
    // wait for it; for a start that opens on the home screen.
    static void DecodeRippleAhead(const zs::platform::World& world);

    MainScene& OnStart(bool challenge_success);
    void UpdateScene(bool success);
    void SetCurrentScene(InternalScene internalScene);
    void ShowSuccessChallenge();
    void ShowPlayStatics(SudoDifficulty sudoDifficulty);
    void AddSceneMap(InternalScene internalScene, zs::platform::Element* current_object);
    void SetHomeButton();
    void ShowHome();
    void SetStaticsButton();
    void SetStatisButtonFunc(zs::platform::Element& chooseTF, SudoDifficulty difficulty);
    void ShowStatics();
    int StaticsItemIndex() const;
    void ChangeStaticsTop();
    void StatisDifficultyButtonClick(SudoDifficulty difficulty);
    void ShowChallenge(bool success);
    void ShowChallengeDatas(const Date& choice);
    void Assign(zs::platform::Element& monthTF, const Date& date);
    void SetStartShow(const Date& date);
    void SetCurrentChoice();
    void UpdatePageButton(int index, int count);
    void SetBottonAreaFunc();
    // What a tap on the home tab's daily-challenge card does (the house banner does the same).
    void ChallengeCardClick();

    Date currentChoice;
    Date max_date;
    std::vector<zs::platform::Element*> page_list;
    bool show_challenge_success_ani = false;
    std::function<void()> success_ani;
    zs::platform::Element* chanllenge_effect = nullptr;
    DateChallengeData* home_challengeData = nullptr;
    SudoDifficulty statis_difficulty = SudoDifficulty::Infant;
    std::vector<SudoDifficulty> sudodifficulty_list;
    std::vector<StatisButton> statis_list;
    std::vector<Branch> scene_map;
    InternalScene current_scene = InternalScene::Home;
    GameFrame::UIs::REButton* challenge_button = nullptr;
    GameFrame::UIs::REButton* statisic_button = nullptr;

private:
    zs::platform::Element* HomeElement() const;
    zs::platform::Element* StaticsElement() const;
    void StartRipple(zs::platform::Element& home);
    void WireBottomButton(zs::platform::Element& bottom, std::string_view name, InternalScene tab,
                          std::string_view key);
    void WireChallengeCard(zs::platform::Element& home);
    // Starts the challenge of `date`, or carries on its game when one is in progress.
    void PlayChallengeOf(const Date& date);
    void PlayChosenChallenge();
    void ShowPage(GameFrame::UIs::UIPageView& view, int index);
    void AskQuit();
    Branch* BranchOf(InternalScene scene);

    bool ripple_over_ = false;
    static inline zs::platform::ObjectId instance = zs::platform::NoObject;
};

}  // namespace Zelto::Sudoku
