/*
 * Builds the scenery of the level: the portal hall, the landings, two ways through courts and
 * terraces, and the bridges from the terraces to the hall. buildLevelScene makes the town and the
 * boat first, because the hall and the landings hang their zooms on the boat's view, and then runs
 * the same builders once for each Side. A Side's sign mirrors the positions, and its letters
 * complete the names under which doors, cameras and zooms are placed. The solutions in a Side are
 * the constants of Level183 that the puzzle code compares with, so they are stated only once.
 */
#include "levels/episode6/183/Scene183.h"

#include "levels/common/SceneSandsHints.h"
#include "scenery/Accent.h"
#include "scenery/world/Weathering.h"

namespace tolvane::canals {
namespace {

using namespace solids;

constexpr float HallDoorWidth = 16, HallDoorHeight = 22, TowerWidth = 30;

Theme blueHour() {
    Theme theme = themes::night;
    theme.path = Color::hex(0x9a96ac);
    theme.stone = Color::hex(0xe2d6cc);
    theme.trim = Color::hex(0x46527e);
    theme.metal = Color::hex(0xa89c8c);
    theme.wood = Color::hex(0x6a4a44);
    theme.blossom = Color::hex(0xe8a0bc);
    theme.water = Color::hex(0x2c3a86);
    theme.zenith = Color::hex(0x121c5c);
    theme.horizon = Color::hex(0x7478bc);
    theme.sun = {0.46f, 0.38f, 0.28f};
    theme.sunDirection = {-0.15f, 0.6f, -0.78f};
    theme.skyLight = {0.6f, 0.62f, 0.74f};
    theme.fogDensity = 0.0008f;
    theme.stars = 0.6f;
    return theme;
}

/// A brick wall whose top is at `height`, with a stone-framed doorway in its middle.
Shape gateWall(float width, float height, float doorWidth, float doorHeight) {
    // For the hall, 56 wide with a door of 16, each wing is 20 wide and centred on x = 18, so it
    // runs from 8 to 28. The lintel is a little thinner than the wings and ends 0.1 lower, so
    // their fronts and tops do not share a plane.
    const float wing = (width - doorWidth) / 2;
    return brickwork({wing, height, 2.4f}).at((doorWidth + wing) / 2, 0).withMirror() +
           brickwork({doorWidth, height - doorHeight - 0.1f, 2.2f}).at(0, doorHeight);
}

Shape lanternTower() {
    // The lantern stands on the shaft at 26 + 24 = 50 above the tower's foot, which
    // buildPortalHall puts on the roof at Deck.
    constexpr float Storey = 26, Shaft = 24;
    const Shape tall = window(3.4f, 10);
    Shape tower = brickwork({TowerWidth, Storey, TowerWidth}) +
                  buildings::pagodaRoof(TowerWidth + 9, TowerWidth + 9, 12).at(0, Storey);
    tower += rowOf(tall, 2, {-10, 8, -TowerWidth / 2}, {10, 8, -TowerWidth / 2});
    tower += brickwork({16, Shaft, 16}).at(0, Storey) + ringOf(tall.at(0, Storey + 10, -8), 4);
    return tower + buildings::lantern().scaled(8).at(0, Storey + Shaft);
}

void buildPortalHall(Scene& scene, View& seat) {
    const Spot front{0, 0, HallFront};
    // Half the wall's thickness, 1.2, keeps the parts flush: the flank's outer face lies on
    // HallEdge and its front end meets the back of the front wall.
    const Shape flank = brickwork({2.4f, Deck - 0.1f, HallDepth}).at(HallEdge - 1.2f, 0, HallDepth / 2 + 1.2f);
    const Shape lights = rowOf(window(3.4f, 10), 4, {-18, 10, 0}, {18, 10, 0});
    Prop& hall = scene.place("PortalBuilding",
                             gateWall(2 * HallEdge, Deck, HallDoorWidth, HallDoorHeight) + flank.withMirror(), front);
    hall.decorate(brickwork({2 * HallEdge - 1, Deck - 0.2f, 2}) + window(3.4f, 10).at(16, 10, -1).withMirror(),
                  {0, 0, HallDepth});
    hall.decorate(
        (window(3.4f, 10).at(23.5f, 9, -1.2f) + lights.yawed(-90).at(HallEdge, 0, HallDepth / 2)).withMirror());
    hall.decorate(buildings::paving(2 * HallEdge - 2, HallDepth, theme().path).at(0, Deck, HallDepth / 2) +
                  lanternTower().at(0, Deck, BridgeZ - HallFront));
    hall.decorate(buildings::lamp(12).at(HallEdge - 2, Deck, 2).withMirror() + garland({-14, 25, 30}, {14, 25, 30}, 1));
    hall.place("HouseEntrance", props::doorFrame(HallDoorWidth - 0.2f, HallDoorHeight - 0.1f) +
                                    buildings::lamp(14).at(18, 0, -8).withMirror());

    Shape grille = rim(rectangle(HallDoorWidth, HallDoorHeight), 0.8f, 0.6f, theme().metal).at(0, HallDoorHeight / 2);
    grille += rowOf(block({0.5f, HallDoorHeight, 0.4f}, theme().metal), 7, {-6, 0, -0.2f}, {6, 0, -0.2f}) +
              box({HallDoorWidth, 0.6f, 0.5f}, theme().metal).at(0, 11, -0.2f);
    // The grille sinks by the full height of the doorway, so its upper edge ends at y = 0 and
    // nothing of it is left in the opening.
    hall.place("PortalDoor", grille, {0, 0, 1}).glides({0, -HallDoorHeight, 0});

    const props::Portal portal = props::portal(scene, front.moved(0, 0, HallDepth - 8));
    portal.gate.decorate(nature::seedling(), {6, 0.2f, -9});
    // The zoom leads to a point 14 inside the hall, so its touch box is set back by 14 to lie in
    // the doorway, centred at half its height.
    seat.zoom("zoomPortal", front.moved(0, 0, 14).position, mooring(Level183::StopPortal))
        .touch({HallDoorWidth, HallDoorHeight, 1}, {0, HallDoorHeight / 2, -14});
    scene.via("camPortalCinema", {0, 12, HallFront - 42}, {0, 16, HallFront});
    props::pot(portal.view, "Pot33", {-6.5f, 0.2f, 19});

    // The hidden settings raise from the quay one of the stones that lead to the secret of the Crossing Sands.
    const Shape stone = sands::poseStone(0);
    // The stone starts lowered by its own height, so that its top is at y = 0: one that is 5 high
    // starts at -5 and ends at 0.
    const float height = stone.bounds().max.y;
    hall.place("SuperSecretHint", stone, Spot(-12, -height, -6).yawed(-20)).glides({0, height, 0});
}

void addOuterDoor(Scene& scene, const Side& side) {
    constexpr float Width = HallDoorWidth / 2;
    const Shape leaf = props::door(Width, HallDoorHeight) +
                       glyphs::symbol(side.emblem, shining(buildings::Lamplight)).scaled(4).at(0, 13, -0.65f);
    // Each leaf is 8 wide and centred 4 from the middle, so the two meet at x = 0. Sliding out by
    // 7.6 leaves a strip of 0.4 in the opening.
    scene.place("PortalDoor" + side.name, leaf, {side.sign * Width / 2, 0, HallFront - 0.3f})
        .glides({side.sign * (Width - 0.4f), 0, 0});
}

void addLanding(Scene& scene, View& seat, const std::string& id, const View& closeUp, const Spot& foot) {
    seat.zoomArea("zoom" + id, foot.moved(0, 11), {13, 22, 4});
    // The close-up is approached through a point 7 in front of its eye and slightly above it.
    scene.via("zoom" + id, 0, Spot(closeUp.eye() + Vec3{0, 0.5f, -7}));
}

/// The stand on the first side canal, with a hidden setting on the quay beside it, and the lever on the third.
void buildLandings(Scene& scene, View& seat, const Side& side) {
    const bool right = side.sign > 0;
    // The landings lie 30 north of their side canals, at z = 94 and 222, and as far out as the
    // ends of the first and the third.
    const Spot stand{side.sign * SideReach[0], 0.2f, Reach + 30}, base{side.sign * SideReach[2], 0.2f, 3 * Reach + 30};
    addLanding(scene, seat, right ? "I1" : "I2",
               right ? buildTriangleStand(scene, stand) : buildHandleStand(scene, stand), stand);
    addLanding(scene, seat, "I3" + side.name, buildLeverBase(scene, side, base), base);

    const Shape legs = block({0.5f, 7, 0.5f}, theme().wood).at(4, 0, 0.3f).withMirror();
    scene.decorate(legs + rotatorClue(side, side.secret).scaled(1.25f).at(0, 7),
                   stand.moved(side.sign * 17, 0, -7).yawed(side.sign * 30));
    // The stand's place is in world coordinates but the pot belongs to the seat, so the place is
    // converted with seat.local.
    props::pot(seat, right ? "Pot11" : "Pot21", seat.local(stand.moved(side.sign * -9, 0, -2)));
}

/// A pair of pale bows over the whole length of a bridge, hung with lanterns. It starts at the origin and runs along z.
Shape bridgeBows(float length, float width) {
    constexpr int Bays = 12;
    constexpr float Rise = 25;
    std::vector<Vec3> bow;
    Shape shape;
    for (int i = 0; i <= Bays; ++i) {
        const float t = float(i) / Bays;
        // Only the half at x = width / 2 is built, and the mirror at the end adds the other. The
        // bow is a parabola: 0 at both ends, 18.75 a quarter of the way along and Rise in the
        // middle.
        const Vec3 joint = bow.emplace_back(Vec3{width / 2, 4 * Rise * t * (1 - t), length * t});
        if (i > 0 && i < Bays) shape += paperLantern(i).scaled(1.5f).at(joint + Vec3{0.9f, -0.8f, 0});
        // Half a bay past joints 1, 4, 7 and 10 lie 1.5, 4.5, 7.5 and 10.5 bays, the middles of
        // four equal spans, which is where buildBridge sets its piers.
        if (i % 3 == 1)
            shape += rod(joint + Vec3{0, 0, length / Bays / 2}, {joint.x, 0, joint.z + length / Bays / 2}, 0.2f,
                         theme().stone, 4);
        if (i >= 4 && i <= 8 && i % 2 == 0) shape += rod(joint, {0, joint.y, joint.z}, 0.4f, theme().stone, 4);
    }
    return (shape + tube(bow, 1.1f, theme().stone, 4)).withMirror();
}

/// Four piers, each with two leaves that stand upright until the bridge is let down.
void buildBridge(Scene& scene, const Side& side) {
    // Span is (100 - 28) / 4 = 18 and Leaf is 6, so the three pieces of a group, laid flat, fill
    // its span and reach the neighbouring groups.
    constexpr float Span = (TerraceEdge - HallEdge) / 4, Leaf = Span / 3, Width = 9;
    const Shape rail = box({0.5f, 0.5f, Leaf - 0.2f}, theme().stone, 0).at(Width / 2, 3.6f, Leaf / 2) +
                       box({0.4f, 3.6f, 0.4f}, theme().stone, 0).at(Width / 2, 1.8f, Leaf / 2);
    const Shape planks = rowOf(box({Width + 0.8f, 0.7f, Leaf / 4 - 0.1f}, theme().wood.shaded(1.3f), 0), 4,
                               {0, -0.2f, Leaf / 8}, {0, -0.2f, Leaf * 7 / 8}) +
                         rail.withMirror();
    const Shape rib =
        (ring(Span / 2 - 2, Span / 2, Width / 2, theme().stone, 5, 270, 360) +
         plate({{-Span / 2, 0}, {-Span / 2, Span / 2}, {-1, Span / 2}, {-6, 6}}, Width / 2 - 0.3f, Brick, 0))
            .at(Span / 2, Deck - 11);
    const Shape pier =
        brickwork({Width + 5, Deck + 4, 4.2f}).at(0, -5) + (rib + rib.scaled({1, 1, -1})).withMirror().yawed(90);

    const Spot start = Spot(side.sign * TerraceEdge, 0, BridgeZ).facing(side.sign * west);
    scene.decorate(bridgeBows(4 * Span, Width + 4), start.moved(0, Deck - 1));
    for (int group = 0; group < 4; ++group) {
        const Spot middle = start.moved(0, 0, Span * (float(group) + 0.5f));
        // The numbers run from the terrace towards the hall: group 1 has the pieces 3, 4 and 5,
        // with 4 in the middle.
        const auto name = [&](int piece) { return numbered("bridge" + side.name, 3 * group + piece, 2); };
        scene.decorate(pier, middle);
        // The middle piece starts 2 above Deck and sinks to it. The outer two are its children, so
        // they come down with it besides their own swing.
        Prop& centre = scene.place(name(1), planks.at(0, 0, -Leaf / 2), middle.moved(0, Deck + 2)).glides({0, -2, 0});
        centre.decorate(block({3, 3, 3}, theme().metal), {0, -3.4f, 0});
        // Pieces 0 and 2 hinge on the ends of the middle one, at z = -3 and 3. The half turn of
        // piece 0 lets the same tilt and swing serve both: they start 75 degrees up and swing back
        // to level.
        for (int piece : {0, 2})
            centre
                .place(name(piece), planks,
                       Spot(0, 0, Leaf / 2 * float(piece - 1)).yawed(piece == 0 ? 180 : 0).tilted(-75))
                .swings(75, Vec3::right);
    }
}

void addLadder(Scene& scene, const Side& side, const Spot& foot) {
    constexpr float Length = 16;
    const auto ladder = [](float width, Color color) {
        return block({0.5f, Length, 0.5f}, color).at(width / 2, 0).withMirror() +
               rowOf(box({width, 0.35f, 0.35f}, color, 0), 8, {0, 1, 0}, {0, Length - 1, 0});
    };
    // With Length 16 and Deck 29, the frame hangs from y = 14 to 30. The ladder starts in front of
    // it and slides down by 14, so its foot reaches 0 and its top, then at 16, still overlaps the
    // frame by 2.
    scene.place("LaddersFrame" + side.name, ladder(5, theme().stone), foot.moved(0, Deck + 1 - Length, -0.7f))
        .place("Ladders" + side.name, ladder(4.2f, theme().stone), {0, 0, -0.6f})
        .glides({0, Length - Deck - 1, 0});
}

void hideNoteInCrystals(View& court, const Spot& spot) {
    court.decorate(props::pedestal(3, 2.6f), spot);
    court.place("note1", props::note(), spot.moved(0, 4.5f, 0.4f).tilted(10));
    Shape cluster;
    for (float x : {-1.3f, 0.0f, 1.3f})
        cluster += nature::crystal(0.95f, 4.6f - std::abs(x), Accent).rolled(x * 7).at(x, 0, -0.9f);
    court.place("note1Crystals", touchable(cluster, 0.3f), spot.moved(0, 2.8f)).glides({0, -4.2f, 0});
}

void hideNoteInRock(View& court, const Spot& spot) {
    const Shape stone =
        roughened(taperedBlock({7, 8, 5}, 0.75f, theme().rock.shaded(1.3f), 0.9f), Vec3::one * 0.25f, 2).at(0, 0, 2.6f);
    Prop& rock = court.place("note2Rock",
                             stone + plate(polygon(8, 1.9f), 0.9f, theme().panel, 0).at(0, 4.2f, 0.8f) +
                                 nature::fern(2).scaled(0.6f).at(0, 7.8f, 2.6f),
                             spot);
    rock.place("note2", props::note(), {0, 4.2f, -0.35f});
    const Shape lid = plate(polygon(8, 2.1f), 0.5f, theme().rock.shaded(1.5f)) + ring(0.6f, 1, 0.7f, Accent, 12);
    // The lid moves sideways at a steady rate and falls with the square of value, as a thrown
    // thing does: halfway it is 1.7 aside and 0.55 down, at the end 3.4 and 2.2.
    rock.place("note2RockDoor", touchable(lid, 0.2f), {0, 4.2f, -0.6f}).moves([](float value) {
        return Spot(-3.4f * value, -2.2f * value * value).rolled(-110 * value);
    });
}

/// Laid out for the eastern half, round the middle of its courts.
void furnishCourts(Scene& scene, const Side& side) {
    const Shape firstCourt =
        planter(1).yawed(90).at(-13, 0, 184) + nature::tree(5, theme().blossom).scaled(0.8f).at(-17, 0, 210) +
        nature::poplar(2).at(14, 0, 204) + buildings::bench().yawed(90).at(21, 0, 176) + planter(2).at(7, 0, 170) +
        buildings::barrel().at(-22, 0, 191) + buildings::crate(4).yawed(20).at(-26, 0, 190) + festoon(46).at(0, 0, 190);
    const Shape secondCourt = festoon(42).at(0, 0, 246) + festoon(42).at(0, 0, 274) + planter(3).at(6, 0, 253) +
                              planter(4).at(-15, 0, 278) + nature::tree(7).scaled(0.7f).at(19, 0, 270);
    const Shape terrace = planter(5).yawed(90).at(-14, 0, 294) + planter(6).yawed(90).at(0, 0, 316) +
                          nature::pottedPlant(3).at(-17, 0, 288) + buildings::roundPaving(11).at(-6, 0.08f, BridgeZ);
    // The pieces are moved to x = 120 first and only then mirrored by scaling x with the sign; the
    // other way round, both halves would land in the east. Their z values are world positions.
    scene.decorate((firstCourt + secondCourt + terrace.at(0, Deck)).at(SideReach[1], 0.2f).scaled({side.sign, 1, 1}));
}

/// Two courts with a gate between them, and a ladder up to the terrace where the bridge begins.
void buildWay(Scene& scene, View& seat, const Side& side) {
    const bool right = side.sign > 0;
    const float x = side.sign * SideReach[1];
    const std::string& way = side.way;
    // The spot is given in the view's own frame and handed to the builder in world coordinates.
    // Way and number make up the zoom's name, such as zoomA1.
    const auto addStand = [&](View& from, int number, const Spot& spot) {
        const auto build = right ? buildRatchetStand : buildSymbolStand;
        build(scene, number, from.world(spot));
        from.zoom(numbered("zoom" + way, number));
    };
    Prop& street = scene.place(right ? "RightPath" : "LetPath", buildings::paving(9, 136).at(0, 0.1f),
                               {x - side.sign * 6, 0, 212});

    View& first = scene.view("cam" + way + "1Cross", {x, 0, 146}, {x, 12, GateZ});
    seat.zoom("zoom" + way + "1Cross", {x - side.sign * 5, 0, 162}, {x, 0, 2 * Reach});
    addStand(first, 1, Spot(side.sign * 9, 0.2f, 36).yawed(side.sign * 12));
    const Spot gate{x - side.sign * 7, 0, GateZ};
    scene.decorate(gateWall(68, 24, 12, 19) + buildings::pagodaRoof(22, 8, 5).at(0, 24) +
                       buildings::lamp(13).at(10, 0, -3).withMirror(),
                   gate);
    scene.place("DoorFooter" + way + "1", props::doorFrame(11.8f, 18.9f), gate)
        .place("Door" + way + "1", props::door(12, 19))
        .glides({0, -18.9f, 0});
    scene.via("cam" + way + "1Cinema", gate.moved(-side.sign * 3, 12, -32).position, gate.moved(0, 11).position);
    // Two points on the axis of the doorway, 12 before it and 10 behind it, lead the camera
    // through the opening. At y = 12 they are well below its top at 19.
    scene.via("zoom" + way + "2Cross", 0, gate.moved(0, 12, -12));
    scene.via("zoom" + way + "2Cross", 1, gate.moved(0, 12, 10));
    first.zoom("zoom" + way + "2Cross", gate.moved(0, 0.2f, 5).position);
    (right ? hideNoteInCrystals : hideNoteInRock)(first, Spot(-side.sign * 13, 0.2f, 24).yawed(-side.sign * 28));

    View& second = scene.view("cam" + way + "2Cross", {x, 0, 228}, {x, 16, TerraceFront});
    addStand(second, 2, Spot(side.sign * 8, 0.2f, 36).yawed(side.sign * 12));
    const Spot foot{x - side.sign * 7, 0, TerraceFront};
    addLadder(scene, side, foot);
    scene.via("cam" + way + "2Cinema", foot.moved(-side.sign * 4, 12, -34).position, foot.moved(0, 15).position);
    // Lifts the camera in front of the wall to 38, 9 above the terrace, before it moves in over
    // the edge.
    scene.via("zoom" + way + "elevator", 0, Spot(foot.moved(0, Deck + 9, -4)));
    second.zoom("zoom" + way + "elevator", foot.moved(0, 0.2f, -5).position).touch({7, Deck, 2}, {0, Deck / 2, 2});
    furnishCourts(scene, side);
    if (right) street.place("Divider", buildings::fence({{-9, 0, 10}, {-9, 0, 36}, {-9, 0, 62}}));

    constexpr float Size = 48;
    const Spot terrace{side.sign * (TerraceEdge + Size / 2), 0, TerraceFront + Size / 2};
    const Shape lights = rowOf(window(3, 7), 2, {-18, 15, -Size / 2}, {18, 15, -Size / 2}) +
                         window(3, 7).at(side.sign * 4, 15, -Size / 2);
    // The block runs from -5, below the water at -3, to 28.9, just under the paving at Deck.
    scene.decorate(brickwork({Size, Deck + 4.9f, Size}).at(0, -5) + ringOf(lights, 4) +
                       buildings::paving(Size - 2, Size - 2, theme().path).at(0, Deck),
                   terrace);
    // On the side of the bridge the railing leaves a gap from -8 to 4, which is world z 298 to
    // 310, centred on BridgeZ and wider than the bridge's 9.
    const float edge = side.sign * (1 - Size / 2), far = Size / 2 - 1;
    scene.decorate(buildings::railing({{edge, 0, 4}, {edge, 0, far}, {0, 0, far}, {-edge, 0, far}}, theme().stone) +
                       buildings::railing({{edge, 0, -8}, {edge, 0, -far}}, theme().stone),
                   terrace.moved(0, Deck));

    View& top =
        scene.view("cam" + way + "elevator", {side.sign * 138, Deck, BridgeZ + 1}, {0, Deck + 16, BridgeZ + 14});
    addStand(top, 3, Spot(side.sign * 8.5f, 0.2f, 32).yawed(side.sign * 14));
    buildBridge(scene, side);
    scene.via("cam" + way + "3Cinema", {side.sign * 104, Deck + 20, BridgeZ - 52}, {side.sign * 62, Deck + 4, BridgeZ});
    buildRotatorPanel(scene, side,
                      Spot(side.sign * (TowerWidth / 2 + 0.4f), Deck + 12, BridgeZ).facing(side.sign * west));
    top.zoom("zoomI4" + side.name, {side.sign * (TerraceEdge - 6), Deck, BridgeZ});

    props::pot(first, right ? "Pot12" : "Pot22", {side.sign * 14, 0.2f, 24});
    props::pot(right ? second : top, right ? "Pot13" : "Pot23", {-side.sign * 9, 0.2f, 27});
}

} // namespace
} // namespace tolvane::canals

namespace tolvane {

template <>
void buildLevelScene<183>() {
    using namespace canals;
    const Side sides[] = {{-1, "L", "B", 5, Level183::I3SequenceL, Level183::I4CorrectL, Level183::I4SecretL},
                          {1, "R", "A", 13, Level183::I3SequenceR, Level183::I4CorrectR, Level183::I4SecretR}};
    Scene scene(183, Level183::bindings, Level183::zooms, blueHour());
    buildTown(scene);
    View& start = scene.view("camMain", Spot(0, 41, -74).tilted(12));
    View& seat = buildBoat(scene);
    start.zoom("zoomBoat", {0, 0.2f, -18}).touch({16, 12, 22}, {0, 3, 18});
    props::pot(start, "Pot32", start.local({16, 0.2f, -18}));
    // A reminder that one tree on the Toll Road answers to the laser.
    scene.place(
        "SSTreeHint0",
        clues::plaque(glyphs::row({glyphs::symbol(10), glyphs::arrow().rolled(90), glyphs::symbol(20)}).scaled(1.5f)),
        Spot(23.6f, 9.6f, 14).facing(east));

    buildPortalHall(scene, seat);
    for (const Side& side : sides) {
        addOuterDoor(scene, side);
        buildLandings(scene, seat, side);
        buildWay(scene, seat, side);
    }
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {{"A1Handle", "A1Reset"}}, Level183::DoorA1);
    accentSpentOnceOpened(scene, {{"A2Handle", "A2Reset"}}, Level183::LaddersR);
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 3), {"B1Handle"}}, Level183::DoorB1);
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 4), {"B2Handle"}}, Level183::LaddersL);
    accentSpentOnceOpened(scene, {namesNumbered("I1Button", 0, 10)}, Level183::PuzzleSlabI1);
    accentSpentOnceOpened(scene, {namesNumbered("I2Handle", 0, 3)}, Level183::PuzzleSlabI2);
    // The third panels each lay a bridge, which starts from its first plank.
    const auto bridgeLaid = [](const ElementList& bridge) {
        // The inner lambda refers to the list itself instead of copying it, so it sees the state
        // at the time it is asked. By then the list must not be empty. A stamp of 0 or more on the
        // first plank means that the bridge has begun to move.
        return [&planks = bridge] { return planks.front()->stamp >= 0; };
    };
    for (const char* control : {"A3Handle", "A3Reset"})
        accentSpentWhen(scene[control], bridgeLaid(Level183::bridgeRList));
    for (const std::string& control : namesNumbered("B3Button", 0, 4))
        accentSpentWhen(scene[control], bridgeLaid(Level183::bridgeLList));
    accentSpentWhen(scene["B3Handle"], bridgeLaid(Level183::bridgeLList));
    scene.finish();
}

} // namespace tolvane
