/*
 * Puts the matching ending class on a stage's finale, or the honeymoon handler on the bed, and
 * fills its references by looking up authored pieces by name. The entry point for finales adds a
 * FinishHandler first, then passes the same root to one function per stage, which uses the small
 * helpers to turn a path into a reference, a list of children, an Animator or a camera. No state
 * is kept here between calls; the results live in the components. The pieces must already stand
 * under the root, because a missing one throws partway and leaves the components added so far in
 * place.
 */
#include "content/run/stage_endings.h"

#include <string>
#include <vector>

#include "content/run/animation_controllers.h"
#include "gameplay/FinishHandler.h"
#include "gameplay/HoneymoonAnimation.h"
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level03Ending.h"
#include "gameplay/Level04Ending.h"
#include "gameplay/Level05Ending.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "platform/anim/particle_system.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/errors.h"

namespace content::run {

using plat::Object;
using plat::Ref;
using ET = KZ::Hypercasual::LevelGenerator::EnviornmentTypes;
using Animators = std::vector<Ref<plat::Animator>>;
using Objects = std::vector<Ref<Object>>;

namespace {

// The finale builders name every piece; a missing one is an authoring fault.
Object& at(Object& root, const std::string& path) {
    // The path is resolved from root and may have several steps, as in "GroomSpot/Groom".
    Object* o = root.find(path);
    if (!o) throw plat::MissingReference("finale piece \"" + path + "\" of " + root.name());
    return *o;
}
Ref<Object> ref(Object& root, const std::string& path) { return at(root, path).ref(); }

// Takes direct children only, in the holder's order, so reordering the authored children changes
// the indices the ending sees. An empty holder gives an empty list without an error.
Objects children(Object& holder) {
    Objects out;
    for (Object* c : holder.children()) out.push_back(c->ref());
    return out;
}

// A character of the staging (groom, priest, guest): animated from the start.
Ref<plat::Animator> animate(Object& o) { return Ref<plat::Animator>(&o.add<plat::Animator>(character_controller())); }

// Curtains, career stages, the wedding stage and the Kid camera mount: their
// controller is disabled in the scene and enabling it plays its entry.
Ref<plat::Animator> curtain(Object& o, bool enabled = false) {
    // The enabled state is set before the caller gets the reference, so by default the entry waits
    // until something enables the Animator.
    auto& a = o.add<plat::Animator>(curtain_controller());
    a.set_enabled(enabled);
    return Ref<plat::Animator>(&a);
}

// Entry i of the result is the Animator of child i of the holder.
Animators animate_children(Object& holder) {
    Animators out;
    for (Object* c : holder.children()) out.push_back(animate(*c));
    return out;
}

// Wraps each child in an entry of its own, so three children give three entries. No Animator is
// added to them here.
std::vector<Husbands> husbands(Object& holder) {
    std::vector<Husbands> out;
    for (Object* c : holder.children()) out.push_back({c->ref()});
    return out;
}

// The priority has to stay above the 10 that the run cameras get in cameras.cpp, or a finale
// camera would not take the view once shown.
Ref<plat::VirtualCamera> ending_camera(Object& o) {
    auto& cam = o.add<plat::VirtualCamera>();
    cam.priority = 20;  // over the run camera, which stays shown
    return Ref<plat::VirtualCamera>(&cam);
}

void dating(Object& root) {
    auto& end = root.add<Level01Ending>();
    end.endPoint = ref(root, "endPoint");
    end.level01Floor = children(at(root, "level01Floor"));
    end.level01PlayerPosition = children(at(root, "level01PlayerPosition"));
    // The three boyfriends wait at their spots; the finale plays the one she reaches.
    for (const char* boyfriend : {"hobo", "builder", "richBoy"}) at(root, boyfriend).set_active(true);
    end.builder = animate(at(root, "builder"));
    end.richBoy = animate(at(root, "richBoy"));
    end.hobboParticle = ref(root, "hobboParticle");
    end.builderParticle = ref(root, "builderParticle");
    end.richBoyParticle = ref(root, "richBoyParticle");
}

void wedding(Object& root) {
    auto& end = root.add<Level02Ending>();
    end.endPoint = ref(root, "endPoint");
    end.animationPoint = children(at(root, "animationPoint"));
    // The holder is kept at hand because the step targets are converted into its space: with an
    // unrotated, unscaled holder at x = 10, a point at x = 12 is stored as 2. The conversion
    // happens once, so moving a point afterwards does not change its target.
    Object& grooms = at(root, "Groom");
    end.Groom = animate_children(grooms);
    // Where each groom steps to, in the groom holder's own coordinates.
    for (Object* p : at(root, "groomPositon").children())
        end.groomPositon.push_back(grooms.inverse_transform_point(p->position()));
    end.priest = animate(at(root, "priest"));
    end.pass = ref(root, "pass");
    end.normal = ref(root, "normal");
    end.fail = ref(root, "fail");
    // Both cameras get the same priority, so priority alone does not choose between them.
    end.finalCam = ending_camera(at(root, "finalCam"));
    end.finalCam2 = ending_camera(at(root, "finalCam2"));
    end.Firworks = ref(root, "Firworks");
    // Passed as enabled, unlike the other curtain calls, so this entry does not wait for the
    // ending.
    end.stageAnimation = curtain(at(root, "stageAnimation"), true);
}

void maternity(Object& root) {
    auto& end = root.add<Level03Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finalPoint = ref(root, "finalPoint");
    end.curtains = curtain(at(root, "curtains"));
    end.badHusaband = husbands(at(root, "badHusaband"));
    end.normalHusband = husbands(at(root, "normalHusband"));
    end.goodHusband = husbands(at(root, "goodHusband"));
    end.Bad = ref(root, "Bad");
    end.Normal = ref(root, "Normal");
    end.Good = ref(root, "Good");
    end.badWings = children(at(root, "badWings"));
    end.normalWings = children(at(root, "normalWings"));
    end.goodWings = children(at(root, "goodWings"));
}

void baby(Object& root) {
    auto& end = root.add<Level04Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finishPoint = ref(root, "finishPoint");
    // The spelling is part of the lookup: the string must match the authored object's name
    // exactly, or at() throws.
    end.finsihPoint2 = ref(root, "finsihPoint2");
    end.Groom = animate_children(at(root, "Groom"));
    // The toy runs on the same character controller as the grooms.
    end.plushToy = animate(at(root, "plushToy"));
    end.particle = children(at(root, "particle"));
    end.curatins = curtain(at(root, "curatins"));
}

void toddler(Object& root) {
    auto& end = root.add<Level05Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finishPoint = ref(root, "finishPoint");
    // Here the children get Animators, whereas the maternity lists hold plain object references.
    end.husband = animate_children(at(root, "husband"));
    end.toddlers = animate_children(at(root, "toddlers"));
    end.particle = children(at(root, "particle"));
}

void kid(Object& root) {
    auto& end = root.add<Level06Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finishPoint = ref(root, "finishPoint");
    end.Groom = animate_children(at(root, "GroomSpot/Groom"));
    end.particles = children(at(root, "particles"));
    // The controller sits on the mount and the camera on its child, so moving the mount carries
    // the camera along.
    end.camera = curtain(at(root, "camera"));
    Object& cam = at(root, "camera/EndingCamera");
    // The returned reference is dropped because the ending keeps the camera's object, not the
    // component.
    ending_camera(cam);
    end.EndingCamera = cam.ref();
}

void early_teen(Object& root) {
    auto& end = root.add<Level07Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finishPoint = ref(root, "finishPoint");
    end.Groom = animate_children(at(root, "Groom"));
    end.teacher = animate(at(root, "teacher"));
    end.particles = children(at(root, "particles"));
    // This camera stands directly under the finale, with no animated mount.
    Object& cam = at(root, "EndingCamera");
    ending_camera(cam);
    end.EndingCamera = cam.ref();
}

void adult(Object& root) {
    auto& end = root.add<Level08Ending>();
    end.endPoint = ref(root, "endPoint");
    end.finishPoint = ref(root, "finishPoint");
    end.ScientistGroom = animate_children(at(root, "ScientistGroom"));
    end.InfluenceGroom = animate_children(at(root, "InfluenceGroom"));
    // Both careers are wired whichever one the run chose, so a piece missing from either throws.
    // Both stages start disabled, so neither plays its entry yet.
    end.ScinetistCareerStage = curtain(at(root, "ScinetistCareerStage"));
    end.InfluencerCareerStage = curtain(at(root, "InfluencerCareerStage"));
    end.scientistAdultPoint = ref(root, "scientistAdultPoint");
    end.scientistMomPoint = ref(root, "scientistMomPoint");
    end.influencerAdultPoint = ref(root, "influencerAdultPoint");
    end.influencerMomPoint = ref(root, "influencerMomPoint");
    end.scientistCoworkers = animate_children(at(root, "scientistCoworkers"));
    end.influencerFans = animate_children(at(root, "influencerFans"));
    end.Tomatoes = children(at(root, "Tomatoes"));
    end.scientistParticle = children(at(root, "scientistParticle"));
    end.influencerParticle = children(at(root, "influencerParticle"));
    Object& sci = at(root, "scientistCamera");
    ending_camera(sci);
    end.scientistCamera = sci.ref();
    Object& inf = at(root, "influencerCamera");
    ending_camera(inf);
    end.influencerCamera = inf.ref();
}

}  // namespace

void add_stage_ending(ET kind, Object& finale) {
    // Done before the switch, so every kind needs a "FinishLinePoint", even one that has no ending
    // class.
    finale.add<FinishHandler>().EndPoint = ref(finale, "FinishLinePoint");
    switch (kind) {
        case ET::Level01Final: dating(finale); break;
        case ET::Level02Final: wedding(finale); break;
        case ET::Level03Final: maternity(finale); break;
        case ET::Level04Final: baby(finale); break;
        case ET::Level05Final: toddler(finale); break;
        case ET::Level06Final: kid(finale); break;
        case ET::Level07Final: early_teen(finale); break;
        case ET::Level08Final: adult(finale); break;
        // Other kinds keep just the FinishHandler and raise no error, so a new final stage needs
        // its own case.
        default: break;
    }
}

void add_honeymoon(Object& bed) {
    auto& h = bed.add<HoneymoonHandler>();
    h.playerPoint = ref(bed, "playerPoint");
    Object& groom = at(bed, "groom");
    h.groom = groom.ref();
    // The three outcomes are looked up under the groom, not the bed, so an error about them names
    // the groom object.
    h.bad = {{ref(groom, "bad")}};
    h.normal = {{ref(groom, "normal")}};
    h.good = {{ref(groom, "good")}};
    h.honeymoonPoint = ref(bed, "honeymoonPoint");
    Object& couple = at(bed, "honeymoonCouple");
    h.honeymoonCouple = couple.ref();
    auto& walk = couple.add<HoneymoonAnimation>();
    auto& coupleAnimator = couple.add<plat::Animator>(couple_controller());
    // Held back like a curtain, but with the couple's own controller.
    coupleAnimator.set_enabled(false);
    walk.couple = Ref<plat::Animator>(&coupleAnimator);
    // Curtains and bed pieces sit below honeymoonPoint, so moving or hiding that point affects
    // them too.
    h.curtains = curtain(at(bed, "honeymoonPoint/curtains"));
    h.bedsStuff = children(at(bed, "honeymoonPoint/bedsStuff"));
    Object& love = at(bed, "loveParticle");
    love.set_active(true);  // the effect object is shown; the particles play only when asked
    h.loveParticle = Ref<plat::ParticleSystem>(&love.add<plat::ParticleSystem>());
}

}  // namespace content::run
