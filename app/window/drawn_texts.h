#pragma once
// What the window tour records of the texts a picture showed: each string with
// the kind of thing that drew it, written as texts.json beside the pictures,
// and the checks that none of them is a name from the code (an object's, a
// sprite's or a template's) rather than a text written for the player, and that
// no text widget is too small to read.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/window/ui_batch.h"

namespace plat {
class Engine;
}

namespace app {

struct PictureTexts {
    std::string picture;  // the file name of the picture
    std::vector<plat::DrawnText> texts;
};

// Every name the game's code gives: its objects' (shown or not), its images'
// sprite ids and its templates'. An object named as a sign's caption reads (a
// garment its gate names) is named in the player's words, and is left out.
std::set<std::string, std::less<>> code_names(plat::Engine& engine);

// The texts of `shown` that are one of `names`, each once, in drawing order.
std::vector<std::string> code_names_drawn(const PictureTexts& shown, const std::set<std::string, std::less<>>& names);

// The smallest a text widget may be: 18 pixels tall in a window 540 pixels wide.
inline constexpr float kSmallestText = 18, kDesignWidth = 540;

// The text widgets of `shown` smaller than that on a screen `screen_width` pixels wide, each once.
std::vector<std::string> texts_too_small(const PictureTexts& shown, float screen_width);

// Writes `pictures` to `file` as JSON: {"pictures": [{"picture", "texts": [{"text", "kind", "object", "px"}]}]}.
bool write_texts_json(const std::filesystem::path& file, const std::vector<PictureTexts>& pictures,
                      std::string& problem);

}  // namespace app
