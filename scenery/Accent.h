#pragma once

#include "scenery/Prop.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// What can be touched has the accent colour. A bound prop keeps it only while its element can be used: what waits to
// become usable, or can never again be, shows its accent toned down to a plain grey.
namespace tolvane {

class Element;
class Scene;

/// Gives the prop's accent to its element's usability, as every bound prop that has an accent does.
void accentFollowsUse(Prop& prop);

/// Its accent also goes once `spent` says that touching it can change nothing any more, although it still answers.
/// `spent` reads the level's state, as the scene's reveals do.
void accentSpentWhen(Prop& prop, std::function<bool()> spent);

/// Its accent also stays while `live` says that a touch still takes it, though through another element, as a weight
/// that stands on a socket is taken through the socket.
void accentLiveWhen(Prop& prop, std::function<bool()> live);

/// Its accent also goes at once, and only while `busy` says that the thing waits for a move of its own to end, a move
/// too short for the usual patience, during which a touch is not taken: an exchange of tiles on their board, say.
void accentHeldWhile(Prop& prop, std::function<bool()> busy);

/// A socket that takes one thing is spent once `filling`, what shows it filled, is visible.
void accentSpentOnceShown(Prop& socket, Prop& filling);

/// A solved puzzle's controls still answer, but change nothing once `opened`, what the puzzle opens, has begun to
/// open. The element is read when the test runs, since the level binds it after the scene is built.
void accentSpentOnceOpened(Scene& scene, std::initializer_list<std::vector<std::string>> controls,
                           Element* const& opened);

/// "A0", "A1" and so on, as `numbered` makes them.
std::vector<std::string> namesNumbered(std::string_view prefix, int first, int count, int digits = 1);

} // namespace tolvane
