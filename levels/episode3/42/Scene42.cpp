#include "engine/math/Random.h"
#include "levels/episode3/42/Level42.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>
#include <cmath>

// A court at the foot of a frozen fall above the inlet, where the builders hauled their stone up a cliff of slate by
// copper pulleys. Two pulleys on the gate haul it open; up the ladders on a gallery lies a copper disc, which opens the
// first door in the cliff and then rides down a track on the second, held by four rings until they are pulled out.
// Behind it, a chamber shows how the four columns of the court must stand to raise the key's holder from its floor,
// and the gallery's three levers raise the three steps of a stair to the shelf where the portal stands. The third
// column is the handle of a pump, and pumping it long enough lifts a small door at the cliff's foot.
namespace tolvane {
namespace {

using namespace solids;

constexpr float StartZ = 24, GateZ = 0, CourtViewZ = -4, ColumnsZ = -30, CliffZ = -64;
constexpr float GateWidth = 12, GateHeight = 15;
/// The shelf of rock at the court's far left, on which the portal stands, and the stair of three steps that climbs
/// to it from the gate's side.
constexpr float ShelfFront = -38, ShelfLeft = -48, ShelfRight = -4, ShelfHeight = 12;
constexpr float StairX = -12, StairWidth = 6, StairDepth = 8;
constexpr float StairZ[] = {-18, -26, -34};
constexpr float PortalX = -40, PortalZ = -53, PortalViewX = -14;
/// The cliff's right-hand doors, the chamber behind them and the gallery above them.
/// They are the front of the builders' hauling house, built against the cliff, whose roof is the gallery.
constexpr float DoorX = 24, DoorWidth = 10, DoorHeight = 14, HouseFront = -40, HouseBack = -62, HouseWidth = 16;
/// The gallery's hoist platform juts out over the court towards the stair, and the ladder climbs beside the doors.
constexpr float GalleryHeight = 16, LadderX = DoorX + DoorWidth / 2 + 1.6f, PlatformX = 10, PlatformZ = -45;
/// The columns stand in a row across the court, the first on the left; each rises this far from its basin.
constexpr float ColumnX[] = {-1.5f, 3, 7.5f, 12};
/// The disc's track on the second door: how far the disc falls from the top, and the ring that holds it at each stop.
constexpr float TrackTop = 12.5f, TrackFall = 10;
/// The small door that the pump lifts, and the boulder that hides the second note.
constexpr float SecretX = 9, RockX = 22, RockZ = -24;

/// Snow is coming in off the sea: a low grey sky that casts almost no shadow, and the court half lost in the fall.
Theme snowSky() {
    Theme colors = episode3::frost;
    colors.zenith = Color::hex(0x76838f);
    colors.horizon = Color::hex(0xc9d0d6);
    colors.sun = {0.34f, 0.35f, 0.37f};
    colors.skyLight = {0.72f, 0.77f, 0.84f};
    colors.groundLight = {0.62f, 0.66f, 0.72f};
    colors.sunDirection = {0.2f, 0.8f, 0.45f};
    colors.fogDensity = 0.0055f;
    colors.clouds = 0.9f;
    return colors;
}

/// The pips that number a column, a stair and its lever, and a column's place on the chamber's carving.
using episode3::pips;

/// A copper pulley wheel on an axle, its face towards the viewer.
Shape pulleyWheel(float radius) {
    return episode3::gear(radius, 12, 0.8f, episode3::Verdigris, radius * 0.45f) +
           disc(radius * 0.3f, 1.2f, shining(episode3::Brass)).tilted(90).at(0, 0, -0.2f);
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, -20}, 260, 42);
    // The coast falls away behind the gate to the inlet, frozen far below.
    land.chasm({ahead(-600, -40, StartZ + 90), ahead(0, -40, StartZ + 110), ahead(600, -40, StartZ + 100)}, 160);
    land.pad(ahead(0, 0, StartZ - 4), 40, 44).pad(ahead(4, 0, (GateZ + CliffZ) / 2), 80, 74);
    land.path({ahead(-4, 0, StartZ + 40), ahead(0, 0, StartZ), ahead(0, 0, GateZ)});
    scene.decorate(episode3::dress(land, 30));
    scene.decorate(buildings::paving(54, 58, theme().stone.shaded(0.9f)), onWay(4, 0.05f, (GateZ + CliffZ) / 2 - 2));
    scene.decorate(box({1600, 0.4f, 500}, glass(episode3::Ice, 0.6f), 0.1f), onWay(0, -39.5f, StartZ + 300));
    episode3::sky(scene, north, 5);
    scene.emit(episode3::snowfall(90), onWay(0, 40, -20));
    // Thicker about the gate and the court, where it is seen against the slate.
    ParticleSettings heavy = episode3::snowfall(45);
    heavy.rate = 110;
    scene.emit(heavy, onWay(0, 30, -10));
    ambience::birds(scene, onWay(-20, 80, -120), 30, theme().ink);
}

/// The cliff of slate that closes the court, with the frozen fall in its middle and the builders' hauling gear at its
/// lip: a beam of copper and two great wheels over which their ropes ran.
void buildCliff(Scene& scene) {
    const Spot foot = onWay(0, 0, CliffZ);
    scene.decorate(landforms::cliff(150, 52, 42).at(0, 0, -2) + episode3::frozenFall(14, 40, 3).at(2, 48, -1) +
                       episode3::frozenFall(8, 22, 4).at(-30, 44, -1) + episode3::iceBlock({12, 4, 8}).at(2, 0, -4),
                   foot);
    for (float x : {-4.0f, 20.0f})
        scene.decorate(
            pulleyWheel(3.4f).at(x, 44, -3) + box({0.6f, 0.6f, 3}, episode3::Verdigris, 0.1f).at(x, 44, -1.5f), foot);
    scene.decorate(box({30, 1.2f, 1.4f}, episode3::Verdigris.shaded(0.8f), 0.1f).at(8, 44, -2.5f) +
                       rod({-4, 40.6f, -3.4f}, {-4, 8, -3.4f}, 0.18f, theme().wood.shaded(0.7f)) +
                       rod({20, 40.6f, -3.4f}, {21, 26, -3.4f}, 0.18f, theme().wood.shaded(0.7f)),
                   foot);
    // The court's right-hand side is a wall of slabs, and the gate's wall closes it behind.
    scene.decorate(episode3::wall(64, 14, 5).yawed(90), onWay(36, 0, (GateZ + CliffZ) / 2));
}

/// The landing before the court's gate: the harbour gate between two bastions, and a pulley on each bastion that
/// hauls it up by a rope. The two handles are pulled apart.
void buildGate(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, GateZ);
    scene.decorate((episode3::wall(30, 13, 5).at(GateWidth / 2 + 7 + 15, 0, 1)).withMirror() +
                       episode3::bastionGate(GateWidth, GateHeight + 0.6f),
                   at);
    Prop& gate = scene.place("doorStart", props::door(GateWidth, GateHeight), at.moved(0, 0, 0.3f));
    gate.glides({0, GateHeight - 1, 0}).untouchable();
    start.zoomArea("courtyardZoom", at.moved(0, GateHeight / 2, 2), {GateWidth, GateHeight, 3});

    constexpr float GripY = 5.5f, GripFrom = GateWidth / 2 - 2.5f;
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        const std::string name = left ? "leftPulley" : "rightPulley";
        const Spot grip = at.moved(side * GripFrom, GripY, -6);
        Prop& handle = scene.place(
            name, box({1.2f, 2.4f, 0.9f}, Accent, 0.2f) + ring(0.4f, 0.7f, 0.3f, Accent, 12).at(0, 1.6f), grip);
        handle.from(start);
        const float pull = std::min(handle.fingerTravel(Level42::PulleyGain, {}, Vec3::right), 8.0f);
        // The wheel high on the tower, the rope down from it, and the handle that runs out along a copper rail.
        scene.decorate(pulleyWheel(1.6f).at(side * (GateWidth / 2 + 1.6f), GateHeight + 2, -2.6f) +
                           rod({side * (GateWidth / 2 + 1.6f), GateHeight + 0.4f, -2.6f},
                               {side * GripFrom, GripY + 2.2f, -6}, 0.12f, theme().wood.shaded(0.7f)) +
                           box({pull + 2, 0.35f, 0.5f}, episode3::Verdigris, 0.05f)
                               .at(side * (GripFrom + pull / 2), GripY - 0.9f, -5.8f) +
                           glyphs::chevron(episode3::Verdigris)
                               .rolled(left ? 90 : -90)
                               .scaled(1.2f)
                               .at(side * (GripFrom + pull * 0.6f), GripY + 2.4f, -6),
                       at);
        handle.slides({side * pull, 0, 0}).touch({2.4f, 3.6f, 2}, {0, 0.5f, 0});
        // A wider hold behind the handle, for a finger that misses it a little.
        scene.place(name + "Area", {}, grip).from(start).touch({3.6f, 5, 2}, {0, 0.5f, 1.2f});
    }

    // The hauliers' stores by the left bastion: a crate roped shut under a second, a coil of their rope in the snow,
    // and a page left on the lower crate's lid.
    const Spot stores = onWay(-4.6f, 0, StartZ - 16).yawed(-15);
    const Color hemp = Color::hex(0xb09a74);
    scene.decorate(buildings::crate(3.4f) + buildings::crate(2.4f).yawed(25).at(-2.2f, 0, 3) +
                       box({3.5f, 3.5f, 0.3f}, hemp, 0.05f).at(0, 1.67f, 0) +
                       box({0.3f, 3.5f, 3.5f}, hemp, 0.05f).at(0, 1.67f, 0) +
                       ring(0.55f, 1.1f, 0.35f, hemp, 12).tilted(90).at(-2.2f, 2.5f, 3) +
                       episode3::drift(6, 2).scaled({1, 0.4f, 1}).at(-1, 0, 2.4f),
                   stores);
    // Touched on the sheet, whose box, tilted with it, would reach over the left pulley's handle.
    scene.place("note1", props::note(), stores.moved(0.8f, 3.5f, -0.4f).yawed(10).tilted(80))
        .untouchable()
        .touchShape()
        .from(start);
    scene.decorate(episode3::fir(5).at(-20, 0, 6) + episode3::fir(6).at(22, 0, 10) + nature::boulders(7).at(18, 0, -2),
                   onWay(0, 0, StartZ - 8));
    // A jar of the stores, set out before the right bastion, in front of and below the right pulley's hold.
    props::pot(scene, "pot1", onWay(5.5f, 0, GateZ + 9)).from(start);
}

/// The stair of three steps up to the shelf: each rises in its shaft by a lever on the gallery.
void buildStair(Scene& scene, View& court) {
    // The shelf, faced with slate and bound in copper at its lip.
    const Spot shelf = onWay((ShelfLeft + ShelfRight) / 2, 0, ShelfFront);
    scene.decorate(block({ShelfRight - ShelfLeft, ShelfHeight, 30}, theme().rock).at(0, 0, 15) +
                       episode3::copperBand(ShelfRight - ShelfLeft).at(0, ShelfHeight - 1, -0.05f) +
                       episode3::drift(20, 11).at(-10, ShelfHeight, 8),
                   shelf);
    for (int i = 0; i < 3; ++i) {
        const Spot shaft = onWay(StairX, 0, StairZ[i]);
        scene.decorate(rim(rectangle(StairWidth + 0.4f, StairDepth + 0.4f), 0.5f, 0.2f, theme().trim).tilted(90),
                       shaft);
        // Beside each shaft, on the side that the gallery sees, a gauge of its three heights over the paving, as the
        // columns have theirs, so that how high each step stands can be read from above as from the court.
        Shape gauge = box({0.5f, ShelfHeight + 0.6f, 0.5f}, theme().trim, 0.05f);
        for (int height = 1; height <= 3; ++height)
            gauge += box({1.2f, 0.25f, 0.8f}, episode3::Brass, 0.05f).at(0, ShelfHeight * float(height) / 3 - 0.12f);
        scene.decorate(gauge, shaft.moved(StairWidth / 2 + 1.1f, 0, 0));
        // Each step wears its number in pips on the face that the court sees, and in large pips on a tread that
        // stands just out of the paving while the step lies sunk, so that the gallery sees down on the three
        // shafts and the same pips as its levers'.
        constexpr float Tread = 0.5f;
        Prop& step =
            scene.place(numbered("stairs", i + 1),
                        block({StairWidth, ShelfHeight, StairDepth}, theme().stone) +
                            block({StairWidth, Tread, StairDepth}, theme().trim).at(0, ShelfHeight) +
                            episode3::copperBand(StairWidth).at(0, ShelfHeight - 0.8f, -StairDepth / 2 - 0.05f) +
                            pips(i + 1, 0.5f).at(0, ShelfHeight - 2.2f, -StairDepth / 2 - 0.1f) +
                            pips(i + 1, 1.5f).laidFlat().at(0, ShelfHeight + Tread + 0.02f, 0),
                        shaft.moved(0, -ShelfHeight, 0));
        step.glides({0, ShelfHeight, 0}).untouchable();
    }
    // The way up leads nowhere until the three steps make a stair: till then its mark stands grey.
    accentSpentWhen(court.zoom("stairsZoom", ahead(StairX, 0, StairZ[0] + 7)),
                    [&stair = LevelBase42::stairs1] { return stair && !Level42::stairsSet(); });
    scene.via("camViaStairs", ahead(StairX, ShelfHeight * 0.66f + 12, StairZ[1]), ahead(StairX, 14, ShelfFront - 10));
    scene.via("camPortalBottom", ahead(StairX, ShelfHeight + 12, ShelfFront - 4),
              ahead(PortalX, ShelfHeight + 8, PortalZ));
}

/// The portal on the shelf, at the cliff's foot, facing the court across the shelf.
void buildPortal(Scene& scene, const View& court) {
    View& view =
        scene.view("camPortal", ahead(PortalViewX, ShelfHeight, PortalZ), ahead(PortalX, ShelfHeight + 9, PortalZ));
    episode3::portal(view, Spot(ahead(PortalX, ShelfHeight, PortalZ)).facing(east),
                     {.socket = "portalKeyPlace", .placedKey = "portalKeyPlaced", .through = "camThroughPortal"});
    // The key, once home, turns a small copper vane on its head to and fro.
    scene["portalKeyPlaced"]
        .place("pumpPlaced", box({0.3f, 1.6f, 0.2f}, shining(episode3::Brass), 0.05f).at(0, 0.8f), {0, 0, -0.6f})
        .swings(60, Vec3::forward)
        .untouchable();
    // The jar on the shelf stands in plain sight of the court, and breaks at a tap from there as from the shelf.
    props::pot(scene, "pot3", onWay(PortalViewX - 8, ShelfHeight, PortalZ - 9)).from(view).alsoFrom(court);
}

/// The four columns across the court, each rising from its basin to five stops marked on its gauge; the third works a
/// pump, whose pipe runs to a small door at the cliff's foot.
void buildColumns(Scene& scene, View& court) {
    constexpr std::array<Element* const*, 4> columnFields{&LevelBase42::column1, &LevelBase42::column2,
                                                          &LevelBase42::column3, &LevelBase42::column4};
    for (int i = 0; i < 4; ++i) {
        const Spot basin = onWay(ColumnX[i], 0, ColumnsZ);
        // The column's number is cast in pips on its head.
        Prop& column =
            scene.place(numbered("column", i + 1),
                        episode3::column(4.2f, 2.6f) + box({1.6f, 0.8f, 0.4f}, Accent, 0.1f).at(0, 3.2f, -1.45f) +
                            pips(i + 1, 0.45f).at(0, 2.2f, -1.4f),
                        basin.moved(0, 0.2f, 0));
        column.from(court);
        const float rise = std::min(column.fingerTravel(Level42::ColumnGain, {0, 4, 0}), 8.0f);
        // A box for the finger over its body, and its own shape up to the brass ball on its roof, which stands over
        // the box, and no further over what lies beyond.
        column.slides({0, rise, 0}).touch({3.4f, 6, 3.4f}, {0, 2.2f, 0}).touchShape();
        // A column rises and sinks only at a drag up or down: a tap shows the two ways over its roof and before its
        // basin.
        const Shape way = glyphs::chevron(theme().panel).scaled(1.6f);
        showOnTap(
            column.attach(numbered("column", i + 1) + "Ways", way.at(0, 7.2f) + way.rolled(180).at(0, 0.5f, -2.6f)),
            *columnFields[std::size_t(i)]);
        scene.decorate(prism(8, 2.2f, 1, theme().trim, 0.2f) +
                           box({0.5f, rise + 4, 0.5f}, theme().trim, 0.05f).at(2.4f, 0, 0),
                       basin);
        for (int stop = 0; stop < 5; ++stop)
            scene.decorate(box({1, 0.25f, 0.7f}, episode3::Brass, 0.05f),
                           basin.moved(2.4f, 4 + rise * float(stop) / 4, 0));
    }
    // The third column is the pump's handle: a glass in its foot fills as it is worked, and is full as the small door
    // at the cliff's foot opens, so that one who sets the columns sees that this one does something more.
    Prop& pumpColumn = scene[numbered("column", 3)];
    constexpr float GlassWidth = 1.3f, GlassY = 2.1f, GlassZ = -1.62f;
    pumpColumn.decorate(plate(GlassWidth + 0.2f, 0.5f, 0.1f, theme().panel, 0.04f).at(0, GlassY - 0.25f, GlassZ));
    // The fill grows from the glass's left end.
    growWith(pumpColumn.attach("pumpGlass", box({GlassWidth, 0.3f, 0.1f}, Energy, 0).at(GlassWidth / 2, -0.15f),
                               {-GlassWidth / 2, GlassY, GlassZ - 0.1f}),
             [&door = LevelBase42::doorSecret] {
                 constexpr float Full = Level42::PumpSlack + Level42::SecretDoorOpensAt / Level42::PumpGain;
                 return door && LevelBase::wasStamped(door) ? 1.0f : Level42::totalPumped / Full;
             },
             {0, 1, 1});
    // The pump's pipe from the third column's basin to the hidden door.
    scene.decorate(buildings::pipe({ahead(ColumnX[2], 0.4f, ColumnsZ - 2.2f), ahead(SecretX, 0.4f, CliffZ + 3)}, 0.4f,
                                   episode3::Verdigris));
    const Spot niche = onWay(SecretX, 0, CliffZ + 1.2f);
    // A niche framed in slate, shut by the small door that the pump lifts.
    scene.decorate(
        block({1.2f, 6.4f, 2}, theme().trim).at(2.4f, 0).withMirror() + block({6, 1.8f, 2}, theme().trim).at(0, 4.6f) +
            plate(3.8f, 4.6f, 0.3f, theme().panel).at(0, 2.3f, 1) + episode3::copperBand(6).at(0, 5.4f, -1.05f),
        niche.moved(0, 0, 0.6f));
    Prop& door = scene.place("doorSecret", block({3.6f, 4.2f, 0.6f}, theme().stone), niche.moved(0, 0.4f, -0.5f));
    door.glides({0, 4, 0}).untouchable();
    scene.place("note3", props::note(), niche.moved(0, 1.4f, 0.2f).tilted(10)).from(court);
}

/// The builders' hauling house against the cliff: slabs of slate under a flat roof with a parapet, which is the
/// gallery, and two drum towers at its front corners.
void buildHouse(Scene& scene) {
    const Spot front = onWay(DoorX, 0, HouseFront);
    constexpr float Depth = HouseFront - HouseBack, Side = (HouseWidth - DoorWidth) / 2;
    scene.decorate(
        episode3::wall(Side + 1, GalleryHeight, 3).at(DoorWidth / 2 + Side / 2, 0, 1.5f).withMirror() +
            box({DoorWidth + 1, GalleryHeight - DoorHeight - 0.6f, 3}, theme().stone, 0.2f)
                .at(0, DoorHeight + 0.6f, 1.5f) +
            episode3::copperBand(DoorWidth + 1).at(0, DoorHeight + 0.2f, -0.05f) +
            block({2.5f, GalleryHeight, Depth}, theme().stone).at(HouseWidth / 2 + 0.25f, 0, Depth / 2).withMirror() +
            block({HouseWidth + 3, 1.2f, Depth + 2}, theme().trim).at(0, GalleryHeight - 1.2f, Depth / 2) +
            block({HouseWidth + 3, 0.4f, Depth}, theme().trim).at(0, -0.3f, Depth / 2) +
            episode3::drumTower(2.6f, GalleryHeight + 5).at(HouseWidth / 2 + 1.5f, 0, Depth).withMirror(),
        front);
}

/// The disc's track on the second door, with its four rings, and the outer door before it with the disc's socket
/// beside.
void buildDoors(Scene& scene, View& court) {
    const Spot at = onWay(DoorX, 0, HouseFront);
    View& view =
        scene.view("camRightDoor", ahead(DoorX - 1.5f, 0, HouseFront + 22), ahead(DoorX - 0.5f, 7.5f, HouseFront));
    court.zoom("rightDoorZoom", ahead(DoorX - 2, 0, HouseFront + 7));
    const Spot socket = at.moved(-DoorWidth / 2 - 2, 5, -2.4f);
    scene.decorate(block({2.6f, 6.4f, 2.4f}, theme().stone) + episode3::copperBand(2.6f).at(0, 5.6f, -1.25f),
                   socket.moved(0, -5, 1.2f));
    Prop& weightPlace = scene.place("weightPlace", props::socket(polygon(16, 1.1f)), socket.moved(0, 0.6f, 0));
    weightPlace.from(view);

    Prop& inner = scene.place("doorRight2", props::door(DoorWidth, DoorHeight), at.moved(0, 0, 1.6f));
    inner.glides({DoorWidth - 0.5f, 0, 0}).untouchable();
    inner.decorate(
        box({1.4f, TrackFall + 2.6f, 0.3f}, theme().panel, 0.05f).at(0, TrackTop - TrackFall - 1.8f, -0.35f));
    Prop& mover = inner.place("ringMover", box({1.8f, 0.5f, 0.6f}, episode3::Verdigris, 0.1f), {0, TrackTop, -0.7f});
    mover.slides({0, -TrackFall, 0}).untouchable();
    Prop& weightPlaced =
        mover.place("weightPlaced", disc(1, 0.4f, episode3::Verdigris).tilted(90).at(0, 1.1f, -0.2f) +
                                        disc(0.4f, 0.5f, shining(episode3::Brass)).tilted(90).at(0, 1.1f, -0.25f));
    weightPlaced.untouchable();
    accentSpentOnceShown(weightPlace, weightPlaced);
    for (int i = 0; i < 4; ++i) {
        const float y = TrackTop - TrackFall * Level42::sliderMins[std::size_t(i)] - 0.9f;
        const float way = Level42::RingGains[std::size_t(i)] > 0 ? -1.0f : 1.0f;
        Prop& ring = inner.place(numbered("sliderRing", i + 1),
                                 rod({-1.2f, 0, 0}, {1.2f, 0, 0}, 0.15f, theme().metal) +
                                     solids::ring(0.35f, 0.7f, 0.3f, Accent, 12).yawed(90).at(way * 1.6f, 0, 0),
                                 {0, y, -0.8f});
        ring.from(view);
        const float pull = std::min(ring.fingerTravel(Level42::RingGains[std::size_t(i)], {}, Vec3::right), 6.0f);
        ring.slides({way * pull, 0, 0}).touch({3.6f, 1.4f, 1.2f}, {way * 1.2f, 0, 0});
    }

    Prop& outer = scene.place("doorRight1", props::door(DoorWidth, DoorHeight), at.moved(0, 0, -0.2f));
    outer.glides({-DoorWidth + 0.5f, 0, 0}).touch();
    Prop& snow = scene.attach("T3SnowDrop", {}, at.moved(0, DoorHeight + 0.4f, -1));
    snow.object().add<ParticleSystem>(episode3::snowDrop(DoorWidth, 3));
    // Behind the rings, which the inner door carries aside as it opens.
    view.zoomArea("insideRightZoom", at.moved(0, DoorHeight / 2, 2.2f), {DoorWidth, DoorHeight, 2});
}

/// Inside the house: a carving of the four columns at their steps, and the holder of the key under two hatches in
/// the floor before it.
void buildChamber(Scene& scene) {
    const Spot back = onWay(DoorX, 0, HouseBack);
    // Seen from well inside the doors, whose leaves slide along the front wall.
    View& view = scene.view("camHint", ahead(DoorX, 0, HouseFront - 4), ahead(DoorX, 5, HouseBack));
    // The carving: four columns standing at their steps over the holder, inlaid in bright copper on a pale slate face
    // so that it reads in the chamber's half light.
    Prop& carving = scene.place("hintZoom", {}, back.moved(0, 8, -0.6f)).untouchable();
    // Each column stands on the brass line, its pips over its head, and a faint line is scratched across the carving
    // at each of the five steps, so that the steps can be counted.
    constexpr float Foot = -3.4f, StepRise = 1.4f;
    carving.decorate(plate(12, 9, 0.3f, theme().stone.shaded(1.25f), 0.1f).at(0, 0.5f, 0));
    for (int step = 0; step < 5; ++step)
        carving.decorate(box({11, 0.08f, 0.1f}, theme().ink, 0.01f).at(0, Foot + 1 + StepRise * float(step), -0.32f));
    for (int i = 0; i < 4; ++i) {
        const float height = 1 + StepRise * float(Level42::ColumnSteps[std::size_t(i)]);
        const float x = -4.5f + 3 * float(i);
        carving.decorate(
            box({1.6f, height, 0.2f}, shining(episode3::Verdigris), 0.05f).at(x, Foot + height / 2, -0.4f) +
            glyphs::pips(i + 1, shining(episode3::Brass)).scaled(0.75f).at(x, Foot + height + 0.6f, -0.42f));
    }
    carving.decorate(box({11, 0.15f, 0.2f}, shining(episode3::Brass), 0.02f).at(0, Foot, -0.4f));

    const Spot pit = onWay(DoorX, 0, HouseBack + 6);
    for (float side : {-1.0f, 1.0f}) {
        // Each hatch holds the sunk holder's whole front under its collider, so that nothing of it can be touched past
        // the hatches before they open.
        Prop& hatch = scene.place(side < 0 ? "hintDoorLeft" : "hintDoorRight",
                                  box({2.6f, 0.4f, 5}, theme().stone, 0.1f) +
                                      box({0.3f, 0.1f, 4.4f}, episode3::Verdigris, 0.02f).at(-side * 1.1f, 0.4f, 0),
                                  pit.moved(side * 1.3f, 0.05f, 0));
        hatch.from(view).glides({side * 2.6f, 0, 0}).touch({2.6f, 5.6f, 5}, {0, -2.4f, 0});
    }
    Prop& holder = scene.place(
        "portalHolderRiser",
        // A slate box open at the front, where the small door shuts the key in.
        block({2.6f, 1, 2.6f}, theme().stone) + block({2.6f, 0.6f, 2.6f}, theme().stone).at(0, 4) +
            block({0.3f, 3, 2.6f}, theme().stone).at(1.15f, 1).withMirror() +
            block({2.6f, 3, 0.4f}, theme().stone).at(0, 1, 1.1f) + episode3::copperBand(2.6f).at(0, 4, -1.35f),
        pit.moved(0, -5, 0));
    holder.glides({0, 5, 0}).untouchable();
    // The holder's rise also lifts a lantern out of a slot behind the columns, by the chain that runs under the court,
    // so that the court itself shows that the columns stand right. Its place is given on the holder, from the pit.
    constexpr float LightX = (ColumnX[1] + ColumnX[2]) / 2, LightZ = ColumnsZ - 3.5f, LightSunk = 5.2f;
    holder.decorate(rod({0, 0, 0}, {0, 1.6f, 0}, 0.2f, episode3::Verdigris) + buildings::lantern().at(0, 1.5f),
                    Spot(LightX - DoorX, 5 - LightSunk, (HouseBack + 6) - LightZ));
    scene.decorate(rim(rectangle(2.4f, 2.4f), 0.3f, 0.1f, theme().trim).tilted(90), onWay(LightX, 0.05f, LightZ));
    holder.place("item_Portal", props::portalKey(), Spot(0, 1.3f, -0.2f))
        .item(Level42::itemKinds[Level42::Items::PortalKey])
        .from(view)
        // Touched on the key: a box in the turned axes of its slot would reach over the open hatches.
        .untouchable()
        .touchShape();
    // The small door slides aside only, out of the holder to the left as the chamber sees it: arrows on its face
    // point the way.
    Prop& smallDoor = holder.place("portalSmallDoor",
                                   plate(2.2f, 3, 0.2f, Accent, 0.05f) +
                                       glyphs::chevron(theme().ink).rolled(-90).scaled(0.8f).at(-0.3f, 0.2f, -0.25f) +
                                       glyphs::chevron(theme().ink).rolled(-90).scaled(0.8f).at(0.4f, 0.2f, -0.25f),
                                   {0, 1.0f, -1.4f});
    smallDoor.from(view);
    const float slide = std::min(smallDoor.fingerTravel(Level42::SmallDoorGain, {}, Vec3::right), 4.0f);
    smallDoor.slides({-slide, 0, 0}).touch();
    // A tap, which slides nothing, makes its arrows beat larger.
    const Shape aside = glyphs::chevron(theme().ink).rolled(-90).scaled(1.2f);
    showOnTap(smallDoor.attach("portalSmallDoorWay", aside.at(-0.3f, 0.2f, -0.3f) + aside.at(0.45f, 0.2f, -0.3f)),
              LevelBase42::portalSmallDoor);
}

/// The gallery on the house's roof: the disc on a block, and on its parapet three levers, each in line with the stair
/// that it raises.
void buildGallery(Scene& scene, View& court) {
    const Vec3 eye = ahead(DoorX - 3, GalleryHeight + 12, PlatformZ - 2);
    const Vec3 stairMiddle = ahead(StairX, 6, StairZ[1]);
    const Vec3 toward = normalized(Vec3{stairMiddle.x - eye.x, 0, stairMiddle.z - eye.z});
    const Vec3 across = cross(Vec3::up, toward);
    // The gallery looks down over its levers to the stair below the shelf: the levers in the lower half of the
    // picture and the three shafts beyond them, so that each lever is seen in line with the stair it raises.
    const Vec3 standing = eye - toward * 3 + Vec3{0, 9, 0};
    const Vec3 leverRow = Vec3{eye.x, GalleryHeight + 2, eye.z} + toward * 10;
    const Vec3 stairTops = ahead(StairX, ShelfHeight, StairZ[1]);
    View& view = scene.view("camStairsTop", Spot(standing).lookingAt((leverRow + stairTops) * 0.5f));
    court.zoom("upStairsZoom", ahead(LadderX, 0, HouseFront + 5));
    scene.via("upStairsZoom", 0, ahead(LadderX + 1, 16, HouseFront + 4), ahead(LadderX, 22, HouseFront));
    scene.via("upStairsZoom", 1, ahead(LadderX + 2, GalleryHeight + 12, HouseFront - 3), stairMiddle);
    // The ladder up the house's front.
    const Spot ladder = onWay(LadderX, 0, HouseFront - 0.6f);
    for (float x : {-1.0f, 1.0f}) scene.decorate(rod({x, 0, 0}, {x, GalleryHeight + 2, 0}, 0.2f, theme().wood), ladder);
    for (int rung = 1; rung < 12; ++rung)
        scene.decorate(rod({-1, 1.4f * float(rung), 0}, {1, 1.4f * float(rung), 0}, 0.14f, theme().wood), ladder);

    const Vec3 parapet = Vec3{eye.x, GalleryHeight, eye.z} + toward * 10;
    // The hoist platform, on copper brackets, with its beam over the court.
    const Spot platform = onWay(PlatformX + 3, GalleryHeight - 1.2f, PlatformZ);
    scene.decorate(block({10, 1.2f, 10}, theme().trim) + box({1, 1, 12}, episode3::Verdigris, 0.1f).at(-4.6f, 1.2f) +
                       rod({-4.5f, 0, -4.5f}, {-1, -6, -4.5f}, 0.3f, episode3::Verdigris) +
                       rod({-4.5f, 0, 4.5f}, {-1, -6, 4.5f}, 0.3f, episode3::Verdigris),
                   platform);
    // The disc lies on a block to the right of the levers.
    const Spot block = Spot(parapet - across * 7 - toward * 2.5f).seenFrom(eye);
    scene.decorate(solids::block({2.4f, 1.4f, 2}, theme().stone), block);
    scene
        .place("item_Weight",
               disc(1, 0.4f, Accent).tilted(70) + disc(0.4f, 0.5f, shining(episode3::Brass)).tilted(70).at(0, 0, -0.1f),
               block.moved(0, 2.4f, 0))
        .item(Level42::itemKinds[Level42::Items::Weight])
        .from(view)
        // Touched on the disc itself: a box round it, tilted with it, reaches down over the hub of the first lever.
        .touchShape();
    props::pot(scene, "pot2", Spot(parapet + across * 7.3f - toward * 2.8f).seenFrom(eye)).from(view);

    // Each lever stands on the parapet in line with its stair as the gallery sees it, and wears its stair's pips.
    const char* holders[] = {"leverElevatorLeftHolder", "leverElevatorMidHolder", "leverElevatorRightHolder"};
    const char* levers[] = {"leverLeftStairs", "leverMidStairs", "leverRightStairs"};
    const char* zones[] = {"lever3Help", "lever2Help", "lever1Help"};
    constexpr std::array<Element*const*, 3> zoneFields{&LevelBase42::lever3Help, &LevelBase42::lever2Help,
                                                       &LevelBase42::lever1Help},
        leverFields{&LevelBase42::leverLeftStairs, &LevelBase42::leverMidStairs, &LevelBase42::leverRightStairs};
    // Far enough apart that a lever swung right over clears its neighbour.
    constexpr float Arm = 2.6f, LeverSpacing = 5.5f;
    for (int i = 0; i < 3; ++i) {
        // Spread along the parapet in the order in which the gallery sees their stairs.
        const auto seenAcross = [&](int stair) {
            return dot(normalized(ahead(StairX, 0, StairZ[stair]) - eye), across);
        };
        int rank = 0;
        for (int other = 0; other < 3; ++other) rank += seenAcross(other) < seenAcross(i) ? 1 : 0;
        const Spot base = Spot(parapet + across * (float(rank) - 1) * LeverSpacing).seenFrom(eye);
        scene.decorate(solids::block({1.8f, 0.8f, 1.2f}, theme().trim) + pips(i + 1, 0.5f).at(0, 0.4f, -0.65f), base);
        // Upright at rest, half way through its swing: over one way raises the stair, the other way lowers it.
        Prop& holder = scene.place(holders[i], {}, base.moved(0, 0.8f, 0)).from(view);
        const float swing = std::min(holder.fingerSwing(1, Arm), 90.0f);
        holder.untouchable();
        // Its value rises as the finger goes right, so its swing turns it the way of a roll, that its grip goes
        // right with the finger; rolled back by half its swing, it stands upright at the middle rest that it springs
        // back to.
        const Shape arm = props::leverArm(Arm) + props::leverGrip().scaled(0.7f).at(0, Arm);
        Prop& lever = holder.place(levers[i], arm, Spot().rolled(-swing / 2));
        // What is seen of it, hub, rod and knob, is touched, and sends its touches on to its zone, which the level
        // reads; the zone has the lever's shape as it stands at rest and a fingertip's breadth round its knob, and
        // wherever it is taken, the point taken keeps up with the finger.
        lever.swings(-swing, Vec3::forward).touchShape().forwardsTo(zones[i]);
        Prop& zone = scene.place(zones[i], {}, base.moved(0, 0.8f, 0));
        zone.from(view).heldAnywhere(Arm, Vec3::forward).touchShape(arm).touch({2.2f, 2.2f, 2}, {0, Arm, 0});
        // A lever is swung over, not pressed: a tap shows beside its knob the two ways that it goes.
        const Shape way = glyphs::chevron(theme().panel).scaled(1.3f);
        showOnTap(zone.attach(std::string(zones[i]) + "Ways",
                              way.rolled(-90).at(-1.6f, Arm, -0.4f) + way.rolled(90).at(1.6f, Arm, -0.4f)),
                  *zoneFields[std::size_t(i)], *leverFields[std::size_t(i)]);
    }
}

void buildCourt(Scene& scene, View& court) {
    // A boulder by the hauling house has a page under it.
    const Spot rock = onWay(RockX, 0, RockZ);
    scene.place("rockMover", nature::pebble(3, theme().rock).scaled(1.6f), rock)
        .from(court)
        .glides({3.8f, 0, 1.9f})
        .touch();
    // The sheet lies on the paving, clear of it, and the boulder rolls far enough off it that a box close round the
    // sheet stands under no part of the boulder: the usual wider one reached over it.
    scene.place("note2", props::note(), rock.moved(0, 0.3f, 0).tilted(90)).untouchable().touch(0.2f).from(court);
    scene.decorate(episode3::drift(10, 9), onWay(-4, 0, CourtViewZ - 6));
    // Views of the place that no way leads to: from over the gate, as the flight begins.
    for (const char* unused : {"camTempleVia", "camTemple", "camLanterns", "camBridgeAction", "camBridge", "camMenu"})
        scene.via(unused, ahead(-30, 70, StartZ + 70), ahead(0, 10, GateZ - 20));
}

} // namespace

template <>
void buildLevelScene<42>() {
    Scene scene(42, Level42::bindings, Level42::zooms, snowSky());
    buildLand(scene);
    scene.view("canAnimationStart", Spot(ahead(-30, 70, StartZ + 70)).lookingAt(ahead(0, 10, GateZ - 20)));
    View& start = scene.view("camDoor1", ahead(0, 0, StartZ), ahead(0, 6, GateZ));
    buildGate(scene, start);
    View& court = scene.view("camCourtyard", ahead(0, 0, CourtViewZ), ahead(0, 6, CliffZ));
    buildCliff(scene);
    buildStair(scene, court);
    buildPortal(scene, court);
    buildColumns(scene, court);
    buildHouse(scene);
    buildDoors(scene, court);
    buildChamber(scene);
    buildGallery(scene, court);
    buildCourt(scene, court);
    scene.unseen(
        {"Landscape", "templeZoom", "Roundcube", "Cylinder", "Cube", "Plane", "OBJECTS", "bridgeZoom", "lanternZoom"});
    scene.finish();
}

} // namespace tolvane
