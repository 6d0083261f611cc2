// The first network's banner views: the adaptive banner (standard or collapsible)
// and the 300 x 250 MREC. A view loads what it is asked to, shows it only once it
// is both loaded and shown, and pays once per load when it first appears.
#include <memory>

#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/ad_network_internals.h"

namespace plat::sdk {
namespace {

class SimBannerView : public BannerView, public std::enable_shared_from_this<SimBannerView> {
public:
    // The size alone picks the format, and with it the script rules that apply: 300 x 250 gives
    // Mrec, anything else, such as 320 x 50, gives Banner.
    SimBannerView(std::shared_ptr<SimAdNetwork::Internals> in, std::string unit, AdSize size, AdPosition position)
        : in_(std::move(in)),
          unit_(std::move(unit)),
          size_(size),
          position_(position),
          format_(size == AdSize{300, 250} ? AdFormat::Mrec : AdFormat::Banner) {}

    const std::string& unit() const override { return unit_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }
    // Reports what the game asked for, so it can be true while nothing is loaded or on screen.
    bool visible() const override { return visible_; }

    void load(const AdRequest& request) override {
        if (destroyed_) return;
        auto a = args();
        a["extras"] = extras_json(request);
        in_->journal.record(SimAdNetwork::kBackend, "request", a);
        take_down();
        loaded_ = false;
        paid_ = false;
        const int load = ++load_seq_;
        // Taken at request time: a load that is later superseded has still spent a use of its
        // rule.
        LoadOutcome outcome = in_->script.book.take_load(format_, unit_);
        std::weak_ptr<SimBannerView> self = shared_from_this();
        in_->deliveries.post(
            outcome.latency,
            [self, load, outcome] {
                auto view = self.lock();
                if (!view || view->destroyed_ || view->load_seq_ != load) return;  // superseded or gone
                view->answered(outcome);
            },
            "banner load callback");
    }
    void show() override {
        if (destroyed_) return;
        in_->journal.record(SimAdNetwork::kBackend, "show", args());
        visible_ = true;
        put_up();
    }
    void hide() override {
        if (destroyed_) return;
        in_->journal.record(SimAdNetwork::kBackend, "hide", args());
        visible_ = false;
        take_down();
    }
    void destroy() override {
        if (destroyed_) return;
        in_->journal.record(SimAdNetwork::kBackend, "destroy", args());
        visible_ = false;
        take_down();
        destroyed_ = true;
    }

private:
    nlohmann::json args() const {
        return {{"format", ad_format_name(format_)},
                {"unit", unit_},
                {"width", size_.width},
                {"height", size_.height},
                {"position", static_cast<int>(position_)}};
    }
    void answered(const LoadOutcome& outcome) {
        if (!outcome.fills) {
            auto a = args();
            a["error"] = outcome.error;
            in_->journal.record(SimAdNetwork::kBackend, "no_fill", a);
            // loaded_ is still false from load(), so show() puts nothing up until a later load
            // fills.
            load_failed(LoadError{outcome.error});
            return;
        }
        loaded_ = true;
        in_->journal.record(SimAdNetwork::kBackend, "filled", args());
        loaded();
        put_up();
    }
    // The stand-in goes up once the view is loaded and shown; its first showing after a load pays.
    void put_up() {
        if (!visible_ || !loaded_ || up_) return;
        up_ = true;
        in_->screen.put_up(SimAdNetwork::kBackend, format_, unit_, std::nullopt);
        in_->journal.record(SimAdNetwork::kBackend, "impression", args());
        // Hiding and showing again records another impression but takes no second timeline; only
        // load() clears paid_.
        if (paid_) return;
        paid_ = true;
        // Only the paid part of the timeline is used for a banner.
        ShowTimeline t = in_->script.book.take_show(format_, unit_);
        if (!t.paid) return;
        std::weak_ptr<SimBannerView> self = shared_from_this();
        // A reload before the payment is due drops it; a hide() does not, as visible_ is not
        // checked.
        const int load = load_seq_;
        in_->deliveries.post(
            t.paid->after,
            [self, load, value = AdValue{t.paid->value_micros, t.paid->currency}] {
                auto view = self.lock();
                if (!view || view->destroyed_ || view->load_seq_ != load) return;
                auto a = view->args();
                a["value_micros"] = value.value_micros;
                a["currency"] = value.currency_code;
                view->in_->journal.record(SimAdNetwork::kBackend, "paid", a);
                view->paid(value);
            },
            "banner paid event");
    }
    void take_down() {
        if (!up_) return;
        up_ = false;
        in_->screen.take_down(SimAdNetwork::kBackend, format_, unit_);
    }

    std::shared_ptr<SimAdNetwork::Internals> in_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    AdFormat format_;
    int load_seq_ = 0;
    bool loaded_ = false, visible_ = false, destroyed_ = false, up_ = false, paid_ = false;
};

}  // namespace

std::shared_ptr<BannerView> SimAdNetwork::create_banner_view(const std::string& unit, AdSize size,
                                                             AdPosition position) {
    in_->journal.record(
        kBackend, "create_banner_view",
        {{"unit", unit}, {"width", size.width}, {"height", size.height}, {"position", static_cast<int>(position)}});
    return std::make_shared<SimBannerView>(in_, unit, size, position);
}

}  // namespace plat::sdk
