// UIForceRenderRate: two ring buffers of frame durations, one on real time and one on the game clock.
#include "diagnostics/ui_force_render_rate.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/view/world.hpp"

namespace GameFrame::UIs {
namespace {

// Culture-free on purpose: a developer's gauge reads the same everywhere.
std::string OneDecimal(float value)
{
    // A very large float can need more than 32 characters; snprintf then cuts the text short and
    // still terminates it.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

// Keeps a running sum, so a full ring costs one subtraction and one addition per call. valuePos
// marks the oldest value, the next to be replaced. With size 3, values {1, 2, 3}, sum 6 and
// position 0, a new 6 gives sum 11, values {6, 2, 3}, position 1 and a result of 11/3.
float UIForceRenderRate::GetAverage(std::vector<float>& values, int& valuePos, float& sum, float newValue,
                                    int historySize)
{
    // At least one slot, so the modulo and the division below cannot be by zero.
    const int size = std::max(historySize, 1);
    if (static_cast<int>(values.size()) < size) {
        // Oldest first again, so a ring that grows after shrinking keeps its order.
        while (valuePos > 0 && !values.empty()) {
            std::rotate(values.begin(), values.begin() + 1, values.end());
            --valuePos;
        }
        valuePos = 0;
        values.push_back(newValue);
        sum += newValue;
        // The sample that fills the last slot also returns -1; the average starts with the next
        // call.
        return -1;
    }
    // Shrinking drops the oldest values first: after each erase the next oldest slides into
    // valuePos, or sits at index 0 once the position runs past the end.
    while (static_cast<int>(values.size()) > size) {
        if (valuePos >= static_cast<int>(values.size())) {
            valuePos = 0;
        }
        sum -= values[static_cast<std::size_t>(valuePos)];
        values.erase(values.begin() + valuePos);
    }
    if (valuePos >= size) {
        valuePos = 0;
    }
    sum += newValue - values[static_cast<std::size_t>(valuePos)];
    values[static_cast<std::size_t>(valuePos)] = newValue;
    valuePos = (valuePos + 1) % size;
    return sum / static_cast<float>(size);
}

// Takes seconds per frame: 0.02 is shown as 50.0 FPS and 20.0ms.
std::string UIForceRenderRate::FormatRates(float realAverage, float gameAverage)
{
    return "Render FPS: " + OneDecimal(1 / realAverage) + " (" + OneDecimal(realAverage * 1000) +
           "ms)\nGame FPS: " + OneDecimal(1 / gameAverage) + " (" + OneDecimal(gameAverage * 1000) + "ms)";
}

void UIForceRenderRate::Update(float)
{
    const auto& time = GetWorld().Time();
    const auto realtime = static_cast<float>(time.unscaledTime);
    const auto gameTime = static_cast<float>(time.time);
    // A zero lastRealtime means there is no earlier frame to measure from, so that frame only
    // records its times.
    if (gameTime > 0 && lastRealtime > 0) {
        const float a = GetAverage(realtimeDeltas, realtimeDeltaPos, realtimeDeltasSum, realtime - lastRealtime, Rate);
        const float b = GetAverage(timeDeltas, timeDeltaPos, timeDeltasSum, gameTime - lastTime, Rate);
        if (a >= 0 && b >= 0) {
            SetText(FormatRates(a, b));
        }
    }
    lastRealtime = realtime;
    lastTime = gameTime;
}

}  // namespace GameFrame::UIs
