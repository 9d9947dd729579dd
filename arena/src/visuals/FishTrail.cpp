#include "arena/visuals/FishTrail.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/LineRenderer.h"

void FishTrail::ReturnToPool() {
    if (auto* line = GetComponent<engine::draw::LineRenderer>()) {
        line->points.clear();
        line->SetEnabled(false);
    }
    engine::PoolManager::Instance().Return(gameObject());
}

void FishTrail::OnEnable() {
    if (auto* line = GetComponent<engine::draw::LineRenderer>()) line->points.clear();
}

void FishTrail::LateUpdate() {
    auto* line = GetComponent<engine::draw::LineRenderer>();
    if (!line) return;
    if (!line->enabled() || !engine::draw::DrawSystem::Instance().drawEnabled) {
        line->points.clear();
        return;
    }
    // The newest point first, so the line is widest at the fish.
    engine::Vector2 here = transform().position();
    auto& pts = line->points;
    if (pts.empty()) {
        pts.push_back(here);
        return;
    }
    // pts[0] follows the anchor; once it is pointSpacing past the last fixed point it
    // stays, and a new live point starts.
    engine::Vector2 fixed = pts.size() > 1 ? pts[1] : pts[0];
    engine::Vector2 d = here - fixed;
    if (d.x * d.x + d.y * d.y >= pointSpacing * pointSpacing) {
        pts.insert(pts.begin(), here);
        if (static_cast<int>(pts.size()) > maxPoints) pts.pop_back();
    } else {
        pts.front() = here;
    }
}
