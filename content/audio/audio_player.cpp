// AudioPlayer: remembers the clip name for the pool and hands the rest to its output.
#include "content/audio/audio_player.hpp"

namespace GameFrame::Common {

bool AudioPlayer::SetClip(std::string_view fileName)
{
    clip_ = std::string(fileName);
    return output_->SetClip(fileName);
}

}  // namespace GameFrame::Common
