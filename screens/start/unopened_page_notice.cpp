// UnopenedPageNotice: the pages that did not open, told in one notice.
#include "screens/start/unopened_page_notice.hpp"

#include <string>
#include <vector>

#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

void UnopenedPageNotice::Update(float deltaTime)
{
    (void)deltaTime;
    const std::vector<std::string> pages = GameFrame::Common::PlatformHelper::TakeUnopenedPages();
    if (pages.empty()) {
        return;
    }
    // The address lets the player open the page by hand; the last one is the one just asked for.
    std::string text = GameFrame::Common::LocalizationHelper::Text("Open_Failed");
    if (!pages.back().empty()) {
        text += "\n" + pages.back();
    }
    if (auto* box = MessageBox::Show()) {
        box->OnNotice("", text, "OK_button");
    }
}

}  // namespace Zelto::Sudoku
