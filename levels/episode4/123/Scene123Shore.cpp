#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// The shore where the level starts: the starting ground, the crossroad with the teleport key's pedestal, the river
// whose pillars three pistons raise into stairs up to the hook of the teleport key, and the teleport's plateau.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float StartZ = Layout::StartZ, CrossZ = Layout::CrossZ, TeleportZ = Layout::TeleportZ;
constexpr float PedestalX = Layout::PedestalX, NearX = Layout::RiverNearX, FarX = Layout::RiverFarX,
                Ledge = Layout::LedgeHeight, TableZ = Layout::TableZ, Water = Layout::Water;
/// The river pillars stand across the river in a row, from the near bank to the far; each rises out of the water to
/// its own step, and the fourth stands at the ledge's height already.
constexpr float PillarPitch = 7, PillarSize = 5;
/// The pistons' table: the pistons stand this far apart.
constexpr float PistonPitch = 3;
/// The teleport key's dial: its radius, and how far the key stands out of it.
constexpr float DialRadius = 2.4f, PedestalHeight = 8;

Vec3 pillarAt(int pillar, float up = 0) {
    return ahead(NearX + 6 + PillarPitch * float(pillar), up, CrossZ);
}

/// The teleport key: a bronze key whose bow is the builders' leaf.
Model teleportKey() {
    return props::key(polygon(10, 0.7f), leafMark(0.9f, Gold));
}

/// A pillar of granite, its top mossed, its foot deep in the water.
Shape riverPillar() {
    return capped(block({PillarSize, Ledge + 8, PillarSize}, theme().stone.shaded(0.85f)), Moss, -Infinity, 0.92f)
        .at(0, -(Ledge + 8));
}

} // namespace

ParticleSettings shimmer() {
    return {.rate = 24,
            .lifetime = 2.5f,
            .area = {6, 0.5f, 1},
            .velocity = {0, 4, 0},
            .swirl = 60,
            .startSize = 0.6f,
            .endSize = 0.1f,
            .startColor = Gold,
            .additive = true};
}

Theme eveningAfterRain() {
    return islesUnder({.zenith = Color::hex(0x34466a),
                       .horizon = Color::hex(0xd9826a),
                       .sun = {0.95f, 0.55f, 0.42f},
                       .skyLight = {0.42f, 0.48f, 0.62f},
                       .groundLight = {0.42f, 0.4f, 0.36f},
                       .sunDirection = {-0.7f, 0.22f, -0.68f},
                       .fogDensity = 0.0042f,
                       .clouds = 0.7f});
}

void buildLand(Scene& scene) {
    Terrain land = ground({0, -10}, 200, 123);
    land.pad(ahead(0, 0, StartZ), 30, 30).pad(ahead(0, 0, CrossZ), 40, 30).pad(ahead(0, 0, TeleportZ), 30, 26);
    land.path({ahead(0, 0, StartZ + 8), ahead(0, 0, CrossZ), ahead(0, 0, TeleportZ)});
    land.path({ahead(0, 0, CrossZ), ahead(NearX - 4, 0, CrossZ)});
    land.path({ahead(0, 0, CrossZ), ahead(PedestalX, 0, CrossZ)});
    // The river's bed between its banks, and the far bank's ledge over it, where the stairs lead.
    land.plateau(ahead(FarX + 26, Ledge, CrossZ), 28);
    // The acropolis's island beyond the teleport, high over the lake.
    land.plateau(ahead(0, Layout::AcroHeight, Layout::AcroZ), Layout::AcroRadius);
    land.pad(ahead(0, 0, Layout::StairsFootZ + 8), 24, 16);
    // The stairs climb the island's cliff in a cut of their own.
    land.pit(ahead(0, 0, (Layout::StairsFootZ + Layout::StairsTopZ) / 2 + 2), 30,
             Layout::StairsFootZ - Layout::StairsTopZ + 8, 1);
    // The shaft of the lift in the court's middle, and the basement beside it under the court.
    // It reaches a little beyond the basement's far wall, so that the ground's slope up from the pit's floor lies
    // behind that wall.
    land.pit(ahead(-(Layout::BasementReach + Layout::BasementBehind - Layout::PavingReach) / 2,
                   Layout::AcroHeight - Layout::ShaftDepth, Layout::ShaftZ),
             Layout::BasementReach + Layout::BasementBehind + Layout::PavingReach, 2 * Layout::PavingReach, 2);
    // Nothing strewn grows in the basement, nor on the court over it.
    const Vec3 basementFar = ahead(-Layout::BasementReach, 0, Layout::ShaftZ),
               basementNear = ahead(Layout::ShaftSize / 2 + 2, 0, Layout::ShaftZ);
    land.keepClear({basementFar.x, basementFar.z}, {basementNear.x, basementNear.z}, Layout::ShaftSize);
    land.chasm({ahead((NearX + FarX) / 2, Water - 8, CrossZ + 120), ahead((NearX + FarX) / 2, Water - 8, CrossZ - 120)},
               FarX - NearX + 6);
    scene.decorate(dress(land, 20));
    sky(scene, south, Water - 1, 123);
    scene
        .place("StartingGround", block({26, 0.5f, 22}, theme().stone.shaded(0.9f), 0.1f).at(0, -0.4f, 0),
               onWay(0, 0, StartZ - 2))
        .untouchable();
    // The river runs across the way's right, between its two banks; the cliffs of the far bank stand over it.
    scene.place("Cylinder", box({FarX - NearX, 0.3f, 160}, theme().water, 0), onWay((NearX + FarX) / 2, Water, CrossZ))
        .untouchable();
    for (int cliff = 0; cliff < 4; ++cliff)
        scene
            .place(
                std::string("BigCliff_") + char('0' + cliff),
                capped(taperedBlock({22, Ledge + 30 + 6 * float(cliff % 2), 26}, 0.8f, Granite), Moss, -Infinity, 0.9f)
                    .at(0, Water - 20),
                onWay(FarX + 48, 0, CrossZ - 60 + 40 * float(cliff)))
            .untouchable();
    scene
        .place("WaterfallAnimated", box({6, Ledge + 20, 0.6f}, theme().water.shaded(1.3f), 0).at(0, Water),
               onWay(FarX + 2, 0, CrossZ + 30).facing(west))
        .untouchable();
    for (int fall = 0; fall < 2; ++fall)
        scene
            .place(fall == 0 ? "WaterfallAnimated2" : "WaterfallAnimated3",
                   box({4, Ledge + 16, 0.6f}, theme().water.shaded(1.3f), 0).at(0, Water),
                   onWay(FarX + 2, 0, CrossZ - 24 - 30 * float(fall)).facing(west))
            .untouchable();
    scene.emit(fallingLeaves(50), onWay(0, 30, CrossZ));
}

View& buildCrossroad(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ), ahead(0, 6, CrossZ));
    View& cross = scene.view("camCrossroad", ahead(0, 0, CrossZ + 6), ahead(0, 6, TeleportZ));
    start.zoom("CrossroadZoom", ahead(0, 0, CrossZ + 8));
    scene.decorate(gateway(14, 15), onWay(0, 0, StartZ - 22));
    scene.decorate(lantern(6), onWay(-9, 0, StartZ - 22));
    scene.decorate(lantern(6), onWay(9, 0, StartZ - 22));
    scene.decorate(maple(3, 1.2f), onWay(-18, 0, StartZ - 4));
    scene.decorate(maple(5, 1), onWay(20, 0, StartZ + 4));
    props::pot(scene, "Pot10", onWay(5, 0, StartZ - 19)).from(start);
    props::pot(scene, "Pot11", onWay(-6, 0, StartZ - 21)).from(start);

    // The first note lies under a mossy rock on the way to the teleport, which a tap rolls aside.
    const Spot rock = onWay(6, 0, CrossZ - 19).seenFrom(cross.eye());
    scene.place("note1", props::note(), rock.moved(0, 0.1f, 0).tilted(88)).from(cross);
    // The rock sits on the page, its foot clear of it, and is lifted off it before it is carried aside and set down
    // beyond it.
    constexpr float RockFoot = 1.6f;
    scene.place("rockNote1", mossyRock(11, 0.7f), rock.moved(0, RockFoot, 0))
        .from(cross)
        .moves([](float value) {
            constexpr float Lift = 0.6f, Rising = 0.25f;
            const float up = smoothStep(0, 1, std::min(value, 1 - value) / Rising);
            return Vec3{1, 0, 9} * smoothStep(0, 1, (value - Rising) / (1 - 2 * Rising)) + Vec3{0, Lift * up, 0};
        })
        .touchShape();
    scene.place("Cube", stele(4, 9), onWay(-10, 0, CrossZ - 6).seenFrom(cross.eye())).untouchable();
    props::pot(scene, "Pot12", onWay(-6, 0, CrossZ - 30)).from(cross);
    // A spade left leaning on a heap of leaves swept off the crossroad.
    const Spot heap = onWay(12, 0, CrossZ + 1).yawed(-20);
    scene.decorate(leafLitter(3, 30, 4).scaled({1, 8, 1}), heap);
    scene.place("SpadeInventory", spade(), heap.moved(1.4f, 1, 0).rolled(20)).untouchable();

    // The teleport key's pedestal left of the crossroad: a dial of bronze on a granite post that turns the key set in
    // it between the acropolis, drawn over it, and the lift, drawn under it.
    View& pedestal = scene.view("camTeleportKey", ahead(PedestalX + 13, 0, CrossZ), ahead(PedestalX, 12, CrossZ));
    cross.zoom("TeleportKeyZoom", ahead(-10, 0, CrossZ - 13));
    const Spot post = Spot(ahead(PedestalX, 0, CrossZ)).seenFrom(pedestal.eye());
    Prop& stand = scene.place("TeleportKeyPedestal", props::pedestal(PedestalHeight, 2.4f), post);
    stand.untouchable();
    // Over the dial the acropolis's pagoda, under it the portal's ring: where its arrow points, the teleport leads.
    const float dialY = PedestalHeight + 4.6f;
    stand.decorate(plate(6.4f, 10.5f, 0.4f, theme().panel, 0.05f), Spot(0, PedestalHeight + 5, 0.6f));
    stand.decorate(pagoda(1, 1.4f).scaled(0.4f), Spot(0, dialY + DialRadius + 0.5f, 0.2f));
    stand.decorate(ring(0.8f, 1.2f, 0.2f, Gold, 16), Spot(0, dialY - DialRadius - 1.1f, 0.2f));
    // The key's dark hollow lies at the dial's heart, where the key will sit and hide it, and a curved arrow at its
    // right says that the dial turns.
    Prop& dial = stand.place("TeleportKeyBase",
                             disc(DialRadius, 0.5f, Bronze, 24) + glyphs::arrow(Gold).scaled(1.4f).at(0, 1.1f, -0.7f) +
                                 plate(polygon(10, 0.9f), 0.05f, theme().panel, 0).at(0, -0.6f, -0.5f),
                             Spot(0, dialY, -0.2f));
    stand.decorate(glyphs::turnArrow(true, Gold).scaled(0.9f), Spot(DialRadius + 0.5f, dialY, 0.2f));
    dial.swings(180, towardsViewer).from(pedestal).touch(0.3f);
    dial.place("TeleportKeyPlaced", teleportKey(), Spot(0, -0.6f, -0.5f)).from(pedestal).untouchable();
    return cross;
}

void buildRiver(Scene& scene, View& crossroad) {
    // The bank's view stands a few steps back from the water and looks a little down it, so that the way to the piston
    // table stands whole, ring and gem, clear of the buttons along the foot of the screen.
    View& river = scene.view("camRiver", ahead(NearX - 12, 0, CrossZ), pillarAt(2, -Ledge / 4));
    scene.via("RiverZoom", 0, ahead(NearX / 2, View::EyeHeight, CrossZ + 4), pillarAt(1, 4));
    crossroad.zoom("RiverZoom", ahead(10, 0, CrossZ - 13));

    // The pistons' table up the river: three bronze pistons in a granite table, each in a groove of four stops.
    props::pot(scene, "Pot20", onWay(NearX - 16, 0, CrossZ - 6)).from(river);
    props::pot(scene, "Pot21", onWay(NearX - 3, 0, CrossZ - 9)).from(river);
    View& table = scene.view("camRiverCtrl", ahead(NearX - 6, 0, TableZ - 12), ahead(NearX - 6, 5, TableZ));
    scene.via("RiverCtrlZoom", 0, ahead(NearX - 8, View::EyeHeight, CrossZ + 6), ahead(NearX - 6, 4, TableZ));
    scene.via("RiverCtrlZoom", 1, ahead(NearX - 7, View::EyeHeight, TableZ - 16), ahead(NearX - 6, 4, TableZ));
    river.zoom("RiverCtrlZoom", ahead(NearX - 1, 0, CrossZ + 4));
    Prop& top = scene.place("TableMidMiddle", block({12, 4, 5}, theme().stone, 0.2f),
                            Spot(ahead(NearX - 6, 0, TableZ)).seenFrom(table.eye()));
    top.from(table).untouchable();
    // Each piston rises with the finger that pushes it up the screen, as seen halfway up its groove.
    for (int piston = 0; piston < 3; ++piston) {
        const float x = PistonPitch * float(piston - 1);
        const float rise = top.fingerTravel(-0.4f, Spot(x, 9, -1.2f));
        top.decorate(props::groove({0, rise}, 4).at(x, 4.6f, -2.6f));
        // A gold ring round the bottom stop, where the piston rests, so that the stops above it count from one.
        top.decorate(ring(0.4f, 0.62f, 0.06f, Gold, 16).at(x, 4.6f, -2.66f));
        // Under each groove the piston's pillar, by its number in the river counted from the near bank.
        top.decorate(glyphs::pips(piston + 1, Gold).scaled(1.6f).at(x, 2.6f, -2.6f));
        top.place(std::string("PistonMid_") + char('1' + piston),
                  prism(8, 0.8f, 1.6f, theme().trim) +
                      touchable(disc(0.9f, 0.4f, Accent, 12)).shape.tilted(90).at(0, 1.6f),
                  Spot(x, 4, -1.2f))
            .slides({0, rise, 0})
            .from(table)
            .touch(0.4f);
    }

    // The river pillars: the first three follow the pistons out of the water, the fourth stands at the ledge already.
    for (int pillar = 0; pillar < 4; ++pillar) {
        Prop& stone = scene.place(std::string("RiverPillar") + char('1' + pillar), riverPillar(),
                                  Spot(pillarAt(pillar, pillar == 3 ? Ledge : Water + 0.8f)));
        if (pillar < 3) stone.slides({0, Ledge * float(pillar + 1) / 3 - Water - 0.8f, 0});
        stone.untouchable();
    }
    // Over the stairs to the far bank's ledge, where the teleport key hangs on its hook.
    const Vec3 ledge = ahead(FarX + 4, Ledge, CrossZ);
    View& keyView = scene.view("camRiverKey", ledge, ledge + Vec3{0, 4, -14});
    river.zoom("RiverKeyZoom", pillarAt(1, Ledge * 2 / 3));
    Prop& hook = scene.place("TeleportKeyHook", post(9, 1.2f), Spot(ledge + Vec3{0, 0, -8}).seenFrom(keyView.eye()));
    hook.untouchable();
    hook.place("TeleportKeyPickUp", teleportKey(), Spot(0, 7, -1).rolled(180))
        .from(keyView)
        .touch(0.5f)
        .item(L::itemKinds[L::Items::KeyTeleport]);
}

void buildTeleport(Scene& scene, View& crossroad) {
    View& plateau = scene.view("camTeleport", ahead(0, 0, TeleportZ + 14), ahead(0, 6, TeleportZ));
    crossroad.zoom("TeleportZoom", ahead(0, 0, TeleportZ + 15));
    Prop& platform = scene.place("TeleportPlatoe", disc(9, 1, theme().stone, 24).tilted(90).at(0, 0.5f),
                                 Spot(ahead(0, 0, TeleportZ)).seenFrom(plateau.eye()));
    platform.untouchable();
    // The ring of the teleport, which hums once the key in the pedestal wakes it.
    platform.place("Teleport1", ring(5.5f, 6.5f, 1, Bronze, 24).at(0, 6.5f), Spot(0, 1, 0)).untouchable();
    platform.place("AcroStartZoom", {}, Spot(0, 7.5f, 0)).from(plateau).touch({11, 11, 2});
    platform.place("TeleportNoteZoom", {}, Spot(0, 7.5f, 0.2f)).from(plateau).touch({11, 11, 2});
    // The teleport's shimmer, which wakes with the key in the pedestal.
    platform.attach("TeleportParticles", {}, Spot(0, 1, 0)).emit(shimmer());
    scene.via("camTeleportCinema", ahead(-6, View::EyeHeight, TeleportZ + 20), ahead(0, 6, TeleportZ));
}

} // namespace tolvane::acropolis123
