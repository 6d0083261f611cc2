#include "platform/assets/data_assets.h"

#include "platform/core/utf8.h"
#include "platform/io/outside_file.h"

namespace plat {
namespace {

// Built by appending in place: GCC 12 at -O3 takes the temporaries of a chain of
// `+` for overlapping copies (a false -Wrestrict).
std::string quoted(const std::string& s) {
    std::string out = "\"";
    out += printable(s);
    out += '"';
    return out;
}

// Addresses name files below the asset root; one that is absolute or climbs out
// with ".." is refused rather than followed.
bool stays_below_root(const std::string& address) {
    if (address.empty()) return false;
    std::filesystem::path p(address);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string DataAssets::file_of(const std::string& address) const {
    if (!stays_below_root(address)) return {};
    return (root_ / address).string();
}

std::any DataAssets::decode(std::type_index type, const std::string& address, std::string& error, Failure* failure) {
    Failure ignored;
    Failure& why = failure ? *failure : ignored;
    why = {};
    auto key = std::make_pair(type, address);
    if (auto it = decoded_.find(key); it != decoded_.end()) return it->second;
    auto decoder = decoders_.find(type);
    if (decoder == decoders_.end()) {
        error = "No decoder registered for the asset type of " + quoted(address);
        why.kind = Failure::Kind::NotAnAsset;
        return {};
    }
    std::string file = file_of(address);
    if (file.empty()) {
        error = "Invalid asset address " + quoted(address);
        why.kind = Failure::Kind::NotAnAsset;
        return {};
    }
    OutsideFile in = read_outside_file(file, decoder->second.max_bytes);
    if (!in.read()) {
        error = "No asset at address " + quoted(address);
        why.kind = in.refused() ? Failure::Kind::Refused : Failure::Kind::Missing;
        if (in.refused()) error += ": the file " + printable(file, std::string::npos) + " " + in.problem;
        why.detail = in.problem;
        return {};
    }
    ++decodes_;
    std::any out;
    try {
        out = decoder->second.decode(in.text, address);
    } catch (const std::exception& e) {
        error = e.what();
        why = {Failure::Kind::DoesNotDecode, e.what()};
        return {};
    }
    decoded_[key] = out;
    return out;
}

}  // namespace plat
