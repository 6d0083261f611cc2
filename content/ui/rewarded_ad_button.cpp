/*
 * Puts an ad icon on an existing button and hands it to the decoration added to the same object,
 * which is returned for further setup.
 */
#include "content/ui/rewarded_ad_button.h"

#include "content/ui/sprites.h"
#include "content/ui/widgets.h"
#include "monetisation/RewardedAdButton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace content::ui {

RewardedAdButton& rewarded_ad_button(plat::Engine& e, plat::Button& b) {
    constexpr float kIcon = 64;
    const auto* face = b.object().get<plat::UiRect>();
    // Centres the icon 48 units inside the left edge, a 16-unit gap: a 520-wide button gives -260
    // + 48 = -212. Without a rect it sits at 0.
    const float left = face ? -face->size().x / 2 + kIcon * 0.75f : 0;
    plat::Image& icon = image(e, b.object(), "AdIcon", {left, 0}, {kIcon, kIcon}, sprites::AdPlay);
    icon.raycast_target = false;  // a press on the icon is the button's
    auto& decoration = b.object().add<RewardedAdButton>();
    decoration.adIconImage = plat::Ref<plat::Image>(&icon);
    decoration.loadingIconColor = plat::Color::white();
    decoration.clockWiseLoadingIconRotation = true;
    decoration.recheckingTime = 0.5f;
    return decoration;
}

}  // namespace content::ui
