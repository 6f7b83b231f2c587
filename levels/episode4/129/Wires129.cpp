#include "levels/episode4/129/Level129.h"

#include "engine/audio/AudioSource.h"
#include "levels/common/Elements.h"
#include "levels/common/Sounds.h"

#include <algorithm>

namespace tolvane {
namespace {

using islands::Near, islands::Far;

/// Wires and buttons switch in a fifth of a second, triangles light in a third.
constexpr float SwitchOn = 5, SwitchOff = -5, TriangleLights = 3;
constexpr float SliderGlide = 0.5f;
/// The laser's length, by how far its way is open: hatches shut, then each blocker still in the way.
constexpr float LaserShut = 17, LaserToA1 = 33, LaserToA2 = 54, LaserToA3 = 72, LaserWhole = 100;
/// The beam's thickness, which its length never changes.
constexpr float LaserThickness = 100;
/// The laser's hum carries this far at the wall and elsewhere, and its reach changes by 100 a second.
constexpr float HumAtTheWall = 20, HumElsewhere = 120, HumChange = 100;
constexpr float CinemaLength = 1.5f, CinemaDelay = 0.5f, CinemaBlend = 0.5f;

Element* wire(int number) {
    return Level129::puzleBigWireList[std::size_t(number)];
}

} // namespace

void Level129::initWireSounds() {
    for (Element* button : puzzleBigButtonList) button->soundActivate = soundOnce(AudioLib::stoneClick, Near, Far);
    for (Element* hatch : {laserHatchL, laserHatchR})
        hatch->soundSlide = loopingSound(AudioLib::stoneCaseSlide, Near, Far);
    laserBeam0->soundLoop = loopingSound(AudioLib::laserLoop, 10, 130, 0.3f);
}

bool Level129::isOn(const Element* element) {
    return closeEnough(element->current, 1);
}

// A button that is up goes down, and one that is down comes up.
void Level129::tapWireButtons() {
    const int tapped = Elements(puzzleBigButtonList).focusedIndex();
    if (tapped < 0) return;
    Element* button = puzzleBigButtonList[std::size_t(tapped)];
    stampNow(button, button->current < 0.5f ? SwitchOn : SwitchOff);
}

// The wall's slider is dragged against the finger's sideways travel, as the boards' are.
void Level129::dragWireSlider(InteractionEventType type) {
    if (puzzleBigSlider->focused)
        stateOffset(puzzleBigSlider, -CameraControls::difference.x, type == InteractionEventType::DragEnd);
}

// Every frame the wires settle from the buttons and the slider, each reading what the wires before it have reached;
// the rules stamp in every frame, and a stamp with the direction that a wire already has changes nothing.
void Level129::updateWires() {
    if (!puzzleBigSlider->focused)
        moveTowardsHotspot(puzzleBigSlider, pickHotspot(puzzleBigSlider, hotspots2),
                           LevelTime::deltaTime * SliderGlide);

    // The slider carries one wire's current into the wire of its stop, and its lamp shows whether it does.
    const int stop = pickHotspotIndex(puzzleBigSlider, hotspots2);
    const auto [read, driven] = basementPuzzleSliderWire[std::size_t(stop)];
    const float routed = isOn(wire(read)) ? SwitchOn : SwitchOff;
    stampNow(wire(driven), routed);
    stampNow(puzzleBigSliderActive, routed);
    for (int other = 0; other < int(basementPuzzleSliderWire.size()); ++other)
        if (other != stop) stampNow(wire(basementPuzzleSliderWire[std::size_t(other)][1]), SwitchOff);

    // Wires 3 and 4 keep each other lit through button 5 only until both of the buttons that feed them are up.
    if (puzzleBigButton00->current < 0.5f && puzzleBigButton01->current < 0.5f) {
        stampNow(wire(3), SwitchOff);
        stampNow(wire(4), SwitchOff);
    }
    for (int w = 0; w < int(basementPuzzleWireButton.size()); ++w) {
        const auto& rules = basementPuzzleWireButton[std::size_t(w)];
        if (rules.empty()) continue;
        bool lit = false;
        for (const auto [feed, button] : rules) {
            if (feed != -1 && !(isOn(wire(feed)) && closeEnough(wire(feed)->direction, SwitchOn))) continue;
            lit = button == -1 || lit || isOn(puzzleBigButtonList[std::size_t(button)]);
        }
        stampNow(wire(w), lit ? SwitchOn : SwitchOff);
    }

    // A triangle lights from its wire once the one before it has begun to light; a wire that comes on out of turn
    // puts every button up. A lit triangle stays lit.
    for (std::size_t t = 0; t < basementPuzzleOrder.size(); ++t) {
        if (!isOn(wire(basementPuzzleOrder[t]))) continue;
        if (t == 0 || !closeEnough(puzleBigTriangleList[t - 1]->current, 0))
            stampNow(puzleBigTriangleList[t], TriangleLights);
        else
            stampAll(puzzleBigButtonList, SwitchOff);
    }
    if (std::ranges::all_of(puzleBigTriangleList, &Level129::isOn) && !wasStamped(laserHatchL)) {
        stampNow(laserHatchL, 1, 1);
        stampNow(laserHatchR, 1, 1);
        CameraControls::showActionCamera(camPuzzleBigCinema, CinemaLength, CinemaDelay, CinemaBlend);
        solveQuest(Quest::SolveBasementPuzzle);
    }

    // The beam reaches as far as its way is open: the hatches first, then each floor's blocker in turn.
    float length = LaserWhole;
    if (closeEnough(laserHatchL->current, 0))
        length = LaserShut;
    else if (closeEnough(A1Blocker->current, 0))
        length = LaserToA1;
    else if (closeEnough(A2Blocker->current, 0))
        length = LaserToA2;
    else if (closeEnough(A3Blocker->current, 0))
        length = LaserToA3;
    laserBeam0->gameObject->setLocalScale({length, LaserThickness, LaserThickness});
}

void Level129::updateLaserHum() {
    if (!laserBeam0->soundLoop || !laserBeam0->soundLoop->source) return;
    AudioSource& source = *laserBeam0->soundLoop->source;
    const float reach = CameraControls::getCurrentCamera() == camPuzzleBig ? HumAtTheWall : HumElsewhere;
    source.maxDistance = moveTowards(source.maxDistance, reach, LevelTime::deltaTime * HumChange);
}

} // namespace tolvane
