/*
 * Runs a snowbound level in which levers, shaped stones and four sliding-block boards open the way
 * through three temples to a portal. init sets the scene once; after that onDrag moves levers and
 * doors, onTap handles taps and items, and the boards get each event from onEveryEvent. onUpdate
 * then polls the resting offsets of the levers and the boards' solved state, and sets off ice,
 * gates, doors and rewards. Stamps on scene elements are the shared record of what has already
 * happened, so a step polled every frame takes effect once.
 */
#include "levels/episode3/43/Level43.h"

#include "core/SaveBlock.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

namespace tolvane {
namespace {

/// The delays after which the four blocks of a way of ice rise, one after another.
constexpr float IceDelays[] = {0.2f, 0.4f, 0.7f, 1};

// Finds the named object's particle system and stops it, so that no snow falls until raiseTheIce
// plays it. The result is null when the object or its system is absent, which is why raiseTheIce
// tests the reference before using it.
Ref<ParticleSystem> stoppedSnow(std::string_view name) {
    const SceneObject* holder = SceneObject::find(name);
    Ref<ParticleSystem> snow = holder ? holder->get<ParticleSystem>() : nullptr;
    if (snow) snow->stop();
    return snow;
}

} // namespace

// Boards are numbered from 1, so board(1) reads index 0 and number must lie between 1 and 4. The
// two dereferences go through the pointer and then the optional, so buildBoards has to have filled
// all four before the first call.
Level43::SokobanPuzzle& Level43::board(int number) {
    std::optional<SokobanPuzzle>* all[] = {&sokobanPuzzle1, &sokobanPuzzle2, &sokobanPuzzle3, &sokobanPuzzle4};
    return **all[number - 1];
}

// Builds a new value from the level's elements on each call. init, onTap and onUpdate each use
// their own temporary, so nothing written into the returned value itself lasts to the next call.
PortalEnding Level43::portalEnding() {
    PortalEnding portal =
        PortalEnding::coast(portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camThroughPortal, Items::PortalKey);
    // The key goes in where it is held to the socket, which it closes.
    portal.keyOnHit = portal.socketCloses = true;
    return portal;
}

// initState sets the starting visibility of the portal's pieces and so comes before
// portalEnding().init(); the other way round, it would hide portalKeyPlaced and zadnji after the
// ending had been set up.
void Level43::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initState();
    setCameraType(camMain, CameraType::LookX150);
    setCameraType({camTemple1Inside, camTemple2Inside, camTemple2Base}, CameraType::LookX50);
    // The portal's light is a template under its energy; it follows the placed key, even after a restore.
    portalEnding().init();
    pParticlesSnowDrop = stoppedSnow("T3SnowDrop");
    pParticlesSnowDropL = stoppedSnow("T3SnowDropL");
    pParticlesSnowDropR = stoppedSnow("T3SnowDropR");
    // The stack starts with camStart alone; the first onUpdate puts camMain on top of it.
    CameraControls::pushCamera(camStart);

    initSounds();
    // Each row names the camera left, the camera reached and the footsteps between them.
    initFootsteps(zooms, {
                             {nullptr, camStart, AudioLib::snowWalkDeep},
                             {camStart, camMain, AudioLib::snowWalkDeep},
                             {camMain, camLookTemple1, AudioLib::snowRunDeep},
                             {camLookTemple1, camTemple1Door, AudioLib::snowRockRun},
                             {camTemple1Door, camTemple1Inside, AudioLib::rockWalk},
                             {camTemple1Inside, camt1InsideLeftVia, AudioLib::rockWalk},
                             {camt1InsideLeftVia, camt1InsideLeft, AudioLib::rockWalk},
                             {camTemple1Inside, camt1InsideRight, AudioLib::rockWalk},
                             {camTemple1Inside, camHandle2, AudioLib::rockWalk},
                             {camMain, camLookTemple2, AudioLib::snowRunDeep},
                             {camLookTemple2, camTemple2Base, AudioLib::snowRockRun},
                             {camTemple2Base, camHLever, AudioLib::snowWalkDeep},
                             {camTemple2Base, camTemple2Door, AudioLib::rockRun},
                             {camTemple2Door, camTemple2Inside, AudioLib::rockWalk},
                             {camTemple2Inside, camTemple2LeftDoor, AudioLib::rockWalk},
                             {camTemple2LeftDoor, camt2InsideLeft, AudioLib::rockWalk},
                             {camTemple2Inside, camt2InsideRight, AudioLib::rockWalk},
                             {camTemple2Inside, camHandle3, AudioLib::snowWalkDeep},
                             {camMain, camLookTemple3, AudioLib::snowRunDeep},
                             {camLookTemple3, camTemple3Door, AudioLib::snowRockRun},
                             {camTemple3Door, camPortalGo, AudioLib::rockWalk},
                             {camPortalGo, camThroughPortal, AudioLib::rockWalk},
                         });
}

void Level43::initState() {
    // Comes first because board() dereferences the optionals filled here, and both the event
    // handling and the saved fields go through board().
    buildBoards();
    // False lets the next onUpdate play the opening walk. The flag is among the saved fields, so a
    // game restored with it true doesn't play the walk again.
    startCamWasTriggered = false;
    for (Element* lever : {leverTriangle, leverSquare, leverPenta}) lever->dragPriority = true;
    snowFlyZoom->dragPriority = true;
    // The levers stay dead until placeShapes sets the matching stone in its holder.
    setUsable({leverTriangle, leverSquare, leverPenta}, false);
    setVisible({trianglePlaced, squarePlaced, pentaPlaced, lever2Gate3, portalKeyPlaced, zadnji}, false);
    setVisible(iceFallList, false);
    setVisible({crack2, crack3}, false);
    // Each of these is switched on by a later step: the across zooms by raiseTheIce, the inside
    // zooms by openTheGates, the open zooms by openTheInnerDoors, the right-hand rooms, handle
    // zooms, square and pentagon by rewardTheBoards, the note by uncoverTheSecret, and the two
    // keys by tapSnowAndCrack. An element added here needs such a step, or it can't be reached.
    setUsable({acrossTemple1Zoom, acrossTemple2Zoom, acrossTemple3Zoom, temple1InsideZoom, temple2InsideZoom,
               t1InsideRightZoom, t2InsideRightZoom, t1HandleZoom, t3HandleZoom, temple3InsideZoom, t1OpenZoom,
               t2OpenZoom, note3Zoom, note3, item_Square, item_Penta, item_Key2, item_portalKey},
              false);
}

// Each board's cells stand where the scene set its spots, read once as the level starts.
void Level43::buildBoards() {
    std::optional<SokobanPuzzle>* all[] = {&sokobanPuzzle1, &sokobanPuzzle2, &sokobanPuzzle3, &sokobanPuzzle4};
    for (std::size_t b = 0; b < boards.size(); ++b) {
        const Board& rules = boards[b];
        // Both grids are indexed row first, so a cell is [y][x], while rules.at takes x before y.
        SokobanPuzzle::Marks marks(std::size_t(rules.rows), std::vector<GridMark>(std::size_t(rules.columns)));
        SokobanPuzzle::Positions positions(std::size_t(rules.rows), std::vector<Vec3>(std::size_t(rules.columns)));
        for (int y = 0; y < rules.rows; ++y)
            for (int x = 0; x < rules.columns; ++x) {
                marks[std::size_t(y)][std::size_t(x)] = rules.at(x, y);
                // The spots form one flat list, row after row: on a board five columns wide, the
                // cell x = 2, y = 1 is spot 1 * 5 + 2 = 7. A null entry is a cell without a spot,
                // and its position keeps the default value.
                const Element* spot = rules.spots[std::size_t(y * rules.columns + x)];
                if (spot) positions[std::size_t(y)][std::size_t(x)] = spot->gameObject->position();
            }
        // The puzzle is built in place and takes over both grids, which are not read again. Shapes
        // are registered afterwards, since they need the puzzle to exist.
        all[b]->emplace(std::move(marks), std::move(positions), rules.top, rules.bottom, rules.left, rules.right);
        for (const ShapeStart& shape : rules.shapes)
            (*all[b])->registerShape(shape.piece, shape.mark, shape.x, shape.y);
    }
}

void Level43::initSounds() {
    setSlideSound(note3Hider, AudioLib::rockSlide_04_T3);
    for (Element* heap : snowHList)
        heap->soundActivate =
            Sound(AudioLib::clearSnow, false, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, 0.2f);
    setActivateSound({triangleDoor, squareDoor, pentaDoor}, AudioLib::useBig_01_T3);
    setSlideSound({triangleDoor, squareDoor, pentaDoor}, AudioLib::rockSlide_04_T3);
    setSlideSound({leverTriangle, leverSquare, leverPenta}, AudioLib::rockSlide_03_T3);
    // The rising ice is heard across the inlets.
    for (Element* ice : {ice1, ice9, ice5})
        ice->soundActivate = Sound(AudioLib::lvl43batchLake_T3, false, Sound::DEFAULT_MIN_DISTANCE, 500);
    setSlideSound({lever1Gate1, lever2Gate1, lever1Gate2, lever2Gate2, lever1Gate3, lever2Gate3},
                  AudioLib::rockSlide_04_T3);
    setActivateSound({gateTemple1, doorT1Right, gateTemple2, doorT2Right, gateTemple3}, AudioLib::doorLarge_01_T3);
    setSlideSound({doorT1left, doorT2left}, AudioLib::rockSlide_05_T3);
    setSlideSound({handle2door2, handle3door2}, AudioLib::rockSlide_04_T3);
    for (const Board& rules : boards)
        for (const ElementList* buttons : {&rules.top, &rules.right, &rules.left, &rules.bottom})
            setActivateSound(*buttons, AudioLib::rockDragShort);
    setActivateSound(crackList, AudioLib::iceCracks);
    // Of the four pieces that drop together in tapSnowAndCrack, iceFall5 alone is given the fall's
    // sound here, so the sound isn't started four times over.
    setActivateSound(iceFall5, AudioLib::iceFall);
    setActivateSound(lever2Gate3, AudioLib::stoneButtonPress);
}

void Level43::onEveryEvent(InteractionEventType type) {
    // Every board sees every event, whichever one the camera is showing.
    for (int number = 1; number <= 4; ++number) board(number).process(type);
}

void Level43::onDrag(InteractionEventType type) {
    // Offsets follow the pointer during the drag and are committed when it ends. The polled steps
    // read the committed value, so a lever merely passing a threshold under the finger sets
    // nothing off.
    const bool commit = type == InteractionEventType::DragEnd;
    const Vec3 moved = CameraControls::difference;
    // One row per sliding element: the gain scales the pointer's movement and sideways picks its x
    // over its y.
    struct Pull {
        Element* element;
        float gain;
        bool sideways;
    };
    // The two levers of a gate have opposite gains, so they are pulled in opposite directions. A
    // movement of -0.5 in x gives lever2Gate1 an offset of 0.5 * GateLeverGain, and lever1Gate1
    // the same amount negative.
    const Pull pulls[] = {
        {leverTriangle, ShapeLeverGain, true}, {leverSquare, ShapeLeverGain, true},  {leverPenta, ShapeLeverGain, true},
        {lever1Gate1, GateLeverGain, true},    {lever2Gate1, -GateLeverGain, true},  {doorT1left, InnerDoorGain, false},
        {lever1Gate2, GateLeverGain, false},   {lever2Gate2, -GateLeverGain, false}, {doorT2left, InnerDoorGain, false},
    };
    for (const Pull& pull : pulls)
        if (pull.element->focused) stateOffset(pull.element, (pull.sideways ? moved.x : moved.y) * pull.gain, commit);
    // The third gate's levers turn instead of sliding, so they go through dragRotate and stay out
    // of the table above.
    for (Element* dial : {lever1Gate3, lever2Gate3})
        if (dial->focused) dragRotate(type, dial, true, GateDialTurn, GateDialDeadZone);
}

void Level43::onTap() {
    followZooms(zooms);
    tapSnowAndCrack();
    // temple2HZoom is switched off only in the tap that takes the key, as pickUp's result guards
    // it.
    if (pickUp(item_portalKey, Items::PortalKey, Quest::GetKey)) temple2HZoom->usable = false;
    pickUp(item_Key2, Items::Key2);
    pickUp(item_Triangle, Items::Triangle);
    pickUp(item_Square, Items::Square);
    pickUp(item_Penta, Items::Penta);
    placeShapes();
    // The used item turns into the third gate's second lever: it leaves the inventory, the lever
    // appears and can be turned, and its empty place goes dark. openTheGates needs this lever as
    // well as lever1Gate3 before gateTemple3 opens.
    if (itemUsedOn(Items::Key2, lever2Gate3Area)) {
        CameraControls::removeUsedItem();
        setVisible(lever2Gate3, true);
        lever2Gate3->usable = true;
        lever2Gate3Area->usable = false;
        lever2Gate3Place->visible = false;
    }
    portalEnding().placeKey(Quest::UseKey);
    portalEnding().enterIfTapped();
}

// Two taps sweep the snow off the portal's key; three crack the ice by the second board over the lever's handle.
void Level43::tapSnowAndCrack() {
    if (snowFlyZoom->focused) {
        // The stamp on snowH1 counts the taps. The first tap finds it unstamped and stamps it; the
        // second finds it stamped, sweeps snowH2, frees the key and turns the zoom off, so there
        // is no third.
        if (wasStamped(snowH1)) {
            stampNow(snowH2, 2);
            snowFlyZoom->usable = false;
            item_portalKey->usable = true;
        } else {
            stampNow(snowH1, 2);
        }
    }
    // Progress through the ice is held by which crack is visible. Each tap hides one stage and
    // shows the next, and the third frees item_Key2 and lets the ice fall.
    if (crack1->focused) {
        crack1->visible = false;
        crack2->visible = true;
    } else if (crack2->focused) {
        crack2->visible = false;
        crack3->visible = true;
    } else if (crack3->focused) {
        crack3->visible = false;
        item_Key2->usable = true;
        setVisible(iceFallList, true);
        for (Element* falling : {iceFall1, iceFall4, iceFall2, iceFall5}) stampNow(falling, 1);
    }
}

// A shaped stone in its holder opens the holder's door, behind which its lever waits.
void Level43::placeShapes() {
    struct Holder {
        Items item;
        Element* hit;
        Element* placed;
        Element* lever;
        Element* door;
        QuestName quest;
    };
    const Holder holders[] = {
        {Items::Triangle, triangleHit, trianglePlaced, leverTriangle, triangleDoor, Quest::PlaceTriangle},
        {Items::Penta, pentaHit, pentaPlaced, leverPenta, pentaDoor, Quest::PlacePenta},
        {Items::Square, squareHit, squarePlaced, leverSquare, squareDoor, Quest::PlaceSquare},
    };
    for (const Holder& holder : holders) {
        // Whatever follows runs only for a stone set down in this tap; the other holders are
        // skipped.
        if (!placeItem(holder.item, holder.hit, holder.placed)) continue;
        holder.lever->usable = true;
        stampNow(holder.door, 1);
        solveQuest(holder.quest);
    }
}

void Level43::onUpdate() {
    if (!startCamWasTriggered) {
        // The level opens on the shore and walks down to the view of the three temples; the way back stops there.
        startCamWasTriggered = true;
        // The push has to come before the limit, so that the limit falls at camMain and not at
        // camStart.
        CameraControls::pushCamera(camMain, nullptr, 0.5f);
        CameraControls::limitCameraStackFromHere();
    }
    uncoverTheSecret();
    raiseTheIce();
    openTheGates();
    openTheInnerDoors();
    rewardTheBoards();
    portalEnding().update();
}

void Level43::uncoverTheSecret() {
    // All three levers must rest strictly between the two bounds at once; a single one outside
    // them, or exactly on a bound, ends the check.
    for (const Element* lever : {leverPenta, leverTriangle, leverSquare})
        if (!(lever->commited > SecretLow && lever->commited < SecretHigh)) return;
    // The reward is given once, even if the levers stay in the band for many frames.
    if (wasStamped(note3Hider)) return;
    reward({.door = note3Hider, .camera = camNote3Action, .duration = 1, .opens = {note3, note3Zoom}});
}

// A holder's lever let go past its catch raises its four blocks of ice one after another, and the snow shaken from
// the cliff comes down over them once, as they begin to rise.
void Level43::raiseTheIce() {
    // The snow is a reference to the level's own member, which may be null; the rest are scene
    // elements.
    struct Way {
        Element* lever;
        const std::array<Element*, 4> ice;
        Element* across;
        Ref<ParticleSystem>& snow;
    };
    const Way ways[] = {
        {leverTriangle, {ice1, ice2, ice3, ice4}, acrossTemple1Zoom, pParticlesSnowDrop},
        {leverSquare, {ice9, ice10, ice11, ice12}, acrossTemple2Zoom, pParticlesSnowDropL},
        {leverPenta, {ice5, ice6, ice7, ice8}, acrossTemple3Zoom, pParticlesSnowDropR},
    };
    for (const Way& way : ways) {
        // A lever still held is passed over, so the ice waits for its release. Resting exactly on
        // ShapeLeverRaisesAt is not enough.
        if (way.lever->focused || wasStamped(way.lever) || way.lever->commited <= ShapeLeverRaisesAt) continue;
        bool rising = false;
        // The |= evaluates every stamp, where a short-circuiting || would stop after the first
        // block that starts. The triangle's ice1 begins after 0.2 and its ice4 after 1.
        for (std::size_t i = 0; i < way.ice.size(); ++i) rising |= stampNow(way.ice[i], 1, IceDelays[i]);
        way.across->usable = true;
        // This code is reached again each frame while the lever rests past its threshold, so
        // rising is what keeps the snow from being played anew once the blocks are stamped.
        if (rising && way.snow) way.snow->play();
    }
}

void Level43::openTheGates() {
    // Levers are caught first and gates are checked second. A lever let go past its catch is
    // stamped to run home by itself and can no longer be dragged.
    for (Element* lever : {lever1Gate1, lever2Gate1, lever1Gate2, lever2Gate2, lever1Gate3, lever2Gate3}) {
        if (lever->focused || wasStamped(lever) || lever->commited <= GateLeverCatchesAt) continue;
        // The handle's click was heard as it went on; its run home is heard by its slide alone.
        if (lever == lever2Gate3) lever->soundActivate = {};
        stampNow(lever, 1);
        lever->usable = false;
    }
    struct Gate {
        Element* levers[2];
        Element* gate;
        Element* inside;
    };
    const Gate gates[] = {
        {{lever2Gate1, lever1Gate1}, gateTemple1, temple1InsideZoom},
        {{lever2Gate2, lever1Gate2}, gateTemple2, temple2InsideZoom},
        {{lever2Gate3, lever1Gate3}, gateTemple3, temple3InsideZoom},
    };
    for (const Gate& gate : gates) {
        // Both levers must be stamped and have finished moving, in whichever order they were
        // pulled, so the gate doesn't start while a lever is still running home.
        const bool leversDone = wasStamped(gate.levers[0]) && wasStamped(gate.levers[1]) &&
                                !isAnimating(gate.levers[0]) && !isAnimating(gate.levers[1]);
        if (!leversDone || wasStamped(gate.gate)) continue;
        stampNow(gate.gate, 1);
        gate.inside->usable = true;
    }
}

void Level43::openTheInnerDoors() {
    // stampNow is reached only past the threshold, and its result guards the body, so the zoom and
    // the quest are dealt with when the stamp is made and not in every later frame.
    if (doorT1left->commited > InnerDoorOpensAt && stampNow(doorT1left, 1)) {
        doorT1left->usable = false;
        t1OpenZoom->usable = true;
        solveQuest(Quest::ReachPuzzle1);
    }
    if (doorT2left->commited > InnerDoorOpensAt && stampNow(doorT2left, 1)) {
        doorT2left->usable = false;
        t2OpenZoom->usable = true;
        solveQuest(Quest::ReachPuzzle3);
    }
}

// Each board gives its reward once, in the frame in which its last shape settles. The fourth board opens the second
// temple's door and the third the compartment of the pentagon, as their rooms stand in the temple.
void Level43::rewardTheBoards() {
    // The door's own stamp records that the reward was given. It is tested first, so a board is
    // not asked again once its door is open.
    if (!wasStamped(doorT1Right) && board(1).isSolved()) {
        reward({.door = doorT1Right,
                .camera = camInsideLeftAction,
                .duration = 1,
                .quest = Quest::SolvePuzzle1,
                .opens = {t1InsideRightZoom}});
    }
    if (!wasStamped(doorT2Right) && board(4).isSolved()) {
        reward({.door = doorT2Right,
                .camera = camt2InsideLeftAction,
                .duration = 1,
                .quest = Quest::SolvePuzzle3,
                .opens = {t2InsideRightZoom}});
    }
    // This compartment has two doors, so the reward carries only the camera and stampAll opens
    // both. The stamp on handle2door1 then blocks a second reward; leaving it out of stampAll
    // would repeat the reward every frame.
    if (!wasStamped(handle2door1) && board(2).isSolved()) {
        reward({.camera = camHandle2, .duration = 1});
        stampAll({handle2door1, handle2door2});
        setUsable({t1HandleZoom, item_Square}, true);
        solveQuest(Quest::SolvePuzzle2);
    }
    if (!wasStamped(handle3door1) && board(3).isSolved()) {
        reward({.camera = camHandle3, .duration = 1});
        stampAll({handle3door1, handle3door2});
        setUsable({t3HandleZoom, item_Penta}, true);
        solveQuest(Quest::SolvePuzzle4);
    }
}

// Covers the opening flag and then boards 1 to 4, which must already be built. The stamps and
// offsets of scene elements are not listed here.
void Level43::fields(SaveBlock& block) {
    block.field(startCamWasTriggered);
    for (int number = 1; number <= 4; ++number) board(number).fields(block);
}

} // namespace tolvane
