// The resources that ship inside the application, found by extension-less path ("Scenes/LoadingScene").
//
//   BuiltinResources - the interface the asset lookup asks first
//     Find           - the stored names (with extensions) at an extension-less path
//     Read           - the bytes of a stored name, or none
//   BuiltinFolder    - built-in resources kept as files under one folder, indexed once when made
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/asset_bundle.hpp"

namespace GameFrame::Common {

class BuiltinResources {
public:
    virtual ~BuiltinResources() = default;
    virtual std::vector<std::string> Find(std::string_view extensionlessPath) const = 0;
    virtual std::optional<AssetBytes> Read(std::string_view storedName) const = 0;
};

class BuiltinFolder final : public BuiltinResources {
public:
    // A folder that does not exist holds nothing.
    explicit BuiltinFolder(std::filesystem::path root);

    std::vector<std::string> Find(std::string_view extensionlessPath) const override;
    std::optional<AssetBytes> Read(std::string_view storedName) const override;

private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<std::string>, std::less<>> byPath_;
};

}  // namespace GameFrame::Common
