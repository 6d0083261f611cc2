#include "platform/core/small_blocks.h"

#include <cstdint>

namespace plat {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 8;
constexpr std::size_t kClasses = SmallBlocks::kLargest / kStep;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// One thread's free lists and the slab it is carving. Plain data, so a thread
// pays nothing to set it up or tear it down; what it holds at exit stays.
struct Lists {
    FreeBlock* free[kClasses];
    char* slab_next;
    char* slab_end;
    std::size_t slab_bytes;
    std::size_t in_use_bytes;
};
thread_local Lists t_lists;

std::size_t class_of(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

void* carve(std::size_t block) {
    Lists& l = t_lists;
    // A block whose size is a multiple of 16 may hold something aligned to 16, as
    // the general allocator would give it: it starts on a multiple of 16.
    auto at = reinterpret_cast<std::uintptr_t>(l.slab_next);
    if (block % 16 == 0) at += at % 16;  // slabs start aligned, so this is 0 or 8
    if (l.slab_next == nullptr || at + block > reinterpret_cast<std::uintptr_t>(l.slab_end)) {
        // The rest of the old slab is too short for this size: it stays unused.
        l.slab_next = static_cast<char*>(::operator new (kSlabBytes, std::align_val_t{16}));
        l.slab_end = l.slab_next + kSlabBytes;
        l.slab_bytes += kSlabBytes;
        at = reinterpret_cast<std::uintptr_t>(l.slab_next);
    }
    l.slab_next = reinterpret_cast<char*>(at + block);
    return reinterpret_cast<void*>(at);
}

}  // namespace

void* SmallBlocks::allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t c = class_of(size);
    Lists& l = t_lists;
    l.in_use_bytes += (c + 1) * kStep;
    if (FreeBlock* b = l.free[c]) {
        l.free[c] = b->next;
        return b;
    }
    return carve((c + 1) * kStep);
}

void SmallBlocks::deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = class_of(size);
    Lists& l = t_lists;
    l.in_use_bytes -= (c + 1) * kStep;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.free[c];
    l.free[c] = b;
}

bool SmallBlocks::pooled() { return kPooled; }

SmallBlocks::Usage SmallBlocks::usage() { return {t_lists.slab_bytes, t_lists.in_use_bytes}; }

}  // namespace plat
