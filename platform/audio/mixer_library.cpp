// SDL_mixer opened on the first sound instead of at start. Linked in, it and the codec libraries it
// pulls in (about forty) cost every start some 12 ms before main. These are the functions the game
// calls, by their own names, each forwarding to the library; without the library the game runs
// muted: opening the device fails with the reason, and loading a sound fails.
#if defined(ZS_MIXER_LIBRARY)

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/late_library.hpp"

namespace {

template <class P>
P Real(const char* name)
{
    return zs::platform::LateFunction<P>(ZS_MIXER_LIBRARY, name);
}

int Missing() { return SDL_SetError("no sound: %s", zs::platform::LateLibraryError(ZS_MIXER_LIBRARY).c_str()); }

}  // namespace

extern "C" {

int Mix_Init(int flags)
{
    static const auto real = Real<decltype(&Mix_Init)>("Mix_Init");
    return real != nullptr ? real(flags) : 0;
}

void Mix_Quit(void)
{
    static const auto real = Real<decltype(&Mix_Quit)>("Mix_Quit");
    if (real != nullptr) {
        real();
    }
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize)
{
    static const auto real = Real<decltype(&Mix_OpenAudio)>("Mix_OpenAudio");
    return real != nullptr ? real(frequency, format, channels, chunksize) : Missing();
}

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowed_changes)
{
    static const auto real = Real<decltype(&Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    return real != nullptr ? real(frequency, format, channels, chunksize, device, allowed_changes) : Missing();
}

void Mix_CloseAudio(void)
{
    static const auto real = Real<decltype(&Mix_CloseAudio)>("Mix_CloseAudio");
    if (real != nullptr) {
        real();
    }
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels)
{
    static const auto real = Real<decltype(&Mix_QuerySpec)>("Mix_QuerySpec");
    return real != nullptr ? real(frequency, format, channels) : 0;
}

int Mix_AllocateChannels(int numchans)
{
    static const auto real = Real<decltype(&Mix_AllocateChannels)>("Mix_AllocateChannels");
    return real != nullptr ? real(numchans) : 0;
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc)
{
    static const auto real = Real<decltype(&Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    if (real != nullptr) {
        return real(src, freesrc);
    }
    if (freesrc != 0 && src != nullptr) {
        SDL_RWclose(src);
    }
    Missing();
    return nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk)
{
    static const auto real = Real<decltype(&Mix_FreeChunk)>("Mix_FreeChunk");
    if (real != nullptr) {
        real(chunk);
    }
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops)
{
    static const auto real = Real<decltype(&Mix_PlayChannel)>("Mix_PlayChannel");
    return real != nullptr ? real(channel, chunk, loops) : Missing();
}

int Mix_HaltChannel(int channel)
{
    static const auto real = Real<decltype(&Mix_HaltChannel)>("Mix_HaltChannel");
    return real != nullptr ? real(channel) : 0;
}

int Mix_Playing(int channel)
{
    static const auto real = Real<decltype(&Mix_Playing)>("Mix_Playing");
    return real != nullptr ? real(channel) : 0;
}

int Mix_Volume(int channel, int volume)
{
    static const auto real = Real<decltype(&Mix_Volume)>("Mix_Volume");
    return real != nullptr ? real(channel, volume) : 0;
}

}  // extern "C"

#endif
