// The feedback link's setting: the link it makes, and files it refuses with a
// line naming the file and the field, after which the button opens nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/install.h"
#include "interface/FeedbackSetting.h"
#include "interface/UIManager.h"
#include "platform/assets/assets.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

// The address replaces {0} in the form. When either half is unusable the result is an empty
// string, never a half-made link.
TEST(FeedbackSetting, MakesTheMailLinkFromTheAddressAndTheForm) {
    auto s =
        ReadFeedbackSetting(R"({"supportEmail": "help@example.org", "linkFormat": "mailto:{0}?subject=&body="})", "a");
    EXPECT_EQ(s->Link(), "mailto:help@example.org?subject=&body=");
    EXPECT_EQ((FeedbackSetting{"", "mailto:{0}"}.Link()), "") << "no address, no link";
    EXPECT_EQ((FeedbackSetting{"a@b.c", "mailto:"}.Link()), "") << "a form without a place for the address";
}

TEST(FeedbackSetting, RefusesAnythingButAnObjectOfTheTwoTexts) {
    // Each row pairs a file's text with the start of the message it must cause. Where the row
    // stops at "F.asset: ", only the file name is pinned and the wording of the reason is left
    // free.
    const std::pair<std::string, std::string> cases[] = {
        {"", "F.asset: "},
        {R"({"supportEmail": "a@b.c", "linkFormat": "mailto:{0})", "F.asset: "},  // truncated
        {"\x01\xff garbage", "F.asset: "},
        {R"(["a@b.c"])", "F.asset: expected an object"},
        {R"({"supportEmail": "a@b.c"})", "F.asset: field linkFormat: missing"},
        {R"({"supportEmail": 7, "linkFormat": "x"})", "F.asset: field supportEmail: "},
        {R"({"supportEmail": "a", "linkFormat": "x", "cc": "y"})", "F.asset: field cc: unknown field"},
        {"{\"supportEmail\": \"\xc3\x28\", \"linkFormat\": \"x\"}", "F.asset: "},  // invalid UTF-8
        {R"({"supportEmail": {"a": "b"}, "linkFormat": "x"})", "F.asset: "},       // nested past the limit
        {std::string(20000, '[') + std::string(20000, ']'), "F.asset: "},
    };
    for (const auto& [text, start] : cases) {
        try {
            ReadFeedbackSetting(text, "F.asset");
            // Cut to 60 characters so that the row of 40000 brackets cannot flood the report.
            ADD_FAILURE() << "accepted: " << text.substr(0, 60);
        } catch (const plat::AssetError& e) {
            // rfind from position 0 can match only at the very start, which makes it a prefix
            // test. An exception of another type is not caught here and fails the test.
            EXPECT_EQ(std::string(e.what()).rfind(start, 0), 0u) << e.what();
        }
    }
}

TEST(FeedbackSetting, AnUnreadableSettingLeavesTheButtonWithoutALinkAndSaysSoOnceAProcess) {
    testsupport::TempDir root;
    // The whole asset tree is copied so that the full game can boot; the setting is then
    // overwritten with truncated JSON and is the one file that differs.
    std::filesystem::copy(std::filesystem::path(MILESTONES_SOURCE_DIR) / "Assets", root / "Assets",
                          std::filesystem::copy_options::recursive);
    testsupport::write_file(root / FeedbackSetting::kAddress, "{\"supportEmail\": ");
    plat::testing::HarnessOptions o;
    o.asset_root = root.path();
    plat::testing::Harness h(&content::install, o);
    const auto errors = [&] { return h.log().texts(plat::LogLevel::Error); };
    h.boot();
    h.steps(3);
    EXPECT_EQ(UIManager::Instance()->feedbackLink, "");
    // ASSERT, since the checks below read errors()[0].
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].rfind(std::string("FeedbackSetting: ") + FeedbackSetting::kAddress + ": malformed JSON", 0),
              0u)
        << errors()[0];
    EXPECT_NE(errors()[0].find("the feedback button opens nothing"), std::string::npos) << errors()[0];
    // The next level's scene builds the interface again: nothing new to say.
    h.engine().load_scene(0);
    h.steps(3);
    ASSERT_TRUE(UIManager::Instance());
    // Still one line, not two: the reload did not report the same file again.
    EXPECT_EQ(errors().size(), 1u);
    // A new process (with a log of its own) says it again.
    h.relaunch();
    h.steps(3);
    // The count starts from nothing in the new log, so 1 means the line was written again; 0 would
    // mean that the once-only mark had outlived the relaunch.
    EXPECT_EQ(errors().size(), 1u);
}

TEST(FeedbackSetting, TheShippedSettingReads) {
    plat::testing::Harness h;
    auto setting = LoadFeedbackSetting(h.engine());
    ASSERT_NE(setting, nullptr);
    // Checks the scheme alone, so the address can change freely. It still proves that there is an
    // address and a place for it, as Link() is empty without them.
    EXPECT_EQ(setting->Link().rfind("mailto:", 0), 0u);
}

}  // namespace
