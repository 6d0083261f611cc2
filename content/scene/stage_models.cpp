// The heroine's stage models: one mother per stage and, from the Baby stage on,
// her child, all authored hidden under the model container (the stage's model
// choice only shows). Each model's controller states cover the idle pose until
// "Play", the run by walk style, the spins and stumbles, its rides and its
// ending poses; clips that bring out a prop call AnimationTrigger by event.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Visual.h"
#include "content/looks/wardrobe.h"
#include "content/looks/world.h"
#include "content/scene/model_rig.h"
#include "content/scene/scene_parts.h"
#include "content/templates/parts.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/AnimationTrigger.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/renderer.h"
#include "platform/scene/engine.h"

namespace content::scene {

namespace {

using namespace parts;
using plat::AnimatorController;
using plat::AnimCondition;
using plat::AnimEvent;
using plat::AnimLayer;
using plat::AnimState;
using plat::AnimTransition;
using plat::ConditionMode;
using plat::Object;
using plat::ParamKind;
using plat::Vec3;

constexpr const char* kBands[] = {"Bad", "Average", "Good"};

// The three walk styles read from the fractional "Movement" a blend leaves.
std::vector<AnimCondition> walk_band(int band) {
    switch (band) {
        case 0: return {{"Movement", ConditionMode::Less, 0.5f}};
        case 1: return {{"Movement", ConditionMode::Greater, 0.4999f}, {"Movement", ConditionMode::Less, 1.5f}};
        default: return {{"Movement", ConditionMode::Greater, 1.4999f}};
    }
}

// A float parameter near a whole value.
std::vector<AnimCondition> near(const char* param, int value) {
    return {{param, ConditionMode::Greater, value - 0.5f}, {param, ConditionMode::Less, value + 0.5f}};
}

std::vector<AnimCondition> join(std::vector<AnimCondition> a, const std::vector<AnimCondition>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a model's controller plays besides the run and the spins.
struct ModelAnims {
    std::string name;
    std::vector<std::string> rides;          // bool parameters, each with a ride pose
    bool mother = true;                      // reads "Seagway" and "BabyCart" for spins and stumbles
    bool toddlerStumble = false;             // two stumble variants by "StumbleIndex"
    bool datingEnding = false;               // boyfriend and groom endings
    bool bandEnding = false;                 // "Ending" by "EndingStatus"
    bool careerEnding = false;               // the Adult ending also by "CareerEnding"
    bool idleVariants = true;                // two idle clips by "IdleIndex" (mothers)
    bool handIk = false;                     // hands pinned in an IK pass (SetIk)
    std::vector<AnimEvent> idleEvents;       // moments of the first idle clip
    std::vector<AnimEvent> endingEvents[3];  // prop moments of the band endings
    std::vector<AnimEvent> careerEvents[2];  // prop moments of the two careers (0 influencer, 1 scientist)
};

std::shared_ptr<const AnimatorController> controller(const ModelAnims& m) {
    auto c = std::make_shared<AnimatorController>();
    c->name = m.name;
    auto param = [&](const char* n, ParamKind k) { c->parameters.push_back({n, k, 0}); };
    param("Movement", ParamKind::Float);
    param("Play", ParamKind::Bool);
    param("Spin", ParamKind::Trigger);
    param("SpinIndex", ParamKind::Float);
    param("Stumble", ParamKind::Trigger);
    if (m.mother) {
        // Every mother answers both ride checks, also on stages without those rides.
        param("Seagway", ParamKind::Bool);
        param("BabyCart", ParamKind::Bool);
    }
    for (const auto& r : m.rides)
        if (!m.mother || (r != "Seagway" && r != "BabyCart")) param(r.c_str(), ParamKind::Bool);
    if (m.toddlerStumble) param("StumbleIndex", ParamKind::Float);
    if (m.datingEnding) {
        param("FinalEnding", ParamKind::Int);
        param("BoyfriendFinaEndingIndex", ParamKind::Float);
        param("GroomStatus", ParamKind::Float);
        param("GroomLevelEnding", ParamKind::Bool);
    }
    if (m.bandEnding) {
        param("EndingStatus", ParamKind::Float);
        param("Ending", ParamKind::Trigger);
    }
    if (m.careerEnding) param("CareerEnding", ParamKind::Float);
    if (m.idleVariants) param("IdleIndex", ParamKind::Float);

    AnimLayer base;
    base.name = "Base";
    base.entry = "Idle";
    base.ik_pass = m.handIk;
    auto state = [&](std::string n, float length, bool loop, std::vector<AnimEvent> events = {}) {
        base.states.push_back({std::move(n), length, loop, 1.0f, std::move(events)});
    };
    auto go = [&](std::string from, std::string to, std::vector<AnimCondition> when,
                  std::optional<float> exit = std::nullopt) {
        base.transitions.push_back({std::move(from), std::move(to), std::move(when), exit});
    };
    const std::string run[3] = {"Run Bad", "Run Average", "Run Good"};

    // Each idle clip ends by telling PlayerIdleHandler, which flips "IdleIndex".
    std::vector<AnimEvent> idleEvents = m.idleEvents;
    if (m.idleVariants) idleEvents.push_back({1.0f, "IdleComplete", {}});
    state("Idle", 1.0f, true, idleEvents);
    if (m.idleVariants) {
        state("Idle Alt", 1.4f, true, {{1.4f, "IdleComplete", {}}});
        go("Idle", "Idle Alt", {{"IdleIndex", ConditionMode::Greater, 0.5f}});
        go("Idle Alt", "Idle", {{"IdleIndex", ConditionMode::Less, 0.5f}});
    }
    for (const auto& r : run) state(r, 0.8f, true);
    state("Spin Good", 1.0f, false);
    state("Spin Bad Standing", 1.0f, false);  // "SpinIndex" 1: bad outfit while walking badly
    state("Spin Bad", 1.0f, false);           // "SpinIndex" 2
    state("Stumble", 1.2f, false);
    if (m.toddlerStumble) state("Stumble Fall", 1.6f, false);
    for (const auto& r : m.rides) state(r, 1.0f, true);

    // Ending poses come first: once the ending starts nothing else takes over.
    if (m.datingEnding) {
        for (int i = 0; i < 3; ++i) {
            state(std::string("Boyfriend Ending ") + kBands[i], 3.0f, true);
            go("", std::string("Boyfriend Ending ") + kBands[i],
               join({{"FinalEnding", ConditionMode::Equals, 1}}, near("BoyfriendFinaEndingIndex", i)));
        }
        for (int i = 0; i < 3; ++i) {
            state(std::string("Groom Ending ") + kBands[i], 3.0f, true);
            go("", std::string("Groom Ending ") + kBands[i],
               join({{"GroomLevelEnding", ConditionMode::If, 0}}, near("GroomStatus", i)));
        }
    }
    if (m.careerEnding) {
        static constexpr const char* kCareers[] = {"Influencer", "Scientist"};
        for (int career = 0; career < 2; ++career)
            for (int b = 0; b < 3; ++b) {
                const std::string n = std::string(kCareers[career]) + " Ending " + kBands[b];
                state(n, 3.0f, true, m.careerEvents[career]);
                go("", n,
                   join(join({{"Ending", ConditionMode::If, 0}}, near("CareerEnding", career)),
                        near("EndingStatus", b)));
            }
    } else if (m.bandEnding) {
        for (int b = 0; b < 3; ++b) {
            const std::string n = std::string("Ending ") + kBands[b];
            state(n, 3.0f, true, m.endingEvents[b]);
            go("", n, join({{"Ending", ConditionMode::If, 0}}, near("EndingStatus", b)));
        }
    }

    // Rides hold their pose while the bool is on and hand back to the run.
    for (const auto& r : m.rides) {
        go("", r, {{r, ConditionMode::If, 0}});
        for (int b = 0; b < 3; ++b) go(r, run[b], join({{r, ConditionMode::IfNot, 0}}, walk_band(b)));
    }
    go("", "Spin Good", join({{"Spin", ConditionMode::If, 0}}, near("SpinIndex", 0)));
    go("", "Spin Bad Standing", join({{"Spin", ConditionMode::If, 0}}, near("SpinIndex", 1)));
    go("", "Spin Bad", join({{"Spin", ConditionMode::If, 0}}, {{"SpinIndex", ConditionMode::Greater, 1.5f}}));
    if (m.toddlerStumble) {
        go("", "Stumble", join({{"Stumble", ConditionMode::If, 0}}, {{"StumbleIndex", ConditionMode::Less, 0.5f}}));
        go("", "Stumble Fall", {{"Stumble", ConditionMode::If, 0}});
    } else {
        go("", "Stumble", {{"Stumble", ConditionMode::If, 0}});
    }
    for (int b = 0; b < 3; ++b) {
        go("Idle", run[b], join({{"Play", ConditionMode::If, 0}}, walk_band(b)));
        if (m.idleVariants) go("Idle Alt", run[b], join({{"Play", ConditionMode::If, 0}}, walk_band(b)));
        for (int other = 0; other < 3; ++other)
            if (other != b) go(run[other], run[b], walk_band(b));
        for (const char* once : {"Spin Good", "Spin Bad Standing", "Spin Bad", "Stumble", "Stumble Fall"})
            if (m.toddlerStumble || std::string(once) != "Stumble Fall") go(once, run[b], walk_band(b), 1.0f);
    }
    c->layers.push_back(std::move(base));
    return c;
}

namespace L = looks;
using looks::operator+=;

// A model's figure: its build, whether its legs are its own (the heroine's come
// with her dress) and its head (the baby's turns on a node of its own), with the
// hair and shoes it keeps all stage long.
struct Figure {
    const char* name;
    float height;
    L::Build build;
    L::Wearer wearer;  // for its hair and shoes; the heroine changes hers at gates
    Vec3 local;        // beside the mother, who stands at the container's origin
};

L::LookParts figure_look(const Figure& f) {
    const bool heroine = f.wearer == L::Wearer::Heroine;
    const bool baby = f.build == L::Build::Baby;
    L::LookParts p = L::body(f.build, L::colours::skin, !heroine);
    if (baby) {
        // Without its head, which turns to look at the camera (the "Face").
        const L::Frame& fr = L::frame_of(f.build);
        std::erase_if(p, [&](const L::LookPart& part) { return part.at.y > fr.shoulder_y + 0.04f; });
    }
    if (const L::Basics* b = L::basics_of(f.wearer)) {
        if (!baby) p += L::hair(f.build, b->hair, b->hair_colour);
        if (f.wearer != L::Wearer::Teen) p += L::shoes(f.build, b->shoes, b->shoes_colour);
    }
    return p;
}

plat::Ref<plat::Animator> model(plat::Engine& e, Object& container, const Figure& f,
                                std::shared_ptr<const AnimatorController> ctrl) {
    const Figure look = f;
    Object& o = figure(e, container, f.name,
                       L::named_look(std::string("Figure ") + f.name, [look] { return figure_look(look); }), f.local,
                       f.height, /*active=*/false);
    return o.add<plat::Animator>(std::move(ctrl));
}

// The stage models' controllers, authored data built once per process and shared
// by every scene built after: what an animator plays and keeps is its own.
struct StageControllers {
    std::shared_ptr<const AnimatorController> dating, maternity, babyMother, baby, toddlerMother, toddler, laterMother,
        kid, teen, adultMother, daughter;
};

const StageControllers& stage_controllers() {
    static const StageControllers made = [] {
        // Shared by every mother: the stage's own rides and endings differ.
        auto mother = [](std::string name) {
            ModelAnims m;
            m.name = std::move(name);
            return m;
        };
        auto child = [](std::string name, std::string ride) {
            ModelAnims m;
            m.name = std::move(name);
            m.mother = false;
            m.idleVariants = false;
            m.rides = {std::move(ride)};
            m.bandEnding = true;
            return m;
        };

        ModelAnims dating = mother("Dating Women");
        dating.datingEnding = true;
        ModelAnims maternity = mother("Maternity Women");
        maternity.rides = {"Seagway"};
        ModelAnims babyMother = mother("Baby Mother");
        babyMother.rides = {"BabyCart"};
        babyMother.bandEnding = true;
        babyMother.handIk = true;  // she carries the baby in both hands
        ModelAnims babyAnims = child("Baby", "BabyCart");
        babyAnims.idleEvents = {{0.0f, "TurnOffShadow", {}}};
        ModelAnims toddlerMother = mother("Toddler Mother");
        toddlerMother.bandEnding = true;
        toddlerMother.toddlerStumble = true;
        ModelAnims toddlerAnims = child("Toddler", "RacingCar");
        toddlerAnims.toddlerStumble = true;
        ModelAnims laterMother = mother("Mother");
        laterMother.bandEnding = true;
        ModelAnims kidAnims = child("Kid", "Scooty");
        ModelAnims teenAnims = child("Early Teen", "RollerSkates");
        for (int b = 0; b < 3; ++b) teenAnims.endingEvents[b] = {{0.4f, "ActiveReportCard", {}}};
        ModelAnims adultMother = mother("Adult Mother");
        adultMother.bandEnding = true;
        adultMother.careerEnding = true;
        ModelAnims daughter = child("Daughter", "Skateboard");
        daughter.careerEnding = true;
        daughter.careerEvents[0] = {{0.5f, "ActiveIphone", {}}};
        daughter.careerEvents[1] = {{0.3f, "ActivateTestTube", {}}, {2.5f, "DeActivateTestTube", {}}};

        return StageControllers{controller(dating),      controller(maternity),     controller(babyMother),
                                controller(babyAnims),   controller(toddlerMother), controller(toddlerAnims),
                                controller(laterMother), controller(kidAnims),      controller(teenAnims),
                                controller(adultMother), controller(daughter)};
    }();
    return made;
}

}  // namespace

AnimationHandler& add_stage_models(plat::Engine& e, Object& modelContainer) {
    const StageControllers& ctrl = stage_controllers();

    auto& h = modelContainer.add<AnimationHandler>();
    using W = L::Wearer;
    using B = L::Build;
    h.datingWomen = model(e, modelContainer, {"DatingWomen", 1.7f, B::Woman, W::Heroine, {}}, ctrl.dating);
    // The honeymoon heroine wears what she travels in; nothing changes it.
    h.honeymoonWomen =
        figure(e, modelContainer, "HoneymoonWomen",
               L::named_look("Figure HoneymoonWomen", [] { return L::person(L::Person::Honeymoon); }), {}, 1.7f, false)
            .add<plat::Animator>(ctrl.maternity);
    h.pregnantWomen = model(e, modelContainer, {"PregnantWomen", 1.7f, B::Pregnant, W::Pregnant, {}}, ctrl.maternity);
    h.babyWomen = model(e, modelContainer, {"BabyWomen", 1.7f, B::Woman, W::BabyMother, {}}, ctrl.babyMother);
    // The baby's own origin is where the mother carries it: the cart moves it and puts it back at zero.
    h.baby = model(e, modelContainer, {"Baby", 0.6f, B::Baby, W::Baby, {}}, ctrl.baby);
    // In her arms at her right, where the camera behind her sees it; the cart lifts
    // it by (-0.05, 0.275, 0.15) into the pram's bassinet.
    constexpr Vec3 kInArms{0.3f, 0.72f, 0.3f};
    h.baby->object().child(0)->set_local_position(kInArms);
    h.toddlerMom = model(e, modelContainer, {"ToddlerMom", 1.7f, B::Woman, W::ToddlerMother, {}}, ctrl.toddlerMother);
    h.toddler = model(e, modelContainer, {"Toddler", 0.9f, B::Toddler, W::Toddler, {0.6f, 0, 0}}, ctrl.toddler);
    h.kidMom = model(e, modelContainer, {"KidMom", 1.7f, B::Woman, W::KidMother, {}}, ctrl.laterMother);
    h.kid = model(e, modelContainer, {"Kid", 1.1f, B::Kid, W::Kid, {0.6f, 0, 0}}, ctrl.kid);
    h.earlyTeenMom = model(e, modelContainer, {"EarlyTeenMom", 1.7f, B::Woman, W::TeenMother, {}}, ctrl.laterMother);
    h.earlyTeen = model(e, modelContainer, {"EarlyTeen", 1.45f, B::Teen, W::Teen, {0.6f, 0, 0}}, ctrl.teen);
    h.adultMom = model(e, modelContainer, {"AdultMom", 1.7f, B::Woman, W::AdultMother, {}}, ctrl.adultMother);
    h.adult = model(e, modelContainer, {"Adult", 1.65f, B::Woman, W::Daughter, {0.6f, 0, 0}}, ctrl.daughter);
    h.animator = h.datingWomen;  // replaced by every level's model choice

    // The baby's head with its sad face: blend shape 0 at 100 on the bad walk. It
    // turns on its own to look up at the camera.
    const L::Frame& baby = L::frame_of(B::Baby);
    Object& face = dressed(
        e, h.baby->object(), "Face",
        L::named_look(
            "Baby Head",
            [&baby] {
                L::LookParts p = L::head(B::Baby, L::colours::skin);
                p += L::placed(L::hair(B::Baby, L::Hair::Tuft, L::colours::hex(0xC98A3A)), 1, {0, -baby.head_y, 0});
                return p;
            }),
        kInArms + Vec3{0, baby.head_y * 0.6f, 0});
    face.get<Visual>()->size = {0.6f, 0.6f, 0.6f};
    h.babyFace = face.add<plat::SkinnedMesh>(1);

    // Props of the teen's report-card clip and the daughter's career clips, hidden until their event.
    auto prop = [&](Object& on, const char* name, L::Set look, Vec3 at) -> Object& {
        return dressed(e, on, name, L::named_look(std::string("Prop ") + name, [look] { return L::set_piece(look); }),
                       at, false);
    };
    auto& teenProps = h.earlyTeen->object().add<AnimationTrigger>();
    teenProps.activateReportCard =
        prop(h.earlyTeen->object(), "ReportCard", L::Set::ReportCard, {0.25f, 1.0f, 0.3f}).ref();
    auto& careerProps = h.adult->object().add<AnimationTrigger>();
    careerProps.iPhone = prop(h.adult->object(), "iPhone", L::Set::Phone, {0.25f, 1.3f, 0.3f}).ref();
    for (int i = 0; i < 2; ++i)
        careerProps.testTube.push_back(prop(h.adult->object(), ("TestTube " + std::to_string(i)).c_str(),
                                            L::Set::TestTube, {0.2f + 0.1f * i, 1.2f, 0.3f})
                                           .ref());

    // A short burst over her head when the walk style drops.
    Object& drop = node(e, modelContainer, "StatusDownParticle", {0, 2.1f, 0});
    h.statusDownParticle = drop.add<plat::ParticleSystem>(plat::ParticleSettings{1.0f, false, false});

    h.speedSwitchTimer = 0.4f;
    add_model_rig(e, h);
    add_rewards(e, h);
    return h;
}

}  // namespace content::scene
