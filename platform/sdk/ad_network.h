#pragma once
// The first ad network's SDK (code label Admob): start-up, request configuration,
// loads of interstitial, rewarded and app-open ads, the ad objects it hands back,
// banner views (adaptive banners and the 300 x 250 MREC), a main-thread executor,
// and the reader of the app's consent preferences. The game reaches it through
// ad_network(engine); on this machine it is SimAdNetwork.
//
// Threads: the SDK calls back on threads of its own. Every callback and ad event
// is handed to the main thread through the engine's deliveries before any handler
// runs; the ad objects' handlers are expected to post their work to the executor,
// which runs it later in the same services phase, one action at a time, in posting
// order. An ad object or view that has been destroyed raises no further events.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/service.h"
#include "platform/sdk/ad_script.h"
#include "platform/sdk/ad_values.h"

namespace plat {
class Engine;
}

namespace plat::sdk {

class Journal;
class Deliveries;
class AdScreen;

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;  // in the order added
    void add_extra(std::string key, std::string value) { extras.emplace_back(std::move(key), std::move(value)); }
};

struct RequestConfiguration {
    std::vector<std::string> test_device_ids;
    std::vector<std::string> content_tags;
};

struct LoadError {
    std::string message;
};

// Banner sizes in density-independent units.
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;
    int height = 50;
    bool operator==(const AdSize&) const = default;
};

// A loaded interstitial, rewarded or app-open ad.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    virtual const std::string& unit() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool can_show() const = 0;
    virtual void show() = 0;
    // Rewarded ads: `on_reward` is called when the user earns the reward.
    virtual void show(std::function<void()> on_reward) = 0;
    virtual void destroy() = 0;
    virtual std::string response_info() const = 0;

    Signal<> opened;                          // the ad covers the screen
    Signal<> closed;                          // the ad was dismissed
    Signal<const LoadError&> failed_to_show;  // the ad could not be shown
    Signal<const AdValue&> paid;
};

// A banner or MREC view. A new view is hidden; it shows what it loaded once shown.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& unit() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual bool visible() const = 0;

    Signal<> loaded;
    Signal<const LoadError&> load_failed;
    Signal<> opened;  // the user opened the ad (full screen over the app)
    Signal<> closed;  // and came back
    Signal<const AdValue&> paid;
};

using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<LoadError> error)>;

class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;

    virtual void set_request_configuration(const RequestConfiguration& config) = 0;
    virtual void initialize(std::function<void()> on_complete) = 0;
    // Interstitial, rewarded or app-open: the callback gets the ad, or none and an error.
    virtual void load(AdFormat format, const std::string& unit, const AdRequest& request, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> create_banner_view(const std::string& unit, AdSize size,
                                                           AdPosition position) = 0;
    // The anchored adaptive banner size for the current orientation; AdSize::kFullWidth
    // for the full screen width.
    virtual AdSize anchored_adaptive_banner_size(int width) const = 0;
    // Runs `action` on the main thread, in posting order. Safe from any thread.
    virtual void post_to_main_thread(std::function<void()> action) = 0;

    // The reader of the app's preferences (the consent framework's values).
    virtual std::string preference_string(const std::string& key) const = 0;
    virtual int preference_int(const std::string& key) const = 0;
};

// The network's remote side and the device's behaviour around its ads (outside world).
struct AdNetworkScript {
    AdScriptBook book;
    std::optional<double> init_after = 0.3;  // real s from initialize to its completion; none: never
    // On a phone a full-screen ad sends the app to the background and back.
    bool pause_app_around_full_screen = true;
};

class SimAdNetwork : public Service, public AdNetworkSdk {
public:
    static constexpr const char* kBackend = "Admob";

    explicit SimAdNetwork(Engine& engine);
    ~SimAdNetwork() override;

    void set_request_configuration(const RequestConfiguration& config) override;
    void initialize(std::function<void()> on_complete) override;
    void load(AdFormat format, const std::string& unit, const AdRequest& request, LoadCallback done) override;
    std::shared_ptr<BannerView> create_banner_view(const std::string& unit, AdSize size, AdPosition position) override;
    AdSize anchored_adaptive_banner_size(int width) const override;
    void post_to_main_thread(std::function<void()> action) override;
    std::string preference_string(const std::string& key) const override;
    int preference_int(const std::string& key) const override;

    // ---- scripting (tests, the player) ----
    AdScriptBook::LoadScript on_load(AdFormat f, std::optional<std::string> unit = std::nullopt);
    AdScriptBook::ShowScript on_show(AdFormat f, std::optional<std::string> unit = std::nullopt);
    SimAdNetwork& init_after(std::optional<double> real_seconds);
    SimAdNetwork& pause_app_around_full_screen(bool on);
    // For ads scripted to stay open: the reward notice / the close of the full-screen
    // ad of that format now on screen, delivered at once with the actions its
    // handlers post, as if the SDK called back now. False if none is on screen.
    bool reward_showing(AdFormat format);
    bool close_showing(AdFormat format);
    // The ads of that format loaded and not yet shown expire, as real ones do after
    // a while: they can no longer be shown.
    void expire_loaded(AdFormat format);
    bool initialized() const { return initialized_; }

    // ---- used by the ad objects ----
    struct Internals;

private:
    void drain_executor();
    std::shared_ptr<Internals> in_;
    bool initialized_ = false;
    std::mutex executor_mutex_;
    std::vector<std::function<void()>> executor_;
};

AdNetworkSdk& ad_network(Engine& engine);

}  // namespace plat::sdk
