#pragma once

#include "levels/episode9/902/LevelBase902.h"
