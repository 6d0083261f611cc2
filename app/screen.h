#pragma once
// What the player can see and press on the screen: buttons found by what they
// do (the method their scene listener calls, as a person knows a button by its
// face) and only while a person could press them.
#include <initializer_list>
#include <string_view>

namespace plat {
class Button;
class Engine;
class Object;
}  // namespace plat

namespace app {

// A button on screen wired to one of `methods`: live, interactable and not faded
// out. None when there is no such button.
plat::Button* button_for(plat::Engine& engine, std::initializer_list<std::string_view> methods);

// Shown: active in the hierarchy and not faded out by its widget groups.
bool on_screen(const plat::Object* o);

}  // namespace app
