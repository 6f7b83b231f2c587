/*
 * Turns a finger drag into lamp puzzles and lever movement for the level. A ray from the camera
 * through the finger gives the name of the object under it, and the panel and board strokes use
 * that name to toggle entries of a `lit` array kept in step with the lamps. State between calls
 * lives in static members: the focused lamp or tile, the last tile reached and the lever hold
 * time. The current camera picks which puzzle is handled, and rewards wait for the end of the
 * drag. The levers and flights are moved separately, frame by frame.
 */
#include "levels/episode2/72/Level72.h"

#include "core/LevelData.h"
#include "engine/io/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "levels/common/Rewards.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace tolvane {
namespace {

using Type = InteractionEventType;

// Gives the text after the last dot, or the whole name if it has none: `a.p1Light3` becomes
// `p1Light3`. Board tiles are then compared for equality, since a substring test would let
// `p1Light1` match `p1Light10` too.
std::string_view lastPart(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

} // namespace

// The finger meets whatever lies under it, walls and all, out to any distance. Only what this view shows to a touch
// counts, and of that only an object whose name begins with a keyword, the nearest for each: a name that merely holds
// the keyword (a way's target such as `rightHintBottomZoom`), or a lamp of another panel further along the same line,
// must not break the stroke.
std::string Level72::objectRaycast(std::span<const std::string> keyWords) {
    static const LayerMask reachable = ~layerMask("ItemSlot", "Item");
    static std::array<RayHit, 64> hits;
    const Element* view = CameraControls::getCurrentCamera();
    if (!CameraControls::mainCamera || !view || !view->instance) return std::string(NoFocus);
    const Ray ray = CameraControls::mainCamera->screenPointToRay(CameraControls::customMouseInput().xy());
    // One slot per keyword, filled by the first matching hit and then left alone.
    std::vector<std::optional<std::string>> found(keyWords.size());
    for (const RayHit& hit : Physics::rayCastAll(ray, hits, Infinity, reachable)) {
        if (!hit.object) continue;
        const Element* touched = ElementReference::of(*hit.object);
        if (!touched || !touched->instance || !touched->instance->isInAnyOf(view->instance->groups)) continue;
        for (std::size_t j = 0; j < keyWords.size(); ++j)
            if (!found[j] && hit.object->name.starts_with(keyWords[j])) found[j] = hit.object->name;
    }
    // Keyword order outranks distance. With `int` listed before `dont`, a lamp wins over a groove
    // on the same ray, even if the groove was hit first.
    for (const auto& name : found)
        if (name) return *name;
    return std::string(NoFocus);
}

void Level72::light(Element* lamp, bool onlyWhileDark) {
    stampNow(lamp, LampSpeed);
    // Strokes call this again for as long as the finger rests on a lit lamp, so the sound must not
    // restart while it plays. `onlyWhileDark` also keeps it silent once the lamp has reached full
    // brightness.
    if (lamp->soundCustom && !lamp->soundCustom->isPlaying() && (!onlyWhileDark || lamp->current < 1))
        AudioPlayer::play(lamp->soundCustom);
}

void Level72::darken(const ElementList& lamps) {
    for (Element* lamp : lamps) stampNow(lamp, -LampSpeed);
}

// Returns true only when every lamp was already lit on entry. With three of four lit, the call
// that lights the fourth still returns false and the next one reports the solution, provided the
// finger still finds a lamp or groove.
bool Level72::strokePanel(const ElementList& buttons, const ElementList& connectors, std::span<bool> lit) {
    Log::info("Number of lit buttons: " + std::to_string(std::ranges::count_if(lit, std::identity{})));
    static const std::array<std::string, 2> keyWords{"int", "dont"};
    const std::string s = objectRaycast(keyWords);
    // Clearing comes before the solved test, so a finger that finds nothing cannot report a
    // finished panel.
    if (s == NoFocus) {
        currentFocusButton = NoFocus;
        std::ranges::fill(lit, false);
    }
    if (std::ranges::all_of(lit, std::identity{})) return true;

    bool onThePanel = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Element* button = buttons[i];
        if (button->name.find(s) == std::string::npos) continue;
        onThePanel = true;
        // A lamp changes as the stroke comes onto it, not in every frame that it stays there.
        if (currentFocusButton != button->name) {
            lit[i] = !lit[i];
            currentFocusButton = button->name;
        }
        if (lit[i])
            light(button, true);
        else
            stampNow(button, -LampSpeed);
    }
    for (Element* connector : connectors) {
        if (connector->name.find(s) == std::string::npos) continue;
        onThePanel = true;
        // Taking the focus away from the lamp makes a return count as a new entry: lamp, groove,
        // same lamp turns that lamp dark again.
        currentFocusButton = connector->name;
    }
    if (onThePanel) return false;

    // Off the lamps and their grooves the stroke starts over.
    currentFocusButton = NoFocus;
    std::ranges::fill(lit, false);
    darken(buttons);
    return false;
}

// Compares world positions, so the result depends on how the scene spaces its tiles: board one
// uses `Spacing`, boards two and three `NearSpacing`. A change of pitch there must go through
// these constants. The caller passes its first tag, which therefore has to be the tile prefix.
bool Level72::neighbours(const Element* a, const Element* b, std::string_view tileTag) {
    const float d = distance(a->gameObject->position(), b->gameObject->position());
    const bool nearBoard = tileTag == "p2Light" || tileTag == "p3Light";
    return (nearBoard && std::abs(d - NearSpacing) < NearMargin) || std::abs(d - Spacing) < SpacingMargin;
}

void Level72::relight(const ElementList& tiles, std::span<const int> alwaysLit, std::span<bool> lit,
                      bool onlyWhileDark) {
    // Indices count from zero, so 0 means the tile numbered 1, as `layBoard` also reads them. Each
    // must lie within both `tiles` and `lit`.
    for (int k : alwaysLit) {
        lit[std::size_t(k)] = true;
        light(tiles[std::size_t(k)], onlyWhileDark);
    }
}

// Works like the panel stroke, but each step must also reach a neighbouring tile. A hit that is
// neither a tile nor a block leaves the focus unchanged, so crossing the gap between two tiles
// does not end the stroke.
bool Level72::strokeBoard(const ElementList& tiles, std::span<const std::string> tags, std::span<const int> alwaysLit,
                          std::span<bool> lit) {
    const std::string m = objectRaycast(tags);
    Log::info(m);
    if (m == NoFocus || m.find("Block") != std::string::npos) {
        currentFocusTile = NoFocus;
        std::ranges::fill(lit, false);
        relight(tiles, alwaysLit, lit, false);
    }
    if (std::ranges::all_of(lit, std::identity{})) return true;

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Element* tile = tiles[i];
        if (lastPart(tile->name) != m) continue;
        if (currentFocusTile != tile->name) {
            // With no previous tile any tile may begin the stroke; after that only a neighbour of
            // the last one is accepted.
            if (!lastLitTile || neighbours(lastLitTile, tile, tags.front())) {
                lit[i] = !lit[i];
                // Moves on even when the tile has just been turned dark, so the next step is
                // measured from where the finger is.
                lastLitTile = tile;
                currentFocusTile = tile->name;
            } else {
                currentFocusTile = NoFocus;
            }
        }
        if (lit[i]) {
            lastLitTile = tile;
            light(tile, true);
        } else {
            stampNow(tile, -LampSpeed);
        }
    }
    if (currentFocusTile != NoFocus) return false;

    // A jump, a block or the board's edge: the stroke starts over from the tiles that are always lit.
    std::ranges::fill(lit, false);
    // Forgetting the last tile lets the next stroke begin anywhere on the board.
    lastLitTile = nullptr;
    darken(tiles);
    relight(tiles, alwaysLit, lit, true);
    return false;
}

void Level72::strokePanels(InteractionEventType type) {
    const Element* view = CameraControls::getCurrentCamera();
    const bool end = type == Type::DragEnd;
    // Needs no capture because the focus is a static member; the lamps and their array are passed
    // in so that both are reset together.
    const auto startOver = [](const ElementList& buttons, std::span<bool> lit) {
        darken(buttons);
        std::ranges::fill(lit, false);
        currentFocusButton = NoFocus;
    };
    if (view == camInt1) {
        const bool solved = handleLightPuzzle(puzzle1Buttons, puzzle1Connectors, litButtons1);
        if (end && solved) stampNow(i1Hider, 1);
        if (end && !solved) startOver(puzzle1Buttons, litButtons1);
    } else if (view == camInt2) {
        const bool solved = handleLightPuzzle(puzzle2Buttons, puzzle2Connectors, litButtons2);
        if (end && solved) {
            stampNow(doorBig2, 1);
            solveQuest(Quest::Puzzle2);
        }
        if (end && !solved) startOver(puzzle2Buttons, litButtons2);
    } else if (view == camInt2_3) {
        const bool solved = handleLightPuzzle(puzzle3Buttons, puzzle3Connectors, litButtons3);
        if (end && solved) {
            stampNow(doorMid, 1);
            solveQuest(Quest::PortalRoomDoor);
        }
        if (end && !solved) startOver(puzzle3Buttons, litButtons3);
    }
}

void Level72::strokeBoards(InteractionEventType type) {
    const Element* view = CameraControls::getCurrentCamera();
    const bool end = type == Type::DragEnd;
    const auto startOver = [](const ElementList& tiles, std::span<const int> alwaysLit, std::span<bool> lit) {
        darken(tiles);
        std::ranges::fill(lit, false);
        relight(tiles, alwaysLit, lit, false);
        currentFocusTile = NoFocus;
    };
    if (view == camPuzzle1) {
        const bool solved = handleLightPuzzleTiles(puzzle1Tiles, Board1Tags, AlwaysLit1, litTiles1);
        if (end && solved) stampNow(p1Hider, 1);
        if (end && !solved) startOver(puzzle1Tiles, AlwaysLit1, litTiles1);
    } else if (view == camPuzzle2) {
        const bool solved = handleLightPuzzleTiles(puzzle2Tiles, Board2Tags, AlwaysLit2, litTiles2);
        // Once `stairsHider1` has been stamped, even a solved stroke takes the branch below: the
        // board is cleared, and the reward and quest are not given again.
        if (end && solved && !wasStamped(stairsHider1)) {
            reward({.door = stairsHider1, .camera = camActionStairs1, .duration = 2});
            stampNow(stairsLeft, 1, 1);
            solveQuest(Quest::Puzzle4);
        } else if (end) {
            startOver(puzzle2Tiles, AlwaysLit2, litTiles2);
        }
    } else if (view == camPuzzle3) {
        const bool solved = handleLightPuzzleTiles(puzzle3Tiles, Board3Tags, AlwaysLit3, litTiles3);
        if (end && solved) stampNow(p3Hider, 1);
        if (end && !solved) startOver(puzzle3Tiles, AlwaysLit3, litTiles3);
    }
}

// Until the first panel is solved, its first dark lamp pulses, to show where a stroke begins.
void Level72::pulseFirstPanel() {
    if (wasStamped(i1Hider)) return;
    for (std::size_t i = 0; i < puzzle1Buttons.size(); ++i) {
        if (litButtons1[i]) continue;
        Element* lamp = puzzle1Buttons[i];
        // Turns round only at exactly 0 or 1 and leaves a lamp in between to finish its run. If
        // the first entry of `litButtons1` is true and the second false, the second lamp pulses,
        // and the return keeps the later ones still.
        if (lamp->current == 0) {
            stampNow(lamp, PulseSpeed);
            if (lamp->soundCustom) AudioPlayer::play(lamp->soundCustom);
        } else if (lamp->current == 1) {
            stampNow(lamp, -PulseSpeed);
        }
        return;
    }
}

// The stairs

bool Level72::flightsLevel() {
    return std::abs(stairs1->current - stairs2->current) < LevelWithin &&
           std::abs(stairs1->current - stairs3->current) < LevelWithin;
}

// Not the opposite of `flightsLevel`: both are false when, for example, only the second flight
// stands away from the others.
bool Level72::thirdFlightApart() {
    return std::abs(stairs3->current - stairs2->current) >= ApartBy &&
           std::abs(stairs3->current - stairs1->current) >= ApartBy;
}

void Level72::dragLevers(InteractionEventType type) {
    // Focus is read from the grip because the scene makes the lever itself untouchable. The scene
    // also works out the lever's swing from `LeverGain`, so changing it affects both.
    for (auto [lever, grip] : {std::pair{lev1, lHold1_handleFw}, {lev2, lHold2_handleFw}, {lev3, lHold3_handleFw}})
        if (grip->focused) stateOffset(lever, CameraControls::difference.x * LeverGain, type == Type::DragEnd);
}

// A lever held up raises its flight and held down lowers it; let go, it springs back and its flight settles on the
// nearest landing. The third lever held up for long enough in one drag opens the niche on its flight.
void Level72::moveFlights() {
    // Flights move only in this view, so one that is still settling stops when the camera leaves.
    if (CameraControls::getCurrentCamera() != camWheel) return;
    const float dt = LevelTime::deltaTime;
    for (auto [lever, grip, flight] : {std::tuple{lev1, lHold1_handleFw, stairs1},
                                       {lev2, lHold2_handleFw, stairs2},
                                       {lev3, lHold3_handleFw, stairs3}}) {
        if (!grip->focused) {
            stateTowards(lever, LeverRest, 1);
            moveTowardsHotspot(flight, pickHotspot(flight, stairsHotspot), FlightSpeed * dt);
            continue;
        }
        if (lever == lev3 && lever->current > LeverUp) {
            // Adds up frame time while the lever is above `LeverUp`; dropping below pauses the sum
            // here and does not clear it. The stamp test below opens the niche once.
            secretLeverHolding += dt;
            if (secretLeverHolding >= SecretHoldTime && !wasStamped(sRight)) {
                stampNow(sRight, 1);
                stampNow(sLeft, 1);
                note3->usable = true;
            }
        }
        // Between `LeverDown` and `LeverUp` neither line applies and a held lever leaves its
        // flight where it is. Scaling by `dt` keeps the speed independent of the frame rate.
        if (lever->current > LeverUp) stateOffset(flight, FlightSpeed * dt, true);
        if (lever->current < LeverDown) stateOffset(flight, -FlightSpeed * dt, true);
    }
}

} // namespace tolvane
