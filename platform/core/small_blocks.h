#pragma once
// Small blocks of memory for the many small, equal things a scene is made of:
// objects, components, the life tokens their references share, the short lists
// they keep. Each size (in steps of 8 bytes, up to kLargest) has a list of free
// blocks carved from slabs that are kept for reuse, never handed back, so a
// scene built again after a reload takes the blocks the old one left. A block
// has no header: an object of 56 bytes takes 56, where the general allocator
// takes 64, and a life token takes 8 instead of 32.
//
// Each thread has lists of its own; a block freed on another thread than the one
// that gave it simply joins that thread's lists. Builds with the address
// sanitizer take every block from the general allocator, so that it still sees
// each use after free.
#include <cstddef>
#include <new>

namespace plat {

class SmallBlocks {
public:
    static constexpr std::size_t kLargest = 512;

    static void* allocate(std::size_t size);
    static void deallocate(void* block, std::size_t size) noexcept;
    // False in sanitizer builds, where every block is the general allocator's.
    static bool pooled();

    // This thread's: the slabs taken from the general allocator, and the bytes of
    // the blocks handed out of them and not given back (for measuring memory).
    struct Usage {
        std::size_t slab_bytes = 0;
        std::size_t in_use_bytes = 0;
    };
    static Usage usage();
};

// A standard allocator over SmallBlocks, for the short lists objects keep.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlocks::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace plat
