#pragma once
// Small helpers the template and scene builders share: named nodes, things that
// wear an authored look (content/looks/), trigger volumes and the palette.
#include <string>

#include "content/Visual.h"
#include "content/looks/figures.h"
#include "content/looks/kit.h"
#include "content/looks/world.h"
#include "platform/scene/engine.h"

namespace content::parts {

namespace palette {
inline constexpr plat::Color good = looks::colours::good;
inline constexpr plat::Color bad = looks::colours::bad;
inline constexpr plat::Color neutral = looks::colours::gold;
inline constexpr plat::Color ad = looks::colours::ad;
inline constexpr plat::Color career = looks::colours::career;
}  // namespace palette

// Track gates, pickups and props are culled at the run camera's far distance.
inline constexpr int kTrackLayer = 10;
// Roadside decoration, also culled.
inline constexpr int kDecorLayer = 12;

// An empty node (a point, a container) under `parent`.
plat::Object& node(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local = {}, bool active = true);

// A thing under `parent` that wears `look` (made once and shared by all that wear it).
plat::Object& dressed(plat::Engine& e, plat::Object& parent, std::string name, const looks::LookRef& look,
                      plat::Vec3 local = {}, bool active = true);

// A labelled marker (the caption of a gate, a sign).
plat::Object& label(plat::Engine& e, plat::Object& parent, std::string text, Verdict v, plat::Vec3 local);

// The volume the heroine's trigger collider meets: a unit box scaled to `size`
// around its pivot. It carries no children so its scale stays its own.
plat::Object& trigger(plat::Engine& e, plat::Object& parent, plat::Vec3 size, plat::Vec3 local = {},
                      std::string name = "Trigger", std::string tag = {});

// The look of a person of the world in one of a few outfits, and how tall they stand.
looks::LookRef person_look(looks::Person who, int variant = 0);
float person_height(looks::Person who);

// A piece of an ending's set or of a prop (content/looks/world.h) under `parent`.
plat::Object& set_piece(plat::Engine& e, plat::Object& parent, std::string name, looks::Set look, plat::Vec3 local = {},
                        bool active = true);

// A figure standing on its pivot (a groom, a guest, a fan), authored hidden: its
// "Body" wears `look`, authored one unit tall, at `height`, over its shadow.
plat::Object& figure(plat::Engine& e, plat::Object& parent, std::string name, const looks::LookRef& look,
                     plat::Vec3 local, float height = 1.8f, bool active = false);

// Three figures or sets ordered bad, average, good under one container.
plat::Object& trio(plat::Engine& e, plat::Object& parent, std::string name, plat::Vec3 local, float spacing = 1.2f);

}  // namespace content::parts
