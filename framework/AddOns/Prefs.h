#pragma once
// Typed entries over the preference store for a set of player values. Integers
// in the store; the switches store 1 or 0 and read true only for a stored 1.
// Getters return the default for a missing key and never write it. Some setters
// clamp negatives to 0 (reporting through the silent Debugger).
//
// "SoundToggle", "MusicToggle" and "HapticsToggle" are the settings' very
// entries; "TotalPlayTime" is the events tracker's; "UserCash" and "UserLevel"
// are entries of their own, apart from the persisted cash and level counter.
#include <cstdint>

namespace AddOns {

class Prefs {
public:
    static int UserCash();  // "UserCash", 0; negatives stored as 0 with an error report
    static void UserCash(int value);
    static int UserStars();  // "UserStar", 0; negatives stored as 0 with an error report
    static void UserStars(int value);
    static int UserLev();  // "UserLevel", 1
    static void UserLev(int value);
    static int TotalPlayTime();  // "TotalPlayTime", 0
    static void TotalPlayTime(int value);
    static int TotalPlayTimeAtLastUnlocking();  // "TotalPlayTimeAtUnlocking", 0
    static void TotalPlayTimeAtLastUnlocking(int value);
    static int TempStars();  // "TempStars", 0; negatives stored as 0 silently
    static void TempStars(int value);
    static int GetLevelStudentCount(std::uint8_t level);  // "StudentCountOfLevel{level}", 0
    static void SetLevelStudentCount(std::uint8_t level, int value);
    static int UngradedStudentCount();  // "UngradedStudentCount", 0
    static void UngradedStudentCount(int value);
    static bool SoundsToggle();  // "SoundToggle", true
    static void SoundsToggle(bool value);
    static bool StorageIsUnlocked();  // "StorageRoomIsUnlocked", false
    static void StorageIsUnlocked(bool value);
    static bool MusicToggle();  // "MusicToggle", true
    static void MusicToggle(bool value);
    static bool HapticsToggle();  // "HapticsToggle", true
    static void HapticsToggle(bool value);
    static int LifeTimeEarnedCash();  // "LifeTimeEarnedCashString", 0
    static void LifeTimeEarnedCash(int value);
    static int MaxRewardValue();  // "MaxRewardValue", 0; negatives stored as 0 with an error report
    static void MaxRewardValue(int value);
};

}  // namespace AddOns
