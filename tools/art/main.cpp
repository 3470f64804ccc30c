// zs_art: draws every generated picture of the game into a build folder.
// Usage: zs_art <out-dir> <font.ttf>
// Pictures needed before any bundle is loaded go to <out-dir>/builtin, the rest to <out-dir>/data.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/art/app_icon.hpp"
#include "tools/art/backgrounds.hpp"
#include "tools/art/board_art.hpp"
#include "tools/art/png_writer.hpp"
#include "tools/art/promo_pictures.hpp"
#include "tools/art/rule_pictures.hpp"
#include "tools/art/small_pictures.hpp"

namespace {

using namespace zs::art;

struct Writer {
    std::string root;
    bool ok = true;
    void operator()(const Canvas& c, const std::string& name, bool dither = false)
    {
        if (!SavePng(c, root + "/" + name, dither)) {
            std::fprintf(stderr, "zs_art: cannot write %s/%s\n", root.c_str(), name.c_str());
            ok = false;
        }
    }
};

const Theme kThemes[3] = {Theme::Normal, Theme::Yellow, Theme::Night};

void Backgrounds(Writer& builtin, Writer& data)
{
    const char* screens[3] = {"bg_6.png", "bg_14.png", "bg_16.png"};
    const char* ripples[3] = {"bg_23.png", "bg_24.png", "bg_25.png"};
    for (int t = 0; t < 3; ++t) {
        builtin(ScreenBackground(kThemes[t]), screens[t], true);
        data(RipplePicture(kThemes[t]), ripples[t]);
    }
}

// The first page has one picture for the light themes and one for the dark; every later
// page has one per theme, numbered by the theme's value.
void Rules(Writer& data, Glyphs& digits)
{
    data(RulePicture(1, Theme::Normal, digits), "bg_shm_1.png");
    data(RulePicture(1, Theme::Night, digits), "bg_shm_1_2.png");
    for (int page = 2; page <= kRulePages; ++page)
        for (int t = 0; t < 3; ++t)
            data(RulePicture(page, kThemes[t], digits),
                 "bg_shm_" + std::to_string(page) + "_" + std::to_string(t) + ".png");
}

void Tips(Writer& data)
{
    data(TipPicture(Tool::Undo), "Sprites/playscene/btn_chexiao.png");
    data(TipPicture(Tool::Erase), "Sprites/playscene/btn_cachu.png");
    data(TipPicture(Tool::Notes), "Sprites/playscene/btn_biji.png");
    data(TipPicture(Tool::Hint), "Sprites/playscene/btn_tishi.png");
    data(CirclePicture(), "image_circle.png");
}

// The sample catalogue's apps: one folder each, the names their cards ask for.
void Promotions(Writer& promo)
{
    for (int app = 0; app < kPromoApps; ++app) {
        const std::string folder = kPromoAppNames[app];
        promo(PromoFeature(app), folder + "/feature.png", true);
        promo(PromoIcon(app), folder + "/icon.png");
    }
}

// The desktop icon at every size of the icon theme, laid out as <prefix>/share/icons is.
bool Icons(const std::string& out)
{
    bool ok = true;
    for (int size : kAppIconSizes) {
        const std::string dir = out + "/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        Writer icons{dir};
        icons(AppIcon(size), "com.zelto.sudoku.png");
        ok = ok && icons.ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zs_art <out-dir> <font.ttf>\n");
        return 2;
    }
    if (!IsValidSolution(SolvedGrid())) {
        std::fprintf(stderr, "zs_art: the rules board is not a valid solution\n");
        return 1;
    }
    Glyphs digits(argv[2]);
    if (!digits.Valid()) {
        std::fprintf(stderr, "zs_art: cannot open the font %s\n", argv[2]);
        return 1;
    }
    const std::string out = argv[1];
    Writer builtin{out + "/builtin"}, data{out + "/data"}, promo{out + "/moregames"};
    Backgrounds(builtin, data);
    Rules(data, digits);
    Tips(data);
    Promotions(promo);
    const bool icons = Icons(out);
    return builtin.ok && data.ok && promo.ok && icons ? 0 : 1;
}
