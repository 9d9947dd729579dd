#include "Boot.h"

#include "meta/AppBoot.h"

void Boot(const BootOptions&) { AppBoot(); }
