// UIForceRenderRate: a development label showing the average render and game frame rates of the last Rate frames.
//
//   UIForceRenderRate            - a Text that rewrites itself once per frame once Rate frames were seen
//     Rate                       - frames averaged (50)
//     GetAverage                 - the ring-buffer average; -1 until the ring is full
//     FormatRates                - the label text for two average frame durations
#pragma once

#include <string>
#include <vector>

#include "platform/view/text.hpp"

namespace GameFrame::UIs {

class UIForceRenderRate : public zs::platform::Text {
public:
    int Rate = 50;

    static float GetAverage(std::vector<float>& values, int& valuePos, float& sum, float newValue, int historySize);
    static std::string FormatRates(float realAverage, float gameAverage);

protected:
    void Update(float deltaTime) override;

private:
    float lastRealtime = 0;
    float lastTime = 0;
    std::vector<float> realtimeDeltas;
    int realtimeDeltaPos = 0;
    float realtimeDeltasSum = 0;
    std::vector<float> timeDeltas;
    int timeDeltaPos = 0;
    float timeDeltasSum = 0;
};

}  // namespace GameFrame::UIs
