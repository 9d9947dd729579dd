#pragma once
// The bodies the physics floor moves: the stress arena's sizes, and the autoplay match's
// average population and step count (as the "bodies", "pickups" and "steps" counters of
// BM_AutoplayMatch120s and BM_ArenaStressFrame report them). A fish is more than one body
// (its scan circle, its body, its blade): every body that is not a pickup moves.
struct FloorPopulation {
    int movers = 0, pickups = 0, steps = 0;
    float halfWidth = 0, halfHeight = 0;

    // ArenaStressBench.cpp: a 180 x 120 sea, 2.25 bodies a fish.
    static FloorPopulation Stress(int fish, int pickups) { return {fish * 9 / 4, pickups, 0, 90, 60}; }
    // The atlantic map, 200 x 116: 99 bodies of which 54 pickups.
    static FloorPopulation Match() { return {kMatchBodies - kMatchPickups, kMatchPickups, kMatchSteps, 100, 58}; }

    static constexpr int kMatchBodies = 99, kMatchPickups = 54, kMatchSteps = 6151;
};
