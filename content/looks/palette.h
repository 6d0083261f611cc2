#pragma once
// The game's colours: the interface's palette and the colours its looks are
// painted in, so that a good gate, a good badge and a good button are one green.
#include "platform/core/math.h"

namespace content::looks::colours {

constexpr plat::Color hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The interface.
inline constexpr plat::Color good = hex(0x2EC4A6);  // teal-green: good gates, badges, the ×3 band
inline constexpr plat::Color bad = hex(0xFF6B6B);   // coral: bad gates and badges
inline constexpr plat::Color gold = hex(0xFFC83D);
inline constexpr plat::Color gold_rim = hex(0xC8901A);
inline constexpr plat::Color orange = hex(0xFF9F43);
inline constexpr plat::Color panel = hex(0x3D2C5E);
inline constexpr plat::Color panel_light = hex(0x7A5CC0);
inline constexpr plat::Color card = hex(0x4A3670, 0.94f);
inline constexpr plat::Color bad_panel = hex(0xC9505E);
inline constexpr plat::Color button = hex(0xFF8FB1);  // pink
inline constexpr plat::Color secondary = hex(0x6C8CFF);
inline constexpr plat::Color off = hex(0x8C86A0);
inline constexpr plat::Color shade = hex(0x2B1D40, 0.55f);  // tracks and pills under white text
inline constexpr plat::Color cover = hex(0xFCE3EC);
inline constexpr plat::Color ink = hex(0x2B1D40);  // eyes, outlines

// The world.
inline constexpr plat::Color sky_top = hex(0x8FD3FF);
inline constexpr plat::Color sky_horizon = hex(0xFFD6C9);
inline constexpr plat::Color road = hex(0xC9C6D9);
inline constexpr plat::Color road_edge = hex(0xFFFFFF);
inline constexpr plat::Color ad = hex(0x6C8CFF);
inline constexpr plat::Color career = hex(0xA47CF0);
inline constexpr plat::Color skin = hex(0xF6CDB0);
inline constexpr plat::Color blush = hex(0xFF8FA3);
inline constexpr plat::Color lips = hex(0xD9536F);
inline constexpr plat::Color white = hex(0xFFFFFF);
inline constexpr plat::Color wood = hex(0xB07A4F);
inline constexpr plat::Color stone = hex(0xE6DCCF);
inline constexpr plat::Color metal = hex(0x9AA3B5);
inline constexpr plat::Color dark = hex(0x3A3447);

}  // namespace content::looks::colours
