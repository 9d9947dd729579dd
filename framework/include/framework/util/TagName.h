/*
 * Keeps the tag strings in one place, so that code setting a tag and code testing it can share the
 * same spelling.
 */
#pragma once
// Collider and object tags.

struct TagName {
    static constexpr const char* Player = "Player";
    static constexpr const char* Bot = "Bot";
    static constexpr const char* Collectable = "Collectable";
    static constexpr const char* FishHead = "FishHead";
    static constexpr const char* FishBody = "FishBody";
    static constexpr const char* Barrier = "Barrier";
    static constexpr const char* SnowBall = "SnowBall";
};
