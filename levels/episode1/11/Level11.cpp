#include "levels/episode1/11/Level11.h"

#include "core/SaveBlock.h"
#include "engine/math/Random.h"
#include "levels/common/Elements.h"
#include "levels/common/Gestures.h"
#include "levels/common/PortalEnding.h"
#include "levels/common/Rewards.h"
#include "levels/common/Sounds.h"
#include "levels/common/TurnSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

constexpr float Unset = std::numeric_limits<float>::quiet_NaN();

Sound looping(const SoundEffect& effect, float minDistance, float maxDistance, float volume = 1) {
    return Sound(effect, true, minDistance, maxDistance, volume);
}

/// A random stop of `stops`, from `first` to `last`, for `piece` to stand on.
void startOn(Element* piece, LevelBase::HotspotSpan stops, int first, int last) {
    const int index = Random::shared().below(last - first + 1) + first;
    piece->current = piece->target = piece->commited = stops[std::size_t(index)].position;
}

bool withinRelative(float value, float wanted, float tolerance) {
    if (wanted == 0) return value == 0;
    return std::fabs(value - wanted) <= tolerance * std::fabs(wanted);
}

} // namespace

void Level11::init() {
    initLevel();
    initItems(itemKinds);
    initQuests(quests, quests);

    setLaserQuestsDone = {};
    hotspots4 = regularHotspots(MirrorStops);
    hotspots6 = regularHotspots(RingStops);

    p1 = {p1c1, p1c2, p1c4, p1c5};
    p2 = {p2c1, p2c2, p2c4, p2c5};
    p3 = {p3c1, p3c2, p3c4, p3c5};
    p4 = {p4c1, p4c2, p4c4, p4c5};
    p = {p1, p2, p3, p4};
    // No ring starts at home, so that no door stands open at the start.
    for (const ElementList& pillar : p)
        for (Element* ring : pillar) {
            CameraControls::setElementAxis(ring, Vec3::up, RepeatMode::Repeat, Unset, Unset);
            startOn(ring, hotspots6, 1, RingStops - 1);
        }
    r = {r2, r3, r4};
    for (Element* mirror : r) {
        CameraControls::setElementAxis(mirror, Vec3::forward, RepeatMode::Repeat, Unset, Unset);
        startOn(mirror, hotspots4, 1, MirrorStops - 1);
    }
    lasers = {laser1, laser2, laser3, laser4};
    setVisible(lasers, false);

    setCameraType({camBuildingThreeTop, camBuildingTwoTop, camBuildingFourTop}, CameraType::LookX50);
    camMiddle->cameraType = CameraType::LookX360;
    setVisible({buildingFiveEnterZoom, buildingFourEnterZoom, buildingOneEnterZoom, buildingThreeEnterZoom,
                buildingTwoEnterZoom},
               false);

    secretSuccessMask.clear();
    for (const auto& row : secretFigure) secretSuccessMask.emplace_back(row.begin(), row.end());
    note3->usable = false;

    portalEnding = PortalEnding::valley(portal, portalEnergy, placeKey, chestKey, camThroughPortal, Items::Key);
    portalEnding.init();
    initSounds();

    const SceneObject* sand = SceneObject::find("PParticlesSand");
    pParticlesSand = sand ? sand->get<ParticleSystem>() : nullptr;
    if (pParticlesSand) pParticlesSand->stop();

    CameraControls::pushCamera(camMiddle);
}

void Level11::initSounds() {
    for (const ElementList* rings : {&p1cList, &p2cList, &p3cList, &p4cList})
        for (Element* ring : *rings) ring->soundSlide = looping(AudioLib::stoneSlide, 20, 50);
    for (Element* door : {p5Door, p1Door, p3Door, p2Door, p4Door})
        door->soundSlide = looping(AudioLib::hugeStoneSlide, 50, 70);
    laserOrigin->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.5f);
    for (Element* cover : {symHint, flap}) cover->soundSlide = looping(AudioLib::stoneCaseSlide, 50, 70, 0.7f);
    for (Element* mirror : rList) mirror->soundSlide = looping(AudioLib::stoneSlide, 50, 70);
    for (Element* beam : laserList) beam->soundLoop = looping(AudioLib::laserLoop, 35, 36);
    laser1->soundActivate = Sound(AudioLib::laserTurnOn, false, 50, 70, 0.7f);

    // The way in, and the walks from the court to each house and up onto it.
    const SoundEffect &sand = AudioLib::sandWalk, &stone = AudioLib::stoneWalk;
    initFootsteps(zooms, {
                             {nullptr, camMiddle, sand},
                             {camMiddle, camBuildingOne, sand},
                             {camMiddle, camBuildingTwo, sand},
                             {camMiddle, camBuildingThree, sand},
                             {camMiddle, camBuildingFour, sand},
                             {camBuildingOne, camBuildingOneTop, stone},
                             {camBuildingThree, camBuildingThreeTop, stone},
                             {camBuildingTwo, camBuildingTwoTop, AudioLib::stoneRun},
                             {camBuildingFour, camBuildingFourTop, stone},
                             {camMiddle, camBuildingFive, sand},
                             {camBuildingFive, camBuildingFiveTop, stone},
                         });
}

// Drags

void Level11::onDrag(InteractionEventType type) {
    raiseBeamSource(type);
}

// Pushed up and let go high enough, the source runs on to its top and lights the first beam; let go lower, it stays.
void Level11::raiseBeamSource(InteractionEventType type) {
    if (!dragHandle(type, laserOrigin, {0, BeamSourceFactor})) return;
    if (laserOrigin->commited <= BeamSourceRunsAbove) return;
    stampNow(laserOrigin, 1);
    laserOrigin->usable = false;
}

// Taps

void Level11::onTap() {
    if (symHint->focused) stampNow(symHint, 1);
    portalEnding.enterIfTapped();
    pickUp(item_chestKeyFloor, Items::Key, Quest::GetKey);
    placeTheKey();
    followZooms(zooms);
    for (const ElementList& pillar : p)
        for (Element* ring : pillar) turnSteps::tap(ring, hotspots6);
    for (Element* mirror : r)
        if (mirror->focused) setNextHotspot4(mirror);
}

void Level11::placeTheKey() {
    portalEnding.placeKey(Quest::UseKey);
}

void Level11::setNextHotspot6(Element* element) {
    turnSteps::setNext(element, hotspots6);
}

// The next stop is counted from the committed one, which changes only on arrival: a tap on a turning mirror sends it
// on to the stop that it is already bound for.
void Level11::setNextHotspot4(Element* element) {
    turnSteps::setNext(element, hotspots4);
}

// Frames

void Level11::onUpdate() {
    if (!laser1->visible && laserOrigin->current == 1) laser1->visible = true;
    turnRingsAndMirrors();
    openPillarDoors();
    openFlap();
    showWaysUp();
    lightBeams();
    openFifthDoor();
    closeBeamQuests();
    portalEnding.update();
}

// One full turn a second. A piece that arrives on its stop, exactly or beyond it, rests there.
void Level11::turnRingsAndMirrors() {
    for (const ElementList& pillar : p)
        for (Element* ring : pillar) turnSteps::move(ring, LevelTime::deltaTime);
    for (Element* mirror : r) turnSteps::move(mirror, LevelTime::deltaTime);
}

bool Level11::pillarOpensItsDoor(int index) {
    const ElementList& rings = p[std::size_t(index)];
    if (std::ranges::all_of(rings, [](const Element* ring) { return ring->current == 0; })) return true;
    if (index != 2) return false;
    for (std::size_t k = 0; k < rings.size(); ++k)
        if (!closeEnough(rings[k]->current, door3Answer[k], door3Tolerance)) return false;
    return true;
}

void Level11::openPillarDoors() {
    Element* const doors[] = {p1Door, p2Door, p3Door, p4Door};
    const QuestName opened[] = {Quest::OpenDoor1, Quest::OpenDoor2, Quest::OpenDoor3, Quest::OpenDoor4};
    for (int n = 0; n < Pillars; ++n)
        if (!wasStamped(doors[n]) && pillarOpensItsDoor(n) && stampOnce(doors[n])) solveQuest(opened[n]);
}

float Level11::toHundredths(float value) {
    // The default rounding of the floating-point unit goes to the nearest, and a half to the even neighbour.
    return float(std::nearbyint(double(value) * 100) / 100);
}

bool Level11::showsSecretFigure() {
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < p[i].size(); ++j)
            if (!withinRelative(toHundredths(p[i][j]->current), secretSuccessMask[i][j], secretTolerance)) return false;
    return true;
}

void Level11::openFlap() {
    if (wasStamped(flap) || !showsSecretFigure() || !stampOnce(flap, 1, 0.5f)) return;
    reward({.camera = camBuildingThree, .duration = 1, .delay = 0.25f, .opens = {note3}});
}

void Level11::showWaysUp() {
    const std::pair<const Element*, Element*> ways[] = {
        {p1Door, buildingOneEnterZoom},  {p2Door, buildingTwoEnterZoom},  {p3Door, buildingThreeEnterZoom},
        {p4Door, buildingFourEnterZoom}, {p5Door, buildingFiveEnterZoom},
    };
    for (const auto& [door, way] : ways)
        if (door->current >= 0.9f) way->visible = true;
}

// Each mirror passes the beam on only from home, and only while the beam before it burns.
void Level11::lightBeams() {
    laser2->visible = laser1->visible && r3->current == 0;
    laser3->visible = laser2->visible && r4->current == 0;
    laser4->visible = laser3->visible && r2->current == 0;
}

void Level11::openFifthDoor() {
    if (!laser4->visible || wasStamped(p5Door) || !stampOnce(p5Door)) return;
    reward({.camera = camBuildingFive, .duration = 2});
    if (pParticlesSand) pParticlesSand->play();
}

// A beam that goes out again keeps its quest.
void Level11::closeBeamQuests() {
    const QuestName lit[] = {Quest::SetLaserPillar1, Quest::SetLaserPillar2, Quest::SetLaserPillar3,
                             Quest::SetLaserPillar4};
    for (std::size_t k = 0; k < lasers.size(); ++k)
        if (!setLaserQuestsDone[k] && lasers[k]->visible) {
            solveQuest(lit[k]);
            setLaserQuestsDone[k] = true;
        }
}

// The save

void Level11::fields(SaveBlock& block) {
    for (ElementList* pillar : {&p1, &p2, &p3, &p4}) ownElementList(block, *pillar);
    // The pillars, each row with its own length.
    int rows = int(p.size());
    block.field(rows);
    block.require(rows == Pillars, "the hamlet has another number of pillars");
    for (ElementList& pillar : p) ownElementList(block, pillar);
    ownElementList(block, r);
    ownElementList(block, lasers);

    // The figure is the level's own and never changes: a save that holds another is none that the level wrote.
    rows = int(secretSuccessMask.size());
    block.field(rows);
    block.require(rows == Pillars, "the third note's figure has another number of rows");
    for (std::size_t i = 0; i < secretSuccessMask.size(); ++i) {
        std::vector<float>& row = secretSuccessMask[i];
        int count = int(row.size());
        block.field(count);
        block.require(count == RingsPerPillar, "a row of the third note's figure has another length");
        for (std::size_t j = 0; j < row.size(); ++j) {
            block.field(row[j]);
            block.require(row[j] == secretFigure[i][j], "the third note's figure is another");
        }
    }

    int beams = int(setLaserQuestsDone.size());
    block.field(beams);
    block.require(beams == Beams, "the beams have another number of quests");
    for (bool& done : setLaserQuestsDone) block.field(done);
}

} // namespace tolvane
