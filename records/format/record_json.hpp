// The field-by-field JSON form of the stored records.
//
//   RecordFields<T>   the list of a record's fields: T::Fields(self, visit) unless specialised
//   RecordToJson      a record (or any field value) as its JSON value
//   RecordFromJson    reads a JSON value over a record that starts from its constructor defaults
//   ReadRecordTree    a record from a text parsed into a JSON tree first
//
// The stored form: one object per record whose members are its fields, in declaration order;
// 32-bit integers and enumerations as integers, floats as numbers, bools as true/false, lists as
// arrays, nested records as objects. Nothing is ever written as null. Reading starts from the
// constructor defaults: a member that is missing (or null) keeps its default and a member the
// record does not know is ignored. A member of the wrong kind (a text for a count, a fraction or
// an out-of-range number for a 32-bit integer, a number beyond the float range) makes the whole
// text unreadable, so the caller can keep it aside instead of saving a half-read copy over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/format/json_number.hpp"

namespace Zelto::Sudoku {

using Json = nlohmann::ordered_json;

// A record lists its fields once, for both directions:
//   template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
//       visit("year", self.year); visit("month", self.month); ... }
// Types that cannot carry that member (the shared cell record) specialise this instead.
template <class T>
struct RecordFields {
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit)
    {
        T::Fields(self, visit);
    }
};

// --- writing -------------------------------------------------------------------------------

inline Json RecordToJson(std::int32_t value) { return value; }
inline Json RecordToJson(float value) { return FloatToJson(value); }
inline Json RecordToJson(bool value) { return value; }

template <class E>
requires std::is_enum_v<E> Json RecordToJson(E value) { return static_cast<std::int32_t>(value); }

template <class T>
requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) Json RecordToJson(const T& record);

template <class T>
Json RecordToJson(const std::vector<T>& list)
{
    Json array = Json::array();
    for (const auto& element : list) array.push_back(RecordToJson(element));
    return array;
}

// An absent optional record is written as a record of its defaults (zeros), never as null.
template <class T>
Json RecordToJson(const std::optional<T>& value)
{
    return RecordToJson(value.value_or(T{}));
}

template <class T>
requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) Json RecordToJson(const T& record)
{
    Json object = Json::object();
    RecordFields<T>::Visit(
        record, [&object](const char* name, const auto& field) { object.emplace(name, RecordToJson(field)); });
    return object;
}

// --- reading -------------------------------------------------------------------------------

inline bool RecordFromJson(const Json& json, std::int32_t& out)
{
    const auto value = IntFromJson(json);
    if (value) out = *value;
    return value.has_value();
}

inline bool RecordFromJson(const Json& json, float& out)
{
    const auto value = FloatFromJson(json);
    if (value) out = *value;
    return value.has_value();
}

inline bool RecordFromJson(const Json& json, bool& out)
{
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

// Any 32-bit value is kept, also one the enumeration does not name; its users decide.
template <class E>
requires std::is_enum_v<E>
bool RecordFromJson(const Json& json, E& out)
{
    const auto value = IntFromJson(json);
    if (value) out = static_cast<E>(*value);
    return value.has_value();
}

template <class T>
requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) bool RecordFromJson(const Json& json, T& record);

template <class T>
bool RecordFromJson(const Json& json, std::vector<T>& out)
{
    if (!json.is_array()) return false;
    std::vector<T> list;
    list.reserve(json.size());
    for (const auto& element : json) {
        T value{};
        if (!RecordFromJson(element, value)) return false;
        list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool RecordFromJson(const Json& json, std::optional<T>& out)
{
    T value{};
    if (!RecordFromJson(json, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) bool RecordFromJson(const Json& json, T& record)
{
    if (!json.is_object()) return false;
    bool readable = true;
    RecordFields<T>::Visit(record, [&json, &readable](const char* name, auto& field) {
        if (!readable) return;
        const auto member = json.find(name);
        if (member == json.end() || member->is_null()) return;
        readable = RecordFromJson(*member, field);
    });
    return readable;
}

// --- texts ---------------------------------------------------------------------------------

// The tree form of a stored text, parsed without exceptions; the result is a complete record or
// none. The tree is built recursively, so a text nested thousands deep can exhaust the stack:
// outside texts go through the direct reader of record_text.hpp, which agrees with this one.
template <class T>
std::optional<T> ReadRecordTree(std::string_view text)
{
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    T record{};
    if (!RecordFromJson(json, record)) return std::nullopt;
    return record;
}

}  // namespace Zelto::Sudoku
