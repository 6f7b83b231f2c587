/*
 * Runs level 34, where a beam from an aimed ball, a row of ten key slots and three rings of stones
 * open the way to the portal. init fills the lists and the starting state. onUpdate then turns
 * what the beam hits and what the slots and rings hold into moving pillars and columns, opened
 * doors and usable zooms, while onTap and onDrag bring in the player's walks, keys and pulls.
 * Buttons, pillars, slots, masks and solutions are matched by index, so the order of the lists
 * matters. fields carries the changing state to and from a save.
 */
#include "levels/episode2/34/Level34.h"

#include "core/SaveBlock.h"
#include "engine/math/Functions.h"
#include "levels/common/Crane.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"

#include <string>

namespace tolvane {
namespace {

using Items = Level34::Items;
using Type = InteractionEventType;

/// A row of the table as the save holds it: its length, which must be the table's own, and its items.
template <class Array>
void wholeArray(SaveBlock& block, Array& items) {
    // The length goes ahead of the items. On loading, the field call overwrites count with the
    // saved one, and a block with another length is refused before its items could land in the
    // wrong places.
    int count = int(items.size());
    block.field(count);
    block.require(count == int(items.size()), "an array has another length");
    for (auto& item : items) block.field(item);
}

void stoneGear(Elements stones) {
    for (Element* stone : stones) stone->soundSlide = loopingSound(AudioLib::gear, 50, 70);
}

/// Degrees from the world's forward to where a view looks at rest, turning towards the right.
float headingOf(const Element* view) {
    const Vec3 ahead = CameraControls::viewRotation(view) * Vec3::forward;
    // Height plays no part, so a view's tilt does not matter. Looking along the world's forward
    // gives 0, along x 90 and against x -90.
    return degrees(maths::atan2(ahead.x, ahead.z));
}

int stopOf(const Element* element, const Hotspots& stops) {
    return LevelBase::pickHotspotIndex(element, stops);
}

// Elements and stops are paired by index, and stops must be at least as long as elements, since
// its length is not checked. An empty list of elements gives true.
bool atStops(Elements elements, std::span<const int> stops, const Hotspots& hotspots) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (stopOf(elements[i], hotspots) != stops[i]) return false;
    return true;
}

} // namespace

// A row holds the view it starts from, the tapped zoom, the view it leads to, the views passed on
// the way, the speed, and whether the heading is kept. A null start fits any view; a set one lets
// the same zoom lead to different places, as pillarsBottomLeftZoom does from camMain and back to
// it. followTheWays follows all the rows that fit a tap, in this order, so another row for a zoom
// adds a walk and does not replace one.
const std::vector<Level34::Way> Level34::ways = {
    {&camMain, pillarsBottomLeftZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {&camMain, pillarsBottomRightZoom, camPillarsBottomRight, {camMainHelp}, 1.5f, true},
    {&camPillarsBottomLeft, pillarsBottomLeftZoom, camMain, {}, 1.5f, true},
    {&camPillarsBottomLeft, pillarsBottomFromRToLZoom, camPillarsBottomRight, {}, 1.5f, true},
    {&camPillarsBottomRight, pillarsBottomFromRToLZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {&camPillarsBottomLeft, pillarsTopLeftZoom, camPillarsTopLeft, {}, 1.5f, true},
    {&camPillarsBottomRight, pillarsTopRightZoom, camPillarsTopRight, {}, 1.5f, true},
    {&camPillarsTopLeft, pillarsTopLeftZoom, camPillarsBottomLeft, {}, 1.5f, true},
    {&camPillarsTopRight, pillarsTopRightZoom, camPillarsBottomRight, {}, 1.5f, true},
    {&camPillarsTopLeft, pillarsTopFromRToLZoom, camPillarsTopRight, {}, 1.5f, true},
    {&camPillarsTopRight, pillarsTopFromRToLZoom, camPillarsTopLeft, {}, 1.5f, true},
    {nullptr, pillarsBottomRightZoom, camPillarsBottomRight, {}, 1, false},
    {nullptr, pillarsTopRightZoom, camPillarsTopRight, {}, 1, false},
    {nullptr, pillarsTopLeftZoom, camPillarsTopLeft, {}, 1.5f, true},
    {nullptr, centerTempleZoomInfront, camCenterTempleFront, {}, 1, false},
    {nullptr, centerTempleZoomInfrontFromLeft, camCenterTempleFront, {}, 1.5f, false},
    {nullptr, centerTempleZoomInFrontPuzzle, camCenterTemplePuzzle, {}, 1.5f, false},
    {nullptr, centerTempleZoomGoInside, camCenterTempleInsideHint, {}, 1.5f, false},
    {nullptr, centerTempleHintLeftZoom, camCenterTempleInsideHintLeft, {}, 1, false},
    {nullptr, centerTempleHintRightZoom, camCenterTempleInsideHintRight, {}, 1, false},
    {nullptr,
     centerTempleZoomGoUpstairs,
     camCenterTempleInsideMiddleUpstairs,
     {camCenterTempleOutsideStairs, camCenterTempleInsideStairs, camCenterTempleInsideStairSecond},
     0.75f,
     false},
    {nullptr,
     centerTempleZoomLadders,
     camBallMain,
     {camCenterTempleInsideMiddleDownstairsLadders, camCenterTempleInsideMiddleUpstairsLadders},
     0.6f,
     false},
    {nullptr, centerTempleZoomLeftPuzzleUpstairs, camCenterTempleInsideLeftPuzzleUpstairs, {}, 1, false},
    {nullptr, centerTempleZoomRightPuzzleUpstairs, camCenterTempleInsideRightPuzzleUpstairs, {}, 1, false},
    {nullptr, leftTempleZoomTo, camLeftTempleFront, {}, 1.5f, false},
    {nullptr, leftTempleZoomInside, camLeftTempleInside, {}, 1, false},
    {nullptr, rightTempleZoomTo, camRightTempleFront, {}, 1.5f, false},
    {nullptr, rightTempleZoomInside, camRightTempleInside, {}, 1, false},
    {nullptr,
     pillarBottomMiddle,
     camGoingUpstairsLeftTempleFour,
     {camGoingUpstairsLeftTempleOne, camGoingUpstairsLeftTempleTwo, camGoingUpstairsLeftTempleThree},
     1.85f,
     false},
    {nullptr, templeTopLeftInsideZoom, camGoingUpstairsLeftTempleFive, {}, 1, false},
    {nullptr,
     pillarTopMiddle,
     camGoingUpstairsRightTempleFour,
     {camGoingUpstairsRightTempleOne, camGoingUpstairsRightTempleTwo, camGoingUpstairsRightTempleThree},
     1.85f,
     false},
    {nullptr,
     pillarsTopStairs,
     camGoingUpstairsRightTempleFour,
     {camGoingUpstairsRightTempleOne, camGoingUpstairsRightTempleTwo, camGoingUpstairsRightTempleThree},
     1.85f,
     false},
    {nullptr, templeTopRightInsideZoom, camPortal, {}, 1, false},
    {nullptr, pillarsBottomFromRToLZoom, camPillarsBottomRight, {}, 1, false},
    {nullptr, pillarsTopFromRToLZoom, camPillarsTopRight, {}, 1, false},
    {nullptr, pillarsTopStairsRightBack, camPillarsTopLeft, {}, 1.5f, true},
    {nullptr, pillarsTopStairsLeftBack, camPillarsTopRight, {}, 1.5f, true},
    {nullptr,
     centerTempleLeftZoom,
     camCenterTempleInsideMiddleUpstairs,
     {camCenterTempleLeftVia1, camCenterTempleLeftVia2, camCenterTempleInsideStairSecond},
     0.75f,
     false},
};

// Derived from ways, so that the two tables cannot drift apart. It must stay below ways: globals
// of one file that are built at run time are initialised from top to bottom, and above it the loop
// would run over a table not yet built.
const Zooms Level34::zooms = [] {
    Zooms laidOut;
    for (const Way& way : ways) laidOut.push_back({way.target, way.camera, way.via, way.speed});
    return laidOut;
}();

void Level34::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);
    CameraControls::cameraDistanceThreshold = 100;

    // The order has to match HitButtonList and HitButtonDownList, since moveThePillars pairs a
    // pillar with its two buttons by index.
    pillars = {pillarBottomRight, pillarBottomMiddle, pillarBottomLeft, pillarMiddleRight, pillarMiddleMiddle,
               pillarMiddleLeft,  pillarTopRight,     pillarTopMiddle,  pillarTopLeft};
    for (std::size_t i = 0; i < pillars.size(); ++i) pillarsTargetPositions[i] = pillars[i]->current;
    up = false;
    numb = -1;
    setHighlight(HitButtonList, -0.7f);
    setHighlight(HitButtonDownList, -0.7f);
    HitButtonUp->animateMaterialTo = -0.7f;
    columnRotate = {leftColumnRotate1,   leftColumnRotate2,   leftColumnRotate3,
                    centerColumnRotate1, centerColumnRotate2, centerColumnRotate3,
                    rightColumnRotate1,  rightColumnRotate2,  rightColumnRotate3};
    // The columns turn their faces into and out of the beam, and a lit button lets go of it as it turns away: the
    // beam is cast again whenever it rests on one of them.
    for (Elements turning : {Elements(columnRotate), Elements(HitButtonList), Elements(HitButtonDownList)})
        for (Element* element : turning) element->invalidateLaser = true;
    HitButtonUp->invalidateLaser = true;
    blockSlots = {};

    camMain->cameraType = CameraType::LookX100;
    // followTheWays keeps the player's heading on kept ways into views of this type, so changing a
    // view's type here also changes how the walk to it ends.
    setCameraType(
        {camPillarsBottomRight, camPillarsBottomLeft, camPillarsTopRight, camPillarsTopLeft, camCenterTempleFront},
        CameraType::LookX360);
    setCameraType({camCenterTempleInsideHint, camCenterTempleInsideMiddleUpstairs}, CameraType::LookX50);

    hotspots6 = regularHotspots(6);
    hotspots8 = regularHotspots(8);
    firstRot = {templeRightPuzzleOne, templeRightPuzzleTwo, templeRightPuzzleThree};
    secondRot = {centerTemplePuzzleTopRightOne, centerTemplePuzzleTopRightTwo, centerTemplePuzzleTopRightThree};
    thirdRot = {centerTemplePuzzleTopLeftOne, centerTemplePuzzleTopLeftTwo, centerTemplePuzzleTopLeftThree};
    for (const ElementList* ring : {&firstRot, &secondRot, &thirdRot})
        for (Element* stone : *ring) stone->repeatMode = RepeatMode::Repeat;

    setVisible(item_placedKeyList, false);
    item_placedKey2->visible = true;
    // One key lies in the row from the start. Its visibility and its slot's flag are set together
    // because the doors read the flags alone; out of step, the player would see another pattern
    // than the one tested.
    blockSlots[1] = true;

    ballMainLaser->laserMaxLength = 1000;
    setAimingCrane(camBallMain, ballMain, {-30, -30}, {30, 30}, CameraType::LookCraneFree2);

    for (auto [ring, start] : {std::pair{&firstRot, firstRotStart}, std::pair{&secondRot, secondRotStart},
                               std::pair{&thirdRot, thirdRotStart}})
        for (std::size_t i = 0; i < ring->size(); ++i) stateSet((*ring)[i], start[i], true);

    setUsable({pillarBottomMiddle, pillarTopMiddle, pillarsTopStairs, leftTempleZoomInside, centerTempleZoomGoInside,
               rightTempleZoomInside, templeTopLeftInsideZoom, templeTopRightInsideZoom, centerTempleZoomLadders},
              false);
    ballMainLaser->visible = true;
    setUsable({item_Key4, PortalGate}, false);
    // The portal's light is a template under its front energy; it follows the placed key, even after a restore.
    closePortalWithItsEffect(PortalGate, prednji);
    setVisible({item_portalKeyPlaced, innerKey, zadnji, prednji}, false);
    setUsable({key2Pickup, item_Key2, note3}, false);

    // Comes after the lists are filled, because initSounds walks pillars and the three rings; an
    // empty list would leave its elements without a sound.
    initSounds();
    registerPortalSounds(PortalGate, item_portalKeyPlaced, prednji);

    // The sand that each temple sheds as its door grinds open: the middle one, the left and the right.
    for (auto [effect, name] :
         {std::pair{&pParticlesSand1, "FallingSand2"}, std::pair{&pParticlesSand2, "FallingSand2 (1)"},
          std::pair{&pParticlesSand3, "FallingSand2 (2)"}}) {
        // A scene without the named object leaves a null reference, which openTheDoors tests
        // before it plays the sand. A found effect is stopped, so that the sand waits for its
        // door.
        const SceneObject* found = SceneObject::find(name);
        *effect = found ? found->get<ParticleSystem>() : nullptr;
        if (*effect) (*effect)->stop();
    }

    CameraControls::pushCamera(camMain);
}

void Level34::initSounds() {
    note3Lid->soundSlide = soundOnce(AudioLib::stoneCaseSlide, 50, 70);
    rightTempleKeyRiser->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 70);
    for (Element* door :
         {doorRightTempleUpstairs, doorRightTemple, doorMiddleTemple, doorLeftTemple, doorLeftTempleUpstairs})
        door->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 200, 300);
    Hatch->soundSlide = loopingSound(AudioLib::stoneCaseSlide, 50, 100);
    Stairs->soundSlide = loopingSound(AudioLib::metalPartSlide, 50, 70);
    for (Element* pillar : pillars) pillar->soundSlide = loopingSound(AudioLib::hugeStoneSlide, 400, 1000, 0.7f);
    stoneGear(firstRot);
    stoneGear(secondRot);
    stoneGear(thirdRot);
    // Every button is stamped as unlit in the first frame; that stamp is silent.
    for (Elements buttons : {Elements(HitButtonUp), Elements(HitButtonList), Elements(HitButtonDownList)})
        for (Element* button : buttons) {
            button->soundActivate = soundOnce(AudioLib::laserDetect, 800, 1000, 0.5f);
            button->soundSkipPlays = 1;
        }
    for (Element* key : item_KeyList) key->soundActivate = soundOnce(AudioLib::stoneScrew, 50, 100);

    const auto walk = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    const SoundEffect &grassWalk = AudioLib::grassWalk, &grassRun = AudioLib::grassRun, &stoneRun = AudioLib::stoneRun,
                      &stoneWalk = AudioLib::stoneWalk, &water = AudioLib::stoneWaterWalk;
    initMovementSounds({
        walk(nullptr, camMain, grassWalk),
        walk(camMain, camPillarsBottomRight, grassRun),
        walk(camPillarsBottomRight, camPillarsTopRight, grassWalk),
        walk(camPillarsTopRight, camPillarsTopLeft, grassWalk),
        walk(camPillarsTopLeft, camPillarsBottomLeft, grassWalk),
        walk(camPillarsBottomLeft, camMain, grassWalk),
        walk(camPillarsBottomRight, camPillarsBottomLeft, grassWalk),
        walk(camPillarsTopRight, camRightTempleFront, grassRun),
        walk(camPillarsTopLeft, camLeftTempleFront, grassRun),
        walk(camPillarsTopLeft, camCenterTempleFront, grassWalk),
        walk(camPillarsTopRight, camCenterTempleFront, grassWalk),
        walk(camCenterTempleFront, camCenterTemplePuzzle, grassWalk),
        walk(camCenterTempleFront, camLeftTempleFront, grassWalk),
        walk(camCenterTempleFront, camRightTempleFront, grassWalk),
        walk(camLeftTempleFront, camLeftTempleInside, stoneRun),
        walk(camRightTempleFront, camRightTempleInside, stoneRun),
        walk(camCenterTempleFront, camCenterTempleInsideHint, stoneWalk),
        walk(camCenterTempleInsideHint, camCenterTempleInsideHintLeft, water),
        walk(camCenterTempleInsideHint, camCenterTempleInsideHintRight, water),
        walk(camCenterTempleInsideHint, camCenterTempleInsideMiddleUpstairs, stoneWalk),
        walk(camCenterTempleInsideMiddleUpstairs, camCenterTempleInsideLeftPuzzleUpstairs, stoneWalk),
        walk(camCenterTempleInsideMiddleUpstairs, camCenterTempleInsideRightPuzzleUpstairs, stoneWalk),
        walk(camCenterTempleInsideMiddleUpstairs, camBallMain, stoneRun),
        walk(camPillarsTopLeft, camGoingUpstairsRightTempleFour, stoneRun),
        walk(camPillarsTopRight, camGoingUpstairsRightTempleFour, stoneRun),
        walk(camGoingUpstairsRightTempleFour, camPortal, stoneRun),
        walk(camMain, camGoingUpstairsLeftTempleFour, stoneRun),
        walk(camPillarsBottomRight, camGoingUpstairsLeftTempleFour, stoneRun),
        walk(camGoingUpstairsLeftTempleFour, camGoingUpstairsLeftTempleFive, stoneRun),
    });
}

// The pattern must match exactly: a key too many fails just as a missing one does. With a mask
// that wants slots 0 and 3, keys in 0, 1 and 3 give false. Differing lengths count as no match,
// and neither row is read past its end.
bool Level34::CheckKeys(std::span<const bool> keyCurrent, std::span<const bool> keyCorrect) {
    if (keyCurrent.size() != keyCorrect.size()) return false;
    for (std::size_t i = 0; i < keyCurrent.size(); ++i)
        if (keyCurrent[i] != keyCorrect[i]) return false;
    return true;
}

// The pillars are listed in the order of StairStops, which the right staircase shares. They are
// judged by the stop they pick and not by an exact height, so the stairs may count as standing
// while a pillar still slides onto its stop.
bool Level34::leftStairsStand() {
    return atStops({pillarBottomMiddle, pillarBottomLeft, pillarMiddleLeft}, StairStops, hotspots6);
}

bool Level34::rightStairsStand() {
    return atStops({pillarTopMiddle, pillarMiddleMiddle, pillarMiddleRight}, StairStops, hotspots6);
}

void Level34::onDrag(InteractionEventType type) {
    turnTheStones(type);
    pullTheInnerKey(type);
}

void Level34::onUpdate() {
    takeTheInnerKey();
    currentCamera = CameraControls::getCurrentCamera();
    flipTheColumns();
    moveThePillars();
    lastThingLaserHit = ballMainLaser->laserHit;
    restTheStones();
    for (std::size_t k = 0; k < blockSlots.size(); ++k) {
        Element* indicator = segmentList[k];
        // The offset is not committed, so a filled slot shows its indicator 1 above its resting
        // state in every frame; committing it would add another 1 per frame.
        stateOffset(indicator, blockSlots[k] ? 1 : 0, false);
    }
    openTheDoors();
    solveTheRings();
    climbTheStairs();
    keepPortalEffectLit(item_portalKeyPlaced);
}

void Level34::turnTheStones(InteractionEventType type) {
    // During the drag the offset is a preview over the committed state, and DragEnd makes it
    // lasting. Stones of a solved ring are no longer usable and are passed over.
    const bool commit = type == Type::DragEnd;
    for (const ElementList* ring : {&firstRot, &secondRot, &thirdRot})
        for (Element* stone : *ring)
            if (stone->focused && stone->usable) stateOffset(stone, -0.5f * CameraControls::difference.x, commit);
}

void Level34::pullTheInnerKey(InteractionEventType type) {
    // Committed pulls add up: two drags with x at -0.6 give 0.51 each, together past the 0.9 that
    // takeTheInnerKey waits for. Once the key is taken, its stamp ends the pulling.
    if (portalKeyHit->focused && !wasStamped(innerKey))
        stateOffset(innerKey, -0.85f * CameraControls::difference.x, type == Type::DragEnd);
}

void Level34::onTap() {
    followTheWays();
    if (prednji->focused || zadnji->focused) CameraControls::finishLevel(camThroughPortal);
    takeAndPlaceKeys();
}

void Level34::followTheWays() {
    for (const Way& way : ways) {
        if (!way.target->focused || (way.from && currentCamera != *way.from)) continue;
        const ElementList via(way.via.begin(), way.via.end());
        // A heading is worked out just for kept ways into a view that can turn all round. The way
        // back to camMain is marked keep too, but that view is LookX100 and gets the plain push.
        if (!way.keep || way.camera->cameraType != CameraType::LookX360) {
            CameraControls::pushCamera(way.camera, via, way.speed, false, way.keep);
            continue;
        }
        // Round the field the walk keeps the heading that the player faces: whoever turned to a waymark walks on
        // facing it and does not swing round on the way, nor arrive looking away from where they went.
        const CameraControls::EscapeCamera& from = CameraControls::escapeCamera();
        // Where the player looks now is the view's own heading plus the turn made in it; less the
        // new view's heading, this is the turn to arrive with.
        const float turn = headingOf(from.reference) + from.axisX - headingOf(way.camera);
        // Wrapping brings the turn between -180 and 180, the short way round. A view at 170 turned
        // by 30 looks towards 200; for a new view at -90 the turn is 290, 290 + 180 wraps to 110,
        // and less 180 that is -70, which from -90 is the same direction as 200.
        CameraControls::pushCamera(way.camera, via, way.speed, false, true, wrap(turn + 180, 360) - 180);
    }
}

void Level34::takeAndPlaceKeys() {
    // A full inventory takes nothing, and then nothing is solved: the key stays where it lies for another tap.
    if (item_PortalKey->focused && CameraControls::takeItem(Items::Item_PortalKey)) solveQuest(Quest::GetPortalKey);

    if (usingItem(Items::Item_PortalKey) && portalKeyHit->hit) {
        setVisible({item_portalKeyPlaced, innerKey, zadnji, prednji}, true);
        CameraControls::removeUsedItem();
        PortalGate->usable = true;
        solveQuest(Quest::UsePortalKey);
        keepPortalEffectLit(item_portalKeyPlaced);
    }

    if (key2Pickup->focused && CameraControls::takeItem(item_Key2, Items::Item_Key)) {
        key2Pickup->visible = false;
        solveQuest(Quest::GetKey2);
    }

    for (std::size_t k = 0; k < item_KeyList.size(); ++k)
        if (item_KeyList[k]->focused && CameraControls::takeItem(item_KeyList[k], Items::Item_Key))
            solveQuest(keyQuests[k]);

    for (std::size_t k = 0; k < blockSlots.size(); ++k) {
        Element* placed = item_placedKeyList[k];
        // With a key in use a tap means placing and not taking, so a filled slot then ignores it.
        // The flag is cleared only if the inventory took the key; otherwise the key and its
        // pattern stay in the row.
        if (segmentClickerList[k]->focused && !usingItem(Items::Item_Key) && blockSlots[k]) {
            if (CameraControls::takeItem(placed, Items::Item_Key)) blockSlots[k] = false;
        } else if (segmentClickerList[k]->hit && usingItem(Items::Item_Key) && !blockSlots[k]) {
            blockSlots[k] = true;
            placed->visible = true;
            CameraControls::removeUsedItem();
        }
    }
}

void Level34::takeTheInnerKey() {
    // Checked per frame because the key is pulled by a drag and not tapped. The stamp below ends
    // it; if the inventory refuses the key no stamp is set, and it is offered again in the next
    // frame that finds it focused.
    if (!portalKeyHit->focused || !item_portalKeyPlaced->visible || wasStamped(innerKey) || innerKey->commited <= 0.9f)
        return;
    if (!CameraControls::takeItem(innerKey, Items::Item_Key)) return;
    stampNow(innerKey, 1, 0);
}

// While the beam rests on the button above the columns they turn all together, once at once and then every two
// seconds; the faces that they turn into the beam raise or lower the pillars.
void Level34::flipTheColumns() {
    const bool onUp = ballMainLaser->laserHit == HitButtonUp;
    // The timer counts down even when the beam has moved off, so a beam that leaves the button and
    // returns within the time does not turn the columns at once but waits for the rest of it.
    if (numb >= 0) numb -= LevelTime::deltaTime;
    if (numb <= 0) {
        numb = -1;
        if (onUp) {
            // From idle, the first frame with the beam comes here at once, since -1 is below 0: up
            // changes and the timer starts. While the beam stays, the next flip comes when the
            // count has run out.
            up = !up;
            numb = ColumnFlipTime;
        }
    }
    stampNow(HitButtonUp, onUp ? 3 : -3, 0);
    // Driven from up in each frame, not just at a flip, so a restored level turns its columns to
    // the saved side too.
    for (Element* piece : columnRotate) stampNow(piece, up ? -1 : 1, 0);
}

void Level34::moveThePillars() {
    const Element* hit = ballMainLaser->laserHit;
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        Element* pillar = pillars[i];
        if (hit && hit == HitButtonList[i]) {
            stateTowards(pillar, 0, 0.2f, true);
            stampNow(HitButtonList[i], 3, 0);
        } else if (hit && hit == HitButtonDownList[i]) {
            // These buttons drive a pillar towards 1, those of HitButtonList towards 0. Key 2 and
            // note2 need a state above PillarReach, so it is these that bring them within reach.
            stateTowards(pillar, 1, 0.2f, true);
            stampNow(HitButtonDownList[i], 3, 0);
        } else {
            // Without the beam a pillar does not stay between two stops but slides on to the one
            // it picks, which lets the steps of a staircase line up.
            moveTowardsHotspot(pillar, pickHotspot(pillar, hotspots6), LevelTime::deltaTime * 0.1f);
            stampNow(HitButtonList[i], -3, 0);
            stampNow(HitButtonDownList[i], -3, 0);
        }
    }

    // Written anew in each frame, so key 2 is out of reach again when its pillar's state falls
    // back.
    setUsable({item_Key2, key2Pickup}, pillarBottomRight->current > PillarReach);
    adjustStairsWhenTheyStand();
    note2->usable = pillarTopRight->current > PillarReach;
}

// Both staircases stand and the pillar of key 2 is up. Closed once: solving it again in every frame would also keep
// the hint button from ever glowing.
void Level34::adjustStairsWhenTheyStand() {
    if (isQuestOpen(Quest::AdjustStairs) && pillarBottomRight->current > PillarReach && leftStairsStand() &&
        rightStairsStand())
        solveQuest(Quest::AdjustStairs);
}

void Level34::restTheStones() {
    for (const ElementList* ring : {&firstRot, &secondRot, &thirdRot})
        for (Element* stone : *ring)
            if (!stone->focused) moveTowardsHotspot(stone, pickHotspot(stone, hotspots8), LevelTime::deltaTime * 0.5f);
}

void Level34::openDoor(Element* door, const SlotMask& mask, Element* action, std::function<void()> opened) {
    // A stamped door is done with, so the keys can be taken out afterwards for another door's
    // pattern without closing it.
    if (wasStamped(door) || !CheckKeys(blockSlots, mask)) return;
    reward({.camera = action, .duration = 2});
    // opened runs inside this call and is not kept, which openTheDoors relies on: its lambdas
    // refer to the local play.
    if (stampNow(door, 0.5f, 0.5f)) opened();
}

void Level34::openTheDoors() {
    const auto play = [](const Ref<ParticleSystem>& sand) {
        if (sand) sand->play();
    };
    openDoor(doorLeftTemple, leftDoorCorrect, camLeftTempleFrontAction, [&] {
        play(pParticlesSand2);
        leftTempleZoomInside->usable = true;
    });
    openDoor(doorRightTemple, rightDoorCorrect, camRightTempleFrontAction, [&] {
        play(pParticlesSand3);
        rightTempleZoomInside->usable = true;
    });
    openDoor(doorMiddleTemple, middleDoorCorrect, camCenterTempleFrontAction, [&] {
        play(pParticlesSand1);
        solveQuest(Quest::OpenMiddleGate);
        centerTempleZoomGoInside->usable = true;
    });
    openDoor(doorLeftTempleUpstairs, portalKeyDoorCorrect, camGoingUpstairsLeftTempleFourAction,
             [] { solveQuest(Quest::OpenPortalKeyDoor); });

    if (!wasStamped(note3Lid) && CheckKeys(blockSlots, secretCorrect)) {
        reward({.door = note3Lid, .camera = camCenterTempleInsideHint, .duration = 2, .opens = {note3}});
    }
    if (wasStamped(doorLeftTempleUpstairs)) templeTopLeftInsideZoom->usable = true;
}

void Level34::solveTheRings() {
    if (atStops(firstRot, firstRotSolution, hotspots8) && !wasStamped(rightTempleKeyRiser)) {
        reward({.door = rightTempleKeyRiser, .direction = 0.6f, .camera = camRightTempleInside, .opens = {item_Key4}});
        setUsable(firstRot, false);
    }
    const bool rightSolved = atStops(secondRot, secondRotSolution, hotspots8);
    // The first stone's usable stands for the whole ring. It is cleared together with the others
    // below, so the quest is solved once, while rightSolved stays true because locked stones no
    // longer turn.
    if (rightSolved && centerTemplePuzzleTopRightOne->usable) {
        solveQuest(Quest::SolveRightPuzzle);
        setUsable(secondRot, false);
    }
    const bool leftSolved = atStops(thirdRot, thirdRotSolution, hotspots8);
    if (leftSolved && centerTemplePuzzleTopLeftOne->usable) {
        solveQuest(Quest::SolveLeftPuzzle);
        setUsable(thirdRot, false);
    }
    // Either puzzle may come first: with one solved the hatch opens, with both the stairs. The
    // locked rings keep their tests true, so the count does not fall back.
    const int solved = int(rightSolved) + int(leftSolved);
    if (solved == 2 && !wasStamped(Stairs)) {
        reward({.door = Stairs,
                .direction = 0.5f,
                .doorDelay = 0.5f,
                .camera = camCenterTempleInsideMiddleUpstairsAction,
                .duration = 2,
                .opens = {centerTempleZoomLadders}});
        ballMainLaser->visible = true;
    } else if (solved == 1 && !wasStamped(Hatch)) {
        reward({.door = Hatch,
                .direction = 0.5f,
                .doorDelay = 0.5f,
                .camera = camCenterTempleInsideMiddleUpstairsAction,
                .duration = 2});
    }
}

void Level34::climbTheStairs() {
    const bool left = leftStairsStand(), right = rightStairsStand();
    if (left || right) adjustStairsWhenTheyStand();
    pillarBottomMiddle->usable = left;
    pillarTopMiddle->usable = right;
    pillarsTopStairs->usable = right;
    // The upper right door opens on arrival at the top of the stairs, provided they still stand.
    // usable was set from right just above, so this test must come after it.
    if (currentCamera == camGoingUpstairsRightTempleFour && pillarTopMiddle->usable)
        stampNow(doorRightTempleUpstairs, 0.45f, 3);
    if (wasStamped(doorRightTempleUpstairs)) templeTopRightInsideZoom->usable = true;
}

// Read into copies first, so that a block refused halfway leaves the level as its start made it.
void Level34::fields(SaveBlock& block) {
    std::array<bool, 10> slots = blockSlots;
    std::array<float, 9> targets = pillarsTargetPositions;
    bool facing = up;
    float timer = numb;
    Element *camera = currentCamera, *laserHit = lastThingLaserHit;
    // The calls from here on fix the layout of the save, for reading as for writing, so moving one
    // would make existing saves unreadable or mix up their values.
    wholeArray(block, slots);
    ownElementList(block, pillars);
    wholeArray(block, targets);
    block.fields(facing, timer, camera);
    // The timer lies between idle at -1 and the full time. A larger one would hold the columns
    // still until it had run down, and a value that is not a number fails the comparison and is
    // refused too.
    block.require(timer >= -1 && timer <= ColumnFlipTime, "the columns' timer runs outside its two seconds");
    ownElementList(block, columnRotate);
    block.field(laserHit);
    blockSlots = slots;
    pillarsTargetPositions = targets;
    up = facing;
    numb = timer;
    currentCamera = camera;
    lastThingLaserHit = laserHit;
}

} // namespace tolvane
