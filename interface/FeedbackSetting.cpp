#include "interface/FeedbackSetting.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/assets.h"

std::string FeedbackSetting::Link() const {
    const auto at = linkFormat.find("{0}");
    if (supportEmail.empty() || at == std::string::npos) return {};
    return linkFormat.substr(0, at) + supportEmail + linkFormat.substr(at + 3);
}

std::shared_ptr<const FeedbackSetting> DecodeFeedbackSetting(const std::string& text, const std::string& address) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw plat::AssetError(address + ": not a JSON object");
    auto field = [&](const char* name) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_string()) throw plat::AssetError(address + ": \"" + name + "\" is not a text");
        return it->get<std::string>();
    };
    auto setting = std::make_shared<FeedbackSetting>();
    setting->supportEmail = field("supportEmail");
    setting->linkFormat = field("linkFormat");
    return setting;
}

void RegisterInterfaceAssetDecoders(plat::Assets& assets) {
    assets.register_decoder<FeedbackSetting>(&DecodeFeedbackSetting);
}
