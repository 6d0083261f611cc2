/*
 * Keeps the player's progress, counters and settings in the current engine's preference store, one
 * key per entry. Nothing is cached here: each getter asks the store and passes its default, which
 * is returned for a key not yet saved. The key strings are what ties the code to existing saves,
 * so changing one makes its entry start again from the default.
 */
#include "framework/AddOns/Prefs.h"

#include <string>

#include "framework/AddOns/Debugger.h"
#include "platform/scene/engine.h"

namespace AddOns {
namespace {

plat::PrefStore& store() { return plat::Engine::current().prefs(); }

int get_int(const char* key, int fallback) { return store().get_int(key, fallback); }
void set_int(const char* key, int value) { store().set_int(key, value); }
// Only a stored 1 reads as true; another number, such as 2, reads as false. The fallback goes
// through the same 1 or 0 form.
bool get_bool(const char* key, bool fallback) { return store().get_int(key, fallback ? 1 : 0) == 1; }
void set_bool(const char* key, bool value) { store().set_int(key, value ? 1 : 0); }

// Negative values are stored as 0; `report` names the entry in the error, if any.
void set_non_negative(const char* key, int value, const char* report) {
    // Spending 50 from a balance of 30 would pass -20, which is saved as 0. With a null report, as
    // for TempStars, this happens without a message.
    if (value < 0) {
        if (report) Debugger::LogError(std::string(report) + " unexpectedly negative");
        value = 0;
    }
    set_int(key, value);
}

// std::to_string has no overload for std::uint8_t, so the level is promoted to int and written in
// digits: level 7 gives "StudentCountOfLevel7".
std::string student_key(std::uint8_t level) { return "StudentCountOfLevel" + std::to_string(level); }

}  // namespace

int Prefs::UserCash() { return get_int("UserCash", 0); }
void Prefs::UserCash(int value) { set_non_negative("UserCash", value, "UserCash"); }
// The key is "UserStar", without the final s of the accessor and of the name used in the error
// message.
int Prefs::UserStars() { return get_int("UserStar", 0); }
void Prefs::UserStars(int value) { set_non_negative("UserStar", value, "UserStars"); }
// Levels count from 1 for a new player; the setter stores its value unchecked.
int Prefs::UserLev() { return get_int("UserLevel", 1); }
void Prefs::UserLev(int value) { set_int("UserLevel", value); }
int Prefs::TotalPlayTime() { return get_int("TotalPlayTime", 0); }
void Prefs::TotalPlayTime(int value) { set_int("TotalPlayTime", value); }
int Prefs::TotalPlayTimeAtLastUnlocking() { return get_int("TotalPlayTimeAtUnlocking", 0); }
void Prefs::TotalPlayTimeAtLastUnlocking(int value) { set_int("TotalPlayTimeAtUnlocking", value); }
int Prefs::TempStars() { return get_int("TempStars", 0); }
void Prefs::TempStars(int value) { set_non_negative("TempStars", value, nullptr); }
int Prefs::GetLevelStudentCount(std::uint8_t level) { return store().get_int(student_key(level), 0); }
void Prefs::SetLevelStudentCount(std::uint8_t level, int value) { store().set_int(student_key(level), value); }
int Prefs::UngradedStudentCount() { return get_int("UngradedStudentCount", 0); }
void Prefs::UngradedStudentCount(int value) { set_int("UngradedStudentCount", value); }
// Sound, music and haptics are on until the player turns them off, while the storage room starts
// locked.
bool Prefs::SoundsToggle() { return get_bool("SoundToggle", true); }
void Prefs::SoundsToggle(bool value) { set_bool("SoundToggle", value); }
bool Prefs::StorageIsUnlocked() { return get_bool("StorageRoomIsUnlocked", false); }
void Prefs::StorageIsUnlocked(bool value) { set_bool("StorageRoomIsUnlocked", value); }
bool Prefs::MusicToggle() { return get_bool("MusicToggle", true); }
void Prefs::MusicToggle(bool value) { set_bool("MusicToggle", value); }
bool Prefs::HapticsToggle() { return get_bool("HapticsToggle", true); }
void Prefs::HapticsToggle(bool value) { set_bool("HapticsToggle", value); }
// Despite the "String" in its key, the value is stored and read as an int.
int Prefs::LifeTimeEarnedCash() { return get_int("LifeTimeEarnedCashString", 0); }
void Prefs::LifeTimeEarnedCash(int value) { set_int("LifeTimeEarnedCashString", value); }
int Prefs::MaxRewardValue() { return get_int("MaxRewardValue", 0); }
// Stores the value it is given, with negatives raised to 0, and does not compare it with the saved
// one.
void Prefs::MaxRewardValue(int value) { set_non_negative("MaxRewardValue", value, "MaxRewardValue"); }

}  // namespace AddOns
