#pragma once
// The China edition's screen root: a scene-wide singleton with nothing in it yet.
#include "framework/util/SingletonMono.h"

class QmUIRoot : public SingletonMono<QmUIRoot> {};
