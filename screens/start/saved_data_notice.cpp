// The texts of the saved-data notices and the message box that shows them.
#include "screens/start/saved_data_notice.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"

namespace Zelto::Sudoku {
namespace {

using GameFrame::Common::LocalizationHelper;

// The record's top members by the part of the game the player knows them as, in notice order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kParts = {{
    {"setData", "SavedData_Settings"},
    {"theme", "SavedData_Settings"},
    {"font", "SavedData_Settings"},
    {"currentPlayData", "SavedData_Game"},
    {"last_difficulty", "SavedData_Game"},
    {"statisticsData", "SavedData_Statistics"},
    {"challengeData", "SavedData_Challenges"},
    {"", "SavedData_Other"},
}};

// Only the text before the first dot counts: "setData.voice" is looked up as "setData" and gives
// "SavedData_Settings". Without a dot, find returns npos and substr keeps the whole path. The
// returned view points into the literals of kParts, so it stays valid after the path is gone.
std::string_view PartOf(std::string_view path)
{
    const std::string_view top = path.substr(0, path.find('.'));
    for (const auto& [member, key] : kParts) {
        if (member == top) {
            return key;
        }
    }
    // A member the table doesn't list falls to its last row, which therefore has to stay the
    // catch-all.
    return kParts.back().second;
}

}  // namespace

std::vector<std::string_view> SavedDataParts(const std::vector<std::string>& reset_members)
{
    std::vector<std::string_view> touched;
    for (const std::string& path : reset_members) {
        touched.push_back(PartOf(path));
    }
    // A text that was JSON but of the wrong form somewhere no member names still lost something.
    if (touched.empty()) {
        touched.push_back(kParts.back().second);
    }
    std::vector<std::string_view> parts;
    // Walking the table rather than the touched keys gives the fixed order: "statisticsData"
    // before "theme" in the input still yields settings first.
    for (const auto& part : kParts) {
        const bool hit = std::find(touched.begin(), touched.end(), part.second) != touched.end();
        // Several rows share a key, so "theme" and "font" both hit the settings rows; the second
        // search keeps that key from being added again.
        if (hit && std::find(parts.begin(), parts.end(), part.second) == parts.end()) {
            parts.push_back(part.second);
        }
    }
    return parts;
}

std::string DamageNoticeText(const LoadReport& report)
{
    if (!FoundDamage(report.outcome)) {
        return {};
    }
    // With nothing salvaged, the list of reset members is not consulted.
    if (!report.salvaged) {
        return LocalizationHelper::Text("SavedData_Lost");
    }
    std::string list;
    for (const std::string_view key : SavedDataParts(report.reset_members)) {
        if (!list.empty()) {
            list += LocalizationHelper::Text("SavedData_Separator", ", ");
        }
        list += LocalizationHelper::Text(key);
    }
    return LocalizationHelper::FormatText("SavedData_Reset", list);
}

// Doesn't check the outcome itself, so the caller tests FoundDamage first. Unlike the player's
// notice, it lists full member paths, unmerged and in the report's order.
std::string DamageLogLine(const LoadReport& report)
{
    const std::string kept = report.kept_under.empty() ? std::string("could not be kept aside (saving is refused)")
                                                       : "is kept under " + report.kept_under;
    if (!report.salvaged) {
        return "the saved data could not be read at all; the game starts afresh, and the original " + kept;
    }
    std::string members;
    for (const std::string& path : report.reset_members) {
        members += (members.empty() ? "" : ", ") + path;
    }
    return "the saved data was damaged and read member by member; reset to defaults: " +
           (members.empty() ? std::string("nothing named (the form was wrong)") : members) + "; the original " + kept;
}

// On false the text has not been shown; TellPendingNotice logs that and drops the notice rather
// than trying again.
bool ShowSavedDataNotice(const std::string& text)
{
    MessageBox* box = MessageBox::Show();
    if (box == nullptr) {
        return false;
    }
    box->OnNotice("SavedData_Title", text, "OK_button");
    return true;
}

}  // namespace Zelto::Sudoku
