/*
 * Runs a tower level from shared static state: init() fills it, taps and drags change elements,
 * and onUpdate() reads those changes each frame and sets off what follows. Progress is carried by
 * the stamps on elements, so a step usually tests that its predecessor is stamped and its own
 * result is not, which makes it run once. The rings step on a shared timer while in view, and a
 * finished ring feeds runFloor() or the left key's cover. fields() handles the ring state, flags
 * and secret for both saving and loading, and checks them against what init() set up, so init()
 * has to come first.
 */
#include "levels/episode2/38/Level38.h"

#include "core/SaveBlock.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "shell/audio/AudioPlayer.h"

#include <algorithm>
#include <cctype>

namespace tolvane {
namespace {

using L = Level38;

// Yields an empty Ref when the named object or its particle system is missing; play() accepts
// that, so a scene without the effect simply shows no sand.
Ref<ParticleSystem> stoppedParticles(std::string_view name) {
    const SceneObject* object = SceneObject::find(name);
    ParticleSystem* particles = object ? object->get<ParticleSystem>() : nullptr;
    // The sand belongs to the moment the stones fall, not to the level's start.
    if (particles) particles->stop();
    return particles;
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

// Puts the arguments in the order callers vary them most; Sound itself takes loop second and
// volume last, so the two orders must not be mixed up.
Sound sound(const SoundEffect& effect, float volume = 1, float minDistance = Sound::DEFAULT_MIN_DISTANCE,
            float maxDistance = Sound::DEFAULT_MAX_DISTANCE, bool loop = false) {
    return Sound(effect, loop, minDistance, maxDistance, volume);
}

/// A floor of the tower: what frees its push stone, the close-up of that, the stone's cover, the stones that fall, and
/// what opens once they have.
struct Floor {
    // Computed afresh for each call: a finished ring for three floors, the stamped wheel lid for
    // the fifth.
    bool opened;
    Element* cutAway;
    float cutAwayDelay;
    Element* cover;
    float coverDelay;
    Element* push;
    // Its stamp marks the topple as done, so the two stones and the quest are handled once.
    Element* unblock;
    Element* first;
    Element* second;
    QuestName quest;
    Element* closeUp;
    // Refers to a static flag of the level, not a copy, so the value set in runFloor() outlives
    // this temporary and reaches the save record.
    bool& sandStarted;
    const Ref<ParticleSystem>& sand;
};

// Called every frame for every floor and keeps no state of its own. The stamps on cover, push and
// unblock tell how far the floor has come, so a loaded game resumes at the right step.
void runFloor(const Floor& floor) {
    if (floor.opened && !LevelBase::wasStamped(floor.cover)) {
        reward({.camera = floor.cutAway, .duration = 2, .delay = floor.cutAwayDelay});
        LevelBase::stampNow(floor.cover, 1, floor.coverDelay);
        floor.push->usable = true;
    }
    // onDrag() stamps the push stone once it is let go past 0.7, but the stones wait until it has
    // travelled past 0.9. Released at 0.75, it first glides on; held at 0.95, it is not stamped
    // yet and nothing falls.
    if (floor.push->current > L::PushTopples && LevelBase::wasStamped(floor.push) &&
        !LevelBase::wasStamped(floor.unblock)) {
        LevelBase::stampNow(floor.unblock, 1, 0);
        LevelBase::stampNow(floor.first, 1, 0.2f);
        LevelBase::stampNow(floor.second, 1, 0.5f);
        LevelBase::solveQuest(floor.quest);
        reward({.camera = floor.closeUp, .duration = 0.4f});
    }
    // The sand starts as soon as the push stone is stamped, ahead of the topple. It needs its own
    // flag because the push stone's stamp stays set and would restart the effect every frame.
    if (LevelBase::wasStamped(floor.push) && !floor.sandStarted) {
        floor.sandStarted = true;
        play(floor.sand);
    }
}

/// A ground row set off by the touch on its first stone: each stone falls a little after the one before it, and the
/// button at its end goes down last.
void setOffRow(Element* first, std::initializer_list<std::pair<Element*, float>> stones, Element* cutAway,
               Element* button, const Ref<ParticleSystem>& sand, bool shake) {
    // The row answers the touch once; a finger kept on the fallen stone sets nothing off again.
    if (!first->focused || !first->usable) return;
    // This also serves as the row's record of having fallen: groundRows() opens the tower door
    // when both first stones are no longer usable. Making one usable again would break that test.
    first->usable = false;
    reward({.camera = cutAway, .duration = 1.8f});
    for (auto [stone, delay] : stones) LevelBase::stampNow(stone, 1, delay);
    play(sand);
    // 1.4 seconds is also the delay groundRows() gives the sixth stone, so the button sinks as
    // that stone starts to fall. Change the two together.
    LevelBase::stampNow(button, 1, 1.4f);
    if (shake) CameraControls::shakeCamera(0.1f);
}

/// Everything of a carousel's record but its length checks works the same both ways.
void pieceList(SaveBlock& block, ElementList& pieces) {
    // When saving, the count is written and the check holds trivially; when loading, it is
    // replaced by the stored number and compared with the ring that init() built.
    int count = int(pieces.size());
    block.field(count);
    block.require(count == int(pieces.size()), "a carousel has another number of pieces");
    // The pieces are read into a copy so that the ring's own list is still there to check them
    // against.
    ElementList stored = pieces;
    for (Element*& piece : stored) block.field(piece);
    if (!block.loading()) return;
    // With equal lengths, finding each stored piece once in the record and once in the ring proves
    // a reordering. A record of A, A, C, D for the ring A, B, C, D fails because A occurs twice.
    for (Element* piece : stored)
        block.require(std::ranges::count(stored, piece) == 1 && std::ranges::count(pieces, piece) == 1,
                      "a carousel holds a piece that is not its own");
    pieces = stored;
}

// Rows are resized before their values are read, so the same code writes an existing pattern and
// fills a new one.
void pattern(SaveBlock& block, std::vector<std::vector<int>>& rows, int slots) {
    bool present = !rows.empty();
    block.field(present);
    if (!present) return;
    int count = int(rows.size());
    block.ranged(count, 1, 16);
    rows.resize(std::size_t(count));
    for (std::vector<int>& row : rows) {
        int length = int(row.size());
        block.field(length);
        // isContextFinished() compares slot by slot and rejects a row shorter than the ring, so a
        // row of the wrong length could not describe this ring.
        block.require(length == slots, "a carousel's pattern does not fit its ring");
        row.resize(std::size_t(slots));
        // Labels are single digits, so a value outside 0 to 9 could never be matched.
        for (int& value : row) block.ranged(value, 0, 9);
    }
}

// The order of these calls is the record's layout. The slots come first because the pattern's row
// length is checked against their number. The twin link is not recorded; initCarousels() sets it.
void record(L::RotationContext& ctx, SaveBlock& block) {
    ownElementList(block, ctx.rotationClickable);
    pieceList(block, ctx.rotationElements);
    block.field(ctx.speed);
    // The value is both the seconds between steps and a factor of the glide. At zero a ring would
    // step on every update while its pieces stood still on screen.
    block.require(ctx.speed > 0, "a carousel stands still");
    block.field(ctx.isFinished);
    pattern(block, ctx.neededPattern, int(ctx.rotationClickable.size()));
}

} // namespace

// Indices 0, 1 and 2 are the rings at camWindow1, camWindow2 and camWindow4; 3 and 4 are the
// twins, both worked from camLeftInsideRight.
std::array<Level38::RotationContext, 5> Level38::contexts;

void Level38::init() {
    initLevel();
    initItems(itemKinds);
    // The cubes settle on these stops, and fields() bounds the stored secret by their number, so
    // they must be filled before a record is read.
    hotspots4 = regularHotspots(4);
    note3->usable = false;
    initQuests(quests, quests);
    initCarousels();

    dominoPushes = {w1dominoPush, w2dominoPush, w4dominoPush, w5dominoPush, topDominoPush};
    topDominoPush->dragPriority = true;
    // Each of these is released by a later step: note2 by the rock, the floor stones by
    // runFloor(), the top stone by placeKeys() and the zoom by the upper door.
    setUsable({note2, w1dominoPush, w2dominoPush, w4dominoPush, w5dominoPush, topDominoPush, topOutsideZoom}, false);
    setVisible({keyOnePlaced, keyTwoPlaced}, false);
    topMiddleFrontZoom->usable = false;
    portalEnding =
        PortalEnding::forest(Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish, Items::Key);
    portalEnding.init();
    setVisible({prednji, zadnji, item_portalKeyPlaced}, false);
    Portal->usable = false;
    // Static members keep their values from one start to the next; a flag left set would keep that
    // floor's sand from falling.
    dominoCheck4 = dominoCheck3 = dominoCheck2 = dominoCheck1 = false;
    rightKey->usable = false;
    noteSecret = {std::begin(NoteSecretStops), std::end(NoteSecretStops)};

    setCameraType({camBetweenDominos, camTopMiddle}, CameraType::LookX100);
    setCameraType({camLeftInside, camRightInside}, CameraType::LookX50);

    pParticlesSand1 = stoppedParticles("FallingSand2");
    pParticlesSand2 = stoppedParticles("FallingSand2 (1)");
    pParticlesSand4 = stoppedParticles("FallingSand2 (3)");
    pParticlesSand5 = stoppedParticles("FallingSand2 (4)");
    pParticlesSand6 = stoppedParticles("FallingSand2 (5)");
    pParticlesSand7 = stoppedParticles("FallingSand2 (6)");
    pParticlesSand8 = stoppedParticles("FallingSand2 (7)");

    initSounds();
    CameraControls::pushCamera(camMain);
}

void Level38::initCarousels() {
    // Elements live in slots that every start fills again, so the previous start's camera may stand at the very
    // address of one of this start's: the carousel in view is derived afresh from this start's first view.
    lastFrameCamera = nullptr;
    // No ring is in view until updateRotationPuzzle() has seen a camera, and releaseCarousels()
    // does nothing meanwhile.
    currentContext = -1;
    rotationTimestamp = LevelTime::time;
    // Clears patterns and twin links too, which setUp does not reset itself; a ring given no row
    // relies on its pattern being empty here.
    contexts = {};
    const auto setUp = [](RotationContext& ctx, ElementList slots, ElementList pieces, float speed,
                          std::span<const int> row) {
        // Both lists are in slot order: entry i of the pieces is what stands in slot i at the
        // start.
        ctx.rotationClickable = std::move(slots);
        ctx.rotationElements = std::move(pieces);
        ctx.isFinished = false;
        ctx.speed = speed;
        // A ring without a row is judged by its labels running in order instead, so an empty
        // pattern is a choice of rule and not a missing value.
        if (!row.empty()) ctx.neededPattern = {std::vector<int>(row.begin(), row.end())};
        // A held slot darkens its piece.
        for (Element* piece : ctx.rotationElements) piece->animateMaterialTo = -1;
    };
    // The labels start as 1, 3, 2, 4. Turning alone keeps the order round the ring, so a slot has
    // to be held to let 2 and 3 change places.
    setUp(contexts[0], {p1_1, p1_2, p1_3, p1_4}, {p1_e1, p1_e3, p1_e2, p1_e4}, WindowPeriod, {});
    setUp(contexts[1], {p2_1, p2_2, p2_3, p2_4, p2_5, p2_6}, {p2_e2, p2_e1, p2_e5, p2_e4, p2_e3, p2_e6}, WindowPeriod,
          {});
    // The last digits give 2, 1, 1, 1, 2, 2, 2, 1 against the needed 1, 2, 2, 2, 2, 1, 1, 1. The
    // lone 1 between two 2s has to be brought to the others by holding a slot.
    setUp(contexts[2], {p3_1, p3_2, p3_3, p3_4, p3_5, p3_6, p3_7, p3_8},
          {p3_e42, p3_e81, p3_e51, p3_e71, p3_e32, p3_e22, p3_e12, p3_e61}, WindowPeriod, FourthFloorPattern);
    setUp(contexts[3], {p5_2, p5_3, p5_4, p5_5}, {p5_e22, p5_e33, p5_e52, p5_e43}, TwinPeriod, TwinPattern);
    setUp(contexts[4], {p6_2, p6_3, p6_4, p6_5}, {p6_e22, p6_e33, p6_e52, p6_e43}, TwinPeriod, TwinPattern);
    // The links point into the static array itself, so they stay valid for as long as its entries
    // are not copied elsewhere and used from there.
    contexts[3].sharedContext = &contexts[4];
    contexts[4].sharedContext = &contexts[3];
}

void Level38::initSounds() {
    note3Lid->soundSlide = sound(AudioLib::stoneCaseSlide);
    for (Element* button : {leftDominoTargetButton, rightDominoTargetButton})
        button->soundSlide = sound(AudioLib::stoneCaseSlide, 1, 60, 100);
    for (Element* first : {dom1, domr1}) first->soundActivate = sound(AudioLib::hugeStonesDomino6);
    for (Element* first : {w1d1, w2d1, w4d1, w5d1}) first->soundActivate = sound(AudioLib::hugeStonesDomino2);
    doorMainOut->soundSlide = sound(AudioLib::hugeStoneSlide, 1, 70, 150);
    w1dominoCover->soundSlide = w1dominoPush->soundSlide = sound(AudioLib::stoneSlide);
    w1DominoUnblock->soundSlide = sound(AudioLib::stoneCaseSlide);
    w2dominoCover->soundSlide = w2dominoPush->soundSlide = sound(AudioLib::stoneSlide);
    w2DominoUnblock->soundSlide = w3DominoUnblock->soundSlide = sound(AudioLib::stoneCaseSlide);
    w4dominoCover->soundSlide = w4dominoPush->soundSlide = sound(AudioLib::stoneSlide);
    w4DominoUnblock->soundSlide = sound(AudioLib::stoneCaseSlide);
    w5dominoCover->soundSlide = w5dominoPush->soundSlide = sound(AudioLib::stoneSlide);
    // Every second piece of a ring grinds as it glides; all of them at once would be a din.
    for (const ElementList* pieces : {&p1_eList, &p2_eList, &p3_eList, &p5_eList, &p6_eList})
        for (std::size_t k = 0; k < pieces->size(); k += 2)
            (*pieces)[k]->soundSlide = sound(AudioLib::stoneSlide, 0.4f);
    leverTopDoor->soundSlide = sound(AudioLib::stoneSlide);
    towerDoorInsideTop->soundSlide = sound(AudioLib::hugeStoneSlide);
    leftKeyCover->soundSlide = rightKeyCover->soundSlide = sound(AudioLib::stoneCaseSlide);
    keyOnePlaced->soundActivate = keyTwoPlaced->soundActivate = sound(AudioLib::stoneScrew);
    topDominoCover->soundSlide = topDominoPush->soundSlide = sound(AudioLib::stoneSlide);
    topDomino1->soundActivate = sound(AudioLib::hugeStonesDomino3);
    // The one sound here that loops. Since loop is the last parameter, both default distances have
    // to be spelled out to reach it.
    wheelLid->soundSlide =
        sound(AudioLib::stoneSlide, 1, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, true);
    item_portalKey->soundActivate = sound(AudioLib::stoneDrop);

    constexpr auto walk = &CameraPairSound::steps;
    initMovementSounds({
        walk(nullptr, camMain, AudioLib::grassWalk),
        walk(camMain, camBetweenDominos, AudioLib::grassWalk),
        walk(camBetweenDominos, camDoorMainOut, AudioLib::grassWalk),
        walk(camBetweenDominos, camPushLeft, AudioLib::stoneGrassWalk),
        walk(camBetweenDominos, camPushRight, AudioLib::stoneGrassWalk),
        walk(camDoorMainOut, camTowerEnter, AudioLib::stoneGrassWalk),
        walk(camTowerEnter, camStep1, AudioLib::stoneWalk),
        walk(camStep1, camWindow1, AudioLib::stoneWalk),
        walk(camStep1, camW1D1, AudioLib::stoneWalk),
        walk(camW1D1, camStep2, AudioLib::stoneWalk),
        walk(camStep2, camWindow2, AudioLib::stoneWalk),
        walk(camStep2, camW2D1, AudioLib::stoneWalk),
        walk(camW2D1, camStep3, AudioLib::stoneWalk),
        walk(camStep3, camStep4, AudioLib::stoneWalk),
        walk(camStep4, camWindow4, AudioLib::stoneWalk),
        walk(camStep4, camW4D1, AudioLib::stoneWalk),
        walk(camW4D1, camStep5, AudioLib::stoneWalk),
        walk(camStep5, camWindow5, AudioLib::stoneWalk),
        walk(camStep5, camW5D1, AudioLib::stoneWalk),
        walk(camW5D1, camStep6, AudioLib::stoneWalk),
        walk(camStep6, camTowerDoorInsideTop, AudioLib::stoneGrassWalk),
        walk(camTowerDoorInsideTop, camTopOutside, AudioLib::stoneWalk),
        walk(camTopOutside, camTopMiddle, AudioLib::stoneRun),
        walk(camTopMiddle, camLeftInside, AudioLib::stoneRun),
        walk(camLeftInside, camLeftInsideLeft, AudioLib::stoneWalk),
        walk(camLeftInside, camLeftInsideRight, AudioLib::stoneWalk),
        walk(camTopMiddle, camRightInside, AudioLib::stoneRun),
        walk(camTopMiddle, camTopMiddleDoor, AudioLib::stoneWalk),
        walk(camTopMiddleDoor, camMiddleInside, AudioLib::stoneWalk),
    });
}

// Either event may be the one that ends a hold, so both release the pieces; releasing twice just
// stamps the same value again.
void Level38::onEveryEvent(InteractionEventType type) {
    if (type == InteractionEventType::DragEnd || type == InteractionEventType::Up) releaseCarousels();
}

void Level38::onDrag(InteractionEventType type) {
    const bool commit = type == InteractionEventType::DragEnd;
    // The difference points against the finger: it grows as the finger moves left and down.
    const float dx = CameraControls::difference.x, dy = CameraControls::difference.y;
    // The factor makes the lever run ahead of the finger: a dy adding up to two thirds is a full
    // deflection.
    if (leverTopDoor->focused) stateOffset(leverTopDoor, dy * 1.5f, commit);
    for (Element* push : dominoPushes) {
        if (!push->focused) continue;
        stateOffset(push, dy, commit);
        // Tested on release only, so a stone can be drawn back while the finger is down. At 0.75
        // the stamp finishes the stroke; at 0.65 there is no stamp, and the floor's chain does not
        // start.
        if (commit && push->current > PushCatch) stampNow(push, 1, 0);
    }
    if (cubeLeft->focused) stateOffset(cubeLeft, dx, commit);
    if (rightKeyCover->focused) {
        stateOffset(rightKeyCover, dy * 0.6f, commit);
        // At 0.6 of the finger's travel, dy has to add up to more than 1.25 before the cover
        // passes its catch of 0.75.
        if (commit && rightKeyCover->current > CoverCatch) {
            reward({.door = rightKeyCover, .camera = camRightInsideMiddle, .duration = 0.2f});
            rightKeyCover->usable = false;
            rightKey->usable = true;
        }
    }
    if (wheelLid->focused) {
        // A clockwise turn (a negative change) winds the lid open, a counter-clockwise one back shut, by the turn
        // itself and not by how many frames it took.
        const float change = dragRotate(type, wheelLid, false, 1, 20);
        // The change is in turns and WheelLidPerTurn is about 2.83, so a clockwise tenth of a turn
        // adds about 0.28, and the whole way from 0 to 1 takes about 0.35 of a turn.
        stateSet(wheelLid, wheelLid->current - change * WheelLidPerTurn, commit);
        if (commit && wheelLid->current > WheelLidCatch) stampNow(wheelLid, 1, 0);
    }
    // The sign is the reverse of cubeLeft's: the same finger movement raises one cube's state and
    // lowers the other's.
    if (cubeRight->focused) stateOffset(cubeRight, -dx, commit);
}

// The stair past a floor's dominoes leads to them until they have fallen and come to rest, then on up; from the step
// below it goes by the landing between.
void Level38::climb(Element* zoom, Element* guard, Element* dominoView, Element* step, Element* from, Element* via) {
    if (!zoom->focused) return;
    // The stamp alone is not enough, as it is set while the stone is still to fall. Coming from
    // the domino view rather than the step below, the camera goes straight to the next step
    // without the landing.
    if (!wasStamped(guard) || isAnimating(guard))
        CameraControls::pushCamera(dominoView);
    else
        CameraControls::pushCamera(step, CameraControls::getCurrentCamera() == from ? via : nullptr);
}

void Level38::onTap() {
    followZooms(zooms);
    // The tower entry is kept out of the zooms table because it depends on the door. The way to
    // step 4 is in that table, since no dominoes bar it.
    if (towerEnterZoom->focused && wasStamped(doorMainOut)) CameraControls::pushCamera(camTowerEnter);
    climb(step2Zoom, w1d1, camW1D1, camStep2, camStep1, camStep2Via1);
    climb(step3Zoom, w2d1, camW2D1, camStep3, camStep2, camStep3Via1);
    climb(step5Zoom, w4d1, camW4D1, camStep5, camStep4, camStep5Via1);
    climb(step6Zoom, w5d1, camW5D1, camStep6, camStep5, camStep6Via1);
    if (rightKey->focused) CameraControls::pushCamera(camRightInsideMiddle);

    if (noteRock->focused) {
        stampNow(noteRock, 1, 0);
        note2->usable = true;
    }
    // The key is switched off only if pickUp() reports success, so a tap that did not take it
    // leaves it available.
    if (wasStamped(item_portalKey) && pickUp(portalKey, Items::Key, Quest::GetPortalKey)) portalKey->usable = false;
    if (wasStamped(leftKeyCover)) pickUp(leftKey, Items::LeftKey, Quest::GetKey1);
    if (wasStamped(rightKeyCover)) pickUp(rightKey, Items::RightKey, Quest::GetKey2);
    placeKeys();

    portalEnding.placeKey(Quest::UsePortalKey);
    portalEnding.enterIfTapped();
}

// Either key fits either socket of the top domino; with both in, the cover slides off its push stone.
void Level38::placeKeys() {
    // The two sockets are alternatives in one chain, so a tap places one key at most and uses up
    // one item.
    const bool aKey = usingItem(Items::LeftKey) || usingItem(Items::RightKey);
    if (aKey && keyOnePlacement->hit) {
        keyOnePlaced->visible = true;
        keyOnePlacement->usable = false;
        CameraControls::removeUsedItem();
    } else if (aKey && keyTwoPlacement->hit) {
        keyTwoPlaced->visible = true;
        keyTwoPlacement->usable = false;
        CameraControls::removeUsedItem();
    }
    // Runs on every tap, so the cover's stamp is needed to keep later taps from repeating the
    // reward.
    if (!keyOnePlaced->visible || !keyTwoPlaced->visible || wasStamped(topDominoCover)) return;
    stampNow(keyTwoPlaced, 1, 0);
    stampNow(keyOnePlaced, 1, 0);
    reward({.door = topDominoCover, .doorDelay = 0.5f, .camera = camTopMiddleAction, .opens = {topDominoPush}});
}

// The rings are updated before the floors are looked at, so a ring finished in this frame uncovers
// its push stone in the same frame.
void Level38::onUpdate() {
    groundRows();
    updateRotationPuzzle();
    windowChains();
    if (contexts[3].isFinished && contexts[4].isFinished && !wasStamped(leftKeyCover)) {
        reward({.door = leftKeyCover,
                .doorDelay = 0.75f,
                .camera = camLeftInsideRightAction,
                .duration = 2,
                .delay = 0.75f});
    }
    leverAndUpperDoor();
    topChain();
    cubesAndNote();
    portalEnding.update();
}

void Level38::groundRows() {
    // Tested ahead of the rows below, so the touch that sets off the second row opens the door on
    // the following update. The 1.6 seconds let the last stones, due at 1.4, start falling first.
    if (!domr1->usable && !dom1->usable && !wasStamped(doorMainOut)) {
        stampNow(doorMainOut, 1, 1.6f);
        solveQuest(Quest::OpenDominoDoor);
    }
    setOffRow(dom1, {{dom1, 0}, {dom2, 0.2f}, {dom3, 0.4f}, {dom4, 0.7f}, {dom5, 1}, {dom6, 1.4f}}, camActionleft,
              leftDominoTargetButton, pParticlesSand1, true);
    setOffRow(domr1, {{domr1, 0}, {domr2, 0.2f}, {domr3, 0.4f}, {domr4, 0.7f}, {domr5, 1}, {domr6, 1.4f}},
              camActionRight, rightDominoTargetButton, pParticlesSand2, false);
}

void Level38::windowChains() {
    // Floor is filled by position and many of its members are plain Element pointers, so two
    // swapped arguments would still compile. Keep to the member order.
    runFloor({contexts[0].isFinished, camWindow1Action, 0.5f, w1dominoCover, 0.75f, w1dominoPush, w1DominoUnblock, w1d1,
              w1d2, Quest::OpenFirstFloor, camW1D1, dominoCheck1, pParticlesSand4});
    runFloor({contexts[1].isFinished, camWindow2Action, 0.75f, w2dominoCover, 0.75f, w2dominoPush, w2DominoUnblock,
              w2d1, w2d2, Quest::OpenSecondFloor, camW2D1, dominoCheck2, pParticlesSand5});
    // The unblocking stones are numbered one behind the floors from here on: w3DominoUnblock
    // belongs to the fourth floor and w4DominoUnblock to the fifth.
    runFloor({contexts[2].isFinished, camWindow4Action, 0.75f, w4dominoCover, 1, w4dominoPush, w3DominoUnblock, w4d1,
              w4d2, Quest::OpenFourthFloor, camW4D1, dominoCheck3, pParticlesSand6});
    runFloor({wasStamped(wheelLid), camWindow5Action, 0.75f, w5dominoCover, 1, w5dominoPush, w4DominoUnblock, w5d1,
              w5d2, Quest::OpenFifthFloor, camW5D1, dominoCheck4, pParticlesSand7});
}

// Held over, the lever winds the upper door up and frees the portal's key at once; let go, it springs back and the
// door stays where it was, unless it was past its catch, when it opens the rest of the way.
void Level38::leverAndUpperDoor() {
    const float dt = LevelTime::deltaTime;
    if (leverTopDoor->focused) {
        // Scaled by the frame time, so the speed does not depend on the frame rate. A lever held
        // at full deflection moves the door 0.3 a second and needs about 2.3 seconds to reach the
        // catch at 0.7.
        if (leverTopDoor->current > 0 && !wasStamped(towerDoorInsideTop))
            stateOffset(towerDoorInsideTop, leverTopDoor->current * DoorPerSecond * dt, true);
        if (towerDoorInsideTop->current > KeyFreedAt && !wasStamped(item_portalKey)) stampNow(item_portalKey, 1, 0);
        // Leaving here keeps the door from catching while the lever is held, however far it has
        // been wound.
        return;
    }
    // The return slows as the lever nears rest, but never below 0.2 a second, so the last tenth
    // takes half a second instead of creeping on. Once the door is stamped, the lever waits until
    // the door has passed 0.85.
    if (!wasStamped(towerDoorInsideTop) || towerDoorInsideTop->current > LeverSpringsBackAbove)
        stateOffset(leverTopDoor, -2 * std::max(0.1f, leverTopDoor->current) * dt, true);
    if (towerDoorInsideTop->current > DoorCatch && !wasStamped(towerDoorInsideTop)) {
        stampNow(towerDoorInsideTop, 1, 0);
        topOutsideZoom->usable = true;
        leverTopDoor->usable = false;
        reward({.camera = camTowerDoorInsideTop, .duration = 0.4f});
    }
}

void Level38::topChain() {
    // The first top stone's stamp ends this step. Unlike the floors, it does not wait for the push
    // stone to pass PushTopples.
    if (!wasStamped(topDominoPush) || wasStamped(topDomino1)) return;
    stampAll({topDomino1, topDomino2, topDomino3}, 1, 0.5f);
    topDominoPush->usable = false;
    solveQuest(Quest::OpenPortalRoom);
    topMiddleFrontZoom->usable = true;
    play(pParticlesSand8);
    reward({.camera = camTopMiddle, .duration = 0.4f});
}

void Level38::cubesAndNote() {
    const float dt = LevelTime::deltaTime;
    // A held cube follows the finger; a free one is drawn to a stop, so it does not rest between
    // two.
    for (Element* cube : {cubeLeft, cubeRight})
        if (!cube->focused) moveTowardsHotspot(cube, pickHotspot(cube, hotspots4), 2 * dt);
    // The lid opens with the left cube at stop 2 and the right one at stop 3, as copied from
    // NoteSecretStops or read from a record.
    if (wasStamped(note3Lid) || selectedHotspot(cubeLeft, hotspots4) != noteSecret[0] ||
        selectedHotspot(cubeRight, hotspots4) != noteSecret[1])
        return;
    reward({.door = note3Lid, .camera = camMiddleInside, .duration = 0.5f, .opens = {note3}});
}

// The carousels

void Level38::updateRotationPuzzle() {
    Element* view = CameraControls::getCurrentCamera();
    // The ring is looked up on a change of view only. Any view without a ring, camWindow5 among
    // them, gives -1.
    if (view != lastFrameCamera) {
        currentContext = view == camWindow1           ? 0
                         : view == camWindow2         ? 1
                         : view == camWindow4         ? 2
                         : view == camLeftInsideRight ? 3
                                                      : -1;
        lastFrameCamera = view;
    }
    // Every piece glides to its slot, in view or not, so that a step taken as the view left still ends in place.
    const float dt = LevelTime::deltaTime;
    for (RotationContext& ctx : contexts) {
        for (std::size_t j = 0; j < ctx.rotationElements.size() && j < ctx.rotationClickable.size(); ++j) {
            SceneObject* piece = ctx.rotationElements[j]->gameObject;
            const SceneObject* slot = ctx.rotationClickable[j]->gameObject;
            if (!piece || !slot) continue;
            const Vec3 from = piece->position(), to = slot->position();
            const float gap = length(to - from);
            if (gap <= 0) continue;
            // With a period of 1.5 and 60 frames a second, a piece covers 5 percent of its
            // remaining gap per frame. The cap at the gap matters on a long frame: past a third of
            // a second the piece would overshoot its slot.
            const float move = std::min(gap, gap * ctx.speed * 2 * dt);
            piece->setPosition(from + (to - from) * (move / gap));
        }
    }
    // Rings out of view do not step, and the timestamp is left alone. Coming back after more than
    // a period therefore gives one step at once, not one for each period missed.
    if (currentContext == -1) return;
    if (currentContext == 3) {
        // The twins share one timestamp, so the first must leave it as it is; if it set the time,
        // the second would see no time elapsed and fall out of step.
        updateContext(contexts[3], false);
        updateContext(contexts[4], true);
    } else {
        updateContext(contexts[std::size_t(currentContext)], true);
    }
}

void Level38::updateContext(RotationContext& context, bool setTimestamp) {
    ElementList& pieces = context.rotationElements;
    const int count = int(pieces.size());
    if (count == 0) return;
    int held = -1;
    // A finished ring takes no more holds and no more steps, which is what keeps it in its solved
    // order.
    if (!context.isFinished)
        for (int i = 0; i < count; ++i)
            if (context.rotationClickable[std::size_t(i)]->focused) {
                stampNow(pieces[std::size_t(i)], 2, 0);
                held = i;
            }

    if (LevelTime::time - rotationTimestamp >= context.speed && !context.isFinished) {
        rotationSound(pieces[0]);
        if (setTimestamp) rotationTimestamp = LevelTime::time;
        // Every piece but the held one moves on by a slot; the last free one comes round to the first free slot.
        Element* const wrap = pieces[std::size_t(held == count - 1 ? count - 2 : count - 1)];
        // Going down from the last slot reads each source before it is overwritten. A, B, C, D
        // becomes D, A, B, C with nothing held, D, B, A, C with slot 1 held, and C, A, B, D with
        // slot 3 held.
        for (int cur = count - 1; cur >= 0; --cur) {
            if (cur == held) continue;
            // A source that is the held slot is skipped for the one before it. With slot 0 held,
            // slot 1 gets -1 and so takes the wrapped piece.
            const int src = cur - 1 == held ? cur - 2 : cur - 1;
            pieces[std::size_t(cur)] = src < 0 ? wrap : pieces[std::size_t(src)];
        }
    }

    if (!context.neededPattern.empty() && context.sharedContext) {
        RotationContext& twin = *context.sharedContext;
        // Neither twin counts as solved alone. If the first ring's step already makes both match,
        // the second is marked finished before its own turn and stays where it is.
        const bool both = isContextFinished(twin.neededPattern, twin.rotationElements) &&
                          isContextFinished(context.neededPattern, pieces);
        twin.isFinished = both;
        context.isFinished = both;
    } else if (!context.neededPattern.empty()) {
        context.isFinished = isContextFinished(context.neededPattern, pieces);
    } else {
        // The labels 1 to L must run round the ring in order, either way and from any slot.
        bool inOrder = true;
        // For four pieces, 3, 4, 1, 2 gives differences of 1, 3, 1 and 1 and passes, the 3 being
        // the seam between 4 and 1. The starting order 1, 3, 2, 4 fails at once with a 2.
        for (int i = 0; i < count; ++i) {
            const int diff = std::abs(label(pieces[std::size_t(i)]) - label(pieces[std::size_t((i + 1) % count)]));
            if (diff != 1) inOrder = inOrder && diff == count - 1;
        }
        if (inOrder) context.isFinished = true;
    }
}

bool Level38::isContextFinished(const std::vector<std::vector<int>>& neededPattern,
                                const ElementList& rotationElements) {
    // Every row counts as matching until a slot disproves it, and one surviving row is enough. The
    // twins' starting 2, 3, 2, 3 drops out against 2, 3, 3, 2 at the third slot. With no rows the
    // answer is false.
    std::vector<bool> matches(neededPattern.size(), true);
    for (std::size_t i = 0; i < rotationElements.size(); ++i)
        for (std::size_t row = 0; row < neededPattern.size(); ++row)
            if (i >= neededPattern[row].size() || neededPattern[row][i] != label(rotationElements[i]))
                matches[row] = false;
    return std::ranges::find(matches, true) != matches.end();
}

int Level38::label(const Element* piece) {
    const std::string& name = piece->name;
    // Only the last character counts, so p3_e42 is labelled 2 and several pieces can share a
    // label. A name without a final digit gives -1, which no pattern value equals.
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : -1;
}

void Level38::rotationSound(Element* element) {
    // The sound is made the first time a piece needs it and reused afterwards. The caller passes
    // whichever piece stands in the first slot, so several pieces of a ring come to own one.
    if (!element->soundCustom) {
        element->soundCustom = Sound(AudioLib::stoneSlideInOut, false, 50, 70, 1);
        if (element->gameObject) AudioPlayer::create3DSource(*element->soundCustom, *element->gameObject);
    }
    AudioPlayer::play(element->soundCustom);
}

// Letting go of a slot lets its piece rise again; the pieces of the twin ring with it.
void Level38::releaseCarousels() {
    if (currentContext == -1) return;
    const auto release = [](const RotationContext& ctx) {
        for (Element* piece : ctx.rotationElements)
            if (!piece->focused) stampNow(piece, -1, 0);
    };
    release(contexts[std::size_t(currentContext)]);
    // currentContext names only the first twin, so the second has to be released by its own index.
    if (currentContext == 3) release(contexts[4]);
}

void Level38::RotationContext::write(RotationContext& ctx, SaveBlock& block) {
    record(ctx, block);
}

Level38::RotationContext& Level38::RotationContext::read(RotationContext& baseValues, SaveBlock& block) {
    // Fills the ring in place and returns the same object; its present slots and pieces are what
    // the record is checked against, so it must already be set up.
    record(baseValues, block);
    return baseValues;
}

// Saving and loading take the same path, so the order of the calls is the format and must stay
// alike for both.
void Level38::fields(SaveBlock& block) {
    block.ranged(currentContext, -1, int(contexts.size()) - 1);
    block.field(rotationTimestamp);
    ownElementList(block, dominoPushes);
    block.fields(dominoCheck1, dominoCheck2, dominoCheck3, dominoCheck4);
    int secrets = int(noteSecret.size());
    block.field(secrets);
    // cubesAndNote() reads entries 0 and 1 without checking, so exactly two stops have to be
    // there.
    block.require(secrets == 2, "the third note's secret has another length");
    for (int& stop : noteSecret) block.index(stop, int(hotspots4.size()));
    for (RotationContext& ctx : contexts) {
        if (block.loading())
            RotationContext::read(ctx, block);
        else
            RotationContext::write(ctx, block);
    }
}

} // namespace tolvane
