/*
 * Keeps the health number and turns its changes into feedback. A pick or a dress first stores the
 * new health, then plays its particle, then sends the fraction to show through ProgressFill, and
 * last raises Walk with the style for the new value. Picks arrive over the statChange signal, and
 * a new level announces the health it starts with. The floor and win answers read the same number
 * without changing it.
 */
#include "gameplay/StatsHandler.h"

#include <algorithm>

#include "framework/Data/DataConstants.h"
#include "framework/Data/HealthRule.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "gameplay/DispatchChannels.h"
#include "gameplay/FeedbackHandler.h"
#include "interface/UIManager.h"
#include "interface/UpgradeCards.h"
#include "levelgen/LevelManagement.h"
#include "platform/anim/particle_system.h"
#include "platform/core/text.h"

using namespace KZ::Hypercasual::LevelGenerator;

using KZ::Hypercasual::Data::DataConstants;

namespace {
void play(const plat::Ref<plat::ParticleSystem>& p) { p->play(); }
}  // namespace

void StatsHandler::on_enable() {
    subscriptions_ += DispatchChannels::Instance()->statChange.connect(this, &StatsHandler::UpdateHealthValue);
    subscriptions_ += DispatchChannels::Instance()->finishReached.connect(this, &StatsHandler::FinishReached);
    subscriptions_ += LevelManagement::Instance()->OnLevelUpdated.connect(this, &StatsHandler::OnLevelUpdated);
}

void StatsHandler::on_disable() { subscriptions_.clear(); }

void StatsHandler::describe(plat::Methods& m) {
    m.method("SetInitialHealthValue", &StatsHandler::SetInitialHealthValue);
    m.method("playSpin01Particle", &StatsHandler::playSpin01Particle);
    m.method("playSpin02Particle", &StatsHandler::playSpin02Particle);
}

// Health stays within 0..100 however large the step: 95 plus 10 stores 100, 5 minus 20 stores 0.
void StatsHandler::ClampedAdd(float value) {
    float h = healthDefaultValue + value;
    healthDefaultValue = h < 0 ? 0 : std::min(h, 100.0f);
}

void StatsHandler::RefreshBar() { ProgressFill(plat::round_f2(plat::clamp01(healthDefaultValue / 100.0f))); }

void StatsHandler::RaiseWalk(bool fromStart) {
    // Good is tested first, and a value equal to a threshold gets the better style. With
    // thresholds 30 and 70, health 70 gives 2, 30 gives 1 and 29 gives 0.
    int style = healthDefaultValue >= goodWalkValue ? 2 : (healthDefaultValue >= badWalkValue ? 1 : 0);
    Walk(style, fromStart);
}

void StatsHandler::UpdateHealthValue(float value, bool dontEqual) {
    if (dontEqual) {
        ClampedAdd(value);
        HapticsManager::PlayHaptics(HapticsType::Short, 35);
        if (value < 0) {
            SoundManager::PlaySound(SoundType::BadPick);
        } else {
            SoundManager::PlaySound(SoundType::GoodPick);
            // The first pick that does not lower health ends the tutorial; the stored 1 keeps
            // later picks from hiding the text again.
            if (DataConstants::Tutorial() == 0) {
                DataConstants::Tutorial(1);
                UIManager::Instance()->HideTutorialText();
            }
        }
        FeedbackHandler::Instance()->PlayFeedback(value > 0);
    } else {
        // A setting replaces health as given, with no sound, haptics or badge; RefreshBar clamps
        // the fraction it shows.
        healthDefaultValue = value;
    }
    play(value > 0 ? positiveFeedback : negativeFeedback);
    RefreshBar();
    RaiseWalk(false);
}

// Plays no sound or haptics itself, since both dress spins play their own before calling it.
void StatsHandler::UpdateHealthFromDresses(float value) {
    ClampedAdd(value);
    play(value > 0 ? positiveFeedback : negativeFeedback);
    FeedbackHandler::Instance()->PlayFeedback(value > 0);
    RefreshBar();
    RaiseWalk(false);
}

void StatsHandler::PlayGoodDressOverSpin(float value) {
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    SoundManager::PlaySound(SoundType::GoodDress);
    UpdateHealthFromDresses(value);
    play(spinParticle01);
    spinWalk(0);
}

void StatsHandler::PlayBadDressOverSpin(float value) {
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    SoundManager::PlaySound(SoundType::BadDress);
    UpdateHealthFromDresses(value);
    spinWalk(1);
}

void StatsHandler::OnLevelUpdated(const KZ::Hypercasual::LevelGenerator::Level&) {
    // The call goes by name, so this string must match the one registered in describe.
    call_later("SetInitialHealthValue", 0.1);
}

void StatsHandler::SetInitialHealthValue() {
    healthDefaultValue = std::clamp(healthDefaultValue, 0.0f, 100.0f);
    ProgressFill(plat::clamp01(healthDefaultValue / 100.0f));
    RaiseWalk(true);
    UIManager::Instance()->upgradeCards->InitializeAllCards();
}

void StatsHandler::ProgressFill(float value) { healthChanged(value); }

void StatsHandler::FinishReached() { healthHidden(); }

int StatsHandler::FloorNumber() {
    if (LevelManagement::CurrentLevelType() != LevelType::Dating) return -1;
    // Climbs while the next threshold is met and stops at the first that is not, so Level must be
    // in ascending order. With thresholds 0, 30 and 60, health 45 gives 1. Level[0] is not tested,
    // so very low health or an empty list gives 0.
    int k = 0;
    while (k + 1 < static_cast<int>(Level.size()) && healthDefaultValue >= Level[k + 1].ProgressionStat) ++k;
    levelProgressionIndex = k;
    return k;
}

bool StatsHandler::FloorToShow(int floorIndex) {
    if (LevelManagement::CurrentLevelType() != LevelType::Dating) return false;
    // The stage is checked first, so a bad index throws on a Dating level and gives false
    // elsewhere.
    if (floorIndex < 0 || floorIndex >= static_cast<int>(Level.size()))
        throw plat::ArgumentOutOfRange("floorIndex", floorIndex);
    return healthDefaultValue >= Level[floorIndex].ProgressionStat;
}

int StatsHandler::Band(float health) { return KZ::Hypercasual::Data::Health::Band(health); }
int StatsHandler::HealthBand() const { return Band(healthDefaultValue); }

bool StatsHandler::LevelWon() const {
    return KZ::Hypercasual::Data::Health::Won(healthDefaultValue,
                                              LevelManagement::CurrentLevelType() == LevelType::Dating);
}

int StatsHandler::CheckLevel02Status() const { return HealthBand(); }

void StatsHandler::ResumeHealth(float value) {
    healthDefaultValue = value;
    // The bar does not show value here: it stays at this mark until the next change refreshes it,
    // while the walk style already follows value.
    ProgressFill(KZ::Hypercasual::Data::Health::kAverageFrom / 100);  // the bar at the start of the average band
    RaiseWalk(false);
}

void StatsHandler::playSpin01Particle() { play(spinParticle01); }
void StatsHandler::playSpin02Particle() { play(spinParticle02); }
