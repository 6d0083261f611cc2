/*
 * Decodes the feedback asset's JSON, loads it through the engine's asset service and builds the
 * link from its two texts. Loading registers the decoder on first need, so callers need no set-up.
 * A failed load yields null.
 */
#include "interface/FeedbackSetting.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_fields.h"
#include "platform/assets/assets.h"
#include "platform/core/process.h"
#include "platform/scene/engine.h"

namespace {
// One flat object of two short texts.
constexpr plat::JsonLimits kLimits{1};
constexpr std::size_t kMaxBytes = 16 * 1024;
// The interface, and so this setting, is built anew with every scene: a setting
// that does not read is said once a process, not at every level.
plat::ProcessStatic<bool> reported{false};
}  // namespace

// Only the first "{0}" is replaced, and the 3 skips its length: "to:{0}!" with "me" finds it at 3,
// resumes at 6 and gives "to:me!".
std::string FeedbackSetting::Link() const {
    const auto at = linkFormat.find("{0}");
    if (supportEmail.empty() || at == std::string::npos) return {};
    return linkFormat.substr(0, at) + supportEmail + linkFormat.substr(at + 3);
}

std::shared_ptr<const FeedbackSetting> ReadFeedbackSetting(const std::string& text, const std::string& file) {
    plat::AssetFields fields(file);
    const auto doc = fields.parse(text, kLimits);
    fields.expect_object(doc, "", {"supportEmail", "linkFormat"});
    auto setting = std::make_shared<FeedbackSetting>();
    for (auto [name, into] :
         {std::pair{"supportEmail", &setting->supportEmail}, {"linkFormat", &setting->linkFormat}}) {
        auto it = doc.find(name);
        // The fail call must not return, because the line after it dereferences the iterator.
        if (it == doc.end()) fields.fail(name, "missing");
        *into = fields.text(*it, name);
    }
    return setting;
}

void RegisterFeedbackSettingDecoder(plat::DataAssets& assets) {
    assets.register_decoder<FeedbackSetting>(ReadFeedbackSetting, kMaxBytes);
}

std::shared_ptr<const FeedbackSetting> LoadFeedbackSetting(plat::Engine& engine, const std::string& address) {
    auto& assets = engine.service<plat::Assets>();
    // Checked on every load, so the decoder is registered once per asset service however often
    // scenes reload.
    if (!assets.has_decoder<FeedbackSetting>()) RegisterFeedbackSettingDecoder(assets.data());
    std::string error;
    auto setting = assets.load_now<FeedbackSetting>(address, &error);
    // The flag silences only the log line; later failures still return null, which the caller has
    // to handle.
    if (!setting && !reported.get()) {
        reported = true;
        engine.log().error("FeedbackSetting: " + error + "; the feedback button opens nothing");
    }
    return setting;
}
