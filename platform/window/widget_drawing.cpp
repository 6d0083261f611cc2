// The canvases' widgets and the signs' captions, as the batch draws them.
#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/window/ui_batch.h"

namespace plat {
namespace {

// An image with no sprite is a plain block of its colour; one whose sprite the
// game gave no look (the look test keeps that from happening) a rounded tile of it.
const SpriteLook kPlainBlock{Tile::Block, Color::white()};
const SpriteLook kNoLook{Tile::Rounded, Color::white()};

std::string_view name_of(const std::string* s) { return s ? std::string_view(*s) : std::string_view(); }

}  // namespace

void add_widgets(UiBatch& batch, const UiView& view) {
    for (const UiItem& item : view.items) {
        if (item.kind == UiItem::Kind::Text) {
            batch.text(*item.text, item.centre(), item.text_px, item.colour, TextKind::Widget, name_of(item.owner));
            continue;
        }
        add_sprite(batch, item, item.look ? *item.look : item.sprite->empty() ? kPlainBlock : kNoLook);
    }
}

void add_captions(UiBatch& batch, const SceneView& scene, const Camera& camera, Vec2 screen) {
    // Pixels per world unit at depth 1.
    const float focal = screen.y * 0.5f / std::tan(camera.field_of_view * 0.5f * kDeg2Rad);
    for (const Caption& cap : scene.captions) {
        const Vec3 in_view = scene.view.transform_point(cap.centre);
        if (in_view.z <= camera.near_clip) continue;
        const Vec3 ndc = scene.view_projection.project(cap.centre);
        const Vec2 at{(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y};
        const float sign_h = cap.height * focal / in_view.z, sign_w = cap.width * focal / in_view.z;
        float px = sign_h * 0.6f;
        if (px < 6) continue;
        const float w = batch.text_width(*cap.text, px);
        if (w > sign_w * 0.9f) px *= sign_w * 0.9f / w;
        batch.text(*cap.text, at, px, Color::white(), TextKind::Caption, name_of(cap.owner));
    }
}

}  // namespace plat
