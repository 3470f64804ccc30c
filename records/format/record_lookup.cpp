// Walking a record's JSON by a slash-separated path.
#include "records/format/record_lookup.hpp"

#include <charconv>

namespace Zelto::Sudoku {

// Follows the path one step per pass, moving a pointer down the caller's tree without copying, and
// turns only the value it ends on into text; an empty path gives the whole record.
std::optional<std::string> RecordValueAt(const nlohmann::ordered_json& record, std::string_view path)
{
    const nlohmann::ordered_json* at = &record;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // The last step leaves the path empty, which ends the loop; "a/" therefore reads the same
        // as "a".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (at->is_object()) {
            const auto member = at->find(std::string(step));
            if (member == at->end()) {
                return std::nullopt;
            }
            at = &*member;
        } else if (at->is_array()) {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The step must be digits to its end: "2x" stops at the x, and "-1" fails because the
            // index is unsigned.
            if (step.empty() || error != std::errc() || end != step.data() + step.size() || index >= at->size()) {
                return std::nullopt;
            }
            at = &(*at)[index];
        } else {
            return std::nullopt;
        }
    }
    return at->is_string() ? at->get<std::string>() : at->dump();
}

}  // namespace Zelto::Sudoku
