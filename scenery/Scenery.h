#pragma once

// What nearly every level's scene is built with.

#include "scenery/Effects.h"
#include "scenery/Scene.h"
#include "scenery/Themes.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Clues.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"
#include "scenery/world/Terrain.h"
