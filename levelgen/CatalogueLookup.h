#pragma once
// Finding a record's template in the catalogue: the first entry of the list
// whose key equals the record's value.
#include <vector>

namespace KZ::Hypercasual::LevelGenerator {

template <class Entry, class Key>
const Entry* FindCatalogueEntry(const std::vector<Entry>& list, Key key) {
    for (const Entry& e : list) {
        if constexpr (requires { e.name; }) {
            if (e.name == key) return &e;
        } else {
            if (e.type == key) return &e;
        }
    }
    return nullptr;
}

}  // namespace KZ::Hypercasual::LevelGenerator
