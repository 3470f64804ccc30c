// The settings rows and their effects on the sound, the display and an open play screen.
#include "screens/options/setting_rows.hpp"

#include "content/audio/audio_helper.hpp"
#include "platform/device/screen_sleep.hpp"
#include "play/screen/play_scene.hpp"

namespace Zelto::Sudoku {

namespace {

// Ties each switch of the settings screen to the SetData field it flips and to the work that makes
// the new value show. SettingScene walks kSettingRows, binds one element per entry and, on a tap,
// flips the field first and then calls the entry's effect. Effects take no arguments and look up
// what they need themselves. OnPlayScreen turns a function on a PlayScene into such an effect at
// compile time, because a plain function pointer cannot carry a captured target.
template <void (*Refresh)(PlayScene&)>
void OnPlayScreen()
{
    if (PlayScene* play = PlayScene::Instance()) {
        Refresh(*play);
    }
}

void RefreshTimer(PlayScene& play) { play.SetTimerShow(); }
void RefreshScore(PlayScene& play) { play.SetScoreShow(); }
// Switching number-first input drops a number locked under the old rule.
void DropLockedNumber(PlayScene& play) { play.SetSelected(false); }
void RedrawBoard(PlayScene& play) { play.SudoButtonShowFunc(); }
void RefreshNumberKeys(PlayScene& play) { play.SetNumberAreaActive(); }

}  // namespace

void ApplyVoice() { GameFrame::Common::AudioHelper::Instance().SetVolume(SetData::Instance().voice ? 1.0F : 0.0F); }

// The field and the device call have opposite senses: screen_sleep true becomes
// SetScreenAwake(false).
void ApplyScreenSleep() { zs::platform::device::SetScreenAwake(!SetData::Instance().screen_sleep); }

// The first text of an entry must name a child of the list in the template, since a row not found
// there is skipped when the screen binds.
const std::array<SettingRow, 12> kSettingRows = {{
    {"Voice", "SoundEffect", "", &SetData::voice, ApplyVoice},
    {"ScreenSleep", "ScreenTimeout", "", &SetData::screen_sleep, ApplyScreenSleep},
    {"Timer", "Timer", "", &SetData::timer, OnPlayScreen<RefreshTimer>},
    {"Score", "Show_Score", "Show_Score_tip", &SetData::score, OnPlayScreen<RefreshScore>},
    {"Number", "Number_First_Input", "Number_FirstInput_tip", &SetData::number, OnPlayScreen<DropLockedNumber>},
    {"Error", "MistakesLimit", "MistakesLimit_tip", &SetData::next_show_error, nullptr},
    {"Check", "Automatically_detect_errors", "mistake_tip", &SetData::check, OnPlayScreen<RedrawBoard>},
    {"HideNumber", "Hiddennumbers", "Hiddennumbers_tip", &SetData::hide_number, OnPlayScreen<RefreshNumberKeys>},
    {"ShowNumber", "Highlightduplicates", "Highlightduplicates_tip", &SetData::show_number, OnPlayScreen<RedrawBoard>},
    {"ShowBlock", "Highlight_area", "Highlight_tip", &SetData::show_block, OnPlayScreen<RedrawBoard>},
    {"ShowAllNumber", "Highlight_same", "Highlight_same_tip", &SetData::show_all_number, OnPlayScreen<RedrawBoard>},
    {"RemoveNoteNumber", "Remove_note", "Remove_note_tip", &SetData::remove_note_number, OnPlayScreen<RedrawBoard>},
}};

}  // namespace Zelto::Sudoku
