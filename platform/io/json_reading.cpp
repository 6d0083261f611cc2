#include "platform/io/json_reading.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/core/utf8.h"

namespace plat {
namespace {

using nlohmann::json;

// The parser's own message without its "[json.exception.parse_error.101] " tag;
// it quotes the bytes it stopped at, which may be anything.
std::string parser_message(const char* what) {
    std::string text = what;
    if (auto at = text.find("] "); text.rfind("[json.exception", 0) == 0 && at != std::string::npos)
        text = text.substr(at + 2);
    return printable(text, 300);
}

std::string too_deep(int max_depth) {
    return "nests objects and arrays deeper than " + std::to_string(max_depth) + " levels";
}

// Builds values from the parser's events with an explicit stack, so nothing
// recurses with the input. In salvage mode the top-level object's entries are
// collected one by one instead of being built into it.
class Builder final : public json::json_sax_t {
public:
    // A number the parser cannot use (too large for a double, or a word such as
    // NaN or Infinity that JSON does not have) ends the parser's run at once. In
    // salvage mode the text is read again with it replaced, and `refused` says
    // which entries (by their place among the top-level keys) held such a number.
    struct Unusable {
        std::size_t begin = 0, end = 0;  // the bytes of the number in the text
        std::string why;
        std::size_t entry = 0;
    };
    using Refused = std::map<std::size_t, std::string>;

    Builder(JsonLimits limits, bool salvage, const Refused* refused = nullptr, std::string_view text = {})
        : limits_(limits), salvage_(salvage), refused_(refused), text_(text) {}

    bool null() override { return put(json(nullptr)); }
    bool boolean(bool v) override { return put(json(v)); }
    bool number_integer(number_integer_t v) override { return put(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(json(v)); }
    bool string(string_t& v) override { return put(json(std::move(v))); }
    bool binary(binary_t&) override { return put(json(nullptr)); }  // never produced by JSON text
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override;
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        syntax_ = parser_message(e.what());
        if (salvage_ && entry_open_ && !stack_.empty() && entries_seen_ > 0) {
            constexpr int kNumberOverflow = 406;
            unusable_ = unusable_number(position, e.id == kNumberOverflow);
        }
        return false;
    }
    const std::optional<Unusable>& unusable() const { return unusable_; }

    // Strict mode: the value, or why there is none.
    json take_value() {
        if (syntax_) throw JsonError("malformed JSON: " + *syntax_);
        if (error_) throw JsonError(*error_);
        return std::move(root_);
    }
    JsonEntries take_entries();

private:
    struct Frame {
        json value;
        std::string key;
    };
    bool in_entries() const { return salvage_ && stack_.size() == 1 && stack_[0].value.is_object(); }
    bool open(json empty);
    bool close();
    bool put(json v);
    bool refuse(std::string why) {
        error_ = std::move(why);
        return false;
    }
    void keep_entry(std::string key, json v);
    std::optional<Unusable> unusable_number(std::size_t position, bool overflow) const;

    JsonLimits limits_;
    bool salvage_;
    std::vector<Frame> stack_;
    json root_;
    std::optional<std::string> syntax_, error_;
    // Salvage state.
    JsonEntries out_;
    bool entry_open_ = false;                 // a top-level key has been read, its value not yet
    std::optional<std::string> entry_fault_;  // why the entry being read will be dropped
    int skipping_ = 0;                        // depth inside a container too deep to build
    const Refused* refused_;
    std::size_t entries_seen_ = 0;  // top-level keys read so far
    std::set<std::string, std::less<>> entry_keys_;
    std::optional<Unusable> unusable_;
    std::string_view text_;  // what is being read, to find a number the parser gave up on
};

// The run of number-like characters where the parser stopped, when it stands
// where a value goes: "NaN", "-Infinity", "0x1F", "1e400". Anything else (a
// word where a key goes, a stray brace) is not a number and is left to end the text.
std::optional<Builder::Unusable> Builder::unusable_number(std::size_t position, bool overflow) const {
    const auto word = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '+' ||
               c == '-';
    };
    std::size_t at = std::min(position, text_.size());
    if (at > 0 && word(text_[at - 1])) --at;
    if (at >= text_.size() || !word(text_[at])) return std::nullopt;
    std::size_t begin = at, end = at;
    while (begin > 0 && word(text_[begin - 1])) --begin;
    while (end < text_.size() && word(text_[end])) ++end;
    const std::string_view number = text_.substr(begin, end - begin);
    if (number == "null" || number == "true" || number == "false") return std::nullopt;
    std::size_t before = begin;
    while (before > 0 && (text_[before - 1] == ' ' || text_[before - 1] == '\t' || text_[before - 1] == '\n' ||
                          text_[before - 1] == '\r'))
        --before;
    if (before == 0 || (text_[before - 1] != ':' && text_[before - 1] != ',' && text_[before - 1] != '['))
        return std::nullopt;
    const std::string shown = printable(number, 40);
    return Unusable{begin, end,
                    overflow ? "holds a number out of range (" + shown + ")"
                             : "holds a number that JSON cannot hold (" + shown + ")",
                    entries_seen_ - 1};
}

bool Builder::open(json empty) {
    if (skipping_) return ++skipping_, true;
    if (static_cast<int>(stack_.size()) >= limits_.max_depth) {
        if (!salvage_ || stack_.empty() || !entry_open_) return refuse("the text " + too_deep(limits_.max_depth));
        // Only this entry is lost: its container is passed over and the rest still read.
        entry_fault_ = too_deep(limits_.max_depth);
        skipping_ = 1;
        return true;
    }
    stack_.push_back({std::move(empty), {}});
    return true;
}

bool Builder::close() {
    if (skipping_) {
        if (--skipping_ == 0) return put(json(nullptr));  // a stand-in; the entry is dropped
        return true;
    }
    json done = std::move(stack_.back().value);
    stack_.pop_back();
    return put(std::move(done));
}

bool Builder::key(string_t& k) {
    if (skipping_) return true;
    Frame& f = stack_.back();
    // A key given before is in the object already; the entries of a salvaged
    // top level are kept outside it, so their keys are counted on their own.
    const bool twice = in_entries() ? !entry_keys_.insert(k).second : f.value.contains(k);
    if (twice) {
        if (!salvage_) return refuse("malformed JSON: the field \"" + printable(k) + "\" appears twice in one object");
        if (stack_.size() == 1)
            out_.problems.push_back("the entry \"" + printable(k) + "\" appears twice; the later one is kept");
        else if (!entry_fault_)
            entry_fault_ = "its field \"" + printable(k) + "\" appears twice";
    }
    f.key = k;
    if (in_entries()) {
        entry_open_ = true;
        if (refused_)
            if (auto it = refused_->find(entries_seen_); it != refused_->end()) entry_fault_ = it->second;
        ++entries_seen_;
    }
    return true;
}

bool Builder::put(json v) {
    if (skipping_) return true;
    if (stack_.empty()) {
        root_ = std::move(v);
        return true;
    }
    if (in_entries()) {
        std::string key = std::move(stack_[0].key);
        entry_open_ = false;
        if (entry_fault_) {
            out_.dropped.emplace_back(std::move(key), std::move(*entry_fault_));
            entry_fault_.reset();
        } else {
            keep_entry(std::move(key), std::move(v));
        }
        return true;
    }
    Frame& f = stack_.back();
    if (f.value.is_array())
        f.value.push_back(std::move(v));
    else
        f.value[f.key] = std::move(v);
    return true;
}

void Builder::keep_entry(std::string key, json v) {
    for (auto it = out_.entries.begin(); it != out_.entries.end(); ++it)
        if (it->first == key) {
            out_.entries.erase(it);
            break;
        }
    out_.entries.emplace_back(std::move(key), std::move(v));
}

JsonEntries Builder::take_entries() {
    if (syntax_ || error_) {
        if (entry_open_ && !stack_.empty())
            out_.dropped.emplace_back(stack_[0].key, "it is cut short by the malformed text");
        out_.problems.push_back((syntax_ ? "malformed JSON: " + *syntax_ : *error_) +
                                (out_.entries.empty() ? "" : "; the entries before it are kept"));
    } else if (!root_.is_object()) {
        out_.problems.push_back(std::string("holds ") + json_kind(root_) + ", not a JSON object");
    }
    return std::move(out_);
}

}  // namespace

json parse_json_strictly(std::string_view text, JsonLimits limits) {
    Builder b(limits, false);
    json::sax_parse(text, &b);
    return b.take_value();
}

JsonEntries read_json_entries(std::string_view text, JsonLimits limits) {
    const bool valid = is_valid_utf8(text);
    std::string repaired = valid ? std::string() : to_valid_utf8(text);
    std::string_view reading = valid ? text : std::string_view(repaired);
    // An entry holding a number that cannot be read costs only itself: the number
    // is read again as null and its entry dropped. Each pass reads the whole text,
    // so a text full of such numbers keeps the entries before the first few.
    constexpr int kMaxUnusable = 16;
    Builder::Refused refused;
    for (int pass = 0;; ++pass) {
        Builder b(limits, true, &refused, reading);
        json::sax_parse(reading, &b);
        if (const auto& u = b.unusable(); pass < kMaxUnusable && u) {
            if (repaired.data() != reading.data()) repaired = std::string(reading);
            repaired.replace(u->begin, u->end - u->begin, "null");
            reading = repaired;
            refused[u->entry] = u->why;
            continue;
        }
        JsonEntries out = b.take_entries();
        if (!valid) out.problems.insert(out.problems.begin(), "holds bytes that are not valid UTF-8 (read as U+FFFD)");
        return out;
    }
}

const char* json_kind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

}  // namespace plat
