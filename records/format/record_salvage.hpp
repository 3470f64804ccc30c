// Reading what can still be read of a stored text that the strict reader refused.
//
//   kSalvageDepth       the deepest nesting the salvage reads (the records nest far less)
//   NestingDepth        how deep a text's arrays and objects nest (strings are skipped)
//   SalvageRecordText   a record from a JSON text whose members may be of the wrong kind or out of
//                       range: each such member keeps its default, one by one, and its path
//                       ("setData.voice", "challengeData.challenge_list.2.challenge_date") is
//                       listed in `reset`; none when the text is no JSON object at all
//
// A record that declares `static constexpr bool kReadWhole = true` is read whole or keeps its
// defaults as a whole (a game: its tables, history and counters only make sense together). A list
// of records is read element by element (an element that is no record keeps the defaults of one);
// a list of plain values is read whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/format/record_json.hpp"

namespace Zelto::Sudoku {

inline constexpr std::size_t kSalvageDepth = 64;

std::size_t NestingDepth(std::string_view text);

namespace salvage_detail {

template <class T>
concept ReadWhole = requires
{
    requires T::kReadWhole;
};

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

inline std::string Join(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

class Salvager {
public:
    explicit Salvager(std::vector<std::string>& reset) : reset_(reset) {}

    template <Plain T>
    void Read(const Json& json, T& out, const std::string& path)
    {
        if (!RecordFromJson(json, out)) reset_.push_back(path);
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& out, const std::string& path)
    {
        if constexpr (Plain<T>) {
            if (!RecordFromJson(json, out)) reset_.push_back(path);
        } else {
            if (!json.is_array()) {
                reset_.push_back(path);
                return;
            }
            std::vector<T> list(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) Read(json[i], list[i], Join(path, std::to_string(i)));
            out = std::move(list);
        }
    }

    template <class T>
    void Read(const Json& json, std::optional<T>& out, const std::string& path)
    {
        T value{};
        const std::size_t before = reset_.size();
        Read(json, value, path);
        if (reset_.size() == before) out = std::move(value);
    }

    template <class T>
    requires(!Plain<T>) void Read(const Json& json, T& out, const std::string& path)
    {
        if constexpr (ReadWhole<T>) {
            T whole{};
            if (RecordFromJson(json, whole)) {
                out = std::move(whole);
            } else {
                reset_.push_back(path);
            }
        } else {
            if (!json.is_object()) {
                reset_.push_back(path);
                return;
            }
            RecordFields<T>::Visit(out, [this, &json, &path](const char* name, auto& field) {
                const auto member = json.find(name);
                if (member == json.end() || member->is_null()) return;
                Read(*member, field, Join(path, name));
            });
        }
    }

private:
    std::vector<std::string>& reset_;
};

}  // namespace salvage_detail

template <class T>
std::optional<T> SalvageRecordText(std::string_view text, std::vector<std::string>& reset)
{
    if (NestingDepth(text) > kSalvageDepth) return std::nullopt;
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    T record{};
    salvage_detail::Salvager(reset).Read(json, record, "");
    return record;
}

}  // namespace Zelto::Sudoku
