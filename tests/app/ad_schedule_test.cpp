// A few levels by the built-in player with a taste for ads, on the shipped ad
// settings and the simulated networks' defaults: the journal shows the ads asked
// for, shown and seen under the ad manager's schedule, and the ad gates, the win
// panel's multiplier, a revive and an upgrade card pay out. What the player
// reports having seen agrees with what the networks say they showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/play.h"
#include "content/install.h"
#include "platform/scene/engine.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

struct Session {
    testsupport::TempDir data{"milestones-ad-schedule"};
    std::vector<app::LevelRecord> levels;
    app::PlaySummary summary;
    std::vector<json> journal;  // the data folder's sdk_events.jsonl

    // `after_frame` runs after every frame, as the person holding the phone.
    void play(int count, double skill, bool buysCards = false,
              const std::function<void(plat::Engine&)>& after_frame = {}) {
        plat::EngineConfig cfg;
        cfg.data_dir = data.path();
        cfg.asset_root = MILESTONES_SOURCE_DIR;
        cfg.keep_records = false;  // as the executable plays: the file is what is read back
        plat::Engine engine(cfg);
        content::install(engine);
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        {
            app::Report report({}, nowhere, nowhere);
            app::PlayConfig config{.levels = count,
                                   .fps = 60,
                                   .player = {.skill = skill, .adTaste = 1.0, .buysCards = buysCards, .seed = 5},
                                   .onLevel = [this](const app::LevelRecord& r) { levels.push_back(r); }};
            summary = app::play_levels(engine, config, report, [&] {
                          if (after_frame) after_frame(engine);
                      }).summary;
        }
        std::fclose(nowhere);
        std::ifstream in(data / "sdk_events.jsonl");
        for (std::string line; std::getline(in, line);) journal.push_back(json::parse(line));
    }
    // The journal's lines of an ad network's call for one format.
    std::vector<json> of(const std::string& call, const std::string& format) const {
        std::vector<json> out;
        for (auto& l : journal)
            if ((l["backend"] == "Admob" || l["backend"] == "Applovin") && l["call"] == call &&
                l["args"].value("format", "") == format)
                out.push_back(l);
        return out;
    }
    // Impressions of a format the networks journaled in frames (after, upto].
    int impressions(const std::string& format, std::int64_t after = -1, std::int64_t upto = INT64_MAX) const {
        int n = 0;
        for (auto& l : of("impression", format)) n += l["frame"] > after && l["frame"] <= upto;
        return n;
    }
    std::vector<int> by_format(const app::AdsSeen& a) const {
        return {a.appOpen, a.banner, a.mrec, a.interstitial, a.rewarded};
    }
    std::vector<int> impressions_by_format(std::int64_t after = -1, std::int64_t upto = INT64_MAX) const {
        std::vector<int> out;
        for (const char* f : {"AppOpen", "Banner", "Mrec", "Interstitial", "Rewarded"})
            out.push_back(impressions(f, after, upto));
        return out;
    }

    // The ads the player saw, by format, are the impressions the networks journaled:
    // in all, and each level's since the level before it ended; the levels' columns
    // add up to the summary's.
    void expect_ads_agree_with_the_journal() const {
        EXPECT_EQ(by_format(summary.ads), impressions_by_format());
        std::int64_t after = -1;
        app::AdsSeen rows;
        for (auto& r : levels) {
            EXPECT_EQ(by_format(r.ads), impressions_by_format(after, r.endFrame)) << "level " << r.counter;
            after = r.endFrame;
            rows += r.ads;
        }
        EXPECT_EQ(by_format(rows), by_format(summary.ads));
        EXPECT_GT(summary.ads.mrec, 0) << "the win panels' MRECs are among them";
    }
};

TEST(AdSchedule, AFewLevelsShowEveryFormatUnderTheScheduleAndTheAdsPayOut) {
    Session s;
    s.play(6, 0.2);  // a clumsy player: some levels fail and are skipped by ad
    ASSERT_EQ(s.levels.size(), 6u);

    for (const char* format : {"Interstitial", "Rewarded", "Banner", "Mrec"}) {
        EXPECT_FALSE(s.of("request", format).empty()) << format;
        EXPECT_FALSE(s.of("impression", format).empty()) << format;
    }
    // Interstitials keep their gap: none in the first 20 s, and 20 s or more
    // between the close of one and the show of the next (the clock runs at one
    // game second a real second while no panel pauses it).
    const auto shows = s.of("show", "Interstitial"), closes = s.of("closed", "Interstitial");
    ASSERT_FALSE(shows.empty());
    EXPECT_GE(shows.front()["time"].get<double>(), 20.0);
    for (std::size_t i = 1; i < shows.size() && i - 1 < closes.size(); ++i)
        EXPECT_GE(shows[i]["time"].get<double>() - closes[i - 1]["time"].get<double>(), 20.0 - 0.1) << i;
    // The resume after every full-screen ad is the app-open request it skips.
    EXPECT_TRUE(s.of("show", "AppOpen").empty());

    // What the rewarded ads paid: the multiplied win reward, a revive, and the gates.
    int multiplied = 0, revived = 0;
    for (auto& r : s.levels) {
        multiplied += r.result == "won" && r.reward > 50;
        revived += r.result == "skipped";
    }
    EXPECT_GT(multiplied, 0);
    EXPECT_GT(revived, 0);
    const int rewards = static_cast<int>(s.of("reward", "Rewarded").size());
    EXPECT_GT(rewards, multiplied + revived) << "the ad gates on the track paid too";
    s.expect_ads_agree_with_the_journal();
}

TEST(AdSchedule, ShortOfCashItBuysACardByAdAndComingBackToTheAppItSeesAnAppOpenAd) {
    Session s;
    // Half a minute in, the player leaves the app for a moment and comes back: an app-open ad greets her.
    s.play(2, 1.0, true, [](plat::Engine& e) {
        const auto frame = e.frame_count();
        if (frame == 1800 || frame == 1801) e.post_app_pause(frame == 1800);
    });
    ASSERT_EQ(s.levels.size(), 2u);
    // A fresh install has no cash: the card before the first level is paid for by an ad.
    EXPECT_EQ(s.levels[0].cardsBought, 1);
    EXPECT_GE(s.levels[0].ads.rewarded, 1);
    int byAd = 0;
    for (auto& l : s.journal) {
        if (l["call"] != "log_event" || l["args"].value("name", "") != "itemPurchased") continue;
        std::string line = l.dump();
        std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
        byAd += line.find("rewardedad") != std::string::npos;
    }
    EXPECT_GE(byAd, 1) << "the purchase is reported as paid by an ad";
    EXPECT_GE(s.summary.ads.appOpen, 1);
    s.expect_ads_agree_with_the_journal();
}

}  // namespace
