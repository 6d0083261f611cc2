// The five generators of a build. Each places its kind of record in list order
// under a root of its own, finding the template in the shared cache (keyed by the
// enum member's name) or in the catalogue, loading it when needed. A template not
// cached yet is placed at once among the first six records of a list and
// asynchronously after that; a cached one is always placed at once.
#include <cmath>

#include "levelgen/CatalogueLookup.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace KZ::Hypercasual::LevelGenerator {

namespace {

// Compared with the position in the list, counted from zero, so 5 is the sixth record. Records
// that were skipped count as well.
constexpr std::size_t kLastSynchronousIndex = 5;

// These overloads hide whether a record calls its enum type or name, so Place can be written once
// for the five kinds.
auto RecordValue(const TrackData& r) { return r.type; }
auto RecordValue(const CollectionData& r) { return r.type; }
auto RecordValue(const ObstacleData& r) { return r.name; }
auto RecordValue(const InteractionData& r) { return r.type; }
auto RecordValue(const EnviornmentData& r) { return r.name; }

// A zero scale stands for the unit scale.
plat::Vec3 UnitScaleRule(plat::Vec3 s) { return plat::length(s) == 0.0f ? plat::Vec3::one() : s; }

// Exempt props need no EnvoirnmentHandler and are not entered in the gate table.
bool IsExempt(EnviornmentTypes kind) { return IsFinale(kind) || kind == EnviornmentTypes::Level02Ramp; }

template <class T>
T& Required(plat::Object& placed) {
    return plat::Ref<T>(placed.get<T>()).checked();
}

}  // namespace

// Place makes one root per generator and later hands it to Outdated, so the root also helps to
// tell whether a waiting routine still belongs to the current build.
plat::Ref<plat::Object> LevelManagement::MakeRoot(const char* name) {
    plat::Object& root = engine().create_object(name);
    root.set_parent(levelMain.get(), false);
    return root.ref();
}

template <class Rec, class Entry, class Finish>
plat::Routine LevelManagement::Place(std::vector<Rec> records, const std::vector<Entry>* catalogue,
                                     PlaceOptions options, Finish finish, plat::Signal<>* done) {
    // Remembered before the first wait. After every co_await below, Outdated is asked again,
    // because a new build may have begun meanwhile; an outdated routine must stop before it
    // touches the cache, the scene or the signal.
    const int generation = generation_;
    const auto catalogueOwner = prefabsData;  // keeps `catalogue` alive while the routine waits
    plat::Ref<plat::Object> root = MakeRoot(options.rootName);
    if (options.waitFrameFirst) {
        co_await plat::next_frame();
        if (Outdated(generation, root)) co_return;
    }
    // Reports a failed load and leaves the build running: one bad template costs its records, not
    // the level.
    auto unavailable = [this](const std::string& key, const plat::TemplateRef& ref) {
        engine().log().error("LevelManagement: the template for " + key + " (" + ref.address() +
                             ") could not be loaded: " + ref.load().error() + "; its record is skipped");
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The reference stays valid across the waits because records was taken by value and lives
        // in the coroutine's frame.
        const Rec& rec = records[i];
        const auto value = RecordValue(rec);
        const std::string key(plat::name_of(value));
        const plat::Quat rotation = options.unrotated ? plat::Quat::identity() : plat::Quat::euler(rec.eularAngle);
        plat::Object* placed = nullptr;
        bool fromCache = false;

        if (auto hit = assetsCurrentLevel.find(key); hit != assetsCurrentLevel.end()) {
            // Copied because the iterator may not survive the wait below: other generators insert
            // into and erase from the same map.
            plat::TemplateRef ref = hit->second;
            fromCache = true;
            // Another generator (or the preload) may have entered it while its load still runs.
            if (ref.holds_load() && !ref.load().done()) {
                co_await ref.load();
                if (Outdated(generation, root)) co_return;
            }
            if (!ref.asset()) {
                unavailable(key, ref);
                // Looked up afresh after the wait, and erased only if it is still the same
                // reference, so an entry put there by someone else stays. With the key gone, the
                // next record of this name goes through the catalogue and tries the load again.
                if (auto again = assetsCurrentLevel.find(key);
                    again != assetsCurrentLevel.end() && again->second == ref)
                    assetsCurrentLevel.erase(again);
                continue;
            }
            placed = &ref.instantiate(engine(), rec.position, rotation, root.get());
        } else {
            const Entry* entry = catalogue ? FindCatalogueEntry(*catalogue, value) : nullptr;
            // Without a catalogue or a matching entry, the record is skipped silently.
            if (!entry) continue;
            plat::TemplateRef ref = entry->assetPrefab;
            if (options.cacheBeforeLoad) {
                // Entered before the load, so a generator that needs the same template finds it
                // and waits for this load instead of starting its own. The price is that a failure
                // has to take the entry out again.
                assetsCurrentLevel[key] = ref;
                auto load = ref.load_async(engine());
                co_await load;
                if (Outdated(generation, root)) co_return;
            } else if (!ref.holds_load() || ref.load().status() == plat::AsyncStatus::Failed) {
                auto load = ref.load_async(engine());
                co_await load;
                if (Outdated(generation, root)) co_return;
            } else if (!ref.load().done()) {
                co_await ref.load();
                if (Outdated(generation, root)) co_return;
            }
            if (!ref.asset()) {
                unavailable(key, ref);
                if (options.cacheBeforeLoad) assetsCurrentLevel.erase(key);
                continue;
            }
            // In this mode the entry appears only once the asset is there.
            if (!options.cacheBeforeLoad) assetsCurrentLevel[key] = ref;
            // With seven different uncached templates, positions 0 to 5 are placed at once and
            // position 6 asynchronously. If position 7 repeats a name, it comes from the cache and
            // is placed at once.
            if (i <= kLastSynchronousIndex || !options.mayPlaceAsync) {
                placed = &ref.instantiate(engine(), rec.position, rotation, root.get());
            } else {
                auto op = ref.instantiate_async(engine(), rec.position, rotation, root.get());
                co_await op;
                if (Outdated(generation, root)) {
                    // The scene it was meant for is gone: the copy would land in the new one.
                    if (plat::Object* orphan = op.result()) engine().destroy(*orphan);
                    co_return;
                }
                placed = op.result();
                // Checked before finish, which dereferences the copy. The template stays cached,
                // so later records of this name still use it.
                if (!placed) {
                    engine().log().error("LevelManagement: placing " + key + " failed: " + op.error());
                    continue;
                }
            }
        }
        // Runs before the next record is looked at, so scale and registration also follow list
        // order.
        finish(*placed, rec, fromCache);
    }
    if (options.waitFrameBeforeDone) {
        co_await plat::next_frame();
        if (Outdated(generation, root)) co_return;
    }
    // Sent for an empty list too, and when records were skipped, so a listener is not left waiting
    // for a bad template. An outdated routine has returned before this point.
    if (done) (*done)();
}

plat::Routine LevelManagement::GenerateTracks() {
    std::vector<TrackData> records;
    // A level without a track gives an empty list; the root is still made and OnTracksLoaded still
    // fires.
    if (levelCurrent->tracks) records.push_back(*levelCurrent->tracks);
    return Place(
        std::move(records), prefabsData ? &prefabsData->trackOnlyDatas : nullptr,
        {"--- Tracks ---", true, false, false, true, false},
        // Tracks keep their stored scale, also a zero one.
        [](plat::Object& placed, const TrackData& rec, bool) { placed.set_local_scale(rec.scale); }, &OnTracksLoaded);
}

plat::Routine LevelManagement::GenerateCollectables() {
    return Place(
        levelCurrent->collectable, prefabsData ? &prefabsData->collectableDatas : nullptr,
        {"--- Collectables ---", true, true, true, false, false},
        [](plat::Object& placed, const CollectionData& rec, bool) { placed.set_local_scale(UnitScaleRule(rec.scale)); },
        &OnCollectablesLoaded);
}

plat::Routine LevelManagement::GenerateInteractions() {
    return Place(
        levelCurrent->interactions, prefabsData ? &prefabsData->interactionsDatas : nullptr,
        {"--- Interactions ---", true, true, true, false, false},
        [](plat::Object& placed, const InteractionData& rec, bool) {
            placed.set_local_scale(UnitScaleRule(rec.scale));
        },
        &OnInteractablesLoaded);
}

plat::Routine LevelManagement::GenerateObstacles() {
    return Place(
        levelCurrent->obstacles, prefabsData ? &prefabsData->obstaclesDatas : nullptr,
        {"--- Obstacles ---", false, false, true, false, true},
        [this](plat::Object& placed, const ObstacleData& rec, bool) {
            // The scale is set first, so OnObstaclePlaced sees the obstacle at its final size.
            placed.set_local_scale(UnitScaleRule(rec.scale));
            OnObstaclePlaced(placed, rec);
        },
        &OnObstaclesLoaded);
}

plat::Routine LevelManagement::GenerateEnviornmentProps() {
    // The last argument is null, so no signal tells that the props are done.
    return Place(
        levelCurrent->enviornment, prefabsData ? &prefabsData->enviornmentPropDatas : nullptr,
        {"--- EnviornmentProps ---", false, false, true, false, false},
        [](plat::Object& placed, const EnviornmentData& rec, bool fromCache) {
            const bool exempt = IsExempt(rec.name);
            // The ramp takes its stored scale here even from the cache, where the last step of
            // this lambda would pass it over. In effect, the cached finales are what keeps the
            // template's scale.
            if (rec.name == EnviornmentTypes::Level02Ramp) placed.set_local_scale(rec.scale);
            if (!exempt) {
                // The row is chosen by the gate named in the placed prop's handler, not by the
                // record's kind, so different kinds of prop can answer one gate.
                auto& handler = Required<EnvoirnmentHandler>(placed);
                auto& table = EnvoirnmentPropManager::Instance()->envoirnments;
                bool found = false;
                for (auto& entry : table) {
                    // The loop does not stop at the first match: if the table has two rows for a
                    // gate, the handler joins both.
                    if (entry.name != handler.ObstacleName) continue;
                    entry.envoirnmentHandlers.push_back(plat::Ref<EnvoirnmentHandler>(handler));
                    found = true;
                }
                // The first prop of a gate without a row creates it, so the table need not list
                // the gates beforehand.
                if (!found) table.push_back({handler.ObstacleName, {plat::Ref<EnvoirnmentHandler>(handler)}});
            }
            // A cached exempt prop keeps its template's own scale; everything else
            // takes the record's scale as stored, also a zero one.
            if (!(fromCache && exempt)) placed.set_local_scale(rec.scale);
        },
        nullptr);
}

}  // namespace KZ::Hypercasual::LevelGenerator
