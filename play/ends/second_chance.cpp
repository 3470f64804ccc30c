// The second chance's video hook; until the advertising service installs one, no video is ready.
#include "play/ends/second_chance.hpp"

#include "services/services_seam.hpp"

namespace Zelto::Sudoku {

namespace {

VideoShower& Shower()
{
    static VideoShower shower;
    return shower;
}

}  // namespace

void SetSecondChanceVideo(VideoShower shower) { Shower() = std::move(shower); }

bool SecondChanceVideoReady() { return Shower() && GameFrame::Common::ServicesSeam::IsRewardedVideoReady(); }

bool ShowSecondChanceVideo(VideoClosed closed)
{
    return SecondChanceVideoReady() && Shower()(std::move(closed));
}

}  // namespace Zelto::Sudoku
