/*
 * Turns sorting layer names into draw-order integers relative to Default, so Background gives -1,
 * Default 0 and UI 5. One registry, built on first use, serves the whole program, and lookups,
 * additions and resets work on it. An unknown name falls back to 0, the same value as Default.
 */
#include "engine/draw/SortingLayers.h"

#include <set>

#include "engine/Log.h"

namespace engine::draw {

namespace {
struct Registry {
    std::vector<std::string> names;  // bottom to top
    int defaultIndex = 0;
    std::set<std::string, std::less<>> warned;
    Registry() { Fill(); }
    void Fill() {
        names = {"Background", "Default", "Map", "Pickup", "Fish", "Effect", "UI"};
        defaultIndex = 1;
    }
    int IndexOf(std::string_view n) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return static_cast<int>(i);
        return -1;
    }
};
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

int SortingLayers::Value(std::string_view name) {
    auto& r = Reg();
    int i = r.IndexOf(name);
    if (i < 0) {
        // insert yields true just for a name not yet in the set, so repeats stay quiet until Reset
        // empties it.
        if (r.warned.insert(std::string(name)).second)
            log::Warn("Unknown sorting layer \"{}\", drawing on Default", name);
        return 0;
    }
    return i - r.defaultIndex;
}

bool SortingLayers::Has(std::string_view name) { return Reg().IndexOf(name) >= 0; }

int SortingLayers::Add(std::string_view name) {
    auto& r = Reg();
    if (r.IndexOf(name) < 0) r.names.emplace_back(name);
    return Value(name);
}

std::vector<std::string> SortingLayers::Names() { return Reg().names; }

void SortingLayers::Reset() {
    Reg().Fill();
    Reg().warned.clear();
}

}  // namespace engine::draw
