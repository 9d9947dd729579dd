#pragma once
// The notification manager of the China edition: a scene-wide singleton with nothing in it yet.
#include "framework/util/SingletonMono.h"

class NotificationManager : public SingletonMono<NotificationManager> {};
