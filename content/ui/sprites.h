#pragma once
// The sprite ids the interface's images show, named for what they picture. No
// image files ship with the game: content/SpriteLooks.cpp says how each one is
// drawn. Ids that a stored file or another component names (the ad settings'
// loading icon, the feedback badges, the rating badges, the toggles) keep their
// own spelling and are listed there.
namespace content::ui::sprites {

// Icons.
inline constexpr const char* Coin = "Coin";
inline constexpr const char* Gear = "Gear";
inline constexpr const char* AdPlay = "AdIcon";  // the mark of a button that plays a rewarded ad
inline constexpr const char* Heart = "Heart";
inline constexpr const char* CoinStack = "CoinStack";
inline constexpr const char* Bolt = "Bolt";
inline constexpr const char* SwipeHand = "SwipeHand";
inline constexpr const char* SwipeArrows = "SwipeArrows";
inline constexpr const char* Close = "CloseMark";

// Buttons, panels and bars.
inline constexpr const char* Button = "ButtonPink";
inline constexpr const char* ButtonSecondary = "ButtonBlue";
inline constexpr const char* ButtonGood = "ButtonGreen";
inline constexpr const char* IconButton = "ButtonRound";
inline constexpr const char* Panel = "PanelCard";
inline constexpr const char* FailPanel = "PanelCardFail";
inline constexpr const char* Card = "UpgradeCard";
inline constexpr const char* Pill = "CounterPill";
inline constexpr const char* BarTrack = "BarTrack";
inline constexpr const char* ProgressFill = "ProgressFill";
inline constexpr const char* HealthFill = "HealthFill";
inline constexpr const char* LevelDisc = "LevelDisc";
inline constexpr const char* NextLevelDisc = "NextLevelDisc";

// The win panel's multiplier gauge: its bands, from the needle's left bound to
// its right one, each drawn as the sector of the ring it covers and marked with
// what stopping the needle in it pays. The needle's angles are 0 upright and
// positive to the left; the bands are not mirror images, as the multiplier is not.
struct GaugeBand {
    const char* sprite;
    float from, to;  // degrees
    const char* mark;
};
inline constexpr GaugeBand kGaugeBands[] = {
    {"GaugeLeftX2", 40, 70, "×2"},       {"GaugeLeftX25", 15, 40, "×2.5"}, {"GaugeCentreX3", -15, 15, "×3"},
    {"GaugeRightX25", -30, -15, "×2.5"}, {"GaugeRightX2", -70, -30, "×2"},
};
inline constexpr const char* Needle = "Needle";
inline constexpr const char* GaugeHub = "GaugeHub";

}  // namespace content::ui::sprites
