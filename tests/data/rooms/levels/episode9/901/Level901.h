#pragma once

#include "levels/common/Shared.h"
#include "levels/episode9/902/Level902.h"
