#pragma once
// The look state a fish hands to its visual root.
enum class FishState { Idle = 0, Move = 1, Rush = 2, Dead = 3 };
