// The stored text of a record, written and read directly (no JSON tree in between).
//
//   WriteRecordText   a record as its stored text; the same text RecordToJson(record).dump() gives
//                     (room for `expected_size` bytes is made first: a record megabytes long is
//                     then not copied again at every doubling of the text)
//   ReadRecordText    a record from its stored text; none when the text is not such a record
//
// The form and the reading rules are those of record_json.hpp; in addition a member named twice
// in one object makes the text unreadable (no record is ever written that way).
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "records/format/json_cursor.hpp"
#include "records/format/record_json.hpp"

namespace Zelto::Sudoku {

class RecordTextWriter {
public:
    void Write(std::int32_t value)
    {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof(digits), value);
        text.append(digits, written.ptr);
    }
    // Floats take the digits of the tree writer, so both forms agree to the byte.
    void Write(float value) { text += FloatToJson(value).dump(); }
    void Write(bool value) { text += value ? "true" : "false"; }

    template <class E>
    requires std::is_enum_v<E>
    void Write(E value) { Write(static_cast<std::int32_t>(value)); }

    template <class T>
    void Write(const std::vector<T>& list)
    {
        text += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ',';
            Write(list[i]);
        }
        text += ']';
    }

    template <class T>
    void Write(const std::optional<T>& value)
    {
        Write(value.value_or(T{}));
    }

    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) void Write(const T& record)
    {
        text += '{';
        bool first = true;
        RecordFields<T>::Visit(record, [this, &first](const char* name, const auto& field) {
            if (!first) text += ',';
            first = false;
            // Field names are plain identifiers: nothing in them needs escaping.
            text += '"';
            text += name;
            text += "\":";
            Write(field);
        });
        text += '}';
    }

    std::string text;
};

class RecordTextReader {
public:
    explicit RecordTextReader(std::string_view text) : cursor_(text) {}

    template <class T>
    bool ReadWhole(T& record)
    {
        cursor_.SkipBom();
        return Read(record) && cursor_.AtEnd();
    }

private:
    bool Read(std::int32_t& out) { return cursor_.ReadInt(out); }
    bool Read(float& out) { return cursor_.ReadFloat(out); }
    bool Read(bool& out) { return cursor_.ReadBool(out); }

    template <class E>
    requires std::is_enum_v<E>
    bool Read(E& out)
    {
        std::int32_t value = 0;
        if (!cursor_.ReadInt(value)) return false;
        out = static_cast<E>(value);
        return true;
    }

    template <class T>
    bool Read(std::vector<T>& out)
    {
        std::vector<T> list;
        const bool read = cursor_.ReadArray([this, &list] {
            T value{};
            if (!Read(value)) return false;
            list.push_back(std::move(value));
            return true;
        });
        if (read) out = std::move(list);
        return read;
    }

    template <class T>
    bool Read(std::optional<T>& out)
    {
        T value{};
        if (!Read(value)) return false;
        out = std::move(value);
        return true;
    }

    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) bool Read(T& record)
    {
        std::uint64_t seen = 0;  // the fields met so far, by their position
        return cursor_.ReadObject([this, &record, &seen](std::string_view key) {
            int index = 0;
            bool known = false;
            bool read = true;
            RecordFields<T>::Visit(record, [&](const char* name, auto& field) {
                if (!known && key == name) {
                    known = true;
                    const std::uint64_t bit = std::uint64_t{1} << index;
                    read = (seen & bit) == 0 && (cursor_.TakeNull() || Read(field));
                    seen |= bit;
                }
                ++index;
            });
            return known ? read : cursor_.SkipValue();
        });
    }

    JsonCursor cursor_;
};

template <class T>
std::string WriteRecordText(const T& record, std::size_t expected_size = 0)
{
    RecordTextWriter writer;
    writer.text.reserve(expected_size);
    writer.Write(record);
    return std::move(writer.text);
}

template <class T>
std::optional<T> ReadRecordText(std::string_view text)
{
    T record{};
    RecordTextReader reader(text);
    if (!reader.ReadWhole(record)) return std::nullopt;
    return record;
}

}  // namespace Zelto::Sudoku
