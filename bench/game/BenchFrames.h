#pragma once
// Frame loop helper shared by the game benchmarks.
#include "engine/Engine.h"

namespace bench {

// Runs frames until pred holds, at most limit of them; answers whether it held.
template <class P>
bool FramesUntil(P pred, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (pred()) return true;
        engine::Engine::Instance().Frame();
    }
    return pred();
}

}  // namespace bench
