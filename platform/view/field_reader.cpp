// FieldReader: typed reads of a component's JSON fields with errors that name where they are.
#include <algorithm>
#include <cmath>

#include "platform/view/color_text.hpp"
#include "platform/view/template.hpp"

namespace zs::platform {

namespace {
// Converts JSON fields to typed values and gathers problems in errors_ instead of stopping at the
// first one. Each Get asks Lookup for the value, checks its form and returns whether it was read.
// Apart from the colour overload, which lets ParseHexColor write to the target, they assign out
// only after the check has passed, so a default set by the caller survives an absent or malformed
// field. Lookup also records every key asked for; Unread compares against that record, so it is
// meaningful only after all the reads.
bool Finite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

bool ReadFloats(const nlohmann::json& v, float* out, std::size_t min, std::size_t max)
{
    // max is the capacity of out, so the size must be checked before anything is written.
    if (!v.is_array() || v.size() < min || v.size() > max) {
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!Finite(v[i])) {
            return false;
        }
    }
    // Copying waits until every entry has passed, so a failure leaves out untouched. Entries
    // beyond v.size() keep the caller's values, which is how optional trailing numbers get their
    // defaults.
    for (std::size_t i = 0; i < v.size(); ++i) {
        out[i] = static_cast<float>(v[i].get<double>());
    }
    return true;
}
}  // namespace

const nlohmann::json* FieldReader::Lookup(std::string_view key, bool required)
{
    // Recorded before the search, so a field that is present but has the wrong type is reported
    // once as bad and not again as unread.
    read_.emplace_back(key);
    auto it = fields_.find(key);
    if (it == fields_.end()) {
        if (required) {
            errors_.push_back(where_ + ": missing required field \"" + std::string(key) + "\"");
        }
        return nullptr;
    }
    // Points into fields_, so it is valid only while that JSON stays unchanged.
    return &*it;
}

void FieldReader::Bad(std::string_view key, std::string_view expected)
{
    errors_.push_back(where_ + ": field \"" + std::string(key) + "\" must be " + std::string(expected));
}

void FieldReader::Fail(std::string_view message) { errors_.push_back(where_ + ": " + std::string(message)); }

std::vector<std::string> FieldReader::Unread() const
{
    std::vector<std::string> out;
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) {
            out.push_back(it.key());
        }
    }
    return out;
}

bool FieldReader::Get(std::string_view key, float& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    if (!Finite(*v)) {
        Bad(key, "a number");
        return false;
    }
    out = static_cast<float>(v->get<double>());
    return true;
}

bool FieldReader::Get(std::string_view key, int& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    // 3.0 is refused because JSON stores it as a floating-point number. The range is checked as
    // double before narrowing: 3000000000 gives an error instead of overflowing a 32-bit int.
    if (!v->is_number_integer() || v->get<double>() < -1e9 || v->get<double>() > 1e9) {
        Bad(key, "a whole number");
        return false;
    }
    out = static_cast<int>(v->get<std::int64_t>());
    return true;
}

bool FieldReader::Get(std::string_view key, bool& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    if (!v->is_boolean()) {
        Bad(key, "true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool FieldReader::Get(std::string_view key, std::string& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    if (!v->is_string()) {
        Bad(key, "a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool FieldReader::Get(std::string_view key, Vec2& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    float f[2];
    if (!ReadFloats(*v, f, 2, 2)) {
        Bad(key, "[x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool FieldReader::Get(std::string_view key, Vec3& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    // The z already in out is the default: [1, 2] read over a z of 5 gives {1, 2, 5}.
    float f[3] = {0, 0, out.z};
    if (!ReadFloats(*v, f, 2, 3)) {
        Bad(key, "[x, y] or [x, y, z]");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool FieldReader::Get(std::string_view key, Color& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    // A string that does not parse falls through to ReadFloats, which refuses anything but an
    // array, and so ends at the shared error.
    if (v->is_string() && ParseHexColor(v->get<std::string>(), out)) {
        return true;
    }
    // Alpha starts at 1, so [1, 0.5, 0] is opaque. The range test covers all four slots, and the
    // preset alpha passes it.
    float f[4] = {0, 0, 0, 1};
    if (ReadFloats(*v, f, 3, 4) && std::all_of(f, f + 4, [](float c) { return c >= 0 && c <= 1; })) {
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    Bad(key, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1");
    return false;
}

bool FieldReader::Get(std::string_view key, Padding& out, bool required)
{
    const auto* v = Lookup(key, required);
    if (v == nullptr) {
        return false;
    }
    // One number sets all four sides: 8 gives {8, 8, 8, 8}. An array must have exactly four
    // entries, so [8] is an error.
    if (Finite(*v)) {
        const auto p = static_cast<float>(v->get<double>());
        out = {p, p, p, p};
        return true;
    }
    float f[4];
    if (!ReadFloats(*v, f, 4, 4)) {
        Bad(key, "a number or [left, right, top, bottom]");
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace zs::platform
