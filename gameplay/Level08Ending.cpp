/*
 * Plays one of two finales, scientist or influencer, depending on the career held by the
 * environment manager. CareerSelected reacts to the choice by showing that career's husband and
 * stage and remembering the husband. Later hooks read the career again to pick curtains, standing
 * points, supporting cast and camera. PlayEnding relies on currentGroom, so the choice must have
 * been announced while this component was enabled.
 */
#include "gameplay/Level08Ending.h"

#include "gameplay/EndingCommon.h"
#include "gameplay/HeroineRun.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/StageModels.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

namespace {
// Reads the manager on each call; of the career's results only currentGroom is kept here.
ObstacleCategory Career() { return EnvoirnmentPropManager::Instance()->careerSelected; }
}  // namespace

void Level08Ending::on_enable() {
    if (auto environment = EnvoirnmentPropManager::Instance())
        subscription_ = environment->OnCareerChosen.connect(this, &Level08Ending::CareerSelected);
}

// Without this, each new enable would add a further connection and CareerSelected would run more
// than once per choice.
void Level08Ending::on_disable() { subscription_.disconnect(); }

// Any other category is ignored and leaves currentGroom as it was.
void Level08Ending::CareerSelected(ObstacleCategory career) {
    if (career == ObstacleCategory::InfluencerCareer) {
        currentGroom = Endings::At(InfluenceGroom, Endings::GroomIndex());
        Endings::Show(currentGroom);
        Endings::Show(InfluencerCareerStage);
    } else if (career == ObstacleCategory::ScientistCareer) {
        currentGroom = Endings::At(ScientistGroom, Endings::GroomIndex());
        Endings::Show(currentGroom);
        Endings::Show(ScinetistCareerStage);
    }
}

// Empty for any other category, which is why OpenCurtains and CloseCurtains test the career before
// they use the result.
plat::Ref<plat::Animator> Level08Ending::ChosenStage() const {
    switch (Career()) {
        case ObstacleCategory::ScientistCareer: return ScinetistCareerStage;
        case ObstacleCategory::InfluencerCareer: return InfluencerCareerStage;
        default: return {};
    }
}

// Called through Approach on each frame that the runner is within 4 units of the second point, so
// it must bear being repeated.
void Level08Ending::CloseCurtains() {
    if (Career() == ObstacleCategory::ScientistCareer || Career() == ObstacleCategory::InfluencerCareer)
        Endings::CloseCurtain(ChosenStage());
}

void Level08Ending::OpenCurtains() {
    if (Career() == ObstacleCategory::ScientistCareer || Career() == ObstacleCategory::InfluencerCareer)
        ChosenStage()->set_trigger("Open");
}

// The curtains open first, then husband and cast are posed. Without one of the two careers nothing
// happens, since there is neither a husband nor a stage to use.
void Level08Ending::PlayEnding() {
    OpenCurtains();
    int b = Endings::Band();
    ObstacleCategory career = Career();
    if (career != ObstacleCategory::ScientistCareer && career != ObstacleCategory::InfluencerCareer) return;
    Endings::PlayEndingPose(currentGroom, b);
    if (career == ObstacleCategory::ScientistCareer) {
        for (auto& c : scientistCoworkers) {
            Endings::Show(c);
            Endings::PlayEndingPose(c, b);
        }
        Endings::Show(Endings::At(scientistParticle, b));
    } else {
        for (std::size_t i = 0; i < influencerFans.size(); ++i) {
            Endings::Show(influencerFans[i]);
            Endings::PlayEndingPose(influencerFans[i], b);
            // Tomatoes run parallel to the fans and appear in band 0 alone: fan 2 shows Tomatoes
            // entry 2.
            if (b == 0) Endings::Show(Endings::At(Tomatoes, static_cast<int>(i)));
        }
        Endings::Show(Endings::At(influencerParticle, b));
    }
}

void Level08Ending::EnableCamera() {
    if (Career() == ObstacleCategory::ScientistCareer)
        Endings::Show(scientistCamera);
    else if (Career() == ObstacleCategory::InfluencerCareer)
        Endings::Show(influencerCamera);
}

void Level08Ending::Arrive(HeroineRun& run) {
    auto& tweens = engine().service<plat::Tweens>();
    StageModels& models = run.Models();
    plat::Object& mother = models.animator->object();
    // Any career but the scientist's takes the influencer points.
    const bool scientist = Career() == ObstacleCategory::ScientistCareer;
    plat::Object& adultPoint = (scientist ? scientistAdultPoint : influencerAdultPoint).checked();
    plat::Object& momPoint = (scientist ? scientistMomPoint : influencerMomPoint).checked();
    plat::Object& adult = models.adult->object();
    tweens.move(adult, adultPoint.position(), 0.3f);
    // The daughter's turn alone carries the callback, so EndEvent fires once.
    tweens.local_rotate(adult, Endings::kFaceCamera, 0.3f).on_complete(run.ThenEndEvent());
    tweens.move(mother, momPoint.position(), 0.3f);
    tweens.local_rotate(mother, momPoint.euler(), 0.3f);
}

void Level08Ending::EndEvent(HeroineRun& run) {
    run.RaiseFinalEndAnimation();
    PlayEnding();
    run.ShowEndingZoomInCamera();
    run.OpenEndPanelLater();
}

void Level08Ending::FinalAnimation(StageModels& models) {
    // The influencer career selects 0 and everything else 1.
    const float career = Career() == ObstacleCategory::InfluencerCareer ? 0.0f : 1.0f;
    const auto band = static_cast<float>(Endings::Band());
    for (const plat::Ref<plat::Animator>& m : {models.animator, models.adult}) {
        m->set_float(StageModels::CareerEnding, career);
        m->set_float(StageModels::EndingStatus, band);
        // Triggered last, so that career and band are already set when the ending transition is
        // taken.
        m->set_trigger(StageModels::Ending);
    }
}

const StageRide* Level08Ending::Ride() const {
    // The fans trailing her stop with the skateboard.
    static const StageRide skateboard{&StageModels::StopSkateboard, &MakeOverHandler::TurnOffSkateboard, true};
    return &skateboard;
}
