#pragma once

#include "levels/episode9/901/Level901.h"
#include "levels/episode9/902/Level902.h"
