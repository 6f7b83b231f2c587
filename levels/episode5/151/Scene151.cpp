#include "levels/episode5/151/Level151.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <string>

// The ferry isles, the morning after the storm. From a beach of wet dark sand a car hung from a cable runs out over the
// lagoon to four isles, one station at a time. On the first, three sliders of dice tiles open, in turn, a slab, a door
// and the shutters of a spinner that swings the wooden gate on the cable open; on the second, four little doors guard
// the portal's key, and behind them a handle pulled against a disc's marks opens three doors before the key of the
// third isle's house, and a fourth mark the third page; in that house three boards of dice tiles, on which a tile that
// jumps over another takes one of its dots, free a lever that opens the big door to the last isle. There the three
// discs, found on the beach, the second isle and the last, go into their slots beside three rows of buttons; set in
// the rows that the slots bare, the buttons raise the portal out of the sand.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level151;

/// Early morning after a night of storm: the sky washed clear and cool, the sun low in the east over the walker's
/// left, long shadows over wet sand.
constexpr Theme morning = lagoonAt({.zenith = Color::hex(0x3d78c8),
                                    .horizon = Color::hex(0xd6eaf2),
                                    .sun = {1.12f, 1.02f, 0.9f},
                                    .skyLight = {0.52f, 0.6f, 0.74f},
                                    .groundLight = {0.56f, 0.6f, 0.6f},
                                    .sunDirection = {0.82f, 0.24f, 0.3f},
                                    .fogDensity = 0.0011f,
                                    .clouds = 0.2f});
constexpr Color WetSand = Color::hex(0x9c8a6e);
constexpr Color Puddle = Color::hex(0x8cc3d6);

constexpr float Water = -3, StartZ = 60;
/// The car runs ahead along its cable, a hundred between stations.
constexpr float StationPitch = 100, CableHeight = 20;
constexpr float CarLength = 12, CarWidth = 9, CarHeight = 15;

Spot carAt(float value) {
    return onWay(0, 0.4f, -StationPitch * 4 * value);
}
/// The frame of an isle's landing: z runs away from the cable onto the isle, x to the right of one who steps off.
Spot isle(int station) {
    const bool left = station == L::Island2;
    return onWay(left ? -6 : 6, 0, -StationPitch * float(station)).yawed(left ? -90 : 90);
}

/// A dice face of `dots` on a square of this size, in the order of the tables' three rows of three.
Shape diceFace(int sum, float size, Paint paint = Brass) {
    Shape face;
    for (const int dot : L::APuzzleDotsOrder[std::size_t(sum)]) {
        const float x = float(dot % 3 - 1) * size * 0.3f, y = float(1 - dot / 3) * size * 0.3f;
        face += disc(size * 0.1f, 0.05f, paint, 10).at(x, y, 0);
    }
    return face;
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, 20}, 120, 11);
    land.pad(ahead(0, 0, StartZ - 10), 60, 80);
    // Beyond the landing the lagoon runs out to the isles, wide on either hand.
    land.chasm({ahead(0, Water - 8, 4), ahead(0, Water - 8, -700)}, 500);
    // No palm grows up into the car's way along the cable.
    const Vec3 cableFrom = ahead(0, 0, 6), cableTo = ahead(0, 0, -StationPitch * 4);
    land.keepClear({cableFrom.x, cableFrom.z}, {cableTo.x, cableTo.z}, CarWidth);
    scene.decorate(episode5::dress(land, 18));
    scene.place("Plane", plate(24, 40, 0.1f, WetSand, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 6)).untouchable();
    scene.attach("water", landforms::water(1600, 1400), onWay(0, Water, -200));
    episode5::sky(scene, south, Water, 7);
    scene.emit(spray(80), onWay(0, Water + 1, -150));
    ambience::birds(scene, onWay(0, 60, -100), 30, Shell);
    // The storm has left puddles in the hollows of the landing's stones.
    for (const auto& [x, z, w] : {std::tuple{-5.0f, 30.0f, 3.0f}, {7.0f, 22.0f, 2.2f}, {-9.0f, 50.0f, 2.6f}})
        scene.decorate(plate(polygon(10, w), 0.05f, Puddle, 0).laidFlat(), onWay(x, 0.06f, z));
    scene.place("BGCliff2", cliff(140, 40, 40, 5), onWay(-160, Water, -260).yawed(60)).untouchable();
    // Each isle is a low table of sand, dark still from the night's rain, on a foot of red rock.
    const auto isleLand = [](float width, float depth) {
        return taperedBlock({width, 2.4f, depth}, 0.96f, WetSand, 0.3f).at(0, -2.4f) +
               taperedBlock({width + 4, 4, depth + 4}, 0.9f, Coral, 0.4f).at(0, -6.2f);
    };
    for (const auto& [name, station] : {std::pair{"island1", L::Island1}, std::pair{"slabI1", L::Island2},
                                        std::pair{"island3gate", L::Island3}, std::pair{"Cube", L::Island4}})
        scene.place(name, isleLand(64, 70), isle(station).moved(2, 0, 41)).untouchable();
}

/// The beach: the first page under a rock, a disc on a stone, barrels from the wreck of the night, palms.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 7, StartZ - 30));
    Prop& hollow = scene.place("note1RockEmpty", block({5, 0.6f, 5}, Sandstone), onWay(-7, 0, StartZ - 16));
    hollow.untouchable();
    hollow.place("note1", props::note(), Spot(0, 0.8f, 0).tilted(90)).from(start);
    Prop& rock = hollow.place("note1Rock", seaRock(3, 0.5f), Spot(0, 0.3f, 0));
    rock.slides({4.5f, 0, 0}).from(start).touch();
    // The first disc lies on a flat stone by the water.
    const Spot stone = onWay(6, 0, StartZ - 20).yawed(20);
    scene.decorate(block({4, 1.6f, 3}, Sandstone), stone);
    Prop& disc0 = scene.place("I3Disc0Pickup", disc(1.1f, 0.3f, Brass, 16), stone.moved(0, 1.8f, 0));
    disc0.item(L::itemKinds[L::Items::Disc1]);
    View& close = scene.view("camDisc0Pickup", stone.moved(0, 5, -6).position, stone.moved(0, 1.6f, 0).position);
    disc0.from(close).touch(0.3f);
    start.zoom("zoomDisc0Pickup", stone.moved(0, 0, -4).position);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(-12, 0, StartZ - 8)}, std::pair{"barrel12", onWay(-14, 0, StartZ - 4)},
          std::pair{"barrel13", onWay(13, 0, StartZ + 2)}, std::pair{"barrel14", onWay(15, 0, StartZ - 3)}})
        props::barrel(scene, name, at).from(start);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-20, 0, StartZ - 2)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(20, 0, StartZ - 14)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-22, 0, StartZ + 16)}}) {
        Prop& trunk = scene.place(name, palm(int(at.position.z) & 3), at.yawed(at.position.x * 7));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("leaves1", shrub(2), onWay(-16, 0, StartZ - 14)).untouchable();
    scene.place("leaves2", shrub(4), onWay(17, 0, StartZ + 8)).untouchable();
    scene.place("grass1", shrub(5), onWay(-4, 0, StartZ - 28)).untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place(numbered("starFish", i), glyphs::star(Coral).laidFlat().scaled(0.8f),
                   onWay(-3.0f + 4 * float(i), 0.08f, StartZ - 10 - 3 * float(i)))
            .untouchable();
    return start;
}

/// The landing's station and the car on its cable, with the gate and the big door that it passes through.
View& buildCable(Scene& scene, View& start) {
    const Spot station = onWay(0, 0, 6);
    scene.place("Dock", jetty(10, 24, 4), station.moved(0, 0.2f, 8)).untouchable();
    View& landing = scene.view("camIsland0", ahead(0, 0.4f, 22), ahead(0, 4, 0));
    start.zoom("zoomIsland0", ahead(0, 0.4f, 24));
    // The cable on its posts, from the landing to the last isle.
    scene.place("line", box({0.3f, 0.3f, StationPitch * 4 + 20}, theme().ink, 0), onWay(0, CableHeight, -200))
        .untouchable();
    scene.place("BezierCurve", {}, carAt(0)).untouchable();
    // Its posts stand on the left, between the stations, where no way to an isle passes.
    for (const float z : {20.0f, -50.0f, -120.0f, -250.0f, -320.0f, -420.0f})
        scene.decorate(box({1, CableHeight + 6, 1}, theme().wood, 0.1f).at(0, CableHeight / 2 - 1) +
                           box({10, 0.8f, 1}, theme().wood, 0.1f).at(4.5f, CableHeight + 1.4f),
                       onWay(-9, 0, z));
    scene.place("Post", mooring(6), onWay(5, 0, 14)).untouchable();

    Prop& car = scene.place("cableCar", box({CarWidth, 0.6f, CarLength}, theme().wood, 0.1f), carAt(0));
    car.moves([](float t) { return Spot(0, 0, StationPitch * 4 * t); });
    car.decorate(box({CarWidth + 0.6f, 0.6f, CarLength + 0.6f}, SeaGreen, 0.1f).at(0, CarHeight, 0) +
                 box({0.4f, CableHeight - CarHeight, 0.4f}, Brass, 0.05f).at(0, (CableHeight + CarHeight) / 2, 0) +
                 box({CarWidth, 2.4f, 0.4f}, SeaGreen, 0.05f).at(0, 1.2f, CarLength / 2) +
                 box({CarWidth, 3, 0.4f}, SeaGreen, 0.05f).at(0, 1.5f, -CarLength / 2));
    // Two doors on each side, which part as the car comes to rest by its isle.
    for (const auto& [name, side, along] : {std::tuple{"cableCarDoorR1", 1.0f, 1.0f},
                                            {"cableCarDoorR2", 1.0f, -1.0f},
                                            {"cableCarDoorL1", -1.0f, 1.0f},
                                            {"cableCarDoorL2", -1.0f, -1.0f}}) {
        Prop& door = car.place(name, box({0.3f, CarHeight - 0.6f, CarLength / 2 - 0.2f}, Sandstone, 0.05f),
                               {side * CarWidth / 2, CarHeight / 2, along * CarLength / 4});
        door.slides({0, 0, along * (CarLength / 2 - 0.6f)}).untouchable();
    }
    // The car's two buttons stand at its front on a post, back to the landing and on to the isles.
    Prop& panel = car.place("PuzzlePanelD1", props::panel({3.6f, 2}), Spot(0, 8.5f, CarLength / 2 - 1.6f).tilted(-40));
    panel.untouchable();
    car.decorate(box({0.6f, 8, 0.6f}, Brass, 0.05f).at(0, 4, CarLength / 2 - 1.2f));
    View& inside = scene.view("camCableCar", carAt(0).moved(0, 0, -CarLength / 2 + 1.5f).position,
                              carAt(0).moved(0, 4, CarLength).position);
    for (const auto& [name, x, roll] :
         {std::tuple{"cableCarBackward", -0.9f, 180.0f}, {"cableCarForward", 0.9f, 0.0f}}) {
        panel.decorate(props::buttonFrame(0.6f), {x, 0, 0});
        panel.place(name, props::button(0.6f, glyphs::arrow(Shell).rolled(roll + 90).scaled(0.6f)), {x, 0, -0.05f})
            .from(inside);
    }
    car.untouchable();
    landing.zoomArea("zoomCableCar", carAt(0).moved(0, CarHeight / 2, 0), {CarWidth, CarHeight, CarLength});

    // The wooden gate between the first isle and the second, which the spinner swings open.
    const Spot gate = onWay(0, 0, -StationPitch * 1.5f);
    scene.decorate(box({2, 28, 2}, theme().wood, 0.1f).at(7, 11).withMirror() + box({16, 2, 2}, theme().wood).at(0, 25),
                   gate.moved(0, Water, 0));
    for (const auto& [name, side] : {std::pair{"woodenGate", 1.0f}, std::pair{"woodenGateL", -1.0f}}) {
        Prop& leaf = scene.place(name, box({6, 15, 0.8f}, theme().wood, 0.1f).at(-side * 3, 7.5f),
                                 gate.moved(side * 6, Water, 0));
        leaf.swings(-side * 100, Vec3::up).untouchable();
    }
    // The big door between the third isle and the last, which the lever raises.
    Prop& footing = scene.place("DoorFooterBig", gateway(16, 23), onWay(0, 0, -StationPitch * 3.5f));
    footing.untouchable();
    footing.place("DoorBig", block({15.6f, 22.6f, 1.2f}, Sandstone)).glides({0, 23, 0}).untouchable();
    return inside;
}

/// The names that a slider's objects are bound by: its tiles', and for each dice tile its dots' and its flash's, which
/// spell "Tile" as the bindings do.
struct SliderNames {
    std::string tile, dottedTile, flash, reset;
};

/// A slider of dice tiles in its frame: the cells one under another, the marker at the top, the plus and minus tiles
/// behind the dice tiles and wider, the faces that the cells ask for beside them, and the reset under it all.
void buildSlider(Prop& frame, const View& close, const L::Slider& slider, const SliderNames& names, float factor) {
    const float travel = std::min(frame.fingerTravel(factor, {}, Vec3::down), 9.0f);
    const float pitch = travel / float(slider.n), top = travel / 2;
    frame.decorate(box({0.4f, travel + 1, 0.1f}, theme().ink.shaded(0.5f), 0).at(0, 0, 0.05f) +
                   rim(rectangle(5.6f, travel + 3.6f), 0.3f, 0.3f, SeaGreen).at(0.6f, -0.6f, 0));
    const float size = std::min(pitch * 0.9f, 1.4f);
    constexpr float TileWidth = 1.5f;
    for (int index = 0; index <= slider.n; ++index) {
        const float t = float(index);
        const bool dotted = std::ranges::find(slider.dotTiles, index) != slider.dotTiles.end();
        const std::string name = names.tile + std::to_string(index);
        const Spot cell(0, top - pitch * t, -0.3f);
        if (dotted) {
            // Wider than tall, so that its dots read however close its cells lie.
            Prop& tile = frame.place(name, box({TileWidth, size, 0.3f}, Shell, 0.05f).at(0, 0, -0.4f), cell);
            tile.from(close).touchShape();
            const std::string number = std::to_string(index);
            for (int dot = 0; dot < 9; ++dot) {
                const float x = float(dot % 3 - 1) * TileWidth * 0.3f, y = float(1 - dot / 3) * size * 0.32f;
                tile.place(names.dottedTile + number + "Dot" + std::to_string(dot),
                           disc(std::min(0.13f, size * 0.14f), 0.06f, theme().ink, 10), {x, y, -0.58f})
                    .untouchable();
            }
            tile.place(names.flash + number + "Bg", plate(TileWidth * 0.95f, size * 0.95f, 0.04f, Shallows, 0),
                       {0, 0, -0.56f})
                .untouchable();
        } else if (index == slider.plusTile || index == slider.minusTile) {
            const char sign = index == slider.plusTile ? '+' : '-';
            Prop& tile = frame.place(name,
                                     box({3.2f, size * 0.7f, 0.3f}, Coral, 0.05f) +
                                         glyphs::sign(sign, Shell).scaled(size * 0.5f).at(-1.15f, 0, -0.2f) +
                                         glyphs::sign(sign, Shell).scaled(size * 0.5f).at(1.15f, 0, -0.2f),
                                     cell);
            tile.from(close).touchShape();
        } else {
            frame.place(name, box({3.2f, size * 0.4f, 0.3f}, theme().ink.shaded(0.6f), 0.05f), cell).untouchable();
        }
    }
    // Beside each cell that asks for a sum, the face that it asks for.
    for (std::size_t u = 0; u < slider.correctSum.size(); ++u) {
        if (slider.correctSum[u] < 0) continue;
        const float y = top - travel * slider.correctOffset[u];
        frame.decorate(plate(1.3f, 1.3f, 0.1f, theme().panel, 0.02f).at(2.5f, y, 0) +
                       diceFace(slider.correctSum[u], 1.2f).at(2.5f, y, -0.08f));
    }
    frame.decorate(props::buttonFrame(0.5f), {0, -top - 1.4f, 0});
    frame
        .place(names.reset, props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)), {0, -top - 1.4f, -0.05f})
        .from(close);
    frame.untouchable();
}

/// The first isle: the first slider by the landing, the second on the door behind two slabs, the third and the
/// spinner in the court beyond.
View& buildIsland1(Scene& scene, View& car) {
    const Spot at = isle(L::Island1);
    scene.decorate(jetty(8, 10, 4), at.moved(0, 0.2f, 6).yawed(180));
    scene.place("PottedPlant1", shrub(1), at.moved(-9, 0, 10)).untouchable();
    View& island = scene.view("camIsland1", at.moved(0, 0, 4).position, at.moved(0, 6, 20).position);
    car.zoom("zoomIsland1", at.moved(0, 0.2f, 4).position,
             carAt(0.25f).moved(0, 0, -CarLength / 2 + 1.5f).position + Vec3{0, View::EyeHeight, 0});

    Prop& slabA1 = scene.place("slabA1", block({9, 12, 1.2f}, Sandstone), at.moved(-8, 0, 16).yawed(-25));
    slabA1.untouchable();
    View& closeA1 = slabA1.closeUp("camA1", {6.4f, 6.4f}, Spot(0.3f, 7.5f, 0));
    Prop& frameA1 = slabA1.place("A1frame", {}, Spot(0, 7.8f, -0.7f));
    buildSlider(frameA1, closeA1, L::sliderA1(), {"A1Tile", "A1TIle", "A1Tile", "A1Reset"}, 0.8f);
    island.zoom("zoomA1");

    // The door of the second slider, between two slabs that part once the first is solved.
    const Spot door = at.moved(6, 0, 22);
    scene.decorate(episode5::wall(14, 14, 3).at(12.4f, 0).withMirror(), door);
    Prop& footing = scene.place("DoorFooterA2", gateway(10.4f, 14), door);
    footing.untouchable();
    Prop& doorA2 = footing.place("DoorA2", block({10, 13.6f, 1}, Sandstone));
    doorA2.slides({10.5f, 0, 0}).untouchable();
    for (const auto& [name, side] : {std::pair{"slabA2L", -1.0f}, std::pair{"slabA2R", 1.0f}}) {
        Prop& half = scene.place(name, block({5.2f, 14, 0.8f}, Coral), door.moved(side * 2.6f, 0, -1.4f));
        half.slides({side * 5.4f, 0, 0}).untouchable();
    }
    View& closeA2 = doorA2.closeUp("camA2", {7, 7.4f}, Spot(0.3f, 7.2f, 0));
    Prop& frameA2 = doorA2.place("A2frame", {}, Spot(0, 7.6f, -0.6f));
    buildSlider(frameA2, closeA2, L::sliderA2(), {"A2Tile", "A2TIle", "A2Tile", "A2Reset"}, 0.6f);
    island.zoom("zoomA2");
    return closeA2;
}

/// The third slider and the spinner, in the court behind the second slider's door.
void buildCourt(Scene& scene, View& closeA2) {
    const Spot at = isle(L::Island1).moved(6, 0, 34);
    View& court = scene.view("camA3cross", at.position, at.moved(0, 6, 14).position);
    closeA2.zoom("zoomA3cross", at.moved(0, 0.1f, 2).position);
    Prop& slabA3 = scene.place("slabA3", block({10, 14, 1.2f}, Sandstone), at.moved(-7, 0, 14).yawed(-25));
    slabA3.untouchable();
    View& closeA3 = slabA3.closeUp("camA3", {8, 10}, Spot(0.3f, 7.5f, 0));
    Prop& frameA3 = slabA3.place("A3frame", {}, Spot(0, 8, -0.7f));
    buildSlider(frameA3, closeA3, L::sliderA3(), {"A3TIle", "A3TIle", "A3TIle", "A3Reset"}, 0.3f);
    court.zoom("zoomA3");

    // The spinner stands in a cabinet whose shutters part once the third slider is solved.
    const Spot cabinet = at.moved(8, 0, 14).yawed(25);
    Prop& wheel = scene.place("SpinnerWheel",
                              block({8, 8, 3}, theme().wood) + block({9, 0.8f, 3.6f}, SeaGreen).at(0, 8), cabinet);
    wheel.untouchable();
    View& closeSpinner = wheel.closeUp("camAspinner", {8, 8}, Spot(0, 4.5f, 0));
    Model dial = props::dial(2.6f, towardsViewer, glyphs::turnArrow(true, Brass).scaled(1.8f));
    wheel.place("SpinnerHandle", std::move(dial), Spot(0, 4.5f, -1.7f))
        .orient(Vec3::up, towardsViewer)
        .from(closeSpinner)
        .touchUpright({6, 6, 1});
    for (const auto& [name, side] : {std::pair{"SpinnerDoorL", -1.0f}, std::pair{"SpinnerDoorR", 1.0f}}) {
        Prop& shutter = wheel.place(name, block({3.6f, 7, 0.4f}, Sandstone), Spot(side * 1.8f, 0.8f, -2.6f));
        shutter.slides({side * 3.6f, 0, 0}).untouchable();
    }
    court.zoom("zoomAspinner");
    scene.via("camSpinnerCinema", at.moved(-10, 14, -30).position, onWay(0, 6, -StationPitch * 1.5f).position);
    scene.via("camA1Cinema", isle(L::Island1).moved(-4, 8, 2).position, isle(L::Island1).moved(6, 6, 22).position);
    scene.via("camA3Cinema", at.moved(0, 10, 0).position, cabinet.position);
}

/// The second isle: the four little doors before the portal's key, and the disc and handle of the three doors before
/// the key of the third isle's house.
void buildIsland2(Scene& scene, View& car) {
    const Spot at = isle(L::Island2);
    scene.decorate(jetty(8, 10, 4), at.moved(0, 0.2f, 6).yawed(180));
    View& island = scene.view("camIsland2", at.moved(0, 0, 8).position, at.moved(0, 6, 24).position);
    car.zoom("zoomIsland2", at.moved(0, 0.2f, 4).position,
             carAt(0.5f).moved(0, 0, -CarLength / 2 + 1.5f).position + Vec3{0, View::EyeHeight, 0});
    scene.via("zoomIsland2", 0, at.moved(0, View::EyeHeight, 2).position, at.moved(0, 6, 24).position);

    // The first door puzzle: four little doors in a frame, each to be drawn away to its own corner.
    Prop& frameI1 = scene.place(
        "I1frame", rim(rectangle(4.4f, 4.4f), 0.5f, 0.8f, SeaGreen) + block({5.4f, 6, 1}, Sandstone).at(0, -5.2f, 0.4f),
        at.moved(-12, 7, 22).yawed(-20));
    View& closeI1 = frameI1.closeUp("camI1", {11, 11});
    frameI1.decorate(plate(4.2f, 4.2f, 0.2f, theme().ink.shaded(0.5f), 0), {0, 0, 0.3f});
    frameI1.place("PortalKeyPickup", props::portalKey(), Spot(0, 0, 0.1f))
        .from(closeI1)
        .item(L::itemKinds[L::Items::PortalKey]);
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (std::size_t door = 0; door < 4; ++door) {
        const Vec2 c = corners[door];
        const Vec3 way = normalized(Vec3{c.x, c.y, 0});
        const float travel = frameI1.fingerTravel(0.4f * 1.4142f, Spot(c.x, c.y, -0.3f), way);
        Prop& leaf = frameI1.place(numbered("I1door", int(door)),
                                   box({2.1f, 2.1f, 0.3f}, Coral, 0.05f) +
                                       glyphs::arrow(Shell)
                                           .rolled(c.x > 0 ? (c.y > 0 ? 45 : 135) : (c.y > 0 ? -45 : -135))
                                           .scaled(0.8f)
                                           .at(0, 0, -0.2f),
                                   Spot(c.x * 1.08f, c.y * 1.08f, -0.7f));
        leaf.slides(way * std::min(travel, 3.0f)).from(closeI1).touch();
    }
    frameI1.untouchable();
    island.zoom("zoomI1");
    scene.via("camI1cinema", at.moved(2, 10, 8).position, at.moved(7, 6, 22).position);

    // The second door puzzle, behind two slabs that part once the portal's key is taken.
    const Spot slab = at.moved(13, 0, 24).yawed(20);
    scene.place("slabI2", block({13, 14, 1.2f}, Sandstone), slab).untouchable();
    for (const auto& [name, side] : {std::pair{"slabI2L", -1.0f}, std::pair{"slabI2R", 1.0f}}) {
        Prop& half = scene.place(name, block({6.7f, 14.4f, 0.8f}, Coral), slab.moved(side * 3.35f, 0, -2.2f));
        half.slides({side * 6.9f, 0, 0}).untouchable();
    }
    View& closeI2 = scene["slabI2"].closeUp("camI2", {14.5f, 13.4f}, Spot(0, 7, 0));
    const Spot face = slab.moved(0, 0, -0.7f);
    Prop& slider =
        scene.place("I2frameSlider", rim(rectangle(12, 4.6f), 0.3f, 0.3f, SeaGreen), face.moved(0, 11.4f, 0));
    slider.from(closeI2);
    // The disc's pointer starts up; its marks stand where it points for each door, by the door's dots, and for the
    // page, marked three times.
    constexpr float DiscRadius = 1.6f, DiscX = 3.6f, HandleFrom = -4.8f;
    slider
        .place("I2disc", props::dial(DiscRadius, towardsViewer, glyphs::arrow(Shell).scaled(1.2f)),
               Spot(DiscX, 0, -0.2f))
        .orient(Vec3::forward, towardsViewer)
        .from(closeI2)
        .touchUpright({2 * DiscRadius, 2 * DiscRadius, 1});
    const auto markAt = [&](float value, const Shape& mark) {
        const float angle = radians(value * 360), r = DiscRadius + 1.1f;
        slider.decorate(mark, {DiscX + r * maths::sin(angle), r * maths::cos(angle), -0.1f});
    };
    markAt(L::I2Door0Mark, glyphs::pips(1, Brass).scaled(1.1f));
    markAt(L::I2Door1Mark, glyphs::pips(2, Brass).scaled(1.1f));
    markAt(L::I2Door2Mark, glyphs::pips(3, Brass).scaled(1.1f));
    // The page's mark, with three strokes for the three pulls that open its hatch.
    markAt(L::Note3Mark, props::noteSign().scaled(0.8f) + glyphs::tally(3, Brass).scaled(0.6f).at(0, -0.9f));
    const float pull = slider.fingerTravel(0.4f, Spot(HandleFrom, 0, 0), Vec3::right);
    slider.decorate(props::groove({pull, 0}), {HandleFrom, 0, -0.05f});
    slider.place("I2handle", props::handle({pull, 0}), Spot(HandleFrom, 0, -0.2f)).slides({pull, 0, 0}).from(closeI2);
    slider.untouchable();
    Prop& doors = scene.place("I2frame", rim(rectangle(9, 3.4f), 0.3f, 0.4f, SeaGreen), face.moved(0, 4, 0));
    doors.untouchable();
    doors.decorate(plate(8.6f, 3, 0.2f, theme().ink.shaded(0.5f), 0), {0, 0, 0.3f});
    scene.place("keyPickup", props::key(polygon(4, 0.6f)), face.moved(0, 4, 0.1f))
        .from(closeI2)
        .item(L::itemKinds[L::Items::Key]);
    for (std::size_t door = 0; door < 3; ++door) {
        Prop& leaf = doors.place(numbered("I2door", int(door)),
                                 box({2.7f, 2.9f, 0.3f}, Coral, 0.05f) +
                                     glyphs::pips(int(door) + 1, Shell).scaled(1.2f).at(0, 0, -0.2f),
                                 Spot(-2.9f + 2.9f * float(door), 0, -0.3f));
        leaf.glides({0, 3.1f, 0}).untouchable();
    }
    // The third page's hatch, under the doors.
    Prop& hatch = scene.place("note3Door",
                              block({3, 1.8f, 0.5f}, theme().wood) + props::noteSign().scaled(0.7f).at(0, 0.9f, -0.3f),
                              face.moved(0, 0.3f, -0.6f));
    hatch.slides({3.4f, 0, 0}).untouchable();
    scene.place("note3", props::note(), face.moved(0, 1.2f, -0.15f)).from(closeI2).touch({2, 1.4f, 0.3f});
    island.zoom("zoomI2");
    scene.via("note3Cinema", face.moved(0, 3, -10).position, face.moved(0, 2, 0).position);

    // The second disc lies by the palm, which drops the second page when shaken.
    const Spot palmAt = at.moved(0, 0, 42);
    Prop& tree = scene.place("palmNote2", palm(2), palmAt);
    tree.swings(4, Vec3::right).from(island).touchShape();
    scene.place("note2", props::note(), palmAt.moved(2, 20, 0))
        .follows({{0, palmAt.moved(2, 20, -1)}, {1, palmAt.moved(1, 0.3f, -9).tilted(90)}})
        .from(island);
    const Spot discAt = at.moved(-3, 0, 18);
    scene.decorate(block({3, 2.6f, 2.4f}, Sandstone), discAt);
    scene.place("I3Disc1Pickup", disc(1.1f, 0.3f, Brass, 16).tilted(-50), discAt.moved(0, 3.4f, 0))
        .item(L::itemKinds[L::Items::Disc2])
        .from(island)
        .touch(0.4f);
    scene.place("PottedPlant2", shrub(3), at.moved(9, 0, 10)).untouchable();
    for (const auto& [name, x, z] : {std::tuple{"barrel21", -8.0f, 6.0f}, {"barrel22", -10.5f, 5.0f}})
        props::barrel(scene, name, at.moved(x, 0, z)).untouchable();
}

/// A board of dice tiles: the places in rows and columns, the tiles on them, and beside it a plaque of the faces that
/// its places ask for.
void buildBoard(Prop& board, const View& close, const L::Board& look, std::string_view prefix, int columns,
                Vec3 origin = {}) {
    const int count = int(look.values.size());
    const int rows = count / columns;
    constexpr float Pitch = 1.7f, Size = 1.3f;
    const auto placeAt = [&](int place) {
        return origin + Vec3{(float(place % columns) - float(columns - 1) / 2) * Pitch,
                             (float(rows - 1) / 2 - float(place / columns)) * Pitch, -0.3f};
    };
    const auto dotAt = [](int dot) {
        constexpr Vec2 at[] = {{0, 0}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
        return at[dot];
    };
    for (int t = 0; t < count; ++t) {
        const bool dotted = look.values[std::size_t(t)] != 0;
        const std::string name = std::string(prefix) + std::to_string(t);
        // Thin, and apart from their neighbours by a wide enough gap, so that a tile that jumps is lifted clear of
        // the one it jumps over, and of the one it comes home beside, before it reaches either: the lifts are
        // smallest just as the tiles set off and come home.
        Prop& tile = board.place(name, box({Size, Size, 0.05f}, dotted ? Shell : theme().ink.shaded(0.7f), 0.02f),
                                 Spot(placeAt(t)));
        tile.from(close).touch();
        for (int dot = 0; dotted && dot < 5; ++dot) {
            const Vec2 d = dotAt(dot);
            tile.place(name + "Dot" + std::to_string(dot), disc(0.19f, 0.02f, theme().ink, 10),
                       {d.x * 0.36f, d.y * 0.36f, -0.02f})
                .untouchable();
        }
    }
    // The plaque of the faces wanted, place by place.
    Shape plaque = plate(float(columns) * 1.1f + 0.4f, float(rows) * 1.1f + 0.4f, 0.1f, theme().panel, 0.02f);
    for (int place = 0; place < count; ++place) {
        const Vec2 c{(float(place % columns) - float(columns - 1) / 2) * 1.1f,
                     (float(rows - 1) / 2 - float(place / columns)) * 1.1f};
        const int want = look.correctSums[std::size_t(place)];
        if (want < 0) {
            plaque += plate(0.9f, 0.9f, 0.04f, theme().ink.shaded(0.6f), 0).at(c.x, c.y, -0.06f);
            continue;
        }
        plaque += plate(0.9f, 0.9f, 0.04f, Shell, 0).at(c.x, c.y, -0.06f);
        for (const int dot : L::BPuzzleDotsOrder[std::size_t(want)]) {
            const Vec2 d = dotAt(dot);
            plaque += disc(0.12f, 0.04f, theme().ink, 8).at(c.x + d.x * 0.25f, c.y + d.y * 0.25f, -0.1f);
        }
    }
    board.decorate(plaque, origin + Vec3{float(columns) * Pitch / 2 + float(columns) * 0.55f + 0.8f, 0, -0.2f});
}

/// The third isle: the lever's base on the landing, the house whose door the key opens, and its three boards.
void buildIsland3(Scene& scene, View& car) {
    const Spot at = isle(L::Island3);
    scene.decorate(jetty(8, 10, 4), at.moved(0, 0.2f, 6).yawed(180));
    scene.place("island3catwalk", jetty(6, 20, 3), at.moved(-12, 0.2f, 6).yawed(90)).untouchable();
    View& island = scene.view("camIsland3", at.moved(0, 0, 4).position, at.moved(0, 6, 20).position);
    car.zoom("zoomIsland3", at.moved(0, 0.2f, 4).position,
             carAt(0.75f).moved(0, 0, -CarLength / 2 + 1.5f).position + Vec3{0, View::EyeHeight, 0});

    // The lever's base, from which the big door on the cable can be seen.
    const Spot baseAt = at.moved(-9, 0, 14).yawed(-40);
    Prop& base = scene.place("Lever_base",
                             block({6, 7, 2}, Sandstone) + box({6.6f, 0.6f, 2.6f}, SeaGreen, 0.05f).at(0, 7), baseAt);
    View& closeLever = base.closeUp("camIsland3lever", {8, 12}, Spot(0, 6, 0));
    base.from(closeLever).touchShape();
    scene.place("leverTarget", {}, baseAt.moved(0, 4, -1.2f)).untouchable();
    constexpr float Arm = 6;
    const float swing = std::min(base.fingerSwing(0.4f, Arm, {0, 4, -1.4f}), 150.0f);
    Prop& lever = base.place("Lever", disc(0.7f, 0.4f, Brass, 12), Spot(0, 4, -1.4f).rolled(-swing / 2));
    // The lever itself takes the touch, at its grip, so that it is the one dragged once it stands on its base.
    lever.swings(swing, towardsViewer)
        .heldAnywhere(Arm, towardsViewer)
        .from(closeLever)
        .touchShape(props::leverArm(Arm) + props::leverGrip().at(0, Arm) + disc(0.7f, 0.4f, Brass, 12));
    lever.place("leverPlaced", props::leverArm(Arm) + props::leverGrip().at(0, Arm), {}).untouchable();
    lever.place("leverCol", {}, {0, Arm, 0}).untouchable();
    base.decorate(props::swingGroove(Arm - 0.6f, -swing / 2, swing / 2), {0, 4, -1.05f});
    island.zoom("zoomIsland3lever");
    scene.via("camIsland3leverCinema", at.moved(-14, 10, -2).position, onWay(0, 6, -StationPitch * 3.5f).position);

    // The house, its door shut by the key's socket.
    const Spot front = at.moved(0, 0, 30);
    scene
        .place("island3house",
               episode5::wall(14, 16, 3).at(12.4f, 0).withMirror() + thatchRoof(34, 30, 8).at(0, 16, 12), front)
        .untouchable();
    Prop& footing = scene.place("DoorFooter", gateway(10.4f, 14), front);
    footing.untouchable();
    Prop& door = footing.place("island3door", block({10, 13.6f, 1}, theme().wood));
    door.glides({0, -13.6f, 0}).untouchable();
    Prop& socket = door.place("keyBase", props::socket(polygon(4, 0.7f)), Spot(0, 7, -0.6f));
    View& closeDoor = scene.view("camIsland3door", front.moved(0, 0, -16).position, front.moved(0, 7, 0).position);
    socket.from(closeDoor);
    socket.place("keyPlaced", props::key(polygon(4, 0.6f)).shape, Spot(0, 0, -0.3f)).untouchable();
    island.zoom("zoomIsland3door", front.moved(0, 0.1f, -12).position);

    // Inside: the first board ahead, the other two further in, each behind its slabs.
    const Spot hall = front.moved(0, 0, 10);
    View& cross0 = scene.view("camBcross0", hall.position, hall.moved(0, 6, 12).position);
    closeDoor.zoom("zoomBcross0", hall.moved(0, 0.1f, 2).position);
    scene.place("PuzzleSlabInside", block({30, 0.4f, 30}, theme().wood), hall.moved(0, 0, 12)).untouchable();
    scene.place("InteriorExtraWalls", episode5::wall(36, 16, 2), hall.moved(0, 0, 36)).untouchable();
    scene.place("Stairs_L", block({4, 3, 8}, theme().wood), hall.moved(-12, 0, 16)).untouchable();

    Prop& slabB1 = scene.place("slabB1", block({10, 10, 1}, Sandstone), hall.moved(-7, 0, 12).yawed(-20));
    slabB1.untouchable();
    View& closeB1 = slabB1.closeUp("camB1", {12, 6}, Spot(0.8f, 6.6f, 0));
    Prop& frameB1 = slabB1.place("B1frame", rim(rectangle(5.6f, 2.2f), 0.3f, 0.3f, SeaGreen), Spot(-1.6f, 6.8f, -0.6f));
    frameB1.orient(Vec3::up, towardsViewer).unit(40).untouchable();
    buildBoard(frameB1, closeB1, L::boardB1(), "B1Tile", 3);
    frameB1.decorate(props::buttonFrame(0.5f), {0, -2, 0});
    frameB1.place("B1Reset", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)), {0, -2, -0.05f})
        .from(closeB1);
    cross0.zoom("zoomB1");
    scene.via("camB1Cinema", hall.moved(4, 8, 8).position, hall.moved(6, 5, 22).position);

    const Spot inner = hall.moved(4, 0, 14);
    View& cross1 = scene.view("camBcross1", inner.moved(0, 0, -4).position, inner.moved(0, 6, 12).position);
    cross0.zoom("zoomBcross1", inner.moved(0.5f, 0.1f, 2).position);
    for (const auto& [board, camera, zoom, x, columns] :
         {std::tuple{"slabB2", "camB2", "zoomB2", -8.5f, 2}, std::tuple{"slabB3", "camB3", "zoomB3", 8.5f, 3}}) {
        const bool second = std::string_view(board) == "slabB2";
        Prop& slab = scene.place(board, block({11, 11, 1}, Sandstone), inner.moved(x, 1, 12).yawed(x * 3));
        // Tiles that jump on the third board pass over a tile between them, and sink deeper to go by.
        slab.orient(Vec3::up, towardsViewer).unit(second ? 40 : 100).untouchable();
        View& close = slab.closeUp(camera, {14, 11}, Spot(0.6f, 5.5f, 0));
        Prop& frame = slab.place(second ? "B2frame" : "B3frame", rim(rectangle(0.8f, 0.8f), 0.2f, 0.2f, SeaGreen),
                                 Spot(0, 1.2f, -0.6f));
        frame.untouchable();
        slab.decorate(rim(rectangle(float(columns) * 1.7f + 0.6f, 3 * 1.7f + 0.6f), 0.3f, 0.3f, SeaGreen),
                      {-1.6f, 6, -0.6f});
        Prop& holder = slab;
        (void)holder;
        buildBoard(slab, close, second ? L::boardB2() : L::boardB3(), second ? "B2Tile" : "B3Tile", columns,
                   {-1.6f, 6, -0.6f});
        frame
            .place(second ? "B2Reset" : "B3Reset", props::button(0.5f, glyphs::turnArrow(false, Shell).scaled(0.5f)),
                   {0, 0, -0.05f})
            .from(close);
        for (const auto& [half, side] :
             {std::pair{second ? "slabB2L" : "slabB3L", -1.0f}, std::pair{second ? "slabB2R" : "slabB3R", 1.0f}}) {
            // The covers go up into the roof, out of the way of the other board's.
            Prop& cover = slab.place(half, block({5.6f, 11, 0.6f}, Coral), Spot(side * 2.8f, 0.4f, -1.6f));
            cover.glides({0, 12, 0}).untouchable();
        }
        cross1.zoom(zoom);
    }
    scene.via("camB2Cinema", inner.moved(0, 8, 2).position, inner.moved(6, 6, 12).position);
    // The lever lies in a niche under the third board's plaque, barred until the board is solved.
    const Spot slabB3 = scene["slabB3"].world(Spot(4, 1.9f, -0.6f));
    scene.decorate(rim(rectangle(4.6f, 1.6f), 0.25f, 0.3f, SeaGreen), slabB3);
    scene
        .place("leverPickup", props::leverArm(3.6f) + props::leverGrip().at(0, 3.6f),
               slabB3.moved(-1.8f, 0, -0.2f).rolled(90))
        .item(L::itemKinds[L::Items::Lever])
        .from(scene.destination("zoomB3"))
        .touch(0.3f);
    scene.place("B3lock0", box({4.4f, 0.5f, 0.5f}, Brass, 0.05f), slabB3.moved(0, 0, -0.9f))
        .slides({0, 2.4f, 0})
        .untouchable();
}

/// The last isle: the disc by the way, the slab of three rows of buttons and the slots of the discs, and the portal,
/// which rises out of its pit.
void buildIsland4(Scene& scene, View& car) {
    const Spot at = isle(L::Island4);
    scene.decorate(jetty(8, 10, 4), at.moved(0, 0.2f, 6).yawed(180));
    View& island = scene.view("camIsland4", at.moved(0, 0, 6).position, at.moved(0, 6, 24).position);
    car.zoom("zoomIsland4", at.moved(0, 0.2f, 4).position,
             carAt(1).moved(0, 0, -CarLength / 2 + 1.5f).position + Vec3{0, View::EyeHeight, 0});
    scene.decorate(block({3, 2.6f, 2.4f}, Sandstone), at.moved(5, 0, 14));
    scene.place("I3Disc2Pickup", disc(1.1f, 0.3f, Brass, 16).tilted(-50), at.moved(5, 3.4f, 14))
        .item(L::itemKinds[L::Items::Disc3])
        .from(island)
        .touch(0.4f);
    scene.place("PottedPlant3", shrub(6), at.moved(-10, 0, 14)).untouchable();
    for (const auto& [name, x, z] : {std::tuple{"barrel23", 9.0f, 6.0f}, {"barrel24", 11.5f, 8.0f}})
        props::barrel(scene, name, at.moved(x, 0, z)).untouchable();

    const Spot slabAt = at.moved(-8, 0, 22).yawed(-25);
    Prop& slab = scene.place("I3slab", block({11, 15.4f, 1.2f}, Sandstone), slabAt);
    View& close = slab.closeUp("camI3", {11.5f, 15.4f}, Spot(0, 7.8f, 0));
    island.zoom("zoomI3");
    // At the top the slots, which sink once the three discs are in and bare a plaque of the buttons to press, its rows
    // as the rows of buttons stand below it.
    constexpr float RowPitch = 1.3f, ButtonPitch = 1.05f, SlotsY = 13, RowsY = 4.4f;
    Shape answer = plate(8.6f, 2.4f, 0.1f, theme().panel, 0.02f);
    const std::span<const int> rows[] = {L::FinalPuzzleCorrect1, L::FinalPuzzleCorrect3, L::FinalPuzzleCorrect2};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i)
            answer += (rows[row][std::size_t(i)] ? disc(0.26f, 0.06f, Brass, 10) : disc(0.12f, 0.04f, theme().ink, 8))
                          .at(-3.7f + ButtonPitch * float(i), 0.7f - 0.7f * float(row), -0.08f);
    slab.decorate(answer, {0, SlotsY, -0.65f});
    Prop& slots = slab.place("I3slots",
                             box({8.8f, 2.6f, 0.5f}, theme().wood, 0.05f) +
                                 rim(rectangle(8.8f, 2.6f), 0.2f, 0.2f, SeaGreen).at(0, 0, -0.25f),
                             Spot(0, SlotsY, -1.1f));
    slots.glides({0, -2.2f, 0}).from(close).touchShape();
    for (int k = 0; k < 3; ++k) {
        slots.decorate(props::buttonFrame(0.8f), {-2.6f + 2.6f * float(k), 0, -0.3f});
        slots
            .place(numbered("I3Disc", k) + "Placed", disc(0.8f, 0.3f, Brass, 16),
                   Spot(-2.6f + 2.6f * float(k), 0, -0.4f))
            .orient(Vec3::right, Vec3::right)
            .from(close)
            .touchShape();
    }
    scene.place("I3slotsTarget", {}, slabAt.moved(0, SlotsY, -1.6f)).untouchable();
    // Below, the three rows, which the handle under them carries past the arrow: at its start the first, half way
    // the third, at its end the second.
    slab.decorate(glyphs::triangle(Brass).rolled(-90).scaled(0.5f), {-4.9f, RowsY + RowPitch, -0.7f});
    Prop& rowsPanel =
        slab.place("I3triangle", plate(9, 3 * RowPitch + 0.4f, 0.2f, theme().panel, 0.02f), Spot(0.3f, RowsY, -0.7f));
    rowsPanel.slides({0, 2 * RowPitch, 0}).untouchable();
    // The rows from the top: the first, the third and the second.
    constexpr int rowNumbers[] = {0, 2, 1};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i) {
            const Vec3 cell{-3.7f + ButtonPitch * float(i), RowPitch - RowPitch * float(row), -0.15f};
            rowsPanel.decorate(props::buttonFrame(0.4f), cell);
            rowsPanel
                .place("I3button" + std::to_string(rowNumbers[row]) + "_" + std::to_string(i), props::button(0.4f),
                       Spot(cell))
                .from(close);
        }
    const float travel = std::min(slab.fingerTravel(0.4f, Spot(0, 1.2f, -0.7f), Vec3::right), 8.0f);
    slab.decorate(props::groove({travel, 0}, 3), {-travel / 2, 1.2f, -0.7f});
    slab.place("I3handle", props::handle({travel, 0}), Spot(-travel / 2, 1.2f, -0.9f))
        .slides({travel, 0, 0})
        .from(close);
    slab.untouchable();
    scene.via("camI3Cinema", at.moved(4, 14, 4).position, at.moved(10, 2, 40).position);

    // The portal's pit, out of which its base rises.
    const Spot pit = at.moved(10, -4, 44);
    View& door = scene.view("camIsland4door", at.moved(9, 0, 10).position, pit.moved(0, 8, 0).position);
    island.zoom("zoomIsland4door", at.moved(9, 0.1f, 12).position);
    scene.place("portalBaseFrame", rim(rectangle(34, 30), 2, 4.2f, Sandstone).laidFlat(), pit.moved(0, 4, 0))
        .untouchable();
    Prop& base = scene.place("portalBase", block({30, 4, 26}, Sandstone), pit);
    base.glides({0, 4, 0}).untouchable();
    View& court = scene.view("camPortal", pit.moved(0, 0, -14).position + Vec3{0, 4, 0}, pit.moved(0, 12, 4).position);
    episode5::portal(court, pit.moved(0, 4, 4));
    door.zoom("zoomPortal", pit.moved(0, 4.1f, -18).position);
}

} // namespace

template <>
void buildLevelScene<151>() {
    Scene scene(151, Level151::bindings, Level151::zooms, morning);
    buildLand(scene);
    View& start = buildBeach(scene);
    View& car = buildCable(scene, start);
    View& closeA2 = buildIsland1(scene, car);
    buildCourt(scene, closeA2);
    buildIsland2(scene, car);
    buildIsland3(scene, car);
    buildIsland4(scene, car);
    scene.finish();
}

} // namespace tolvane
