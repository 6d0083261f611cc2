#pragma once
// The player's persisted data, read and written through the preference store on
// every access (nothing is cached, nothing calls a save: each write is durable).
//
// Two read rules keep existing installs' data meaning the same:
// - the counters LevelCalculation, UserCash, GroomNo, Tutorial and TutorialMove
//   write their default under the key on the first read of a fresh install;
//   the three upgrade levels only read, with 0 when the key is missing;
// - a switch is stored as 1 or 0 and reads true exactly when the stored value is
//   1; a missing switch reads true and stays missing.
// Values outside their meaning (a negative level, a GroomNo above 2) come back as
// stored, except a level counter below 1, which reads (and is written back) as 1;
// the endings and the upgrade cards bring the husband choice and the upgrade
// levels into their range the same way.
namespace KZ::Hypercasual::Data {

class DataConstants {
public:
    // Folder part of every level record's address.
    static constexpr const char FOLDER[] = "Assets/_Data/Levels/";

    static int LevelCalculation();  // "GAME_LEVEL_CAL", 1
    static void LevelCalculation(int value);
    static int UserCash();  // "USER_CASH", 0
    static void UserCash(int value);
    static int HealthLevel();  // "User_Health_Level", 0, read only
    static void HealthLevel(int value);
    static int CashLevel();  // "User_Cash_Level", 0, read only
    static void CashLevel(int value);
    static int SpeedLevel();  // "User_Speed_Level", 0, read only
    static void SpeedLevel(int value);
    static int GroomNo();  // "GroomNo", 0
    static void GroomNo(int value);
    static int Tutorial();  // "Tutorial", 0
    static void Tutorial(int value);
    static int TutorialMove();  // "TutorialMove", 0
    static void TutorialMove(int value);
    static bool SoundToggle();  // "SoundToggle", true
    static void SoundToggle(bool value);
    static bool MusicToggle();  // "MusicToggle", true
    static void MusicToggle(bool value);
    static bool HapticsToggle();  // "HapticsToggle", true
    static void HapticsToggle(bool value);
};

}  // namespace KZ::Hypercasual::Data
