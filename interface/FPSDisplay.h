#pragma once
// A development overlay on its own text widget: the frame rate (current, average,
// highest, lowest) measured over intervals, and the play time. It also sets the
// application's target frame rate when created.
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class Text;
}

class FPSDisplay : public plat::Component {
public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;
    int targetFps = 60;
    int targetFpsEditor = 60;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float currentFPS = 0;
    float median = 0;
    float average = 0;
    bool StartCalculation = false;
    float PlayTime = 0;
    plat::Ref<plat::Text> PlayTimeText;
    int MinFPS = 1000;
    int MaxFPS = 0;
    int AvgFPS = 0;
    int AVGCounter = 1;
    int TFPS = 0;
    float fps = 0;
    plat::Ref<plat::Text> uguiText;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetFPS() {
        MinFPS = 1000;
        MaxFPS = 0;
    }
    void ResetMedianAndAverage() {
        median = 0;
        average = 0;
    }
    void StartCalculationWithDelay() { StartCalculation = true; }

    // One frame of `dt` game seconds at time scale `scale`; a frame that took no
    // game time (a paused game) is left out of the figures.
    void CountFrame(float dt, float scale);
    // "Play Time: mm:ss" for a play time in seconds.
    static std::string PlayTimeLine(float seconds);

    void on_create() override;
    void on_first_frame() override;
    void on_frame() override;
    void describe(plat::Methods& m) override;

private:
    void EndInterval();
};
