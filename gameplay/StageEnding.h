#pragma once
// What every stage's ending answers for its stage. The run asks the ending of
// the current stage (StageEndings) instead of switching on the stage: where the
// walk past the finish line goes, the curtains on the approach, the arrival
// choreography and the end event, the closing wait, the final animation of the
// stage's models, the ending camera, the ride that ends at the finish line, the
// floor markers of the run, and the honeymoon staging. Every LevelNNEnding
// implements it; the runner walks, waits and opens the panel, the ending stages.
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class HeroineRun;
class MakeOverHandler;
class StageModels;

// The ride of a stage: its animation stops and its make-over item goes at the
// finish line, and the run camera glides to the centre.
struct StageRide {
    void (StageModels::*stop)();
    void (MakeOverHandler::*off)();
    bool followers = false;  // the fans trailing her stop too
};

class StageEnding {
public:
    virtual ~StageEnding() = default;

    // ---- the ending walk, which the runner walks ----
    // The target of the first walking leg, taken at the finish line.
    virtual plat::Ref<plat::Object> FirstLeg() const = 0;
    // The final spot, taken when the first leg is done.
    virtual plat::Ref<plat::Object> SecondLeg(HeroineRun& run) = 0;
    // Every frame of the second leg within 4 of the final spot: some stages close curtains.
    virtual void Approach() {}
    // Arrived, the heroine's root on its way onto the spot: who moves and turns.
    // It cues the end event (HeroineRun::ThenEndEvent) on a tween's completion.
    virtual void Arrive(HeroineRun& run) = 0;
    // The end event, 0.2 s after the arrival's cue: the finale and the panel.
    virtual void EndEvent(HeroineRun& run) = 0;
    // The closing wait ran out: the outcome. False for a stage that does not wait,
    // which only ends the wait; true and the runner opens the panel and the zoom.
    virtual bool CloseWait(HeroineRun& run) {
        (void)run;
        return false;
    }

    // ---- the stage's models, as the animation plays them ----
    // The final animation (AnimationHandler.PlayFinalEnding).
    virtual void FinalAnimation(StageModels& models) = 0;
    // The finish line is reached.
    virtual void FinishLineReached(StageModels& models) { (void)models; }

    // ---- the rest of the run ----
    // A camera of the ending set's own, for the stages that have one (the camera
    // direction switches to a quick blend first).
    virtual void ShowEndingCamera() {}
    // The stage's ride; none for the stages without one.
    virtual const StageRide* Ride() const { return nullptr; }
    // The heroine touches a "FloorBase" or a "FloortStep" marker.
    virtual void FloorBase() {}
    virtual void FloorStep() {}

    // ---- the honeymoon interlude, staged by the Maternity ending ----
    // The couple's walking target once their clip starts: the bed.
    virtual plat::Ref<plat::Object> HoneymoonBed() const { return {}; }
    // The heroine has met the groom: the couple takes their place, on her.
    virtual void SwapInCouple(plat::Object& heroine) { (void)heroine; }
    // Within 3 of the bed: its curtains close.
    virtual void CloseHoneymoonCurtains() {}
    // On the bed: the love effect plays.
    virtual void AtHoneymoonBed() {}
    // The bed's curtains have closed: the honeymoon timer runs.
    virtual bool HoneymoonCurtainsClosed() const { return false; }
    // The timer ran out: the couple goes and the curtains open on the emptied bed.
    virtual void EndHoneymoon() {}
};
