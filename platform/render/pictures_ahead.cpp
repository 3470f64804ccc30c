// One worker thread per picture started; the picture and its bytes wait in a list until taken.
#include "platform/render/pictures_ahead.hpp"

#include "platform/render/sdl_texture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>

namespace zs::platform::render {
namespace {

struct Started {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::future<SurfacePtr> picture;
};

std::mutex lock;

// The window draws pictures from ARGB: converted here, the first frame only copies the pixels.
SurfacePtr InDrawingFormat(SurfacePtr decoded)
{
    if (!decoded || SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) || SDL_HasColorKey(decoded.get()) == SDL_TRUE ||
        decoded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return decoded;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return converted ? std::move(converted) : std::move(decoded);
}
std::vector<Started>& List()
{
    static std::vector<Started> started;
    return started;
}

}  // namespace

void DecodeAhead(std::vector<std::uint8_t> bytes)
{
    // The decoders register themselves on first use; done here, the worker never races another
    // thread doing it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    std::future<SurfacePtr> picture = std::async(std::launch::async, [kept] {
        SurfacePtr decoded = InDrawingFormat(DecodeNow(*kept));
        // SDL keeps an error text per thread; a thread it did not make must free its own.
        SDL_TLSCleanup();
        return decoded;
    });
    const std::lock_guard guard(lock);
    List().push_back({std::move(kept), std::move(picture)});
}

SurfacePtr TakeDecodedAhead(std::span<const std::uint8_t> bytes)
{
    std::future<SurfacePtr> picture;
    {
        const std::lock_guard guard(lock);
        auto& list = List();
        const auto found = std::find_if(list.begin(), list.end(), [bytes](const Started& s) {
            return s.bytes->size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), s.bytes->begin());
        });
        if (found == list.end()) {
            return nullptr;
        }
        picture = std::move(found->picture);
        list.erase(found);
    }
    return picture.get();
}

void DropDecodedAhead()
{
    std::vector<Started> dropped;
    {
        const std::lock_guard guard(lock);
        dropped.swap(List());
    }
    // Each future waits here for its worker: no thread outlives what it decodes into.
}

}  // namespace zs::platform::render
