/*
 * Runs the level by turning drags, taps and frames into changes of its elements' state values.
 * Drags move tokens along graphs, slide lock pieces and turn the handle; a finished puzzle stamps
 * an element, whose animation then lets a tap pick something up or move the camera on. The frame
 * update does what needs no finger: it settles disks and platform on their stops, puts out
 * bridges, opens the temple doors and quiets the tokens. init has to come first, since it sets the
 * walks, the stops and the flags that the handlers share, and fields saves and restores that
 * progress.
 */
#include "levels/episode1/82/Level82.h"

#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {
namespace {

using Type = InteractionEventType;

Sound once(const SoundEffect& effect, float maxDistance = 70) {
    return Sound(effect, false, 50, maxDistance, 1);
}

// The slot is a pointer to a member, so one helper can fill the slide, custom or activation sound
// of a whole list. Each element gets a Sound of its own.
void setSound(std::initializer_list<Element*> elements, std::optional<Sound> Element::*slot, const SoundEffect& effect,
              float maxDistance = 70) {
    for (Element* element : elements) element->*slot = once(effect, maxDistance);
}

// The release counts as a drag, so it passes through the same handlers, which do their last move
// first and then test for DragEnd to snap, solve or stamp.
bool isDrag(Type type) {
    return type == Type::Drag || type == Type::DragEnd;
}

Vec3 positionOf(const Element* element) {
    return element->gameObject->position();
}

// Without a sound or a source the time is 0, so callers need no test of their own.
float playbackTime(const std::optional<Sound>& sound) {
    return sound && sound->source ? sound->source->time() : 0;
}

} // namespace

// Moves a token along the lines of a graph and returns the point it is nearest to. On return one
// of iPoint and iLine is -1 and the other an index: the token is either at a point or on a line.
// The call goes through three stages: perhaps put the token back on a point, choose a line from
// that point, then move along it. outMoved tells how far the token really went.
int Level82::dragAlongFork(const ElementList& grid, Element* slider, const Track& track, Vec3 localMovement,
                           int& iPoint, int& iLine, Vec3& outMoved, float turnRadius) {
    int entered = iPoint;
    const Vec3 direction = normalized(localMovement);
    outMoved = {};
    SceneObject& token = *slider->gameObject;
    const auto at = [&](int point) { return positionOf(grid[std::size_t(point)]); };
    if (iLine != -1) {
        // A token that has hardly left its point, and is dragged more across its line than along it, is still at the
        // fork: the twitch of a finger as it presses must not hold it in a groove that the drag does not follow.
        const auto [a, b] = track.linePoints[std::size_t(iLine)];
        // This is the cosine of the angle between drag and line, without its sign. Below 0.5 the
        // drag is more than 60 degrees off the line, whichever way along it the finger goes.
        const float along = std::abs(dot(direction, normalized(at(a) - at(b))));
        for (int end : {a, b})
            if (along < 0.5f && distance(token.position(), at(end)) < JunctionReach) {
                // Back on the point with no line, the token falls through to the choice below, so
                // the same drag can take another groove at once.
                token.setPosition(at(end));
                iLine = -1;
                iPoint = entered = end;
                break;
            }
    }
    if (iPoint != -1) {
        // Off a point the token takes the line that goes most nearly the drag's way, the first listed on a tie, and
        // none that leads away from it.
        float best = 0;
        for (int line : track.pointLines[std::size_t(iPoint)]) {
            if (line == -1) continue;
            const auto [a, b] = track.linePoints[std::size_t(line)];
            if (a == -1 || b == -1) continue;
            // Lines are stored without a direction, so the branch is taken from the current point
            // towards whichever end is the other one. A line with the same point at both ends
            // gives a zero vector.
            const Vec3 branch = a != iPoint ? at(a) - at(iPoint) : b != a ? at(b) - at(iPoint) : Vec3{};
            const float d = dot(direction, normalized(branch));
            if (d > 0 && d > best) {
                iLine = line;
                best = d;
            }
        }
        // Leaving the point only when a line was found keeps exactly one of the two indices set.
        if (best > 0) iPoint = -1;
    }
    // No line goes the drag's way: the token stays put, outMoved is still zero, and the point it
    // stands on is returned.
    if (iLine == -1) return entered;

    const auto [a, b] = track.linePoints[std::size_t(iLine)];
    const Vec3 start = token.position();
    const float along = dot(direction, normalized(at(a) - at(b)));
    // Only the part of the drag that lies along the line counts: a drag of length 2 at 60 degrees
    // to it moves the token by 1. moveTowards stops at the end point, so one call cannot carry the
    // token past a fork.
    const float step = length(localMovement) * std::abs(along);
    if (along > 0)
        token.setPosition(moveTowards(start, at(a), step));
    else if (along < 0)
        token.setPosition(moveTowards(start, at(b), step));
    // Taken from the positions and not from the step, since a token stopped by the end of its line
    // goes less far than it was asked to. The partner token is pushed by this amount.
    outMoved = token.position() - start;

    const float da = distance(token.position(), at(a)), db = distance(token.position(), at(b));
    // Within turnRadius the token counts as arrived although its position is not changed here; the
    // next drag chooses a line from this point. The snap onto the point itself comes with the
    // release in dragPair.
    if (da < turnRadius) {
        iLine = -1;
        iPoint = a;
    } else if (db < turnRadius) {
        iLine = -1;
        iPoint = b;
    }
    return da < db ? a : b;
}

// Works out again, from the token's position, what dragAlongFork would have returned. With iPoint
// at -1 the line index must be valid, which the check in fields ensures for a loaded walk. On
// equal distances the second end wins, as it does there.
int Level82::closestOf(const Graph& graph, const Element* token) {
    if (graph.walk.iPoint != -1) return graph.walk.iPoint;
    const auto [a, b] = graph.track.linePoints[std::size_t(graph.walk.iLine)];
    const Vec3 here = positionOf(token);
    return distance(here, positionOf(graph.empties[std::size_t(a)])) <
                   distance(here, positionOf(graph.empties[std::size_t(b)]))
               ? a
               : b;
}

// Turns the disk if it is held, moves the held pieces, and tells whether the lock is solved. The
// three lists run in parallel: entry i of the pieces, the rules and the replacements belong
// together, so they must keep the same order and length.
bool Level82::slidePuzzle(Element* puzzleBase, const ElementList& puzzlePieces, const ElementList& replacementPieces,
                          std::span<const LockPiece> pieces, Type type) {
    if (puzzleBase->focused) {
        stateOffset(puzzleBase, dragRotate(type, puzzleBase, false, 1, 20), true);
        if (puzzleBase->current == 1) stateSet(puzzleBase, 0);
    }
    for (std::size_t i = 0; i < puzzlePieces.size(); ++i) {
        Element* piece = puzzlePieces[i];
        if (!piece->focused || !piece->usable) continue;
        const LockPiece& rule = pieces[i];
        // A disk turned a full way round stands at the stop of a piece whose angle is the start.
        const float target = puzzleBase->current == 1 && rule.correctRotation == 0 ? 1 : rule.correctRotation;
        // Each piece listens to one screen axis; correction gives both the sign and the speed of
        // its slide.
        const float amount = rule.axis == 'x' ? CameraControls::differenceFrame.x * rule.correction
                                              : -CameraControls::differenceFrame.y * rule.correction;
        // With the disk at the piece's angle the piece slides freely. Otherwise it moves only up
        // to its limit: with a limit of 0.3, a drag that reaches 0.35 is set back to 0.29. A piece
        // already beyond the limit holds still until the disk stands right again.
        if (closeEnough(puzzleBase->current, target)) {
            stateOffset(piece, amount, true);
        } else if (piece->current <= rule.limit) {
            stateOffset(piece, amount, true);
            if (piece->current > rule.limit) stateSet(piece, rule.limit - 0.01f);
        }
        if (type != Type::DragEnd) continue;
        // On release a piece left between its limit and PieceOutAt drops back to the limit. From
        // PieceOutAt on it is out: it is hidden and its replacement appears.
        if (piece->current > rule.limit && piece->current <= PieceOutAt) stateSet(piece, rule.limit);
        if (piece->current >= PieceOutAt) {
            piece->visible = piece->usable = false;
            replacementPieces[i]->visible = true;
        }
    }
    // Being hidden is part of the test, so a last piece that is far enough out but still held does
    // not solve the lock; the release does.
    return std::ranges::all_of(puzzlePieces,
                               [](const Element* piece) { return piece->current >= PieceOutAt && !piece->visible; });
}

void Level82::init() {
    initLevel();
    initQuests(quests, quests);
    enteringPlatform = false;
    dCameraTransition = -1;
    lastPlayDistanceUp = lastPlayDistanceDown = 0;
    slidePuzzle1Solved = slidePuzzle2Solved = false;
    // Both copies of the lock start alike, because onUpdate writes lockIndex over the shared one
    // whenever they differ.
    lockIndex = 1;
    CameraControls::cameraStackLockIndex = 1;
    initItems(itemKinds);
    // Each token starts on its graph's start point and on no line, which is the either-or state
    // that dragAlongFork and fields rely on.
    for (Graph* graph : graphs()) graph->walk = {graph->start, -1, graph->start, {}};
    extendedBridges.clear();
    // The maps of bridges and temples are keyed by an index into the platform's stops, so another
    // number here would change which stop reaches which temple.
    hotspot7 = regularHotspots(6);
    hotspotPuzzle8 = regularHotspots(8);
    setCameraType({camTemple1Inside, camTemple2Inside}, CameraType::LookX100);
    CameraControls::pushCamera(camMain);
    setAxis({platform, empHandle}, Vec3::forward, RepeatMode::Repeat);
    setAxis({handle}, Vec3::up, RepeatMode::Repeat);
    setAxis({squareBase, circleBase}, Vec3::right, RepeatMode::Repeat);
    // These stand in for pieces that are not there yet: slidePuzzle shows the first two groups as
    // the originals come out, and dragMaze treats a hidden pDragPiece as a gap.
    setVisible({squarePlaced1, squarePlaced2, squarePlaced3, circlePlaced1, circlePlaced2, circlePlaced3, circlePlaced4,
                pDragPiece1, pDragPiece2, pDragPiece3},
               false);
    // The one key is used up here, so the socket needs no closing: it keeps taking taps that change nothing.
    portalEnding =
        PortalEnding::valley(portal, portalEnergy, placeKey, portalKeyPlaced, camThroughPortal, Items::PortalKey);
    portalEnding.keyStamp = 1;
    portalEnding.socketCloses = false;
    portalEnding.hushOnLeaving = false;
    portalEnding.init();
    // Both are freed later: the note once the maze token has gone to the end and come back, the
    // handle once the wait after stepping onto the platform is over.
    note3->usable = false;
    handleGrab->usable = false;
    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::stoneWalk},
                             {pTriangleZoom, AudioLib::stoneWalk},
                             {camPTriangle, camMid, AudioLib::stoneWalk},
                             {temple3LadderZoom, AudioLib::stoneWalk},
                             {temple4LadderZoom, AudioLib::stoneWalk},
                             {temple1InsideZoom, AudioLib::stoneWalk},
                             {temple1DoorZoom, AudioLib::stoneWalk},
                             {temple1LZoom, AudioLib::stoneWalk},
                             {temple1RZoom, AudioLib::stoneWalk},
                             {pSquareZoom, AudioLib::stoneWalk},
                             {pCircleZoom, AudioLib::stoneWalk},
                             {p2Zoom, AudioLib::stoneWalk},
                             {p3Zoom, AudioLib::stoneWalk},
                             {temple2InsideZoom, AudioLib::stoneWalk},
                             {temple2DoorZoom, AudioLib::stoneWalk},
                             {temple2LZoom, AudioLib::stoneWalk},
                             {p1Zoom, AudioLib::stoneWalk},
                             {pDragZoom, AudioLib::stoneWalk},
                             {potRoomZoom, AudioLib::stoneWalk},
                             {camMid, camTemple1, AudioLib::stoneWalk},
                             {camMid, camTemple2, AudioLib::stoneWalk},
                             {camMid, camTemple3, AudioLib::stoneWalk},
                             {camMid, camTemple4, AudioLib::stoneWalk},
                             {camTemple1Door, camPortal, AudioLib::stoneWalk},
                             {camPortal, camThroughPortal, AudioLib::stoneWalk},
                         });
}

void Level82::initSounds() {
    using S = std::optional<Sound> Element::*;
    const S slide = &Element::soundSlide;
    setSound({triangle1, triangle2, square1, square2, square3, circle1, circle2, circle3, circle4, pDragToken}, slide,
             AudioLib::rockSlide_04_T3);
    setSound({pTriangleDoor, temple1DoorR, p1Base, p2Base, p3Base}, slide, AudioLib::rockSlide_05_T3);
    setSound({platform}, slide, AudioLib::weirdMotor);
    // The bridges get a far larger distance than the default of 70.
    setSound({bridge0, bridge1, bridge2, bridge3, bridge4}, slide, AudioLib::rockSlide_05_T3, 1000);
    setSound({squareBase, circleBase}, slide, AudioLib::rockSlide_07_T3);
    // The tokens use the custom slot because their sound is run by hand: dragPair starts it and
    // silenceTokens pauses it.
    setSound({p1TokenDown, p1TokenUp, p2TokenDown, p2TokenUp, p3TokenDown, p3TokenUp}, &Element::soundCustom,
             AudioLib::rockSlide_04_T3);
    setSound({pDragDoor}, slide, AudioLib::rockSlide_03_T3);
    setSound({pDragPiece1, pDragPiece2, pDragPiece3}, &Element::soundActivate, AudioLib::useSmall_01_T3);
}

// Drags

void Level82::onDrag(Type type) {
    if (!isDrag(type)) return;
    Element* const camera = CameraControls::getCurrentCamera();
    if (camera == camPDrag && pDragToken->focused) dragMaze(type);
    if (camera == camPTriangle) dragTriangles(type);
    dragLocks(type);
    if (CameraControls::getCurrentCamera() == camMid) dragHandleAndPlatform(type);
    for (const Pair& pair : pairs)
        if (CameraControls::getCurrentCamera() == pair.camera) {
            // The first pair whose camera is current takes the drag, and the search ends there.
            dragPair(pair, type);
            break;
        }
}

void Level82::dragMaze(Type type) {
    const Vec3 frame = CameraControls::differenceFrame;
    // Read before the move, so one drag event is measured by a single stretch even when it carries
    // the token round a corner.
    const float c = pDragToken->current;
    // The path runs down, right, up, right, down and left: each stretch takes the drag along its own way.
    const float offset = c < mazeTurns[0]   ? frame.y * MazeDragFactor
                         : c < mazeTurns[1] ? -frame.x * MazeDragFactor
                         : c < mazeTurns[2] ? -frame.y * MazeDragFactor
                         : c < mazeTurns[3] ? -frame.x * MazeDragFactor
                         : c < mazeTurns[4] ? frame.y * MazeDragFactor
                                            : frame.x * MazeDragFactor;
    // The token moves first and is then put back to the gate of a piece that is still hidden. With
    // piece 1 placed and piece 2 not, anything beyond mazeGates[1] returns to mazeGates[1].
    stateOffset(pDragToken, offset, true);
    if (!pDragPiece1->visible && pDragToken->current > mazeGates[0])
        stateSet(pDragToken, mazeGates[0]);
    else if (!pDragPiece2->visible && pDragToken->current > mazeGates[1])
        stateSet(pDragToken, mazeGates[1]);
    else if (!pDragPiece3->visible && pDragToken->current > mazeGates[2])
        stateSet(pDragToken, mazeGates[2]);
    if (type != Type::DragEnd) return;
    // The maze has two goals in order. Reaching 0.95 opens pDragDoor, and only after that does
    // bringing the token back below 0.05 open note3Door. The stamps make each happen once.
    if (pDragToken->current < 0.05f && wasStamped(pDragDoor) && !wasStamped(note3Door)) {
        note3->usable = true;
        stampNow(note3Door);
    }
    if (pDragToken->current > 0.95f && !wasStamped(pDragDoor)) {
        stampNow(pDragDoor);
        solveQuest(Quest::PortalKey);
    }
}

// Slides the two triangles, each along its own screen axis: triangle1 advances when the drag's y
// is negative, triangle2 when its x is positive. Past 0.95 a triangle is stamped and can no longer
// be moved, so it cannot be pulled back out.
void Level82::dragTriangles(Type type) {
    const Vec3 frame = CameraControls::differenceFrame;
    const auto slide = [](Element* triangle, float change) {
        if (!triangle->focused || !triangle->usable) return;
        stateOffset(triangle, change, true);
        if (triangle->current > 0.95f) {
            stampNow(triangle);
            triangle->usable = false;
        }
    };
    slide(triangle1, frame.y * -0.5f);
    slide(triangle2, frame.x * 0.5f);
    // The door waits for the release, and the stamp keeps later releases from solving the quest
    // again.
    if (type == Type::DragEnd && triangle1->current > 0.95f && triangle2->current > 0.95f &&
        !wasStamped(pTriangleDoor)) {
        stampNow(pTriangleDoor);
        solveQuest(Quest::SolveDoor1);
        // onTap lets nobody onto the platform until this bridge is stamped and has stopped moving.
        stampNow(bridge0, 1.3f, 0.8f);
    }
}

void Level82::dragLocks(Type type) {
    const auto solved = [] { reward({.camera = camTemple1DoorAction, .duration = 1.8f, .delay = 0.25f}); };
    // The flag is tested before slidePuzzle is called, so a solved lock is not turned or moved
    // again and its quest and reward come once.
    if (CameraControls::getCurrentCamera() == camPSquare && !slidePuzzle1Solved &&
        slidePuzzle(squareBase, squareList, squarePlacedList, squarePieces, type)) {
        slidePuzzle1Solved = true;
        solveQuest(Quest::SolvePortalLeft);
        solved();
    }
    if (CameraControls::getCurrentCamera() == camPCircle && !slidePuzzle2Solved &&
        slidePuzzle(circleBase, circleList, circlePlacedList, circlePieces, type)) {
        slidePuzzle2Solved = true;
        solveQuest(Quest::SolvePortalRight);
        solved();
    }
}

void Level82::dragHandleAndPlatform(Type type) {
    if (handleGrab->focused && handleGrab->usable) {
        Log::info("empHandle current: " + std::to_string(empHandle->current));
        stateOffset(empHandle, -1.2f * dragRotate(type, empHandle, false, 1, 20), true);
        // The handle is held to one side or the other; it cannot be wound round.
        if (empHandle->current > 0.15f) {
            // The state wraps, so small values are one side and values near 1 the other. A drag to
            // 0.3 is held at 0.15, and one to 0.82 at 0.85; both stops lie within the ranges in
            // which turnPlatform turns the platform.
            if (empHandle->current < 0.8f)
                stateSet(empHandle, 0.15f);
            else if (empHandle->current < 0.85f)
                stateSet(empHandle, 0.85f);
        }
    } else {
        // A drag that does not hold the handle draws the platform to its nearest stop, faster than
        // the 0.3 used in onUpdate.
        moveTowardsHotspot(platform, pickHotspot(platform, hotspot7), LevelTime::deltaTime);
    }
}

// Records the nearest point even when the token does not move, so a later release has a point to
// snap to. The result is false for a token that stayed where it was.
bool Level82::pushToken(Element* token, Graph& graph, Vec3 movement, Vec3& moved) {
    graph.walk.iClosest = dragAlongFork(graph.empties, token, graph.track, movement, graph.walk.iPoint,
                                        graph.walk.iLine, moved, ArrivalDistance);
    return !nearlyEqual(moved, Vec3{});
}

void Level82::dragPair(const Pair& pair, Type type) {
    // The drag is laid on the axes of the upper token's parent, or on the world's if it has none,
    // and both tokens use the same two axes.
    SceneObject* frame = pair.upper->gameObject->parent();
    const Vec3 up = frame ? frame->up() : Vec3::up, forward = frame ? frame->forward() : Vec3::forward;
    const Vec3 drag = CameraControls::differenceFrame;
    const auto drive = [&](Element* dragged, Graph& own, Element* other, Graph& pushed, float& lastPlay) {
        own.walk.movement = (up * -drag.x + forward * -drag.y) * TokenDragFactor;
        Vec3 moved;
        // A dragged token that is blocked stops here, so its partner is not pushed and no sound
        // starts.
        if (!pushToken(dragged, own, own.walk.movement, moved)) return;
        // A sound still running is left alone instead of being started again at each drag event.
        // The stored time is what silenceTokens measures from.
        if (!dragged->soundCustom->isPlaying()) {
            AudioPlayer::play(dragged->soundCustom);
            lastPlay = playbackTime(dragged->soundCustom);
        }
        pushed.walk.movement = moved;
        Vec3 followed;
        // The partner gets the distance really covered by the dragged token, but follows its own
        // graph with it. Where it finds no line that way it stays behind, which is how the two
        // come to stand at different points.
        pushToken(other, pushed, moved, followed);
    };
    if (pair.upper->focused) drive(pair.upper, pair.top, pair.lower, pair.bottom, lastPlayDistanceUp);
    if (pair.lower->focused) drive(pair.lower, pair.bottom, pair.upper, pair.top, lastPlayDistanceDown);
    if (type != Type::DragEnd) return;
    for (auto [token, graph] : {std::pair{pair.upper, &pair.top}, std::pair{pair.lower, &pair.bottom}}) {
        // A release puts both tokens on their nearest points, the pushed one too, and clears the
        // lines so that the next drag starts from a point.
        token->gameObject->setPosition(positionOf(graph->empties[std::size_t(graph->walk.iClosest)]));
        graph->walk.iPoint = graph->walk.iClosest;
        graph->walk.iLine = -1;
    }
    // Both tokens home: by the points they stand on, not by where the scene puts them back.
    if (pair.top.walk.iPoint == pair.top.end && pair.bottom.walk.iPoint == pair.bottom.end && pair.upper->usable) {
        // Switching the tokens off also serves as the mark that the pair is solved, since the test
        // above asks for usable. The board stamped next has to pass 0.75 before onTap gives out
        // the piece.
        pair.upper->usable = pair.lower->usable = false;
        stampNow(pair.board);
    }
}

// Taps

void Level82::onTap() {
    for (const Pair& pair : pairs)
        if (pair.piece->focused && pair.board->current > 0.75f && pickUp(pair.piece, pair.item)) solveQuest(pair.quest);
    portalEnding.placeKey(Quest::PlaceKey);
    portalEnding.enterIfTapped();
    followZooms(zooms);
    // The bridge must have finished coming out, and the flag lets this happen once.
    if (midZoom->focused && wasStamped(bridge0) && !isAnimating(bridge0) && !enteringPlatform) {
        // Onto the platform, and no way back: the door shuts and the bridge draws in behind.
        enteringPlatform = true;
        stampTimer(dCameraTransition);
        CameraControls::pushCamera(camMid, camMidViaList, 1.25f);
        CameraControls::limitCameraStackFromHere();
        // Copied after the limit is set; with the old value kept, onUpdate would write it back
        // over the new lock on the next frame.
        lockIndex = CameraControls::cameraStackLockIndex;
        stampNow(pTriangleDoor, -1, 1);
        stampNow(bridge0, -1, 1.8f);
    }
    if (CameraControls::getCurrentCamera() == camPDrag) {
        // The pieces placed here are the ones whose visibility opens the gates in dragMaze.
        placeItem(Items::ItemPiece1, pDragPlace1, pDragPiece1);
        placeItem(Items::ItemPiece2, pDragPlace2, pDragPiece2);
        placeItem(Items::ItemPiece3, pDragPlace3, pDragPiece3);
    }
    if (item_portalKey->focused && pDragDoor->current > 0.5f) CameraControls::takeItem(Items::PortalKey);
    if (bridgeZoom->focused) {
        // A stop that has no entry in the map leads nowhere, and the tap does nothing.
        const auto temple = templeAtStop.find(pickHotspotIndex(platform, hotspot7));
        if (temple != templeAtStop.end()) CameraControls::pushCamera(*temple->second, nullptr, 2);
    }
    if (portalZoom->focused && slidePuzzle1Solved && slidePuzzle2Solved) CameraControls::pushCamera(camPortal);
}

// Every frame

void Level82::onUpdate() {
    // Undoes a change of the shared lock made elsewhere; a deliberate change must go through
    // lockIndex.
    if (CameraControls::cameraStackLockIndex != lockIndex) CameraControls::cameraStackLockIndex = lockIndex;
    silenceTokens();
    // A disk that is let go drifts to its nearest stop.
    for (Element* disk : {squareBase, circleBase})
        if (!disk->focused) moveTowardsHotspot(disk, pickHotspot(disk, hotspotPuzzle8), 0.3f * LevelTime::deltaTime);
    turnPlatform();
    if (enteringPlatform && waitForTimer(dCameraTransition, 4, true)) {
        Log::info("Here");
        handleGrab->usable = true;
    }
    openTempleDoors();
    if (CameraControls::getCurrentCamera() == camMid) {
        if (!handleGrab->focused) {
            stateTowards(handle, 0, 1, true, false);
            const int stop = pickHotspotIndex(platform, hotspot7);
            moveTowardsHotspot(platform, pickHotspot(platform, hotspot7), 0.3f * LevelTime::deltaTime);
            const auto bridge = bridgeAtStop.find(stop);
            // The bridge joins the list only when stampNow reports success, not on every frame
            // spent at the stop. The list is what gets drawn in when the handle is gripped.
            if (bridge != bridgeAtStop.end() && !isAnimating(*bridge->second) && stampNow(*bridge->second))
                extendedBridges.push_back(*bridge->second);
        } else {
            for (Element* bridge : extendedBridges) stampNow(bridge, -1);
        }
    }
    portalEnding.update();
}

// Pauses a token's sound once the token is let go and 0.2 seconds of playback have passed since
// the stored time: started at 1.0, it stops after 1.2. One time serves the upper tokens of the
// pairs and one the lower.
void Level82::silenceTokens() {
    for (const Pair& pair : pairs)
        for (auto [token, last] :
             {std::pair{pair.upper, lastPlayDistanceUp}, std::pair{pair.lower, lastPlayDistanceDown}})
            if (!token->focused && token->soundCustom && token->soundCustom->source &&
                token->soundCustom->source->time() - last > 0.2f)
                token->soundCustom->source->pause();
}

void Level82::turnPlatform() {
    if (CameraControls::getCurrentCamera() == camMid && !handleGrab->focused) {
        // A released handle runs to the nearer end of its turn. From 0.85 it goes on to 1, which
        // is the same angle as 0, and is then written as 0 so that it rests at one value.
        stateTowards(empHandle, empHandle->current > 0.5f ? 1 : 0, 1, true, false);
        if (empHandle->current >= 1) stateSet(empHandle, 0);
    }
    // Held to one side the handle turns the platform a sixth of a turn in five sixths of a second.
    const float pivot = empHandle->current;
    // Near 0 and near 1 the handle turns the platform in opposite directions; below 0.05, above
    // 0.95 and in the middle it does nothing, so a handle at rest leaves the platform alone.
    if (pivot >= 0.05f && pivot <= 0.15f)
        stateOffset(platform, 0.2f * LevelTime::deltaTime, true);
    else if (pivot >= 0.85f && pivot <= 0.95f)
        stateOffset(platform, -0.2f * LevelTime::deltaTime, true);
}

void Level82::openTempleDoors() {
    // One solved lock of the two, no matter which, opens the doors a crack, to 0.1. When the
    // second is solved the flags are equal again and the block below takes over with the full
    // opening.
    if (slidePuzzle1Solved != slidePuzzle2Solved && temple1DoorL->current < 0.1f && temple1DoorR->current < 0.1f) {
        stateTowards(temple1DoorL, 0.1f, 0.1f, true, false);
        stateTowards(temple1DoorR, 0.1f, 0.1f, true, false);
    }
    if (slidePuzzle1Solved && slidePuzzle2Solved && temple1DoorL->current <= 0.95f && temple1DoorR->current <= 0.95f) {
        stateTowards(temple1DoorL, 1, 0.4f, true, false);
        stateTowards(temple1DoorR, 1, 0.4f, true, false);
    }
}

// The save

void Level82::fields(SaveBlock& block) {
    // Saving and loading run through the same calls, so a field added or moved here changes the
    // save's layout in both directions.
    block.fields(enteringPlatform, dCameraTransition, slidePuzzle1Solved, slidePuzzle2Solved);
    // Only the four bridges that reach a temple can be out, each once between two grips of the handle.
    block.list(extendedBridges, 64, [&](Element*& bridge) {
        block.field(bridge);
        block.require(bridge == bridge1 || bridge == bridge2 || bridge == bridge3 || bridge == bridge4,
                      "a bridge that the platform does not extend");
    });
    block.fields(lastPlayDistanceUp, lastPlayDistanceDown);
    for (Graph* graph : graphs()) {
        // Each index is checked against its own graph, with -1 for none. closestOf below reads the
        // lists by these indices, so the checks have to come first.
        block.optionalIndex(graph->walk.iPoint, int(graph->empties.size()));
        block.optionalIndex(graph->walk.iLine, int(graph->track.linePoints.size()));
        block.require((graph->walk.iPoint == -1) != (graph->walk.iLine == -1),
                      "a token both on a point and on a line, or on neither");
    }
    block.field(lockIndex);
    // Saving ends here. What follows mends values that were just loaded.
    if (!block.loading()) return;
    // The first view can never be left by going back.
    lockIndex = std::max(lockIndex, 1);
    // A release puts each token on the point its walk leaves it at, not back on its start.
    for (const Pair& pair : pairs) {
        // Measured from where the tokens stand, so their positions must be restored before this
        // runs.
        pair.top.walk.iClosest = closestOf(pair.top, pair.upper);
        pair.bottom.walk.iClosest = closestOf(pair.bottom, pair.lower);
    }
    // The handle's wait runs on the level's clock, which starts again with the level.
    if (enteringPlatform && timerActive(dCameraTransition)) stampTimer(dCameraTransition);
}

} // namespace tolvane
