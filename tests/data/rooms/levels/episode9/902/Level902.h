#pragma once

#include "levels/common/Shared.h"
#include "levels/episode9/902/LevelBase902.h"
