#pragma once
// The mark of a button that plays a rewarded ad: an ad icon at its left edge and
// the rewarded-ad button's decoration, which turns the icon into the spinning
// loading icon after the first press while no rewarded ad is ready.
namespace plat {
class Button;
class Engine;
}  // namespace plat
class RewardedAdButton;

namespace content::ui {

RewardedAdButton& rewarded_ad_button(plat::Engine& e, plat::Button& b);

}  // namespace content::ui
