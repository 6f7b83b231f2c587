#pragma once

#include <string>
#include <vector>

namespace tolvane {

/// Judges whether touches land where things are seen: on a grid of the screen, each point where the view shows
/// something that it offers to a touch must pick that thing, and no other. An ID picture, drawn with the game's camera
/// and screen, says what each point shows (each thing offered in its own colour, the rest of the place only hiding
/// what lies behind it), and the game's own pick says what a tap there reaches. Judged in each view as the level
/// starts, before each touch of the walkthrough, and, unless `afterQuests` is false, in every view as the player finds
/// the place after each quest that the walkthrough closes. Returns a line for each thing whose points miss it, or that
/// another thing's points reach, and for a walkthrough that fails on the way. Where a folder is given, a picture of
/// each such place is written there: the frame beside its ID picture, with the points that go wrong marked.
/// The same judgement of the view as it stands now, without pictures.
std::vector<std::string> touchFaultsHere(int levelId);
std::vector<std::string> checkTouches(int levelId, const std::string& folder = {}, bool afterQuests = true);

} // namespace tolvane
