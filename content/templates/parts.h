#pragma once
// Small helpers the template and scene builders share: named nodes, visible
// shapes, trigger volumes and the palette.
#include <string>

#include "content/Visual.h"
#include "platform/scene/engine.h"

namespace content::parts {

namespace palette {
inline constexpr plat::Color good{0.25f, 0.75f, 0.35f};
inline constexpr plat::Color bad{0.85f, 0.22f, 0.22f};
inline constexpr plat::Color neutral{0.95f, 0.8f, 0.25f};
inline constexpr plat::Color ad{0.3f, 0.55f, 0.95f};
inline constexpr plat::Color career{0.6f, 0.4f, 0.85f};
inline constexpr plat::Color cash{1.0f, 0.84f, 0.1f};
inline constexpr plat::Color road{0.35f, 0.35f, 0.4f};
inline constexpr plat::Color wood{0.55f, 0.38f, 0.2f};
inline constexpr plat::Color cloth{0.95f, 0.9f, 0.92f};
inline constexpr plat::Color skin{0.96f, 0.8f, 0.68f};
inline constexpr plat::Color stone{0.75f, 0.75f, 0.72f};
}  // namespace palette

// Track gates, pickups and props are culled at the run camera's far distance.
inline constexpr int kTrackLayer = 10;
// Roadside decoration, also culled.
inline constexpr int kDecorLayer = 12;

// An empty node (a point, a container) under `parent`.
plat::Object& node(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local = {}, bool active = true);

// A visible shape under `parent`.
plat::Object& shape(plat::Engine& e, plat::Object& parent, std::string name, Shape s, plat::Vec3 size, plat::Color c,
                    plat::Vec3 local = {}, bool active = true);

// A labelled marker (the caption of a gate, a sign).
plat::Object& label(plat::Engine& e, plat::Object& parent, std::string text, Verdict v, plat::Vec3 local);

// The volume the heroine's trigger collider meets: a unit box scaled to `size`
// around its pivot. It carries no children so its scale stays its own.
plat::Object& trigger(plat::Engine& e, plat::Object& parent, plat::Vec3 size, plat::Vec3 local = {},
                      std::string name = "Trigger", std::string tag = {});

// A figure standing on its pivot (a groom, a guest, a fan), authored hidden.
plat::Object& figure(plat::Engine& e, plat::Object& parent, std::string name, plat::Color c, plat::Vec3 local,
                     float height = 1.8f, bool active = false);

// Three figures or sets ordered bad, average, good under one container.
plat::Object& trio(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, float spacing = 1.2f);

}  // namespace content::parts
