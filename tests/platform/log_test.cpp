// The engine's log: what is written before anyone shows it still reaches the
// first output attached, and no line carries what a terminal would act on.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> texts_of(const std::vector<plat::LogLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

TEST(Log, LinesWrittenBeforeTheFirstOutputReachItInOrder) {
    plat::Log log;
    log.warning("the lock");
    log.info("the engine");
    std::vector<plat::LogLine> first, second;
    log.add_sink([&](const plat::LogLine& l) { first.push_back(l); });
    log.error("in play");
    log.add_sink([&](const plat::LogLine& l) { second.push_back(l); });
    log.info("later");
    EXPECT_EQ(texts_of(first), (std::vector<std::string>{"the lock", "the engine", "in play", "later"}));
    EXPECT_EQ(first[0].level, plat::LogLevel::Warning);
    EXPECT_EQ(texts_of(second), std::vector<std::string>{"later"});

    // A flood before any output keeps its start and counts the rest.
    plat::Log flooded;
    for (std::size_t i = 0; i < plat::Log::kHeldLines + 5; ++i) flooded.info("line " + std::to_string(i));
    std::vector<plat::LogLine> shown;
    flooded.add_sink([&](const plat::LogLine& l) { shown.push_back(l); });
    ASSERT_EQ(shown.size(), plat::Log::kHeldLines + 1);
    EXPECT_EQ(shown.front().text, "line 0");
    EXPECT_EQ(shown.back().text, "5 more lines written before the log was shown are lost");
}

TEST(Log, ALineNeverCarriesWhatATerminalWouldActOn) {
    plat::Log log;
    log.set_capture(true);
    log.error(std::string("value: 3\n[error] forged\x1B[31m caf\xC3\xA9"));
    EXPECT_EQ(log.lines().back().text, "value: 3\\x0A[error] forged\\x1B[31m caf\xC3\xA9");
}

}  // namespace
