#pragma once
// How the interface's bars draw their fill. The progress bar's moving part
// slides from a whole track's length left of the track to its place; shown as it
// moves it would hang off the track, so the drawn fill is a separate image inside
// the track that fills as far as the sliding part has come. The health bar's fill
// wears the colour the health logic gives its status text.
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class Graphic;
class Image;
class Text;
class UiRect;
}  // namespace plat

namespace content::ui {

class SlidingBarFill : public plat::Component {
public:
    plat::Ref<plat::UiRect> slider;  // the moving part, at -travel when empty and 0 when full
    plat::Ref<plat::Image> fill;     // what is drawn inside the track
    float travel = 470;

    void on_after_frame() override;
};

// Writes the number of the level after this one: the far end of the progress bar.
class NextLevelNumber : public plat::Component {
public:
    plat::Ref<plat::Text> number;

    void on_enable() override;
};

class StatusColourFill : public plat::Component {
public:
    plat::Ref<plat::Graphic> status;  // the health bar's status text, coloured by the health logic
    plat::Ref<plat::Image> fill;

    void on_after_frame() override;
};

}  // namespace content::ui
