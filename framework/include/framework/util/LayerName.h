/*
 * Compile-time constants for layer names, so a misspelt constant fails to build.
 */
#pragma once
// Object layer names.

struct LayerName {
    static constexpr const char* UI = "UI";
    static constexpr const char* Default = "Default";
    static constexpr const char* MapUI = "MapUI";
    static constexpr const char* MapUITutorial = "MapUITutorial";
};
