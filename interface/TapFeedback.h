#pragma once
// What the interface's buttons and its level reports share: the tap of a button
// (its sound and a 35 ms short pulse, each behind its own setting) and the level
// progression report with the level start's item and environment.
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/EventsTracker.h"

namespace ui_detail {

inline void TapFeedback() {
    SoundManager::PlaySound(SoundType::TapSound);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
}

// The tracker survives reloads and is always in the game; a report is skipped
// without it so that the level flow never stops halfway.
inline void ReportProgression(LevelProgStatusType status) {
    using VeldrinMonetization::EventsTracking::EventsTracker;
    if (auto tracker = EventsTracker::Instance())
        tracker->TrackLevelProgressionStatus(status, KZ::Hypercasual::LevelGenerator::LevelManagement::StageId(),
                                             "none", "none", "main");
}

}  // namespace ui_detail
