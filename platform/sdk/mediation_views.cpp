// The mediation's banner and MREC views: created once per unit, loaded at once,
// asked again after a while when there was no fill, shown and hidden on request,
// and paid once per load when first on screen.
#include "platform/scene/engine.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/mediation.h"

namespace plat::sdk {

namespace {
// The unnamed namespace keeps this helper local, so it does not clash with the one of the same
// name in mediation.cpp.
nlohmann::json args(AdFormat f, const std::string& unit) { return {{"format", ad_format_name(f)}, {"unit", unit}}; }
}  // namespace

// Returns null for a unit that was not created or has been destroyed. Delayed work looks the view
// up again through here instead of keeping a pointer, since the entry may be erased in the
// meantime.
SimMediation::View* SimMediation::view(AdFormat f, const std::string& unit) {
    auto it = views_.find({static_cast<int>(f), unit});
    return it == views_.end() ? nullptr : &it->second;
}

// Creating a unit again replaces its view entirely: the new one starts hidden and unloaded and
// needs its own show call.
void SimMediation::create_view(AdFormat f, const std::string& unit, View v) {
    auto a = args(f, unit);
    if (v.point) {
        a["x_dp"] = v.point->first;
        a["y_dp"] = v.point->second;
    } else {
        a["position"] = static_cast<int>(v.position);
    }
    journal_.record(kBackend, "create", a);
    // Must come before the entry is replaced: the new view has up false, so nothing later would
    // take the old one off the screen.
    if (View* old = view(f, unit); old && old->up) screen_.take_down(kBackend, f, unit);
    // The counter is shared by all views. A banner gets 1, an MREC 2 and the banner created again
    // 3, so an answer still carrying 1 is dropped.
    v.generation = ++view_generation_;
    views_[{static_cast<int>(f), unit}] = v;
    load_view(f, unit);
}

void SimMediation::load_view(AdFormat f, const std::string& unit) {
    View* v = view(f, unit);
    if (!v) return;
    journal_.record(kBackend, "request", args(f, unit));
    const int generation = v->generation;
    // The outcome is fixed at the request; only its delivery waits for the latency.
    LoadOutcome outcome = script_.book.take_load(f, unit);
    deliveries_.post(
        outcome.latency,
        [this, f, unit, generation, outcome] {
            View* v = view(f, unit);
            if (!v || v->generation != generation) return;  // destroyed or created anew
            if (!outcome.fills) {
                auto a = args(f, unit);
                a["error"] = outcome.error;
                journal_.record(kBackend, "no_fill", a);
                events(f).load_failed(unit, MediationError{204, outcome.error});
                // With the default 10 s, a no-fill delivered at 1 s leads to a new request at 11
                // s. This repeats without limit until a load fills or the view is destroyed or
                // replaced.
                deliveries_.post(
                    script_.view_retry_after,
                    [this, f, unit, generation] {
                        if (View* again = view(f, unit); again && again->generation == generation) load_view(f, unit);
                    },
                    "mediation view retry");
                return;
            }
            v->loaded = true;
            v->paid = false;
            v->info = MediationAdInfo{outcome.network, 0.0, unit};
            auto a = args(f, unit);
            a["network"] = outcome.network;
            journal_.record(kBackend, "filled", a);
            events(f).loaded(unit, v->info);
            put_up(f, unit, *v);
        },
        "mediation view load callback");
}

// Called both when a load fills and when the game shows the view, because either may come first.
// Whichever completes the pair of visible and loaded puts the view up.
void SimMediation::put_up(AdFormat f, const std::string& unit, View& v) {
    if (!v.visible || !v.loaded || v.up) return;
    v.up = true;
    screen_.put_up(kBackend, f, unit, std::nullopt);
    journal_.record(kBackend, "impression", args(f, unit));
    // Hiding and showing again records another impression but stops here, so one load pays at most
    // once.
    if (v.paid) return;
    v.paid = true;
    ShowTimeline t = script_.book.take_show(f, unit);
    if (!t.paid) return;
    // Converted to double before dividing, so amounts under a dollar survive: 1500 micros gives
    // 0.0015.
    v.info.revenue = static_cast<double>(t.paid->value_micros) / 1e6;
    const int generation = v.generation;
    deliveries_.post(
        t.paid->after,
        [this, f, unit, generation] {
            View* v = view(f, unit);
            // Only the generation is checked, so a view hidden before the payment falls due still
            // reports it, while a destroyed or replaced one does not.
            if (!v || v->generation != generation) return;
            auto a = args(f, unit);
            a["revenue"] = v->info.revenue;
            a["network"] = v->info.network_name;
            journal_.record(kBackend, "paid", a);
            events(f).revenue_paid(unit, v->info);
        },
        "mediation view paid event");
}

void SimMediation::show_view(AdFormat f, const std::string& unit) {
    journal_.record(kBackend, "show", args(f, unit));
    if (View* v = view(f, unit)) {
        // Remembered even when nothing has loaded yet; the view then appears as soon as its load
        // fills. An unknown unit is only journaled.
        v->visible = true;
        put_up(f, unit, *v);
    }
}

// Serves both hide and destroy; `call` is the name written to the journal and also decides whether
// the view is erased.
void SimMediation::hide_view(AdFormat f, const std::string& unit, const char* call) {
    journal_.record(kBackend, call, args(f, unit));
    View* v = view(f, unit);
    if (!v) return;
    // Also cancels a show still waiting for its load: a later fill finds the view not visible and
    // leaves it off the screen. The loaded ad is kept for the next show.
    v->visible = false;
    if (v->up) screen_.take_down(kBackend, f, unit);
    v->up = false;
    // Compared as text, since == on two char pointers would compare addresses. Erasing also ends
    // pending retries, which no longer find the view.
    if (std::string_view(call) == "destroy") views_.erase({static_cast<int>(f), unit});
}

void SimMediation::create_banner(const std::string& unit, AdViewPosition position) {
    View v;
    v.position = position;
    create_view(AdFormat::Banner, unit, v);
}
// Journaled only; the colour is not stored in the view, and the unit need not exist.
void SimMediation::set_banner_background_color(const std::string& unit, Color c) {
    journal_.record(kBackend, "banner_background", {{"unit", unit}, {"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}
void SimMediation::show_banner(const std::string& unit) { show_view(AdFormat::Banner, unit); }
void SimMediation::hide_banner(const std::string& unit) { hide_view(AdFormat::Banner, unit, "hide"); }
void SimMediation::destroy_banner(const std::string& unit) { hide_view(AdFormat::Banner, unit, "destroy"); }

void SimMediation::create_mrec(const std::string& unit, AdViewPosition position) {
    View v;
    v.position = position;
    create_view(AdFormat::Mrec, unit, v);
}
// Setting the point makes create_view journal x_dp and y_dp; the position keeps its default and is
// not journaled.
void SimMediation::create_mrec(const std::string& unit, float x_dp, float y_dp) {
    View v;
    v.point = std::make_pair(x_dp, y_dp);
    create_view(AdFormat::Mrec, unit, v);
}
void SimMediation::show_mrec(const std::string& unit) { show_view(AdFormat::Mrec, unit); }
void SimMediation::hide_mrec(const std::string& unit) { hide_view(AdFormat::Mrec, unit, "hide"); }
void SimMediation::destroy_mrec(const std::string& unit) { hide_view(AdFormat::Mrec, unit, "destroy"); }

}  // namespace plat::sdk
