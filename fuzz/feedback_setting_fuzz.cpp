// Feeds arbitrary bytes to the feedback setting's reader. A clean rejection is an
// AssetError; anything else escaping, or any memory or undefined-behaviour fault,
// is a bug the fuzzer reports.
#include <cstddef>
#include <cstdint>
#include <string>

#include "interface/FeedbackSetting.h"
#include "platform/assets/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto setting = ReadFeedbackSetting(text, "fuzz.asset");
        // The link is built from both texts: touch it so a bad value cannot hide.
        (void)setting->Link();
    } catch (const plat::AssetError&) {}
    return 0;
}
