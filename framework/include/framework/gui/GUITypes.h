#pragma once
// The small vocabulary of the screen system: controller status, animation kinds, what
// follows a hide, and the parameter array every screen receives.
#include <any>
#include <vector>

// The caller's object array; by convention element 0 is the screen's nested Data record.
using GUIParams = std::vector<std::any>;

enum class GUIStatus { Invalid = 0, Ready = 1, Showing = 2, Showed = 3, Hiding = 4, Hidden = 5 };

enum class GUIAnimationType { None = 0, AnimationClip = 1, Scripting = 2 };

enum class GUIAnimShowHide { Direct = 0, MoveHorizontal = 1, MoveVertical = 2, RotateX = 3, RotateY = 4, RotateZ = 5, Zoom = 6 };

enum class GUIHideAction { Disable = 0, Destroy = 1 };

const char* GUIStatusName(GUIStatus status);
