#include "levels/episode3/63/Level63.h"

#include "engine/render/Environment.h"
#include "levels/common/Mechanics.h"
#include "levels/common/Rewards.h"

#include <algorithm>

namespace tolvane {
namespace {

Ref<SceneObject> findObject(std::string_view name) {
    return SceneObject::find(name);
}

Ref<ParticleSystem> effectOf(std::string_view name) {
    const SceneObject* holder = SceneObject::find(name);
    return holder ? holder->get<ParticleSystem>() : nullptr;
}

void play(ParticleSystem* effect) {
    if (effect && !effect->isPlaying()) effect->play();
}

/// Finished: stamped, and at the end of its way.
bool hasFinished(const Element* element) {
    return LevelBase::wasStamped(element) && !LevelBase::isAnimating(element);
}

} // namespace

// In the order in which the collapse stamps them: the column, the pillars, the mountains, the firs, two clumps of
// firs, the rocks, the floes and the two great rocks.
const std::vector<Level63::Timed> Level63::collapse = {
    {&column1, 0.3f, 7},     {&columns1, 0.3f, 11},   {&columns2, 0.3f, 13},   {&columns3, 0.35f, 18},
    {&columns4, 0.3f, 17},   {&columns5, 0.3f, 18},   {&columns6, 0.2f, 14},   {&columns7, 0.4f, 16},
    {&columns8, 0.4f, 16},   {&columns9, 0.3f, 15},   {&columns10, 0.3f, 16},  {&columns11, 0.3f, 14},
    {&columns12, 0.4f, 21},  {&columns13, 0.3f, 20},  {&mountain1, 0.08f, 10}, {&mountain2, 0.1f, 11},
    {&mountain3, 0.08f, 12}, {&mountain4, 0.07f, 10}, {&mountain5, 0.07f, 15}, {&mountain6, 0.07f, 16},
    {&mountain7, 0.07f, 17}, {&bor1, 0.2f, 7},        {&bor2, 0.15f, 7},       {&bor3, 0.2f, 7},
    {&bor4, 0.25f, 7},       {&bor5, 0.25f, 15},      {&bor6, 0.15f, 13},      {&bor7, 0.2f, 15},
    {&bor8, 0.25f, 14},      {&bor9, 0.25f, 14},      {&bor10, 0.25f, 15},     {&bor11, 0.4f, 12},
    {&empB5, 0.25f, 14},     {&empB6, 0.55f, 11},     {&rock1, 0.8f, 15},      {&rock2, 1, 10},
    {&rock3, 0.9f, 11},      {&rock4, 0.25f, 7},      {&rock5, 0.25f, 11},     {&rock6, 0.3f, 16},
    {&rock7, 0.25f, 15},     {&rock8, 0.8f, 12},      {&rock9, 0.9f, 8},       {&rock10, 0.8f, 14},
    {&rock11, 0.7f, 14},     {&rock12, 0.7f, 13},     {&rock13, 0.7f, 14},     {&object1, 0.3f, 12},
    {&object2, 0.5f, 10},    {&object3, 0.2f, 15},    {&object4, 0.7f, 7},     {&object5, 0.5f, 13},
    {&object6, 0.6f, 15},    {&object7, 0.4f, 13},    {&object8, 0.4f, 17},    {&object9, 0.2f, 15},
    {&object10, 0.2f, 15},   {&object11, 0.23f, 18},  {&object12, 0.23f, 19},  {&bigRock1, 0.3f, 14},
    {&bigRock2, 0.6f, 16},
};

void Level63::init() {
    initLevel();
    camFork->cameraType = CameraType::LookX50;

    boboScale = 1;
    woodScale = 1;
    counter = 0;
    newPlaneScale = 0;
    timeCounter = 0;
    startCamWasTriggered = boboCheck = woodCheck = finishCheck = fadeCheck = postInit = false;

    laser->laserMaxLength = 5000;
    laserP1->laserMaxLength = 660;
    laserP2->laserMaxLength = 660;

    snowFly1 = findObject("T3Drag (1)");
    snowFly3 = findObject("T3Drag (3)");
    snowFly4 = findObject("T3Drag (4)");
    snowFly5 = findObject("T3Drag (5)");
    snowFly6 = findObject("T3Drag (6)");
    snowFly7 = findObject("T3Drag (7)");
    setSnowDrifts(false);

    setUsable({doorEntrance, youAlive1Zoom, breakGuy, note3}, false);
    setVisible(crackList, false);
    setVisible({planeBig, laserP1, laserP2}, false);
    setVisible(std::span<Element* const>(objectList).first(11), false);

    pParticlesShock = effectOf("ShockWave");
    pParticlesShock2 = effectOf("ShockWave (1)");
    pParticlesPort1 = effectOf("T3SnowEdge");
    pParticlesPort2 = effectOf("T3Drag");
    for (ParticleSystem* effect :
         {pParticlesShock.get(), pParticlesShock2.get(), pParticlesPort1.get(), pParticlesPort2.get()})
        if (effect) effect->stop();

    CameraControls::pushCamera(camStartAnimation);
    initSounds();
}

void Level63::initSounds() {
    doorEntrance->soundSlide = soundOnce(AudioLib::rockSlide_05_T3, 50, 70);
    doorReciver->soundCustom = soundOnce(AudioLib::finalAnimation, 1000, 2000);
    for (Element* crack : crackList) crack->soundActivate = soundOnce(AudioLib::iceCracksBig, 100, 200, 0.5f);

    const auto steps = [](Element* from, Element* to, const SoundEffect& effect) {
        return CameraPairSound(from, to, loopingSound(effect, 50, 70));
    };
    initMovementSounds({
        steps(nullptr, camStartAnimation, AudioLib::snowWalkDeep),
        steps(camStartAnimation, camStart, AudioLib::snowWalkDeep),
        steps(camStart, camFork, AudioLib::snowWalkDeep),
        steps(camFork, camSurvives, AudioLib::snowWalkDeep),
        steps(camSurvives, camYouAlive, AudioLib::snowWalkDeep),
        steps(camYouAlive, camSafe1, AudioLib::snowWalkDeep),
        steps(camSafe1, camSafe2, AudioLib::snowWalkDeep),
        steps(camSafe2, camSafe3, AudioLib::snowWalkDeep),
        steps(camSafe3, camSafe4, AudioLib::snowWalkDeep),
        steps(camFork, camLook, AudioLib::snowWalkDeep),
        steps(camLook, camLaser, AudioLib::rockWalk),
        steps(camLaser, camConstant, AudioLib::rockWalk),
        steps(camConstant, camConstant2, AudioLib::rockWalk),
    });
}

void Level63::onEveryEvent(InteractionEventType) {
    // The controller hides a page taken on an earlier visit; here every page lies where it lay.
    if (!std::exchange(postInit, true)) setVisible({note1, note2, note3, note4}, true);
}

void Level63::onDrag(InteractionEventType type) {
    if (doorEntrance->focused)
        stateOffset(doorEntrance, DoorGain * CameraControls::difference.y, type == InteractionEventType::DragEnd);
}

void Level63::onTap() {
    followZooms(zooms);
    // The last pages are the level's own to give: one at the shelter's far chamber, one in the satchel on the wedge.
    if (youAlive3Zoom->focused) CameraControls::takeNote(note5);
    if (youAlive4Zoom->focused) CameraControls::finishLevel();
    if (note4->focused) CameraControls::takeNote(note4);
    if (breakGuy->focused) counter += 1;
    if (noeGuy->focused) {
        CameraControls::takeNote(note3);
        noeGuy->usable = false;
    }
}

void Level63::onUpdate() {
    resumeTheCollapse();
    finishWhenTheFloeHasRisen();
    fireWhenTheScreenIsGone();
    parentsFollowTheirChildren();
    hideWhatHasFallen();
    shakeTheRacksAndTimbers();
    openCracks();
    darkenTheAir();
    if (woodCheck && wood17->visible) shrink(woodList, woodScale, 0.1f);
    if (hasFinished(wood1) && wood17->visible) setVisible(woodList, false);
    if (boboCheck && bobo27->visible) shrink(boboList, boboScale, 0.05f);
    if (hasFinished(bobo1) && bobo27->visible) setVisible(boboList, false);
    // The screen of ice before the lamp melts away, and its beam must find what lies behind it.
    if (bobo1->current > 0.2f && bobo1->current < 0.25f) CameraControls::invalidateLaserCache();
    moveToTheStart();
    spreadTheShockwave();
    readyTheDoorAndTheRam();
}

void Level63::finishWhenTheFloeHasRisen() {
    if (object12->current <= RisenFloe || finishCheck) return;
    finishCheck = true;
    CameraControls::finishLevel(camConstant2);
}

void Level63::fireWhenTheScreenIsGone() {
    if (bobo1->visible || laserP1->visible) return;
    stampNow(laserP1, 0.4f);
    stampNow(laserP2, 0.4f);
}

void Level63::parentsFollowTheirChildren() {
    const std::pair<Element*, Element*> families[] = {
        {column1, empColumn1}, {bor1, empB1},  {bor2, empB2}, {bor3, empB3}, {bor4, empB4},
        {bor5, empB10},        {bor6, empB11}, {bor7, empB9}, {bor8, empB8}, {bor9, empB7},
    };
    for (const auto& [child, parent] : families)
        if (hasFinished(child)) stampNow(parent);
}

void Level63::hideWhatHasFallen() {
    for (Element* element : {empColumn1, bor10, bor11})
        if (hasFinished(element)) element->visible = false;
    for (const ElementList* family : {&empBList, &rockList, &bigRockList, &columnsList})
        for (Element* element : *family)
            if (hasFinished(element)) element->visible = false;
    // A floe shows from its stamp, while it waits to rise as well, until it has risen.
    for (Element* floe : objectList) {
        if (wasStamped(floe)) floe->visible = true;
        if (hasFinished(floe)) floe->visible = false;
    }
}

void Level63::shakeTheRacksAndTimbers() {
    if (empAnimationCamera->current > 0.01f && !wasStamped(iceRack1)) stampAll(iceRackList, 0.2f);
    if (rock5->current > 0.7f) {
        woodCheck = true;
        stampAll(woodList, 1.6f);
        stampAll(wallRackList, 1.6f);
    }
    if (rock5->current > 0.72f) stampNow(bigShaker, 1.5f);
    if (wasStamped(empAnimationCamera) && !wasStamped(bigShaker2)) stampNow(bigShaker2, 2);
}

// The level keeps no block of its own, but the ice keeps its cracks: a level restored after some blows counts them from
// the cracks that they opened, so that the blows still to strike are as many as they were.
int Level63::blowsSeenInTheIce() {
    int blows = 0;
    const auto opened = [](int number) { return number == 0 || crackList[std::size_t(number - 1)]->visible; };
    while (blows < BlowsToBreak - 1 && std::ranges::all_of(CracksOfBlow[blows], opened)) ++blows;
    return blows;
}

void Level63::openCracks() {
    counter = std::max(counter, float(blowsSeenInTheIce()));
    if (counter >= BlowsToBreak) return bringTheShoreDown();
    for (int blow = 0; blow < int(counter) && blow < BlowsToBreak - 1; ++blow)
        for (const int number : CracksOfBlow[blow])
            if (number > 0) crackList[number - 1]->visible = true;
}

void Level63::bringTheShoreDown() {
    AudioPlayer::play2D(doorReciver->soundCustom);
    AudioPlayer::stopSoundtrack();
    reward({.camera = camConstant2, .duration = CollapseSeconds});
    breakGuy->usable = false;
    counter = 0;
    boboCheck = true;

    empShaker->repeatMode = RepeatMode::Repeat;
    empMountShaker->repeatMode = RepeatMode::Repeat;
    stampNow(empMountShaker, 0.5f);
    setSnowDrifts(true);
    stampNow(iceFloor, 0.5f);
    stampNow(empShaker, 1);
    for (const Timed& timed : collapse) stampNow(*timed.element, timed.speed, timed.delay);

    play(pParticlesShock);
    stampNow(empAnimationCamera, 0.04f);
    stampAll(boboList, 1.6f);
    setVisible(crackList, false);
    fadeCheck = true;
}

// Nor are the collapse's own flags kept, but its first stamp is: a level restored while the shore comes down takes the
// collapse up again from there, with its view, its darkening air and its shrinking screen and timbers where they were.
void Level63::resumeTheCollapse() {
    if (fadeCheck || !wasStamped(empAnimationCamera)) return;
    const float since = LevelTime::time - empAnimationCamera->stamp;
    boboCheck = fadeCheck = true;
    breakGuy->usable = false;
    timeCounter = since / FadeSeconds;
    AudioPlayer::stopSoundtrack();
    setSnowDrifts(true);
    if (since < CollapseSeconds) reward({.camera = camConstant2, .duration = CollapseSeconds - since});
    // Each piece of a family shrinks a little more than the one before it: the next frame goes on from the last.
    const auto shrunk = [](const ElementList& pieces, float& scale) {
        const Element* last = pieces.back();
        if (last->gameObject && last->originalLocalScale.x != 0)
            scale = last->gameObject->localScale().x / last->originalLocalScale.x;
    };
    shrunk(boboList, boboScale);
    shrunk(woodList, woodScale);
}

void Level63::darkenTheAir() {
    if (!fadeCheck) return;
    timeCounter += LevelTime::deltaTime / FadeSeconds;
    const Color colour = lerp(ClearAir, DarkAir, clamp01(timeCounter));
    Environment::current().fogColor = colour;
    Environment::current().sky.tint = colour;
}

// Each piece is a little smaller than the one before it, so that the family goes from its first to its last.
void Level63::shrink(const ElementList& pieces, float& scale, float rate) {
    for (Element* piece : pieces) {
        if (piece->gameObject) piece->gameObject->setLocalScale(piece->originalLocalScale * scale);
        scale -= rate * LevelTime::deltaTime;
    }
}

void Level63::moveToTheStart() {
    if (std::exchange(startCamWasTriggered, true)) return;
    CameraControls::pushCamera(camStart, nullptr, 0.2f);
    CameraControls::limitCameraStackFromHere();
}

void Level63::spreadTheShockwave() {
    if (newPlaneScale < 120 && wasStamped(laserP1) && laserP2->current > 0.3f) {
        for (ParticleSystem* effect : {pParticlesShock2.get(), pParticlesPort2.get(), pParticlesPort1.get()})
            play(effect);
        planeBig->visible = true;
        if (planeBig->gameObject) planeBig->gameObject->setLocalScale(planeBig->originalLocalScale * newPlaneScale);
        newPlaneScale += 700 * LevelTime::deltaTime;
    }
    if (hasFinished(laserP1)) setVisible({laserP1, laserP2}, false);
    if (wasStamped(laserP1) && laserP1->current > 0.6f && pParticlesShock2) pParticlesShock2->pause();
}

// The page pinned on the shelter's door must be taken before the door will move, and the page on the ram before the
// ram will swing; a door once opened stays so.
void Level63::readyTheDoorAndTheRam() {
    doorEntrance->usable = !note4->visible;
    if (!boboCheck && !note3->visible) breakGuy->usable = true;
    if (doorEntrance->commited > DoorOpensAt) {
        stampNow(doorEntrance);
        doorEntrance->usable = false;
        youAlive1Zoom->usable = true;
    }
}

void Level63::setSnowDrifts(bool active) {
    for (SceneObject* drift :
         {snowFly1.get(), snowFly3.get(), snowFly4.get(), snowFly5.get(), snowFly6.get(), snowFly7.get()})
        if (drift) drift->setActive(active);
}

} // namespace tolvane
