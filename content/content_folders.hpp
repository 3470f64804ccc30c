// Where content comes from on this machine: the writable data folder, the shipped streaming assets, the built-ins.
//
//   ContentFolders           - the three folders
//   ContentFolders::ForBuild - the folders of a build tree (streaming assets and built-ins beside the executable)
#pragma once

#include <filesystem>

namespace GameFrame::Common {

struct ContentFolders {
    std::filesystem::path persistentData;   // downloaded or refreshed files; looked in first
    std::filesystem::path streamingAssets;  // shipped with the game, read-only
    std::filesystem::path builtin;          // resources found by extension-less path

    static ContentFolders ForBuild(const std::filesystem::path& buildFolder,
                                   const std::filesystem::path& dataFolder)
    {
        return {dataFolder, buildFolder / "StreamingAssets", buildFolder / "builtin"};
    }
};

}  // namespace GameFrame::Common
