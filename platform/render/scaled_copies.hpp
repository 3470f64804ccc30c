// Pictures drawn at another size, scaled once into a texture of their own and then copied 1:1.
//
// SDL scales a copy cut by the clip from a re-rounded part of its source, so the same picture gave
// slightly different pixels when a frame redrew only a part of it. A copy made whole, at its
// size on screen, and then cut, gives the same pixels whatever the clip; a picture that keeps its
// size (a background, a card) is scaled once instead of in every frame.
//
// Index
//   ScaledCopies         the kept copies, least recently used dropped beyond a byte budget
//   ScaledCopies::Copy   draws `part` of a texture into `dst`, through a scaled copy when the
//                        size changes; the texture's tint and blend apply as to a direct copy
#pragma once

#include "platform/render/lru_cache.hpp"
#include "platform/render/sdl_handles.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace zs::platform::render {

class ScaledCopies {
public:
    static constexpr std::size_t kBudgetBytes = 8U << 20U;
    static constexpr std::size_t kMostCopies = 48;

    explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer), copies_(kMostCopies, kBudgetBytes) {}

    // `serial` names the texture's pixels (Texture::Serial), which an address cannot.
    void Copy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect& part, const SDL_Rect& dst);
    std::size_t Bytes() const { return copies_.Cost(); }

private:
    struct Key {
        std::uint64_t serial;
        SDL_Rect part;
        int w;
        int h;
        bool operator==(const Key& o) const
        {
            return serial == o.serial && part.x == o.part.x && part.y == o.part.y && part.w == o.part.w &&
                   part.h == o.part.h && w == o.w && h == o.h;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    SDL_Texture* Make(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect& part, int w, int h);

    SDL_Renderer* renderer_;
    LruCache<Key, TexturePtr, KeyHash> copies_;
};

}  // namespace zs::platform::render
