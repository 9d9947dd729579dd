#pragma once
// The screen manager the scene carries.
#include "framework/gui/GUIManagerBase.h"

class GUIManager : public GUIManagerBase {};
