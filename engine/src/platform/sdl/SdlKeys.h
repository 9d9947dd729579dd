/*
 * Declares the translation from SDL keycodes to the engine's keys.
 */
#pragma once
#include <SDL.h>

#include "engine/input/Input.h"

namespace engine::platform {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine::platform
