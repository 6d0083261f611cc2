// Feeds arbitrary bytes to the reader of the SDK journal's last lines, as the
// journal's file. What came before must never hide a launch the journal wrote
// after it: the same bytes followed by one line of the journal's own (after the
// newline the journal adds to a cut line) must read as that line's launch. Any
// memory or undefined-behaviour fault, a launch out of range, or a last line
// that does not read, is a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/sdk/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzing::scratch_folder("journal_tail_fuzz") / plat::sdk::Journal::kFileName;
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzzing::write_file(file, text);
    const int launch = plat::sdk::last_launch_of(file);
    if (launch < 0 || launch >= 1000000000) std::abort();

    if (!text.empty() && text.back() != '\n') text += '\n';
    text += R"({"launch":7,"time":0.5,"frame":1,"backend":"Firebase","call":"log_event","args":{}})"
            "\n";
    fuzzing::write_file(file, text);
    if (plat::sdk::last_launch_of(file) != 7) std::abort();
    return 0;
}
