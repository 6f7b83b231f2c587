/*
 * Builds what the player sees of level 173 and names the objects that the rules in Level173 move.
 * buildLevelScene opens the views along the path and passes each on to the builder of the next
 * area, which hangs its zooms, props and close-ups on it: door to court, car to far side.
 * Patterns, handle factors and the rotator's values are read from Level173, so clues, grooves and
 * rules can't drift apart. Puzzle parts are placed by name, and plain decoration has none.
 */
#include "levels/episode6/173/Scene173.h"
#include "levels/episode6/173/Level173.h"
#include "scenery/Accent.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Weathering.h"

namespace tolvane {
namespace {

using namespace scene173;
using namespace solids;

// Added to the near station's height alone. The glide is the difference between the two stations,
// {0, 0, 160}, so the car keeps this height for the whole ride.
constexpr float CarFloor = 1.6f;

/// Ten places in a triangle, in rows from its tip.
clues::Points trianglePlaces(std::span<const int> order) {
    // Row r holds r + 1 places centred on x = 0, so the four rows give ten. Entry i of the result
    // is where button i goes: with RightOrder, button 0 takes place 2, the right end of the second
    // row, at (0.5, 0.43). Each number in the order has to be from 0 to 9.
    clues::Points rows, places;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i) rows.push_back({float(i) - float(row) / 2, 1.3f - 0.87f * float(row)});
    for (int place : order) places.push_back(rows[place]);
    return places;
}

// The right panel's buttons are dealt out so that its pattern is as easy to remember as the left one's.
constexpr int LeftOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, RightOrder[] = {2, 1, 0, 3, 4, 5, 6, 9, 8, 7};
// Each symbol appears on its panel and again beside its pattern on the hint, which tells the
// player which diagram belongs to which panel.
constexpr int LeftSymbol = 13, RightSymbol = 5;

Shape wire(const std::vector<Vec2>& points) {
    return stroke(points, 0.12f, 0.02f, Energy.shaded(0.8f));
}

/// A terrace with a sign for those who climb it: the rotator, turned backwards seven times, gives up a note.
void buildOverlook(Scene& scene, View& from) {
    const Spot terrace = Spot(-34, 8, 84).facing(-30);
    scene.decorate(buildings::roundPlatform(13, 8) + buildings::stairs(8, 8, 16).at(0, -8, -28), terrace);
    scene.decorate(buildings::railing({{-12, 0, 0}, {-9, 0, 8.5f}, {0, 0, 12}, {9, 0, 8.5f}, {12, 0, 0}}), terrace);
    // The two points lead the camera up the stairs, from 4 to 11 above the terrace, before it
    // settles at 12. They are numbered in the order of travel, as in Level173::zooms.
    scene.via("zoomOverlook", 0, terrace.moved(0, 4, -32));
    scene.via("zoomOverlook", 1, terrace.moved(0, 11, -18));
    View& view = scene.view("camOverlook", terrace.moved(0, 12, -9).tilted(12));
    from.zoom("zoomOverlook", terrace.moved(0, -8, -31).position);

    // The arrow has the same -45 roll as the rotator's pointer at zero, so the sign shows the dial
    // as the player first finds it.
    const Shape rotator = ring(0.46f, 0.58f, 0.04f, theme().ink) + glyphs::arrow(Energy).scaled(0.65f).rolled(-45);
    // The numeral and the direction have to agree with Level173::onDrag, which opens the note's
    // door once the count is past six turns backwards.
    const Shape sign =
        glyphs::row({rotator, glyphs::turnArrow(false), glyphs::numeral(7), glyphs::sign('='), props::noteSign()});
    view.decorate(block({1.2f, 5, 1}, theme().trim).at(0, 0, 0.5f) +
                      clues::plaque(sign.scaled(1.1f)).tilted(25).at(0, 6),
                  {-1.5f, 0, 16});
    view.decorate(props::pedestal(4, 1.3f), {5, 0, 16});
    view.place("note1", props::note(), Spot(5, 5.2f, 16).tilted(15));
}

View& buildCourtDoor(Scene& scene) {
    Prop& footer = scene.place("DoorFooter", props::doorFrame(12, 20), CourtDoor);
    // The panel is a child of the door and sinks with it, handles and all. The glide stops 0.1
    // short of the door's height of 20.
    Prop& door = footer.place("DoorI1", props::door(12, 20)).glides({0, -19.9f, 0});
    Prop& panel = door.place("I1Panel", props::panel({6.6f, 7.4f}), {0, 12, -0.95f});
    const Vec2 pull{0, -props::fingerTravel(0.5f)}, flick{props::fingerTravel(0.7f), 0};
    for (int side = 0; side < 2; ++side) {
        const float outwards = side == 0 ? -1 : 1;
        const Spot top{2 * outwards, 2.5f};
        panel.decorate(props::groove(pull), top);
        // The wire runs from one end of the switch's groove out and up to the handle on that side.
        // The switch starts at the left end, which frees the left handle, I1Handle0.
        panel.decorate(wire({{flick.x / 2 * outwards, -2.4f}, {2 * outwards, -2.4f}, {2 * outwards, 0}}));
        panel.place(numbered("I1Handle", side), props::handle(pull, {1.4f, 1}), top);
        // The twin sits on the same spot as its handle, since only one of them is visible at a
        // time. The step is 3 because number 2 is the switch.
        panel.place(numbered("I1Handle", side + 3), props::lockedHandle(pull, {1.4f, 1}), top);
    }
    panel.decorate(props::groove(flick), {-flick.x / 2, -2.4f});
    panel.place("I1Handle2", props::handle(flick, {1, 1.2f}), {-flick.x / 2, -2.4f});
    return panel.closeUp("camI1", {9, 9});
}

void addButtons(Prop& panel, const char* frames, const char* buttons, std::span<const int> order, int symbol) {
    const clues::Points places = trianglePlaces(order);
    // Buttons are numbered by their entry in the pattern, and the order decides where each one
    // sits. On the right panel this makes the lit places symmetrical: the three corners stay dark
    // and the other seven are lit.
    for (int i = 0; i < 10; ++i)
        panel.place(numbered(frames, i), props::buttonFrame(), places[i] * 1.7f)
            .place(numbered(buttons, i), props::button());
    panel.decorate(glyphs::symbol(symbol).scaled(1.2f), {-2.4f, 2.4f});
}

void buildCourt(Scene& scene, View& door) {
    scene.place("interiorRoomTall",
                buildings::room({.width = 44, .depth = 50, .height = 26, .ceiling = buildings::Ceiling::Beams}),
                CourtDoor + Vec3{0, 0, 26});
    View& court = scene.view("camI2Cross", CourtDoor + Vec3{0, 0, 6}, CourtDoor + Vec3{0, 12, 50});
    door.zoom("zoomI2Cross", CourtDoor + Vec3{0, 0, 18});

    const props::Stand left =
        props::stand(court, {"I2Stand", "I2Slab", "I2Panel", "camI2"}, Spot(-11.5f, 0, 38).yawed(-14));
    // I2Door gets a name but no shape here. It is the right stand that has a door to open,
    // I2RDoor.
    left.body.place("I2Door");
    addButtons(left.panel, "I2ButtonFrame", "I2Button", LeftOrder, LeftSymbol);
    court.zoom("zoomI2");

    const props::Stand right =
        props::stand(court, {"I2RStand", "I2RSlab", "I2RPanel", "camI2R", "I2RDoor"}, Spot(11.5f, 0, 38).yawed(14));
    addButtons(right.panel, "I3ButtonFrame", "I2RButton", RightOrder, RightSymbol);
    right.slab.place("key0Pickup", props::key(polygon(3, 1.3f)), right.niche.moved(0, -0.3f))
        .item(Level173::itemKinds[Level173::Items::key0]);
    court.zoom("zoomI2R");
    // Level173 shows this view when the left panel is solved, so that the player sees the right
    // stand's door open.
    scene.via("camI2Cinema", right.body.world({-8, 12, -20}).position, right.body.world({0, 10}).position);

    // The moon's diagram hangs upside down.
    const Shape sun = clues::pattern(trianglePlaces(LeftOrder), Level173::buttonsCorrectL) +
                      glyphs::symbol(LeftSymbol).at(-1.5f, 1.2f);
    // The diagram needs the same order as the panel. With LeftOrder, buttons 0 and 2 would change
    // places, as would 7 and 9, and the picture would no longer match.
    const Shape moon = clues::pattern(trianglePlaces(RightOrder), Level173::buttonsCorrectR) +
                       glyphs::symbol(RightSymbol).at(-1.5f, 1.2f);
    court.place("I2I3Hint", clues::plaque((sun.at(0, 2.2f) + moon.rolled(180).at(0, -2.2f)).scaled(2), 0.9f),
                {0, 13.5f, 44.6f});

    court.decorate(buildings::crate(4), {-14, 0, 22});
    court.place("note2", props::note(), Spot(-14, 5.2f, 22).yawed(-30).tilted(10));
    props::pot(court, "Pot20", {0, 0, 40});
    props::pot(court, "Pot21", {15, 0, 23});
}

Shape carBody() {
    const Shape side =
        block({0.8f, 5.5f, 21}, theme().stone).at(6.6f, 0) + block({1.1f, 0.6f, 21.4f}, theme().trim).at(6.6f, 5.5f);
    const Shape post = rod({6.6f, 6, 10}, {6.6f, 21, 10}, 0.3f, theme().metal);
    // One post at z = 10, a copy moved back by 20 and the mirror image of both make the four
    // corner posts.
    return (side + post + post.at(0, 0, -20)).withMirror() + box({14.4f, 1.2f, 22}, theme().trim).at(0, -0.6f) +
           dressing::awning(23, 9, theme().blossom).yawed(-90).at(0, 24.8f).withMirror();
}

View& buildMonorail(Scene& scene) {
    // The stations are 160 apart and the beam is 180 long about their midpoint, so it runs on 10
    // past each of them, from z = 130 to 310.
    scene.decorate(box({3, 2.4f, distance(NearStation, FarStation) + 20}, theme().metal).at(0, -0.8f),
                   (NearStation + FarStation) / 2);
    for (float z : {182, 222, 262}) {
        scene.decorate(buildings::pylon(110, 12), {NearStation.x, -112, z});
        scene.decorate(buildings::arch(22, 30, 2) + box({28, 2, 3}, theme().trim).at(0, -1), {NearStation.x, -1, z});
    }
    scene.decorate(buildings::paving(24, 30).at(NearStation + Vec3{0, 0, -14}) +
                   buildings::paving(24, 30).at(FarStation + Vec3{0, 0, 14}));

    Prop& car = scene.place("monorail", carBody(), NearStation + Vec3{0, CarFloor, 0}).glides(FarStation - NearStation);
    View& seat = scene.view("camMonorail", car.world({0, 12, -7}).tilted(10));
    car.from(seat);
    scene.via("zoomMonorail", 0, car.world({0, 12, -16}));
    // End 0 is the side where the player boards. Its railing is put in state 1 at the start by
    // Level173::init, while the one at end 1 opens at the far station.
    for (int end = 0; end < 2; ++end) {
        Prop& footer = car.place(numbered("monorailFooter", end), block({12.4f, 0.5f, 1.2f}, theme().metal),
                                 {0, 0, end == 0 ? -10.3f : 10.3f});
        footer
            .place(numbered("monorailDoor", end), buildings::railing({{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}}, theme().trim))
            .glides({0, -6.2f, 0});
    }

    // The pedestal and the controls share this spot, so the buttons turn up where the key's socket
    // was.
    const Spot desk = Spot(0, 6.6f, -0.6f).tilted(45);
    car.decorate(block({7, 0.4f, 5.4f}, theme().metal), {0, 0, 3.6f});
    // The pedestal sinks back under the floor, out of the way of the controls that come up where it stood.
    Prop& pedestal =
        car.place("monorailPedestal", taperedBlock({4, 6, 2.4f}, 0.8f, theme().stone), {0, 0, 4}).glides({0, -8.6f, 4});
    pedestal.place("key0Background", props::panel({3.6f, 3.6f}), desk);
    // The socket is cut a little wider than the key, 1.35 to 1.3. The key shown in it is there
    // from the start, but Level173::init hides it until the player puts the real one in.
    pedestal.place("key0Target", props::socket(polygon(3, 1.35f)), desk.moved(0, -0.3f))
        .place("key0Placed", props::key(polygon(3, 1.3f)).shape, {0, 0, -0.2f});

    // The controls begin 8.8 under their final place and glide up by the same amount.
    // Level173::updateMonorail makes the buttons usable at the end of that rise.
    Prop& controls =
        car.place("monorailControls", taperedBlock({3, 6, 2}, 0.8f, theme().trim) + props::panel({3, 4.6f}).at(desk),
                  {0, -8.8f, 3.9f});
    controls.glides({0, 8.8f, 0});
    // Button 0 sits lower and its arrow is turned round to point back, matching the negative
    // direction it gives the car.
    for (int i = 0; i < 2; ++i)
        controls
            .place(numbered("monorailButtonFrame", i), props::buttonFrame(0.8f), desk.moved(0, i == 0 ? -1.1f : 1.1f))
            .place(numbered("monorailButton", i),
                   props::button(0.8f, glyphs::arrow(theme().panel).rolled(i == 0 ? 180 : 0)));
    return seat;
}

/// The rotator's pointer meets the wire of the handle that it frees.
View& buildRotatorStand(View& from) {
    constexpr Vec2 Hub{0, 1.1f};
    constexpr float PointerAtZero = -45;
    const props::Stand stand =
        props::stand(from, {"I3Stand", "I3Slab", "I3Panel", "camI3"}, Spot(-11, 0, 36).yawed(-12), {7.4f, 8.6f});
    stand.body.place("I3Door");
    stand.panel.place("I3Rotator",
                      props::dial(1.45f, Vec3::down, glyphs::arrow(Energy).scaled(1.6f).rolled(PointerAtZero)), Hub);
    for (int i = 0; i < 4; ++i) {
        const auto [factor, freedAt] = Level173::I3Handles[i];
        // One full turn of the rotator is 1, so freedAt becomes an angle by way of 360. The values
        // 0, 0.25, 0.5 and 0.75 give -45, 45, 135 and 225 degrees, one corner for each handle.
        const Vec2 corner = onCircle(2.3f, PointerAtZero + 360 * freedAt),
                   pull{-sign(factor) * props::fingerTravel(factor), 0};
        // The x is the same as at the wire's bend, corner.x * 0.75, so the last stretch of wire
        // runs straight up or down to the handle.
        const Vec2 start = Hub + Vec2{corner.x * 0.75f, corner.y * 1.35f};
        stand.panel.decorate(wire({Hub, Hub + corner * 0.75f, start}) + props::groove(pull).at(Spot(start)));
        stand.panel.place(numbered("I3Handle", i), props::handle(pull), start);
        // The offset of 4 is what Level173::updateRotatorPuzzle counts on when it pairs a handle
        // with its twin.
        stand.panel.place(numbered("I3Handle", i + 4), props::lockedHandle(pull), start);
    }
    stand.panel.place("note3", touchable(props::note().shape.scaled(0.7f), 0.2f), {0, -3.05f, -0.1f})
        .orient(Vec3::forward, towardsViewer, Vec3::up, Vec3::up);
    // The plate slides 2.2 sideways, more than its width of 1.9, and so uncovers the note
    // completely.
    stand.slab
        .place("note3Door", plate(1.9f, 2.1f, 0.45f, theme().metal) + props::noteSign().scaled(0.6f).at(0, 0, -0.45f),
               {0, -3, -0.5f})
        .glides({2.2f, 0, 0});
    stand.slab.place("PortalKeyPickup", props::portalKey(), stand.niche)
        .item(Level173::itemKinds[Level173::Items::PortalKey]);
    return stand.view;
}

void buildFarSide(Scene& scene, View& seat) {
    View& cross = scene.view("camI3Cross", FarStation + Vec3{0, 0, 22}, FarStation + Vec3{3, 13, 90});
    seat.zoom("zoomI3Cross", FarStation + Vec3{-4, 0, 42}, FarStation + Vec3{0, 12, -7});
    scene.via("zoomI3Cross", 0, Spot(FarStation + Vec3{0, 14, 10}));
    buildRotatorStand(cross);
    cross.zoom("zoomI3");

    const props::Portal portal = props::portal(scene, Spot(FarStation + Vec3{17, 0, 96}).facing(10));
    cross.zoom("zoomPortal");
    scene.via("zoomPortal", 0, portal.gate.world({0, 12, -48}));
    portal.gate.place("Wall", buildings::curvedWall(19, 4, -100, 100));
    // The turn by 45 degrees puts the four pillars on the diagonals and keeps the middle clear,
    // where the camera comes in from viaPortal0. They are 32 high, the height at which the roof is
    // placed.
    portal.gate.place("TempleEntrance",
                      buildings::roundPaving(21) + ringOf(buildings::pillar(32, 1.5f).at(0, 0, 19), 4).yawed(45));
    portal.gate.place("TempleRoof1",
                      prism(16, 21.5f, 3, theme().stone) + dressing::roseWindow(15).tilted(-90) +
                          buildings::dome(19).at(0, 3) + ringOf(dressing::creeper(8, 9).at(0, 2, -21), 4).yawed(35),
                      {0, 32, 0});
    portal.gate.decorate(nature::seedling(), {-6, 0, -9});
    props::pot(portal.view, "Pot30", {6.5f, 0, 19});
    props::pot(cross, "Pot31", {13, 0, 28});
}

} // namespace

template <>
void buildLevelScene<173>() {
    Theme theme = themes::canyon;
    // The colours are changed before the theme goes to the Scene, because the builders below pick
    // theirs up through theme().
    theme.trim = Color::hex(0x4a8fbc);
    theme.blossom = Color::hex(0xe0568f);
    Scene scene(173, Level173::bindings, Level173::zooms, theme);
    buildGrounds(scene);

    View& start = scene.view("camMain", {0, 0, -8}, {4, 20, 120});
    View& first = scene.view("camCross0", {0, 0, 24}, {-15, 13, 110});
    View& second = scene.view("camCross1", {8, 0, 62}, {8, 13, 130});
    View& platform = scene.view("camRail", NearStation + Vec3{3, 0, -40}, NearStation + Vec3{0, 12, 0});
    // The door and the seat are built ahead of the areas behind them, since buildCourt and
    // buildFarSide attach their first zoom to the views returned here.
    View& door = buildCourtDoor(scene);
    View& seat = buildMonorail(scene);
    start.zoom("zoomCross0");
    first.zoom("zoomCross1");
    second.zoom("zoomI1");
    second.zoom("zoomRail", NearStation + Vec3{-2, 0, -24});
    platform.zoomArea("zoomMonorail", NearStation + Vec3{0, 11, -11}, {14, 20, 2});
    scene.via("zoomRail", 0, {24, 12, 84}, NearStation + Vec3{0, 12, 0});

    buildOverlook(scene, first);
    buildCourt(scene, door);
    buildFarSide(scene, seat);
    props::pot(start, "Pot10", {-9, 0, 27});
    props::pot(platform, "Pot11", {10, 0, 26});
    // A solved puzzle's controls change nothing once what it opens has begun to open.
    accentSpentOnceOpened(scene, {namesNumbered("I1Handle", 0, 5)}, Level173::DoorI1);
    accentSpentOnceOpened(scene, {namesNumbered("I2Button", 0, 10)}, Level173::I2RDoor);
    accentSpentOnceOpened(scene, {namesNumbered("I2RButton", 0, 10)}, Level173::I2RSlab);
    // The ranges take in the locked twins as well: eight names here and five for the door, handles
    // and switch together.
    accentSpentOnceOpened(scene, {namesNumbered("I3Handle", 0, 8), {"I3Rotator"}}, Level173::I3Slab);
    scene.finish();
}

} // namespace tolvane
