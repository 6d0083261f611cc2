// The small-block pool that objects, components and life tokens come from: every
// size gets blocks of its own that do not overlap and are aligned as the general
// allocator would align them, and a freed block serves the next request of its size.
#include "platform/core/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/testing/harness.h"

namespace {

using plat::SmallBlocks;

TEST(SmallBlocks, BlocksOfEverySizeAreSeparateAndAligned) {
    struct Held {
        unsigned char* p;
        std::size_t size;
    };
    std::vector<Held> held;
    // Every size the pool serves, a few of each, and some beyond it.
    for (int round = 0; round < 3; ++round)
        for (std::size_t size = 1; size <= SmallBlocks::kLargest + 64; size += 3) {
            auto* p = static_cast<unsigned char*>(SmallBlocks::allocate(size));
            const auto at = reinterpret_cast<std::uintptr_t>(p);
            EXPECT_EQ(at % 8, 0u) << size;
            if (size % 16 == 0) {
                EXPECT_EQ(at % 16, 0u) << size;
            }
            std::memset(p, static_cast<int>(held.size() & 0xff), size);
            held.push_back({p, size});
        }
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t k = 0; k < held[i].size; ++k)
            ASSERT_EQ(held[i].p[k], static_cast<unsigned char>(i & 0xff)) << "block " << i << " overwritten";
        SmallBlocks::deallocate(held[i].p, held[i].size);
    }
}

TEST(SmallBlocks, AFreedBlockIsReusedAndCountedOnlyWhileInUse) {
    if (!SmallBlocks::pooled()) GTEST_SKIP() << "sanitizer builds use the general allocator";
    const auto before = SmallBlocks::usage();
    void* a = SmallBlocks::allocate(41);
    void* b = SmallBlocks::allocate(44);  // the same 48-byte class
    EXPECT_NE(a, b);
    EXPECT_EQ(SmallBlocks::usage().in_use_bytes, before.in_use_bytes + 96);
    SmallBlocks::deallocate(a, 41);
    EXPECT_EQ(SmallBlocks::allocate(48), a);
    SmallBlocks::deallocate(a, 48);
    SmallBlocks::deallocate(b, 44);
    EXPECT_EQ(SmallBlocks::usage().in_use_bytes, before.in_use_bytes);
}

// Objects and components are the pool's main users: what their references see
// across a destroy must not depend on where they live.
class Marker : public plat::Component {
public:
    double payload[40] = {};  // a component of some size
};

TEST(SmallBlocks, ReferencesToPooledObjectsAndComponentsReadAsNoneOnceDestroyed) {
    plat::testing::Harness h;
    h.boot();
    plat::Object& o = h.engine().create_object("Pooled");
    auto& early = o.add<Marker>();
    plat::Ref<Marker> before_destroy(&early);
    plat::Ref<plat::Object> object_ref = o.ref();
    h.engine().destroy(early);
    EXPECT_FALSE(before_destroy);
    plat::Ref<Marker> after_destroy(&early);  // taken in the same frame, after the destroy
    EXPECT_FALSE(after_destroy);
    EXPECT_TRUE(object_ref);
    h.steps(1);
    h.engine().destroy(o);
    h.steps(1);
    EXPECT_FALSE(object_ref);
    EXPECT_FALSE(before_destroy);
    EXPECT_TRUE(before_destroy.ever_set());
    // A new object in the freed blocks is not reached by the old references.
    plat::Object& next = h.engine().create_object("Next");
    next.add<Marker>();
    EXPECT_FALSE(object_ref);
    EXPECT_FALSE(before_destroy);
}

}  // namespace
