#pragma once
// What a simulated ad network does when the game asks it for ads: for each format
// (and, if wanted, one unit) whether a load fills and how long it takes, and how a
// shown ad plays out: when it opens, when the reward notice comes, when it closes,
// what it pays, or that it fails to show. The book lives in the outside world with
// the rest of the network's remote side, so a script holds across relaunches.
//
// A later rule wins over an earlier one; a rule given a number of uses stops
// applying once they are spent. Without a matching rule the defaults hold, which
// are those of a person's run: every load fills after half a second and every
// shown ad plays its format's default timeline (a rewarded ad rewards).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/sdk/ad_values.h"

namespace plat::sdk {

struct LoadOutcome {
    bool fills = true;
    double latency = 0.5;              // real seconds from the request to the answer
    std::string error = "No fill";     // the load error's text when it does not fill
    std::string network = "NetworkA";  // the serving network's name (mediation reports it)
};

struct PaidEvent {
    double after = 0.2;  // real seconds after the show
    std::int64_t value_micros = 1500;
    std::string currency = "USD";
};

// Times are real seconds after the show was asked for; none means it never happens
// (a close that never comes keeps the ad open until a test closes it).
struct ShowTimeline {
    std::optional<double> opened = 0.1;
    std::optional<double> reward;  // rewarded ads only
    std::optional<double> closed = 3.0;
    std::optional<PaidEvent> paid = PaidEvent{};
    std::optional<std::string> fails;  // the show fails with this text; nothing else happens

    // The length of the stand-in on screen, when it closes by itself.
    std::optional<double> length() const;
};

ShowTimeline default_timeline(AdFormat f);

class AdScriptBook {
public:
    struct LoadRule {
        AdFormat format;
        std::optional<std::string> unit;
        LoadOutcome outcome;
        std::optional<int> uses;
    };
    struct ShowRule {
        AdFormat format;
        std::optional<std::string> unit;
        ShowTimeline timeline;
        std::optional<int> uses;
    };

    // Builders of one rule; the rule takes effect as soon as it is made.
    class LoadScript {
    public:
        explicit LoadScript(LoadRule& r) : r_(r) {}
        LoadScript& fills(double latency = 0.5);
        LoadScript& fails(std::string error = "No fill", double latency = 0.5);
        LoadScript& network(std::string name);
        LoadScript& times(int n);

    private:
        LoadRule& r_;
    };
    class ShowScript {
    public:
        explicit ShowScript(ShowRule& r) : r_(r) {}
        ShowScript& opened(double t);
        ShowScript& reward(double t);
        ShowScript& no_reward();
        ShowScript& closed(double t);
        ShowScript& stays_open();  // until the test closes it
        ShowScript& paid(std::int64_t micros, std::string currency = "USD", double t = 0.2);
        ShowScript& unpaid();
        ShowScript& fails(std::string error = "Ad failed to show");
        ShowScript& times(int n);

    private:
        ShowRule& r_;
    };

    LoadScript on_load(AdFormat f, std::optional<std::string> unit = std::nullopt);
    ShowScript on_show(AdFormat f, std::optional<std::string> unit = std::nullopt);

    // The outcome of the next load or show of `unit`, spending a use of its rule.
    LoadOutcome take_load(AdFormat f, const std::string& unit);
    ShowTimeline take_show(AdFormat f, const std::string& unit);

private:
    // Deques: a builder's reference stays valid while later rules are added.
    std::deque<LoadRule> loads_;
    std::deque<ShowRule> shows_;
};

}  // namespace plat::sdk
