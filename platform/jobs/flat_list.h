#pragma once
// A contiguous list of plain records outside the managed world, as job code wants
// it: one block of memory, indexed by position, released explicitly by its owner.
// Using a list that was never allocated or has been released raises
// MissingReference; an index outside the list raises ArgumentOutOfRange.
// (The destructor frees a list its owner forgot to release.)
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/core/errors.h"

namespace plat {

template <class T>
requires std::is_trivially_copyable_v<T>
class FlatList {
public:
    FlatList() = default;
    explicit FlatList(std::size_t capacity) { allocate(capacity); }
    ~FlatList() { release(); }
    FlatList(const FlatList&) = delete;
    FlatList& operator=(const FlatList&) = delete;
    FlatList(FlatList&& o) noexcept { *this = std::move(o); }
    FlatList& operator=(FlatList&& o) noexcept {
        if (this != &o) {
            release();
            data_ = std::exchange(o.data_, nullptr);
            size_ = std::exchange(o.size_, 0);
            capacity_ = std::exchange(o.capacity_, 0);
            created_ = std::exchange(o.created_, false);
        }
        return *this;
    }

    // Creates the list (empty) with room for `capacity` records; an existing list is released first.
    void allocate(std::size_t capacity = 0) {
        release();
        created_ = true;
        reserve(capacity);
    }
    void release() {
        std::free(data_);
        data_ = nullptr;
        size_ = capacity_ = 0;
        created_ = false;
    }
    bool is_created() const { return created_; }

    std::size_t size() const { return checked_size(); }
    std::size_t capacity() const {
        checked_size();
        return capacity_;
    }
    bool empty() const { return size() == 0; }

    void add(const T& v) {
        checked_size();
        if (size_ == capacity_) reserve(capacity_ < 4 ? 4 : capacity_ * 2);
        std::memcpy(static_cast<void*>(data_ + size_), &v, sizeof(T));
        ++size_;
    }
    // Removes one record and closes the gap, keeping the order of the rest.
    void remove_at(std::size_t i) {
        check_index(i);
        std::memmove(static_cast<void*>(data_ + i), data_ + i + 1, (size_ - i - 1) * sizeof(T));
        --size_;
    }
    void clear() {
        checked_size();
        size_ = 0;
    }

    T& operator[](std::size_t i) {
        check_index(i);
        return data_[i];
    }
    const T& operator[](std::size_t i) const {
        check_index(i);
        return data_[i];
    }
    std::span<T> view() {
        checked_size();
        return {data_, size_};
    }

private:
    std::size_t checked_size() const {
        if (!created_) throw MissingReference("flat list (not allocated, or released)");
        return size_;
    }
    void check_index(std::size_t i) const {
        if (i >= checked_size()) throw ArgumentOutOfRange("index", static_cast<long long>(i));
    }
    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        void* p = std::realloc(static_cast<void*>(data_), capacity * sizeof(T));
        if (!p) throw std::bad_alloc();
        data_ = static_cast<T*>(p);
        capacity_ = capacity;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
    bool created_ = false;
};

}  // namespace plat
