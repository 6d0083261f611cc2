// The simulated SDK services: main-thread delivery at the services phase, the
// journal kept in the outside world and in the data folder, remote configuration
// from the editable file, and client state that a relaunch starts again.
#include "platform/sdk/sdk_services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/engine.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/deliveries.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/remote_config_analytics.h"
#include "platform/sdk/remote_config_file.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

using plat::sdk::SimEventAnalytics;
using plat::sdk::SimRemoteConfigAnalytics;

// Runs the simulated SDK services inside a harness whose engine installs them and whose scene 0
// creates a single object. A test boots the harness, looks a service up on the engine, hands it
// work, and then moves time on with a step, advance_real or background, because callbacks and
// fetched values arrive only as time passes. Results are read back from the client, the journal or
// the log. After a relaunch the services are looked up again, since the client side starts afresh
// while the journal and the scripted server values carry over.
plat::testing::Harness MakeHarness() {
    return plat::testing::Harness([](plat::Engine& e) {
        plat::sdk::install_services(e);
        e.register_scene(0, [](plat::Engine& engine) { engine.create_object("Root"); });
    });
}

TEST(SdkDeliveries, CallbacksRunInALaterServicesPhaseInDueThenPostingOrder) {
    auto h = MakeHarness();
    h.boot();
    auto& d = h.engine().service<plat::sdk::Deliveries>();
    std::vector<std::string> order;
    // Posted first but due last, so the final order can only come from sorting by due time.
    d.post(0.05, [&] { order.push_back("late"); });
    d.post(0, [&] {
        order.push_back("now-1");
        // Posted while a delivery is running, so it has to wait for a later phase; otherwise it
        // would already show up after the first step.
        d.post(0, [&] { order.push_back("posted inside"); });
    });
    d.post(0, [&] { order.push_back("now-2"); });
    // A callback that throws is logged and must not stop the queue: the two entries still waiting
    // are delivered by the next step.
    d.post(0, [&] { throw std::runtime_error("broken callback"); });
    EXPECT_TRUE(order.empty());  // never inside the call that posted
    h.step(0.01);
    EXPECT_EQ(order, (std::vector<std::string>{"now-1", "now-2"}));
    EXPECT_TRUE(h.log().contains("broken callback"));
    // The clock reaches 0.11 in total, past the 0.05 of "late". "posted inside" was queued without
    // delay during the 0.01 step, so it is due earlier and runs first although it was posted after
    // "late".
    h.step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"now-1", "now-2", "posted inside", "late"}));  // due order
}

TEST(SdkDeliveries, TimePassingInTheBackgroundIsCaughtUpOnResume) {
    auto h = MakeHarness();
    h.boot();
    auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
    brew.ready_after(5);
    brew.start();
    // The 6 spent in the background exceed the 5 needed to become ready, and no further step is
    // taken before the check.
    h.background(6);
    EXPECT_TRUE(brew.is_initialized());
}

TEST(SdkJournal, ReceivedCallsSurviveARelaunchAndAreWrittenLineByLine) {
    auto h = MakeHarness();
    h.boot();
    // The argument's C++ type decides the recorded one: the std::int64_t is expected back as
    // "long".
    h.engine().service<SimEventAnalytics>().log_event("first",
                                                      {{"n", std::int64_t(3)}, {"x", 0.5}, {"s", std::string("t")}});
    h.relaunch(plat::testing::Exit::Kill);
    plat::sdk::attribution(h.engine()).track_ad_revenue(plat::sdk::AdRevenue("admob_sdk"));
    auto& journal = h.engine().service<plat::sdk::Journal>();
    auto calls = journal.calls_of("Firebase");
    // calls_of selects by back end, so the Adjust calls in the same journal do not count here.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].launch, 1);
    EXPECT_EQ(calls[0].args["parameters"][0], (nlohmann::json{{"name", "n"}, {"value", 3}, {"type", "long"}}));
    EXPECT_EQ(journal.launch(), 2);

    std::ifstream in(journal.file());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);  // Adjust start, first event, Adjust start, ad revenue
    EXPECT_EQ(lines[1]["call"], "log_event");
    EXPECT_EQ(lines[2]["launch"], 2);
    EXPECT_EQ(lines[3]["args"]["source"], "admob_sdk");
}

TEST(SdkRemoteConfig, ServerValuesComeFromTheFileAndTheScriptAndReachTheClientOnDelivery) {
    auto h = MakeHarness();
    h.boot();
    auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
    EXPECT_EQ(brew.remote_value("A", "dflt"), "dflt");  // nothing fetched yet
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // update is requested. B stands here as 12 and in the script as "script", which shows that the
    // script wins.
    std::ofstream(h.data_dir() / "remote_config.json") << R"({"A": "file", "B": 12, "C": true})";
    brew.remote({{"B", "script"}});
    bool called = false;
    brew.request_remote_config_update([&] { called = true; });
    EXPECT_EQ(brew.remote_value("A", "dflt"), "dflt");
    h.advance_real(0.2);
    ASSERT_TRUE(called);
    EXPECT_EQ(brew.remote_value("A", "dflt"), "file");
    EXPECT_EQ(brew.remote_value("B", "dflt"), "script");
    // Values reach the client as text, so the JSON true reads as "true".
    EXPECT_EQ(brew.remote_value("C", "dflt"), "true");
    EXPECT_EQ(brew.remote_value("D", "dflt"), "dflt");

    // A relaunch keeps the server (script and file) but the client must fetch again.
    h.relaunch(plat::testing::Exit::Kill);
    // Looked up again because brew refers to the client of the launch that was killed.
    auto& again = h.engine().service<SimRemoteConfigAnalytics>();
    EXPECT_FALSE(again.is_initialized());
    EXPECT_EQ(again.remote_value("B", "dflt"), "dflt");
    EXPECT_EQ(again.script().remote.at("B"), "script");
}

TEST(SdkRemoteConfig, WithoutAFileThereAreNoRemoteValues) {
    auto h = MakeHarness();
    h.boot();
    auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
    brew.request_remote_config_update({});
    h.advance_real(0.2);
    EXPECT_EQ(brew.remote_value("InterAdsGapTime", "20"), "20");
    // A missing file is an ordinary state, not an error, so nothing is logged about it.
    EXPECT_FALSE(h.log().contains("Remote configuration"));
}

TEST(SdkRemoteConfig, AValueThatCannotBeReadCostsOnlyItselfAndLongValuesStayOutOfTheJournal) {
    auto h = MakeHarness();
    h.boot();
    // The brackets balance, so this is well-formed JSON that fails on its depth alone: 100000
    // levels against a limit of 16.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string big(40 * 1024, 'b');
    std::ofstream(h.data_dir() / "remote_config.json")
        << "{\"A\": \"kept\", \"deep\": " + deep + ", \"B\": 5, \"big\": \"" + big + "\"}";
    auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
    brew.request_remote_config_update({});
    h.advance_real(0.2);
    EXPECT_EQ(brew.remote_value("A", "-"), "kept");
    EXPECT_EQ(brew.remote_value("B", "-"), "5");
    EXPECT_EQ(brew.remote_value("deep", "-"), "-");
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 40960 bytes.
    EXPECT_TRUE(brew.remote_value("big", "-") == big);  // served whole to the game
    const std::string file = (h.data_dir() / "remote_config.json").string();
    EXPECT_TRUE(h.log().has_warning("Remote configuration: the value \"deep\" of " + file +
                                    " is dropped: nests objects and arrays deeper than 16 levels"));
    // The file holds four names (A, deep, B, big); dropping "deep" leaves three.
    EXPECT_TRUE(
        h.log().has_error("Remote configuration file " + file + ": 1 value dropped; serving the 3 values that read"));
    // The journal carries the start of the long value only.
    std::ifstream in(h.engine().service<plat::sdk::Journal>().file());
    // The whole value takes 40960 bytes, so a line that carried it in full could not stay under
    // 8192.
    for (std::string line; std::getline(in, line);) EXPECT_LT(line.size(), 8 * 1024u);

    // A stray byte, a number past any range and a cut-off end: what reads is still
    // served, and the line says the file was read rather than that it could not be.
    std::ofstream(h.data_dir() / "remote_config.json", std::ios::trunc)
        << "{\"A\": \"caf\xFF\", \"huge\": 1e999, \"B\": 6, \"cut\": [1";
    // Cleared so that the error count below covers the second read only.
    h.log().clear();
    brew.request_remote_config_update({});
    h.advance_real(0.2);
    // The single byte FF comes back as U+FFFD, which is EF BF BD in UTF-8, and the rest of the
    // value is kept.
    EXPECT_EQ(brew.remote_value("A", "-"), "caf\xEF\xBF\xBD");
    EXPECT_EQ(brew.remote_value("B", "-"), "6");
    EXPECT_TRUE(h.log().has_warning("Remote configuration: the value \"huge\" of " + file +
                                    " is dropped: holds a number out of range (1e999)"));
    const auto errors = h.log().texts(plat::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // rest of the message open.
    EXPECT_EQ(errors[0].rfind("Remote configuration file " + file + ": holds bytes that are not valid UTF-8", 0), 0u)
        << errors[0];
    // "huge" is out of range and "cut" ends inside its array, which leaves A and B.
    EXPECT_NE(errors[0].find("2 values dropped; serving the 2 values that read"), std::string::npos) << errors[0];
}

TEST(SdkRemoteConfig, WhatIsNotAConfigurationFileServesNoValuesAtOnce) {
    for (const auto& kind : testsupport::hostile_files(plat::sdk::RemoteConfigFile::kMaxBytes)) {
        SCOPED_TRACE(kind.name);
        // A new harness for each kind keeps the count of exactly one error free of earlier rounds.
        auto h = MakeHarness();
        h.boot();
        const auto file = h.data_dir() / "remote_config.json";
        kind.make(file);
        auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
        bool called = false;
        brew.request_remote_config_update([&] { called = true; });
        h.advance_real(0.2);
        // The callback runs even when the read fails, so a caller waiting for the update is not
        // left hanging.
        EXPECT_TRUE(called);
        EXPECT_EQ(brew.remote_value("InterAdsGapTime", "20"), "20");
        auto errors = h.log().texts(plat::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Remote configuration: cannot read " + file.string() + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(kind.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("; serving no values"), std::string::npos) << errors[0];
    }
    // A link to a regular file is read like the file (a person may keep it elsewhere).
    auto h = MakeHarness();
    h.boot();
    std::ofstream(h.data_dir() / "kept-elsewhere.json") << R"({"InterAdsGapTime": "45"})";
    std::filesystem::create_symlink(h.data_dir() / "kept-elsewhere.json", h.data_dir() / "remote_config.json");
    auto& brew = h.engine().service<SimRemoteConfigAnalytics>();
    brew.request_remote_config_update({});
    h.advance_real(0.2);
    EXPECT_EQ(brew.remote_value("InterAdsGapTime", "20"), "45");
}

TEST(SdkEventAnalytics, TheDependencyCheckReportsItsScriptedOutcomeOnce) {
    auto h = MakeHarness();
    h.boot();
    auto& fb = h.engine().service<SimEventAnalytics>();
    fb.dependency_result(plat::sdk::DependencyStatus::UpdateRequired).after(0.5);
    std::vector<std::string> results;
    fb.check_and_fix_dependencies([&](plat::sdk::DependencyStatus s) { results.push_back(dependency_status_name(s)); });
    h.advance_real(0.4);
    EXPECT_TRUE(results.empty());
    // 0.4 falls short of the scripted 0.5; with this 0.2 the total is 0.6.
    h.advance_real(0.2);
    EXPECT_EQ(results, (std::vector<std::string>{"UpdateRequired"}));
}

}  // namespace
