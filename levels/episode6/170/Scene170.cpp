/*
 * Builds everything that is seen in level 170. The function at the end makes the scene with its
 * colours and camera, hands it to one builder after another, and finishes it. Objects the level
 * knows are placed under a name, while mere scenery is added as nameless decoration. Placing
 * returns the new object, and whatever is placed on that takes its position relative to it, which
 * is how doors, keys and pots hang together. The scene gets its theme before any builder runs,
 * since the builders ask for theme colours as they go.
 */
#include "levels/episode6/170/Level170.h"
#include "scenery/Scenery.h"
#include "scenery/world/Weathering.h"

// The yard where pots, stands and portals are made, on a warm night. It is seen from the south, from above its wall.
namespace tolvane {
namespace {

using namespace solids;
using buildings::Lamplight;

// TableTop is measured from the foot of the table, not from the ground, and serves both the
// table's own parts and the things laid on it. TempleZ moves the temple and the house together.
constexpr float Floor = buildings::FloorTop, TableTop = 6, TempleZ = 150;

// Works on a copy of the night theme, so other levels keep theirs, and any colour not set here
// stays as night has it.
Theme warmNight() {
    Theme colors = themes::night;
    colors.ground = Color::hex(0x666c3c);
    colors.path = Color::hex(0xa88460);
    colors.rock = Color::hex(0x765a50);
    colors.stone = Color::hex(0xd2ac84);
    colors.trim = Color::hex(0x9a5238);
    colors.foliage = Color::hex(0x74863e);
    colors.blossom = Color::hex(0xf4dc8c);
    colors.crystal = Color::hex(0xb8c484);
    colors.wood = Color::hex(0x74503a);
    colors.zenith = Color::hex(0x151636);
    colors.horizon = Color::hex(0x5c4058);
    // The lights are plain fractions, not hex colours. The direct light is warm, with red 0.56
    // against blue 0.26, while the light of the sky leans to blue at 0.58.
    colors.sun = {0.56f, 0.44f, 0.26f};
    colors.skyLight = {0.5f, 0.48f, 0.58f};
    colors.groundLight = {0.52f, 0.44f, 0.42f};
    return colors;
}

void buildLand(Scene& scene) {
    Terrain land({.center = {0, 110}, .seed = 170});
    // The pad must be set before the next statement, which takes both the ground's shape and the
    // woods from this terrain.
    land.pad({0, 0, 100}, 130, 220);
    scene.decorate(land.shape() + land.woods({nature::poplar(1), nature::umbrellaTree(2)}, 40));
    scene.decorate(buildings::paving(110, 150, theme().path), {0, 0, 70});
    scene.decorate(landforms::moon(130, Lamplight), landforms::inSky(15, 21));
    // The cliffs stand far behind the temple, at z 290 and 300 against its 170, and so close off
    // the view to the north.
    scene.place("BigCliff1", landforms::cliff(200, 95, 1), Spot(-100, 0, 290).facing(-15));
    scene.place("BigCliff2", landforms::cliff(190, 70, 2), Spot(105, 0, 300).facing(18));
    scene.place("Tree", nature::umbrellaTree(1).scaled(1.5f), {-58, 0, 140});
    scene.place("Tree2", nature::poplar(2).scaled(1.5f), {18, 0, 175});
    scene.place("Tree3", nature::pearTree(3), {47, 0, 100});
    scene.place("Wall", buildings::wall(110, 12), Spot(-47, 0, 90).facing(west));
    // In spite of its name this wall stands outdoors: it is the yard's east side, opposite Wall in
    // the west.
    scene.place("interiorWall", buildings::wall(110, 12), Spot(54, 0, 90).facing(east));
    scene.emit(effects::motes({30, 12, 50}, Lamplight), {0, 14, 75});
}

void buildTemple(Scene& scene) {
    // All parts below are placed relative to this spot. The door frame at z -19, for instance,
    // comes to stand at z 151 in the world, so the temple can be moved by this one position.
    Prop& temple = scene.place("Temple", buildings::platform(56, 54, 3), {-16, 3, TempleZ + 20});
    // The temple's origin lies 3 above the ground, so the steps, 3 high, start at -3 to reach down
    // to it.
    temple.decorate(buildings::stairs(18, 3, 7), {0, -3, -34});
    temple.place("interiorRoomTall",
                 buildings::room({.width = 40, .depth = 36, .ceiling = buildings::Ceiling::Closed}));
    // The glowing plate has the size of the door frame and stands 2 behind it, so the light shows
    // through the open doorway. A plate is placed by its middle, hence a height of 10 for one 20
    // tall.
    temple.place("TempleEntranceEmission", plate(12, 20, 0.2f, shining(Lamplight), 0), {0, 10, -17});
    temple.place("TempleEntrance", buildings::gate(18, 24), {0, 0, -24});
    Prop& footer = temple.place("DoorFooter", props::doorFrame(12, 20), {0, 0, -19});
    // Each leaf is shifted by half its width so that its origin lies on the hinge edge, and
    // turning it swings it like a door. Unturned, the two leaves of 6 would fill the frame's 12.
    footer.place("Door1", props::door(6, 20).at(3, 0), Spot(-6, 0, -2).yawed(115));
    footer.place("Door2", props::door(6, 20).at(-3, 0), Spot(6, 0, -2).yawed(-115));

    // The four lamps hang 4 below the row's origin and along the front only. A width of 50 sets
    // them from x -25 to 25 at z -25, just within the edge of a roof 54 deep.
    const auto lamps = [](float width) {
        return rowOf(buildings::lantern(), 4, {-width / 2, -4, -width / 2}, {width / 2, -4, -width / 2});
    };
    temple.place("TempleRoof1", buildings::pagodaRoof(58, 54, 14), {0, 30, 0});
    temple.place("TempleRoof1Emission", lamps(50), {0, 30.6f, 0});
    // The upper storey starts at 33, sunk into the lower roof, which begins at 30. Being 18 high
    // it ends at 51, exactly where the second roof sits.
    temple.place("TempleWall", block({24, 18, 22}, theme().stone), {0, 33, 0});
    temple.place("TempleRoof2", buildings::pagodaRoof(38, 36, 16), {0, 51, 0});
    // The windows lie on the front of the upper storey: it is 22 deep, so its face is at z -11.
    temple.place("TempleRoof2Emission", rowOf(plate(3, 5, 0.2f, shining(Lamplight), 0), 3, {-7, 0, 0}, {7, 0, 0}),
                 {0, 46, -11});

    Prop& house = scene.place("HouseEntrance", buildings::house(30, 26, 30, theme().stone, true),
                              Spot(38, 0, TempleZ).facing(14));
    // Placed on the house and not in the scene, so the glow turns with it by the same 14 degrees.
    house.place("HouseEntranceEmission", plate(6, 14, 0.2f, shining(Lamplight), 0), {0, 7.4f, -13.7f});
}

/// One that works, and three that wait for a buyer or for mending.
void buildPortals(Scene& scene) {
    // This call also makes the portal's named parts, so it must come before PortalKeyTarget is
    // looked up below.
    const props::Portal portal = props::portal(scene, Spot(22, Floor, 104).facing(16));
    portal.gate.untouchable();
    scene["PortalKeyTarget"].untouchable();
    scene.place("Portal2", props::portalGate().scaled(0.8f), Spot(-35, Floor, 106).facing(-38));
    scene.place("Portal222", props::portalGate().scaled(0.6f), Spot(-26, Floor, 93).facing(-30));
    // This one starts 1.5 below the ground and leans by 9 degrees, so that it looks half sunk and
    // overgrown.
    scene.place("PortalOld", capped(props::portalGate().scaled(0.7f), theme().foliage),
                Spot(8, -1.5f, 128).facing(8).rolled(9));
}

/// Not yet gilded, as nothing here can be taken.
Shape blankKey(int sides) {
    // The number of sides is what tells the keys apart.
    return plate(polygon(sides, 1.1f), 0.4f, theme().metal) + disc(0.4f, 0.55f, shining(Energy), 6);
}

void buildStand(Scene& scene) {
    // The distance between buttons, across and down. Five columns span 4 times 1.35, or 5.4, which
    // leaves a margin on a panel 7.4 wide.
    constexpr Vec2 Pitch{1.35f, 2};
    const props::Stand stand = props::stand(scene, {"PuzzleStand", "PuzzleStand.PuzzleSlab", "panel", "camPuzzle"},
                                            Spot(-21, Floor, 66).facing(-25), {7.4f, 5.4f});
    // Each button is placed on its frame, so moving a frame takes its button along. The level has
    // pointers for buttons 0 to 9, which the count must match.
    for (int i = 0; i < 10; ++i)
        stand.panel.place(numbered("buttonFrame", i), props::buttonFrame(0.45f), gridCell(i, 5, 2, Pitch))
            .place(numbered("button", i), props::button(0.45f).shape.painted(theme().ink));

    // Its door is not hung yet, and the spare slabs stand in a row with their keys.
    const Shape socket = plate(polygon(5, 1.4f), 0.2f, theme().panel), key = blankKey(5);
    stand.slab.place("PuzzleStand.PuzzleSlab.keyPickUp1", key, {0, 4.3f, 0.6f});
    // Each place in the chain nests in the one before: the key sits in the socket and the socket
    // on the door, so both lean with the door's 16 degrees. The socket's radius of 1.4 leaves room
    // around a key of 1.1.
    stand.body.place("PuzzleDoor", props::door(6, 6.5f), Spot(0, 0, -4.6f).tilted(16))
        .place("keyBase1", socket, {0, 3.4f, -0.75f})
        .place("keyPlaced1", key, {0, 0, -0.3f});
    for (int i = 1; i <= 5; ++i) {
        // The number is padded to three digits and occurs twice in a key's name: for 2 the slab is
        // PuzzleStand.002.PuzzleSlab and its key PuzzleStand.002.PuzzleSlab.002.keyPickUp1.
        const std::string number = numbered("", i, 3), slab = "PuzzleStand." + number + ".PuzzleSlab";
        // The row runs slantwise away from the viewer, from x 27.6, z 62.2 for the first slab to x
        // 18, z 79 for the fifth.
        const Spot spot = Spot(30 - 2.4f * float(i), Floor, 58 + 4.2f * float(i)).facing(20).tilted(6);
        // The keys get 3 to 7 sides, one more for each slab.
        scene.place(slab, block({5, 7, 1.2f}, theme().stone) + props::panel({3.8f, 3.8f}).at(0, 4.4f, -0.7f), spot)
            .place(slab + '.' + number + ".keyPickUp1", blankKey(i + 2), {0, 4.4f, -1});
    }
    scene.place("keyBaseStand0", props::pedestal(6, 1.6f), {-10.5f, Floor, 72})
        .place("keyBase0", socket, Spot(0, 6.8f).tilted(40))
        .place("keyPlaced0", key, {0, 0, -0.3f});

    const props::Tablet tablet = props::tablet({5, 5});
    // The symbol is joined to the tablet's shape, so the slab is a single object with no child of
    // its own.
    scene.place("HintSlab", tablet.shape + glyphs::symbol(20).scaled(3.6f).at(tablet.face),
                Spot(-33, Floor, 80).facing(-35));
}

/// The potter's table, and the wheel with the lever that drives it.
void buildWorkplace(Scene& scene, View& view) {
    // The mirror adds a second leg at x -5.4, and the pair is used twice below, at the front and
    // at the back, which makes four.
    const Shape leg = block({0.9f, TableTop - 0.7f, 0.9f}, theme().wood).at(5.4f, 0).withMirror();
    Prop& table = scene.place("table0",
                              block({13, 0.7f, 6.5f}, theme().wood).at(0, TableTop - 0.7f) + leg.at(0, 0, 2.4f) +
                                  leg.at(0, 0, -2.4f) + buildings::lantern().at(-4.6f, TableTop, 1.6f),
                              Spot(-7.5f, Floor, 33).facing(-14));
    table.from(view).place("note1", props::note(), Spot(-1.4f, TableTop + 0.15f, -1.2f).yawed(12).tilted(88));
    // Turned by 90 degrees to lie on the table like a tool put down. It is the same kind of arm as
    // the lever's, only shorter.
    table.place("HandlePickUp0", props::leverArm(3), Spot(-5.8f, TableTop + 0.3f, -1.6f).yawed(80).tilted(90));
    props::pot(table, "Pot10", {3.4f, TableTop, 0.4f});

    // The foot is 3.4 high and the disc on it 0.7 thick, so its top is at 4.1. The handle and the
    // pot below use that height and must change with it.
    Prop& wheel = scene.place(
        "SpinnerWheel0", cone(8, 2.2f, 0.8f, 3.4f, theme().wood) + prism(16, 3.6f, 0.7f, theme().metal).at(0, 3.4f),
        {8, Floor, 40});
    wheel.from(view).place("SpinnerHandle0", prism(8, 0.3f, 1.6f, theme().wood), {-2.4f, 4.1f, -1.9f});
    props::pot(wheel, "Pot30", {0, 4.1f, 0});

    // The pivot is the rotator and not the base, since the chain returns the last object placed.
    // The rotator has no shape of its own: it carries the tilt of 14 degrees, which the arm and
    // the knob at its end then share.
    Prop& pivot = scene.place("leverBase0", block({3.4f, 1.8f, 2.4f}, theme().trim), {14, Floor, 40})
                      .place("leverRotator", {}, Spot(0, 1.4f).rolled(14));
    pivot.place("lever0", props::leverArm(5));
    pivot.place("leverTarget0", ball(0.7f, theme().wood), {0, 5});

    // The order at the end of the chain matters: the note's own touch box is dropped first, and
    // then the narrow one is set.
    scene.place("pedestal0", props::pedestal(4), {3, Floor, 56})
        .from(view)
        .place("note2", props::note(), Spot(0, 5.1f).tilted(20))
        // A narrower box than a note's own, which would reach over the pot that stands far behind it.
        .untouchable()
        .touch(0.4f);
}

void setOutPots(Scene& scene, View& view) {
    // Pot10 and Pot30 are absent because they stand on the table and the wheel.
    const struct {
        const char* name;
        Vec3 position;
    } pots[] = {{"Pot11", {-8, Floor, 25}},    {"Pot20", {8, Floor, 33}},   {"Pot31", {3.5f, Floor, 27}},
                {"Pot12", {-17, Floor, 53}},   {"Pot21", {-11, Floor, 55}}, {"Pot32", {16, Floor, 57}},
                {"Pot13", {-0.5f, Floor, 44}}, {"Pot22", {-5, 2.7f, 62}},   {"Pot33", {9, 7.2f, 68}},
                {"Pot23", {2, Floor, 78}}};
    for (const auto& [name, position] : pots) props::pot(scene, name, position).from(view);
    // Pot22 and Pot33 above repeat the x and z of these two pedestals, and their heights of 2.7
    // and 7.2 are fixed numbers fitted to pedestals of 2.5 and 7. Moving or resizing a pedestal
    // means changing its pot too.
    scene.place("pedestalShort0", props::pedestal(2.5f), {-5, Floor, 62});
    scene.place("pedestalTall0", props::pedestal(7), {9, Floor, 68});
}

void fillCorners(Scene& scene) {
    // Positions are given on the ground plane only: the second number is the depth, so the Rock at
    // 36, 78 stands at x 36, z 78, with its height taken from Floor.
    const struct {
        const char* name;
        Shape shape;
        Vec2 at;
    } things[] = {
        {"pottedPlant0", nature::pottedPlant(1), {-13, 25}},
        {"pottedPlant1", nature::pottedPlant(2), {15.5f, 31}},
        {"pottedPlant2", nature::pottedPlant(3), {-19, 42}},
        {"pottedPlantAlt0", nature::pottedPlant(4), {-23, 52}},
        {"pottedPlantAlt1", nature::pottedPlant(5), {23, 54}},
        {"pottedPlantAlt2", nature::pottedPlant(6), {9, 82}},
        {"pottedPlantBackup0", nature::pottedPlant(7), {-13, 84}},
        {"pottedPlantBackup1", nature::pottedPlant(8), {-16, 100}},
        {"pottedPlantBackup2", nature::pottedPlant(9), {3, 100}},
        {"pottedPlantBackup3", nature::pottedPlant(11), {-1, 116}},
        {"Flower", nature::flower(1), {-17, 35}},
        {"Flower2", nature::flower(2), {19, 41}},
        {"Flower3", nature::flower(3), {-27, 56}},
        {"Rock", nature::rock(1), {36, 78}},
        {"SlatedRock", nature::slatedRock(1), {-42, 126}},
        {"SlatedRock2", nature::slatedRock(2), {44, 120}},
        {"Crystal", nature::crystal(), {-29, 68}},
        {"CrystalPile", nature::crystalPile(1), {-31, 62}},
        {"CrystalPile2", nature::crystalPile(2), {36, 88}},
        {"Divider", buildings::wall(14, 5), {-33, 120}},
        {"PillarL", buildings::pillar(26), {-42, 136}},
        {"PillarM", buildings::pillar(19), {-36, 133}},
        {"PillarS", buildings::pillar(12), {-30, 131}},
    };
    for (const auto& [name, shape, at] : things) scene.place(name, shape, {at.x, Floor, at.y});

    // The kilns.
    int kiln = 0;
    for (Vec3 position : {Vec3{-22, 0, 114}, {37, 0, 128}, {22, 0, 134}}) {
        // Counted up before use, because the mounds' names start at 1.
        ++kiln;
        scene.place(numbered("SteamMound", kiln), nature::steamMound(kiln, theme().trim), position);
        scene.emit(effects::steam(4, Lamplight), position + Vec3::up * 5);
    }
}

/// Strings of lamps across the yard.
void hangLamps(Scene& scene) {
    // This counts the gaps between lamps. The loop includes both ends and so hangs 15 lamps on
    // each cord.
    constexpr int Lamps = 14;
    constexpr float Reach = 46, Height = 40, Sag = 9;
    for (float z : {58.0f, 88.0f}) {
        std::vector<Vec3> cord;
        for (int i = 0; i <= Lamps; ++i) {
            // Runs from -1 at the west end over 0 in the middle to 1 at the east end.
            const float along = 2 * float(i) / Lamps - 1;
            // The sag is a parabola: nothing at the ends, which are at 48, and the full 9 in the
            // middle, at 39. The cord also slants, so the one for z 58 goes from z 50 to 66.
            cord.push_back({along * Reach, Height + 8 - Sag * (1 - along * along), z + along * 8});
            // Lowered by its own radius, so that the lamp's top touches the cord at the point just
            // added.
            scene.decorate(ball(0.7f, shining(Lamplight)), cord.back() - Vec3::up * 0.7f);
        }
        scene.decorate(tube(cord, 0.08f, theme().wood, 3));
        for (Vec3 top : {cord.front(), cord.back()}) scene.decorate(rod({top.x, 0, top.z}, top, 0.5f, theme().wood));
    }
}

} // namespace

template <>
void buildLevelScene<170>() {
    Scene scene(170, Level170::bindings, warmNight());
    // Looks north and slightly down, falling 10 over a distance of 70. The builders that take the
    // view need it made first.
    View& view = scene.view("camMain", Spot(0, 24, 0).lookingAt({0, 14, 70}));
    buildLand(scene);
    buildTemple(scene);
    buildPortals(scene);
    buildStand(scene);
    buildWorkplace(scene, view);
    setOutPots(scene, view);
    fillCorners(scene);
    hangLamps(scene);
    // Comes last, when all objects and the view are in place.
    scene.finish();
}

} // namespace tolvane
