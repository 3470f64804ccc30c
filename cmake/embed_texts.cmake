# Writes the C++ source of content/shipped_texts.hpp: the bytes of one language file and the names
# of every shipped language file.
# cmake -DENGLISH=<file> -DLANGUAGES=<file;file...> -DOUT=<file.cpp> -P embed_texts.cmake
file(READ "${ENGLISH}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
list(LENGTH LANGUAGES count)
set(names "")
foreach(file ${LANGUAGES})
  get_filename_component(name "${file}" NAME_WE)
  string(APPEND names "    \"${name}\",\n")
endforeach()
set(source "// Made by cmake/embed_texts.cmake from the shipped language files; not to be edited.
#include \"content/shipped_texts.hpp\"

#include <array>

namespace GameFrame::Common {
namespace {

const unsigned char kEnglish[${size} + 1] = {
    ${bytes}0x00};

constexpr std::array<std::string_view, ${count}> kLanguages = {
${names}};

}  // namespace

std::string_view ShippedEnglishTexts() { return {reinterpret_cast<const char*>(kEnglish), ${size}}; }

bool IsShippedLanguage(std::string_view name)
{
    for (std::string_view shipped : kLanguages) {
        if (shipped == name) {
            return true;
        }
    }
    return false;
}

}  // namespace GameFrame::Common
")
# Rewritten only when it changes, so that an unchanged text compiles nothing.
file(WRITE "${OUT}.new" "${source}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
