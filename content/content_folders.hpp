// Where content comes from on this machine: the writable data folder, the shipped streaming assets, the built-ins.
//
//   ContentFolders           - the three folders
//   ContentFolders::ForBuild - the folders of a build tree (streaming assets and built-ins beside the executable)
//   kPlatformFolder          - "Android", the platform folder of content paths
#pragma once

#include <filesystem>
#include <string_view>

namespace GameFrame::Common {

// The bundles and platform settings a build reads are the phone's: the desktop uses Android's.
inline constexpr std::string_view kPlatformFolder = "Android";

struct ContentFolders {
    std::filesystem::path persistentData;   // downloaded or refreshed files; looked in first
    std::filesystem::path streamingAssets;  // shipped with the game, read-only
    std::filesystem::path builtin;          // resources found by extension-less path

    static ContentFolders ForBuild(const std::filesystem::path& buildFolder, const std::filesystem::path& dataFolder)
    {
        return {dataFolder, buildFolder / "StreamingAssets", buildFolder / "builtin"};
    }
};

}  // namespace GameFrame::Common
