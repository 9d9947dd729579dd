#pragma once
// The fixtures' exact boxes in a uniform grid of square cells, for the overlap queries: a
// query visits the few cells round its box and tests layers before any shape, instead of
// walking Box2D's whole tree of fattened boxes. A box that spans a great many cells is kept
// in one list that every query visits. Each fixture is met once per query, in no set order:
// the queries sort what they find.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct ColliderProxy;

struct QueryLeaf {
    ColliderProxy* proxy = nullptr;
    b2Fixture* fixture = nullptr;
    int32 child = 0;
    uint32_t layerBit = 0;                  // of the collider's layer
    b2AABB box{};                           // the fixture's exact box, as last placed
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered; empty before insertion
    bool big = false;
};

class QueryGrid {
public:
    static constexpr float kCell = 4.0f;
    // Larger boxes (over 256 units a side) go to the shared list; the map's barriers fit.
    static constexpr int kMaxCells = 4096;

    // The leaves of one proxy live in the proxy (a stable vector between Add and Remove).
    void Add(QueryLeaf& leaf) {
        leaf.box = leaf.fixture->GetAABB(leaf.child);
        Range(leaf.box, leaf.x0, leaf.y0, leaf.x1, leaf.y1);
        Link(leaf);
    }
    void Remove(QueryLeaf& leaf) {
        Unlink(leaf);
        leaf.x1 = leaf.x0 - 1;
    }
    // After the fixture's box changed.
    void Move(QueryLeaf& leaf) {
        leaf.box = leaf.fixture->GetAABB(leaf.child);
        int x0, y0, x1, y1;
        Range(leaf.box, x0, y0, x1, y1);
        if (x0 == leaf.x0 && y0 == leaf.y0 && x1 == leaf.x1 && y1 == leaf.y1) return;
        Unlink(leaf);
        leaf.x0 = x0, leaf.y0 = y0, leaf.x1 = x1, leaf.y1 = y1;
        Link(leaf);
    }
    void Clear() {
        cells_.clear();
        big_.clear();
    }

    // Calls visit(leaf) for every leaf on a layer of `layerMask` whose box meets `box`, each
    // once. Cells keep each leaf's layer beside it, so other layers cost no look at the leaf.
    template <class F>
    void Query(const b2AABB& box, uint32_t layerMask, F&& visit) const {
        int qx0, qy0, qx1, qy1;
        Range(box, qx0, qy0, qx1, qy1);
        for (const Entry& e : big_)
            if ((e.layerBit & layerMask) && b2TestOverlap(e.leaf->box, box)) visit(*e.leaf);
        auto visitCell = [&](const std::vector<Entry>& list, int x, int y) {
            for (const Entry& e : list) {
                if (!(e.layerBit & layerMask)) continue;
                const QueryLeaf* leaf = e.leaf;
                // Met in the first cell it shares with the query, so once.
                if (std::max(leaf->x0, qx0) != x || std::max(leaf->y0, qy0) != y) continue;
                if (b2TestOverlap(leaf->box, box)) visit(*leaf);
            }
        };
        if (static_cast<int64_t>(qx1 - qx0 + 1) * (qy1 - qy0 + 1) > static_cast<int64_t>(cells_.size())) {
            // A query over more cells than hold anything: each of those once.
            for (const auto& [key, list] : cells_) {
                const int x = static_cast<int>(static_cast<uint32_t>(key >> 32)), y = static_cast<int>(static_cast<uint32_t>(key));
                if (x >= qx0 && x <= qx1 && y >= qy0 && y <= qy1) visitCell(list, x, y);
            }
            return;
        }
        for (int y = qy0; y <= qy1; ++y)
            for (int x = qx0; x <= qx1; ++x) {
                auto it = cells_.find(Key(x, y));
                if (it != cells_.end()) visitCell(it->second, x, y);
            }
    }

private:
    struct Entry {
        QueryLeaf* leaf;
        uint32_t layerBit;
    };
    static uint64_t Key(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    static int Cell(float v) {
        float c = std::floor(v / kCell);
        // Far outside any sea: clamp, the box test still decides.
        if (!(c >= -1e9f)) return -1000000000;  // NaN too
        return c > 1e9f ? 1000000000 : static_cast<int>(c);
    }
    static void Range(const b2AABB& a, int& x0, int& y0, int& x1, int& y1) {
        x0 = Cell(a.lowerBound.x), y0 = Cell(a.lowerBound.y);
        x1 = Cell(a.upperBound.x), y1 = Cell(a.upperBound.y);
    }
    void Link(QueryLeaf& leaf) {
        leaf.big = static_cast<int64_t>(leaf.x1 - leaf.x0 + 1) * (leaf.y1 - leaf.y0 + 1) > kMaxCells;
        const Entry e{&leaf, leaf.layerBit};
        if (leaf.big) {
            big_.push_back(e);
            return;
        }
        for (int y = leaf.y0; y <= leaf.y1; ++y)
            for (int x = leaf.x0; x <= leaf.x1; ++x) cells_[Key(x, y)].push_back(e);
    }
    void Unlink(QueryLeaf& leaf) {
        if (leaf.x1 < leaf.x0) return;
        if (leaf.big) {
            Erase(big_, &leaf);
            return;
        }
        for (int y = leaf.y0; y <= leaf.y1; ++y)
            for (int x = leaf.x0; x <= leaf.x1; ++x) {
                // Emptied cells stay: a swimming fish comes back to them.
                auto it = cells_.find(Key(x, y));
                if (it != cells_.end()) Erase(it->second, &leaf);
            }
    }
    static void Erase(std::vector<Entry>& v, QueryLeaf* leaf) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].leaf == leaf) {
                v[i] = v.back();
                v.pop_back();
                return;
            }
    }

    std::unordered_map<uint64_t, std::vector<Entry>> cells_;
    std::vector<Entry> big_;
};

}  // namespace engine
