/*
 * Each trigger contact is judged first by the collider's parent, which tells whether it belongs to
 * an obstacle, and then perhaps by the collider's own tag. An ad gate acts later, from the reward
 * callback; any other obstacle is sorted at once by category, then by name. The boolean handed
 * back through DispatchObstacle decides whether the own tag is still tested. TakeUpObstacle has to
 * fill name and value from the level record before the heroine arrives, because the sorting reads
 * them from the handler. A stat value leaves by at most one route per contact, HealthChange or a
 * spin.
 */
#include "gameplay/ObstacleDetection.h"

#include <utility>

#include "framework/AddOns/Debugger.h"
#include "framework/Data/DataConstants.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/CameraHandler.h"
#include "gameplay/FanHandler.h"
#include "gameplay/MakeOverHandler.h"
#include "gameplay/ObstacleHandler.h"
#include "gameplay/StageEndings.h"
#include "gameplay/StageModels.h"
#include "gameplay/StatsHandler.h"
#include "gameplay/WingHandler.h"
#include "interface/UIManager.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

using namespace KZ::Hypercasual::LevelGenerator;

using KZ::Hypercasual::Data::DataConstants;
using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::AdCallLocation;

namespace {

// A name without an entry throws before an ad is requested. A new ad gate therefore needs a case
// here and, unless it should act like a ride, another in RewardGranted.
AdCallLocation AdLocationFor(ObstacleName name) {
    switch (name) {
        case ObstacleName::BabyAngel: return AdCallLocation::InLev_BabyAngel;
        case ObstacleName::PrincessCrown: return AdCallLocation::InLev_PrincessCrown;
        case ObstacleName::Fireworks: return AdCallLocation::InLev_Fireworks;
        case ObstacleName::Seagways: return AdCallLocation::InLev_Seagways;
        case ObstacleName::BabyCart: return AdCallLocation::InLev_BabyCart;
        case ObstacleName::RacingCar: return AdCallLocation::InLev_RacingCar;
        case ObstacleName::Scooter: return AdCallLocation::InLev_Scooter;
        case ObstacleName::RollerSkates: return AdCallLocation::InLev_RollerSkates;
        case ObstacleName::Skateboard: return AdCallLocation::InLev_Skateboard;
        default: throw plat::ArgumentOutOfRange("obstacleName", static_cast<long long>(name));
    }
}

// One outfit row of the dispatch: its channel, its good and bad names, and
// whether the spin comes before the outfit change (only the dating/wedding dress).
struct OutfitRow {
    // A pointer to member names the channel without binding an instance, so the shared rows serve
    // whichever dispatcher applies them with this->*.
    ObstacleDetection::Change ObstacleDetection::*channel;
    ObstacleName good[2];
    ObstacleName bad[2];
    bool spinFirst = false;
};

// None fills the unused second slot of one-name rows. Without the first test, an obstacle named
// None would match both the good and the bad side of such a row.
bool Matches(const ObstacleName (&names)[2], ObstacleName n) {
    return n != ObstacleName::None && (names[0] == n || names[1] == n);
}

// The rows are function-local statics, so the returned pointer stays valid and the caller owns
// nothing. Null means the category has no table of good and bad names.
const OutfitRow* OutfitRowFor(ObstacleCategory category) {
    using N = ObstacleName;
    using D = ObstacleDetection;
    static const OutfitRow dress{
        &D::DressChanges, {N::GoodDatingDress, N::GoodWeddingDress}, {N::BadDatingDress, N::BadWeddingDress}, true};
    static const OutfitRow hair{
        &D::HairChanges, {N::GoodDatingHair, N::GoodWeddingHair}, {N::BadDatingHair, N::BadWeddingHair}};
    static const OutfitRow shoes{
        &D::ShoeChanges, {N::GoodDatingShoes, N::GoodWeddingShoes}, {N::BadDatingShoes, N::BadWeddingShoes}};
    static const OutfitRow baby{&D::BabyDressChanges, {N::GoodBabyClothes, N::None}, {N::BadBabyClothes, N::None}};
    static const OutfitRow toddler{
        &D::ToddlerDressChanges, {N::GoodToddlerClothes, N::None}, {N::BadToddlerClothes, N::None}};
    static const OutfitRow pregnant{
        &D::MaternityDressChanges, {N::GoodMaternityDress, N::None}, {N::BadMaternityDress, N::None}};
    static const OutfitRow babyMom{
        &D::BabyMomDressChanges, {N::GoodBabyMotherClothes, N::None}, {N::BadBabyMotherClothes, N::None}};
    static const OutfitRow toddlerMom{
        &D::ToddlerMomDressChanges, {N::GoodToddlerMotherClothes, N::None}, {N::BadToddlerMotherClothes, N::None}};
    static const OutfitRow kidMom{&D::KidMomDressChanges, {N::KidMomGoodDress, N::None}, {N::KidMomBadDress, N::None}};
    static const OutfitRow kid{&D::KidDressChanges, {N::KidGoodDress, N::None}, {N::KidBadDress, N::None}};
    static const OutfitRow teen{
        &D::EarlyTeenDressChanges, {N::EarlyTeenGoodDress, N::None}, {N::EarlyTeenBadDress, N::None}};
    static const OutfitRow teenMom{
        &D::EarlyTeenMomDressChanges, {N::EarlyTeenMomGoodDress, N::None}, {N::EarlyTeenMomBadDress, N::None}};
    static const OutfitRow adultMom{
        &D::AdultMomDressChanges, {N::AdultMomGoodDress, N::None}, {N::AdultMomBadDress, N::None}};
    switch (category) {
        case ObstacleCategory::Dress: return &dress;
        case ObstacleCategory::Hair: return &hair;
        case ObstacleCategory::Shoes: return &shoes;
        case ObstacleCategory::BabyDress: return &baby;
        case ObstacleCategory::ToddlerDress: return &toddler;
        case ObstacleCategory::PregnantMotherDress: return &pregnant;
        case ObstacleCategory::BabyMotherDress: return &babyMom;
        case ObstacleCategory::ToddlerMotherDress: return &toddlerMom;
        case ObstacleCategory::KidMotherDress: return &kidMom;
        case ObstacleCategory::KidDress: return &kid;
        case ObstacleCategory::EarlyTeenDress: return &teen;
        case ObstacleCategory::EarlyTeenMotherDress: return &teenMom;
        case ObstacleCategory::AdultMomDress: return &adultMom;
        default: return nullptr;
    }
}

}  // namespace

void ObstacleDetection::HealthChange(const ObstacleHandler& obstacle) { statChange(obstacle.fillValue, true); }
// The spin carries the fill value to StatsHandler itself. A branch that spins does not call
// HealthChange as well, or the same value would be handed out twice.
void ObstacleDetection::GoodSpin(const ObstacleHandler& obstacle) {
    StatsHandler::Instance()->PlayGoodDressOverSpin(obstacle.fillValue);
}
void ObstacleDetection::BadSpin(const ObstacleHandler& obstacle) {
    StatsHandler::Instance()->PlayBadDressOverSpin(obstacle.fillValue);
}

// Either manager may be absent, in which case its connection is simply not made. An obstacle
// placed while this component is disabled does not get its record through here.
void ObstacleDetection::on_enable() {
    if (auto environment = EnvoirnmentPropManager::Instance())
        subscriptions_ += EnvoirnmentChanges.connect(environment.get(), &EnvoirnmentPropManager::OnEnviornmentChanges);
    if (auto levels = LevelManagement::Instance())
        subscriptions_ += levels->OnObstaclePlaced.connect(this, &ObstacleDetection::TakeUpObstacle);
}

// on_enable only adds to this set, so emptying it here keeps a disable and re-enable from leaving
// two connections per channel.
void ObstacleDetection::on_disable() { subscriptions_.clear(); }

// Only value and name come from the record. The category, the ad flag and the career flag stay as
// the placed object brought them, so the record's name has to suit that category.
void ObstacleDetection::TakeUpObstacle(plat::Object& placed, const ObstacleData& record) {
    auto& handler = plat::Ref<ObstacleHandler>(placed.get<ObstacleHandler>()).checked();
    handler.fillValue = record.value;
    handler.obstacleName = record.name;
    if (handler.isCareerBased)
        EnvoirnmentPropManager::Instance()->careerObstacles.push_back(plat::Ref<CareerObstacle>(&handler));
}

void ObstacleDetection::on_trigger_contact(plat::Object& other) {
    plat::Object* parent = other.parent();
    // The tag and the handler sit on the parent, while the contact reports the child collider.
    if (parent && parent->compare_tag("Obstacle")) {
        plat::Ref<ObstacleHandler> obstacle(parent->get<ObstacleHandler>());
        // False ends the contact here, so a tag on the obstacle's own collider has no effect in
        // those cases.
        if (!DispatchObstacle(*obstacle)) return;
    }
    if (other.compare_tag("Finish")) {
        OnFinishLine();
    } else if (other.compare_tag("FloorBase")) {
        OnFloorBase();
    } else if (other.compare_tag("FloortStep")) {
        OnFloorStep();
    }
}

// An ad gate bypasses the category sorting altogether; its effect is chosen by name alone in
// RewardGranted.
bool ObstacleDetection::DispatchObstacle(ObstacleHandler& obstacle) {
    if (!obstacle.isAdBased) return DispatchByCategory(obstacle);

    AdCallLocation location = AdLocationFor(obstacle.obstacleName);
    plat::Ref<ObstacleDetection> self(this);
    plat::Ref<ObstacleHandler> target(&obstacle);
    // The outcome may arrive after the obstacle (or this level) is gone: the
    // checked references then raise the engine's missing-reference error.
    AdsManager::Instance()->PlayRewardedAd(location, [self, target](bool earned) {
        // An unearned ad leaves the gate as it was: not closed, no channel raised and no value
        // passed on.
        if (!earned) return;
        // An error here is the gate's alone; the ad manager that reports the outcome goes on.
        plat::Engine::current().guarded("rewarded gate", [&] { self->RewardGranted(*target); });
    });
    // The answer is the same whatever the ad's outcome, which may not be known yet.
    return false;
}

// The three named gates raise their channel, close and pass their value on with the good spin. The
// spin reads fillValue after CloseObstalce, so closing must leave the handler readable.
void ObstacleDetection::RewardGranted(ObstacleHandler& obstacle) {
    ObstacleName name = obstacle.obstacleName;
    switch (name) {
        case ObstacleName::BabyAngel:
            BabyAngel(name);
            obstacle.CloseObstalce();
            GoodSpin(obstacle);
            break;
        case ObstacleName::PrincessCrown:
            Rewarded(name);
            obstacle.CloseObstalce();
            GoodSpin(obstacle);
            break;
        case ObstacleName::Fireworks:
            EnvoirnmentChanges(name);
            obstacle.CloseObstalce();
            GoodSpin(obstacle);
            break;
        // AdLocationFor admits nine names to an ad; with the three above taken, six rides are
        // left. They change health directly and do not spin.
        default:  // the rides
            HealthChange(obstacle);
            obstacle.CloseObstalce();
            MakeOverChanges(name);
            break;
    }
}

// Returns true only for an uncategorised obstacle without a case of its own and for the
// fall-through at the end. The order of the tests matters there: a category that is not caught
// earlier counts as a career one.
bool ObstacleDetection::DispatchByCategory(ObstacleHandler& obstacle) {
    ObstacleName name = obstacle.obstacleName;
    ObstacleCategory category = obstacle.obstacleCategory;

    if (category == ObstacleCategory::None) {
        switch (name) {
            case ObstacleName::Cash:
                SoundManager::PlaySound(SoundType::Cash);
                obstacle.fillValue = 0;
                obstacle.CloseObstalce();
                return false;
            case ObstacleName::Mud:
            case ObstacleName::Party:
            case ObstacleName::Yoga:
                // These obstacles are not closed and can be touched again, for instance by the
                // heroine's second collider. With a value of -10, the first contact passes on -10
                // and later ones stop here.
                if (obstacle.isPicked) return false;
                obstacle.isPicked = true;
                HealthChange(obstacle);
                return false;
            case ObstacleName::HoneymoonBed: obstacle.CloseObstalce(); return false;
            default:
                HealthChange(obstacle);
                obstacle.CloseObstalce();
                return true;
        }
    }
    if (category == ObstacleCategory::Makeover) {
        MakeOverChanges(name);
        obstacle.CloseObstalce();
        // The two wedding head pieces change the look only; every other makeover item also passes
        // on its value.
        if (name != ObstacleName::GoodWeedingHeadPiece && name != ObstacleName::BadWeddingHeadPiece)
            HealthChange(obstacle);
        return false;
    }
    if (category == ObstacleCategory::Enviornment) {
        EnvironmentPair(obstacle);
        return false;
    }
    if (category == ObstacleCategory::AdultDress) {
        AdultDressChanges(name);
        obstacle.CloseObstalce();
        // This category has no name table, so the sign of the value decides: 10 and 0 give the
        // good spin, -10 the bad one.
        if (obstacle.fillValue >= 0)
            GoodSpin(obstacle);
        else
            BadSpin(obstacle);
        return false;
    }
    // A name on neither side of its row still raises the channel and closes the obstacle, but no
    // spin runs and its value goes nowhere.
    if (const OutfitRow* row = OutfitRowFor(category)) {
        bool good = Matches(row->good, name);
        bool bad = Matches(row->bad, name);
        auto spin = [&] {
            if (bad && category == ObstacleCategory::PregnantMotherDress)
                BadSpin(obstacle);  // the bad name is tested first on this row
            else if (good)
                GoodSpin(obstacle);
            else if (bad)
                BadSpin(obstacle);
        };
        // GoodWeddingDress worth 10 spins with 10, then raises DressChanges, then closes.
        // GoodWeddingHair worth 10 raises HairChanges, closes, and spins last.
        if (row->spinFirst) {
            spin();
            (this->*(row->channel))(name);
            obstacle.CloseObstalce();
        } else {
            (this->*(row->channel))(name);
            obstacle.CloseObstalce();
            spin();
        }
        return false;
    }
    // The career categories and anything above them.
    AddOns::Debugger::Log("No Obstacle Category Detected");
    HealthChange(obstacle);
    obstacle.CloseObstalce();
    return true;
}

// When every matching pair is already set, the loop runs out and the gate stays open with no
// health change.
void ObstacleDetection::EnvironmentPair(ObstacleHandler& obstacle) {
    ObstacleName name = obstacle.obstacleName;
    // Taken by reference so that the mark below lands in the stored pair and not in a copy.
    for (auto& pair : envoirnmentDetection) {
        if (pair.EnvoirnmentSet || (pair.Envoirnment != name && pair.Opposite != name)) continue;
        EnvoirnmentChanges(name);
        pair.EnvoirnmentSet = true;
        obstacle.CloseObstalce();
        HealthChange(obstacle);
        // The flag goes up after the channel was raised, so a listener called from that raise
        // still sees its earlier value.
        if (name == ObstacleName::ScientistCareer || name == ObstacleName::InfluencerCareer)
            EnvoirnmentPropManager::isCareerSelected = true;
        return;
    }
}

void ObstacleDetection::OnFinishLine() {
    // Both colliders of the heroine may cross the line: it counts once per level,
    // so the level's cash and the level counter are banked once.
    if (finishHandled_) return;
    // Set before any of the work below, so a second contact is turned away even if a later step
    // throws. Nothing in this class clears it again.
    finishHandled_ = true;

    if (StatsHandler::Instance()->LevelWon()) UIManager::Instance()->UpdateLevelNo();

    // Both conditions must hold. With a starting level of 3, a LevelCalculation of 2 shows no ad
    // here and 3 does.
    if (AB_TestValues::InterstitialCallLocation() == InterstitialCallLocations::FinishLine &&
        DataConstants::LevelCalculation() >= AB_TestValues::InterstitialStartingLevel())
        AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd);

    UIManager::Instance()->FadeOutGameplayPanel();

    finishReached();

    plat::Ref<WingHandler>(object().get<WingHandler>())->DisableWings();

    // The ride record holds member pointers: stop is called on the heroine's StageModels and off
    // on her MakeOverHandler. A level without a current ending leaves at the same test as one
    // without a ride.
    StageEnding* ending = StageEndings::Current();
    const StageRide* ride = ending ? ending->Ride() : nullptr;
    if (!ride) return;  // Dating and Wedding have no ride and keep the run camera
    (plat::Ref<StageModels>(object().get_in_children<StageModels>(true)).checked().*(ride->stop))();
    (plat::Ref<MakeOverHandler>(object().get<MakeOverHandler>()).checked().*(ride->off))();
    if (ride->followers) FanHandler::Instance()->StopAllFollower();
    CameraHandler::Instance()->StopCameraToFollow();
}

// Floor contacts have no once-only guard here, so the ending receives each one; without a current
// ending they are ignored.
void ObstacleDetection::OnFloorBase() {
    if (StageEnding* ending = StageEndings::Current()) ending->FloorBase();
}

void ObstacleDetection::OnFloorStep() {
    if (StageEnding* ending = StageEndings::Current()) ending->FloorStep();
}
