/*
 * Averages the frame rate over an interval and rewrites the text at its end. on_frame feeds
 * CountFrame, which calls EndInterval once timeleft is used up. The lowest, highest and average
 * figures join in only after the delayed StartCalculationWithDelay call, so the first 1.5 s do not
 * distort them, while the current rate and the play time run from the start.
 */
#include "interface/FPSDisplay.h"

#include <cstdio>

#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace {
// An exact half goes to the even neighbour, so 58.5 becomes 58.
long long Nearest(double v) { return static_cast<long long>(plat::round_half_even(v)); }
}  // namespace

void FPSDisplay::on_create() {
    engine().service<plat::Device>().set_target_frame_rate(targetFps);
    uguiText = plat::Ref<plat::Text>(object().get<plat::Text>());
}

void FPSDisplay::describe(plat::Methods& m) {
    // call_later looks the method up by this name, so the string must match the one in
    // on_first_frame.
    m.method("StartCalculationWithDelay", &FPSDisplay::StartCalculationWithDelay);
}

void FPSDisplay::on_first_frame() {
    PlayTime = 0;
    timeleft = updateInterval;
    call_later("StartCalculationWithDelay", 1.5);
}

void FPSDisplay::on_frame() {
    CountFrame(static_cast<float>(engine().time().delta()), static_cast<float>(engine().time().time_scale()));
}

void FPSDisplay::CountFrame(float dt, float scale) {
    // A frame with no game time has no rate (s/0), and its NaN would poison the
    // interval and its conversion to a whole number: it is not counted.
    if (dt > 0) {
        timeleft -= dt;
        // Dividing the scale by game time gives the real rate: at scale 0.5 a real frame of 0.02 s
        // has a dt of 0.01, and 0.5 / 0.01 is 50.
        accum += scale / dt;
        ++frames;
        if (timeleft <= 0) EndInterval();
    }
    PlayTime += dt;
    if (PlayTimeText) PlayTimeText->set_text(PlayTimeLine(PlayTime));
}

void FPSDisplay::EndInterval() {
    currentFPS = accum / static_cast<float>(frames);
    if (StartCalculation) {
        const int n = static_cast<int>(currentFPS);
        if (currentFPS < static_cast<float>(MinFPS)) MinFPS = n;
        if (currentFPS > static_cast<float>(MaxFPS)) MaxFPS = n;
        TFPS += n;
        // AVGCounter starts at 1 and rises after the division, so it equals the number of samples
        // in TFPS: 60 and 55 give 115 / 2 = 57 in whole numbers.
        AvgFPS = TFPS / AVGCounter;
        ++AVGCounter;
    }
    uguiText->set_text("FPS: " + std::to_string(Nearest(currentFPS)) + " (" +
                       std::to_string(Nearest(1000.0 / currentFPS)) + " ms)\nAvg FPS: " + std::to_string(AvgFPS) +
                       "\nMax FPS: " + std::to_string(MaxFPS) + " | Min FPS: " + std::to_string(MinFPS));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

std::string FPSDisplay::PlayTimeLine(float seconds) {
    const long t = static_cast<long>(seconds);
    char b[48];
    std::snprintf(b, sizeof b, "Play Time: %02ld:%02ld", t / 60, t % 60);
    return b;
}
