/*
 * Shows two memory figures as whole megabytes: a repeating call, bound by name in describe and
 * started on the first frame, reads the device's byte counts, converts them and rewrites the text.
 */
#include "interface/MemoryProfilerDisplay.h"

#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace {
// A megabyte is 1024 * 1024 bytes here, so 52428800 bytes show as 50.
constexpr double kBytesPerMegabyte = 1048576.0;
std::string Whole(float v) { return std::to_string(static_cast<long long>(plat::round_half_even(v))); }
}  // namespace

void MemoryProfilerDisplay::on_create() { myText = plat::Ref<plat::Text>(object().get<plat::Text>()); }

void MemoryProfilerDisplay::describe(plat::Methods& m) {
    m.method("UpdateMemory", &MemoryProfilerDisplay::UpdateMemory);
}

void MemoryProfilerDisplay::on_first_frame() { call_repeating("UpdateMemory", 0, 2); }

void MemoryProfilerDisplay::UpdateMemory() {
    auto& device = engine().service<plat::Device>();
    // Divided as double and narrowed afterwards, because a float cannot hold every whole byte
    // count above 16777216.
    m_allocatedRam = static_cast<float>(static_cast<double>(device.allocated_memory_bytes()) / kBytesPerMegabyte);
    m_reservedRam = static_cast<float>(static_cast<double>(device.reserved_memory_bytes()) / kBytesPerMegabyte);
    if (myText)
        myText->set_text("Allocated: " + Whole(m_allocatedRam) + "MBs \nReserved: " + Whole(m_reservedRam) + "MBs");
}
