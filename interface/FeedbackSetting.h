#pragma once
// Where the feedback button sends the player: the support address and the form
// of the mailto link, a data asset of the game rather than text in the code.
#include <memory>
#include <string>

namespace plat {
class Assets;
}

struct FeedbackSetting {
    static constexpr const char* kAddress = "Assets/_Data/Interface/FeedbackSetting.asset";

    std::string supportEmail;
    std::string linkFormat;  // "{0}" stands for the address

    // The link with the address in place; empty when either part is missing.
    std::string Link() const;
};

// Reads the asset's JSON ({"supportEmail": ..., "linkFormat": ...}); throws with
// the field named when it is not an object of two strings.
std::shared_ptr<const FeedbackSetting> DecodeFeedbackSetting(const std::string& text, const std::string& address);
void RegisterInterfaceAssetDecoders(plat::Assets& assets);
