#pragma once
// Names of the fixed scenes.

struct SceneName {
    static constexpr const char* Initial = "Initial";
    static constexpr const char* GamePlay = "GamePlay";
    static constexpr const char* Main = "Main";
};
