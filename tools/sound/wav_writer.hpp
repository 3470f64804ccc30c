// WAV writing: 16-bit PCM at the synth's rate, one or two channels.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/synth.hpp"

namespace zs::sound {

// Writes the channels (all of one length) interleaved; false when the file cannot be written.
bool SaveWav(const std::vector<Track>& channels, const std::string& path);

}  // namespace zs::sound
