// The scene "Timer": the timer screen (timer/timer_screen.h), its still 3D
// cube, the times panel and the export dialog.
#pragma once

#include "platform/engine.h"

void BuildTimerScene(engine::World& world);
