#pragma once
// Tests build no scenes of the game: like a scene builder, a test creates the managers it
// uses. Each one not alive yet gets its own object "[@Type]" in the active scene.
template <class... T>
void CreateManagers() {
    (T::GetInstance(true), ...);
}
