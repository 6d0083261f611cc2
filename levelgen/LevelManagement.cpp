/*
 * Each build request runs as a chain of routines: one load routine fetches a record into
 * levelCurrent, then GenerateFirstLevel starts the generators and, later, the preload of the
 * following record. Because these routines suspend, they copy generation_ or preload_ before
 * waiting and compare it afterwards, so a superseded one stops without touching shared state.
 * loadedLevel remembers the counter whose build last started a preload. OnSceneLoaded compares it
 * with the present counter to tell a replay from a move to another level.
 */
#include "levelgen/LevelManagement.h"

#include <vector>

#include "framework/Data/DataConstants.h"
#include "levelgen/CatalogueLookup.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelNumbering.h"
#include "platform/scene/engine.h"

namespace KZ::Hypercasual::LevelGenerator {

namespace {

// Starts with one word, so the result is never empty, even for an empty string. Adjacent spaces
// give empty words between them.
std::vector<std::string> SplitAtSpaces(const std::string& s) {
    std::vector<std::string> words(1);
    for (char c : s) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

}  // namespace

int LevelManagement::Counter() const { return Data::DataConstants::LevelCalculation(); }

// Reads the record count from the registered instance, so one must exist. With 10 records, counter
// 20 gives stage 10 and counter 23 gives stage 3.
int LevelManagement::StageId() {
    return StageNumber(Data::DataConstants::LevelCalculation(), Instance()->totalLevelCount);
}

// These strings are the names passed to start_routine in this class, unusual spellings included,
// so a name must change in both places. LoadSecondLevel is absent because it is started from the
// routine object itself.
void LevelManagement::describe(plat::Methods& m) {
    m.routine("LoadFromDisk", &LevelManagement::LoadFromDisk);
    m.routine("LoadSpeicifiLevel", &LevelManagement::LoadSpeicifiLevel);
    m.routine("GenerateFirstLevel", &LevelManagement::GenerateFirstLevel);
    m.routine("GenerateTracks", &LevelManagement::GenerateTracks);
    m.routine("GenerateCollectables", &LevelManagement::GenerateCollectables);
    m.routine("GenerateObstacles", &LevelManagement::GenerateObstacles);
    m.routine("GenerateInteractions", &LevelManagement::GenerateInteractions);
    m.routine("GenerateEnviornmentProps", &LevelManagement::GenerateEnviornmentProps);
}

void LevelManagement::AwakeBehaviour() {
    object().set_parent(nullptr);
    // Only logged: the cycle still starts. With such a count the numbering functions return the
    // counter without wrapping it, which avoids a division by zero.
    if (totalLevelCount < 1)
        engine().log().error("LevelManagement: totalLevelCount is " + std::to_string(totalLevelCount) +
                             "; the scene needs the number of level records (at least 1)");
    ++generation_;
    start_routine(spawnSpecificLevel ? "LoadSpeicifiLevel" : "LoadFromDisk");
    engine().keep_across_reloads(object());
}

void LevelManagement::on_enable() {
    subscription_ = engine().scene_loaded.connect(this, &LevelManagement::OnSceneLoaded);
}

void LevelManagement::on_disable() { subscription_.disconnect(); }

// An empty root skips the second test, so callers passing {} check the generation alone. A root
// that was set and has since been destroyed also ends the work, even if the generation still
// matches.
bool LevelManagement::Outdated(int generation, const plat::Ref<plat::Object>& root) const {
    return generation != generation_ || (root.ever_set() && !root.alive());
}

// levelCurrent changes only on success. After a failure no build starts, and the previous record
// stays in place.
void LevelManagement::BuildLoadedRecord(const plat::AsyncOp<LevelGenerator::Level>& op, const std::string& address) {
    if (!op.succeeded()) {
        engine().log().error("LevelManagement: could not load the level record " + address + ": " + op.error());
        return;
    }
    levelCurrent = op.result();
    start_routine("GenerateFirstLevel");
}

// With counter 12 and 10 records, the record is (11 mod 10) + 1 = 2, so the address ends in "Level
// 02.asset".
plat::Routine LevelManagement::LoadFromDisk() {
    // Must be copied before the wait; reading it afterwards would compare generation_ with itself
    // and let an outdated load start a build.
    const int generation = generation_;
    const int number = CurrentRecordNumber(Counter(), totalLevelCount);
    const std::string address = LevelRecordAddress(number);
    auto op = engine().service<plat::Assets>().load_async<LevelGenerator::Level>(address);
    co_await op;
    if (!Outdated(generation, {})) BuildLoadedRecord(op, address);
}

// Loads the record named by the Level field, ignoring the counter. The second word goes into the
// address unchanged: "Level 05" yields "05" and then "Level 05.asset". Unlike LevelRecordAddress,
// no 0 is added, so the field has to contain it.
plat::Routine LevelManagement::LoadSpeicifiLevel() {
    const int generation = generation_;
    const auto words = SplitAtSpaces(Level);
    if (words.size() < 2) {
        engine().log().error("LevelManagement: the test level \"" + Level +
                             "\" has no level number after a space; nothing is loaded");
        co_return;
    }
    const std::string& word = words[1];
    engine().log().info("Address: " + std::string(Data::DataConstants::FOLDER) + "Level" + word + ".asset ");
    const std::string address = std::string(Data::DataConstants::FOLDER) + "Level " + word + ".asset";
    auto op = engine().service<plat::Assets>().load_async<LevelGenerator::Level>(address);
    co_await op;
    if (!Outdated(generation, {})) BuildLoadedRecord(op, address);
}

plat::Routine LevelManagement::GenerateFirstLevel() {
    const int generation = generation_;
    plat::Object& main = engine().create_object("--- Environment ---");
    // The authored parent belongs to the first scene; once a reload has removed it
    // the root goes to the current scene's root, so the next reload removes it too.
    main.set_parent(levelParent.get());
    levelMain = main.ref();
    start_routine("GenerateTracks");
    start_routine("GenerateCollectables");
    start_routine("GenerateObstacles");
    start_routine("GenerateInteractions");
    start_routine("GenerateEnviornmentProps");
    // Sent without waiting for the generators to finish; their completion has separate signals.
    OnLevelUpdated(*levelCurrent);
    co_await plat::wait_seconds(2);
    // If a newer build was requested during the wait, the preload and the ground activation are
    // left to that build.
    if (Outdated(generation, {})) co_return;
    // From here on OnSceneLoaded reacts to scene loads.
    sceneLoaded = true;
    const int counter = Counter();
    // On a replay loadedLevel already equals the counter, so the preload is not started twice. The
    // test switch never preloads, since its record does not follow the counter.
    if (loadedLevel != counter && !spawnSpecificLevel) {
        start_routine(LoadSecondLevel(), "LoadSecondLevel");
        loadedLevel = counter;
    }
    EnvoirnmentPropManager::Instance()->ActivateLevelGround();
}

plat::Routine LevelManagement::LoadSecondLevel() {
    // A reload does not stop the preload (a replay leaves its target as it was);
    // only a newer preload or the promotion of what it was preloading do.
    const int preload = ++preload_;
    const int number = NextRecordNumber(Counter(), totalLevelCount);
    const std::string address = LevelRecordAddress(number);
    auto op = engine().service<plat::Assets>().load_async<LevelGenerator::Level>(address);
    co_await op;
    // Tested before the result, so a superseded preload neither logs its failure nor overwrites
    // levelNext.
    if (preload != preload_) co_return;
    if (!op.succeeded()) {
        engine().log().warning("LevelManagement: could not preload the level record " + address + ": " + op.error());
        co_return;
    }
    levelNext = op.result();
    // Set together with levelNext, as OnSceneLoaded relies on this number to decide whether that
    // record may be promoted. With 10 records, counter 10 preloads record 1, which is also what
    // counter 11 selects.
    levelNextNumber_ = number;
    const auto next = levelNext;
    // Held for the whole preload (the lookups below point into it). A scene without
    // a catalogue preloads the record only, as its builds then place nothing.
    const std::shared_ptr<const PrefabsInfo> catalogue =
        prefabsData ? prefabsData : std::make_shared<const PrefabsInfo>();

    // The templates of the next level's collectables, obstacles and interactions.
    // Only loads that succeeded are entered, so a failed one is tried again later.
    struct Wanted {
        std::string key;
        const plat::TemplateRef* ref;
    };
    std::vector<Wanted> wanted;
    auto consider = [&](std::string_view key, const plat::TemplateRef* ref) {
        wanted.push_back({std::string(key), ref});
    };
    for (const auto& r : next->collectable)
        consider(plat::name_of(r.type), [&]() -> const plat::TemplateRef* {
            auto* e = FindCatalogueEntry(catalogue->collectableDatas, r.type);
            return e ? &e->assetPrefab : nullptr;
        }());
    for (const auto& r : next->obstacles)
        consider(plat::name_of(r.name), [&]() -> const plat::TemplateRef* {
            auto* e = FindCatalogueEntry(catalogue->obstaclesDatas, r.name);
            return e ? &e->assetPrefab : nullptr;
        }());
    for (const auto& r : next->interactions)
        consider(plat::name_of(r.type), [&]() -> const plat::TemplateRef* {
            auto* e = FindCatalogueEntry(catalogue->interactionsDatas, r.type);
            return e ? &e->assetPrefab : nullptr;
        }());

    for (const Wanted& w : wanted) {
        // Several records often share a type; the first one to succeed enters the key and the rest
        // are skipped here.
        if (assetsNextLevel.count(w.key)) continue;
        // A template the current level already holds is carried over, not loaded again.
        if (auto it = assetsCurrentLevel.find(w.key); it != assetsCurrentLevel.end()) {
            assetsNextLevel[w.key] = it->second;
            continue;
        }
        // The catalogue has no entry for this key, so there is nothing to load.
        if (!w.ref) continue;
        // The catalogue is const, so the load is started on a copy, and that copy goes into the
        // cache.
        plat::TemplateRef ref = *w.ref;
        // A load still in progress is accepted too, without waiting for it; only a failed one is
        // requested again.
        if (ref.holds_load() && ref.load().status() != plat::AsyncStatus::Failed) {
            assetsNextLevel[w.key] = ref;
            continue;
        }
        auto load = ref.load_async(engine());
        co_await load;
        // Templates load one after another, so this is checked after each wait. A preload that has
        // been replaced must not add entries to a map that now serves another level.
        if (preload != preload_) co_return;
        if (!load.succeeded()) {
            engine().log().error("LevelManagement: the template " + ref.address() + " failed to load: " + load.error());
            continue;
        }
        assetsNextLevel[w.key] = ref;
    }
}

void LevelManagement::OnSceneLoaded(int /*buildIndex*/) {
    // Scene loads are ignored until a first build has passed its two-second wait.
    if (!sceneLoaded) return;
    ++generation_;
    if (spawnSpecificLevel) {
        start_routine("LoadSpeicifiLevel");
        return;
    }
    const int counter = Counter();
    // Example: the build at counter 3 set loadedLevel to 3 and preloaded record 4. A win makes the
    // counter 4, the values differ, and record 4 is promoted. On a replay both are 3, and
    // levelCurrent is built again as it stands.
    if (loadedLevel != counter) {
        // What the preload was fetching is the current level now (or stale): it stops here.
        ++preload_;
        // Promote only a preload of the record the counter now selects. A failed or
        // unfinished preload leaves nothing (or an older record) to promote: the
        // current record is then loaded by its address instead.
        const int wanted = CurrentRecordNumber(counter, totalLevelCount);
        if (!levelNext || levelNextNumber_ != wanted) {
            engine().log().warning("LevelManagement: no preloaded record for level " + std::to_string(wanted) +
                                   "; loading it from " + LevelRecordAddress(wanted));
            start_routine("LoadFromDisk");
            return;
        }
        assetsCurrentLevel = TemplateCache(assetsNextLevel.begin(), assetsNextLevel.end());
        // Emptied so that the next preload collects only its own templates; those of the level
        // just left are dropped with the old current cache.
        assetsNextLevel = TemplateCache();
        levelCurrent = levelNext;
    }
    start_routine("GenerateFirstLevel");
}

}  // namespace KZ::Hypercasual::LevelGenerator
