/*
 * Maps each player value to a fixed key in the current engine's preference store. The public
 * getters and setters go through a few file-local helpers, and the helper chosen decides what a
 * missing key means: counters create it, levels and switches leave it missing. Setters store what
 * they are given without a range check, so the one repair, for the level counter, happens on
 * reading.
 */
#include "framework/Data/DataConstants.h"

#include "platform/scene/engine.h"

namespace KZ::Hypercasual::Data {
namespace {

// Looked up anew on each access rather than held, so the store is the current engine's.
plat::PrefStore& store() { return plat::Engine::current().prefs(); }

// A counter: a fresh install gets the default written under the key on first read.
int read_counter(const char* key, int fallback) {
    auto& s = store();
    // has_key tells a missing key from one that already holds the default, so a stored value is
    // never overwritten here.
    if (!s.has_key(key)) s.set_int(key, fallback);
    return s.get_int(key, fallback);
}

int read_level(const char* key) { return store().get_int(key, 0); }

// The test is strict: a stored 2 reads false, while a missing key falls back to 1.
bool read_switch(const char* key) { return store().get_int(key, 1) == 1; }

void write(const char* key, int value) { store().set_int(key, value); }
void write_switch(const char* key, bool value) { store().set_int(key, value ? 1 : 0); }

}  // namespace

int DataConstants::LevelCalculation() {
    const int counter = read_counter("GAME_LEVEL_CAL", 1);
    if (counter >= 1) return counter;
    // Levels count from 1: a lower counter would ask for a record that does not
    // exist ("Level 00.asset") and leave the game without a level.
    plat::Engine::current().log().warning("DataConstants: the level counter GAME_LEVEL_CAL holds " +
                                          std::to_string(counter) + ", below 1; it reads as 1");
    // Writing 1 back keeps the warning from repeating: a stored -3 logs once, and the next read
    // finds 1 and returns at the check above.
    store().set_int("GAME_LEVEL_CAL", 1);
    return 1;
}
void DataConstants::LevelCalculation(int value) { write("GAME_LEVEL_CAL", value); }
int DataConstants::UserCash() { return read_counter("USER_CASH", 0); }
void DataConstants::UserCash(int value) { write("USER_CASH", value); }
int DataConstants::HealthLevel() { return read_level("User_Health_Level"); }
void DataConstants::HealthLevel(int value) { write("User_Health_Level", value); }
int DataConstants::CashLevel() { return read_level("User_Cash_Level"); }
void DataConstants::CashLevel(int value) { write("User_Cash_Level", value); }
int DataConstants::SpeedLevel() { return read_level("User_Speed_Level"); }
void DataConstants::SpeedLevel(int value) { write("User_Speed_Level", value); }
int DataConstants::GroomNo() { return read_counter("GroomNo", 0); }
void DataConstants::GroomNo(int value) { write("GroomNo", value); }
int DataConstants::Tutorial() { return read_counter("Tutorial", 0); }
void DataConstants::Tutorial(int value) { write("Tutorial", value); }
int DataConstants::TutorialMove() { return read_counter("TutorialMove", 0); }
void DataConstants::TutorialMove(int value) { write("TutorialMove", value); }
bool DataConstants::SoundToggle() { return read_switch("SoundToggle"); }
void DataConstants::SoundToggle(bool value) { write_switch("SoundToggle", value); }
bool DataConstants::MusicToggle() { return read_switch("MusicToggle"); }
void DataConstants::MusicToggle(bool value) { write_switch("MusicToggle", value); }
bool DataConstants::HapticsToggle() { return read_switch("HapticsToggle"); }
void DataConstants::HapticsToggle(bool value) { write_switch("HapticsToggle", value); }

}  // namespace KZ::Hypercasual::Data
