// Scaled copies: made on a render target with the source's tint and blend switched off.
#include "platform/render/scaled_copies.hpp"

namespace zs::platform::render {

// Draws a part of a texture at another size by way of a kept copy, made once at that size. Copy
// looks it up by the texture's serial, the source part and the target size, has Make build it when
// there is none, and scales directly when that fails. Make renders onto the copy as a render
// target, so it borrows the renderer's target, viewport and clip and the source's tint and blend,
// and puts them back. The tint is not in the key but set on the copy at each draw, so one copy
// serves all colours.
std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const
{
    std::size_t h = std::hash<std::uint64_t>{}(k.serial);
    for (const int v : {k.part.x, k.part.y, k.part.w, k.part.h, k.w, k.h}) {
        h = h * 1000003U ^ std::hash<int>{}(v);
    }
    return h;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect& part, int w, int h)
{
    TexturePtr copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{};
    SDL_Rect clip{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    bool made = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (made) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // With blending off the source's alpha is written as it is, instead of being mixed with
        // what the new texture holds.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        made = SDL_RenderCopy(renderer_, texture, &part, nullptr) == 0;
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
        // The target goes back first, because viewport and clip are set for the target in force.
        SDL_SetRenderTarget(renderer_, previous);
        SDL_RenderSetViewport(renderer_, &viewport);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    if (!made) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.get(), blend);
    // Four bytes a pixel: a 1080 x 1920 copy costs 8,294,400 bytes, nearly the whole budget of
    // 8,388,608.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4U;
    // The cache owns the copy and a later insertion may drop it, so the pointer is for immediate
    // use.
    return copies_.Insert(Key{serial, part, w, h}, std::move(copy), bytes).get();
}

void ScaledCopies::Copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect& part, const SDL_Rect& dst)
{
    if (part.w == dst.w && part.h == dst.h) {
        SDL_RenderCopy(renderer_, texture, &part, &dst);
        return;
    }
    SDL_Texture* copy = nullptr;
    if (TexturePtr* kept = copies_.Find(Key{serial, part, dst.w, dst.h})) {
        copy = kept->get();
    } else {
        copy = Make(texture, serial, part, dst.w, dst.h);
    }
    if (copy == nullptr) {
        SDL_RenderCopy(renderer_, texture, &part, &dst);
        return;
    }
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    SDL_RenderCopy(renderer_, copy, nullptr, &dst);
}

}  // namespace zs::platform::render
