/*
 * Drives one engine through a run of level builds and turns what each left behind into plain
 * records that can be printed. For every counter the level is chosen first, then scene 0 is booted
 * or reloaded and stepped, and only then are the level manager, the object count and the log read.
 * The engine lives through the whole tour, so whatever is kept outside the scene carries over from
 * one build to the next.
 */
#include "content/level_tour.h"

#include "content/install.h"
#include "framework/Data/DataConstants.h"
#include "levelgen/LevelEnums.h"
#include "levelgen/LevelManagement.h"
#include "platform/scene/engine.h"

namespace content {

namespace {

// Counts direct children only, not their parts. The map is shared by all roots of a stop: 3
// children of one name under one root and 2 under another add up to 5.
void count_tree(const plat::Object& o, std::map<std::string, std::size_t>& placed) {
    for (const plat::Object* child : o.children()) ++placed[child->name()];
}

}  // namespace

std::vector<LevelTourStop> run_level_tour(const std::filesystem::path& asset_root,
                                          const std::filesystem::path& data_dir, int levels) {
    namespace LG = KZ::Hypercasual::LevelGenerator;
    plat::EngineConfig cfg;
    cfg.asset_root = asset_root;
    cfg.data_dir = data_dir;
    cfg.capture_log = true;
    plat::Engine engine(cfg);
    engine.log().set_capture(true);
    install(engine);
    std::vector<LevelTourStop> stops;
    constexpr double kDt = 1.0 / 60;
    for (int counter = 1; counter <= levels; ++counter) {
        // The log keeps growing over the tour, so its length before the build marks where this
        // stop's lines start.
        const std::size_t logged = engine.log().lines().size();
        KZ::Hypercasual::Data::DataConstants::LevelCalculation(counter);
        if (counter == 1)
            engine.boot(0);
        else
            engine.load_scene(0);
        // 180 frames of 1/60 s are 3 s of game time for the build to settle before it is read.
        for (int f = 0; f < 180; ++f) engine.frame(kDt);

        LevelTourStop stop;
        stop.counter = counter;
        // Without a manager or a current level the name, type and maps stay empty, but the stop is
        // still recorded with its object count and errors.
        if (auto lm = LG::LevelManagement::Instance(); lm && lm->levelCurrent) {
            stop.levelName = lm->levelCurrent->LevelName;
            stop.levelType = plat::name_of(lm->levelCurrent->levelType);
            if (plat::Object* main = lm->levelMain.get()) {
                for (const plat::Object* root : main->children()) {
                    stop.roots[root->name()] = root->child_count();
                    count_tree(*root, stop.placed);
                }
            }
        }
        stop.sceneObjects = engine.object_count();
        const auto& lines = engine.log().lines();
        for (std::size_t i = logged; i < lines.size(); ++i)
            if (lines[i].level == plat::LogLevel::Error) stop.errors.push_back(lines[i].text);
        stops.push_back(std::move(stop));
    }
    engine.quit();
    return stops;
}

void print_level_tour(std::FILE* out, const std::vector<LevelTourStop>& stops) {
    for (const auto& s : stops) {
        std::fprintf(out, "Level %d: \"%s\" (%s), %zu objects in the scene\n", s.counter, s.levelName.c_str(),
                     s.levelType.c_str(), s.sceneObjects);
        std::fprintf(out, "  --- Environment ---\n");
        for (const auto& [root, count] : s.roots) std::fprintf(out, "    %-26s %zu placed\n", root.c_str(), count);
        std::fprintf(out, "  placed:");
        int column = 0;
        for (const auto& [name, count] : s.placed) {
            // Breaks the line before names 0, 6, 12 and so on, giving six to a row.
            if (column++ % 6 == 0) std::fprintf(out, "\n   ");
            std::fprintf(out, " %s x%zu", name.c_str(), count);
        }
        std::fprintf(out, "\n");
        for (const auto& e : s.errors) std::fprintf(out, "  error: %s\n", e.c_str());
    }
}

}  // namespace content
