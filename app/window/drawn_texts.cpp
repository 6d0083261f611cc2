/*
 * Gathers the names used in the scene, finds those that a picture drew as text, finds widget texts
 * drawn too small, and writes the recorded texts as JSON. code_names builds the set that
 * code_names_drawn looks up by exact match, so a name inside a longer text is not reported. Both
 * checks search their own result before adding to it, which drops repeats and keeps the drawing
 * order.
 */
#include "app/window/drawn_texts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/assets.h"
#include "platform/render/visual.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

namespace app {
namespace {

void add_tree(const plat::Object& o, std::set<std::string, std::less<>>& names) {
    names.insert(o.name());
    for (const plat::Object* child : o.children()) add_tree(*child, names);
}

// The captions the game writes on its signs: a gate's names what it puts on, and
// the garment it puts on bears that name too.
void add_captions(const plat::Object& o, std::set<std::string, std::less<>>& captions) {
    // Only a Marker's label counts as a caption; labels on other shapes excuse no name.
    for (const auto& c : o.components())
        if (auto* v = dynamic_cast<const plat::Visual*>(c.get()); v && v->shape == plat::Shape::Marker)
            captions.insert(v->label);
    for (const plat::Object* child : o.children()) add_captions(*child, captions);
}

}  // namespace

std::set<std::string, std::less<>> code_names(plat::Engine& engine) {
    std::set<std::string, std::less<>> names, captions;
    for (const plat::Object* root : engine.roots()) add_tree(*root, names);
    for (const plat::Object* root : engine.roots()) add_captions(*root, captions);
    // This comes before sprite ids and template names are added, so a caption that equals one of
    // those is still in the final set.
    for (const std::string& c : captions) names.erase(c);
    for (plat::Component* c : engine.components())
        if (auto* image = dynamic_cast<plat::Image*>(c)) names.insert(image->sprite);
    for (const std::string& t : engine.service<plat::Assets>().template_names()) names.insert(t);
    names.erase("");
    return names;
}

std::vector<std::string> code_names_drawn(const PictureTexts& shown, const std::set<std::string, std::less<>>& names) {
    std::vector<std::string> found;
    for (const plat::DrawnText& t : shown.texts)
        if (names.count(t.text) && std::find(found.begin(), found.end(), t.text) == found.end())
            found.push_back(t.text);
    return found;
}

std::vector<std::string> texts_too_small(const PictureTexts& shown, float screen_width) {
    std::vector<std::string> found;
    // The width divides below; without a usable one, nothing is reported as too small.
    if (screen_width <= 0) return found;
    // Heights are scaled to the design width before comparing: on a screen 1080 wide, 30 px counts
    // as 15 and is listed, while 36 px counts as 18 and passes. The 0.01 keeps float rounding from
    // listing a text that is exactly at the limit.
    for (const plat::DrawnText& t : shown.texts)
        if (t.kind == plat::TextKind::Widget && t.px * kDesignWidth / screen_width < kSmallestText - 0.01f &&
            std::find(found.begin(), found.end(), t.text) == found.end())
            found.push_back(t.text);
    return found;
}

bool write_texts_json(const std::filesystem::path& file, const std::vector<PictureTexts>& pictures,
                      std::string& problem) {
    // The ordered type keeps keys as inserted; the plain one would sort them by name.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const PictureTexts& p : pictures) {
        nlohmann::ordered_json texts = nlohmann::ordered_json::array();
        for (const plat::DrawnText& t : p.texts)
            texts.push_back({{"text", t.text},
                             {"kind", plat::text_kind_name(t.kind)},
                             {"object", t.owner},
                             {"px", std::round(static_cast<double>(t.px) * 10) / 10}});
        all.push_back({{"picture", p.picture}, {"texts", std::move(texts)}});
    }
    std::ofstream out(file);
    // Bytes that are not valid UTF-8 are written as the replacement character; with the default
    // handler dump would throw on them.
    out << nlohmann::ordered_json{{"pictures", std::move(all)}}.dump(2, ' ', false,
                                                                     nlohmann::json::error_handler_t::replace)
        << '\n';
    // A file that could not be opened leaves the stream failed, so this test reports that too;
    // problem is set only on failure.
    if (!out) {
        problem = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace app
