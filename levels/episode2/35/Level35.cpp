/*
 * Runs level 35, whose progress is kept mainly as stamps on elements and as open or solved quests.
 * Three boards of buttons joined by light lines lead to the left ring, and three sets of turning
 * pieces to the right one; each ring switches on a beam, and the two beams, aimed by discs at
 * their sensors, open the middle door. Closing two valves stops the falls and clears the way
 * across. Taps and drags change the state, and onUpdate notices each frame what has become true
 * and gives the rewards. init must run first, since it sizes the arrays that the boards and the
 * saves rely on.
 */
#include "levels/episode2/35/Level35.h"

#include "core/SaveBlock.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "puzzles/LightLine.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvane {
namespace {

// This plays nothing: it builds the sound that an element will use. Looping is the default, so
// sounds meant to be heard once pass false.
Sound slide(const SoundEffect& effect, bool loop = true, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
            float maxDistance = Sound::DEFAULT_MAX_DISTANCE) {
    return Sound(effect, loop, minDistance, maxDistance, 1.0f);
}

Element* topCamera() {
    return CameraControls::getCurrentCamera();
}

// Gives null when the path finds no object, and the helpers below accept null, so a scene without
// one of these effects still runs.
Ref<ParticleSystem> particlesOf(std::string_view path) {
    const SceneObject* object = SceneObject::find(path);
    return object ? object->get<ParticleSystem>() : nullptr;
}

void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void stop(const Ref<ParticleSystem>& particles) {
    if (particles) particles->stop();
}

// Goes by how far the button has come and not by its stamp, so a button that was just chosen does
// not count as lit until its animation reaches LitAt.
bool lit(const Element* button) {
    return button->current >= Level35::LitAt;
}

/// The board's buttons, kinds, flags and lines, and what the board needs to be played.
struct Board {
    // The references lead to the level's own lists, so whatever is done through a board, or
    // through a copy of one, changes the level itself.
    const ElementList& buttons;
    std::span<const int> kinds;
    std::vector<int>& flags;
    std::vector<SceneObject*>& lasers;
    // The axis that is dropped when this board's lines are laid flat to look for crossings.
    char axis;
    // Pairs of button places that no line may join, in either order.
    std::span<const Level35::Pair> blocked;
    // The board takes taps only while this view is the current one.
    Element* camera;
    /// Stamped once the board before it is solved: none for the first board.
    Element* openedBy;
    /// Stamped once this board is solved.
    Element* opens;
};

// Built afresh at each call, so the element pointers are those of the present scene. The order is
// left, right, middle, and tapBoards picks the reward by it. Each board's opener is what the one
// before it opens: the left board opens the right one's lid, the right board the middle one's.
std::array<Board, 3> boards() {
    using L = Level35;
    return {{
        {L::buttonsLeftList,
         L::puzzleConnectLeftTypes,
         L::puzzleConnectLeftCurrent,
         L::lasersLeft,
         'z',
         {},
         L::camTempleLeftLeftPuzzle,
         nullptr,
         L::templeLeftRightPuzzleLid},
        {L::buttonsRightList,
         L::puzzleConnectRightTypes,
         L::puzzleConnectRightCurrent,
         L::lasersRight,
         'z',
         {},
         L::camTempleLeftRightPuzzle,
         L::templeLeftRightPuzzleLid,
         L::templeLeftMiddlePuzzleLid},
        {L::buttonsMiddleList, L::puzzleConnectMiddleTypes, L::puzzleConnectMiddleCurrent, L::lasersMiddle, 'x',
         L::blockedConnections, L::camTempleLeftMiddlePuzzle, L::templeLeftMiddlePuzzleLid, L::templeLeft_Ring},
    }};
}

std::vector<int> turnsOf(std::span<const int> table) {
    return {table.begin(), table.end()};
}

} // namespace

void Level35::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    solvedLaserCircles = {};
    // The starts are copied out of their tables into vectors because they are saved and loaded
    // with the level. They have to be set before the loop below turns the pieces by them.
    puzzleJigRightStart = turnsOf(puzzleJigRightStartTable);
    puzzleJigMiddleStart = turnsOf(puzzleJigMiddleStartTable);
    connectTwoFirst = connectTwoSecond = nullptr;
    connectTwoFirstIndex = connectTwoSecondIndex = -1;
    connectTwoFirstUnstampedPosition = {};
    // One flag for each button, all dark. A board counts as solved when all its flags are set, and
    // a save is accepted only with exactly these lengths.
    puzzleConnectLeftCurrent.assign(buttonsLeftList.size(), 0);
    puzzleConnectMiddleCurrent.assign(buttonsMiddleList.size(), 0);
    puzzleConnectRightCurrent.assign(buttonsRightList.size(), 0);
    // The lines of an earlier start went with its scene.
    lasersLeft.clear();
    lasersMiddle.clear();
    lasersRight.clear();
    connectedElements.clear();
    intersectionPoint = {};
    lastMove = 0;
    numb = 0;
    // The views of the scene before this one are gone with it.
    currentCamera = nullptr;
    restored = false;
    CameraControls::cameraDistanceThreshold = 100;

    setCameraType({camCrossPath, camTempleLeftEnter, camTempleRightEnter, camTempleMiddleEnter}, CameraType::LookX100);
    setCameraType({camCrossRightFoward, camCrossLeftFoward}, CameraType::LookX50);

    // The beams stay hidden until their rings come on, and the way through the middle door until
    // both sensors are lit; updateBeams shows them.
    setVisible({templeLeft_Laser, templeLeft_LaserRear, templeRight_Laser, templeRight_LaserRear, templeLeft_LaserRear2,
                templeRight_LaserRear2, templeMiddleEnterZoom},
               false);
    portalEnding =
        PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish, Items::Key);
    portalEnding.init();
    setVisible({zadnji, item_portalKeyPlaced}, false);
    // The first of these notes is released by the reward that opens its lid, the other by a tap on
    // the rock.
    setUsable({note3, note2}, false);
    wheelLid->dragPriority = true;

    hotspots4 = regularHotspots(4);
    for (const ElementList* list : {&buttonsLeftList, &buttonsRightList, &buttonsMiddleList})
        for (Element* button : *list) button->animateMaterialTo = 0.5f;

    for (Element* piece : puzzleJigLeftList) CameraControls::setElementAxis(piece, {0, 1, 0}, RepeatMode::Repeat);
    // Starts count quarter turns, so a start of 3 turns a piece by 0.75. The left pieces have no
    // start table and keep the position they have in the scene. A table must be at least as long
    // as its list of pieces, because it is read by the same index.
    for (auto [pieces, start] :
         {std::pair{&puzzleJigRightList, &puzzleJigRightStart}, std::pair{&puzzleJigMiddleList, &puzzleJigMiddleStart}})
        for (std::size_t k = 0; k < pieces->size(); ++k) {
            CameraControls::setElementAxis((*pieces)[k], {0, 1, 0}, RepeatMode::Repeat);
            stateOffset((*pieces)[k], float((*start)[k]) * 0.25f, true);
        }

    for (Element* disc : {CircleLeft, CircleRight}) CameraControls::setElementAxis(disc, {0, 0, 1}, RepeatMode::Repeat);
    sensorLeft->animateMaterialTo = sensorRight->animateMaterialTo = -0.5f;
    // The discs may turn round and round, but the wheel and the valves are held between TurnBound
    // and 0. TurnBound has to lie below TurnedHome, or the drags would never find them turned
    // home.
    CameraControls::setElementAxis(wheelLid, {1, 0, 0}, RepeatMode::Clamp, TurnBound, 0);
    CameraControls::setElementAxis(valveLeft, {0, -1, 0}, RepeatMode::Clamp, TurnBound, 0);
    CameraControls::setElementAxis(valveRight, {1, 0, 0}, RepeatMode::Clamp, TurnBound, 0);

    findSceneObjects();
    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::grassWalk},
                             {crossPathZoom, AudioLib::grassWalk},
                             {crossLeftZoom, AudioLib::grassWalk},
                             {crossLeftFowardZoom, AudioLib::grassRun},
                             {templeLeftZoom, AudioLib::stoneGrassRun},
                             {cossLeftFowardLeftPuzzleZoom, AudioLib::stoneGrassWalk},
                             {templeMiddleZoom, AudioLib::stoneGrassRun},
                             {wheelCloseZoom, AudioLib::grassWalk},
                             {crossRightZoom, AudioLib::grassWalk},
                             {templeRightZoom, AudioLib::stoneGrassRun},
                             {cossRightFowardZoom, AudioLib::grassRun},
                             {crossRightFowardRightPuzzleZoom, AudioLib::stoneGrassWalk},
                             {templeMiddleZoom2, AudioLib::stoneGrassRun},
                             {templeLeftEnterZoom, AudioLib::stoneWalk},
                             {templeLeftLeftPuzzleZoom, AudioLib::stoneWalk},
                             {templeLeftRightPuzzleZoom, AudioLib::stoneWalk},
                             {templeLeftMiddlePuzzleZoom, AudioLib::stoneWalk},
                             {templeRightEnter, AudioLib::stoneWalk},
                             {templeRightLeftPuzzleZoom, AudioLib::stoneWalk},
                             {templeRightRightPuzzleZoom, AudioLib::stoneWalk},
                             {templeRightMiddlePuzzleZoom, AudioLib::stoneWalk},
                             {templeMiddleEnterZoom, AudioLib::stoneWalk},
                             {templeMiddleCrossZoom, AudioLib::stoneRun},
                             {templeMiddleEndZoom, AudioLib::stoneRun},
                         });
    noteRock->soundActivate = slide(AudioLib::stoneDrop, false);
    CameraControls::pushCamera(camMain);
}

// The falls run from the start, and the sand waits for the doors that shake it loose.
void Level35::findSceneObjects() {
    laserHitLeft = SceneObject::find("PParticlesLaserHitLeft");
    laserHitRight = SceneObject::find("PParticlesLaserHitRight");
    pParticlesWaterfalLeft = {particlesOf("T2Waterfall/Particle System"),
                              particlesOf("T2Waterfall/Particle System (1)")};
    pParticlesWaterfalRight = {particlesOf("Waterfall35/Particle System"),
                               particlesOf("Waterfall35/Particle System (1)")};
    // The order matters to showTheFalls: the first foam belongs to the right fall, the second to
    // the left, and the last two stay while either runs.
    foam = {SceneObject::find("T2WaterFoam"), SceneObject::find("T2WaterFoam (1)"),
            SceneObject::find("T2WaterFoam (2)"), SceneObject::find("T2WaterFoam (3)")};
    pParticlesSand1 = particlesOf("FallingSand2");
    pParticlesSand2 = particlesOf("FallingSand2 (1)");
    pParticlesSand3 = particlesOf("FallingSand2 (2)");
    for (const Ref<ParticleSystem>& sand : {pParticlesSand1, pParticlesSand2, pParticlesSand3}) stop(sand);
    // This reads the valves' quests and the effects found above, so it has to follow both
    // initQuests and the lookups.
    showTheFalls();
}

void Level35::initSounds() {
    gateKeyLid->soundSlide = slide(AudioLib::stoneCaseSlide);
    for (const ElementList* pieces : {&puzzleJigLeftList, &puzzleJigRightList, &puzzleJigMiddleList})
        for (Element* piece : *pieces) piece->soundSlide = slide(AudioLib::gear);
    for (const ElementList* buttons : {&buttonsLeftList, &buttonsRightList, &buttonsMiddleList})
        for (Element* button : *buttons) {
            button->soundActivate = slide(AudioLib::stoneClick, false);
            // The click above goes with the button's stamp, while this sound is started by hand in
            // join, once for each line drawn.
            button->soundCustom = Sound(AudioLib::laserTurnOn, 0.3f);
        }
    templeRight_Ring->soundActivate = Sound::delayed(AudioLib::laserTurnOn, 0.4f, 0.4f);
    templeLeft_Ring->soundActivate = slide(AudioLib::laserTurnOn, false);
    for (Element* valve : {valveLeft, valveRight}) {
        valve->soundCustom = slide(AudioLib::stoneBlockWater, false);
        valve->soundSlide = slide(AudioLib::stoneSlide);
    }
    note3Lid->soundActivate = slide(AudioLib::stoneCaseSlide, false);
    for (Element* ivy : {ivyCut1_1, ivyCut2_1, ivyCut3_1}) ivy->soundActivate = slide(AudioLib::scimitar, false);
    for (Element* moving : {templeDoor_LeftHandle, templeDoor_RightHandle, CircleLeft, CircleRight, wheelLid})
        moving->soundSlide = slide(AudioLib::stoneSlide);
    for (Element* lid :
         {templeLeftRightPuzzleLid, templeLeftMiddlePuzzleLid, templeRightRightPuzzleLid, templeRightMiddlePuzzleLid})
        lid->soundSlide = slide(AudioLib::stoneCaseSlide);
    templeDoor_Middle->soundSlide = slide(AudioLib::hugeStoneSlide, true, 500, 500);
    for (Element* door : {templeDoor_Left, templeDoor_Right}) door->soundSlide = slide(AudioLib::hugeStoneSlide);
    for (Element* sensor : {sensorLeft, sensorRight}) sensor->soundActivate = slide(AudioLib::laserDetect, false);
}

// Taps

void Level35::onTap() {
    tapZooms();
    // Picking up the machete uses up the tap, so nothing below reacts to it as well.
    if (pickUp(item_machete, Items::Machete, Quest::GetMachete)) return;
    if (noteRock->focused && stampNow(noteRock, 1)) note2->usable = true;
    cutIvy();
    portalEnding.enterIfTapped();
    // The key hangs behind the ivy, and is out of reach until the last layer falls.
    if (wasStamped(ivyCut3_1)) pickUp(item_GateKeyPickup, Items::Key, Quest::GetKey);
    placeTheKey();
    tapBoards();
}

void Level35::tapZooms() {
    // Read before the loop, because a push inside it changes the top camera.
    const bool fromStart = topCamera() == camMain;
    // A door lets the player through when it has been set off and has also stopped moving, so the
    // camera does not pass through stone.
    const auto opened = [](const Element* door) { return wasStamped(door) && !isAnimating(door); };
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        if (zoom.target == templeRightEnter && !opened(templeDoor_Right)) continue;
        if (zoom.target == templeLeftEnterZoom && !opened(templeDoor_Left)) continue;
        // The water gets its stamp from the reward for closing the second valve.
        if (zoom.target == templeMiddleCrossZoom && !wasStamped(water)) continue;
        // The cross path's arms are reached through a bend only from the clearing.
        const bool bend = zoom.target != crossRightZoom && zoom.target != crossLeftZoom;
        const ElementList via = bend || fromStart ? ElementList(zoom.via.begin(), zoom.via.end()) : ElementList{};
        CameraControls::pushCamera(zoom.camera, via, zoom.speed);
    }
}

// Three strokes bring down the ivy, a layer each, once the wheel has been turned.
void Level35::cutIvy() {
    if (!ivyCutFw->hit || !usingItem(Items::Machete) || !wasStamped(wheelLid) || numb >= 3) return;
    numb += 1;
    // The count goes up first, so strokes 1, 2 and 3 choose the first, second and third layer, and
    // the guard above turns away a fourth. The count is saved, so the layers continue where they
    // stopped.
    stampAll(numb == 1 ? ivyCut1_List : numb == 2 ? ivyCut2_List : ivyCut3_List);
    if (numb == 3) ivyCutFw->usable = false;
}

void Level35::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

void Level35::tapBoards() {
    const std::array<Board, 3> all = boards();
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Board& board = all[k];
        // currentCamera is the view seen by the last frame, not one that this same tap has just
        // pushed, so the tap that zooms in on a board does not also play it. Solved boards and
        // those whose opener has no stamp are passed over.
        if (currentCamera != board.camera || wasStamped(board.opens) || (board.openedBy && !wasStamped(board.openedBy)))
            continue;
        // Leaving here keeps the chosen button, which has to last from the first tap to the
        // second.
        if (!HandlePuzzleConnect(board.buttons, board.kinds, board.flags, board.lasers, board.axis, board.blocked))
            return;
        // The place in boards() decides the reward: the first two boards open the lid of the next,
        // and the last one starts the ring that turns on the left beam.
        if (k == 0) {
            reward({.door = templeLeftRightPuzzleLid,
                    .doorDelay = 1.2f,
                    .camera = camActionLeftTemple,
                    .duration = 1.6f,
                    .delay = 0.2f,
                    .transition = 0.7f,
                    .quest = Quest::SolveLeftPuzzleOne});
        } else if (k == 1) {
            reward({.door = templeLeftMiddlePuzzleLid,
                    .doorDelay = 1.2f,
                    .camera = camTempleLeftAction2,
                    .duration = 1.6f,
                    .delay = 0.2f,
                    .transition = 0.7f,
                    .quest = Quest::SolveLeftPuzzleTwo});
        } else {
            stampNow(templeLeft_Ring, 1);
            solveQuest(Quest::SolveLeftPuzzleThree);
        }
        return;
    }
    // Reached when no board is in play in this view, so a tap elsewhere drops a choice that was
    // left half made.
    connectTwoFirst = connectTwoSecond = nullptr;
    connectTwoFirstIndex = connectTwoSecondIndex = -1;
}

// A first tap chooses a button and a second on another of the same kind joins the two. The result
// is true only from a call whose join leaves every flag set. With flags 1, 1, 0, 0, joining the
// last two solves the board, unless the new line crosses the first: then that line goes, its flags
// fall back to 0 and the result is false.
bool Level35::HandlePuzzleConnect(const ElementList& buttonsList, std::span<const int> puzzleConnectTypes,
                                  std::vector<int>& puzzleConnectCurrent, std::vector<SceneObject*>& lasers,
                                  char axisToExclude, std::span<const Pair> blocked) {
    bool result = false;
    for (int i = 0; i < int(buttonsList.size()); ++i) {
        Element* button = buttonsList[i];
        if (!button->focused) continue;
        if (lit(button)) {
            // A lit button lets go of its line, and of the selection, if there is one.
            const auto entry = std::ranges::find_if(connectedElements, [&](const auto& drawn) {
                return drawn.second[0] == button || drawn.second[1] == button;
            });
            if (entry != connectedElements.end()) {
                for (Element* end : entry->second) {
                    stampNow(end, -1);
                    const auto at = std::ranges::find(buttonsList, end);
                    if (at != buttonsList.end()) puzzleConnectCurrent[at - buttonsList.begin()] = 0;
                }
                // The pointer is copied out before the entry is erased, since the line still has
                // to be taken off the board's list and destroyed.
                SceneObject* line = entry->first;
                connectedElements.erase(entry);
                std::erase(lasers, line);
                line->destroy();
            }
            // With a choice pending it is the chosen button that goes dark here; the tapped one
            // was dimmed with its line above. The old index may stay, because this method reads it
            // only while connectTwoFirst is set, and the next choice overwrites it.
            stampNow(connectTwoFirst ? connectTwoFirst : button, -1);
            connectTwoFirst = nullptr;
            continue;
        }
        if (!connectTwoFirst) {
            connectTwoFirst = button;
            connectTwoFirstIndex = i;
            // Taken before the stamp, so the line starts where the button stood at rest, even if
            // the stamp's animation moves it.
            connectTwoFirstUnstampedPosition = button->gameObject->position();
            stampNow(button, 5);
        } else if (puzzleConnectTypes[connectTwoFirstIndex] != puzzleConnectTypes[i] || button == connectTwoFirst) {
            stampNow(connectTwoFirst, -5);
            connectTwoFirst = nullptr;
            connectTwoFirstIndex = -1;
        } else {
            connectTwoSecond = button;
            connectTwoSecondIndex = i;
        }
        if (!connectTwoSecond) continue;
        if (!CheckWallCollision(connectTwoFirstIndex, connectTwoSecondIndex, blocked)) {
            stampNow(connectTwoFirst, -1);
            stampNow(connectTwoSecond, -1);
        } else {
            join(buttonsList, puzzleConnectCurrent, lasers, connectTwoFirstIndex, connectTwoSecondIndex, axisToExclude);
            // Asked after the join, because a new line can take away older ones and clear their
            // flags.
            result = std::ranges::all_of(puzzleConnectCurrent, [](int flag) { return flag != 0; });
            // The second button is stamped after the join, which has read its resting position for
            // the line's far end.
            stampNow(connectTwoSecond, 5);
        }
        connectTwoFirst = connectTwoSecond = nullptr;
        connectTwoFirstIndex = connectTwoSecondIndex = -1;
    }
    return result;
}

void Level35::join(const ElementList& buttons, std::vector<int>& flags, std::vector<SceneObject*>& lasers, int f, int s,
                   char axis) {
    // A join never starts from a lit button, but should a line still end at one, it goes first, with its map entry
    // and both its buttons' lights, so that every line that is left joins two lit buttons.
    if (flags[f] != 0 || flags[s] != 0) {
        // The lines are gathered first, because removeLine erases from the list being walked. The
        // search for duplicates matters when one line joins both buttons: it would be found once
        // for each end and destroyed twice.
        std::vector<SceneObject*> ending;
        for (int end : {f, s})
            for (SceneObject* line : lasers) {
                const auto entry =
                    std::ranges::find_if(connectedElements, [&](const auto& drawn) { return drawn.first == line; });
                if (entry == connectedElements.end()) continue;
                if ((entry->second[0] == buttons[end] || entry->second[1] == buttons[end]) &&
                    std::ranges::find(ending, line) == ending.end())
                    ending.push_back(line);
            }
        for (SceneObject* line : ending) removeLine(line, lasers, flags);
    }
    // The flags are set after the old lines are gone, since removing a line clears the flags of
    // its two ends.
    flags[f] = flags[s] = 1;
    AudioPlayer::play(buttons[f]->soundCustom);
    // The name is data: a line from button 3 to button 7 is called "3-7", and removeLine reads the
    // two places back from it. Changing the format here means changing it there.
    SceneObject& line = drawLightLine(std::to_string(f) + "-" + std::to_string(s), connectTwoFirstUnstampedPosition,
                                      buttons[s]->gameObject->position());
    lasers.push_back(&line);
    connectedElements.push_back({&line, {buttons[f], buttons[s]}});
    // Comes last, because the check takes the new line to be the final one in the list.
    CheckLaserCollision(&line, lasers, flags, axis);
}

void Level35::removeLine(SceneObject* line, std::vector<SceneObject*>& lasers, std::vector<int>& flags) {
    Log::info(line->name);
    const auto entry = std::ranges::find_if(connectedElements, [&](const auto& drawn) { return drawn.first == line; });
    if (entry != connectedElements.end()) {
        stampNow(entry->second[0], -1);
        stampNow(entry->second[1], -1);
        connectedElements.erase(entry);
    }
    // The line's name holds the places of its two buttons.
    const std::string& name = line->name;
    const std::size_t dash = name.find('-');
    // For "3-7" the two parts are "3" and "7". A name without a dash gives the whole name and an
    // empty part; where no number can be read, index stays at -1 and no flag is touched.
    for (const std::string_view end :
         {std::string_view(name).substr(0, dash),
          dash == std::string::npos ? std::string_view{} : std::string_view(name).substr(dash + 1)}) {
        int index = -1;
        std::from_chars(end.data(), end.data() + end.size(), index);
        if (index >= 0 && index < int(flags.size())) flags[index] = 0;
    }
    std::erase(lasers, line);
    // Destroying comes last, since name and the parts cut from it refer to text that the line
    // owns.
    line->destroy();
}

// True means that the pair is free to be joined. A wall {2, 5} refuses 2 to 5 as well as 5 to 2,
// and an empty list refuses nothing.
bool Level35::CheckWallCollision(int firstIndex, int secondIndex, std::span<const Pair> blocked) {
    return std::ranges::none_of(blocked, [&](const Pair& wall) {
        return (wall[0] == firstIndex && wall[1] == secondIndex) || (wall[0] == secondIndex && wall[1] == firstIndex);
    });
}

namespace {

// Expects a point that already lies on the endless line through u and v, so one coordinate is
// enough: x, or y when the line is upright. From (0, 0) to (2, 2), an x of 2.005 still counts as
// within and 2.02 does not. Touching an end therefore counts as a crossing.
bool withinLine(Vec2 point, Vec2 u, Vec2 v) {
    constexpr float Slack = 0.01f;
    if (u.x != v.x) return point.x >= std::min(u.x, v.x) - Slack && point.x <= std::max(u.x, v.x) + Slack;
    return point.y >= std::min(u.y, v.y) - Slack && point.y <= std::max(u.y, v.y) + Slack;
}

// The object must carry a LineRenderer, as the result of the lookup is used unchecked.
Vec3 pointOf(const SceneObject* line, std::size_t index) {
    return line->get<LineRenderer>()->worldPoint(index);
}

} // namespace

// The new line wins: every older line that it crosses is removed, and it stays itself. The result
// tells whether any line went; join does not need it.
bool Level35::CheckLaserCollision(SceneObject* go, std::vector<SceneObject*>& lasers,
                                  std::vector<int>& puzzleConnectCurrent, char axisToExclude) {
    const Vec2 p0 = GetMatchingVector2(axisToExclude, pointOf(go, 0));
    const Vec2 p1 = GetMatchingVector2(axisToExclude, pointOf(go, 1));
    std::vector<SceneObject*> crossed;
    // The last line is the new one and is left out. Adding to k, instead of subtracting from the
    // size, keeps an empty list from wrapping round to a huge count.
    for (std::size_t k = 0; k + 1 < lasers.size(); ++k) {
        const Vec2 q0 = GetMatchingVector2(axisToExclude, pointOf(lasers[k], 0));
        const Vec2 q1 = GetMatchingVector2(axisToExclude, pointOf(lasers[k], 1));
        if (!LineIntersectionPoint(p0, p1, q0, q1)) continue;
        // The point is passed through a member that the next test overwrites, so it is copied
        // before the loop goes on.
        const Vec2 at = intersectionPoint.xy();
        if (withinLine(at, q0, q1) && withinLine(at, p0, p1)) crossed.push_back(lasers[k]);
    }
    // Removal waits until the search is over, because it shortens the list that the loop indexes.
    for (SceneObject* line : crossed) removeLine(line, lasers, puzzleConnectCurrent);
    return !crossed.empty();
}

// Lays a point flat by leaving out one axis: without x, (1, 2, 3) becomes (3, 2). Which coordinate
// comes first does not matter for crossings, as long as all four ends are flattened the same way.
Vec2 Level35::GetMatchingVector2(char axisToExclude, Vec3 point) {
    switch (axisToExclude) {
    case 'z': return {point.x, point.y};
    case 'x': return {point.z, point.y};
    case 'y': return {point.x, point.z};
    default:
        Log::error(std::string(1, axisToExclude) +
                   " axis doesn't match X,Y or Z axis. Returning Vector without axis Z");
        return {point.x, point.y};
    }
}

bool Level35::LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2) {
    // Each line is written as a*x + b*y = c and the two are solved together. For (0, 0) to (2, 2)
    // and (0, 2) to (2, 0), det is -8 and the point is (1, 1). This is where the endless lines
    // meet, so the caller still has to check that it lies within both pieces.
    const float a1 = pe1.y - ps1.y, b1 = ps1.x - pe1.x, c1 = a1 * ps1.x + b1 * ps1.y;
    const float a2 = pe2.y - ps2.y, b2 = ps2.x - pe2.x, c2 = a2 * ps2.x + b2 * ps2.y;
    const float det = a1 * b2 - b1 * a2;
    // Parallel lines, including two on the same straight line, have no single meeting point; the
    // member then keeps its former value.
    if (det == 0) return false;
    intersectionPoint = {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det, 0};
    return true;
}

// Drags

void Level35::onDrag(InteractionEventType type) {
    // The offset is committed when the drag ends; until then the move is passed on as uncommitted,
    // and checks that read commited, as openDoors does, do not count it.
    const bool commit = type == InteractionEventType::DragEnd;
    for (Element* disc : {CircleLeft, CircleRight})
        if (disc->focused) stateOffset(disc, CameraControls::difference.x * DiscGain, commit);

    // Once the key's lid has its stamp the wheel no longer answers. The stamp that the wheel gets
    // at the end of its turn is also what lets the machete cut the ivy.
    if (wheelLid->focused && !wasStamped(gateKeyLid)) {
        dragRotate(type, wheelLid, true, 1, 20);
        if (wheelLid->current < TurnedHome) {
            stampNow(wheelLid, -1);
            stampNow(gateKeyLid, 1);
            solveQuest(Quest::OpenGateKeyLid);
        }
    }
    for (Element* handle : {templeDoor_LeftHandle, templeDoor_RightHandle})
        if (handle->focused) stateOffset(handle, length(CameraControls::difference), commit);
    turnPieces(type);
    turnValves(type);
}

void Level35::turnPieces(InteractionEventType type) {
    for (auto [camera, pieces] : {std::pair{camTempleRightLeftPuzzle, &puzzleJigLeftList},
                                  std::pair{camTempleRightRightPuzzle, &puzzleJigRightList},
                                  std::pair{camTempleRightMiddlePuzzle, &puzzleJigMiddleList}}) {
        // Nothing here asks whether a puzzle is solved, so its pieces can still be turned
        // afterwards. The further arrangements that open the third note's lid can thus be set
        // after the main solution.
        if (currentCamera != camera) continue;
        for (Element* piece : *pieces)
            if (piece->focused) dragRotate(type, piece, true, 1, 20);
    }
}

// The valve's quest is the one record of whether its fall runs: open means running. Closing a
// valve therefore has to solve the quest before anything asks here.
bool Level35::waterfallRunning(bool left) {
    return isQuestOpen(left ? Quest::SolveMiddlePuzzleLeft : Quest::SolveMiddlePuzzleRight);
}

void Level35::turnValves(InteractionEventType type) {
    for (const bool left : {true, false}) {
        Element* valve = left ? valveLeft : valveRight;
        if (!valve->focused || !waterfallRunning(left)) continue;
        // The position is tested before the turn, so the valve closes on the drag event after the
        // one that took it past TurnedHome. Its quest is then solved, and the guard above keeps it
        // from closing twice.
        if (valve->current < TurnedHome)
            closeValve(left);
        else
            dragRotate(type, valve, true, 1, 20);
        return;
    }
}

void Level35::closeValve(bool left) {
    Element* valve = left ? valveLeft : valveRight;
    AudioPlayer::play(valve->soundCustom);
    // Solved first, because both the falls and the choice of reward below read the quests.
    solveQuest(left ? Quest::SolveMiddlePuzzleLeft : Quest::SolveMiddlePuzzleRight);
    showTheFalls();
    // With the other fall still running the player is shown only the pipe. If the left valve is
    // closed first, the right one then brings the second reward, with the water's stamp and its
    // shorter delay of 0.5.
    if (waterfallRunning(!left)) {
        reward({.camera = left ? camActionBigLeftPipe : camActionBigRightPipe});
        return;
    }
    reward({.door = water,
            .doorDelay = left ? 0.75f : 0.5f,
            .camera = left ? camActionBigLeft : camActionBigRight,
            .transition = 0.7f});
}

// Each fall shows what its valve has done: it runs, with its foam, until the valve is closed, also after a restore.
void Level35::showTheFalls() {
    for (const bool left : {true, false}) {
        const bool running = waterfallRunning(left);
        for (const Ref<ParticleSystem>& particles : left ? pParticlesWaterfalLeft : pParticlesWaterfalRight) {
            if (!particles) continue;
            // Effects are touched only when they differ from what is wanted, so repeated calls do
            // not restart a fall that already runs.
            if (running && !particles->isEmitting()) particles->play();
            if (!running && particles->isEmitting()) particles->stop();
        }
        setActive(foam[left ? 1 : 0], running);
    }
    // True while at least one fall runs, so the shared foam stays until the second valve is
    // closed.
    const bool bothRunning = waterfallRunning(true) || waterfallRunning(false);
    setActive(foam[2], bothRunning);
    setActive(foam[3], bothRunning);
}

// Frames

void Level35::onUpdate() {
    // Taken first, since the checks below and the taps and drags that come between frames all go
    // by this view.
    currentCamera = topCamera();
    // The tidying after a load happens once, at the start of the next frame, before the beams,
    // doors and pieces look at the state.
    if (restored) {
        restored = false;
        clearUnsolvedBoards();
        showTheFalls();
    }
    updateBeams();
    // Leaving the boards' views dims the chosen button, but the choice itself is dropped by the
    // next tap, in tapBoards.
    if (connectTwoFirst && currentCamera != camTempleLeftLeftPuzzle && currentCamera != camTempleLeftMiddlePuzzle &&
        currentCamera != camTempleLeftRightPuzzle)
        stampNow(connectTwoFirst, -2);
    openDoors();
    settleAndCheckPieces();
    portalEnding.update();
}

void Level35::updateBeams() {
    struct Side {
        Element *laser, *small, *rear, *rear2, *disc, *sensor, *ring;
        SceneObject* hit;
        float from, to;
        // A reference into solvedLaserCircles, where the left side has place 1 and the right side
        // place 0. The array is saved in that order.
        bool& solved;
    };
    Side sides[] = {
        {templeLeft_Laser, templeLeft_LaserSmall, templeLeft_LaserRear, templeLeft_LaserRear2, CircleLeft, sensorLeft,
         templeLeft_Ring, laserHitLeft, LeftWindowFrom, LeftWindowTo, solvedLaserCircles[1]},
        {templeRight_Laser, templeRight_LaserSmall, templeRight_LaserRear, templeRight_LaserRear2, CircleRight,
         sensorRight, templeRight_Ring, laserHitRight, RightWindowFrom, RightWindowTo, solvedLaserCircles[0]},
    };
    for (Side& side : sides) {
        // There are three cases: no beam yet, a beam let through by its disc, and a beam stopped
        // short. The disc must lie strictly between the window's limits; turning it out again
        // sends the sensor back, while solved stays set.
        if (!side.laser->visible) {
            stampNow(side.sensor, -2);
            setActive(side.hit, false);
        } else if (side.disc->current > side.from && side.disc->current < side.to) {
            setActive(side.hit, false);
            side.rear->visible = true;
            side.rear2->visible = false;
            stampNow(side.sensor, 2);
            side.solved = true;
        } else {
            stampNow(side.sensor, -2);
            setActive(side.hit, true);
            side.rear2->visible = true;
            side.rear->visible = false;
        }
    }
    // The sensors climb towards their stamps over time, so the door follows shortly after the
    // second beam arrives, and not if one is turned away before both pass 0.4.
    if (sensorLeft->current > 0.4f && sensorRight->current > 0.4f) {
        // The result of the stamp keeps the reward, the sand and the quest to a single time, while
        // the zoom below is shown again on every frame that both sensors are lit.
        if (stampNow(templeDoor_Middle, 0.5f, 0.6f)) {
            reward({.camera = camTempleMiddleAction, .delay = 0.5f});
            play(pParticlesSand1);
            solveQuest(Quest::OpenMiddleDoor);
        }
        templeMiddleEnterZoom->visible = true;
    }
    // Runs after the sensors' pass, so a beam that comes on in this frame is judged against its
    // disc in the next. A beam that is already visible is skipped, which leaves the choice of rear
    // beam to the pass above.
    for (Side& side : sides) {
        if (side.ring->current <= 0.3f || side.laser->visible) continue;
        side.laser->visible = true;
        side.small->visible = false;
        if (side.ring == templeRight_Ring && !side.rear->visible) CameraControls::invalidateLaserCache();
        side.rear->visible = true;
    }
}

void Level35::openDoors() {
    struct Door {
        Element *handle, *door;
        const Ref<ParticleSystem>& sand;
        Element* camera;
        QuestName quest;
    };
    for (const Door& side :
         {Door{templeDoor_LeftHandle, templeDoor_Left, pParticlesSand2, camTempleLeft, Quest::OpenLeftTempleDoor},
          Door{templeDoor_RightHandle, templeDoor_Right, pParticlesSand3, camTempleRight,
               Quest::OpenRightTempleDoor}}) {
        // The handle must be let go with its committed pull past HandleOpensAt. The stamp stands
        // last because it changes the door: it may be tried only when the other tests have passed,
        // and its refusal on later frames keeps the reward from repeating.
        if (side.handle->focused || side.handle->commited <= HandleOpensAt || !stampNow(side.door, 1)) continue;
        stampNow(side.handle, 1);
        play(side.sand);
        reward({.camera = side.camera, .duration = 0.4f, .quest = side.quest});
    }
}

bool Level35::CheckPuzzleRotateSolved(const ElementList& pieces, std::span<const int> correct,
                                      std::initializer_list<std::span<const int>> alternatives) {
    const auto reads = [&](std::span<const int> table) {
        // The comparison is exact: 0.75 times 4 is 3, but a piece still settling at 0.74 gives
        // 2.96 and fails. Quarters have no rounding error in a float, so a piece that rests on one
        // matches. Every table must be at least as long as the list of pieces, and an empty list
        // would read as solved.
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (pieces[k]->commited * 4 != float(table[k])) return false;
        return true;
    };
    return reads(correct) || std::ranges::any_of(alternatives, reads);
}

void Level35::settleAndCheckPieces() {
    for (const ElementList* pieces : {&puzzleJigLeftList, &puzzleJigRightList, &puzzleJigMiddleList})
        for (Element* piece : *pieces)
            if (!piece->focused) moveTowardsHotspot(piece, pickHotspot(piece, hotspots4), LevelTime::deltaTime * 0.2f);

    // The stamp is asked for first in each of these checks, so a reward is not given again on
    // every frame that the pieces stand solved.
    if (!wasStamped(templeRightRightPuzzleLid) && CheckPuzzleRotateSolved(puzzleJigLeftList, puzzleJigLeftCorrect)) {
        reward({.door = templeRightRightPuzzleLid,
                .doorDelay = 1.2f,
                .camera = camTempleRightAction,
                .duration = 1.6f,
                .delay = 0.2f,
                .transition = 0.7f,
                .quest = Quest::SolveRightPuzzleOne});
    }
    if (!wasStamped(templeRightMiddlePuzzleLid) &&
        CheckPuzzleRotateSolved(puzzleJigRightList, puzzleJigRightCorrect, {puzzleJigRightCorrectAlt})) {
        reward({.door = templeRightMiddlePuzzleLid,
                .doorDelay = 1.2f,
                .camera = camTempleRightAction2,
                .duration = 1.6f,
                .delay = 0.2f,
                .transition = 0.7f,
                .quest = Quest::SolveRightPuzzleTwo});
    }
    if (!wasStamped(templeRight_Ring) &&
        CheckPuzzleRotateSolved(puzzleJigMiddleList, puzzleJigMiddleCorrect,
                                {puzzleJigMiddleCorrectAlt, puzzleJigMiddleCorrectAlt2, puzzleJigMiddleCorrectAlt3})) {
        stampNow(templeRight_Ring, 1);
        solveQuest(Quest::SolveRightPuzzleThree);
    }
    // Either of the two puzzles can open this lid with its further arrangement. It belongs to no
    // quest, and its reward makes the note usable that init had locked.
    if (!wasStamped(note3Lid) &&
        (CheckPuzzleRotateSolved(puzzleJigRightList, puzzleJigRightSecret, {puzzleJigRightSecretAlt}) ||
         CheckPuzzleRotateSolved(puzzleJigMiddleList, puzzleJigMiddleSecret, {puzzleJigMiddleSecretAlt}))) {
        reward({.door = note3Lid, .camera = camCrossLeftFowardLeftPuzzle, .opens = {note3}});
    }
}

// The drawn lines are not kept, so a board still being played starts again dark; a solved board keeps its lit
// buttons. The selection of the save went with the lines.
void Level35::clearUnsolvedBoards() {
    for (const Board& board : boards()) {
        if (wasStamped(board.opens)) continue;
        // Flags left at 1 would count buttons as joined with no line between them, and the board
        // could then be solved with too few lines.
        std::ranges::fill(board.flags, 0);
        for (Element* button : board.buttons) {
            // Both are needed to start dark: the stamp is taken off, and the position is set back
            // to 0 and committed.
            unstamp(button);
            stateSet(button, 0, true);
        }
    }
    connectTwoFirst = connectTwoSecond = nullptr;
    connectTwoFirstIndex = connectTwoSecondIndex = -1;
}

// Saves

namespace {

/// An array that `init` has made, of exactly the length that it made: a save with another is damaged.
template <class Array, class Each>
void exactArray(SaveBlock& block, Array& items, Each each) {
    // The count is written with the array, and on loading no value but the array's own size is in
    // range. The elements are bound by reference, so this works for an array of bool but not for a
    // vector of bool, which has no plain references to give.
    int count = int(std::size(items));
    block.ranged(count, count, count);
    for (auto& item : items) each(item);
}

void exactInts(SaveBlock& block, std::vector<int>& items, int low, int high) {
    exactArray(block, items, [&](int& item) { block.ranged(item, low, high); });
}

} // namespace

// Saving and loading share this one list, and the fields carry no names, so their order is the
// format of the save: moving, adding or dropping one makes older saves unreadable. The limits
// match what play can produce: quarter turns 0 to 3, strokes 0 to 3, flags 0 or 1.
void Level35::fields(SaveBlock& block) {
    exactInts(block, puzzleJigRightStart, 0, 3);
    exactInts(block, puzzleJigMiddleStart, 0, 3);
    block.ranged(numb, 0, 3);
    block.fields(currentCamera, connectTwoFirstUnstampedPosition, connectTwoFirst, connectTwoSecond);
    block.optionalIndex(connectTwoFirstIndex, int(buttonsMiddleList.size()));
    block.optionalIndex(connectTwoSecondIndex, int(buttonsMiddleList.size()));
    exactInts(block, puzzleConnectLeftCurrent, 0, 1);
    exactInts(block, puzzleConnectMiddleCurrent, 0, 1);
    exactInts(block, puzzleConnectRightCurrent, 0, 1);
    block.field(intersectionPoint);
    block.field(lastMove);
    exactArray(block, solvedLaserCircles, [&](bool& solved) { block.field(solved); });
    // What follows applies to loading alone: a chosen button read from a save must belong to one
    // of the boards, though having none is fine.
    if (!block.loading()) return;
    block.require(!connectTwoFirst || std::ranges::count(buttonsLeftList, connectTwoFirst) ||
                      std::ranges::count(buttonsRightList, connectTwoFirst) ||
                      std::ranges::count(buttonsMiddleList, connectTwoFirst),
                  "the chosen button is none of the boards'");
    // Not saved itself; it asks the next onUpdate to clear the unsolved boards and set the falls
    // right.
    restored = true;
}

} // namespace tolvane
