// Rendering one template file: parse, clone, two frames, screenshot.
#include "platform/app/template_viewer.hpp"

#include "platform/render/font_files.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/template.hpp"

#include <fstream>
#include <iterator>

namespace zs::platform::app {
namespace {

// Folders tried in order.
class FolderChain final : public AssetSource {
public:
    explicit FolderChain(std::vector<std::filesystem::path> roots)
    {
        for (auto& root : roots) {
            folders_.emplace_back(std::move(root));
        }
    }
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const override
    {
        for (const FolderAssetSource& folder : folders_) {
            if (auto bytes = folder.Read(name)) {
                return bytes;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<FolderAssetSource> folders_;
};

// Keeps the asset source installed only while the viewer uses it.
class InstalledSource {
public:
    InstalledSource(World& world, const AssetSource& source) : world_(world), previous_(world.Assets())
    {
        world_.SetAssetSource(&source);
    }
    ~InstalledSource() { world_.SetAssetSource(previous_); }
    InstalledSource(const InstalledSource&) = delete;
    InstalledSource& operator=(const InstalledSource&) = delete;

private:
    World& world_;
    const AssetSource* previous_;
};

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
    const FolderChain assets({templateFile.parent_path(), render::BuiltinResourceDir()});
    const InstalledSource installed(world, assets);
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
