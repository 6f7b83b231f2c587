#include "levels/episode5/142/Level142.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <array>

// The palm house, the lagoon's second isle, late in the afternoon. On the beach stands a house of pale sandstone whose
// door two handles open: both pulled down to the foot of their slots draw its bolts, and then set as its plaque shows
// they slide it aside. Inside, the key lies on a turning pedestal between two potted palms. By the shore the key in a
// pedestal sends a ladder up onto a rock, where a lever lays a bridge over the channel to the second isle. There a
// panel of ten buttons raises five hint stones with its first figure and a ladder to the portal's terrace with the
// figure that the stones show, and a dial answers the lights of a row of eight, four times, to open the little door of
// the portal's key.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

/// Late afternoon: the sun low over the reef behind the walker's right shoulder, gold on the sandstone, the sky pale
/// and warm at its foot and the shadows long.
constexpr Theme afternoon = lagoonAt({.zenith = Color::hex(0x2c5e9e),
                                      .horizon = Color::hex(0xf5d7a6),
                                      .sun = {1.12f, 0.84f, 0.58f},
                                      .skyLight = {0.42f, 0.5f, 0.66f},
                                      .groundLight = {0.74f, 0.56f, 0.42f},
                                      .sunDirection = {-0.62f, 0.4f, 0.62f},
                                      .fogDensity = 0.0022f,
                                      .clouds = 0.45f});

constexpr float StartZ = 44, HouseX = -17, HouseZ = 10, CrossZ = -10, PedestalX = 6.5f, PedestalZ = -21;
constexpr float RockZ = -36, RockDepth = 20, Ledge = 12, ChannelNear = -58, ChannelFar = -74;
constexpr float Cross2Z = -80, StandsZ = -104, TerraceZ = -120, TerraceTop = 24, PortalZ = -150;
constexpr float Water = -3;
constexpr float DoorWidth = 10, DoorHeight = 20, HouseWidth = 32, HouseDepth = 22, HouseHeight = 24;
/// The handles' slots on the house door, and how far apart they stand.
constexpr float SlotsY = 11, SlotsApart = 4.4f, PlaqueX = 11.6f, BoltY = 1.3f;
constexpr float LadderLength = 14;
/// The bridge comes down to the right of the way on the rock.
constexpr float BridgeX = 5;
constexpr Vec2 ButtonPitch{1.5f, 1.6f};
/// The key's outline, and that of its socket.
const Outline KeyOutline = rectangle(1.5f, 1.5f);
/// The hint stones rise this far out of their sill, to stand clear of its hatch.
constexpr float StoneRise = 4.6f;

/// A ladder of sea-green timber, from its foot at the origin up along y.
Shape ladder(float length, Paint paint = SeaGreen) {
    Shape rungs = box({0.35f, length, 0.35f}, paint, 0.05f).at(-1.4f, length / 2).withMirror();
    for (float y = 1.2f; y < length - 0.4f; y += 1.6f) rungs += box({2.8f, 0.25f, 0.3f}, theme().wood, 0.04f).at(0, y);
    return rungs;
}

/// A ladder lying with its foot at `foot`, by the face that it stands up against: along the face's foot to the left,
/// or, where something to be touched stands there, flat on the ground out from the face. Once it stands, a touch
/// anywhere on it climbs it, as a touch on the mark at its top does.
enum class Lying { AlongTheFace, OutFromTheFace };
Prop& ladderAgainst(Scene& scene, std::string_view name, const Spot& foot, Lying lying, const View& seenFrom,
                    std::string_view climb) {
    const bool along = lying == Lying::AlongTheFace;
    Prop& prop = scene.place(
        name, (along ? ladder(LadderLength).rolled(-90) : ladder(LadderLength).tilted(-90)).at(0, 0.3f, 0), foot);
    prop.swings(along ? -90 : 90, along ? Vec3::forward : Vec3::right).from(seenFrom).touchShape().forwardsTo(climb);
    return prop;
}

/// A slot with a notch at each of the handles' ten stops, numbered from the top.
Shape numberedSlot(float travel) {
    Shape slot = props::groove({0, -travel}, Level142::HandleStops + 1);
    for (int stop = 0; stop <= Level142::HandleStops; ++stop)
        slot += glyphs::numeral(stop, SeaGreen).scaled(0.6f).at(-1.75f, -travel * float(stop) / 9, -0.05f);
    return slot;
}

/// A little picture of the two slots with their knobs at these stops, and the stops' numbers under them.
Shape slotsSetTo(int left, int right) {
    Shape picture;
    for (const auto& [x, stop] : {std::pair{-1.0f, left}, std::pair{1.0f, right}}) {
        picture += plate(0.3f, 4.2f, 0.05f, theme().ink, 0).at(x, 0);
        for (int k = 0; k <= 9; ++k) picture += plate(0.6f, 0.08f, 0.05f, theme().ink, 0).at(x, 2 - 4 * float(k) / 9);
        picture += glyphs::dot(Brass).scaled(0.7f).at(x, 2 - 4 * float(stop) / 9, -0.05f);
        picture += glyphs::numeral(stop, Brass).scaled(0.8f).at(x, -3);
    }
    return picture;
}

/// A potted palm drawn flat, about 1.4 high round its middle: the board's name for the palms.
Shape pottedPalmSign(Paint paint) {
    Shape sign = plate(0.8f, 0.5f, 0.05f, paint, 0).at(0, -0.45f) + plate(0.14f, 0.85f, 0.05f, paint, 0).at(0, 0.2f);
    // Fronds fan out of the crown, the lowest drooping.
    const Vec2 crown{0, 0.62f};
    Shape fronds;
    for (const float angle : {-30.0f, 15.0f, 55.0f}) {
        const Vec2 middle = crown + polar(0.36f, angle);
        fronds += plate(0.7f, 0.12f, 0.05f, paint, 0).rolled(angle).at(middle.x, middle.y);
    }
    sign += fronds.withMirror() + plate(0.12f, 0.5f, 0.05f, paint, 0).at(0, crown.y + 0.25f);
    return sign;
}

/// Flecks of frond thrown out round a palm's crown when it is touched.
Shape rustle() {
    Shape flecks;
    for (int k = 0; k < 7; ++k) {
        const Vec2 at = polar(1.8f, 20 + 51.4f * float(k));
        flecks += plate(0.8f, 0.25f, 0.05f, Color::hex(0x6f9a3a), 0).rolled(35 * float(k)).at(at.x, at.y);
    }
    return flecks;
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -40}, 230, 6);
    land.chasm({ahead(-500, Water - 10, (ChannelNear + ChannelFar) / 2),
                ahead(500, Water - 10, (ChannelNear + ChannelFar) / 2)},
               ChannelFar - ChannelNear - 40);
    land.pad(ahead(0, 0, StartZ - 8), 50, 40)
        .pad(ahead(HouseX, 0, HouseZ), HouseWidth + 16, HouseDepth + 20)
        .pad(ahead(0, 0, CrossZ - 8), 50, 30)
        .plateau(ahead(0, Ledge, -120), 46);
    land.path({ahead(0, 0, StartZ + 10), ahead(0, 0, CrossZ), ahead(0, 0, RockZ + 2)});
    land.path({ahead(-4, 0, StartZ - 6), ahead(HouseX + 4, 0, HouseZ + 8)});
    scene.decorate(episode5::dress(land, 26));
    scene.place("water", landforms::water(1400, 90), onWay(0, Water, (ChannelNear + ChannelFar) / 2)).untouchable();
    for (const Vec3 patch : {ahead(6, 0, StartZ - 6), ahead(-8, 0, CrossZ + 6), ahead(4, Ledge, Cross2Z - 4)})
        scene.decorate(shells(10, 26, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Water, 6);
    scene.emit(spray(46), onWay(0, Water + 1, (ChannelNear + ChannelFar) / 2));
    ambience::birds(scene, onWay(10, 60, RockZ), 22, Shell);
    scene.place("island1", cliff(70, 14, 30, 9), onWay(74, -2, StartZ - 10).yawed(-50)).untouchable();
}

/// The beach: the first page on a crate among washed-up barrels, palms, and the house to the left.
View& buildBeach(Scene& scene) {
    View& start = scene.view("camMain", ahead(2, 0, StartZ + 4), ahead(-5, 9, HouseZ - 6));
    scene.place("Plane", plate(12, 28, 0.2f, theme().path, 0.05f).laidFlat(), onWay(0, 0.02f, StartZ + 22))
        .untouchable();
    scene.decorate(jetty(8, 24, 6), onWay(15, 0.6f, StartZ + 26).yawed(160));
    scene.decorate(buildings::crate(4), onWay(-1, 0, StartZ - 12).yawed(-15));
    scene.place("note1", props::note(), onWay(-1, 4.1f, StartZ - 12).yawed(-10).tilted(80)).from(start);
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(5.5f, 0, StartZ - 21)}, std::pair{"barrel12", onWay(8, 0, StartZ - 25)},
          std::pair{"barrel13", onWay(3.5f, 0, StartZ - 24)}})
        props::barrel(scene, name, at).from(start);
    scene.place("leaves2", shrub(4), onWay(-6, 0, StartZ - 2)).untouchable();
    return start;
}

/// The house: its door with the two handles and their plaque, the turning window over it, and the hall inside with
/// the key's pedestal between two palms.
void buildHouse(Scene& scene, View& start) {
    const Spot front = onWay(HouseX, 0, HouseZ).yawed(-26);
    constexpr float Wall = 2, Side = (HouseWidth - DoorWidth) / 2;
    Prop& house =
        scene.place("temple1",
                    // The front either side of the door and over it, the side walls and the back.
                    episode5::wall(Side, HouseHeight, Wall).at(DoorWidth / 2 + Side / 2, 0).withMirror() +
                        episode5::wall(DoorWidth, HouseHeight - DoorHeight, Wall).at(0, DoorHeight) +
                        episode5::wall(HouseDepth, HouseHeight, Wall)
                            .yawed(90)
                            .at(HouseWidth / 2 - Wall / 2, 0, HouseDepth / 2)
                            .withMirror() +
                        episode5::wall(HouseWidth, HouseHeight, Wall).at(0, 0, HouseDepth - Wall) +
                        plate(HouseWidth, HouseDepth, 0.3f, Sandstone, 0.05f).laidFlat().at(0, 0.15f, HouseDepth / 2) +
                        thatchRoof(HouseWidth + 4, HouseDepth + 4, 9).at(0, HouseHeight, HouseDepth / 2),
                    front);
    house.untouchable();
    Prop& footing = house.place("DoorFooter", gateway(DoorWidth + 0.4f, DoorHeight));
    footing.untouchable();
    // The door sinks into its footing once its bolts are drawn and its handles set.
    Prop& door = house.place("DoorHouse", block({DoorWidth, DoorHeight, 0.9f}, Sandstone), {0, 0, 0.3f});
    door.glides({0, 0.4f - DoorHeight, 0}).untouchable();
    // The shell sits at the door's foot between the bolts, clear of the slots and their numbers.
    door.decorate(shellMark(1.8f, Brass), {0, 1.2f, -0.5f});
    View& close = door.closeUp("camHouseDoor", {26, 19}, Spot(4, 10.5f, 0));
    // The bolts stand out of the door into the gate's pylons, and are drawn back into their housings.
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        door.place(left ? "DoorHousePuzzleLbase" : "DoorHousePuzzleRbase", box({1.4f, 1.6f, 0.7f}, SeaGreen, 0.1f),
                   {side * (DoorWidth / 2 - 0.9f), BoltY, -0.6f})
            .untouchable();
        door.place(left ? "DoorHousePuzzleL" : "DoorHousePuzzleR", box({2, 0.8f, 0.5f}, Brass, 0.08f),
                   {side * (DoorWidth / 2 + 0.1f), BoltY, -0.6f})
            .slides({-side * 0.9f, 0, 0})
            .untouchable();
    }
    // Two handles, each in its slot with its ten stops numbered from the top; dragged down they go down.
    const float travel = door.fingerTravel(Level142::HandleGain, Spot(0, SlotsY, -0.5f), Vec3::down);
    for (int k = 0; k < 2; ++k) {
        const Spot top = Spot((float(k) - 0.5f) * SlotsApart, SlotsY + travel / 2, -0.5f);
        door.decorate(numberedSlot(travel), top);
        door.place(numbered("DoorHandle", k), props::handle({0, -travel}, {1.5f, 1.1f}), top.moved(0, 0, -0.1f))
            .from(close)
            .touch({2, 1.6f, 1.2f});
    }
    // Once the door is open the handles have done all that they do.
    for (const char* name : {"DoorHandle0", "DoorHandle1"})
        accentSpentWhen(scene[name], [] { return Level142::DoorHouse->stamp >= 0; });
    // The plaque beside the door: first both handles at the foot, then at three and at one.
    house.decorate(clues::plaque(slotsSetTo(Level142::handlesCorrect[0], Level142::handlesCorrect[1]).at(-2.9f, 0) +
                                 glyphs::arrow(Shell).rolled(90).scaled(0.9f) +
                                 slotsSetTo(Level142::handlesCorrect[2], Level142::handlesCorrect[3]).at(2.9f, 0))
                       .scaled(0.7f),
                   Spot(PlaqueX, 11, -1.6f));
    start.zoom("zoomHouseDoor");
    scene.via("zoomHouseDoor", 0, house.world(Spot(6, View::EyeHeight, -26)).position,
              house.world(Spot(0, 8, 0)).position);
    // Over the door a round window whose lattice turns all day in the wind off the lagoon.
    // It stands proud of the cornice that it crosses, so that the cornice does not cut into its rim.
    house.decorate(ring(2.6f, 3.2f, 0.5f, SeaGreen, 20), {0, DoorHeight + 2.2f, -1.9f});
    Shape lattice = disc(0.5f, 0.3f, Brass, 12);
    for (int k = 0; k < 4; ++k) lattice += box({5, 0.35f, 0.2f}, Brass, 0.05f).rolled(45 * float(k));
    house.place("D1Window", lattice, {0, DoorHeight + 2.2f, -2.0f}).swings(360, towardsViewer).untouchable();

    // Inside: the key on a turning pedestal, a potted palm on either side and the palms' order on the back wall.
    View& hall = scene.view("camHouse", house.world(Spot(0, 0, 1)).position, house.world(Spot(0, 6.5f, 14)).position);
    close.zoomArea("zoomHouse", house.world(Spot(0, DoorHeight / 2, 2)), {DoorWidth, DoorHeight, 2});
    const Spot stand = Spot(0, 0, 14);
    house.decorate(prism(8, 2, 1, Coral, 0.1f), stand);
    Prop& pedestal = scene.place(
        "note3Pedestal", prism(8, 1.4f, 4.2f, Sandstone, 0.1f) + disc(1.8f, 0.3f, SeaGreen, 16).laidFlat().at(0, 4.3f),
        house.world(stand.moved(0, 1, 0)));
    pedestal.swings(180, Vec3::up).untouchable();
    // The page lies in a niche on the pedestal's back, which turns to the front as it opens.
    pedestal.decorate(box({2, 2.2f, 0.6f}, Sandstone.shaded(0.6f), 0.05f), {0, 2.2f, 1.4f});
    // The page and the key are touched where they are drawn, so that no touch of theirs reaches over the palms close
    // by.
    Model page = props::note(), key = props::key(KeyOutline);
    page.touchBox.reset();
    key.touchBox.reset();
    pedestal.place("note3", std::move(page), Spot(0, 2.2f, 1.2f).yawed(180)).from(hall).touchShape();
    pedestal.place("keyPickup", std::move(key), Spot(0, 5.2f, 0).tilted(-40))
        .from(hall)
        .item(Level142::itemKinds[Level142::Items::Key])
        .touchShape();
    for (const bool left : {true, false}) {
        const float x = left ? -3.6f : 3.6f;
        const Shape potted = lathe(10, {{1.1f, 0}, {1.6f, 2}, {1.45f, 2.7f}}, Coral) +
                             ring(1.4f, 1.7f, 0.4f, Accent, 16).laidFlat().at(0, 2.7f) +
                             palm(left ? 2 : 5, 0.18f).at(0, 2.4f) +
                             // Each pot wears the arrow by which the board on the wall calls its palm.
                             glyphs::arrow(Shell).rolled(left ? -90 : 90).at(0, 1.3f, -1.45f);
        Prop& plant = scene.place(left ? "note3PlantL" : "note3PlantR", potted, house.world(Spot(x, 0.3f, 15.5f)));
        plant.from(hall).touchShape();
        // A touched palm rustles: a few fronds' flecks start out round its crown.
        // They are the house's, not the palm's: a passing sign, not a part that waits to be touched.
        showOnTap(house.attach(left ? "note3PlantLRustle" : "note3PlantRRustle", rustle(), Spot(x + 0.3f, 7.6f, 15.1f)),
                  left ? Level142::note3PlantL : Level142::note3PlantR);
        accentSpentWhen(plant, [] { return Level142::note3Pedestal->stamp >= 0; });
    }
    // The order, as arrows to the left palm and to the right one between drawings of the two, under the sign of a
    // page: taps on the palms, not a stroke of the finger.
    std::vector<Shape> arrows;
    for (const int plant : Level142::Note3Correct1)
        arrows.push_back(glyphs::arrow(Shell).rolled(plant == 0 ? -90 : 90).scaled(0.9f));
    house.decorate(clues::plaque(glyphs::row(arrows, 1.3f) + pottedPalmSign(Shell).at(-4.9f, 0.2f).withMirror() +
                                 props::noteSign().scaled(0.9f).at(0, 1.6f)),
                   Spot(0, 12.4f, HouseDepth - 1.5f * Wall - 0.2f));
}

/// The shore: the key's pedestal, and the rock with the ladder at its foot and the lever on its top.
View& buildShore(Scene& scene) {
    View& cross = scene.view("camCross1", ahead(1, 0, CrossZ + 6), ahead(3, 7, RockZ));
    scene.via("zoomCross1", 0, ahead(1, View::EyeHeight, (StartZ + CrossZ) / 2), ahead(2, 8, RockZ));
    const Spot stand = onWay(PedestalX, 0, PedestalZ).yawed(-20);
    Prop& pedestal =
        scene.place("KeyBasePedastal", episode5::stele(4.6f, 5.5f) + shellMark(1.6f).at(0, 4.4f, -0.7f), stand);
    pedestal.untouchable();
    Prop& socket = pedestal.place("keyBase", props::socket(KeyOutline), Spot(0, 2.4f, -0.7f));
    socket.from(pedestal.closeUp("camPuzzleB", {9, 9}, Spot(0, 3, 0))).touchShape();
    socket.place("keyPlaced", props::key(KeyOutline).shape, Spot(0, 0, -0.3f)).untouchable();
    cross.zoom("zoomPuzzleB");
    // A look from the shore at the ladder rising onto the rock, once the key is in.
    scene.view("camPuzzleBcinema", ahead(-8, 0, CrossZ - 8), ahead(-3, 7, RockZ));

    // The rock: a block of the builders' red stone at the channel's edge, its top paved.
    const Spot rock = onWay(0, 0, RockZ - RockDepth / 2);
    scene.decorate(cliff(34, Ledge, RockDepth, 3).at(0, 0, -RockDepth / 2) +
                       plate(33, RockDepth - 1, 0.4f, Sandstone, 0.1f).laidFlat().at(0, Ledge + 0.2f),
                   rock);
    // The ladder lies at the rock's foot and swings up against its face.
    ladderAgainst(scene, "Ladder0", onWay(-3, 0, RockZ + 1.9f), Lying::OutFromTheFace, cross, "zoomLever");
    cross.zoom("zoomLever", ahead(-3, Ledge, RockZ - 6));
    scene.via("zoomLever", 0, ahead(-3, View::EyeHeight, RockZ + 6), ahead(-3, 10, RockZ));
    return cross;
}

/// On the rock: the lever, the second page, and the bridge that it lays over the channel.
View& buildRockTop(Scene& scene) {
    View& view = scene.view("camLever", ahead(-1, Ledge, RockZ - 1), ahead(-1, Ledge + 5, ChannelFar));
    scene.via("viaLever1", ahead(-3, Ledge + View::EyeHeight, RockZ - 2), ahead(-1, Ledge + 4, ChannelFar));
    const Spot post = onWay(-4, Ledge, RockZ - 18).yawed(-10);
    constexpr float Pivot = 2.5f, Face = -1.05f, Arm = 6.35f;
    Prop& base = scene.place("Lever_base",
                             block({8, 9.4f, 2}, Sandstone) + box({8.6f, 0.7f, 2.6f}, SeaGreen, 0.05f).at(0, 9.4f) +
                                 block({9, 0.8f, 3}, Coral),
                             post);
    base.from(view).untouchable();
    const float swing = std::min(base.fingerSwing(Level142::LeverGain, Arm, {0, Pivot, Face - 0.35f}), 60.0f);
    Prop& lever = base.place("Lever", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                             Spot(0, Pivot, Face - 0.35f).rolled(-swing / 2));
    lever.swings(swing, towardsViewer).from(view).touchShape();
    accentSpentWhen(lever, [] { return Level142::dockBridge->stamp >= 0; });
    base.decorate(props::swingGroove(Arm - 0.6f, -swing / 2, swing / 2), {0, Pivot, Face});
    // The second page lies on a crate at the rock's edge.
    scene.decorate(buildings::crate(3.4f), onWay(2, Ledge, RockZ - 12).yawed(-20));
    scene.place("note2", props::note(), onWay(2, Ledge + 3.5f, RockZ - 12).yawed(-25).tilted(80)).from(view);

    // The bridge stands up on its hinge at the rock's edge, and comes down over the channel.
    const Spot hinge = onWay(BridgeX, Ledge, ChannelNear + 1);
    Prop& frame = scene.place("BridgeFrame",
                              prism(6, 0.6f, 5, SeaGreen, 0.05f).at(3.8f, 0).withMirror() +
                                  box({8.4f, 0.6f, 0.6f}, SeaGreen, 0.1f).at(0, 4.7f),
                              hinge);
    frame.untouchable();
    constexpr float Span = ChannelNear - ChannelFar + 4;
    // Upright on its hinge, its deck towards the rock; it swings forward to lie over the channel.
    Shape deck = box({6, Span, 0.6f}, theme().wood, 0.08f).at(0, Span / 2, 0.3f) +
                 box({0.4f, Span, 1.2f}, SeaGreen, 0.05f).at(2.9f, Span / 2, -0.3f).withMirror();
    for (float y = 1.5f; y < Span; y += 1.5f)
        deck += box({5.6f, 0.12f, 0.2f}, theme().wood.shaded(0.7f), 0).at(0, y, -0.05f);
    Prop& bridge = scene.place("dockBridge", deck, hinge.moved(0, 0.1f, 0));
    bridge.swings(90, Vec3::right).untouchable();
    return view;
}

/// The figure of the ten buttons as they stand on the panel, in two rows of five, on a dark board.
Shape figure(std::span<const int> pattern, float scale = 1) {
    return clues::plaque(
        clues::pattern(Level142::ButtonsPerRow, 2, std::vector(pattern.begin(), pattern.end()), Brass).scaled(scale));
}

/// The left stand: its figure, its ten buttons, and the five stones that rise out of its top through a hatch with
/// the second figure on them, a column of it each.
void buildLeftStand(Scene& scene, View& cross) {
    const Spot at = onWay(-9, Ledge, StandsZ).yawed(24);
    constexpr float PanelX = 2.6f, PanelY = 4.4f, FrameY = 6.8f;
    scene.decorate(episode5::stele(15.6f, FrameY), at);
    Prop& panel = scene.place("PuzzlePanelD1", props::panel({8.2f, 3.9f}), at.moved(PanelX, PanelY, -0.9f));
    panel.untouchable();
    std::vector<Prop*> buttons;
    for (int i = 0; i < 10; ++i) {
        const Vec2 cell = gridCell(i, Level142::ButtonsPerRow, 2, ButtonPitch);
        panel.decorate(props::buttonFrame(0.56f), cell);
        Prop& button = panel.place(numbered("D1Button", i), props::button(0.56f), cell);
        accentSpentWhen(button, [] { return Level142::D1Hint0->stamp >= 0 && Level142::Ladder1->stamp >= 0; });
        buttons.push_back(&button);
    }
    // The first figure, on the stone's left, with a chevron up for the stones that it raises; once they are up a tick
    // stands in the chevron's place, for that figure has done its work.
    const Spot board = at.moved(-4.4f, PanelY - 0.5f, -0.9f);
    scene.decorate(figure(Level142::buttonsCorrect1, 0.8f), board);
    const auto stonesUp = [] { return Level142::D1Hint0->stamp >= 0; };
    showWhile(scene.attach("D1FigureAhead", glyphs::chevron(Shell).scaled(0.9f), board.moved(0, 2.2f, -0.2f)),
              [stonesUp] { return !stonesUp(); });
    showWhile(scene.attach("D1FigureDone", glyphs::check(Brass).scaled(0.9f), board.moved(0, 2.2f, -0.2f)), stonesUp);
    // Over the panel a sill with a hatch, out of which five stones rise with the second figure on them, a column of it
    // each, under the sign of a ladder.
    Prop& sill = scene.place("D1HintFrame",
                             block({8.6f, 1.2f, 2.4f}, Sandstone) + box({9, 0.3f, 2.8f}, SeaGreen, 0.05f).at(0, 1.2f),
                             at.moved(PanelX, FrameY, -0.4f));
    sill.untouchable();
    // While the stones stand and the ladder waits, a chevron under each of them points down at the buttons: their
    // figure is the next to be pressed into the same ten.
    showWhile(
        sill.attach("D1StonesToButtons",
                    glyphs::row(std::vector<Shape>(5, glyphs::chevron(Shell).rolled(180).scaled(0.85f)), ButtonPitch.x),
                    Spot(0, 0.6f, -1.25f)),
        [stonesUp] { return stonesUp() && Level142::Ladder1->stamp < 0; });
    for (int k = 0; k < 5; ++k) {
        // A pressed button is a brass boss, a button left up a dark hollow, as on the figure beside the panel.
        Shape stone = block({1.35f, 3.2f, 1.2f}, Sandstone);
        for (int row = 0; row < 2; ++row) {
            const float y = 2.5f - 1.3f * float(row);
            stone += Level142::buttonsCorrect2[std::size_t(row * Level142::ButtonsPerRow + k)] == 1
                         ? disc(0.5f, 0.15f, Brass, 14).at(0, y, -0.65f)
                         : disc(0.5f, 0.05f, theme().panel, 14).at(0, y, -0.62f) +
                               ring(0.38f, 0.5f, 0.12f, Brass, 14).at(0, y, -0.66f);
        }
        scene
            .place(numbered("D1Hint", k), stone,
                   at.moved(PanelX + (float(k) - 2) * ButtonPitch.x, FrameY - 2.2f, -0.4f))
            .glides({0, StoneRise, 0})
            .untouchable();
    }
    scene
        .place("D1WindowMaster", plate(8.2f, 1.8f, 0.2f, SeaGreen, 0.05f).laidFlat(),
               at.moved(PanelX, FrameY + 1.25f, -0.4f))
        .slides({0, 0, 2.2f})
        .untouchable();
    View& close = panel.closeUp("camPuzzleD1", {16, 10}, Spot(-2.8f, 0.8f, 0), StoneRise);
    for (Prop* button : buttons) button->from(close);
    cross.zoom("zoomPuzzleD1");
}

/// The right stand: the row of eight lights, the dial under them, the chart of the four lights and their stops
/// beside it, and the little door of the portal's key.
void buildRightStand(Scene& scene, View& cross) {
    const Spot at = onWay(9, Ledge, StandsZ).yawed(-24);
    constexpr float FrameY = 7.6f, DialX = -2.8f, DialY = -1.2f;
    Prop& slab = scene.place("PuzzleSlabD2", episode5::stele(14, 12.8f) + thatchRoof(17, 6, 2.6f).at(0, 12.8f), at);
    slab.untouchable();
    Prop& frame = scene.place("D2Frame", props::panel({12.4f, 9.6f}), at.moved(0, FrameY, -0.9f));
    frame.untouchable();
    // The lights in a row, each with its own sign under it.
    for (int i = 0; i < 8; ++i) {
        const float x = (float(i) - 3.5f) * 1.45f;
        frame.decorate(glyphs::symbol(i, Shell).scaled(0.6f), {x, 2.75f, -0.05f});
        frame.place(numbered("D2Button", i), props::light(0.5f, Brass), Spot(x, 3.75f, -0.1f)).untouchable();
        // The light that asks for the dial wears a ring, and a mark over it.
        showWhile(frame.attach(numbered("D2Mark", i),
                               ring(0.66f, 0.84f, 0.15f, Shell, 16) +
                                   glyphs::chevron(Shell).rolled(180).scaled(0.6f).at(0, 1.15f, 0),
                               Spot(x, 3.75f, -0.2f)),
                  [i] { return Level142::D2ButtonList[std::size_t(i)]->current > 0.5f; });
    }
    // The dial, with its eight stops marked round it.
    frame.decorate(clues::ticks(Level142::RotatorStops, 1.85f, Shell), {DialX, DialY, -0.05f});
    Prop& dial = frame.place("D2Rotator", props::dial(1.5f, Vec3::forward), Spot(DialX, DialY, -0.2f));
    // The chart: each light that can be lit, and the stop to which it asks the dial to be turned.
    Shape chart;
    for (int step = 0; step < Level142::RightSteps; ++step) {
        const float y = 2.25f - 1.5f * float(step);
        chart += glyphs::symbol(Level142::buttonsRightCorrect[step], Shell).scaled(0.6f).at(-1.3f, y) +
                 glyphs::arrow(Shell).rolled(90).scaled(0.45f).at(-0.2f, y) +
                 clues::dial(Level142::RotatorStops, float(Level142::rotatorRightCorrect[step]), Brass)
                     .scaled(1.4f)
                     .at(1.2f, y);
    }
    frame.decorate(clues::plaque(chart, 0.25f), {3.4f, -1.2f, -0.1f});
    // Under the panel the little niche of the portal's key, standing out in front of the plinth so that neither cuts
    // into the other, and its door, which sinks into the sand when the last light has been answered.
    slab.decorate(rim(rectangle(4.4f, 2.6f), 0.3f, 0.4f, SeaGreen) + box({3.8f, 2, 0.3f}, Sandstone.shaded(0.5f), 0),
                  {0, 1.5f, -1.45f});
    scene
        .place("D2Door", block({4, 2.4f, 0.4f}, Sandstone) + shellMark(1.2f).at(0, 1.2f, -0.25f),
               slab.world(Spot(0, 0.3f, -1.95f)))
        .glides({0, -2.9f, 0})
        .untouchable();
    View& close = frame.closeUp("camPuzzleD2", {14, 15}, Spot(0, -2.4f, 0));
    dial.from(close).orient(Vec3::forward, towardsViewer).touchShape();
    accentSpentWhen(dial, [] { return Level142::rightPuzzleIndex >= Level142::RightSteps; });
    slab.place("PortalKeyPickup", props::portalKey(), Spot(0, 1.5f, -1.7f))
        .from(close)
        .item(Level142::itemKinds[Level142::Items::PortalKey]);
    cross.zoom("zoomPuzzleD2");
}

/// The second isle: the two stands, the terrace of the portal with its ladder, and the barrels.
void buildSecondIsle(Scene& scene, View& cross) {
    buildLeftStand(scene, cross);
    buildRightStand(scene, cross);
    scene.view("camPuzzleD1Cinematic", ahead(0, Ledge + 3, StandsZ + 16), ahead(-4, Ledge + 7, TerraceZ + 2));
    // The terrace: two courses of pale stone with a band of red, and the portal on its top.
    const Spot terrace = onWay(0, Ledge, TerraceZ - 20);
    scene.decorate(block({44, TerraceTop - Ledge, 40}, Sandstone) +
                       box({44.4f, 1, 40.4f}, Coral, 0.1f).at(0, (TerraceTop - Ledge) / 2) +
                       plate(44, 40, 0.4f, Sandstone.shaded(0.92f), 0.1f).laidFlat().at(0, TerraceTop - Ledge),
                   terrace);
    ladderAgainst(scene, "Ladder1", onWay(0, Ledge, TerraceZ + 0.9f), Lying::AlongTheFace, cross, "zoomPortal");
    cross.zoom("zoomPortal", ahead(0, TerraceTop, TerraceZ - 6));
    scene.via("zoomPortal", 0, ahead(0, Ledge + View::EyeHeight, TerraceZ + 8), ahead(0, TerraceTop, TerraceZ));
    scene.via("zoomPortal", 1, ahead(0, TerraceTop + View::EyeHeight, TerraceZ - 2), ahead(0, TerraceTop + 8, PortalZ));
    View& court = scene.view("camPortal", ahead(0, TerraceTop, PortalZ + 26), ahead(0, TerraceTop + 10, PortalZ));
    episode5::portal(court, onWay(0, TerraceTop, PortalZ));
    for (const auto& [name, at] :
         {std::pair{"barrel21", onWay(-19, Ledge, StandsZ - 6)}, std::pair{"barrel22", onWay(-21, Ledge, StandsZ - 2)},
          std::pair{"barrel23", onWay(20, Ledge, StandsZ - 5)}, std::pair{"barrel24", onWay(22, Ledge, StandsZ - 1)}})
        props::barrel(scene, name, at).from(cross);
}

} // namespace

template <>
void buildLevelScene<142>() {
    Scene scene(142, Level142::bindings, Level142::zooms, afternoon);
    buildLand(scene);
    View& start = buildBeach(scene);
    buildHouse(scene, start);
    View& shore = buildShore(scene);
    start.zoom("zoomCross1", ahead(3, 0, CrossZ + 4));
    View& rock = buildRockTop(scene);
    View& cross = scene.view("camCross2", ahead(0, Ledge, Cross2Z), ahead(0, Ledge + 6, TerraceZ));
    rock.zoom("zoomCross2", ahead(BridgeX, Ledge, ChannelFar - 3));
    buildSecondIsle(scene, cross);
    (void)shore;
    scene.finish();
}

} // namespace tolvane
