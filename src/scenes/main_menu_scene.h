// The main menu scene "MainMenu".
#pragma once

#include "platform/engine.h"

void BuildMainMenu(engine::World& world);
