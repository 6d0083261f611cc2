#pragma once
// Device services: reachability, memory, screen, sleep time-out, frame rate,
// URLs, version, memory counters, platform flags, dates, randomness and UUIDs.
// All simulated: what the game asks for is recorded, and tests script the answers.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/build_flavour.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

struct ScreenInfo {
    int width = 1080, height = 1920;
    int safe_area_height = 1920;  // pixels
    float density = 3.0f;         // pixels per density-independent unit
};

class Device : public Service {
public:
    explicit Device(Engine& engine);

    // ---- read by the game ----
    Reachability reachability() const { return reachability_; }
    bool internet_reachable() const { return reachability_ != Reachability::NotReachable; }
    int system_memory_mb() const { return memory_mb_; }
    const ScreenInfo& screen() const { return screen_; }
    std::string app_version() const { return version_; }
    std::int64_t allocated_memory_bytes() const { return allocated_; }
    std::int64_t reserved_memory_bytes() const { return reserved_; }
    // Platform flags of the build the game thinks it runs in.
    bool is_android() const { return android_; }
    bool is_ios() const { return false; }
    bool is_editor() const { return is_authoring_build(); }  // see platform/core/build_flavour.h
    // Today's local date at midnight, as "MM/dd/yyyy HH:mm:ss".
    std::string local_date_text() const;

    // ---- asked by the game, recorded ----
    void set_sleep_never(bool never) { sleep_never_ = never; }
    bool sleep_never() const { return sleep_never_; }
    void set_target_frame_rate(int fps) { target_fps_ = fps; }
    int target_frame_rate() const { return target_fps_; }
    void open_url(const std::string& url) { opened_urls_.push_back(url); }
    const std::vector<std::string>& opened_urls() const { return opened_urls_; }

    // ---- randomness (seeded by the engine configuration's seed) ----
    // Both ends can be drawn; min may exceed max (the draw then lies between them).
    float random_range(float min_inclusive, float max_inclusive);
    // The upper bound is never drawn; returns min when the range is empty (max <= min).
    int random_range(int min_inclusive, int max_exclusive);
    std::string new_uuid();  // 36 lower-case characters, hyphenated, version 4

    // ---- scripted by tests and the player ----
    void set_reachability(Reachability r) { reachability_ = r; }
    void set_system_memory_mb(int mb) { memory_mb_ = mb; }
    void set_screen(ScreenInfo s) { screen_ = s; }
    void set_app_version(std::string v) { version_ = std::move(v); }
    void set_memory_counters(std::int64_t allocated, std::int64_t reserved) {
        allocated_ = allocated;
        reserved_ = reserved;
    }
    void set_android(bool on) { android_ = on; }
    // Fixes the local date for tests (year, month, day); otherwise the device's own date is read.
    void set_local_date(int year, int month, int day);

private:
    Reachability reachability_ = Reachability::ViaLocalArea;
    int memory_mb_ = 4096;
    ScreenInfo screen_;
    std::string version_;
    std::int64_t allocated_ = 0, reserved_ = 0;
    bool android_ = true;
    bool sleep_never_ = false;
    int target_fps_ = -1;
    std::vector<std::string> opened_urls_;
    std::optional<std::tuple<int, int, int>> fixed_date_;
    std::mt19937_64 rng_;  // the engine's own: identical draws for an identical seed
};

}  // namespace plat
