#pragma once
// An object template: a builder that authors a fresh copy of an object tree.
// Instantiating a template runs its builder inside a build scope, so the copy's
// creation and enable hooks run (all creations first) before instantiate returns.
#include <functional>
#include <string>

namespace plat {

class Engine;
class Object;

struct Template {
    std::string name;
    std::function<Object&(Engine&)> build;
    explicit operator bool() const { return bool(build); }
};

}  // namespace plat
