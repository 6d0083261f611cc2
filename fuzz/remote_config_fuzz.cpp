// Feeds arbitrary bytes to the remote-configuration file's reader. Every value it
// serves goes on into the game's parsing, the journal and log lines, so each key
// and value must come out as valid UTF-8. Any memory or undefined-behaviour
// fault, or a served text that is not UTF-8, is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/utf8.h"
#include "platform/sdk/remote_config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = plat::sdk::decode_remote_config(text);
    for (const auto& [key, value] : file.values)
        if (!plat::is_valid_utf8(key) || !plat::is_valid_utf8(value)) std::abort();
    return 0;
}
