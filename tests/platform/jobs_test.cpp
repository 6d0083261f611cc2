// Flat lists and parallel-for jobs, inline and on worker threads.
#include "platform/jobs/jobs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/jobs/flat_list.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

// Checks plat::FlatList, which must be allocated before use and is released by hand, and
// plat::parallel_for, which runs an index range in batches behind a JobHandle. The JobsTest cases
// run once with no workers and once with three, and expect the same results from both. complete()
// is the point after which results may be read, and it is where an exception from a step comes
// out. The last test leaves the worker count alone and checks that the work waits for the handle.
struct Item {
    float t;
    int id;
};

TEST(FlatListTest, AddRemoveIndexAndRelease) {
    plat::FlatList<Item> list;
    EXPECT_THROW(list.add({0, 0}), plat::MissingReference);  // never allocated
    list.allocate(0);
    for (int i = 0; i < 10; ++i) list.add({i * 0.5f, i});  // grows past its first block
    list.remove_at(0);
    list.remove_at(4);  // the record that was at 5
    // The ids left are 1, 2, 3, 4, 6, 7, 8, 9: removal closes the gap and keeps the order, rather
    // than moving the last record into the hole.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[4].id, 6);
    EXPECT_EQ(list[7].id, 9);
    list[7].t = 2.25f;
    EXPECT_FLOAT_EQ(list.view()[7].t, 2.25f);
    EXPECT_THROW(list[8], plat::ArgumentOutOfRange);
    EXPECT_THROW(list.remove_at(8), plat::ArgumentOutOfRange);
    list.release();
    EXPECT_FALSE(list.is_created());
    EXPECT_THROW(list.size(), plat::MissingReference);
}

class JobsTest : public ::testing::TestWithParam<int> {
protected:
    JobsTest() : h(testsupport::scene_of([](plat::Engine&) {})) {
        h.boot();
        h.engine().service<plat::Jobs>().set_worker_count(GetParam());
    }
    plat::testing::Harness h;
};

TEST_P(JobsTest, EveryIndexRunsOnceAndFloatResultsMatchTheSerialOnes) {
    plat::FlatList<Item> items(0);
    for (int i = 0; i < 1000; ++i) items.add({i * 0.001f, 0});
    const float dt = 1.0f / 60;
    // The job writes through this view into the list's own records, so the list is released only
    // after complete().
    auto work = items.view();
    plat::JobHandle job = plat::parallel_for(static_cast<int>(work.size()), 3, [work, dt](int i) {
        work[static_cast<std::size_t>(i)].t = work[static_cast<std::size_t>(i)].t * 0.95f + dt;
        // Every id starts at 0, so a final 1 proves the index ran exactly once.
        work[static_cast<std::size_t>(i)].id += 1;
    });
    job.complete();
    EXPECT_TRUE(job.is_completed());
    for (int i = 0; i < 1000; ++i) {
        const float expected = i * 0.001f * 0.95f + dt;
        ASSERT_EQ(items[static_cast<std::size_t>(i)].id, 1) << i;
        // Exact comparison works because each element depends only on its own index, whichever
        // thread runs it.
        ASSERT_EQ(items[static_cast<std::size_t>(i)].t, expected) << i;  // bit for bit
    }
    items.release();
}

TEST_P(JobsTest, AFailingStepIsRaisedByCompleteOnce) {
    std::vector<int> hit(7, 0);
    // Batches of two are {0,1}, {2,3}, {4,5} and {6}. Step 4 marks its slot before throwing, so
    // only 5 stays 0.
    plat::JobHandle job = plat::parallel_for(7, 2, [&hit](int i) {
        hit[static_cast<std::size_t>(i)] = 1;
        if (i == 4) throw std::runtime_error("bad step");
    });
    EXPECT_THROW(job.complete(), std::runtime_error);
    EXPECT_NO_THROW(job.complete());
    // The rest of the failing batch is skipped; other batches still run.
    EXPECT_EQ(hit, (std::vector<int>{1, 1, 1, 1, 1, 0, 1}));
    // An empty range must complete without calling the body.
    plat::parallel_for(0, 1, [](int) { FAIL(); }).complete();
}

INSTANTIATE_TEST_SUITE_P(Pools, JobsTest, ::testing::Values(0, 3),
                         [](const auto& info) { return info.param == 0 ? "Inline" : "ThreeWorkers"; });

TEST(JobsInline, NothingRunsBeforeComplete) {
    plat::testing::Harness h(testsupport::scene_of([](plat::Engine&) {}));
    h.boot();
    int ran = 0;
    {
        plat::JobHandle job = plat::parallel_for(4, 1, [&ran](int) { ++ran; });
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(job.is_completed());
    }  // a handle going away waits for its job
    EXPECT_EQ(ran, 4);
}

}  // namespace
