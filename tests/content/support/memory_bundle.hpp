// An AssetBundle held in memory, for tests of the lookup; counts its reads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/asset_bundle.hpp"

namespace GameFrame::Common::testing {

// Gives the base class the list of names at construction and serves the contents from a map when
// ReadStored is called. An unknown name gives no value, while an entry without content gives an
// empty byte list.
class MemoryBundle final : public AssetBundle {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    MemoryBundle(std::string name, const Entries& entries)
        : AssetBundle(std::move(name), NamesOf(entries)), contents_(entries.begin(), entries.end())
    {}

    static std::unique_ptr<MemoryBundle> Make(std::string name, const Entries& entries)
    {
        return std::make_unique<MemoryBundle>(std::move(name), entries);
    }

    mutable int reads = 0;

protected:
    std::optional<AssetBytes> ReadStored(const std::string& storedName) const override
    {
        // Counted before the lookup, so a read that finds nothing counts as well.
        ++reads;
        auto found = contents_.find(storedName);
        if (found == contents_.end()) {
            return std::nullopt;
        }
        return AssetBytes(found->second.begin(), found->second.end());
    }

private:
    // Static because it runs for the base class constructor, before the members of this class
    // exist.
    static std::vector<std::string> NamesOf(const Entries& entries)
    {
        std::vector<std::string> names;
        for (const auto& entry : entries) {
            names.push_back(entry.first);
        }
        return names;
    }

    std::map<std::string, std::string> contents_;
};

}  // namespace GameFrame::Common::testing
