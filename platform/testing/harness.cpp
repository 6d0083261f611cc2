/*
 * Owns one engine at a time together with what must outlive it: the data folder and the outside
 * world. Every launch goes through the same engine setup, and time moves only when a test asks for
 * frames or for a background gap.
 */
#include "platform/testing/harness.h"

#include <cstdlib>
#include <string>

#include "platform/input/drag_steer.h"
#include "platform/ui/button.h"

namespace plat::testing {

Harness::Harness(Install install, HarnessOptions options) : install_(std::move(install)), options_(std::move(options)) {
    if (options_.data_dir.empty()) {
        // mkdtemp overwrites the X characters in place, so the template must be a writable string;
        // afterwards it holds the real path.
        std::string tmpl = (std::filesystem::temp_directory_path() / "milestones-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary data folder");
        data_dir_ = tmpl;
        own_data_dir_ = true;
    } else {
        data_dir_ = options_.data_dir;
        std::filesystem::create_directories(data_dir_);
    }
    make_engine();
}

Harness::~Harness() {
    // The engine goes first, so nothing it does while shutting down can touch a folder already
    // removed.
    engine_.reset();
    if (own_data_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
}

void Harness::make_engine() {
    EngineConfig cfg;
    cfg.fixed_dt = options_.fixed_dt;
    cfg.max_dt = options_.max_dt;
    cfg.seed = options_.seed;
    cfg.data_dir = data_dir_;
    cfg.asset_root = options_.asset_root.empty() ? std::filesystem::path(MILESTONES_SOURCE_DIR) : options_.asset_root;
    cfg.capture_log = true;
    cfg.world = world_;
    engine_ = std::make_unique<Engine>(cfg);
    if (install_) install_(*engine_);
}

void Harness::boot() { engine_->boot(0); }

void Harness::step(double real_dt) { engine_->frame(real_dt); }

void Harness::advance_real(double seconds) {
    // The slack absorbs rounding: sixty steps of 1/60 may add up to just under 1, which would
    // otherwise cost a 61st frame.
    double end = engine_->time().real_time() + seconds - 1e-9;
    while (engine_->time().real_time() < end) step(options_.real_dt);
}

void Harness::advance_game(double seconds, int max_frames) {
    double end = engine_->time().game_time() + seconds - 1e-9;
    // Game time stands still at time scale 0, so the frame cap is what ends this loop then.
    for (int i = 0; i < max_frames && engine_->time().game_time() < end; ++i) step(options_.real_dt);
}

bool Harness::run_until(const std::function<bool()>& condition, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        if (condition()) return true;
        step(options_.real_dt);
    }
    return condition();
}

void Harness::background(double seconds) {
    engine_->post_app_pause(true);
    // The pause is posted, then given a frame; the return works likewise, so a background gap also
    // costs two ordinary frames.
    step(options_.real_dt);
    engine_->advance_real_time(seconds);
    engine_->post_app_pause(false);
    step(options_.real_dt);
}

void Harness::click(Button& button) { button.click(); }

void Harness::drag_to_x(DragSteer& steer, float x) { steer.drag_to_x(x); }

void Harness::relaunch(Exit how) {
    if (how == Exit::CleanQuit) engine_->quit();
    engine_.reset();
    make_engine();
    boot();
}

}  // namespace plat::testing
