// The loading screen's title and picture: small fixed tables.
#include "screens/start/loading_look.hpp"

namespace Zelto::Sudoku {

using GameFrame::Common::SystemLanguage;

// Picks the loading screen's title and picture from literals in the code, so neither needs an open
// bundle and the returned views stay valid for the whole run.
std::string_view LoadingTitle(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Japanese: return "数独";
    case SystemLanguage::Russian: return "Судоку";
    default: return "Sudoku";
    }
}

std::string_view LoadingBackground(Theme theme)
{
    switch (PaletteTheme(theme)) {
    case Theme::Yellow: return "bg_14.png";
    case Theme::Night: return "bg_16.png";
    case Theme::Normal: break;
    }
    // Normal leaves the switch and ends here, so the function returns a picture on every path.
    return "bg_6.png";
}

}  // namespace Zelto::Sudoku
