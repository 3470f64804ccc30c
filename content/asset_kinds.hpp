// The kinds of asset the lookup hands out, and how raw bytes become each kind.
//
//   AssetData          - a found asset: the name it is stored under and its bytes
//   TextAsset          - an asset read as UTF-8 text (language files, puzzle sets, configs, templates)
//   BinaryAsset        - an asset kept as bytes (pictures and templates the view decodes itself)
//   AssetKind<T>       - Decode(AssetData) -> shared_ptr<T> or null; specialise it for a new kind
#pragma once

#include <memory>
#include <string>

#include "content/asset_bundle.hpp"

namespace GameFrame::Common {

struct AssetData {
    std::string name;
    AssetBytes bytes;
};

struct TextAsset {
    std::string name;
    std::string text;
};

struct BinaryAsset {
    std::string name;
    AssetBytes bytes;
};

template <class T>
struct AssetKind;

template <>
struct AssetKind<TextAsset> {
    static std::shared_ptr<TextAsset> Decode(AssetData data)
    {
        return std::make_shared<TextAsset>(
            TextAsset{std::move(data.name), std::string(data.bytes.begin(), data.bytes.end())});
    }
};

template <>
struct AssetKind<BinaryAsset> {
    static std::shared_ptr<BinaryAsset> Decode(AssetData data)
    {
        return std::make_shared<BinaryAsset>(BinaryAsset{std::move(data.name), std::move(data.bytes)});
    }
};

}  // namespace GameFrame::Common
