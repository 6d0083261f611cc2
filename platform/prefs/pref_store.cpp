#include "platform/prefs/pref_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"

namespace plat {
namespace {

nlohmann::json encode_float(float f);

// The file keeps the type of each value: {"key": {"int": 3}} and so on, so that
// an int and a float written under one key never read back as the other.
nlohmann::json encode(const std::map<std::string, std::variant<int, float, std::string>, std::less<>>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"float", encode_float(*f)}};
        else
            j[k] = {{"string", std::get<std::string>(v)}};
    }
    return j;
}

// JSON has no NaN or infinity (they would be written as null and spoil the whole
// file on the next launch), so those three are written as words.
nlohmann::json encode_float(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return f;
}

std::optional<float> decode_float(const nlohmann::json& v) {
    if (v.is_number()) return v.get<float>();
    if (v == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<float>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Only integers that fit: a hand-edited 5000000000 must not wrap to another number.
std::optional<int> decode_int(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!v.is_number_integer()) return std::nullopt;
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

bool write_all(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

void PrefStore::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    try {
        if (!in.good() && !in.eof()) throw std::runtime_error("unreadable");
        auto j = nlohmann::json::parse(buf.str());
        if (!j.is_object()) throw std::runtime_error("not an object");
        for (auto& [k, v] : j.items()) {
            if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry '" + k + "'");
            std::optional<int> i;
            std::optional<float> f;
            if (v.contains("int") && (i = decode_int(v["int"])))
                values_[k] = *i;
            else if (v.contains("float") && (f = decode_float(v["float"])))
                values_[k] = *f;
            else if (v.contains("string") && v["string"].is_string())
                values_[k] = v["string"].get<std::string>();
            else
                throw std::runtime_error("bad entry '" + k + "'");
        }
    } catch (const std::exception& e) {
        values_.clear();
        // Never over an earlier copy kept aside: it may be the only trace of what was saved.
        auto aside = file_;
        aside += ".corrupt";
        for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
            aside = file_;
            aside += ".corrupt." + std::to_string(n);
        }
        std::filesystem::rename(file_, aside, ec);
        log().error("Preferences file " + file_.string() + " could not be read (" + e.what() + "); kept aside as " +
                    aside.string() + ", starting from defaults");
    }
}

void PrefStore::persist() {
    if (file_.empty()) return;
    std::string data = encode(values_).dump(1);
    auto tmp = file_;
    tmp += ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && write_all(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (ok) ok = ::rename(tmp.c_str(), file_.c_str()) == 0;
    if (ok) {
        int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    if (!ok) log().error("Preferences could not be saved to " + file_.string() + ": " + std::strerror(errno));
}

bool PrefStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefStore::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float PrefStore::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void PrefStore::set_int(std::string_view key, int value) {
    values_[std::string(key)] = value;
    persist();
}
void PrefStore::set_float(std::string_view key, float value) {
    values_[std::string(key)] = value;
    persist();
}
void PrefStore::set_string(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    persist();
}
void PrefStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    persist();
}
void PrefStore::clear() {
    values_.clear();
    persist();
}

}  // namespace plat
