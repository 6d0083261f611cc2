// Runs the install check over an asset folder that holds the input's files. The
// input is a list of files, each starting with a line "== <address>" that names
// the asset it stands for (a level record, the template catalogue, the ad
// settings, the feedback setting); what names none of them is passed over. The
// assets the input does not give are missing, which the check only names, so each
// run spends its time on the input's own. The check must name what is wrong and
// go on: an exception escaping it, or any memory or undefined-behaviour fault, is
// a bug.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/install.h"
#include "content/install_check.h"
#include "fuzz/scratch_folder.h"
#include "interface/FeedbackSetting.h"
#include "levelgen/LevelNumbering.h"
#include "levelgen/PrefabsInfo.h"
#include "monetisation/AdsSetting.h"

namespace fs = std::filesystem;

namespace {

struct Install {
    fs::path root;
    std::vector<std::string> addresses;
};

const Install& install() {
    static const Install folder = [] {
        Install in;
        in.root = fuzzing::scratch_folder("install_check_fuzz");
        for (int n = 1; n <= content::kLevelRecordCount; ++n)
            in.addresses.push_back(KZ::Hypercasual::LevelGenerator::LevelRecordAddress(n));
        in.addresses.push_back(KZ::Hypercasual::LevelGenerator::kPrefabsInfoAddress);
        in.addresses.push_back(VeldrinMonetization::AdsManagement::kAdsSettingAddress);
        in.addresses.push_back(FeedbackSetting::kAddress);
        for (const auto& address : in.addresses) fs::create_directories((in.root / address).parent_path());
        return in;
    }();
    return folder;
}

bool header_at(std::string_view input, std::size_t at) { return input.substr(at, 3) == "== "; }

// Where the line after the one at `at` starts (the end of the input after the last).
std::size_t next_line(std::string_view input, std::size_t at) {
    const std::size_t newline = input.find('\n', at);
    return newline == std::string_view::npos ? input.size() : newline + 1;
}

// The input's files, by the index of the asset each replaces.
std::vector<std::pair<std::size_t, std::string_view>> files_of(std::string_view input, const Install& in) {
    std::vector<std::pair<std::size_t, std::string_view>> files;
    std::size_t at = 0;
    while (at < input.size() && !header_at(input, at)) at = next_line(input, at);
    while (at < input.size()) {
        const std::size_t body = next_line(input, at);
        std::string_view name = input.substr(at + 3, body - at - 3);
        if (!name.empty() && name.back() == '\n') name.remove_suffix(1);
        std::size_t end = body;
        while (end < input.size() && !header_at(input, end)) end = next_line(input, end);
        for (std::size_t i = 0; i < in.addresses.size(); ++i)
            if (in.addresses[i] == name) files.emplace_back(i, input.substr(body, end - body));
        at = end;
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Install& in = install();
    const auto files = files_of(std::string_view(reinterpret_cast<const char*>(data), size), in);
    if (files.empty()) return 0;
    for (const auto& [i, text] : files) fuzzing::write_file(in.root / in.addresses[i], text);
    (void)content::check_install(in.root);
    std::error_code ec;
    for (const auto& [i, text] : files) fs::remove(in.root / in.addresses[i], ec);
    return 0;
}
