/*
 * Draws round two-tone badges from a descriptor string and puts them under a holder object. Show
 * and Preview both go through Draw, which parses the descriptor, picks two colours and nests a
 * small mark inside a gradient disc. Show owns one slot per holder, found again by a fixed child
 * name, and empties it through Clear before drawing. Preview leaves existing children alone and
 * hands its new child back to the caller.
 */
#include "offers/OfferArt.h"

#include <algorithm>
#include <vector>

#include "arena/visuals/FishArt.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"

namespace offer_art {

namespace {
// Show draws under this name and Clear deletes by it, so a Preview given another name survives a
// Clear.
constexpr const char* kArtName = "OfferArt";

// Moves each channel the fraction t of the way to 1 and keeps alpha: 0.2 with t = 0.5 becomes 0.6.
engine::Color Lighter(engine::Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// A rounded badge in the descriptor's colours: the main colour as a gradient disc, the second
// as its inner mark.
engine::GameObject* Draw(engine::Transform* parent, const std::string& name, const std::string& descriptor,
                         engine::Vector2 pos, engine::Vector2 size) {
    ArtDescriptor art = ArtDescriptor::Parse(descriptor);
    engine::Color main = art.colors.empty() ? GUIWidgets::Ocean() : art.colors[0];
    // With one colour given, the mark takes a tint halfway from the main colour to white.
    engine::Color second = art.colors.size() > 1 ? art.colors[1] : Lighter(main, 0.5f);
    // Half the shorter side makes a square badge a circle; 200 by 100 gives radius 50 and rounded
    // ends.
    float radius = std::min(size.x, size.y) * 0.5f;
    GUIGradientImage* disc = GUIWidgets::MakePanel(parent, name, pos, size, Lighter(main, 0.35f), main, radius);
    disc->raycastTarget = false;
    engine::Vector2 inner{size.x * 0.46f, size.y * 0.46f};
    GUIGradientImage* mark = GUIWidgets::MakePanel(&disc->gameObject()->transform(), "Mark", {0, 0}, inner,
                                                   Lighter(second, 0.3f), second, std::min(inner.x, inner.y) * 0.5f);
    mark->raycastTarget = false;
    return disc->gameObject();
}
}  // namespace

void Clear(engine::GameObject* holder) {
    if (!holder) return;
    // Gathered first, because destroying a child at once would change the list the loop is
    // walking.
    std::vector<engine::GameObject*> drawn;
    for (engine::Transform* child : holder->transform().children())
        if (child->gameObject()->name() == kArtName) drawn.push_back(child->gameObject());
    for (engine::GameObject* go : drawn) engine::DestroyImmediate(go);
}

void Show(engine::GameObject* holder, const std::string& descriptor, engine::Vector2 size) {
    if (!holder) return;
    Clear(holder);
    Draw(&holder->transform(), kArtName, descriptor, {0, 0}, size);
}

engine::GameObject* Preview(engine::GameObject* holder, const std::string& name, const std::string& descriptor,
                            engine::Vector2 pos, engine::Vector2 size) {
    // A null holder gives a null result, so callers must check it.
    if (!holder) return nullptr;
    return Draw(&holder->transform(), name, descriptor, pos, size);
}

}  // namespace offer_art
