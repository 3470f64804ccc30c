// ThemeConfig: reading the palette file and the first-entry lookup.
#include "gameui/theme_config.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// The answer for a slot that the theme's list does not mention.
constexpr zp::Color kWhite{1, 1, 1, 1};

// Tells a missing channel, which takes the fallback, from one that is present but not a number,
// which gives none and makes PartOf reject the entry.
std::optional<float> Channel(const nlohmann::json& color, const char* name, float fallback)
{
    auto found = color.find(name);
    if (found == color.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        return std::nullopt;
    }
    return found->get<float>();
}

// A number is taken over without a look at the name table, while an unknown name gives none and so
// fails the entry.
std::optional<PartPoint> PointOf(const nlohmann::json& point)
{
    if (point.is_number_integer()) {
        return static_cast<PartPoint>(point.get<std::int32_t>());
    }
    return point.is_string() ? PartPointFromName(point.get<std::string>()) : std::nullopt;
}

// Missing r, g and b count as 0 and a missing alpha as 1, so {"g": 0.5} reads as opaque {0, 0.5,
// 0, 1}.
std::optional<ThemePart> PartOf(const nlohmann::json& entry)
{
    if (!entry.is_object() || !entry.contains("point") || !entry.contains("color") || !entry["color"].is_object()) {
        return std::nullopt;
    }
    auto point = PointOf(entry["point"]);
    const nlohmann::json& color = entry["color"];
    auto r = Channel(color, "r", 0), g = Channel(color, "g", 0), b = Channel(color, "b", 0), a = Channel(color, "a", 1);
    if (!point || !r || !g || !b || !a) {
        return std::nullopt;
    }
    return ThemePart{*point, {*r, *g, *b, *a}};
}

// A missing list is a success that adds nothing. One bad entry fails the whole list and leaves the
// entries before it in out, so the caller must drop out on false.
bool ReadList(const nlohmann::json& root, const char* name, std::vector<ThemePart>& out)
{
    auto found = root.find(name);
    if (found == root.end()) {
        return true;
    }
    if (!found->is_array()) {
        return false;
    }
    for (const auto& entry : *found) {
        auto part = PartOf(entry);
        if (!part) {
            return false;
        }
        out.push_back(*part);
    }
    return true;
}

}  // namespace

std::optional<ThemeConfig> ThemeConfig::FromJson(std::string_view text)
{
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    ThemeConfig config;
    // The first list that fails ends the reading, and the partly filled config is dropped with it,
    // so callers never get half a palette.
    if (!ReadList(root, "normal_parts", config.normal_parts) || !ReadList(root, "yellow_parts", config.yellow_parts) ||
        !ReadList(root, "night_parts", config.night_parts)) {
        return std::nullopt;
    }
    return config;
}

const std::vector<ThemePart>& ThemeConfig::PartsOf(Theme theme) const
{
    switch (PaletteTheme(theme)) {
    case Theme::Night: return night_parts;
    case Theme::Yellow: return yellow_parts;
    default: return normal_parts;
    }
}

zp::Color ThemeConfig::GetColor(PartPoint point, Theme theme) const
{
    // Entries are tried in file order, so when a slot is listed twice the earlier colour wins.
    for (const ThemePart& part : PartsOf(theme)) {
        if (part.point == point) {
            return part.color;
        }
    }
    return kWhite;
}

// The stored theme is read at each call, so a change of theme shows in the next lookup without
// reloading the palettes.
zp::Color ThemeConfig::GetColor(PartPoint point) const { return GetColor(point, GameData::Instance().theme); }

}  // namespace Zelto::Sudoku
