#include "platform/device/device.h"

#include <cstdio>
#include <ctime>

#include "platform/scene/engine.h"

namespace plat {

Device::Device(Engine& engine) : rng_(engine.config().seed) {}

// The mapping from raw draws to ranges is written here rather than taken from the
// standard distributions, whose algorithms differ between libraries: a seed must
// give the same game on every machine.
float Device::random_range(float min_inclusive, float max_inclusive) {
    // 2^24 + 1 evenly spaced points from 0 to 1, both included.
    constexpr std::uint64_t kSteps = 1ull << 24;
    std::uint64_t k = rng_() % (kSteps + 1);
    double t = static_cast<double>(k) / static_cast<double>(kSteps);
    double v = min_inclusive + (static_cast<double>(max_inclusive) - min_inclusive) * t;
    return static_cast<float>(v);
}

int Device::random_range(int min_inclusive, int max_exclusive) {
    if (max_exclusive <= min_inclusive) return min_inclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min_inclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = rng_();
    } while (r >= limit);
    return static_cast<int>(min_inclusive + static_cast<std::int64_t>(r % span));
}

std::string Device::new_uuid() {
    std::uint8_t b[16];
    for (int i = 0; i < 16; i += 8) {
        std::uint64_t r = rng_();
        for (int j = 0; j < 8; ++j) b[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0f];
    }
    return out;
}

void Device::set_local_date(int year, int month, int day) { fixed_date_ = std::make_tuple(year, month, day); }

std::string Device::local_date_text() const {
    int year, month, day;
    if (fixed_date_) {
        std::tie(year, month, day) = *fixed_date_;
    } else {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
        day = local.tm_mday;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d 00:00:00", month, day, year);
    return buf;
}

}  // namespace plat
