#pragma once
// The level cycle. From the persisted level counter it picks the level record,
// loads it by address, builds it under one root with the five generators, and
// announces it. Two seconds into a build it preloads the next record and its
// templates. On every reload of the scene it either promotes the preloaded level
// (the counter moved: a win or a skipped level) or builds the same one again.
// It survives scene reloads; its routines belong to it. The record being played
// and its stage are its CurrentLevel part.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levelgen/CurrentLevel.h"
#include "levelgen/Level.h"
#include "levelgen/PrefabsInfo.h"
#include "platform/assets/assets.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

namespace KZ::Hypercasual::LevelGenerator {

class LevelManagement : public CurrentLevel {
public:
    // The registered level cycle.
    static plat::Ref<LevelManagement> Instance() { return CurrentLevel::Instance().as<LevelManagement>(); }

    using TemplateCache = std::map<std::string, plat::TemplateRef, std::less<>>;

    TemplateCache assetsCurrentLevel;  // templates of the level being played, by enum member name
    TemplateCache assetsNextLevel;     // templates preloaded for the next level
    plat::Ref<plat::Object> levelParent;
    std::shared_ptr<const PrefabsInfo> prefabsData;
    int totalLevelCount = 0;
    bool spawnSpecificLevel = false;
    std::string Level;  // asset name of the record the test switch loads, e.g. "Level 05"
    plat::Signal<> OnTracksLoaded, OnCollectablesLoaded, OnObstaclesLoaded, OnInteractablesLoaded;
    plat::Signal<const LevelGenerator::Level&> OnLevelUpdated;
    // An obstacle has been placed and scaled from its record; the run takes up the
    // rest (the obstacle's identity and value, and its place in the career choice).
    plat::Signal<plat::Object&, const ObstacleData&> OnObstaclePlaced;
    plat::Ref<plat::Object> levelMain;
    std::shared_ptr<const LevelGenerator::Level> levelNext;
    bool sceneLoaded = false;
    int loadedLevel = -1;

    // The stage number 1..N of the current level counter.
    static int StageId();

    void AwakeBehaviour() override;
    void on_enable() override;
    void on_disable() override;
    void describe(plat::Methods& m) override;

    plat::Routine LoadFromDisk();
    plat::Routine LoadSpeicifiLevel();

private:
    void OnSceneLoaded(int buildIndex);
    plat::Routine GenerateFirstLevel();
    plat::Routine LoadSecondLevel();
    plat::Routine GenerateTracks();
    plat::Routine GenerateCollectables();
    plat::Routine GenerateObstacles();
    plat::Routine GenerateInteractions();
    plat::Routine GenerateEnviornmentProps();

    struct PlaceOptions {
        const char* rootName;
        bool waitFrameFirst;       // tracks, collectables, interactions start placing a frame later
        bool cacheBeforeLoad;      // collectables, interactions: enter the key, then ask for the load
        bool mayPlaceAsync;        // all but tracks: a miss from the seventh record on is placed asynchronously
        bool unrotated;            // tracks ignore their Euler angles
        bool waitFrameBeforeDone;  // obstacles report completion a frame after the last record
    };
    // Places one list of records under a new root (the shared body of the five generators).
    template <class Rec, class Entry, class Finish>
    plat::Routine Place(std::vector<Rec> records, const std::vector<Entry>* catalogue, PlaceOptions options,
                        Finish finish, plat::Signal<>* done);

    // Every build request gets a new number; the routines of an older one stop at
    // their next step, so a reload never leaves two builds working side by side.
    bool Outdated(int generation, const plat::Ref<plat::Object>& root) const;
    // After a record's load: builds it, or logs why it could not be loaded.
    void BuildLoadedRecord(const plat::AsyncOp<LevelGenerator::Level>& op, const std::string& address);
    plat::Ref<plat::Object> MakeRoot(const char* name);
    int Counter() const;

    int generation_ = 0;
    // Every preload gets a new number too, but a reload does not end it: the
    // persistent manager's preload finishes unless a newer one or a promotion replaces it.
    int preload_ = 0;
    int levelNextNumber_ = -1;       // the record number levelNext holds
    plat::Connection subscription_;  // to the scene loads, while enabled
};

}  // namespace KZ::Hypercasual::LevelGenerator
