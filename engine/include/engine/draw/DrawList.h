#pragma once
// What a frame draws, independent of the back end: triangle lists (solid or textured) and
// text runs, each with its space, sorting layer and order. World commands are in world
// units and go through the camera; screen commands are in pixels, origin top-left.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::draw {

using TextureId = uint32_t;  // 0: no texture, plain vertex colours

struct Vertex {
    Vector2 pos;
    Color color = Color::White();
    Vector2 uv;
};

enum class Space : uint8_t { World, Screen };
enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextRun {
    std::string utf8;
    float size = 24;          // pixels (screen) or world units (world)
    Rect box;                 // layout box; screen: top-left origin, y down
    Color color = Color::White();
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    bool bold = false;
    std::string language;     // "CN", "JA", "KO" pick the CJK face; others the Latin one
    Color outline = Color::Clear();
};

struct Command {
    Space space = Space::World;
    int sortingLayer = 0;
    int order = 0;
    uint64_t seq = 0;                // submission order, the last tie-break
    TextureId texture = 0;
    std::vector<Vertex> vertices;    // triangle list
    std::optional<TextRun> text;     // a text command draws this instead of vertices
    std::optional<Rect> clip;        // screen pixels, top-left origin
};

class DrawList {
public:
    // Vertex buffers of cleared commands are kept for the next frame's commands, in order:
    // the next frame's first command gets this frame's first buffer, so a frame like the
    // last finds buffers of the sizes it needs. Buffers this frame did not use, and buffers
    // far larger than their last use, are let go.
    void Clear();
    // Vertices the kept buffers can hold without allocating.
    size_t spareCapacity() const;
    Command& Add(Space space, int sortingLayer, int order) {
        Command& c = commands_.emplace_back();
        if (!spare_.empty()) {
            c.vertices = std::move(spare_.back());
            spare_.pop_back();
        }
        c.space = space;
        c.sortingLayer = sortingLayer;
        c.order = order;
        c.seq = seq_++;
        return c;
    }
    // Commands sorted by (space: world first), sorting layer, order, submission.
    std::vector<const Command*> Sorted() const;
    const std::vector<Command>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }

    // Helpers that append triangles to a command.
    static void Quad(Command& c, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color col,
                     Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 0}, Vector2 uv2 = {1, 1}, Vector2 uv3 = {0, 1});
    static void Rect(Command& c, engine::Rect r, Color col);

private:
    std::vector<Command> commands_;
    std::vector<std::vector<Vertex>> spare_;
    uint64_t seq_ = 0;
};

// Size of laid-out text, answered by the back end (the null back end estimates).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vector2 Measure(const TextRun& run) const = 0;
};

}  // namespace engine::draw
