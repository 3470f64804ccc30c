// Rendering one template file: parse, clone, two frames, screenshot.
#include "platform/app/template_viewer.hpp"

#include "platform/render/font_files.hpp"
#include "platform/view/template.hpp"

#include <fstream>
#include <iterator>

namespace zs::platform::app {
namespace {

// Loads one template from disk, clones it into the harness's World and saves a picture of the
// result. The file is read whole into memory, then parsed against the World's registry and the
// asset folders, so both are fetched before the parse. A failed read or parse returns before the
// World gets a clone.
Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Fail(Errc::NotFound, "cannot read template " + file.string());
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        // The separator depends on text already being there, so "a" and "b" join with one newline
        // between them and none at the end.
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

} // namespace

Status RenderTemplateFile(HeadlessHarness& harness, const std::filesystem::path& templateFile,
                          const std::filesystem::path& png)
{
    const auto bytes = ReadFile(templateFile);
    if (!bytes) {
        return bytes.GetError();
    }
    World& world = harness.GetWorld();
    const AssetSource& assets = harness.UseAssetFolders({templateFile.parent_path(), render::BuiltinResourceDir()});
    const TemplateResult parsed =
        ParseTemplate(templateFile.filename().string(), bytes.Value(), world.Registry(), &assets);
    if (!parsed.Ok()) {
        return Fail(Errc::Corrupt, JoinLines(parsed.errors));
    }
    world.Clone(*parsed.value, nullptr);
    harness.Advance(2.0F / static_cast<float>(kTargetFrameRate));
    return harness.Screenshot(png);
}

} // namespace zs::platform::app
