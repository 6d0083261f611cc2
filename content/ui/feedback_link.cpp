/*
 * Looks up the feedback link in its setting asset; if loading fails, it logs the loader's reason
 * and returns an empty string instead of stopping the caller.
 */
#include <string>

#include "content/ui/ui_parts.h"
#include "interface/FeedbackSetting.h"
#include "platform/assets/assets.h"
#include "platform/scene/engine.h"

namespace content::ui {

std::string feedback_link(plat::Engine& e) {
    std::string why;
    auto setting = e.service<plat::Assets>().load_now<FeedbackSetting>(FeedbackSetting::kAddress, &why);
    if (!setting) {
        e.log().error("FeedbackSetting: " + why + "; the feedback button opens nothing");
        return {};
    }
    return setting->Link();
}

}  // namespace content::ui
