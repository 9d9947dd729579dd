#pragma once
// Turns art descriptors ("shape:colour[:colour...]", see assets/configs/README.md) into
// the pooled objects of a fish's look: bodies with their FishBody, animator, colliders and
// anchors; heads; blades of three levels with their colliders; trails; name tags; crowns;
// bones. Unknown shapes fall back to a default look so a fish always shows something.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
class FishBody;

struct ArtDescriptor {
    std::string shape;
    std::vector<engine::Color> colors;  // at least two after parsing (defaults fill in)

    // "fish_round:#3AA0FF:#1E5A99"; a missing or bad colour takes the default.
    static ArtDescriptor Parse(const std::string& text);
};

class FishArt {
public:
    static constexpr const char* NameTagPool = "playerName";
    static constexpr const char* CrownPool = "crown";
    static constexpr const char* BonePool = "sharkBone";
    static constexpr const char* BossBonePool = "redBossBone";

    // Body of a fish or boss (boss shapes are larger, with spikes).
    static engine::GameObject* BuildBody(const std::string& name, const std::string& art);
    // A golden fish: its body under a turning root, a halo, sparkles and the off-screen
    // sign; the booster comes from the golden fish's art record.
    static engine::GameObject* BuildGoldenFish(const std::string& name, const std::string& art);
    // A companion: its small body under a turning root, never a blade's target.
    static engine::GameObject* BuildMiniFish(const std::string& name, const std::string& art);
    // A skewered head.
    static engine::GameObject* BuildHead(const std::string& name, const std::string& art);
    // A blade of level 1..3 with its trigger colliders.
    static engine::GameObject* BuildBlade(const std::string& name, const std::string& art, int level);
    static engine::GameObject* BuildTrail(const std::string& name, const std::string& art);
    static engine::GameObject* BuildNameTag(const std::string& name);
    static engine::GameObject* BuildCrown(const std::string& name);
    static engine::GameObject* BuildBone(const std::string& name, bool boss);
    // A flag look for a country's art descriptor ("flag:#3C3B6E").
    static engine::Color FlagColor(const std::string& countryCode);

    // Builds a pool template by pool kind ("Body", "Head", "Blade", "Trail") for an asset;
    // the match's pool build calls this through its art port.
    static engine::GameObject* BuildPart(const std::string& kind, const std::string& poolName,
                                         const std::string& art, int level);

    // The dragon body's level-3 form, its level-up effect and its controller.
    static void AddDragonForms(engine::GameObject* go, FishBody* body, engine::GameObject* lv1, const ArtDescriptor& d);

    // Declares the pools the renderer and the remains need beyond the match launch's:
    // "playerName", "crown", "sharkBone", "redBossBone" (an existing pool is kept).
    static void DeclarePools(int nameTags = 24, int crowns = 3, int bones = 6);
};
