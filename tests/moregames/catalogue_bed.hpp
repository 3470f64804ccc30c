// A local catalogue server over a temporary folder of bundles, a downloader pointed at it with a
// real HTTP client, and waits that the test fires by hand (an injected clock).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "moregames/moregame_downloader.hpp"
#include "platform/http/http_client.hpp"
#include "platform/pool/completion_queue.hpp"
#include "platform/store/memory_store.hpp"
#include "tests/platform/support/temp_folder.hpp"
#include "tests/platform/support/zip_maker.hpp"
#include "tools/catalogue/catalogue_server.hpp"

namespace Zelto::Sudoku::testing {

using zs::platform::testing::MakeZip;
using zs::platform::testing::ZipEntry;

// Drives a downloader against a real local HTTP server while the test controls the passing of
// time. Bundles are written as zip files into the served folder, then Open builds a client and a
// downloader and starts it, so what it should find must be served first. Answers come back through
// the queue and take effect when one of the pump calls drains it on the test's thread. A retry
// wait is not slept but kept as its length and its callback, so a test can read the delay and then
// fire it.
struct PendingWait {
    float seconds = 0;
    std::function<void()> then;
};

class CatalogueBed : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server gets the parent folder, while bundles go into its GooglePlay subfolder. Both
        // folders are made here because the stream in ServeBytes does not create missing ones.
        server = zs::tools::CatalogueServer::Start(root.Path() / "served");
        ASSERT_NE(server, nullptr);
        std::filesystem::create_directories(Served());
        std::filesystem::create_directories(DataFolder());
    }
    void TearDown() override
    {
        // The order matters: the downloader holds a raw pointer to the client, and the client
        // talks to the server, so each goes before what it uses.
        downloader.reset();
        http.reset();
        server.reset();
    }

    std::filesystem::path Served() const { return root.Path() / "served" / "GooglePlay"; }
    std::filesystem::path DataFolder() const { return root.Path() / "data"; }

    static std::string CardJson(const std::string& id, const std::string& title)
    {
        // The id and title are pasted in unescaped, so a quote or backslash in either would break
        // the JSON.
        return R"({"identifier":")" + id + R"(","game_link":"https://play.zelto.example/store/apps/details?id=)" + id +
               R"(","game_icon":"icon.png","game_feature":"feature.png","game_title":")" + title +
               R"(","game_description":"A made-up game of ours.","weights":1})";
    }
    void ServeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        // Opening truncates, so serving a name again replaces the earlier bundle. The temporary
        // stream closes at the end of the statement, so the bytes are on disk before the next
        // request.
        std::ofstream(Served() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void ServeCatalogue(const std::string& json) const
    {
        ServeBytes("moregames.assetbundle", MakeZip({{"developer_games.txt", json}}));
    }
    void ServeApp(const std::string& bundle, const std::string& id, const std::string& title) const
    {
        ServeBytes(bundle, MakeZip({{"GooglePlay.json", CardJson(id, title)},
                                    {"icon.png", "icon of " + id},
                                    {"feature.png", "feature of " + id}}));
    }

    MoregameDownloader& Open(bool developer = false, std::vector<std::string> installed = {})
    {
        // The store, the data folder and the waits are kept from one call to the next, so a second
        // Open acts as a second run of the game on the same device.
        http = std::make_unique<zs::platform::http::CurlHttpClient>(queue);
        MoregameDownloader::Sources sources;
        sources.http = http.get();
        sources.wait = [this](float seconds, std::function<void()> then) {
            waits.push_back({seconds, std::move(then)});
        };
        sources.dataFolder = DataFolder();
        sources.store = &store;
        sources.facts = {"device-1", "Android", "1.0.0", "Zelto Sudoku", "com.zelto.sudoku"};
        sources.installedPackages = std::move(installed);
        downloader = std::make_unique<MoregameDownloader>(std::move(sources),
                                                          developer ? server->TestBase() : server->ReleaseBase(),
                                                          developer, PlatformStyle::GooglePlay);
        downloader->Start();
        return *downloader;
    }

    // Runs the answers that arrive until `done` holds; false after a generous while.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the clock and before draining, so one that already holds
        // returns true with no answer run.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // Sleeps only when nothing was waiting, so a burst of answers is worked through
            // without pauses.
            if (queue.Drain() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return true;
    }
    bool PumpUntilWaiting(std::size_t count)
    {
        return PumpUntil([&] { return waits.size() >= count; });
    }
    // Fires the oldest wait, as its time having passed.
    void FireWait()
    {
        ASSERT_FALSE(waits.empty());
        // The entry is taken out before its callback runs, because the callback may lead to a new
        // wait being pushed into the same vector. It also means a failed retry brings the size
        // back to 1, not 2, which the tests count on.
        auto then = std::move(waits.front().then);
        waits.erase(waits.begin());
        then();
    }
    bool IsOpen(const std::string& name) const { return downloader && downloader->OpenBundle(name) != nullptr; }
    std::vector<std::string> RequestedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server->Requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Members are destroyed in reverse order, so the downloader, declared last, goes before the
    // store, queue and client it was given.
    zs::platform::testing::TempFolder root;
    std::unique_ptr<zs::tools::CatalogueServer> server;
    zs::platform::pool::CompletionQueue queue;
    std::unique_ptr<zs::platform::http::CurlHttpClient> http;
    zs::platform::store::MemoryStore store;
    std::vector<PendingWait> waits;
    std::unique_ptr<MoregameDownloader> downloader;
};

}  // namespace Zelto::Sudoku::testing
