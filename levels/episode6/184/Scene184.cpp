/*
 * Puts the level's scene together: buildLevelScene<184> sets the light, has the land laid, and
 * then calls a builder for each place, which adds its props, views and zooms to the one Scene.
 * Views are handed along: the start view goes to buildBike, and the rider's view that it returns
 * carries the kiosks and zooms along the road. Props are looked up, forwarded to and listed by
 * name, so a renamed prop must be renamed there too. The puzzles lead on to one another: A1 opens
 * the yard, A2 the shutter of A3, A3 the toll gates and B1 the shutter of B2.
 */
#include "levels/episode6/184/Scene184.h"

#include "scenery/Accent.h"
#include "scenery/props/Battery.h"

// The four stations of a road through autumn woods: a garage, a toll plaza, a canyon's edge and the road's end.
namespace tolvane {
namespace {

using namespace solids;
using namespace scene184;

constexpr Color Teal = Color::hex(0x4a8590);

// The number of ribs comes from the width, cut down to a whole number: a sheet 10 wide gets
// int(9.09) = 9 ribs from -4.4 to 4.4, which is 1.1 apart. The sheet is centred on its origin, so
// one that stands on the ground must be raised by half its height.
Shape ribbedSheet(float width, float height, Color color) {
    const Shape rib = plate(0.45f, height - 0.8f, 0.2f, color.shaded(0.85f));
    return box({width, height, 0.3f}, color, 0) +
           rowOf(rib, int(width / 1.1f), {0.6f - width / 2, 0, -0.15f}, {width / 2 - 0.6f, 0, -0.15f});
}

/// Its door slides to the left, over the closed half of its side.
void buildContainer(View& start, const Spot& spot) {
    // The front is two sheets with an opening between them: the left one spans x -8 to 0.6 and the
    // right one 5.8 to 8. The 3.2 that centres the door and the 2.2 of the right sheet are plain
    // numbers, chosen to suit Width and Door, so a change to either constant means working them
    // out again.
    constexpr float Width = 16, Height = 14, Depth = 10, Door = 5.6f;
    const Shape end = ribbedSheet(Depth, Height, Teal).yawed(-90).at(Width / 2, Height / 2, Depth / 2);
    Shape shell = end.withMirror() + ribbedSheet(Width, Height, Teal.shaded(0.7f)).at(0, Height / 2, Depth) +
                  ribbedSheet(Width / 2 + 0.6f, Height, Teal).at(0.3f - Width / 4, Height / 2) +
                  ribbedSheet(2.2f, Height, Teal).at(Width / 2 - 1.1f, Height / 2);
    for (float y : {0.0f, Height - 0.4f})
        shell += block({Width + 0.8f, 0.9f, Depth + 2}, Teal.shaded(0.65f)).at(0, y, Depth / 2 - 0.3f);
    shell += buildings::crate(5).at(3.2f, 0.9f, 4) +
             (disc(1.9f, 0.1f, Mustard) + glyphs::symbol(10, Soot).scaled(2.6f).at(0, 0, -0.1f)).at(-4, 9, -0.4f);
    Prop& container = start.scene().place("Container", shell, spot);
    View& view = container.closeUp("camBattery", {15, 15}, {0.6f, 8.4f, 0});
    start.zoomArea("zoomBattery", container.world({0, Height / 2, Depth / 2}), {Width, Height, Depth + 2});

    // The door spans x 0.4 to 6, which laps over the opening by 0.2 on either side. Slid by its
    // own width it spans -5.2 to 0.4, so the opening is wholly free. At z -0.75 it hangs clear of
    // the front wall at z 0, whose left half it has to pass.
    Prop& door = container.place("ContainerDoor", touchable(ribbedSheet(Door, Height - 1.4f, theme().stone)),
                                 {3.2f, Height / 2 + 0.25f, -0.75f});
    door.slides({-Door, 0, 0}).decorate(glyphs::arrow(Maple).rolled(-90).scaled(2), {0, 3.6f, -0.4f});
    door.place("HandleContainer", props::handle({-1, 0}, {1.1f, 3.4f}).shape, {1.7f, 0, -0.3f});
    // It lies behind the middle of the opening, at the door's own x, and is tied to the
    // container's close-up view instead of the start view.
    container.place("BatteryPickup0", props::battery(), {3.2f, 7.4f, 3.2f})
        .from(view)
        .item(Level184::itemKinds[Level184::Items::Battery0]);
}

// The tyres are 1.2 thick and stacked 1.25 apart, so they don't cut into each other. The whole
// pile leans by 0.3 from bottom to top, whatever the count.
Shape tyres(int count) {
    return rowOf(ring(1.1f, 2.2f, 1.2f, Soot, 12).laidFlat(), count, {}, {0.3f, 1.25f * float(count - 1), 0});
}

Shape chargingPost() {
    return block({4.4f, 0.6f, 3.6f}, theme().rock) + block({3, 9, 2.2f}, Maple, 0.5f) +
           plate(2, 2.2f, 0.2f, theme().ink).at(0, 7, -1.1f) + glyphs::symbol(10, Soot).scaled(1.6f).at(0, 7, -1.3f) +
           ball(1.2f, shining(buildings::Lamplight)).at(0, 10) +
           tube({{1.5f, 7, 0}, {2.5f, 5.5f, 0}, {2.4f, 2, 0}, {1.6f, 3.6f, -0.4f}}, 0.2f, Soot);
}

void buildGarage(View& start, const Spot& front) {
    using namespace buildings;
    // The room's middle lies Depth / 2 + 1 = 23 behind the front, so its depth of 44 begins at z 1
    // and leaves z 0 to the door frame.
    constexpr float Width = 26, Depth = 44, Height = 25;
    Scene& scene = start.scene();
    scene.decorate(
        room({Width, Depth, Height, {doorway()}, {}, {window(-8), window(8)}, {window(-8), window(8)}, Ceiling::Beams}),
        front.moved(0, 0, Depth / 2 + 1));
    const Shape badge =
        disc(3.6f, 0.6f, Maple) + ring(2.9f, 3.3f, 0.7f, theme().ink) + glyphs::symbol(10).scaled(4).at(0, 0, -0.6f);
    // The outline goes once round the stepped gable from its lower left corner. It is the same on
    // both sides of x 0, so a step changed on the right needs its twin on the left changed too.
    const Shape pediment = plate({{-15, 0},
                                  {15, 0},
                                  {15, 2.5f},
                                  {9, 2.5f},
                                  {9, 5},
                                  {5, 5},
                                  {5, 8.5f},
                                  {-5, 8.5f},
                                  {-5, 5},
                                  {-9, 5},
                                  {-9, 2.5f},
                                  {-15, 2.5f}},
                                 2.4f, theme().stone, 0.2f);
    const Shape awning = box({29, 0.4f, 6}, Maple).at(0, 0, -3) + stripes(29, 1.4f).at(0, -0.5f, -6);
    scene.decorate(pediment.at(0, Height, 1) + badge.at(0, Height + 3.6f, -1.4f) + awning.at(0, 23.4f, -1) +
                       paving(32, 16).at(0, 0, -9.2f) + chargingPost().at(-11.5f, 0, -6) + tyres(3).at(11.5f, 0, -5),
                   front);

    // The chain ends on the prop placed last, so `door` is the leaf and not its frame. The leaf is
    // 20 high and sinks by 19.9. The panel is placed on the leaf, so it goes down as well and
    // leaves the doorway free.
    Prop& door = scene.place("DoorFooter", props::doorFrame(12, 20), front)
                     .place("DoorI1", props::door(12, 20))
                     .glides({0, -19.9f, 0});
    Prop& panel = door.place("panelI1", props::panel(boardSize("I1")), {0, 11, -0.95f});
    addBoard(panel, "I1");
    View& atDoor = panel.closeUp("camI1", {12.6f, 10}, {0, 1});
    start.zoomArea("zoomI1", front.moved(0, 11, -2), {16, 22, 2});
    // The zoom to the inside hangs on the close-up of the door and not on the start view, so the
    // way in leads through puzzle I1. Its area lies at z 3, behind the door.
    atDoor.zoomArea("zoomI2Cross", front.moved(0, 10, 3), {12, 20, 1});
    // The points lie at z -8, -3 and 2. The inside view at z 7 carries on the same steps of 5, so
    // the path through the doorway is evenly spaced; move the view and these should move with it.
    for (int i = 0; i < 3; ++i) scene.via("zoomI2Cross", i, front.moved(0, 12, 5 * float(i) - 8));

    View& inside = scene.view("camI2Cross", front.moved(0, 12, 7).tilted(4));
    const props::Stand stand = boardKiosk(inside, "I2", front.moved(0, 0, 38));
    // Placed on the slab, at the niche that the stand reports, so it follows wherever the kiosk is
    // put.
    stand.slab.place("BatteryPickup1", props::battery(), stand.niche)
        .item(Level184::itemKinds[Level184::Items::Battery1]);
    inside.decorate(barrel().at(-7, 0, 22) + tyres(4).at(10, 0, 33) + crate(5).at(-10, 0, 32) +
                    lantern().at(-10, 5, 32) + trafficCone().at(4, 0, 21));
    inside.place("note1", props::note(), Spot(-7, 6.7f, 22).yawed(-20).tilted(12));
    props::pot(inside, "Pot21", {8.5f, 0, 24});
}

/// It rises about its post, and reaches to the left.
Shape boom(float length) {
    // The origin is the pivot. The arm runs from x 0 to -length and the short block lies at 0.2 to
    // 2.8 on the other side, so a roll about the origin lifts the one and lowers the other.
    return box({length, 1.3f, 0.5f}, theme().ink).at(-length / 2, 0) +
           stripes(length - 0.4f, 1.3f).at(-length / 2, 0, -0.25f) + box({2.6f, 2, 1}, Soot).at(1.5f, 0) +
           disc(0.8f, 0.8f, theme().metal, 10);
}

void buildTollPlaza(Scene& scene, const Spot& plaza) {
    const Shape booth = block({6, 8, 8}, theme().stone) + block({5.6f, 7, 7.6f}, theme().water.shaded(0.8f)).at(0, 8) +
                        block({0.6f, 7, 0.6f}, Maple).at(2.7f, 8, -3.7f).withMirror() +
                        block({7, 1, 9}, Maple).at(0, 15) + stripes(6, 1.4f, Mustard, Soot).at(0, 1.6f, -4) +
                        block({1.6f, 12, 1.6f}, theme().stone).at(0, 16);
    const Shape lamp = disc(1.1f, 0.5f, Soot) + disc(0.75f, 0.7f, shining(buildings::Lamplight));
    scene.decorate(booth.at(14.5f, 0, 4).withMirror() + box({40, 3.4f, 13}, theme().stone).at(0, 28, 3) +
                       stripes(39, 2).at(0, 28, -3.5f) + buildings::pagodaRoof(44, 17, 7, Maple).at(0, 29.7f, 3) +
                       lamp.at(4.5f, 25.4f, -3).withMirror() +
                       plate(17, 1, 0.22f, theme().ink, 0).laidFlat().at(0, 0, -9),
                   plaza);
    // Side 0 is the left one. The boom is drawn reaching left, so scaling x by `outwards` mirrors
    // the left one only, and both reach inwards: from 10.4 off the middle with a length of 10.2,
    // each tip stops 0.2 short of it. The roll takes the same sign, so that both tips rise.
    for (int side = 0; side < 2; ++side) {
        const float outwards = side == 0 ? -1 : 1;
        const Spot post = plaza.moved(outwards * 10.4f, 0, -2);
        // Numbers 0 and 1 of this name are used up here, and the posts of the yard's gate take
        // DivierCollider2.
        scene.place(numbered("DivierCollider", side), block({2, 9, 2}, Mustard), post.moved(0, 0, 0.9f));
        scene.place(numbered("TollGate", side), boom(10.2f).scaled({outwards, 1, 1}), post.moved(0, 7.6f, -0.7f))
            .moves([&](float value) { return Spot().rolled(outwards * 86 * smoothStep(0, 1, value)); });
    }
    scene.via("camA3Cinema", plaza.moved(-4, 13, -42).position, plaza.moved(0, 13).position);
}

Shape roadRoller() {
    const Shape post = rod({3, 8, -2}, {3, 16, -2}, 0.2f, Soot) + rod({3, 8, 4}, {3, 16, 4}, 0.2f, Soot);
    // The drum has its axle at y 3 and a radius of 3, the rear wheels have theirs at 4 and a
    // radius of 4, so both stand on y 0. The yard scales the model about this same origin, which
    // keeps it on the ground at any size.
    return rod({-4, 3, -7}, {4, 3, -7}, 3, theme().metal, 14) + block({6, 5, 14}, Mustard, 0.7f).at(0, 4, -1) +
           (rod({3.1f, 4, 3}, {4.8f, 4, 3}, 4, Soot, 14) + rod({3.1f, 4, 3}, {5, 4, 3}, 2, Maple, 10) + post +
            box({0.5f, 4.6f, 1.6f}, Mustard).at(4.3f, 4.6f, -7))
               .withMirror() +
           box({9, 0.9f, 1.6f}, Mustard).at(0, 6.9f, -7) + box({7.4f, 0.6f, 8}, Maple).at(0, 16, 1) +
           cone(8, 0.6f, 0.9f, 5, Soot).at(0, 9, -5.5f);
}

// The origin is the foot of the hinge side, and the leaf reaches from there to x = width.
// buildYard turns it about that origin, so a leaf drawn about its middle would spin in place
// instead of swinging.
Shape gateLeaf(float width) {
    const Shape bar = rod({0, 1, 0}, {0, 13, 0}, 0.17f, Soot, 4);
    return rowOf(bar, 6, {0.3f, 0, 0}, {width - 0.2f, 0, 0}) +
           rowOf(box({width, 0.5f, 0.5f}, Maple), 2, {width / 2, 1.4f, 0}, {width / 2, 12, 0}) +
           stripes(width, 2, Mustard, Soot).at(width / 2, 7, -0.2f) + box({width, 2, 0.3f}, Soot, 0).at(width / 2, 7);
}

/// The road menders' yard, beside the plaza.
void buildYard(View& bike, const Spot& gate) {
    constexpr float Leaf = 6.5f;
    Scene& scene = bike.scene();
    // The posts are 2.4 wide about x 7.7 and -7.7, so their inner faces are at 6.5 and -6.5, just
    // where the leaves have their hinges.
    const Shape post = block({2.4f, 15, 2.4f}, theme().stone) + buildings::lantern().at(0, 15);
    scene.place("DivierCollider2", post.at(Leaf + 1.2f, 0).withMirror(), gate);
    // The walls close the yard in from x -35 to 9.4 and from z 0 to 66. The front wall ends at x
    // -9, beside the left post, so the gate is the one way in.
    scene.place("FenceCollider",
                buildings::wall(26, 10).at(-22, 0) + buildings::wall(66, 10).yawed(90).at(-35, 0, 33) +
                    buildings::wall(50, 10).at(-10, 0, 66) + buildings::wall(65, 10).yawed(90).at(9.4f, 0, 33.5f),
                gate);
    // The leaves stop short of the middle: as they swing, the inner corner of each steps past the line where they
    // met when shut.
    constexpr float Gap = 0.1f;
    // The sign runs the other way from the toll booms, because the leaf is drawn reaching right:
    // here it is side 1, on the right, that is mirrored. With 6.5 - 0.1 = 6.4 of width the edges
    // stop at x -0.1 and 0.1. Yaws of opposite sign swing both leaves to the same side of the
    // gate.
    for (int side = 0; side < 2; ++side) {
        const float inwards = side == 0 ? 1 : -1;
        scene
            .place(numbered("B1Lock", side), gateLeaf(Leaf - Gap).scaled({inwards, 1, 1}),
                   gate.moved(-inwards * Leaf, 0))
            .moves([&](float value) { return Spot().yawed(-inwards * 88 * smoothStep(0, 1, value)); });
    }
    scene.decorate(buildings::paving(25, 14, theme().path), gate.moved(4.5f, 0, -7.1f));
    scene.via("camA1Cinema", gate.moved(9, 13, -32).position, gate.moved(0, 9).position);

    View& yard = scene.view("camA2Cross", gate.moved(-12, 12, 13).tilted(2));
    // The second point is the road at the stop where this zoom belongs: z 122 here, 268 for the
    // overlook and 535 for the road's end. It is taken from Stations, so it follows a stop that is
    // moved.
    bike.zoom("zoomA2Cross", gate.moved(5, 0, -7).position, road(Stations[1]).position);
    scene.via("zoomA2Cross", 0, gate.moved(3, 13, -14).yawed(-12));
    scene.via("zoomA2Cross", 1, gate.moved(0, 12, 2).yawed(-16));
    scene.via("zoomA2Cross", 2, gate.moved(-5, 12, 10).yawed(-12));
    yard.decorate(buildings::paving(42, 62, theme().path), {-1, 0, 20});
    boardKiosk(yard, "A2", yard.world({-9.5f, 0, 35}).yawed(-14));
    // Built shut, as its shutter is what solving A2 opens. The cinema view below is worked out
    // from this stand's body, so it follows the kiosk.
    const props::Stand third = boardKiosk(yard, "A3", yard.world({8.6f, 0, 38}).yawed(12), true);
    scene.via("camA2Cinema", third.body.world({-7, 12, -22}).position, third.body.world({0, 10}).position);
    yard.place("Excavator", roadRoller().scaled(0.75f), Spot(-3, 0, 46).yawed(62));
    yard.decorate(trafficCone().at(-1.5f, 0, 30) + trafficCone().at(1, 0, 34) +
                  nature::rubble(2).scaled(0.4f).at(-15, 0, 44));
    props::pot(yard, "Pot22", {-7.5f, 0, 22});
    props::pot(yard, "Pot31", {8, 0, 23});
}

/// A letter box with a note behind its flap.
void buildLetterBox(View& from, const Spot& spot) {
    const Shape side = box({0.3f, 3.6f, 2.6f}, Maple).at(1.6f, 0, 1.3f);
    const Shape shell = side.withMirror() + box({3.4f, 3.6f, 0.3f}, Soot).at(0, 0, 2) +
                        box({3.5f, 0.3f, 2.6f}, Maple).at(0, -1.7f, 1.3f) +
                        disc(1.85f, 2.9f, Maple, 12).scaled({1, 0.45f, 1}).at(0, 2.3f, 2.7f) +
                        box({3.7f, 0.6f, 2.9f}, Soot).at(0, 2, 1.2f) +
                        block({0.8f, 5.3f, 0.8f}, theme().wood).at(0, -7, 1.3f);
    from.decorate(shell, spot);
    // The flap is 3 wide, so the axis at x -1.5 is its left edge. It turns by 115 degrees, past
    // square, and so uncovers the note, which lies 0.9 behind it.
    from.place("Note2Door",
               touchable(box({3, 3.2f, 0.2f}, Accent) + props::noteSign().scaled(1.3f).at(0, 0, -0.1f), 0.4f), spot)
        .swings(115, Vec3::up, {-1.5f, 0, 0});
    from.place("note2", props::note(), spot.moved(0, -0.2f, 0.9f));
}

void buildOverlook(View& bike, const Spot& ground) {
    Scene& scene = bike.scene();
    View& view = scene.view("camB1Cross", ground.moved(0, 12).tilted(1));
    bike.zoom("zoomB1Cross", ground.moved(8, 0, 5).position, road(Stations[2]).position);
    view.decorate(buildings::roundPaving(21) + buildings::bench().at(0, 0, 19) + buildings::lamp(20).at(19, 0, -2),
                  {0, 0, 28});

    // The panel's size and the path on it must come from the same rules, or the buttons would not
    // fit the panel. The sum is taken by reference, so hand over the level's own field and not a
    // copy.
    const props::Stand first = kiosk(view, "B1", view.world({-10.5f, 0, 38}).yawed(-14), pathSize(Level184::B1Rules));
    addPath(first.panel, "B1", Level184::B1Rules, Level184::B1Path.sum);
    const props::Stand second =
        kiosk(view, "B2", view.world({10.5f, 0, 38}).yawed(14), pathSize(Level184::B2Rules), true);
    addPath(second.panel, "B2", Level184::B2Rules, Level184::B2Path.sum);
    // The outline is shared with the socket in the tower's door and with the key shown in it, so
    // all three change shape together.
    second.slab.place("key0Pickup", props::key(TowerKeyOutline), second.niche)
        .item(Level184::itemKinds[Level184::Items::Key]);
    scene.via("camB1Cinema", second.body.world({-7, 12, -24}).position, second.body.world({0, 10}).position);

    buildLetterBox(view, Spot(0, 7, 28));
    props::pot(view, "Pot23", {-7, 0, 22});
    props::pot(view, "Pot32", {10, 0, 26});
}

/// Each tap on the placed key turns the collar round it one mark nearer to the note's sign. Then its face swings open.
void addKeyLocket(Prop& gate) {
    constexpr float Sweep = 180;
    // Both props are looked up by name, so they have to be in the scene before this runs;
    // buildRoadsEnd calls it after props::portal. The target's place in the world is turned into
    // the gate's own frame, because the marks, the collar and the note are all placed on the gate.
    Prop& key = gate.scene()["PortalKeyPlaced"];
    const Spot socket = gate.local(gate.scene()["PortalKeyTarget"].world());
    gate.decorate(disc(2.9f, 0.5f, theme().panel, 24) + ring(2.8f, 3, 0.6f, theme().metal, 24),
                  socket.moved(0, 0, 0.49f));
    // There is one mark more than there are taps, since the pointer rests on the first. They cover
    // a half circle: four taps would give -90, -45, 0, 45 and 90 degrees, with the note's sign at
    // the last. At radius 2.66 they stay outside the collar, which ends at 2.46.
    for (int tap = 0; tap <= Level184::Note3Taps; ++tap) {
        const Vec2 at = onCircle(2.66f, Sweep * (float(tap) / Level184::Note3Taps - 0.5f));
        gate.decorate(tap < Level184::Note3Taps ? disc(0.15f, 0.05f, theme().ink, 10) : props::noteSign().scaled(0.65f),
                      socket.moved(at.x, at.y, -0.02f));
    }
    // A band as wide as a fingertip round the key, touched just where it is drawn: neither over the gate round it nor
    // over the key inside it, which is the portal's.
    const Shape collar =
        ring(1.64f, 2.46f, 0.15f, theme().metal, 24) + plate(polygon(3, 0.32f), 0.2f, Accent, 0).at(0, 2.1f);
    // The pointer is drawn at the top of the ring, so the roll by -90 degrees sets it on the first
    // mark, and the swing by 180 brings it to the sign. Both are taken from Sweep, as the marks
    // are, so the three stay in step.
    gate.place("Note3Target", collar.rolled(-Sweep / 2), socket).touchShape().swings(Sweep, towardsViewer);

    const Shape lid = plate(polygon(6, 1.22f), 0.36f, Accent, 0.1f) + ring(0.62f, 0.9f, 0.41f, theme().panel, 6) +
                      plate(polygon(6, 0.55f), 0.6f, shining(Energy), 0.2f) +
                      plate(polygon(6, 1.2f), 0.02f, Accent, 0).yawed(180);
    // Taps on the key's lid turn the collar too, and the open lid, which stands over the collar, takes the note as a
    // tap on the collar would. So does a tap on the note inside.
    key.place("PortalKeyPlacedBreak", lid, {0, 0, -0.26f})
        .swings(140, Vec3::up, {-1.05f, 0, 0})
        .touchShape()
        .forwardsTo("Note3Target");
    // The scaling gives a bare shape, and a Model made from that does not carry the note's axes,
    // so they are copied from the note itself.
    Model note(props::note().shape.scaled(0.6f));
    note.axes = props::note().axes;
    gate.place("note3", note, socket.moved(0, 0, -0.76f)).touchShape().forwardsTo("Note3Target");
}

void buildRoadsEnd(View& bike, const Spot& stop) {
    Scene& scene = bike.scene();
    const props::Stand stand = boardKiosk(bike, "I3", stop.moved(-13, 0, 42).yawed(-18));
    stand.slab.place("PortalKeyPickup", props::portalKey(), stand.niche)
        .item(Level184::itemKinds[Level184::Items::PortalKey]);

    const Spot avenue = stop.moved(8, 0, 46).yawed(7);
    // This boom is rolled by 84 degrees in the model itself, so it stands almost upright from the
    // start, and it is given no motion here.
    scene.place("ApproachGate", buildings::gate(16, 26, Maple), avenue)
        .place("DoorPortal", boom(14).rolled(84), {11.5f, 7, -2});
    scene.decorate(block({2, 8, 2}, Mustard).at(11.5f, 0, -0.8f) + buildings::paving(14, 44).at(0, 0, 17) +
                       rowOf(buildings::lamp(13).at(10, 0).withMirror(), 2, {0, 0, 16}, {0, 0, 34}),
                   avenue);
    const props::Portal portal = props::portal(scene, avenue.moved(0, 0, 62));
    bike.zoom("zoomPortal", avenue.moved(0, 0, -4).position, stop.position);
    // The points lie at z -18, 0 and 18 along the avenue, so the middle one is in the gateway
    // itself.
    for (int i = 0; i < 3; ++i) scene.via("zoomPortal", i, avenue.moved(0, 13, 18 * float(i - 1)));
    scene.decorate(buildings::roundPaving(19).at(0, 0.02f, -4) + nature::seedling().at(6, 0, -9) +
                       nature::tree(8, Maple).scaled(1.3f).at(-15, 0, 18) +
                       nature::tree(9, Mustard).scaled(1.4f).at(16, 0, 22),
                   portal.gate.world());
    addKeyLocket(portal.gate);
    props::pot(portal.view, "Pot33", {-6.5f, 0, 19});
}

} // namespace

template <>
void buildLevelScene<184>() {
    // A copy, so the changes below leave themes::autumn as it is. The variable hides the theme()
    // function for the rest of this body.
    Theme theme = themes::autumn;
    theme.ground = Color::hex(0xa3a062);
    theme.trim = Color::hex(0x9c4a40);
    theme.sunDirection = {-0.34f, 0.64f, -0.69f};
    theme.skyLight = {0.66f, 0.68f, 0.74f};
    theme.fogDensity = 0.0011f;
    Scene scene(184, Level184::bindings, Level184::zooms, theme);
    buildLand(scene);

    View& start = scene.view("camMain", {-9, 0, -34}, {-1, 17, 66});
    // Comes before the places along the road, since each of them needs the rider's view.
    View& bike = buildBike(start);
    buildContainer(start, Spot(24, 0, 30).facing(30));
    buildGarage(start, Spot(-29, 0, 36).facing(-22));
    props::pot(start, "Pot12", {-11, 0, 30});
    props::pot(start, "Pot13", {-14, 0, 34});

    // The plaza lies between the stops at z 122 and 268, so the ride's second leg runs through the
    // toll gates.
    const Spot plaza = road(196);
    buildTollPlaza(scene, plaza);
    boardKiosk(bike, "A1", plaza.moved(17, 0, -24).yawed(18));
    buildYard(bike, plaza.moved(-27.5f, 0, -2));
    buildOverlook(bike, Spot(-6, 0, 322).facing(-24));
    buildCrossing(bike);
    buildRoadsEnd(bike, road(Stations[3]));

    scene.decorate(roadSign(glyphs::symbol(16, Soot)), road(66).moved(14, 0));
    scene.decorate(roadSign(glyphs::sign('!', Soot)), road(384).moved(-12, 0));
    // Names count from 0 to 2 twice, while the model takes i itself: i = 4 gives pottedPlantAlt
    // with number 1, made by nature::pottedPlant(4).
    constexpr Vec3 Plants[] = {{-15, 0, 33}, {-43, 0, 19}, {4, 0, 168}, {32, 0, 338}, {52, 0, 338}, {-21, 0, 571}};
    for (int i = 0; i < 6; ++i)
        scene.place(numbered(i < 3 ? "pottedPlant" : "pottedPlantAlt", i % 3), nature::pottedPlant(i), Plants[i]);
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("A1Tile", 0, 4)}, Level184::B1Lock0);
    accentSpentOnceOpened(scene, {namesNumbered("A2Tile", 0, 8)}, Level184::PuzzleDoorA3);
    // What a puzzle opens may stand far from it: A3 is in the yard and raises the gates on the
    // road. One of the two gates is enough to tell that it has begun.
    accentSpentOnceOpened(scene, {namesNumbered("A3Tile", 0, 16, 2)}, Level184::TollGate0);
    accentSpentOnceOpened(scene, {namesNumbered("I1Tile", 0, 4)}, Level184::DoorI1);
    accentSpentOnceOpened(scene, {namesNumbered("I2Tile", 0, 8)}, Level184::PuzzleSlabI2);
    accentSpentOnceOpened(scene, {namesNumbered("I3Tile", 0, 4)}, Level184::PuzzleSlabI3);
    accentSpentOnceOpened(scene, {namesNumbered("B1Button", 0, 9)}, Level184::PuzzleDoorB2);
    accentSpentOnceOpened(scene, {namesNumbered("B2Button", 0, 9)}, Level184::PuzzleSlabB2);
    accentSpentOnceOpened(scene, {namesNumbered("B3Button", 0, 16, 2)}, Level184::DoorB3);
    scene.finish();
}

} // namespace tolvane
