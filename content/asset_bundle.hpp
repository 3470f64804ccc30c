// A loaded content bundle as the asset lookup sees it, and its zip-backed form.
//
//   AssetBytes          - the bytes of one asset
//   AssetBundle         - a named set of stored assets; names match ignoring letter case, by full name or bare file name
//     Name              - the bundle's name ("local.assetbundle"), compared with the same-file rule
//     GetAllAssetNames  - every stored name, in stored order
//     Contains          - whether a full stored name or a bare file name is held
//     LoadAsset         - the bytes of an asset by full or bare name, or none
//   ZipAssetBundle      - an AssetBundle over an opened zip archive
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/bundle/bundle.hpp"

namespace GameFrame::Common {

using AssetBytes = std::vector<std::uint8_t>;

class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<std::string> storedNames);
    virtual ~AssetBundle() = default;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& GetAllAssetNames() const { return storedNames_; }
    bool Contains(std::string_view name) const;
    std::optional<AssetBytes> LoadAsset(std::string_view name) const;

protected:
    // Reads an entry by its exact stored name.
    virtual std::optional<AssetBytes> ReadStored(const std::string& storedName) const = 0;

private:
    const std::string* Resolve(std::string_view name) const;

    std::string name_;
    std::vector<std::string> storedNames_;
    // Lower-cased full names and bare file names to the first stored name they stand for.
    std::unordered_map<std::string, std::size_t> byFullName_;
    std::unordered_map<std::string, std::size_t> byFileName_;
};

class ZipAssetBundle final : public AssetBundle {
public:
    ZipAssetBundle(std::string name, std::unique_ptr<zs::platform::bundle::Bundle> archive);

protected:
    std::optional<AssetBytes> ReadStored(const std::string& storedName) const override;

private:
    std::unique_ptr<zs::platform::bundle::Bundle> archive_;
};

}  // namespace GameFrame::Common
