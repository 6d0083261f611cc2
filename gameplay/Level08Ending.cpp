#include "gameplay/Level08Ending.h"

#include "gameplay/EndingCommon.h"
#include "levelgen/EnvoirnmentPropManager.h"

using namespace KZ::Hypercasual::LevelGenerator;

namespace {
ObstacleCategory Career() { return EnvoirnmentPropManager::Instance()->careerSelected; }
}  // namespace

void Level08Ending::on_enable() {
    if (auto environment = EnvoirnmentPropManager::Instance())
        subscription_ = environment->OnCareerChosen.connect(this, &Level08Ending::CareerSelected);
}

void Level08Ending::on_disable() { subscription_.disconnect(); }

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

plat::Ref<plat::Animator> Level08Ending::ChosenStage() const {
    switch (Career()) {
        case ObstacleCategory::ScientistCareer: return ScinetistCareerStage;
        case ObstacleCategory::InfluencerCareer: return InfluencerCareerStage;
        default: return {};
    }
}

void Level08Ending::CloseCurtains() {
    if (Career() == ObstacleCategory::ScientistCareer || Career() == ObstacleCategory::InfluencerCareer)
        Endings::CloseCurtain(ChosenStage());
}

void Level08Ending::OpenCurtains() {
    if (Career() == ObstacleCategory::ScientistCareer || Career() == ObstacleCategory::InfluencerCareer)
        ChosenStage()->set_trigger("Open");
}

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
