// The run's scene singletons: health with its particles and its bar on the
// heads-up display, the feedback badges and the Adult level's fan crowd.
#include <string>

#include "content/run/animation_controllers.h"
#include "content/run/run_parts.h"
#include "content/templates/parts.h"
#include "framework/Data/HealthRule.h"
#include "gameplay/FanHandler.h"
#include "gameplay/FeedbackHandler.h"
#include "gameplay/StatsHandler.h"
#include "interface/HealthBar.h"
#include "interface/UIManager.h"
#include "platform/anim/particle_system.h"
#include "platform/ui/image.h"

namespace content::run {

namespace Health = KZ::Hypercasual::Data::Health;
using namespace content::parts;
using plat::Engine;
using plat::Object;
using plat::Ref;

namespace {

// Makes a child of the parent at a local offset, so an effect given the heroine as parent moves
// with her.
Ref<plat::ParticleSystem> effect(Engine& e, Object& parent, const char* name, plat::Vec3 at) {
    return Ref<plat::ParticleSystem>(
        &node(e, parent, name, at).add<plat::ParticleSystem>(plat::ParticleSettings{0.6f, false, false}));
}

// A fan of one career: a figure in one of four outfits, trailing its slot.
plat::Template fan_template(const char* name, looks::Person crowd) {
    return plat::Template{
        name, [name, crowd](Engine& e) -> Object& {
            Object& fan = e.create_object(name);
            auto& follower = fan.add<FanFollower>();
            follower.animator = Ref<plat::Animator>(&fan.add<plat::Animator>(character_controller()));
            for (int s = 0; s < 4; ++s)
                follower.skins.push_back(
                    figure(e, fan, "Skin " + std::to_string(s), person_look(crowd, s), {}, person_height(crowd)).ref());
            return fan;
        }};
}

}  // namespace

void add_run_systems(Engine& e, Object& heroine) {
    Object& stats = e.create_object("StatsHandler");
    auto& health = stats.add<StatsHandler>();
    health.healthDefaultValue = 50;
    // The walk styles and the Dating floors follow the health bands: the band decides the boyfriend.
    health.badWalkValue = Health::kAverageFrom;
    health.goodWalkValue = Health::kGoodFrom;
    health.Level = {{0}, {Health::kAverageFrom}, {Health::kGoodFrom}};
    health.positiveFeedback = effect(e, heroine, "PositiveFeedback", {0, 2.0f, 0});
    health.negativeFeedback = effect(e, heroine, "NegativeFeedback", {0, 2.0f, 0});
    health.spinParticle01 = effect(e, heroine, "SpinParticle01", {0, 1.0f, 0});
    health.spinParticle02 = effect(e, heroine, "SpinParticle02", {0, 1.0f, 0});
    // The interface's bar shows what the stat announces; the interface is built first.
    health.healthChanged.add([](float shown) { UIManager::Instance()->healthBar->ProgressFill(shown); });
    health.healthHidden.add([] { UIManager::Instance()->healthBar->Hide(); });

    // The crowd trails the heroine in world space, so it hangs off a still parent.
    Object& crowd = e.create_object("Crowd");
    Object& fans = node(e, crowd, "FanHandler");
    auto& fh = fans.add<FanHandler>();
    fh.science = fan_template("ScienceFan", looks::Person::ScienceFan);
    fh.influencer = fan_template("InfluencerFan", looks::Person::InfluencerFan);
    fh.followersCount = {2, 4, 6};
    for (int k = 0; k < 6; ++k) {
        float side = (k % 2 == 0) ? -1.0f : 1.0f;
        fh.playerPoints.push_back(node(e, heroine, "FanSlot " + std::to_string(k),
                                       {side * (1.2f + 0.6f * (k / 2)), 0, -2.0f - 1.2f * (k / 2)})
                                      .ref());
        fh.clampPositions.push_back({4.5f - 0.5f * (k / 2), -4.5f + 0.5f * (k / 2)});
    }
    fh.initialPoints = node(e, heroine, "FanSpawn", {0, 0, -12.0f}).ref();
}

}  // namespace content::run
