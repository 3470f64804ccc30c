// The built content: both bundles open, hold every asset the game names, mirror their
// sources byte for byte, and every generated picture and sound decodes as what it should be.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundle/bundle.hpp"

namespace {

namespace fs = std::filesystem;
using zs::platform::bundle::Bundle;

// Compares the built content with the files it was made from. Bundles are opened from the build
// folder through the platform's own reader, while expected names and bytes come from the source
// tree by plain file reads, so an error in the reader or the packing shows up as a difference.
// Tables of pictures, sounds and authored names drive the checks, and the media is decoded with
// SDL_image and SDL_mixer. The bundles have to be built first: one that cannot be opened is a
// failure, not a skip.
const fs::path kBuild = ZS_BINARY_DIR;
const fs::path kSource = ZS_SOURCE_DIR;

// Records a failure and returns null when the bundle does not open. ASSERT cannot be used in a
// function that returns a value, so callers have to stop by themselves with ASSERT_TRUE on the
// result.
std::unique_ptr<Bundle> OpenBundle(const std::string& name)
{
    auto opened = Bundle::OpenFile(kBuild / "StreamingAssets" / "Android" / name);
    if (!opened) {
        ADD_FAILURE() << name << ": " << opened.GetError().message;
        return nullptr;
    }
    // Value() is called on a moved result so that ownership of the bundle passes to the caller.
    return std::move(opened).Value();
}

// A file that cannot be opened reads as an empty vector, without an error of its own.
std::vector<uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under a source folder, as the relative names a bundle stores (dot files stay out).
std::vector<std::string> SourceNames(const fs::path& root)
{
    std::vector<std::string> names;
    // The directory iterator would throw on a missing folder; here such a folder simply has no
    // names.
    if (!fs::is_directory(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // generic_string writes forward slashes on every platform, which is the form the bundle
        // names use.
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // The first test catches a dot at the very start, as in ".keep". The second catches one
        // further down, as in "Scenes/.keep", and also files inside a dot folder, as in "a/.b/c".
        const bool hidden = rel.front() == '.' || rel.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden) names.push_back(rel);
    }
    return names;
}

// One expected picture: its name in the bundle or folder, its exact size in pixels, and whether
// its decoded format must lack an alpha channel.
struct Picture {
    const char* name;
    int width, height;
    bool opaque;  // full-screen backgrounds carry no transparency
};

// Generated pictures of the data bundle.
const Picture kDataPictures[] = {
    {"bg_23.png", 1080, 1080, false},
    {"bg_24.png", 1080, 1080, false},
    {"bg_25.png", 1080, 1080, false},
    {"bg_shm_1.png", 960, 960, false},
    {"bg_shm_1_2.png", 960, 960, false},
    {"bg_shm_2_0.png", 960, 960, false},
    {"bg_shm_2_1.png", 960, 960, false},
    {"bg_shm_2_2.png", 960, 960, false},
    {"bg_shm_3_0.png", 960, 960, false},
    {"bg_shm_3_1.png", 960, 960, false},
    {"bg_shm_3_2.png", 960, 960, false},
    {"bg_shm_4_0.png", 960, 960, false},
    {"bg_shm_4_1.png", 960, 960, false},
    {"bg_shm_4_2.png", 960, 960, false},
    {"bg_shm_5_0.png", 960, 960, false},
    {"bg_shm_5_1.png", 960, 960, false},
    {"bg_shm_5_2.png", 960, 960, false},
    {"image_circle.png", 512, 512, false},
    {"Sprites/playscene/btn_chexiao.png", 240, 240, false},
    {"Sprites/playscene/btn_cachu.png", 240, 240, false},
    {"Sprites/playscene/btn_biji.png", 240, 240, false},
    {"Sprites/playscene/btn_tishi.png", 240, 240, false},
};

// The loading screen's pictures, needed before any bundle is open.
const Picture kBuiltinPictures[] = {
    {"bg_6.png", 1080, 1920, true}, {"bg_14.png", 1080, 1920, true}, {"bg_16.png", 1080, 1920, true}};

// Decodes one picture and compares it with its table row. A failed ASSERT leaves only this
// function, so the caller's loop still checks the remaining pictures.
void ExpectPicture(const std::vector<uint8_t>& bytes, const Picture& want)
{
    // SDL reads straight from this memory without copying it, so the bytes have to stay alive
    // until the picture is decoded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails, so only the surface is
    // left to free.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadTyped_RW(rw, 1, "PNG"), SDL_FreeSurface);
    ASSERT_TRUE(surface) << want.name << ": " << IMG_GetError();
    EXPECT_EQ(surface->w, want.width) << want.name;
    EXPECT_EQ(surface->h, want.height) << want.name;
    // Looks at the pixel format and not at the pixels: a picture with an alpha channel counts as
    // not opaque even if no pixel is transparent.
    EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(surface->format->format), !want.opaque) << want.name;
}

TEST(Bundles, BothOpenAndStoreTheirNamesSorted)
{
    for (const char* name : {"local.assetbundle", "data.assetbundle"}) {
        auto bundle = OpenBundle(name);
        ASSERT_TRUE(bundle);
        std::vector<std::string> names = bundle->Names();
        // The order is by byte value, so capitals come before small letters: "Scenes/x" sorts
        // before "bg_23.png".
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << name;
    }
}

// Whatever is authored under assets/local and assets/data reaches its bundle unchanged.
TEST(Bundles, MirrorTheirSourceFolders)
{
    const std::pair<const char*, const char*> pairs[] = {{"local.assetbundle", "local"}, {"data.assetbundle", "data"}};
    for (const auto& [bundle_name, folder] : pairs) {
        auto bundle = OpenBundle(bundle_name);
        ASSERT_TRUE(bundle);
        // Goes from source to bundle, so entries found only in the bundle, such as generated
        // pictures without a source file, do not fail here.
        for (const std::string& name : SourceNames(kSource / "assets" / folder)) {
            auto bytes = bundle->ReadBytes(name);
            // A missing name ends the test at once, while differing bytes are reported and the
            // loop goes on.
            ASSERT_TRUE(bytes) << bundle_name << " lacks " << name;
            EXPECT_EQ(bytes.Value(), ReadFile(kSource / "assets" / folder / name)) << name;
        }
    }
}

TEST(Bundles, GeneratedPicturesDecodeAtTheirSize)
{
    auto bundle = OpenBundle("data.assetbundle");
    ASSERT_TRUE(bundle);
    for (const Picture& p : kDataPictures) {
        auto bytes = bundle->ReadBytes(p.name);
        ASSERT_TRUE(bytes) << "data.assetbundle lacks " << p.name;
        ExpectPicture(bytes.Value(), p);
    }
}

TEST(Builtin, LoadingPicturesAndFontsLieBesideTheGame)
{
    for (const Picture& p : kBuiltinPictures) ExpectPicture(ReadFile(kBuild / "builtin" / p.name), p);
    // The size limit catches empty or stub files. A missing file makes file_size throw, which also
    // fails the test.
    for (const char* font :
         {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "DroidSansFallbackFull.ttf", "MaterialIcons-Regular.ttf",
          "fonts-noto-core.copyright.txt", "fonts-droid-fallback.copyright.txt",
          "fonts-material-design-icons-iconfont.copyright.txt"})
        EXPECT_GT(fs::file_size(kBuild / "builtin" / "Fonts" / font), 1000u) << font;
    for (const std::string& name : SourceNames(kSource / "assets" / "builtin"))
        EXPECT_EQ(ReadFile(kBuild / "builtin" / name), ReadFile(kSource / "assets" / "builtin" / name)) << name;
}

// The sounds decode through the same mixer the game plays them with, at their intended length.
TEST(Bundles, SoundsDecodeToTheirLength)
{
    auto bundle = OpenBundle("data.assetbundle");
    ASSERT_TRUE(bundle);
    // The mixer is opened only if the audio subsystem started. A machine without any audio device
    // skips the test, as nothing could be decoded there.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        GTEST_SKIP() << "no audio device, not even the dummy one: " << SDL_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The opened device may differ from the 44100 Hz stereo asked for, so the length is worked out
    // from the real values.
    Mix_QuerySpec(&freq, &format, &channels);
    const struct {
        const char* name;
        double min_s, max_s;
    } sounds[] = {{"Music/Button.mp3", 0.06, 0.09}, {"Music/Victory.mp3", 1.5, 2.5}};
    for (const auto& s : sounds) {
        auto bytes = bundle->ReadBytes(s.name);
        ASSERT_TRUE(bytes) << "data.assetbundle lacks " << s.name;
        // The mixer converts the sound to the device's format while loading, so the chunk's size
        // is counted in output bytes and not in MP3 bytes.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.Value().data(), int(bytes.Value().size())), 1);
        ASSERT_TRUE(chunk) << s.name << ": " << Mix_GetError();
        // Bytes divided by bytes per second. At 44100 Hz, 2 channels and 16 bits that is 44100 * 2
        // * 2 = 176400 bytes per second, so Button.mp3 must decode to between 10584 and 15876
        // bytes.
        const double seconds = double(chunk->alen) / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        EXPECT_GE(seconds, s.min_s) << s.name;
        EXPECT_LE(seconds, s.max_s) << s.name;
        Mix_FreeChunk(chunk);
    }
    // Closed in the reverse order of opening, after the chunks have been freed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Authored content, named by the game. Each case is skipped until its source is committed;
// once it is, it must sit in the folder of the bundle the game reads it from.
struct Authored {
    const char* folder;  // builtin, local or data
    const char* name;
};

// Adds nothing of its own; it only ties the Authored rows to the test below.
class AuthoredContent : public testing::TestWithParam<Authored> {};

TEST_P(AuthoredContent, SitsInItsBundle)
{
    const Authored& a = GetParam();
    std::string found_in;
    // Looks in each source folder in turn. If a name lies in several of them, the last match
    // counts, so a name in both builtin and data is treated as data.
    for (const char* folder : {"builtin", "local", "data"})
        if (fs::exists(kSource / "assets" / folder / a.name)) found_in = folder;
    if (found_in.empty()) GTEST_SKIP() << a.name << " is not authored yet";
    ASSERT_EQ(found_in, a.folder) << a.name << " is under assets/" << found_in;
    // Built-in content is copied as loose files and belongs to no bundle, so finding it in the
    // build folder is enough.
    if (found_in == "builtin") {
        EXPECT_TRUE(fs::exists(kBuild / "builtin" / a.name)) << a.name;
        return;
    }
    // The folder's name is also the bundle's name: "data" becomes "data.assetbundle".
    auto bundle = OpenBundle(found_in + ".assetbundle");
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Has(a.name)) << found_in << ".assetbundle lacks " << a.name;
}

const Authored kAuthored[] = {
    {"builtin", "LoadingScene.prefab"},
    {"local", "Localizations/English.json"},
    {"local", "Platform/Android/ThemeConfig.asset"},
    {"local", "Platform/Android/PlatformLocalConfig.asset"},
    {"local", "Platform/Android/AndroidBridgeConfig.asset"},
    {"data", "NineSudokuData.json"},
    {"data", "SixSudokuData.json"},
    {"data", "Scenes/MainScene.prefab"},
    {"data", "Scenes/PlayScene.prefab"},
    {"data", "Scenes/GuideScene.prefab"},
    {"data", "Scenes/RuleScene.prefab"},
    {"data", "Scenes/PauseScene.prefab"},
    {"data", "SmallSetting.prefab"},
    {"data", "Scenes/SettingScene.prefab"},
    {"data", "Scenes/ThemeScene.prefab"},
};

// Test names may hold only letters, digits and underscores, so "Scenes/MainScene.prefab" becomes
// "Scenes_MainScene_prefab". They must also be unique, so two rows must not differ in punctuation
// alone.
INSTANTIATE_TEST_SUITE_P(Named, AuthoredContent, testing::ValuesIn(kAuthored), [](const auto& info) {
    std::string id = info.param.name;
    std::replace_if(
        id.begin(), id.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return id;
});

}  // namespace
