#include "levels/episode3/61/Level61.h"

#include "core/SaveBlock.h"
#include "engine/scene/Time.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float maxDistance = Sound::DEFAULT_MAX_DISTANCE, float volume = 1) {
    return Sound(effect, false, Sound::DEFAULT_MIN_DISTANCE, maxDistance, volume);
}

} // namespace

// The key goes in where the tap lands on the socket, which is spent then.
PortalEnding Level61::portalEnding() {
    PortalEnding portal = PortalEnding::coast(portalGate, zadnji, portalKey, portalKeyPlaced, camEnd, Items::Key);
    portal.keyOnHit = true;
    portal.socketCloses = true;
    return portal;
}

void Level61::init() {
    initLevel();
    initQuests(quests, quests);
    initItems(itemKinds);
    initBalancePuzzles();

    // The left key sits behind the quay's sliders until the last of them is home.
    item_keyLeft->usable = false;
    setVisible({rightTopPlaced, leftTopPlaced, trianglePlaced, item_triAnimated}, false);
    dominoSolved = portalGateUsable = false;
    setUsable({note2, note3}, false);

    for (std::size_t j = 0; j < gravPuzList.size(); ++j) {
        const bool first = j == 0, last = j + 1 == gravPuzList.size();
        boundsSet(gravPuzList[j], dominoMins[first ? 0 : 1], dominoMaxs[last ? 1 : 0]);
        stateSet(gravPuzList[j], DominoesAtStart[j], true);
    }
    for (int row = 0; row < 3; ++row)
        for (std::size_t i = 0; i < doorRenderers[std::size_t(row)].size(); ++i) {
            const Element* segment = chainOf(row)[i];
            doorRenderers[std::size_t(row)][i] =
                segment && segment->gameObject ? segment->gameObject->get<Renderer>() : nullptr;
        }

    portalEnding().init();
    camMain->cameraType = CameraType::LookX50;
    camMiddleChoose->cameraType = CameraType::LookX100;
    camChooseGravPuzzle->cameraType = CameraType::LookX50;
    CameraControls::pushCamera(camMain);

    initSounds();
    initFootsteps(zooms, {
                             {nullptr, camMain, AudioLib::snowWalk},
                             {leftStartZoom, AudioLib::rockWalk},
                             {middleStartZoom, AudioLib::snowWalk},
                             {rightStartZoom, AudioLib::rockWalk},
                             {camDoorCenter, camMiddleChoose, AudioLib::rockWalk},
                             {goSojenicaZoom, AudioLib::rockWalk},
                             {goLeftZoom, AudioLib::rockWalk},
                             {gravHintZoom, AudioLib::rockWalk},
                             {gravPuzzleZoom, AudioLib::rockWalk},
                             {camChooseGravPuzzle, camPkeyPuzzle, AudioLib::rockWalk},
                             {camMiddleChoose, camRightBridge, AudioLib::rockWalk},
                             {camRightBridge, camPortal, AudioLib::rockWalk},
                             {camMiddleChoose, camPortal, AudioLib::rockWalk},
                             {camPortal, camEnd, AudioLib::rockWalk},
                         });
}

void Level61::initSounds() {
    note3Hider->soundSlide = once(AudioLib::rockSlide_04_T3);
    for (Element* slider : leftPuzzleMoverList)
        slider->soundActivate = once(AudioLib::cloth, Sound::DEFAULT_MAX_DISTANCE, 0.5f);
    for (Element* placed : {leftTopPlaced, rightTopPlaced, trianglePlaced})
        placed->soundActivate = once(AudioLib::useSmall_01_T3);
    rightTopPlaced->soundSlide = once(AudioLib::rockSlide_03_T3);
    setSlideSound({doorMainPart1, triangleDoor}, AudioLib::rockSlide_05_T3);
    setSlideSound({m1, s1, t1}, AudioLib::rockSlide_02_T3);
    rock1->soundActivate = once(AudioLib::rockHit);
    for (Element* domino : gravPuzList) {
        domino->soundSlide = once(AudioLib::rockSlide_04_T3);
        domino->soundCustom = once(AudioLib::plank);
    }
    for (Element* bridge : {bridgeKeyPortal, bridgePortal}) bridge->soundSlide = once(AudioLib::rockSlide_05_T3, 500);
    portalDoor2->soundSlide = once(AudioLib::rockSlide_04_T3);
    setSlideSound(keyPuzzleMoverList, AudioLib::rockSlide_03_T3);
}

// Each beam carries its load along a track of anchors on its face; a held handle tips the beam and the load rolls
// downhill along the track.
void Level61::initBalancePuzzles() {
    for (Element* board : {rightHolderBoard, sojenicaBoard}) board->soundCustom = once(AudioLib::rockSlide_07_T3);

    std::vector<Crossing> right;
    right.push_back(Crossing(empRight1).addRight(empRight2));
    right.push_back(Crossing(empRight2).addLeft(empRight1));
    balancePuzzle1.emplace(rightHolderBoard, ElementList{rightNagni2, rightNagni4, rightNagni3, rightNagni1},
                           item_keyRight, std::move(right), 0, empRight2);

    std::vector<Crossing> track;
    track.push_back(Crossing(empSoj1).addUp(empSoj2));
    track.push_back(Crossing(empSoj2).addDown(empSoj1).addRight(empSoj3));
    track.push_back(Crossing(empSoj3).addDown(empSoj4).addLeft(empSoj2));
    track.push_back(Crossing(empSoj4).addUp(empSoj3).addLeft(empSoj5));
    track.push_back(Crossing(empSoj5).addDown(empSoj6).addRight(empSoj4));
    track.push_back(Crossing(empSoj6).addUp(empSoj5).addRight(empSoj7));
    track.push_back(Crossing(empSoj7).addDown(empSoj8).addLeft(empSoj6));
    track.push_back(Crossing(empSoj8).addUp(empSoj7).addLeft(empSoj9));
    track.push_back(Crossing(empSoj9).addUp(empSoj10).addRight(empSoj8));
    balancePuzzle2.emplace(sojenicaBoard,
                           ElementList{sojenicaHandle2, sojenicaHandle4, sojenicaHandle1, sojenicaHandle3}, triangle,
                           std::move(track), 0, empSoj10);
}

Element* Level61::dialOf(int row) {
    return chainOf(row).front();
}

Element* Level61::gripOf(int row) {
    return row == 0 ? m7Zoom : chainOf(row).back();
}

const ElementList& Level61::chainOf(int row) {
    return row == 0 ? mList : row == 1 ? sList : tList;
}

void Level61::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    breakTheStone();
    pushSliders(commit, type);
    turnDials(type);
    pushDominoes(commit);
}

// A touch on the loose stone by the quay, a tap as much as a drag, knocks it over and shows the page under it.
void Level61::breakTheStone() {
    if (!breakStone->focused) return;
    breakStone->usable = false;
    note2->usable = true;
    for (Element* rock : rockList) stampNow(rock, 1);
}

void Level61::pushSliders(bool commit, InteractionEventType type) {
    const Vec3 difference = CameraControls::difference;
    const bool released = type == InteractionEventType::DragEnd;
    // The quay's sliders go in order: each waits for the one before it to be home.
    for (std::size_t i = 0; i < leftPuzzleMoverList.size(); ++i) {
        Element* slider = leftPuzzleMoverList[i];
        if (!slider->focused || (i > 0 && !wasStamped(leftPuzzleMoverList[i - 1]))) continue;
        const float d = LeftMoverAlongY[i] ? difference.y : difference.x;
        stateOffset(slider, d * float(leftPuzzleMoverDirections[i]) * LeftMoverGain, commit);
        if (!released || slider->current <= SliderCatchesAt) continue;
        stampNow(slider, 1);
        slider->usable = false;
        if (i + 1 == leftPuzzleMoverList.size()) item_keyLeft->usable = true;
    }
    for (std::size_t i = 0; i < keyPuzzleMoverList.size(); ++i) {
        Element* slider = keyPuzzleMoverList[i];
        if (!slider->focused) continue;
        const float d = KeyMoverAlongY[i] ? difference.y : difference.x;
        stateOffset(slider, d * float(keyPuzzleMoverDirections[i]), commit);
        if (!released || slider->current <= SliderCatchesAt) continue;
        stampNow(slider, 1);
        slider->usable = false;
    }
}

// Each dial's turn is committed as it goes; let go past its catch it turns on round by itself.
void Level61::turnDials(InteractionEventType type) {
    if (!wasStamped(doorMainPart1)) return;
    for (int row = 0; row < 3; ++row) {
        if (!gripOf(row)->focused) continue;
        Element* dial = dialOf(row);
        const float r = dragRotate(type, dial, false, 1, 20);
        stateOffset(dial, -r, true);
        hideElements(dial, chainOf(row), row);
        if (type == InteractionEventType::DragEnd && dial->current > DialCatchesAt) {
            stampNow(dial, 1);
            dial->usable = false;
            gripOf(row)->usable = false;
        }
    }
}

// A domino cannot be raised against a neighbour that lies on it.
void Level61::pushDominoes(bool commit) {
    for (std::size_t j = 0; j < gravPuzList.size(); ++j) {
        Element* domino = gravPuzList[j];
        if (!domino->focused) continue;
        const float a = stateOffset(domino, CameraControls::difference.x * DominoGain, commit);
        const bool heldAhead = a > 0 && j + 1 < gravPuzList.size() && gravPuzList[j + 1]->current < DominoHeldBelow;
        const bool heldBehind = a < 0 && j > 0 && gravPuzList[j - 1]->current > DominoHeldAbove;
        if (heldAhead || heldBehind) stateOffset(domino, -a, commit);
    }
}

void Level61::hideElements(const Element* handle, const ElementList& arr, int rendererIndex) {
    const std::size_t n = arr.size();
    if (n == 0) return;
    auto& renderers = doorRenderers[std::size_t(rendererIndex)];
    for (std::size_t i = 0; i < n && i < renderers.size(); ++i) {
        if (!renderers[i]) continue;
        const bool passed = handle->current > float(i + 1) / float(n) + SegmentLead;
        if (renderers[i]->enabled() == passed) renderers[i]->setEnabled(!passed);
    }
}

void Level61::onTap() {
    followZooms(zooms);
    if (middleGoZoom->focused && wasStamped(triangleDoor)) CameraControls::pushCamera(camMiddleChoose, {}, WaySpeed);
    if (goRightZoom->focused) {
        if (wasStamped(bridgePortal))
            CameraControls::pushCamera(camPortal, camRightBridgeAction, WaySpeed);
        else
            CameraControls::pushCamera(camRightBridge, {}, WaySpeed);
    }
    if (portalZoom->focused && wasStamped(bridgePortal)) CameraControls::pushCamera(camPortal, {}, WaySpeed);
    if (portalKeyPuzzleZoom->focused && wasStamped(bridgeKeyPortal))
        CameraControls::pushCamera(camPkeyPuzzle, {}, WaySpeed);

    portalEnding().enterIfTapped();
    pickUp(item_keyLeft, Items::KeyLeft, Quest::GetKeyLeft);
    // The right key can be taken only once it has rolled to the beam's end.
    if (item_keyRight->focused && balancePuzzle1->isSolved() && pickUp(item_keyRight, Items::KeyRight)) {
        balancePuzzle1->togglePuzzle(false);
        setUsable(rightNagniList, false);
        solveQuest(Quest::GetKeyRight);
    }
    if (item_triAnimated->focused && balancePuzzle2->isSolved() && pickUp(item_triAnimated, Items::Triangle)) {
        balancePuzzle2->togglePuzzle(false);
        solveQuest(Quest::GetTriangle);
    }
    if (item_portalKey->focused && portalDoor1->current > 0.9f) pickUp(item_portalKey, Items::Key, Quest::GetPortalKey);
    placeKey(leftPlacement, leftTopPlaced);
    placeKey(rightPlacement, rightTopPlaced);
    if (trianglePlace->hit && usingItem(Items::Triangle)) {
        CameraControls::removeUsedItem();
        trianglePlaced->visible = true;
        stampNow(bridgePortal, 1, 0.5f);
    }
    // The save keeps whether the ring leads out, though it always does once the key shows in its socket.
    if (portalEnding().placeKey(Quest::UseTriangleAndPortalKey)) portalGateUsable = true;
}

// Either key fits either slot of the house's door; with both in, they turn together.
void Level61::placeKey(Element* slot, Element* placed) {
    if (!slot->focused || !(usingItem(Items::KeyLeft) || usingItem(Items::KeyRight))) return;
    placed->visible = true;
    slot->usable = false;
    CameraControls::removeUsedItem();
    if (leftTopPlaced->visible && rightTopPlaced->visible && !wasStamped(leftTopPlaced)) {
        stampNow(leftTopPlaced, 1);
        stampNow(rightTopPlaced, 1);
    }
}

void Level61::onUpdate() {
    balancePuzzle2->process(InteractionEventType::Update);
    balancePuzzle1->process(InteractionEventType::Update);
    checkSecret();
    if (wasStamped(leftTopPlaced) && !isAnimating(leftTopPlaced)) stampNow(doorMainPart1, 1);
    handleDominoPuzzle();
    openTheTriangleDoor();
    swapTheTriangle();
    if (dominoSolved && !wasStamped(bridgeKeyPortal)) {
        reward({.door = bridgeKeyPortal,
                .doorDelay = 0.5f,
                .camera = camActionLeftBridge,
                .delay = 0.25f,
                .quest = Quest::SetDominos});
    }
    if (allStamped(keyPuzzleMoverList) && !wasStamped(portalDoor1)) {
        stampNow(portalDoor1, 1);
        stampNow(portalDoor2, 1);
    }
    portalEnding().update();
}

bool Level61::allStamped(const ElementList& elements) {
    return std::ranges::all_of(elements, [](const Element* element) { return wasStamped(element); });
}

// The third note lies under a slab that slides away once the row lies as the carving shows: the first domino fallen
// back, the middle two standing and the last fallen forward, each let go there.
void Level61::checkSecret() {
    for (std::size_t j = 0; j < gravPuzList.size(); ++j)
        if (!closeEnough(gravPuzList[j]->commited, SecretDominoes[j], SecretTolerance)) return;
    if (stampOnce(note3Hider, 1)) note3->usable = true;
}

bool Level61::stands(const Element* domino) {
    return closeEnough(domino->current, DominoUpright, DominoStands);
}

void Level61::handleDominoPuzzle() {
    const std::size_t count = gravPuzList.size();
    bool allUpright = true;
    // Only a neighbour that is pushing in this very frame keeps a domino from settling: one that stood up again since
    // pushes nothing any more, or a domino let go a little off upright would never settle.
    gravPuzInfluenced.fill(false);
    for (std::size_t j = 0; j < count; ++j) {
        Element* domino = gravPuzList[j];
        gravPuzzleLastCurrent[j] = domino->current;
        if (stands(domino)) {
            if (domino->focused) allUpright = false;
            continue;
        }
        allUpright = false;
        if (domino->current > DominoUpright) {
            // Leaning forward it falls on, and once well over it pushes the next one down with it.
            if (!domino->focused) stateTowards(domino, domino->max, DominoFall, true);
            if (j + 1 < count) {
                const bool pushes = domino->current > DominoPushesForward;
                if (pushes) stateTowards(gravPuzList[j + 1], gravPuzList[j + 1]->max, DominoFall, true);
                gravPuzInfluenced[j + 1] = pushes;
            }
        } else {
            if (!domino->focused) stateTowards(domino, domino->min, DominoFall, true);
            if (j > 0) {
                const bool pushes = domino->current < DominoPushesBack;
                if (pushes) stateTowards(gravPuzList[j - 1], gravPuzList[j - 1]->min, DominoFall, true);
                gravPuzInfluenced[j - 1] = pushes;
            }
        }
    }
    for (std::size_t j = 0; j < count; ++j) {
        Element* domino = gravPuzList[j];
        if (stands(domino) && !gravPuzInfluenced[j] && !domino->focused)
            stateTowards(domino, DominoUpright, DominoSettle, true);
    }
    // A domino that lands on a bound this frame clacks.
    for (std::size_t j = 0; j < count; ++j) {
        Element* domino = gravPuzList[j];
        if (domino->current == gravPuzzleLastCurrent[j]) continue;
        for (float bound : {dominoMins[0], dominoMins[1], dominoMaxs[0], dominoMaxs[1]})
            if (domino->current == bound && domino->soundCustom) AudioPlayer::play(domino->soundCustom);
    }
    if (allUpright) dominoSolved = true;
}

void Level61::openTheTriangleDoor() {
    const bool turned = m1->current > DialsOpenAt && s1->current > DialsOpenAt && t1->current > DialsOpenAt;
    const bool held = gripOf(0)->focused || gripOf(1)->focused || gripOf(2)->focused;
    if (turned && !held && !wasStamped(triangleDoor)) {
        stampNow(triangleDoor, 1);
        solveQuest(Quest::OpenDoor);
    }
    for (int row = 0; row < 3; ++row) {
        const Element* dial = dialOf(row);
        if (wasStamped(dial) && dial->current < DialsRefreshBelow) hideElements(dial, chainOf(row), row);
    }
}

// The triangle that has rolled to the top of the yard's beam is lifted from its track, to be taken.
void Level61::swapTheTriangle() {
    if (!balancePuzzle2->isSolved() || wasStamped(item_triAnimated)) return;
    item_triAnimated->visible = true;
    stampNow(item_triAnimated, 3);
    triangle->visible = false;
    setUsable(sojenicaHandleList, false);
}

void Level61::fields(SaveBlock& block) {
    block.field(portalGateUsable);
    balancePuzzle1->fields(block);
    balancePuzzle2->fields(block);
}

} // namespace tolvane
