// Outside files are read only when they are regular files within their size
// limit; whatever else stands in their place is refused at once, with a reason.
#include "platform/io/outside_file.h"

#include <gtest/gtest.h>

#include "tests/support/hostile_files.h"

namespace {

TEST(OutsideFile, ReadsARegularFileWholeAndCallsAnAbsentOneMissing) {
    testsupport::TempDir dir;
    testsupport::write_file(dir / "a.json", std::string("{\"k\": 1}\0tail", 13));
    auto f = plat::read_outside_file(dir / "a.json", 13);
    ASSERT_TRUE(f.read()) << f.problem;
    EXPECT_EQ(f.text, std::string("{\"k\": 1}\0tail", 13));

    EXPECT_TRUE(plat::read_outside_file(dir / "absent.json", 100).missing());
    EXPECT_TRUE(plat::read_outside_file(dir / "no-folder" / "a.json", 100).missing());
    // A link to a regular file is that file.
    std::filesystem::create_symlink("a.json", dir / "link.json");
    EXPECT_TRUE(plat::read_outside_file(dir / "link.json", 13).read());
}

TEST(OutsideFile, RefusesWhatIsNotARegularFileWithinItsLimitWithoutBlocking) {
    for (const auto& kind : testsupport::hostile_files(64)) {
        SCOPED_TRACE(kind.name);
        testsupport::TempDir dir;
        const auto path = dir / "thing.json";
        kind.make(path);
        auto f = plat::read_outside_file(path, 64);
        EXPECT_TRUE(f.refused());
        EXPECT_NE(f.problem.find(kind.reason), std::string::npos) << f.problem;
        EXPECT_TRUE(f.text.empty());
        EXPECT_EQ(plat::non_regular_kind(path).empty(), std::string(kind.name) == "an oversized file");
    }
}

}  // namespace
