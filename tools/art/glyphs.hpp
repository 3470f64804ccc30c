// Glyphs: draws text of a font file into a canvas, centred on a point.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "tools/art/canvas.hpp"

typedef struct _TTF_Font TTF_Font;

namespace zs::art {

class Glyphs {
public:
    // Opens nothing yet: fonts are opened per size on first use. Valid() tells whether the
    // font library could start and the file opens.
    explicit Glyphs(std::string font_path);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    bool Valid();
    // Draws `text` with its ink centred on (cx, cy); `size` is the pixel size of the font.
    void Draw(Canvas& canvas, const std::string& text, float cx, float cy, int size, Color color);

private:
    TTF_Font* FontOf(int size);
    std::string path_;
    bool started_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace zs::art
