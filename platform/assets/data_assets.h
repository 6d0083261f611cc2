#pragma once
// The data assets of one asset root, each read and decoded at most once a process.
//
// A data asset is a file at <root>/<address>, turned into an object by the decoder
// registered for its type, with the size limit of its type: only a regular file
// within that limit is read (see platform/io/outside_file.h). What decoded is kept
// and handed out again; what did not is read again when asked again.
//
// The engine's asset loader reads through one of these. The executable's check of
// an install reads every asset through one before the game starts, with the same
// decoders and limits, and hands it to the engine it starts (EngineConfig::data_assets),
// so the game plays on what the check decoded instead of decoding it again.
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace plat {

class DataAssets {
public:
    // Turns a file's text into a T, or throws (any std::exception) with a message
    // that names the file and the field. `address` is the asset's address.
    template <class T>
    using Decoder = std::function<std::shared_ptr<const T>(const std::string& text, const std::string& address)>;

    // Data asset files larger than this are refused unless their type says otherwise.
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    explicit DataAssets(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // `max_bytes`: the largest file of this type that is read at all. A decoder
    // registered again replaces the first; what it decoded stays.
    template <class T>
    void register_decoder(Decoder<T> decode, std::size_t max_bytes = kDefaultMaxBytes) {
        decoders_[std::type_index(typeid(T))] = {
            [decode = std::move(decode)](const std::string& text, const std::string& address) {
                return std::any(std::shared_ptr<const T>(decode(text, address)));
            },
            max_bytes};
    }
    template <class T>
    bool has_decoder() const {
        return decoders_.count(std::type_index(typeid(T))) > 0;
    }

    // Why an asset is not there to hand out, for a caller that words it itself.
    struct Failure {
        enum class Kind { None, Missing, Refused, DoesNotDecode, NotAnAsset };
        Kind kind = Kind::None;
        std::string detail;  // the file's problem when Refused, the reader's words when DoesNotDecode
    };

    // The asset at `address` as a T: decoded now, or the copy decoded before.
    // Null on failure, with the reason in `error`.
    template <class T>
    std::shared_ptr<const T> get(const std::string& address, std::string* error = nullptr, Failure* failure = nullptr) {
        std::string why;
        std::any decoded = decode(std::type_index(typeid(T)), address, why, failure);
        if (error) *error = why;
        if (!decoded.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<const T>>(decoded);
    }
    // The same, by type: empty with `error` set on failure.
    std::any decode(std::type_index type, const std::string& address, std::string& error, Failure* failure = nullptr);

    // Where a data asset's file lives; empty for an address that would leave the root.
    std::string file_of(const std::string& address) const;

    // Decodes done so far (each a file read and decoded), for tests and figures.
    std::size_t decodes() const { return decodes_; }

    // Taken by the first engine that plays on it: the objects decoded here (a
    // catalogue's template references, say) then belong to that engine's loads.
    // False for every later engine, which reads the assets on its own.
    bool adopt() { return !std::exchange(adopted_, true); }

private:
    struct Entry {
        std::function<std::any(const std::string&, const std::string&)> decode;
        std::size_t max_bytes;
    };
    std::filesystem::path root_;
    std::map<std::type_index, Entry> decoders_;
    std::map<std::pair<std::type_index, std::string>, std::any> decoded_;
    std::size_t decodes_ = 0;
    bool adopted_ = false;
};

}  // namespace plat
