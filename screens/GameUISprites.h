#pragma once

#include "engine/ui/Image.h"
#include "shell/EngineNames.h"

/// The pictures of the in-level interface. The game fades them in plain white, so each brings its own colours, and a
/// dark edge or ground by which it reads on a bright scene.
namespace tolvane::sprites {

SpritePtr slot();
SpritePtr backButton();
/// The back button while a press on it turns the view back to straight ahead, before a second one leaves it: its arrow
/// curls the way the view will turn, to the left from a view turned right, and to the right from one turned left.
SpritePtr backButtonRecentres(bool rightwards = false);
SpritePtr glow();
SpritePtr ellipses();

SpritePtr lookSideways();
SpritePtr lookUpAndDown();

/// A fingertip on the screen.
SpritePtr touch();
SpritePtr tapRing();
SpritePtr dragDown();
SpritePtr dragLeft();
SpritePtr dragRight();

/// The icons that notes may carry, which give what they show when tapped.
SpritePtr shovel();

} // namespace tolvane::sprites
