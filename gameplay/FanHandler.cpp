/*
 * Turns the current health into a crowd size and a camera framing, then creates, resumes or stops
 * fans to match. Fans stay in fanFollowers once created, so a smaller crowd only stops the surplus
 * ones. After SetupFan each fan moves itself every frame toward its own slot.
 */
#include "gameplay/FanHandler.h"

#include <algorithm>

#include "framework/Data/HealthRule.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/EndingCommon.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "gameplay/Trailing.h"
#include "levelgen/EnvoirnmentPropManager.h"

using namespace KZ::Hypercasual::LevelGenerator;

void FanHandler::on_enable() {
    if (auto stats = StatsHandler::Instance())
        subscription_ = stats->healthChanged.connect(this, &FanHandler::OnHealthChanged);
}

void FanHandler::on_disable() { subscription_.disconnect(); }

// The fans react to health only once a career has been chosen.
void FanHandler::OnHealthChanged(float) {
    if (EnvoirnmentPropManager::isCareerSelected) AddFollower();
}

// Reads the health from StatsHandler; the value carried by the signal goes unused.
void FanHandler::AddFollower() {
    float h = StatsHandler::Instance()->healthDefaultValue;
    auto cameras = CameraHandler::Instance();
    // Zero health is kept apart from the bad band: it takes camera 0 and no fans, while bands 0 to
    // 2 take cameras 1 to 3.
    if (h <= 0) {
        cameras->ActivateLevelCamera(0);
        currentFollowers = 0;
        StopAllFollower();
    } else {
        int band = KZ::Hypercasual::Data::Health::Band(h);
        cameras->ActivateLevelCamera(band + 1);
        currentFollowers = Endings::At(followersCount, band);
    }

    if (fanFollowers.size() < currentFollowers) {
        // The career is looked at once, when the first fan is needed; later fans reuse the same
        // template.
        if (!currentFanToBe)
            currentFanToBe = EnvoirnmentPropManager::Instance()->careerSelected == ObstacleCategory::InfluencerCareer
                                 ? &influencer
                                 : &science;
        while (fanFollowers.size() < currentFollowers) {
            plat::Object& fan = engine().instantiate(*currentFanToBe, object().parent());
            plat::Ref<FanFollower> follower(fan.get<FanFollower>());
            fanFollowers.push_back(follower);
            // The third fan gets k = 2, which picks both its slot and its limits, so both lists
            // need an entry for every fan or At throws.
            int k = static_cast<int>(fanFollowers.size()) - 1;
            ClampPosition clamp = Endings::At(clampPositions, k);
            plat::Vec3 p = initialPoints->position();
            p.x = std::clamp(p.x, clamp.clampLeft, clamp.clampRight);
            fan.set_position(p);
            follower->SetupFan(Endings::At(playerPoints, k), clamp);
        }
        return;
    }
    // With five fans and a count of 3, fans 0 to 2 resume and fans 3 and 4 stop.
    for (std::size_t i = 0; i < fanFollowers.size(); ++i) {
        if (i < currentFollowers)
            fanFollowers[i]->Resume();
        else
            fanFollowers[i]->Stop();
    }
}

void FanHandler::StopAllFollower() {
    for (auto& fan : fanFollowers) fan->Stop();
}

void FanFollower::SetupFan(plat::Ref<plat::Object> slot, ClampPosition clampPosition) {
    // The look counter is shared by both careers' fans and runs on across levels,
    // so it may stand beyond this fan's own looks: it wraps to them first.
    if (!skins.empty()) {
        const int count = static_cast<int>(skins.size());
        // With 3 looks and the counter at 7, this fan wears look 1 and the counter becomes 2;
        // after look 2 it returns to 0.
        const int look = skinIndex.get() % count;
        skins[static_cast<std::size_t>(look)]->set_active(true);
        skinIndex = look + 1 < count ? look + 1 : 0;
    }
    animator->set_bool(StageModels::Play, true);
    target = std::move(slot);
    minX = clampPosition.clampLeft;
    maxX = clampPosition.clampRight;
}

void FanFollower::Stop() {
    if (stop) return;
    stop = true;
    animator->set_bool(StageModels::Play, false);
}

void FanFollower::Resume() {
    if (!stop) return;
    stop = false;
    animator->set_bool(StageModels::Play, true);
}

void FanFollower::on_frame() {
    if (stop || !target) return;
    plat::Vec3 t = target->position();
    // Clamping the slot's x keeps the fan inside its own limits even when the heroine runs beyond
    // them.
    t.x = std::clamp(t.x, minX, maxX);
    Trailing::Step(object(), t, followXSpeed, followZSpeed, static_cast<float>(engine().time().delta()));
}
