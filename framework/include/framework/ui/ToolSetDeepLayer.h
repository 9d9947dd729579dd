#pragma once
// Marks objects for an editor layering tool; nothing runs.
#include "engine/Component.h"

class ToolSetDeepLayer : public engine::Component {};
