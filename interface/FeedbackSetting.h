#pragma once
// Where the feedback button sends the player: the support address and the form
// of the mailto link, a data asset of the game rather than text in the code.
#include <memory>
#include <string>

namespace plat {
class DataAssets;
class Engine;
}  // namespace plat

struct FeedbackSetting {
    static constexpr const char* kAddress = "Assets/_Data/Interface/FeedbackSetting.asset";

    std::string supportEmail;
    std::string linkFormat;  // "{0}" stands for the address

    // The link with the address in place; empty when either part is missing.
    std::string Link() const;
};

// Reads the asset's JSON object of exactly the two texts {"supportEmail", "linkFormat"};
// anything else throws an AssetError naming the file and the field.
std::shared_ptr<const FeedbackSetting> ReadFeedbackSetting(const std::string& text, const std::string& file);
void RegisterFeedbackSettingDecoder(plat::DataAssets& assets);
// The game's setting; none, with an error line, when it cannot be read.
std::shared_ptr<const FeedbackSetting> LoadFeedbackSetting(plat::Engine& engine,
                                                           const std::string& address = FeedbackSetting::kAddress);
