/*
 * Answers which layers make up an icon, from tables fixed when the program is compiled. glyph()
 * fills in the usual layer (centred, full size, the icon's own colour) and the tables override
 * what differs. icon_layers() picks the table for an icon and hands back a view of it, so asking
 * builds and allocates nothing.
 */
#include "platform/render/icon_set.h"

#include <array>

namespace plat {
namespace {

using Kind = IconLayer::Kind;
using Ink = IconLayer::Ink;

constexpr IconLayer glyph(char32_t cp, Vec2 at = {0, 0}, float size = 2, Ink ink = Ink::Own) {
    return {Kind::Glyph, cp, at, size, ink};
}

// The icon font's code points.
constexpr char32_t kCog = 0xF013, kPlay = 0xF04B, kVideo = 0xF03D, kHand = 0xF25A, kArrows = 0xF07E, kStar = 0xF005,
                   kCertificate = 0xF0A3, kTrophy = 0xF091, kHeart = 0xF004, kBolt = 0xF0E7, kDatabase = 0xF1C0,
                   kMoney = 0xF0D6, kDollar = 0xF155, kNotch = 0xF1CE, kTimes = 0xF00D, kCheck = 0xF00C,
                   kRepeat = 0xF01E, kRefresh = 0xF021, kVolumeUp = 0xF028, kVolumeOff = 0xF026, kMusic = 0xF001,
                   kMobile = 0xF10B, kCart = 0xF07A, kBan = 0xF05E, kGift = 0xF06B, kThumbsUp = 0xF164,
                   kThumbsDown = 0xF165, kSmile = 0xF118, kFrown = 0xF119, kComment = 0xF075, kWifi = 0xF1EB,
                   kLock = 0xF023;

// The tables differ in length; the span returned below hides that from the caller. As constants at
// namespace scope they last as long as the program, so the view stays valid.
template <std::size_t N>
using Layers = std::array<IconLayer, N>;

constexpr Layers<1> kGear{glyph(kCog)};
// Disc, then rim, then sign: with the disc any later, its gold would cover them. The sign is half
// the disc's size, which leaves room for the ring.
constexpr Layers<3> kCoin{IconLayer{Kind::Disc, 0, {0, 0}, 2, Ink::Gold}, IconLayer{Kind::Ring, 0, {0, 0}, 2, Ink::Rim},
                          glyph(kDollar, {0, 0}, 1.0f, Ink::Rim)};
constexpr Layers<1> kCoinStack{glyph(kDatabase, {0, 0}, 2, Ink::Gold)};
constexpr Layers<1> kBanknote{glyph(kMoney)};
// The play mark's weight sits left of its box's middle: it is moved right to look centred.
constexpr Layers<1> kPlayMark{glyph(kPlay, {0.12f, 0}, 1.6f)};
constexpr Layers<1> kVideoMark{glyph(kVideo)};
constexpr Layers<1> kHandMark{glyph(kHand)};
// The hand comes second, so it lies over the arrow where the two meet.
constexpr Layers<2> kSwipe{glyph(kArrows, {0, 0.62f}, 1.3f), glyph(kHand, {0.1f, -0.3f}, 1.4f)};
constexpr Layers<1> kStarMark{glyph(kStar)};
// Size 1.0 at -0.5 and 0.5 gives boxes from -1 to 0 and from 0 to 1: side by side without
// overlapping.
constexpr Layers<2> kTwoStars{glyph(kStar, {-0.5f, 0}, 1.0f), glyph(kStar, {0.5f, 0}, 1.0f)};
// The middle star's box reaches 0.45 to either side and the outer ones begin at 0.68 - 0.35 =
// 0.33, so the boxes overlap; listed last, the larger middle star lies in front.
constexpr Layers<3> kThreeStars{glyph(kStar, {-0.68f, -0.1f}, 0.7f), glyph(kStar, {0.68f, -0.1f}, 0.7f),
                                glyph(kStar, {0, 0.12f}, 0.9f)};
constexpr Layers<1> kBadge{glyph(kCertificate)};
constexpr Layers<1> kTrophyMark{glyph(kTrophy)};
constexpr Layers<1> kHeartMark{glyph(kHeart)};
// A size below 2 leaves a margin: 1.8 spans -0.9 to 0.9 along the glyph's larger side.
constexpr Layers<1> kBoltMark{glyph(kBolt, {0, 0}, 1.8f)};
constexpr Layers<1> kLoading{glyph(kNotch)};
constexpr Layers<1> kClose{glyph(kTimes, {0, 0}, 1.6f)};
constexpr Layers<1> kCheckMark{glyph(kCheck, {0, 0}, 1.7f)};
constexpr Layers<1> kReplay{glyph(kRepeat, {0, 0}, 1.7f)};
constexpr Layers<1> kRestore{glyph(kRefresh, {0, 0}, 1.7f)};
constexpr Layers<1> kSoundOn{glyph(kVolumeUp)};
constexpr Layers<1> kSoundOff{glyph(kVolumeOff, {0, 0}, 1.5f)};
constexpr Layers<1> kMusicMark{glyph(kMusic, {0, 0}, 1.7f)};
constexpr Layers<1> kVibrate{glyph(kMobile)};
constexpr Layers<1> kCartMark{glyph(kCart)};
constexpr Layers<1> kNoAds{glyph(kBan)};
constexpr Layers<1> kGiftMark{glyph(kGift)};
constexpr Layers<1> kThumbsUpMark{glyph(kThumbsUp)};
constexpr Layers<1> kThumbsDownMark{glyph(kThumbsDown)};
constexpr Layers<1> kSmileMark{glyph(kSmile)};
constexpr Layers<1> kFrownMark{glyph(kFrown)};
constexpr Layers<1> kCommentMark{glyph(kComment)};
constexpr Layers<1> kWifiMark{glyph(kWifi)};
constexpr Layers<1> kLockMark{glyph(kLock, {0, 0}, 1.7f)};

}  // namespace

// There is no default label, so a compiler that checks switches over enums can report an icon
// added without a case here.
std::span<const IconLayer> icon_layers(Icon icon) {
    switch (icon) {
        case Icon::None: return {};
        case Icon::Gear: return kGear;
        case Icon::Coin: return kCoin;
        case Icon::CoinStack: return kCoinStack;
        case Icon::Banknote: return kBanknote;
        case Icon::Play: return kPlayMark;
        case Icon::Video: return kVideoMark;
        case Icon::Hand: return kHandMark;
        case Icon::Swipe: return kSwipe;
        case Icon::Star: return kStarMark;
        case Icon::TwoStars: return kTwoStars;
        case Icon::ThreeStars: return kThreeStars;
        case Icon::Badge: return kBadge;
        case Icon::Trophy: return kTrophyMark;
        case Icon::Heart: return kHeartMark;
        case Icon::Bolt: return kBoltMark;
        case Icon::Loading: return kLoading;
        case Icon::Close: return kClose;
        case Icon::Check: return kCheckMark;
        case Icon::Replay: return kReplay;
        case Icon::Restore: return kRestore;
        case Icon::SoundOn: return kSoundOn;
        case Icon::SoundOff: return kSoundOff;
        case Icon::Music: return kMusicMark;
        case Icon::Vibrate: return kVibrate;
        case Icon::Cart: return kCartMark;
        case Icon::NoAds: return kNoAds;
        case Icon::Gift: return kGiftMark;
        case Icon::ThumbsUp: return kThumbsUpMark;
        case Icon::ThumbsDown: return kThumbsDownMark;
        case Icon::Smile: return kSmileMark;
        case Icon::Frown: return kFrownMark;
        case Icon::Comment: return kCommentMark;
        case Icon::Wifi: return kWifiMark;
        case Icon::Lock: return kLockMark;
    }
    // A value that matches no case gets no layers, like None.
    return {};
}

}  // namespace plat
