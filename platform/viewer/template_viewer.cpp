// Rendering one template file: parse, clone, two frames, screenshot.
#include "platform/viewer/template_viewer.hpp"

#include "platform/fs/folder.hpp"
#include "platform/render/font_files.hpp"
#include "platform/view/template.hpp"

namespace zs::platform::viewer {
namespace {

// 16 MiB (16777216 bytes), the size limit handed to the file read.
constexpr std::uint64_t kLargestTemplate = 16u * 1024 * 1024;

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        // The separator goes before a line once there is text, so "a" and "b" give "a\nb" with no
        // trailing newline.
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

}  // namespace

Status RenderTemplateFile(headless::HeadlessHarness& harness, const std::filesystem::path& templateFile,
                          const std::filesystem::path& png)
{
    const auto bytes = fs::ReadFileBytes(templateFile, kLargestTemplate);
    if (!bytes) {
        return Fail(bytes.Code(), "--render: " + bytes.GetError().message);
    }
    World& world = harness.GetWorld();
    // Installed before parsing because ParseTemplate is handed this source too.
    const AssetSource& assets = harness.UseAssetFolders({templateFile.parent_path(), render::BuiltinResourceDir()});
    const TemplateResult parsed = ParseTemplate(templateFile.string(), bytes.Value(), world.Registry(), &assets);
    if (!parsed.Ok()) {
        // Returns all the parse errors in one message, before Clone has added anything to the
        // World.
        return Fail(Errc::Corrupt, JoinLines(parsed.errors));
    }
    world.Clone(*parsed.value, nullptr);
    // Advance takes seconds, so two frames are 2 divided by the rate; 60 a second would give about
    // 0.033.
    harness.Advance(2.0F / static_cast<float>(frame::kTargetFrameRate));
    return harness.Screenshot(png);
}

}  // namespace zs::platform::viewer
