/*
 * Runs a level in which panel keys, levers, dials and one fly button shut a ship's doors, launch
 * it, land it and open it again. Input events change the controls, and the checks in
 * processEvent() then compare them with set patterns and stamp the animations that follow. Those
 * stamps are the level's memory: empAnim1 marks the launch, empAnim2 the landing and moonFloor the
 * touchdown, and later steps test them or how far an animation has run. The shared timers for the
 * fade and the flight sound advance on update events only.
 */
#include "levels/episode3/59/Level59.h"

#include "engine/math/Scalar.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "levels/common/Elements.h"
#include "levels/common/Rewards.h"

#include <algorithm>

namespace tolvane {
namespace {

Sound once(const SoundEffect& effect, float minDistance, float maxDistance) {
    return Sound(effect, false, minDistance, maxDistance, 1);
}

/// Heard all over the ship and the moon alike, wherever the view is.
Sound everywhere(const SoundEffect& effect, bool loop) {
    return Sound(effect, loop, 10000, 10000, 1);
}

// Gives null when no object bears the name. play() and stop() pass over null, so particles absent
// from the scene are simply left out.
Ref<ParticleSystem> particlesOf(std::string_view name) {
    SceneObject* holder = SceneObject::find(name);
    return holder ? holder->get<ParticleSystem>() : nullptr;
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void stop(const Ref<ParticleSystem>& particles) {
    if (particles) particles->stop();
}

/// A key that is on goes off, and one that is off goes on, at this speed.
void toggle(Element* button, float speed) {
    // The choice goes by position, not by direction of travel: with speed 3, a key at 0.7 is
    // stamped -3 and one at 0.2 is stamped 3. A key tapped again before it has passed 0.5 is
    // therefore sent on once more, not back.
    LevelBase::stampNow(button, button->current > 0.5f ? -speed : speed);
}

// The animation repeats, so it has no end of its own; climb() and arrive() unstamp the shakers
// when the shaking is to stop.
void shake(Element* shaker, float speed) {
    LevelBase::stampNow(shaker, speed);
    shaker->repeatMode = RepeatMode::Repeat;
}

bool hasFinished(const Element* element) {
    // Both halves are needed, because an element that was never stamped is not animating either.
    return LevelBase::wasStamped(element) && !LevelBase::isAnimating(element);
}

bool isAmong(int index, std::span<const int> indices) {
    return std::ranges::find(indices, index) != indices.end();
}

/// Each of the two stands on one of the two marks, and not both on the same.
bool onBothMarks(int first, int second, std::span<const int> marks) {
    return first != second && isAmong(first, marks) && isAmong(second, marks);
}

} // namespace

// Every key counts, not just the listed ones: with on = {0, 2} and four keys, 0 and 2 must be on
// while 1 and 3 must be off. One extra key pressed spoils the pattern.
bool Level59::exactlyOn(const ElementList& buttons, std::span<const int> on) {
    for (int i = 0; i < int(buttons.size()); ++i)
        if (isAmong(i, on) ? !isOn(buttons[std::size_t(i)]) : !isOff(buttons[std::size_t(i)])) return false;
    return true;
}

bool Level59::hasArrived() {
    return hasFinished(empAnim2);
}

bool Level59::stairsPassable() {
    // The scale of path4 stands for the whole flight of stairs; onTap() uses this to refuse the
    // way into the ship until growStairs() has made them large enough.
    return path4->gameObject->localScale().x > StairPassable;
}

// Set-up

void Level59::init() {
    initLevel();
    setCameraType({camMain, camAdvance1, camAdvance2, camAdvance3, camInside}, CameraType::LookX50);
    camShip->cameraType = CameraType::LookX360;
    setVisible(pathList, false);
    // Shown again by openDoors().
    outZoom->visible = false;
    // The moon's ground waits below the launch site until the ship comes down on it.
    moonFloor->visible = false;
    initParticles();
    setHighlight(btnList, -0.7f);
    setHighlight(startBList, -0.7f);
    for (Element* dial : rotoList) CameraControls::setElementAxis(dial, Vec3::up, RepeatMode::Repeat, NaN, NaN);
    CameraControls::pushCamera(camMain);
    initSounds();
    // -1 means that the timer is not running; checkTakeOff() starts it by setting 0.
    t04SoundtrackTimer = -1;
    timeCounter = 0;
    animateStairs = false;
    initMovement();
}

void Level59::initParticles() {
    engine1 = particlesOf("engine1");
    engine2 = particlesOf("engine2");
    starDust1 = particlesOf("starDust1");
    starDust2 = particlesOf("starDust2");
    kadSletis = particlesOf("KadSletisPartikli");
    // The launch site's wind blows from the start; the moon's waits for the landing.
    wind1 = particlesOf("WindParticles");
    wind2 = particlesOf("WindParticles (1)");
    wind3 = particlesOf("engine1 (1)");
    wind4 = particlesOf("engine1 (2)");
    for (const Ref<ParticleSystem>& particles : {engine1, engine2, starDust1, starDust2, kadSletis, wind3, wind4})
        stop(particles);
}

void Level59::initSounds() {
    for (Element* handle : engineHandleList) handle->soundSlide = once(AudioLib::rockSlide_04_T3, 50, 70);
    for (const ElementList* keys : {&btnList, &startBList})
        for (Element* key : *keys) key->soundActivate = once(AudioLib::rockDragShort, 50, 1000);
    buttonFly->soundActivate = once(AudioLib::rockDragShort, 50, 1000);
    for (Element* dial : rotoList) dial->soundSlide = once(AudioLib::rockSlide_07_T3, 50, 1000);
    hiderBtn->soundSlide = once(AudioLib::rockSlide_04_T3, 50, 1000);
    door1->soundActivate = once(AudioLib::sfDoor, 50, 1000);
    engineRiser2->soundActivate = once(AudioLib::sfIndicator, 50, 1000);
    for (Element* stair : pathList) stair->soundActivate = once(AudioLib::sfBridge, 10000, 10000);
    // These elements only carry sounds that the level plays by hand at turning points. The idle,
    // flight and wind sounds loop, while take-off and landing play once.
    spaceShit->soundCustom = everywhere(AudioLib::rocketIdle, true);
    celling1->soundCustom = everywhere(AudioLib::rocketTakeOff, false);
    celling2->soundCustom = everywhere(AudioLib::rocketAudio, true);
    celling3->soundCustom = everywhere(AudioLib::rocketLand, false);
    celling4->soundCustom = everywhere(AudioLib::heavyWind, true);
}

void Level59::initMovement() {
    using Pair = std::pair<Element*, Element*>;
    std::vector<CameraPairSound> sounds;
    const auto steps = [&sounds](std::initializer_list<Pair> pairs, const SoundEffect& effect) {
        for (const auto& [from, to] : pairs)
            sounds.push_back(
                {from, to, Sound(effect, true, Sound::DEFAULT_MIN_DISTANCE, Sound::DEFAULT_MAX_DISTANCE, 1)});
    };
    steps({{nullptr, camMain},
           {camMain, camAdvance1},
           {camAdvance1, camAdvance2},
           {camAdvance2, camAdvance3},
           {camAdvance3, camInside}},
          AudioLib::sandWalk);
    steps({{camInside, camPanel},
           {camPanel, camShip},
           {camShip, camWindow},
           {camShip, camEngine2},
           {camShip, camEngine1},
           {camShip, camRoto1},
           {camShip, camRoto2}},
          AudioLib::rockWalk);
    steps({{camShip, camMoon}, {camMoon, camMoon2}}, AudioLib::snowWalkDeep);
    initMovementSounds(std::move(sounds));
}

// Events: first what this kind of event does, then what every event checks, then what each frame does.

void Level59::processEvent(InteractionEventType type) {
    if (type == InteractionEventType::Drag || type == InteractionEventType::DragEnd) onDrag(type);
    if (type == InteractionEventType::Up) onTap();

    // These run on every kind of event, after the tap or drag has been handled, so they see what
    // it has just stamped.
    touchDown();
    arrive();
    climb();

    // The rest belongs to the frame: several of these steps add deltaTime, and running them on
    // touch events as well would count the same frame more than once.
    if (type != InteractionEventType::Update) return;
    closeDoors();
    fadeIntoSpace();
    openDoors();
    growStairs();
    settleControls();
    startEngines();
    uncoverStartPanel();
    startFlightSound();
}

// The handles follow the finger up and down; the dials turn with a circle of it, a step at a time.
void Level59::onDrag(InteractionEventType type) {
    // Only a focused control is moved here, and settleControls() moves only unfocused ones, so the
    // two never pull at the same control.
    for (Element* handle : engineHandleList)
        if (handle->focused)
            stateOffset(handle, 0.3f * CameraControls::difference.y, type == InteractionEventType::DragEnd);
    for (Element* dial : rotoList)
        if (dial->focused) stateOffset(dial, dragRotate(type, dial, false, 1, 20), true);
}

void Level59::onTap() {
    for (const Zoom& way : zooms) {
        if (!way.target->focused) continue;
        if (way.target == goShipZoom && !stairsPassable()) continue;
        CameraControls::pushCamera(way.camera, ElementList(way.via.begin(), way.via.end()), way.speed);
    }
    if (buttonPath->focused) {
        // Only raises a flag; the growing itself is done bit by bit in growStairs().
        animateStairs = true;
        buttonPath->animateMaterialTo = -0.7f;
    }
    for (Element* key : btnList)
        if (key->focused) toggle(key, 1);
    for (Element* key : startBList)
        if (key->focused) toggle(key, 3);
    if (buttonFly->focused) {
        // One button serves both flights, and the stamp on empAnim1 tells them apart:
        // checkTakeOff() gives up if it is there, checkLanding() if it is not. A tap that launches
        // goes on into checkLanding() too, where the keys, door, engines and dials still have to
        // agree.
        checkTakeOff();
        toggle(buttonFly, 1);
        checkLanding();
    }
}

void Level59::checkTakeOff() {
    // Compares key by key, by position, so takeOffPattern needs an entry for each key of
    // startBList.
    for (std::size_t i = 0; i < startBList.size(); ++i)
        if (takeOffPattern[i] ? !isOn(startBList[i]) : !isOff(startBList[i])) return;
    if (wasStamped(empAnim1)) return;
    reward({.camera = camAnim1, .duration = 24});
    play(engine1);
    play(engine2);
    shake(empShaker2, 2);
    stampNow(empAnim1, 0.04f);
    // The clamps let go first, then the gantry's arms swing back, and then the ground starts to fall away.
    stampAll(cellingList, 0.2f, 2);
    stampAll(openList, 0.2f, 3);
    // The progress of this animation paces the climb: past 0.3 climb() ends the shaking, and past
    // 0.5 the star dust plays and fadeIntoSpace() begins.
    stampNow(world, 0.03f, 4);
    AudioPlayer::play2D(celling1->soundCustom);
    AudioPlayer::stop(spaceShit->soundCustom);
    t04SoundtrackTimer = 0;
}

void Level59::checkLanding() {
    if (!wasStamped(empAnim1) || !std::ranges::all_of(startBList, isOn)) return;
    // The door must be more than half shut and the engines more than half risen.
    if (door1->current <= 0.5f || engineRiser1->current <= 0.5f) return;
    // The dials may take the two marks either way round. What counts is the hotspot picked for
    // each dial, not whether it has come to rest there.
    if (!onBothMarks(pickHotspotIndex(roto1, hotspots8), pickHotspotIndex(roto2, hotspots8), rotatorIndexes)) return;
    stampNow(empAnim2, 0.02f);
    reward({.door = moon, .direction = 0.024f, .camera = camAnim1, .duration = 50});
    play(starDust1);
    AudioPlayer::play2D(celling3->soundCustom);
}

// What every event checks

void Level59::touchDown() {
    // Acts while the landing is still running, from four fifths of the way. The stamp on moonFloor
    // makes it happen once, and also keeps climb(), which runs later in the same event, from
    // playing starDust2 again after it is stopped here.
    if (empAnim2->current <= 0.8f || wasStamped(moonFloor)) return;
    play(kadSletis);
    moonFloor->visible = true;
    stampNow(moonFloor, 0.1f);
    shake(empShaker3, 2);
    stop(starDust1);
    stop(starDust2);
}

void Level59::arrive() {
    if (!hasArrived()) return;
    unstamp(empShaker1);
    unstamp(empShaker3);
    stop(wind1);
    stop(wind2);
    play(wind4);
    play(wind3);
    // Stays hidden, since growStairs() returns early once the ship has arrived.
    setVisible(pathList, false);
}

void Level59::climb() {
    if (world->current > 0.3f) unstamp(empShaker2);
    if (world->current > 0.5f && !wasStamped(moonFloor)) play(starDust2);
    if (hasFinished(world) && world->visible) world->visible = false;
}

// Each frame

void Level59::closeDoors() {
    if (!exactlyOn(btnList, closeDoorsButtons) || wasStamped(door1)) return;
    CameraControls::limitCameraStackFromHere();
    stampAll(doorList, 1, 0.25f);
    // Sends the pressed keys back off, so that the panel is clear for the opening pattern, which
    // needs all other keys off.
    for (const int key : closeDoorsButtons) stampNow(btnList[std::size_t(key)], -1);
    AudioPlayer::play2D(spaceShit->soundCustom);
    AudioPlayer::stopSoundtrack();
}

void Level59::fadeIntoSpace() {
    // Reaches 1 after FadeSeconds and goes on growing; the clamp below holds the colours at Space
    // from then on. At half that time they are midway.
    if (world->current > 0.5f) timeCounter += LevelTime::deltaTime / FadeSeconds;
    Environment& air = Environment::current();
    air.fogColor = lerp(LaunchFog, Space, clamp01(timeCounter));
    air.sky.tint = lerp(LaunchSkyTint, Space, clamp01(timeCounter));
}

// Once on each visit, from the launch on: the door's stamp turns round, and the door never shuts again.
void Level59::openDoors() {
    if (!wasStamped(empAnim1) || !exactlyOn(btnList, openDoorsButtons) || door1->direction < 0) return;
    CameraControls::limitCameraStackFromHere();
    stampAll(doorList, -1, 0.25f);
    for (const int key : openDoorsButtons) stampNow(btnList[std::size_t(key)], -1);
    AudioPlayer::play2D(celling4->soundCustom);
    outZoom->visible = true;
}

void Level59::growStairs() {
    if (!animateStairs || hasArrived()) return;
    setVisible(pathList, true);
    // Each stair grows by at most StairGrowth a second, and moveTowards() stops at the target, so
    // a long frame cannot overshoot. The target is uniform, which is why testing x is enough.
    for (Element* stair : pathList) {
        SceneObject& object = *stair->gameObject;
        if (object.localScale().x <= StairScale)
            object.setLocalScale(
                moveTowards(object.localScale(), Vec3::one * StairScale, StairGrowth * LevelTime::deltaTime));
    }
}

void Level59::settleControls() {
    for (Element* dial : rotoList)
        if (!dial->focused) moveTowardsHotspot(dial, pickHotspot(dial, hotspots8), 2 * LevelTime::deltaTime);
    for (Element* handle : engineHandleList)
        if (!handle->focused) moveTowardsHotspot(handle, pickHotspot(handle, hotspots6), 3 * LevelTime::deltaTime);
}

void Level59::startEngines() {
    if (!onBothMarks(pickHotspotIndex(engineHandle1, hotspots6), pickHotspotIndex(engineHandle2, hotspots6),
                     engineLeversHotspot))
        return;
    stampAll(engineRiserList, 1, 0.25f);
    // Locks the levers on their marks once the engines have started.
    setUsable(engineHandleList, false);
}

void Level59::uncoverStartPanel() {
    // Doors and engines may be done in either order, as the panel waits until both are nearly
    // through their movement. The stamp on hiderBtn keeps this from repeating.
    if (door1->current <= 0.9f || engineRiser1->current <= 0.9f || wasStamped(hiderBtn)) return;
    stampNow(hiderBtn, 1, 0.5f);
    shake(empShaker1, 3);
}

void Level59::startFlightSound() {
    // The exact comparison is sound because -1 is only ever assigned, while a running timer counts
    // up from 0.
    if (t04SoundtrackTimer == -1) return;
    t04SoundtrackTimer += LevelTime::deltaTime;
    if (t04SoundtrackTimer <= FlightSoundAfter) return;
    AudioPlayer::play2D(celling2->soundCustom);
    // Back to idle, so that the looping flight sound is started once, not on every later frame.
    t04SoundtrackTimer = -1;
}

} // namespace tolvane
