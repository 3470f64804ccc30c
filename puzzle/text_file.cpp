// File reads and atomic replacement.
#include "puzzle/text_file.hpp"

#include <fstream>
#include <system_error>

namespace Zelto::Sudoku {

// Moves whole files between disk and memory as raw bytes, with binary mode keeping line ends
// unchanged. Reading opens at the end to learn the size, then rewinds and fetches that many bytes;
// a short read gives none.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view text)
{
    std::error_code error;
    // A failure here is not checked, because opening the temporary file then fails and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        // Checked after the flush, so that errors on buffered bytes show before the rename
        // replaces the old file.
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace Zelto::Sudoku
