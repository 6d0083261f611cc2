#pragma once
// The ad-mediation SDK (code label Applovin): test devices, the SDK key, start-up
// with a started event, one banner and one MREC view per unit (at a named position
// or, for the MREC, at a point in density-independent units), and interstitial,
// rewarded and app-open ads by unit. Every format's events go to every subscriber
// with the unit and the ad's information (serving network, revenue in US dollars).
// The game reaches it through mediation(engine); on this machine it is SimMediation.
//
// All events reach the game on the main thread (the engine's deliveries). The SDK
// retries a banner or MREC load that found no fill by itself, after a while.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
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

struct MediationError {
    int code = -1;
    std::string message;
};

class MediationSdk {
public:
    // One format's events.
    struct Events {
        Signal<const std::string&, const MediationAdInfo&> loaded, displayed, clicked, hidden, expanded, collapsed,
            revenue_paid, reward_received;
        Signal<const std::string&, const MediationError&> load_failed;
        Signal<const std::string&, const MediationError&, const MediationAdInfo&> display_failed;
    };

    virtual ~MediationSdk() = default;

    virtual void set_test_device_advertising_ids(const std::vector<std::string>& ids) = 0;
    virtual void set_sdk_key(const std::string& key) = 0;
    virtual void initialize() = 0;
    virtual bool is_initialized() const = 0;

    virtual void create_banner(const std::string& unit, AdViewPosition position) = 0;
    virtual void set_banner_background_color(const std::string& unit, Color color) = 0;
    virtual void show_banner(const std::string& unit) = 0;
    virtual void hide_banner(const std::string& unit) = 0;
    virtual void destroy_banner(const std::string& unit) = 0;

    virtual void create_mrec(const std::string& unit, AdViewPosition position) = 0;
    virtual void create_mrec(const std::string& unit, float x_dp, float y_dp) = 0;
    virtual void show_mrec(const std::string& unit) = 0;
    virtual void hide_mrec(const std::string& unit) = 0;
    virtual void destroy_mrec(const std::string& unit) = 0;

    // Interstitial, rewarded and app-open ads. Showing one that is not ready fails
    // with a display-failed event.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool is_ready(AdFormat format, const std::string& unit) const = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;

    virtual float screen_density() const = 0;

    Signal<> sdk_initialized;
    Events& events(AdFormat f) { return events_[static_cast<int>(f)]; }

private:
    Events events_[5];
};

// The mediation's remote side and the device's behaviour around its ads (outside world).
struct MediationScript {
    AdScriptBook book;
    std::optional<double> start_after = 0.5;  // real s from initialize to the started event; none: never
    bool pause_app_around_full_screen = true;
    double view_retry_after = 10.0;  // real s before the SDK asks again for a banner or MREC without fill
};

class SimMediation : public Service, public MediationSdk {
public:
    static constexpr const char* kBackend = "Applovin";

    explicit SimMediation(Engine& engine);

    void set_test_device_advertising_ids(const std::vector<std::string>& ids) override;
    void set_sdk_key(const std::string& key) override;
    void initialize() override;
    bool is_initialized() const override { return initialized_; }
    void create_banner(const std::string& unit, AdViewPosition position) override;
    void set_banner_background_color(const std::string& unit, Color color) override;
    void show_banner(const std::string& unit) override;
    void hide_banner(const std::string& unit) override;
    void destroy_banner(const std::string& unit) override;
    void create_mrec(const std::string& unit, AdViewPosition position) override;
    void create_mrec(const std::string& unit, float x_dp, float y_dp) override;
    void show_mrec(const std::string& unit) override;
    void hide_mrec(const std::string& unit) override;
    void destroy_mrec(const std::string& unit) override;
    void load(AdFormat format, const std::string& unit) override;
    bool is_ready(AdFormat format, const std::string& unit) const override;
    void show(AdFormat format, const std::string& unit) override;
    float screen_density() const override;

    // ---- scripting ----
    AdScriptBook::LoadScript on_load(AdFormat f, std::optional<std::string> unit = std::nullopt);
    AdScriptBook::ShowScript on_show(AdFormat f, std::optional<std::string> unit = std::nullopt);
    SimMediation& start_after(std::optional<double> real_seconds);
    SimMediation& pause_app_around_full_screen(bool on);
    // For ads scripted to stay open: the reward notice / the close, delivered at
    // once, as if the SDK called back now. False if none is up.
    bool reward_showing(AdFormat format);
    bool close_showing(AdFormat format);
    // The loaded ads of that format expire, as real ones do after a while.
    void expire_loaded(AdFormat format);

private:
    struct FullScreen {
        bool loading = false, ready = false, on_screen = false, rewarded = false;
        int generation = 0;
        MediationAdInfo info;
        ShowTimeline timeline;
    };
    struct View {
        AdViewPosition position = AdViewPosition::BottomCenter;
        std::optional<std::pair<float, float>> point;
        bool visible = false, loaded = false, up = false, paid = false;
        int generation = 0;
        MediationAdInfo info;
    };
    using Key = std::pair<int, std::string>;  // format, unit

    FullScreen& slot(AdFormat f, const std::string& unit) { return full_screen_[{static_cast<int>(f), unit}]; }
    View* view(AdFormat f, const std::string& unit);
    void create_view(AdFormat f, const std::string& unit, View v);
    void load_view(AdFormat f, const std::string& unit);
    void show_view(AdFormat f, const std::string& unit);
    void hide_view(AdFormat f, const std::string& unit, const char* call);
    void put_up(AdFormat f, const std::string& unit, View& v);
    // Runs `step` after `delay` while the full-screen ad of that generation is on screen.
    void while_showing(double delay, AdFormat f, const std::string& unit, int generation,
                       void (SimMediation::*step)(AdFormat, const std::string&));
    void open_now(AdFormat f, const std::string& unit);
    void pay_now(AdFormat f, const std::string& unit);
    void reward_now(AdFormat f, const std::string& unit);
    void close_now(AdFormat f, const std::string& unit);

    Engine& engine_;
    MediationScript& script_;
    Journal& journal_;
    Deliveries& deliveries_;
    AdScreen& screen_;
    bool initialized_ = false, starting_ = false;
    int view_generation_ = 0;  // a view created anew never takes a late answer meant for the old one
    std::map<Key, FullScreen> full_screen_;
    std::map<Key, View> views_;
};

MediationSdk& mediation(Engine& engine);

}  // namespace plat::sdk
