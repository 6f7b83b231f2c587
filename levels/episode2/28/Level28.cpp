#include "levels/episode2/28/Level28.h"

#include "core/SaveBlock.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Rewards.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Items = Level28::Items;
using Route = Level28::Route;
using Type = InteractionEventType;

Sound once(const SoundEffect& effect, float maxVolume = 1, float minDistance = 50, float maxDistance = 70) {
    return Sound(effect, false, minDistance, maxDistance, maxVolume);
}

void play(const Ref<ParticleSystem>& sand) {
    if (sand) sand->play();
}

Vec3 worldPosition(const Element* element) {
    return element->gameObject->position();
}

/// The lists of the branch channels share one index, which after the boat turns back onto the standard channel is
/// left one past either end of the branch it came from.
constexpr int LongestBranch = 11;
/// How far back a lid starts when it is only tapped: enough to be seen to move, far short of staying open.
constexpr float TappedLidLift = 0.25f;
/// How far a snap lever dips when it is only tapped: enough to be seen to go down, far short of snapping over.
constexpr float TappedLeverDip = 0.25f;
/// How far the helm's lever gives towards the bow when it is only tapped: short of where the boat sets off.
constexpr float TappedHelmNudge = 0.09f;
/// How fast an empty gem setting that was tapped dims again, in its glow a second.
constexpr float SettingDimming = 2;

} // namespace

// The boards: the cogs by their index, the cogs that always run down, and each pair with its mark, R (true) for a mark
// that glows in the solution.
const std::array<Level28::RotBoard, 7> Level28::rotBoards{{
    {camBarrelPuzzle,
     {rotPuzz11, rotPuzz12, rotPuzz13, rotPuzz14, rotPuzz15, rotPuzz16},
     {2, 5},
     {{0, 1, r1hint12, true},
      {1, 2, r1hint23, true},
      {2, 3, r1hint34, true},
      {3, 4, r1hint45, true},
      {4, 5, r1hint56, true},
      {5, 0, r1hint16, true},
      {0, 3, r1hint14, true},
      {2, 5, r1hint36, true},
      {1, 4, r1hint25, true}}},
    {camRotPuzz2, {rotPuzz21, rotPuzz22, rotPuzz23}, {}, {{0, 1, r2hint12, true}, {0, 2, r2hint13, true}}},
    {camRotPuzz3,
     {rotPuzz41, rotPuzz42, rotPuzz43, rotPuzz44, rotPuzz45, rotPuzz46, rotPuzz47, rotPuzz48, rotPuzz49},
     {4},
     {{0, 1, r4hint12, true},
      {1, 2, r4hint23, true},
      {2, 3, r4hint34, true},
      {3, 4, r4hint45, true},
      {4, 5, r4hint56, true},
      {5, 6, r4hint67, true},
      {6, 7, r4hint78, true},
      {7, 8, r4hint89, true},
      {1, 4, r4hint25, true},
      {4, 7, r4hint58, true}}},
    {camRotPuzz5,
     {rotPuzz50, rotPuzz51, rotPuzz52, rotPuzz53, rotPuzz54, rotPuzz55},
     {},
     {{0, 1, r5hint01, false},
      {1, 2, r5hint12, false},
      {2, 3, r5hint23, true},
      {3, 4, r5hint34, false},
      {3, 5, r5hint35, false},
      {2, 4, r5hint24, true},
      {0, 4, r5hint04, true},
      {2, 5, r5hint25, true},
      {0, 5, r5hint05, true}}},
    {camRotPuzz6,
     {rotPuzz60, rotPuzz61, rotPuzz62, rotPuzz63, rotPuzz64, rotPuzz65, rotPuzz66},
     {},
     {{0, 1, r6hint01, true},
      {1, 2, r6hint12, true},
      {2, 3, r6hint23, true},
      {3, 4, r6hint34, true},
      {1, 5, r6hint15, true},
      {4, 5, r6hint45, false},
      {5, 6, r6hint56, false},
      {0, 6, r6hint06, false}}},
    {camRotPuzz7,
     {rotPuzz70, rotPuzz71, rotPuzz72, rotPuzz73, rotPuzz74, rotPuzz75, rotPuzz76, rotPuzz77},
     {},
     {{0, 1, r7hint01, false},
      {1, 2, r7hint12, true},
      {1, 2, r7hint12a, true},
      {2, 3, r7hint23, false},
      {0, 3, r7hint03, true},
      {0, 3, r7hint03a, true},
      {4, 5, r7hint45, false},
      {5, 6, r7hint56, true},
      {5, 6, r7hint56a, true},
      {6, 7, r7hint67, false},
      {4, 7, r7hint47, true},
      {4, 7, r7hint47a, true}}},
    {camRotPuzz8,
     {rotPuzz80, rotPuzz81, rotPuzz82, rotPuzz83, rotPuzz84, rotPuzz85, rotPuzz86},
     {},
     {{0, 1, r8hint01, false},
      {1, 2, r8hint12, false},
      {2, 3, r8hint23, false},
      {3, 4, r8hint34, false},
      {0, 6, r8hint06, true},
      {1, 6, r8hint16, false},
      {2, 6, r8hint26, true},
      {2, 5, r8hint25, true},
      {3, 5, r8hint35, false},
      {4, 5, r8hint45, true},
      {5, 6, r8hint56, false}}},
}};

void Level28::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    hotspot3 = regularHotspots(2);
    hotspot1 = regularHotspots(1);
    hotspot6 = regularHotspots(6);

    for (std::size_t b = 0; b < rotBoards.size(); ++b) {
        const RotBoard& board = rotBoards[b];
        RotContext& context = contexts[b];
        context = RotContext{};
        for (Element* piece : board.pieces) {
            context.elements.push_back(piece);
            CameraControls::setElementAxis(piece, Vec3::right, RepeatMode::Repeat, NaN, NaN);
        }
        context.directions.assign(context.elements.size(), 0);
        context.slowDownIndexes = board.slowDown;
        for (const RotBoard::Pair& pair : board.pairs) {
            context.pairs.emplace_back(pair.first, pair.second, pair.hint, pair.required);
            pair.hint->animateMaterialTo = 2;
        }
    }
    // The last board is played from a view that looks around, where only such cogs take a drag.
    for (Element* piece : contexts[6].elements) piece->dragPriority = true;

    for (const ElementList* chain : {&chain1PuzzleList, &chain2PuzzleList})
        for (Element* piece : *chain) {
            CameraControls::setElementAxis(piece, Vec3::right, RepeatMode::Repeat, NaN, NaN);
            stateSet(piece, 0.5f, true);
        }
    setUsable(chain2PuzzleList, false);

    camInsideShip->cameraType = CameraType::LookX360;
    setCameraType({camIslandBarrelsTemple, camKeyTempleInside, camShipEnter}, CameraType::LookX100);
    camRotPuzz8->cameraType = CameraType::LookX200;

    for (Element* control : {wheelLid, lever}) {
        stateSet(control, 0.5f, true);
        control->dragPriority = true;
    }

    setUsable({insideShipZoom, note1, Portal}, false);
    setVisible({keyTempleInsideZoom, mainDoorKeyPlaced, hiddenIslandInsideZoom, gem1Placed, gem2Placed, gem3Placed,
                lighthouseInsideZoom, islandPlatoInsideZoom, rotPuzz82},
               false);

    currentStandardWPIndex = 0;
    currentOffWPIndex = 0;
    currentRoute = Route::Standard;
    boatSpeed = MIN_BOAT_SPEED;
    wpStandard = {wp0, wp2, wp3, wp4, wp5, wp5patch, wp6, wp7, wp8, wp9, wp10, wp11, wp12, wp13, wp14, wp15, wp16};
    docks = {wp5, wp8, wp10, wp0, wpd3, wpb4, wpa1, wpa3, wpc7};
    dockSlowDown = false;
    lastSwitch = -1;
    restoredAfloat = false;
    mooring = empShip->gameObject->position();
    blockers = {{wpa1, doorMain}, {wpc2, door1}, {wpb1, door3}, {wpd1, door2}};
    shipMoved = false;
    // A pose kept from an earlier visit would carry the helm's view by the whole way between the two boats.
    camInsideShipPastFramePos = Vec3::zero;
    camInsideShipPastFrameRot = Quat{};
    // So would the board last played on an earlier visit: it would go on being judged, its marks dimmed, before any
    // board of this visit is seen, and a fresh start would not be the same as the first.
    currentContextIndex = 0;
    lastFrameCamera = nullptr;

    // The gem settings glow while their value is up, after a touch with no gem in hand.
    for (Element* placement : {gem1Placement, gem2Placement, gem3Placement}) placement->animateMaterialTo = 2;

    for (Element* light : lighthouseLightList) light->repeatMode = RepeatMode::Repeat;
    for (Element* light : lighthouseLightSmallList) {
        light->repeatMode = RepeatMode::Repeat;
        light->visible = false;
    }

    for (auto [effect, name] :
         {std::pair{&pParticlesSand1, "FallingSand"}, std::pair{&pParticlesSand2, "FallingSand (1)"},
          std::pair{&pParticlesSand3, "FallingSand (2)"}, std::pair{&pParticlesSand4, "FallingSand (3)"}}) {
        const SceneObject* found = SceneObject::find(name);
        *effect = found ? found->get<ParticleSystem>() : nullptr;
        if (*effect) (*effect)->stop();
    }

    initSounds();
    // The portal needs no key here: its light comes on once the lighthouse opens onto it.
    portalEnding = PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, portalKeyPlaced, camPortalFinish, -1);
    portalEnding.lightsWith = lighthouseInsideZoom;
    portalEnding.init();
    CameraControls::pushCamera(camMain, nullptr, 1, false, false, NaN);
}

void Level28::initSounds() {
    const auto slide = [](Elements elements, const SoundEffect& effect, float volume = 1) {
        for (Element* element : elements) element->soundSlide = once(effect, volume);
    };
    waterfallGO1->soundLoop = once(AudioLib::waterfallLoop, 1, 30, 120);
    empShip->soundCustom = once(AudioLib::moveLogsWater, 0.4f);
    for (const RotContext& context : contexts) slide(context.elements, AudioLib::gear, 0.4f);
    slide(chain1PuzzleList, AudioLib::gear);
    slide(chain2PuzzleList, AudioLib::gear);
    slide({letsgo2, letsgo2_1, letsgo2_2}, AudioLib::stoneCaseSlide, 0.25f);
    slide(barrelCoverList, AudioLib::stoneCaseSlide, 0.6f);
    slide({keyInsideBoxLid, portalkeyLid}, AudioLib::stoneCaseSlide);
    // An empty gem setting clicks as it glows up under a touch.
    slide({gem1Placement, gem2Placement, gem3Placement}, AudioLib::stoneClickLong, 0.5f);
    slide({introButton, lever, keyDoorLever, lastIslandCoverHandle, hiddenIslandLever}, AudioLib::stoneSlide);
    slide({drawbridge, doorMain1, doorMain2, doorMain3, door1, door1Side, door2, door2Left, door2Right},
          AudioLib::stonePillarWaterLoop);
    slide({doorTempleSecond, keyTempleGate, riser, lighthouseDoor, lastIslandCover, door2Top, hiddenIslandGate},
          AudioLib::hugeStoneSlide);
    for (Element* placed : {gem1Placed, gem2Placed}) placed->soundActivate = once(AudioLib::stoneScrew);
    mainDoorKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);

    std::vector<CameraPairSound> sounds;
    const auto walk = [&](Element* from, Element* to, const SoundEffect& effect) {
        sounds.emplace_back(from, to, Sound(effect, true, 50, 70, 1));
    };
    walk(nullptr, camMain, AudioLib::grassWalk);
    walk(camMain, camShipEnter, AudioLib::grassWalk);
    walk(camMain, camRotPuzz2, AudioLib::grassWalk);
    walk(camShipEnter, camInsideShip, AudioLib::stoneWalk);
    walk(camInsideShip, camIslandBarrels, AudioLib::stoneGrassWalk);
    walk(camIslandBarrels, camBarrelPuzzle, AudioLib::stoneWalk);
    walk(camBarrelPuzzle, camIslandBarrelsTemple, AudioLib::stoneWalk);
    for (Element* barrel :
         {camIslandBarrelBarrel, camIslandBarrel3, camIslandBarrel2, camIslandBarrel5, camIslandBarrel4})
        walk(camIslandBarrelsTemple, barrel, AudioLib::stoneWalk);
    walk(camInsideShip, camIslandMiddleLeftTop, AudioLib::woodWalk);
    walk(camIslandMiddleLeftTop, camIslandMiddleLeftTopDoor, AudioLib::grassWalk);
    walk(camIslandMiddleLeftTopDoor, camRotPuzz8, AudioLib::stoneWalk);
    walk(camRotPuzz8, camPortalHint, AudioLib::stoneWalk);
    walk(camRotPuzz8, camHousePortalKey, AudioLib::stoneWalk);
    walk(camInsideShip, camIslandTempleDoorKey, AudioLib::woodWalk);
    walk(camIslandTempleDoorKey, camIslandTempleDoorKeyDoor, AudioLib::stoneWalk);
    walk(camIslandTempleDoorKeyDoor, camKeyTempleInside, AudioLib::stoneWalk);
    walk(camKeyTempleInside, camRotPuzz, AudioLib::stoneWalk);
    walk(camKeyTempleInside, camKeyPanel, AudioLib::stoneWalk);
    walk(camKeyTempleInside, camRotPuzz3, AudioLib::stoneWalk);
    walk(camInsideShip, camLighthouseEnter, AudioLib::stoneWalk);
    walk(camInsideShip, camDoorMainKeyhole, AudioLib::woodWalk);
    walk(camInsideShip, camRotPuzz5, AudioLib::woodWalk);
    walk(camInsideShip, camRotPuzz6, AudioLib::woodWalk);
    walk(camInsideShip, camIslandMain, AudioLib::stoneWalk);
    walk(camIslandMain, camislandInsidePlatoKey, AudioLib::stoneWalk);
    walk(camInsideShip, camRotPuzz7, AudioLib::woodWalk);
    walk(camInsideShip, camHiddenIslandMain, AudioLib::stoneWalk);
    walk(camHiddenIslandMain, camInsideHidden, AudioLib::stoneWalk);
    walk(camLighthouseEnter, camLighthouseInside, AudioLib::stoneWalk);
    initMovementSounds(std::move(sounds));
}

// Drags.

void Level28::onDrag(InteractionEventType type) {
    const bool commit = type == Type::DragEnd;
    RotContext& board = contexts[std::size_t(currentContextIndex)];
    for (std::size_t j = 0; j < board.elements.size(); ++j) {
        Element* piece = board.elements[j];
        if (!piece->focused) continue;
        // An eighth of a turn of the finger sets a cog spinning at a full turn a second.
        const float turn = dragRotate(type, piece, false, 1, 20);
        board.directions[j] = std::clamp(board.directions[j] - 8 * turn, -MAX_ROT_SPEED, MAX_ROT_SPEED);
        // Held, the cog gives under the finger and goes round with it, so that a sweep is seen to take hold and a push
        // or a tap at its middle is seen to do nothing; let go, it spins on the way it was swept.
        if (piece->usable && turn != 0) stateOffset(piece, turn, true);
    }
    if (wheelLid->focused) {
        dragRotate(type, wheelLid, true, -1, 20);
        stateSet(wheelLid, std::clamp(wheelLid->current, 0.0f, 1.0f), commit);
    }
    if (lever->focused) {
        dockSlowDown = false;
        stateOffset(lever, -CameraControls::difference.y, commit);
    }
    for (Element* cover : barrelCoverList) {
        if (!cover->focused) continue;
        stateOffset(cover, -CameraControls::difference.y, commit);
        if (commit && cover->current > 0.7f) {
            stampNow(cover, 1, 0);
            cover->usable = false;
        }
    }
    for (const ElementList* chain : {&chain1PuzzleList, &chain2PuzzleList})
        for (Element* piece : *chain)
            if (piece->focused) dragRotate(type, piece, true, -1, 20);
    for (Element* handle : {keyDoorLever, hiddenIslandLever, lastIslandCoverHandle})
        if (handle->focused) stateOffset(handle, 0.55f * CameraControls::difference.y, commit);
    if (introButton->focused && letsgo2->current > 0.9f) {
        stateOffset(introButton, CameraControls::difference.y, commit);
        if (commit && introButton->current > 0.9f) {
            stampNow(introButton, 1, 0);
            introButton->usable = false;
            reward({.door = empShip,
                    .direction = 0.6f,
                    .doorDelay = 0.5f,
                    .camera = camIntroButtonAction,
                    .duration = 2,
                    .delay = 0.15f});
            stampNow(drawbridge, 1, 0);
            insideShipZoom->usable = true;
            solveQuest(Quest::SolveRotationPuzzle2);
        }
    }
}

// Taps.

void Level28::onTap() {
    const Element* camera = CameraControls::getCurrentCamera();
    const Element* focused = CameraControls::focusObject;
    // From the helm only what lies near the boat can be reached; the far islands are seen, not stepped onto. A touch
    // on the interface stands in no place of the lake.
    if (camera == camInsideShip && focused && focused->gameObject &&
        distance(worldPosition(focused), worldPosition(camInsideShip)) >= SHIP_RANGE)
        return;

    for (const Zoom& way : zooms)
        if (way.target->focused)
            CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed, false, false,
                                       NaN);
    if (insideShipZoom->focused) {
        if (camera == camShipEnter) {
            CameraControls::pushCamera(camInsideShip, nullptr, 1, false, false, NaN);
            CameraControls::limitCameraStackFromHere();
        } else {
            CameraControls::pushCamera(camShipEnter, nullptr, 1, false, false, NaN);
        }
    }
    if (hiddenIslandZoom->focused) {
        if (camera == camHiddenIslandMain) {
            CameraControls::pushCamera(camInsideShip, nullptr, 1, false, false, NaN);
            CameraControls::limitCameraStackFromHere();
        } else {
            CameraControls::pushCamera(camHiddenIslandMain, nullptr, 1, false, false, NaN);
        }
    }
    // A lid that is only tapped starts back off its barrel and falls shut again, showing which way it slides.
    for (Element* cover : barrelCoverList)
        if (cover->focused && cover->usable && cover->current < TappedLidLift) stateSet(cover, TappedLidLift);
    // So does a snap lever: it dips and springs back up, showing that it is pulled down and not slid along its bar.
    for (Element* handle : {keyDoorLever, hiddenIslandLever, lastIslandCoverHandle})
        if (handle->focused && handle->usable && !wasStamped(handle) && handle->current < TappedLeverDip)
            stateSet(handle, TappedLeverDip);
    // The helm's lever, only tapped, gives a little towards the bow and springs back, so that it is seen to be thrown
    // and not pressed; it stops short of setting the boat off.
    if (lever->focused && lever->current == 0.5f) stateSet(lever, 0.5f + TappedHelmNudge);
    // An empty gem setting over the lighthouse door glows up when it is touched with no gem in hand: it waits for one.
    if (!usingItem(Items::Gem1) && !usingItem(Items::Gem2) && !usingItem(Items::Gem3))
        for (auto [placement, placed] : {std::pair{gem1Placement, gem1Placed}, std::pair{gem2Placement, gem2Placed},
                                         std::pair{gem3Placement, gem3Placed}})
            if (placement->focused && !placed->visible) stateSet(placement, 1);
    if (insideBarrelsZoom->focused && wasStamped(doorTempleSecond))
        CameraControls::pushCamera(camIslandBarrelsTemple, nullptr, 1, false, false, NaN);

    portalEnding.enterIfTapped();

    const auto pickUp = [](Element* element, Items item, bool free, QuestName quest) {
        if (!element->focused || !free) return;
        CameraControls::takeItem(element, item, true, true);
        solveQuest(quest);
    };
    pickUp(gem1, Items::Gem1, wasStamped(barrelCover1), Quest::GetKey1);
    pickUp(gem2, Items::Gem2, wasStamped(lastIslandCover), Quest::GetKey2);
    pickUp(doorKey, Items::DoorKey, wasStamped(keyInsideBoxLid), Quest::GetDoorKey);
    pickUp(rotItem, Items::RotItem, true, Quest::GetGear);
    pickUp(gem3, Items::Gem3, wasStamped(portalkeyLid), Quest::GetGem3);

    if (usingItem(Items::DoorKey) && doorMainKeyhole->hit) {
        for (Element* part : {doorMain, doorMain1, doorMain2, doorMain3}) stampNow(part, 0.6f, 0.25f);
        play(pParticlesSand1);
        mainDoorKeyPlaced->visible = true;
        reward({.camera = camDoorMainAction, .duration = 2, .delay = 0.1f});
        CameraControls::popCamera();
        CameraControls::removeUsedItem();
        doorMainKeyholezoom->visible = false;
        solveQuest(Quest::UseDoorKey);
    }
    if (usingItem(Items::RotItem) && rotItemPlacement->hit) {
        rotPuzz82->visible = true;
        rotItemPlacement->visible = false;
        CameraControls::removeUsedItem();
    }
    if (usingItem(Items::Gem1) || usingItem(Items::Gem2) || usingItem(Items::Gem3)) {
        // A place that already holds its gem takes no second one: the gem stays in hand.
        for (auto [placement, placed] : {std::pair{gem1Placement, gem1Placed}, std::pair{gem2Placement, gem2Placed},
                                         std::pair{gem3Placement, gem3Placed}}) {
            if (!placement->hit) continue;
            if (!placed->visible) {
                placed->visible = true;
                CameraControls::removeUsedItem();
            }
            break;
        }
        if (allVisible({gem1Placed, gem2Placed, gem3Placed}) && !wasStamped(gem1Placed)) {
            reward({.camera = camLighthouseEnter, .duration = 2, .delay = 0.2f});
            stampAll({gem1Placed, gem2Placed, gem3Placed}, 1, 0);
            solveQuest(Quest::OpenFinalDoor);
        }
    }
}

// Each frame.

void Level28::onUpdate() {
    if (wasStamped(barrelCover4)) note1->usable = true;
    if (!wheelLid->focused) stateTowards(wheelLid, 0.5f, 1, true, false);
    if (!lever->focused && !dockSlowDown) moveTowardsHotspot(lever, pickHotspot(lever, hotspot3), LevelTime::deltaTime);
    snapLevers();
    if (dockSlowDown) stateTowards(lever, 0.5f, 2, true, false);
    recallLastThrow();
    routeStep();
    for (Element* cover : barrelCoverList)
        if (cover->usable && !cover->focused) stateTowards(cover, 0, 1, true, false);
    const Element* camera = CameraControls::getCurrentCamera();
    keepHelmLocked();
    if (camera == camInsideShip) carryHelmView();
    selectRotPuzzle(camera);
    if (camera != camInsideShip) stateTowards(lever, 0.5f, 5, true, false);
    handleCurrentRotPuzzle();
    rotResults(0, 1, camera);
    chainPuzzle(chain1PuzzleList, true);
    chainPuzzle(chain2PuzzleList, false);
    rotResults(3, 6, camera);
    if (gem1Placed->current > 0.9f && gem2Placed->current > 0.9f && gem3Placed->current > 0.9f) {
        stampNow(lighthouseDoor, 0.6f, 0.5f);
        lighthouseInsideZoom->visible = true;
    }
    portalEnding.update();
    for (Element* placement : {gem1Placement, gem2Placement, gem3Placement})
        stateTowards(placement, 0, SettingDimming, true, false);
    for (std::size_t i = 0; i < lighthouseLightList.size(); ++i) {
        stateOffset(lighthouseLightList[i], LevelTime::deltaTime * 0.1f, true);
        stateOffset(lighthouseLightSmallList[i], LevelTime::deltaTime * 0.1f, true);
        lighthouseLightList[i]->visible = true;
        lighthouseLightSmallList[i]->visible = false;
    }
    shipSound();
}

void Level28::snapLevers() {
    struct Snap {
        Element* lever;
        Element* opens;
        Element* shown;
        Element* view;
        QuestName quest;
    };
    for (const Snap& snap : {Snap{hiddenIslandLever, hiddenIslandGate, hiddenIslandInsideZoom, camHiddenIslandMain, {}},
                             Snap{keyDoorLever, keyTempleGate, keyTempleInsideZoom, camIslandTempleDoorKeyDoor,
                                  Quest::OpenOuterTemple3Door},
                             Snap{lastIslandCoverHandle, lastIslandCover, islandPlatoInsideZoom, camIslandMain, {}}}) {
        if (snap.lever->focused) continue;
        moveTowardsHotspot(snap.lever, pickHotspot(snap.lever, hotspot1), LevelTime::deltaTime);
        if (snap.lever->current <= 0.9f || wasStamped(snap.lever)) continue;
        stampNow(snap.lever, 1, 0);
        stampNow(snap.opens, 1, 0);
        snap.shown->visible = true;
        reward({.camera = snap.view, .duration = 0.4f});
        if (!snap.quest.empty()) solveQuest(snap.quest);
    }
}

// The boat.

const ElementList* Level28::routeList(Route route) {
    switch (route) {
    case Route::Standard: return &wpStandard;
    case Route::A: return &wpaList;
    case Route::B: return &wpbList;
    case Route::C: return &wpcList;
    case Route::D: return &wpdList;
    }
    return nullptr;
}

int Level28::updateWP(int currentWP, const ElementList& wps, bool repeat) {
    int next = currentWP;
    bool reversed = false;
    if (lever->current > 0.6f) {
        next = currentWP + 1;
        reversed = lastSwitch == 0;
        lastSwitch = 1;
    } else if (lever->current < 0.4f) {
        next = currentWP - 1;
        reversed = lastSwitch == 1;
        lastSwitch = 0;
    }
    const int count = int(wps.size());
    if (repeat) next = (next % count + count) % count;
    const Element* target = wps[std::size_t(currentWP)];
    const float reach = target == wpc6 || target == wpc8 ? 15.0f : 10.0f;
    if (distance(worldPosition(empShip), worldPosition(target)) < reach || reversed) {
        if (std::ranges::find(docks, target) != docks.end()) dockSlowDown = true;
        return next;
    }
    return currentWP;
}

// The lever's last throw is no part of the save, but the boat's heading shows it: going forward the boat backs onto its
// stake stern first, going back it heads for it bow first. So a boat restored at a landing takes a throw the other way
// as the reversal that it is, and turns at once to the stake beyond, as the boat that was saved would have. One that
// never left its mooring has had no throw yet.
void Level28::recallLastThrow() {
    if (!restoredAfloat) return;
    restoredAfloat = false;
    const SceneObject& ship = *empShip->gameObject;
    const ElementList* list = currentRoute == Route::Standard ? &wpStandard : routeList(currentRoute);
    const int index = currentRoute == Route::Standard ? currentStandardWPIndex : currentOffWPIndex;
    if (!list || index < 0 || index >= int(list->size()) || ship.position() == mooring) return;
    const Vec3 toStake = worldPosition((*list)[std::size_t(index)]) - ship.position();
    lastSwitch = dot(ship.forward(), toStake) < 0 ? 1 : 0;
}

void Level28::routeStep() {
    shipMoved = false;
    const float leverValue = lever->current, wheel = wheelLid->current;
    if (leverValue <= 0.6f && leverValue >= 0.4f) {
        boatSpeed = MIN_BOAT_SPEED;
        return;
    }
    Element* target = nullptr;
    int& i = currentOffWPIndex;
    if (currentRoute == Route::Standard) {
        currentStandardWPIndex = updateWP(currentStandardWPIndex, wpStandard, true);
        if (currentStandardWPIndex == 5 && wheel < 0.4f && leverValue > 0.5f) {
            currentRoute = Route::A;
            i = 0;
            boatSpeed = MIN_BOAT_SPEED;
            target = wpa0;
        } else {
            target = wpStandard[std::size_t(currentStandardWPIndex)];
        }
    } else {
        switch (currentRoute) {
        case Route::A:
            i = updateWP(i, wpaList, false);
            if ((i == 3 || i == 4) && wheel < 0.4f && leverValue > 0.5f) {
                currentRoute = Route::B;
                i = 0;
            }
            if ((i == 1 || i == 2) && wheel > 0.6f && wasStamped(doorMain1) && leverValue > 0.5f) {
                currentRoute = Route::C;
                i = 0;
            }
            break;
        case Route::B: i = updateWP(i, wpbList, false); break;
        case Route::C:
            i = updateWP(i, wpcList, false);
            if (i == 7 && wheel < 0.4f && leverValue > 0.5f) {
                currentRoute = Route::D;
                i = 0;
            }
            break;
        case Route::D: i = updateWP(i, wpdList, false); break;
        case Route::Standard: break;
        }
        const ElementList& list = *routeList(currentRoute);
        if (i >= 0 && i < int(list.size())) {
            target = list[std::size_t(i)];
        } else {
            // Off either end of a branch the boat rejoins the channel it left, or the one that runs on.
            const bool pastEnd = i >= int(list.size());
            const auto rejoin = [&](Route route, int index) {
                currentRoute = route;
                if (route == Route::Standard)
                    currentStandardWPIndex = index;
                else
                    i = index;
                target = (*routeList(route))[std::size_t(index)];
            };
            switch (currentRoute) {
            case Route::A: pastEnd ? rejoin(Route::Standard, 15) : rejoin(Route::Standard, 4); break;
            case Route::B: pastEnd ? rejoin(Route::Standard, 16) : rejoin(Route::A, 3); break;
            case Route::C: pastEnd ? rejoin(Route::Standard, 10) : rejoin(Route::A, 1); break;
            case Route::D: pastEnd ? rejoin(Route::Standard, 13) : rejoin(Route::C, 6); break;
            case Route::Standard: break;
            }
        }
    }

    const auto blocker = blockers.find(target);
    if (!target || (blocker != blockers.end() && !wasStamped(blocker->second))) {
        boatSpeed = MIN_BOAT_SPEED;
        return;
    }
    // The boat's stern leads going forward: it backs onto each stake with its bow towards the last.
    SceneObject& ship = *empShip->gameObject;
    const Vec3 d = normalized(worldPosition(target) - ship.position());
    const bool forward = leverValue > 0.5f;
    const Quat heading = Quat::lookRotation(forward ? -d : d);
    ship.setRotation(slerp(ship.rotation(), heading, LevelTime::deltaTime * 3));
    const Vec3 along = forward ? -ship.forward() : ship.forward();
    ship.setPosition(ship.position() + along * boatSpeed * LevelTime::deltaTime);
    const float left = distance(ship.position(), worldPosition(target));
    boatSpeed =
        std::clamp(boatSpeed + LevelTime::deltaTime * (left > 20 ? 20.0f : -10.0f), MIN_BOAT_SPEED, MAX_BOAT_SPEED);
    shipMoved = true;
}

void Level28::keepHelmLocked() {
    // The lock on going back is no part of the save: a level restored aboard locks it again, so that going back never
    // steps off the boat out on the open lake.
    const auto& stack = CameraControls::cameraStack;
    for (std::size_t depth = 0; depth < stack.size(); ++depth)
        if (stack[depth].reference == camInsideShip) {
            CameraControls::cameraStackLockIndex = std::max(CameraControls::cameraStackLockIndex, int(depth) + 1);
            return;
        }
}

void Level28::carryHelmView() {
    const SceneObject& helm = *camInsideShip->gameObject;
    if (camInsideShipPastFramePos != Vec3::zero && CameraControls::instance) {
        // The view was set before the boat moved this frame: it is carried on with the boat.
        SceneObject& view = CameraControls::instance->object();
        view.setPosition(view.position() + (helm.position() - camInsideShipPastFramePos));
        view.setRotation(view.rotation() * (helm.rotation() * camInsideShipPastFrameRot.inverse()));
    }
    camInsideShipPastFrameRot = helm.rotation();
    camInsideShipPastFramePos = helm.position();
}

void Level28::shipSound() {
    std::optional<Sound>& wake = empShip->soundCustom;
    if (!wake) return;
    if (shipMoved) {
        if (!wake->isPlaying()) AudioPlayer::play(*wake);
        return;
    }
    if (!wake->source || !wake->isPlaying()) return;
    wake->source->volume = std::max(0.0f, wake->source->volume - 0.05f);
    if (wake->source->volume <= 0) wake->source->stop();
}

// The boards of cogs.

void Level28::selectRotPuzzle(const Element* camera) {
    if (camera == lastFrameCamera) return;
    for (std::size_t b = 0; b < rotBoards.size(); ++b)
        if (camera == rotBoards[b].camera) currentContextIndex = int(b);
    lastFrameCamera = const_cast<Element*>(camera);
}

void Level28::handleCurrentRotPuzzle() {
    RotContext& board = contexts[std::size_t(currentContextIndex)];
    const auto listed = [](const std::vector<int>& indexes, int i) {
        return std::ranges::find(indexes, i) != indexes.end();
    };
    const float dt = LevelTime::deltaTime;
    for (std::size_t i = 0; i < board.elements.size(); ++i) {
        float& spin = board.directions[i];
        const bool slows = listed(board.slowDownIndexes, int(i)) ||
                           (!board.slowDownIndexes.empty() && std::abs(spin) < 0.3f) || std::abs(spin) < 0.1f;
        if (slows && spin != 0) spin = spin > 0 ? std::max(0.0f, spin - dt * 0.2f) : std::min(0.0f, spin + dt * 0.2f);
        Element* piece = board.elements[i];
        // A held cog goes round with the finger alone, and spins on once it is let go.
        if (piece->usable && !piece->focused) stateOffset(piece, -(spin * dt), true);
    }

    board.isFinished = true;
    for (const RotPairs& pair : board.pairs) {
        for (int k : board.rotateLeftIndexes) {
            if (pair.first == k) {
                if (!(board.directions[std::size_t(pair.first)] > 0)) board.isFinished = false;
            } else if (pair.second == k) {
                if (!(board.directions[std::size_t(pair.second)] > 0)) board.isFinished = false;
            }
        }
        if (pair.required ? pair.hint->current < 0.9f : pair.hint->current > 0.01f) board.isFinished = false;
    }

    for (const RotPairs& pair : board.pairs) {
        const float a = board.directions[std::size_t(pair.first)], b = board.directions[std::size_t(pair.second)];
        bool lit = a != 0 && b != 0 && (a > 0) != (b > 0);
        for (int k : board.rotateLeftIndexes)
            if ((pair.first == k && a < 0) || (pair.second == k && b < 0)) lit = false;
        stampNow(pair.hint, lit ? 1 : -1, 0);
    }
}

void Level28::rotResults(int first, int last, const Element* camera) {
    for (int b = first; b <= last; ++b) {
        RotContext& board = contexts[std::size_t(b)];
        Element* gate = nullptr;
        switch (b) {
        case 0: gate = doorTempleSecond; break;
        case 1: gate = letsgo2; break;
        case 3: gate = door1; break;
        case 4: gate = door3; break;
        case 5: gate = door2; break;
        case 6: gate = portalkeyLid; break;
        default: continue;
        }
        if (board.isFinished && !wasStamped(gate)) {
            switch (b) {
            case 0:
                reward({.door = doorTempleSecond,
                        .direction = 0.6f,
                        .doorDelay = 0.1f,
                        .camera = camBarrelPuzzle,
                        .quest = Quest::SolveRotationPuzzle1});
                break;
            case 1: stampAll({letsgo2, letsgo2_1, letsgo2_2}, 1, 0); break;
            case 3:
                stampAll({door1, door1Side, door1Bottom}, 0.6f, 0.5f);
                play(pParticlesSand2);
                reward({.camera = door1Action, .duration = 2, .delay = 0.15f});
                if (camera == camRotPuzz5) CameraControls::popCamera();
                door1PuzzleZoom->usable = false;
                solveQuest(Quest::SolveRotationPuzzle5);
                break;
            case 4:
                stampAll({door3, door3Bottom}, 0.6f, 0.5f);
                play(pParticlesSand3);
                reward({.camera = door3Action, .duration = 2, .delay = 0.15f});
                if (camera == camRotPuzz6) CameraControls::popCamera();
                door3PuzzleZoom->usable = false;
                solveQuest(Quest::SolveRotationPuzzle6);
                break;
            case 5:
                stampAll({door2, door2Top, door2Left, door2Right}, 0.6f, 0.5f);
                play(pParticlesSand4);
                reward({.camera = camDoor2Action, .duration = 2, .delay = 0.15f});
                if (camera == camRotPuzz7) CameraControls::popCamera();
                door2PuzzleZoom->usable = false;
                solveQuest(Quest::SolveRotationPuzzle7);
                break;
            case 6:
                reward({.door = portalkeyLid,
                        .direction = 0.6f,
                        .doorDelay = 0.5f,
                        .camera = camRotPuzz8Action,
                        .duration = 2,
                        .delay = 0.15f});
                setUsable(board.elements, false);
                break;
            }
        } else if (b != 6 && gate->current > 0.5f) {
            setUsable(board.elements, false);
            // The board went down with the temple's door: a touch on the doorway now leads inside.
            if (b == 0) islandBarrelsTempleZoom->usable = false;
        }
    }
}

// The chains of dials.

void Level28::chainPuzzle(const ElementList& pieces, bool first) {
    bool solved = true;
    for (Element* piece : pieces) {
        if (piece->focused) {
            solved = false;
            continue;
        }
        moveTowardsHotspot(piece, pickHotspot(piece, hotspot6), LevelTime::deltaTime);
        if (pickHotspotIndex(piece, hotspot6) != 0) solved = false;
    }
    if (!solved) return;
    for (Element* piece : pieces) moveTowardsHotspot(piece, pickHotspot(piece, hotspot6), LevelTime::deltaTime);
    if (first && !wasStamped(riser)) {
        setUsable(chain1PuzzleList, false);
        setUsable(chain2PuzzleList, true);
        reward({.door = riser,
                .direction = 0.6f,
                .doorDelay = 0.75f,
                .camera = camRotPuzz3Action,
                .duration = 2,
                .delay = 0.15f,
                .quest = Quest::SolveChainPuzzle1});
    } else if (!first && !wasStamped(keyInsideBoxLid)) {
        setUsable(chain2PuzzleList, false);
        reward({.door = keyInsideBoxLid,
                .direction = 0.6f,
                .doorDelay = 0.75f,
                .camera = camRotPuzzAction,
                .duration = 2,
                .delay = 0.15f});
    }
}

// The save block. Read into copies first, so that a block refused halfway leaves the level as its start made it.
void Level28::fields(SaveBlock& block) {
    int context = currentContextIndex, standard = currentStandardWPIndex, off = currentOffWPIndex;
    float speed = boatSpeed;
    Quat helmRotation = camInsideShipPastFrameRot;
    Vec3 helmPosition = camInsideShipPastFramePos;
    bool slowDown = dockSlowDown;
    Route route = currentRoute;
    std::array<RotContext, 7> boards = contexts;

    block.index(context, int(contexts.size()));
    block.index(standard, int(wpStandard.size()));
    block.field(off);
    block.field(speed);
    block.require(speed >= MIN_BOAT_SPEED && speed <= MAX_BOAT_SPEED, "the boat runs faster or slower than it can");
    block.fields(helmRotation, helmPosition, slowDown);
    block.choice(route, Route::D);
    const ElementList& list = *routeList(route);
    // On a branch the boat heads for one of its stakes; back on the standard channel the branch index may be left one
    // past either end of the branch it came from.
    if (route == Route::Standard)
        block.require(off >= -1 && off <= LongestBranch, "the boat's branch index is out of range");
    else
        block.require(off >= 0 && off < int(list.size()), "the boat heads for a stake that its channel lacks");

    for (std::size_t b = 0; b < boards.size(); ++b) {
        RotContext& board = boards[b];
        const RotContext& built = contexts[b];
        // The cogs, their slow-down, their turning rule and their pairs are the board's own and never change in play:
        // a save must repeat them. Only the spins and the solved flag are play.
        ownElementList(block, built.elements);
        int spins = int(board.directions.size());
        block.field(spins);
        block.require(spins == int(built.elements.size()), "a board has another number of cogs");
        for (float& spin : board.directions) {
            block.field(spin);
            block.require(std::abs(spin) <= MAX_ROT_SPEED, "a cog spins faster than a drag can set it");
        }
        for (std::vector<int>* indexes : {&board.slowDownIndexes, &board.rotateLeftIndexes}) {
            int count = int(indexes->size());
            block.field(count);
            block.require(count == int(indexes->size()), "a board's cogs run down otherwise");
            for (int& index : *indexes) block.index(index, spins);
        }
        block.require(board.slowDownIndexes == built.slowDownIndexes &&
                          board.rotateLeftIndexes == built.rotateLeftIndexes,
                      "a board's cogs run down otherwise");
        int pairs = int(board.pairs.size());
        block.field(pairs);
        block.require(pairs == int(built.pairs.size()), "a board has another number of pairs");
        for (RotPairs& pair : board.pairs) {
            block.index(pair.first, spins);
            block.index(pair.second, spins);
            block.fields(pair.hint, pair.required);
        }
        block.require(board.pairs == built.pairs, "a board's pairs differ from its own");
        block.field(board.isFinished);
    }

    currentContextIndex = context;
    currentStandardWPIndex = standard;
    currentOffWPIndex = off;
    boatSpeed = speed;
    camInsideShipPastFrameRot = helmRotation;
    camInsideShipPastFramePos = helmPosition;
    dockSlowDown = slowDown;
    currentRoute = route;
    contexts = boards;
    if (block.loading()) restoredAfloat = true;
}

} // namespace tolvane
