// A streaming-assets folder holding this build's bundles with one entry of one bundle
// (data.assetbundle unless told) replaced or taken out, for runs on damaged content. The bundles
// already read, and the texts read from them, are forgotten when it is made and when it goes, so
// the runs around it read their own.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "screens/start/sudoku_app.hpp"

namespace Zelto::Sudoku::testing {

class AlteredBundles {
public:
    // `content` none: the entry is taken out.
    AlteredBundles(const std::string& name, const std::string& entry, std::optional<std::string> content,
                   const std::string& bundle = "data.assetbundle")
        : folder_(std::filesystem::path(ZS_BINARY_DIR) / ("altered-" + name)), content_(std::move(content))
    {
        const std::filesystem::path built = std::filesystem::path(ZS_BINARY_DIR) / "StreamingAssets/Android";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Android");
        for (const char* bundle : SudokuApp::kBundles) {
            std::filesystem::copy_file(built / bundle, folder_ / "Android" / bundle);
        }
        const std::filesystem::path data = folder_ / "Android" / bundle;
        int error = 0;
        zip_t* zip = zip_open(data.c_str(), 0, &error);
        if (zip == nullptr) {
            ADD_FAILURE() << "cannot open " << data;
            return;
        }
        const zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
        EXPECT_GE(index, 0) << entry << " is not in the bundle";
        if (index >= 0 && content_) {
            zip_source_t* source = zip_source_buffer(zip, content_->data(), content_->size(), 0);
            EXPECT_EQ(zip_file_replace(zip, static_cast<zip_uint64_t>(index), source, 0), 0);
        } else if (index >= 0) {
            EXPECT_EQ(zip_delete(zip, static_cast<zip_uint64_t>(index)), 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        Forget();
    }
    ~AlteredBundles()
    {
        Forget();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    AlteredBundles(const AlteredBundles&) = delete;
    AlteredBundles& operator=(const AlteredBundles&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    static void Forget()
    {
        for (const char* bundle : SudokuApp::kBundles) {
            GameFrame::Common::LoaderHelper::Instance().Bundles().Remove(bundle);
        }
        GameFrame::Common::LocalizationHelper::Clear();  // the texts read from them too
    }

    std::filesystem::path folder_;
    std::optional<std::string> content_;  // read by libzip until the archive is closed
};

}  // namespace Zelto::Sudoku::testing
