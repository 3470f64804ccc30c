// The stored number forms of the records.
#include "records/format/json_number.hpp"
#include "records/format/float_chars.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace Zelto::Sudoku {

nlohmann::ordered_json FloatToJson(float value)
{
    if (!std::isfinite(value)) return 0.0;  // JSON has no infinity; the writer never emits null
    // The shortest float digits, read as a double, print back as the same digits.
    return std::strtod(ShortestFloatText(value).c_str(), nullptr);
}

std::optional<float> FloatFromJson(const nlohmann::ordered_json& value)
{
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<std::int32_t> IntFromJson(const nlohmann::ordered_json& value)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

}  // namespace Zelto::Sudoku
