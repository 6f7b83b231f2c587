#include "levels/episode1/9/Level9.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"

#include <algorithm>
#include <cmath>

// The stone stack: at dusk in a quarry of the valley, a walled yard with a box of tiles, a door of three locks and a
// lever yard; behind the keyhole door, a court where a stack of drums rises beside a carriage of buttons, two ring
// stones stand by the wall, and a stair climbs to the main door, the chest and the portal.
namespace tolvane {
namespace {

using namespace solids;

/// The valley at dusk: a rose horizon under a deep sky, the quarried stone pinker, the sun low in the west.
constexpr Theme quarryTheme = [] {
    Theme theme = episode1::valley;
    theme.ground = Color::hex(0xb88d66);
    theme.rock = Color::hex(0x9c5340);
    theme.stone = Color::hex(0xdcae90);
    theme.trim = Color::hex(0x7c3f35);
    theme.zenith = Color::hex(0x1f5e86);
    theme.horizon = Color::hex(0xf1b28e);
    theme.sun = {0.72f, 0.46f, 0.32f};
    theme.sunDirection = {-0.7f, 0.32f, -0.64f};
    theme.fogDensity = 0.0023f;
    theme.stars = 0.15f;
    return theme;
}();

constexpr float WallZ = 60, TerraceZ = 126, TerraceY = 14, MainDoorZ = 146, PortalZ = 182;
constexpr float TowerX = 26, TowerZ = 112, Band = 12, DrumRadius = 3.4f, DrumPitch = 7.5f;
constexpr float CarriageX = TowerX + 15, CarriageFace = TowerZ - DrumRadius - 0.4f;
/// The carriage is narrow and its buttons close, so that a landing sees its whole row beside the band's nearest drum.
constexpr float CarriageWidth = 7, ButtonPitch = 2;
constexpr float YardX = 46;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// The band of drums that a drum belongs to, and its place in the band from the left.
int bandOf(int number) {
    return number <= 12 ? (number - 1) / 3 : number == 14 ? 4 : (number - 16) / 3 + 5;
}
int columnOf(int number) {
    return number == 14 ? 1 : number <= 12 ? (number - 1) % 3 : (number - 16) % 3;
}
float bandMiddle(int band) {
    return Band * (float(band) + 0.5f);
}

constexpr Color Glaze = episode1::Glaze;

/// The mark that a band of drums carries on its rim, and its carriage row on its frame.
Shape bandMark(int band) {
    return glyphs::symbol(band + 2, Glaze);
}

/// The arrow of a box tile, as the tile shows it at 0 and the stone shows the answer.
Shape tileArrow(Paint paint) {
    return glyphs::arrow(paint).scaled(1.3f);
}

/// Two pairs of wheels, a small and a big one in each, with their marks where the settings put them, on a plaque.
Shape wheelSettings(std::span<const float> settings) {
    Shape wheels;
    for (int pair = 0; pair < 2; ++pair)
        for (int which = 0; which < 2; ++which) {
            const float radius = which == 0 ? 0.8f : 1.1f, value = settings[pair * 2 + which];
            const float x = (pair == 0 ? -3.2f : 2.0f) + (which == 0 ? 0 : 2.3f);
            const Vec2 mark = polar(radius - 0.25f, 360 * value);
            wheels += ring(radius - 0.12f, radius + 0.12f, 0.05f, theme().ink, 24).at(x, 0, -0.05f) +
                      glyphs::diamond(Glaze).scaled(0.45f).at(x + mark.x, mark.y, -0.1f);
        }
    return wheels;
}

/// The two ring stones in small, side by side as they stand in the court, each with its small and big wheel, its studs
/// and the notch carved over it, and every wheel's mark where the settings put it.
Shape ringStones(std::span<const float> settings) {
    Shape stones;
    for (int stone = 0; stone < 2; ++stone) {
        const float middle = stone == 0 ? -3.0f : 3.0f;
        stones += plate(5.4f, 4, 0.1f, theme().panel, 0.05f).at(middle, 0, 0);
        for (int which = 0; which < 2; ++which) {
            const float radius = which == 0 ? 0.8f : 1.1f, x = middle + (which == 0 ? -1.2f : 1.0f), y = -0.35f;
            const Vec2 mark = polar(radius - 0.3f, 360 * settings[std::size_t(stone * 2 + which)]);
            // Every wheel wears its eight studs, as the stones' own wheels do, the mark among them.
            for (int stud = 1; stud < 8; ++stud) {
                const Vec2 at =
                    polar(radius - 0.3f, 360 * settings[std::size_t(stone * 2 + which)] + 45.0f * float(stud));
                stones += glyphs::dot(theme().ink).scaled(0.16f).at(x + at.x, y + at.y, -0.2f);
            }
            stones += disc(radius, 0.1f, theme().stone, 24).at(x, y, -0.1f) +
                      glyphs::diamond(Glaze).scaled(0.4f).at(x + mark.x, y + mark.y, -0.25f) +
                      glyphs::triangle(theme().stone).rolled(180).scaled(0.4f).at(x, y + radius + 0.4f, -0.12f);
        }
    }
    return stones;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 60}, 230, 9);
    land.pad(on(0, 30), 120, 90).pad(on(0, 110), 120, 110).path({on(-6, -60), on(0, 0), on(0, WallZ)});
    scene.decorate(episode1::dress(land, 34));
    episode1::sky(scene, north - 15, 9);
    ambience::birds(scene, on(-30, 150, 110), 50, theme().trim);
    scene.emit(effects::motes({90, 20, 110}, Color::hex(0xffe2c4)), on(0, 80, 14));
    // The quarry's worked faces close the place on three sides, with a butte far off in the west.
    scene.decorate(
        landforms::cliff(220, 70, 9).at(0, 0, 240) + landforms::cliff(200, 60, 10).yawed(90).at(-110, 0, 90) +
        landforms::cliff(200, 64, 11).yawed(-90).at(120, 0, 90) + episode1::butte(30, 46, 9).at(-170, 0, 40));
}

/// The yard's walls: the keyhole wall across, the lever yard's wall on the right.
void buildYardWalls(Scene& scene) {
    scene.decorate(episode1::wall(44, 16, 5).at(-29, 0, WallZ) + episode1::wall(30, 16, 5).at(26, 0, WallZ) +
                   episode1::steppedTower(9, 30).at(-52, 0, WallZ) + episode1::banner(4, 9).at(-12, 15, WallZ - 2.6f) +
                   episode1::banner(4, 9).at(12, 15, WallZ - 2.6f));
    const Shape side = episode1::wall(16, 14, 4).yawed(90);
    scene.decorate(side.at(YardX, 0, 16) + side.at(YardX, 0, 52) + episode1::wall(26, 14, 4).at(YardX + 13, 0, 8) +
                   buildings::paving(80, 56).at(0, 0.02f, 30));
    scene.decorate(episode1::stall(9, 3).at(-36, 0, 16).yawed(90) + nature::agave(2).at(-18, 0, 8) +
                   nature::rubble(6).scaled(0.4f).at(34, 0, 6));
}

/// The keyhole door: a screw turns in its keyhole, and the door sinks.
void buildKeyholeDoor(Scene& scene, View& start) {
    const Spot at = Spot(on(0, WallZ));
    scene.decorate(episode1::gateway(12, 16), at);
    Prop& door = scene.place("doorWithKey", props::door(12, 16), at.moved(0, 0, 1.2f));
    View& close = door.closeUp("camDoorWithKey", {11, 14}, {0, 8, -0.7f});
    // Until it has sunk, the door stands before the way in, for the finger as for the eye.
    // It is touched where it is drawn, so that the keyhole's socket on its face and, once it has sunk, the way in
    // over its top take their own touches.
    door.from(close).untouchable().touchShape().glides({0, -15.6f, 0});
    const Spot hole{0, 8, -0.7f};
    door.decorate(episode1::meanderBand(10).at(0, 14, -0.7f));
    // The keyhole's plate is the socket's, so that a touch on it goes to the keyhole.
    door.place("keyPlacement1", props::socket(polygon(4, 1.1f)), hole.moved(0, 0, -0.1f))
        .from(close)
        .untouchable()
        .touchShape()
        .decorate(disc(1.9f, 0.3f, theme().trim), {0, 0, 0.1f});
    door.place("key", props::key(polygon(4, 1.1f)).shape, hole.moved(0, 0, -0.5f)).untouchable();
    start.zoom("doorWithKeyZoom");
    // Behind the door's face, so that what is seen of the sunk door is still the door's.
    close.zoomArea("innerZoom", Spot(on(0, WallZ + 3, 8)), {12, 16, 2});
}

/// The box of six tiles, and inside it the screw and the flap over the third note.
void buildBox(Scene& scene, View& start) {
    const Spot at = Spot(on(-24, 36)).seenFrom(start.eye());
    // A hollow box, open at the front behind its door.
    const Shape hollow = block({11, 0.8f, 7}, theme().stone) + block({11, 8, 1}, theme().stone).at(0, 0, 3) +
                         block({1, 8, 7}, theme().stone).at(5, 0, 0).withMirror() +
                         block({11, 0.8f, 1}, theme().stone).at(0, 7.2f, -3) +
                         box({12, 1, 8}, theme().trim, 0.2f).at(0, 8);
    Prop& body = scene.place("Cube", hollow, at);
    body.untouchable().decorate(episode1::meanderBand(10).at(0, 0.8f, -3.55f));
    // The door swings down on its foot; its six tiles sit in two rows on mounts.
    Prop& door = scene.place("boxPuzzleDoor", plate(9, 6.4f, 0.5f, theme().trim, 0.2f), at.moved(0, 4, -3.6f));
    door.swings(-100, Vec3::right, {0, -3.2f, 0}).untouchable();
    View& close = door.closeUp("camBoxPuzzle", {10, 8});
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> tiles{{{"das", "rotationPuzzleOne"},
                                                                                  {"da", "rotationPuzzleTwo"},
                                                                                  {"rw3", "rotationPuzzleThree"},
                                                                                  {"rw2", "rotationPuzzleFour"},
                                                                                  {"ddd2", "rotationPuzzleFive"},
                                                                                  {"da2", "rotationPuzzleSix"}}};
    for (int i = 0; i < 6; ++i) {
        const Vec2 cell = gridCell(i, 3, 2, {2.8f, 2.8f});
        Prop& mount =
            door.place(tiles[i].first, plate(2.5f, 2.5f, 0.2f, theme().panel, 0.1f), Spot(cell.x, cell.y, -0.35f));
        mount.untouchable();
        mount.place(tiles[i].second, props::tile(2.1f, tileArrow(theme().trim)), {0, 0, -0.2f})
            .orient(Vec3::forward, towardsViewer)
            .from(close);
    }
    start.zoom("boxPuzzleZoom");
    close.zoomArea("boxPuzzleZoomInside", at.moved(0, 5, -2), {9, 6, 6});

    // Inside: the screw on the floor of the box, the flap over a small compartment, and on its back wall the
    // rings as they must stand to lift the flap.
    View& inside = scene.view("camBoxPuzzleInside", at.moved(0, -7.2f, -13).position, at.moved(0, 2.4f, 0).position);
    // The key takes the turned axes of its slot: its box is kept upright on the floor, so that it reaches no further
    // than the key's breadth and a fingertip round it.
    scene.place("item_doorKey", props::key(polygon(4, 1.1f)), at.moved(-2.5f, 1.6f, -1).tilted(-70))
        .from(inside)
        .item(Level9::itemKinds[Level9::Items::DoorKey])
        .untouchable()
        .touchUpright({3, 3, 1.2f});
    // The note lies in the tray, touched on its sheet and a fingertip round it.
    scene.place("note3", props::note(), at.moved(2.2f, 1.4f, 0).tilted(80))
        .from(inside)
        .untouchable()
        .touchUpright({2.6f, 3.1f, 0.5f});
    // The flap is touched where it is drawn, so that open it leaves the note the note's touches. It is the lid of a
    // small tray, and a padlock on its front says that it is held
    // shut until something else frees it; the lid's front edge comes down to the tray's floor, so that the note is not
    // seen until it opens.
    Prop& flap = scene.place(
        "flap", block({3.6f, 0.5f, 4}, theme().trim) + block({3.6f, 1.1f, 0.3f}, theme().trim).at(0, -1.1f, -1.85f),
        at.moved(2.2f, 1.9f, 0));
    // It lifts off the tray and slides aside over the empty half of the box, and leaves the wheels on the back wall in
    // view: swung up, it would stand before them.
    const Spot shut = at.moved(2.2f, 1.9f, 0);
    flap.follows({{0, shut}, {0.3f, shut.moved(0, 1.3f, 0)}, {1, shut.moved(-4, 1.3f, 0)}}).from(inside).touchShape();
    flap.decorate(glyphs::padlock(Glaze).scaled(1.1f).at(0, 0.25f, -2.05f));
    scene.decorate(block({0.3f, 1.1f, 4}, theme().trim).at(-1.95f, 0, 0).withMirror(), at.moved(2.2f, 0.8f, 0));
    const Shape rings = wheelSettings(Level9::flapRingPattern);
    scene.decorate(clues::plaque(rings + props::noteSign().scaled(0.8f).at(0, -2.3f), 0.4f).scaled(0.8f),
                   at.moved(0, 4.6f, 2.3f));
}

/// The stone that shows how the box's tiles must point, and the door whose three locks free the lever yard.
View& buildHintsAndLockDoor(Scene& scene) {
    View& hints = scene.view("camBoxPuzzleHints", on(18, 20), on(42, 36, 8));
    Prop& stone = scene.place("rotationPuzzleHint", episode1::stele(9, 11), Spot(on(30, 34)).seenFrom(hints.eye()));
    Shape arrows;
    for (int i = 0; i < 6; ++i) {
        const Vec2 cell = gridCell(i, 3, 2, {2.4f, 2.4f});
        arrows += tileArrow(theme().ink).scaled(0.8f).rolled(360 * Level9::boxPuzzleCorrectMask[i]).at(cell.x, cell.y);
    }
    stone.untouchable().decorate(clues::plaque(arrows, 0.5f), {0, 7, -0.9f});

    // The door in the lever yard's wall: one wing slides into the wall; the three locks sit on the fixed one.
    const Spot wall = Spot(on(YardX, 36)).facing(90);
    scene.decorate(episode1::gateway(10, 14), wall);
    scene.place("secondDoorLeftWing", props::door(5, 14), wall.moved(2.5f, 0, 1.2f))
        .glides({5.2f, 0, 0})
        .from(hints)
        .touch({5.4f, 15, 2}, {0, 7, 0});
    scene.decorate(props::door(5, 14), wall.moved(-2.5f, 0, 1.2f));
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> locks{
        {{"parent", "lockSecondDoorOne"}, {"parenttwo", "lockSecondDoorTwo"}, {"weirdUncle", "lockSecondDoorThree"}}};
    for (int i = 0; i < 3; ++i) {
        const Spot at = wall.moved(-2.5f, 11 - 3.2f * float(i), 0.5f);
        Prop& holder = scene.place(locks[i].first, disc(1.5f, 0.3f, theme().trim), at);
        holder.untouchable();
        holder
            .place(locks[i].second, props::dial(1.2f, towardsViewer, glyphs::arrow(Accent).scaled(1.4f)).shape,
                   {0, 0, -0.3f})
            .swings(360, towardsViewer)
            .from(hints)
            .touch({2.8f, 2.8f, 1});
    }
    props::pot(scene, "pot4", on(36, 26)).from(hints);
    // In the doorway that the wing leaves, and not out before the wall, where it would reach over the locks beside it.
    hints.zoomArea("RightSideZoom", wall.moved(2.5f, 7, 0.6f), {5, 14, 1.2f});
    return hints;
}

/// The lever yard: two levers that move the carriage, and the bundle of sticks.
void buildLeverYard(Scene& scene, View& hints) {
    (void)hints;
    View& yard = scene.view("camRightSideLevelrs", on(YardX + 6, 35), on(YardX + 6.5f, 70, 13));
    Prop& holder = scene.place("levelHolder", block({8, 9, 3}, theme().stone), Spot(on(YardX + 7, 54)).facing(0));
    holder.untouchable().decorate(episode1::meanderBand(7).at(0, 8, -1.55f));
    // Under each lever a sign: the carriage of buttons, and the way that this lever moves it.
    const auto lever = [&](std::string_view name, float x, bool up) {
        Shape arm = rod({0, 0, 0}, {0, 4, 0}, 0.3f, Accent) + ball(0.7f, Accent).at(0, 4, 0);
        Shape carriage = plate(0.9f, 1.8f, 0.1f, theme().stone, 0.05f);
        for (int row = 0; row < 3; ++row)
            carriage += glyphs::dot(Accent).scaled(0.3f).at(0, 0.55f * float(row - 1), -0.08f);
        const Shape arrow = glyphs::arrow(theme().ink).rolled(up ? 0 : 180).scaled(1.1f);
        holder.decorate(clues::plaque(carriage.at(-0.6f, 0) + arrow.at(0.6f, 0), 0.2f).scaled(0.9f), {x, 3.0f, -1.55f});
        holder.place(name, arm, {x, 4.5f, -1.8f})
            .swings(-40, Vec3::right)
            .from(yard)
            .touch({1.8f, 5.4f, 1.6f}, {0, 2.7f, 0});
    };
    lever("leverUp", -2, true);
    lever("leverDown", 2, false);
    Shape bundle;
    for (int i = 0; i < 5; ++i)
        bundle += rod({-3, 0.3f * float(i % 2), 0.5f * float(i) - 1}, {3, 0.3f * float(i % 2), 0.5f * float(i) - 1},
                      0.22f, Accent);
    // The sticks lie on a bracket on the lever box's right side, clear of the levers' grips.
    scene.decorate(box({1.8f, 0.4f, 4}, theme().wood, 0.1f).at(YardX + 11.9f, 5.4f, 54));
    scene.place("item_Sticks", bundle, Spot(on(YardX + 12, 54, 5.8f)).yawed(90))
        .from(yard)
        .item(Level9::itemKinds[Level9::Items::Sticks])
        .touch(0.3f);
    // The yard seen from above its wall, towards the carriage that its levers move.
    scene.via("camRightSide", on(YardX - 6, 18, 26), on(YardX + 4, 90, 30));
    props::pot(scene, "pot5", on(YardX + 14, 40)).from(yard);
}

/// The number of the button that turns a drum, or of the dead buttons of the fixed band.
std::string buttonName(int band, int column) {
    if (band == 4) return numbered("dummyButton", column + 1);
    return numbered("button", band <= 3 ? 3 * band + column + 1 : 3 * (band - 5) + column + 16);
}

/// A padlock that blinks where a tapped button can turn nothing: its drum is pinned by a stick, chained, or fixed.
void refusedSign(Prop& carriage, const std::string& button, const Spot& at, std::function<bool()> refused) {
    flashWhen(carriage.attach(button + "Refused", glyphs::padlock(Glaze).scaled(0.9f), at.moved(0, 0, -0.2f)),
              std::move(refused));
}

/// Over each button a dial of four stops whose hand stands as the button's drum stands, a quarter for each turn, so
/// that the drum's turn reads beside the button that turns it.
void drumDial(Prop& carriage, const std::string& button, const Spot& at) {
    const int number = std::stoi(button.substr(6));
    const int drum = int(std::ranges::find(Level9::buttonMonoliths, number) - Level9::buttonMonoliths.begin());
    const Shape face = disc(0.62f, 0.08f, theme().stone, 16);
    for (int quarter = 0; quarter < 4; ++quarter) {
        Prop& dial = carriage.attach(button + "Dial" + std::to_string(quarter),
                                     face + clues::dial(4, float(quarter)).scaled(1.1f).at(0, 0, -0.1f), at);
        showWhile(dial, [drum, quarter] {
            const Element* turning = Level9::monolithRotations[std::size_t(drum)];
            if (!turning) return quarter == 0;
            return int(std::floor(turning->current * 4 + 0.5f)) % 4 == quarter;
        });
    }
    refusedSign(carriage, button, at, [number, drum, tapped = tappedOn(Level9::monolithButtons[std::size_t(drum)])] {
        return tapped() && (drum == Level9::DeadButton ||
                            std::ranges::count(Level9::monolithRotationsWithPlacedSticks, number) > 0);
    });
}

/// The court behind the keyhole door: the stack and its carriage on the right, the ring stones and the locks' sign on
/// the left, and ahead the stair to the main door.
View& buildCourt(Scene& scene) {
    View& inner = scene.view("camInner", on(2, 72), on(4, 130, 10));
    scene.decorate(buildings::paving(90, 80).at(6, 0.03f, 100));
    const Shape side = episode1::wall(90, 18, 5).yawed(90);
    scene.decorate(side.at(-42, 0, 105) + side.at(66, 0, 105));

    // The landings of the climb, one for each band, hung before the carriage; the first stands on the ground, and the
    // last at the height of the stack's top. From each the eye is level with the band above, near enough to the
    // carriage that only the row beside it is seen, and it looks straight at the carriage's left edge: the whole row
    // with its dials on the right, and on the left the band's nearest drum, which the row's right button turns.
    // Looking further round towards the stack would carry the row's far end deep enough for the rows above and below
    // to come into sight on a tall screen. From the top landing the rows face the eye under the roof's page.
    constexpr float LandingX = CarriageX - CarriageWidth / 2 + 1.6f, LandingZ = CarriageFace - 8.8f;
    std::array<View*, Level9::Slots> floors{};
    const float top = Band * 7 + 1;
    for (int k = 0; k < Level9::Slots; ++k) {
        const float ground = k + 1 < Level9::Slots ? bandMiddle(k) : top;
        const std::string name = k + 1 < Level9::Slots ? numbered("camFloor", k + 2) : "camMonolithTop";
        floors[k] =
            &scene.view(name, on(LandingX, LandingZ, ground),
                        on(LandingX, CarriageFace, ground + View::EyeHeight - (k + 1 < Level9::Slots ? 0 : 1.0f)));
        // Each deck reaches out to the right of the eye and ends short of it, so that the climb from the landing
        // below rises past its corner and the way back down to the court leaves past it.
        scene.decorate(
            box({8, 0.8f, 10}, theme().wood, 0.1f).at(LandingX + 4, ground - 0.8f, LandingZ - 6) +
            rod({LandingX + 7, ground, LandingZ - 5}, {LandingX + 7, ground + 4, LandingZ - 5}, 0.2f, theme().wood));
    }
    scene.via("camMonolithTopVia", on(LandingX, LandingZ + 1, top + 6), on(LandingX, CarriageFace, top + 10));
    scene.decorate(buildings::paving(DrumPitch * 3 + 2, DrumRadius * 2 + 2).at(TowerX, top - 0.2f, TowerZ));
    inner.zoom("leftMonolithZoom", on(CarriageX - 4, CarriageFace - 14));
    scene.via("camLeftMonolith", on(CarriageX - 10, 70, 30), on(TowerX, TowerZ, 40));
    scene.via("camActionMonolithBot", on(TowerX + 6, CarriageFace - 52, 26), on(TowerX + 6, TowerZ, 24));
    scene.via("camActionMonolithTop", on(TowerX + 6, CarriageFace - 52, 74), on(TowerX + 6, TowerZ, 70));

    // The drums, each turning on its own, and the fixed one; a drum with a socket takes a stick where it faces the
    // landing, and from the landing below it.
    for (int band = 0; band <= 7; ++band)
        scene.decorate(box({DrumPitch * 3 + 2, 0.8f, DrumRadius * 2 + 2}, theme().trim, 0.2f)
                           .at(TowerX, Band * float(band), TowerZ));
    const auto drumAt = [](int number) {
        return Spot(on(TowerX + DrumPitch * float(columnOf(number) - 1), TowerZ, Band * float(bandOf(number)) + 0.8f));
    };
    const auto drumShape = [](int band, std::optional<float> socketTurn) {
        Shape drum = prism(12, DrumRadius, Band - 0.8f, theme().stone) +
                     ring(DrumRadius - 0.1f, DrumRadius + 0.25f, 0.8f, theme().trim, 12).laidFlat().at(0, Band - 2.6f);
        if (socketTurn) {
            // Turned by the drum's own turn, the socket faces the landing at the slot's turn, and the band's mark
            // stands over it, as the stack's sign draws it: the drum that takes a stick is the one whose mark has a
            // socket under it.
            const Spot face = Spot(0, Band / 2 - 0.4f, 0).yawed(-360 * *socketTurn).moved(0, 0, -DrumRadius);
            drum += box({2.2f, 2.2f, 1}, theme().panel, 0.1f).at(face);
            drum += bandMark(band).scaled(1.1f).at(
                Spot(0, Band - 2.2f, 0).yawed(-360 * *socketTurn).moved(0, 0, -DrumRadius - 0.3f));
        } else {
            drum += bandMark(band).scaled(1.1f).at(0, Band - 2.2f, -DrumRadius - 0.3f);
        }
        return drum;
    };
    for (const int number : Level9::buttonMonoliths) {
        const auto slot = std::ranges::find(Level9::slotMonoliths, number);
        const int k = int(slot - Level9::slotMonoliths.begin());
        const bool hasSlot = k < Level9::Slots;
        Prop& drum =
            scene.place(numbered("monolith", number),
                        drumShape(bandOf(number), hasSlot ? std::optional(Level9::slotRotations[k]) : std::nullopt),
                        drumAt(number));
        drum.swings(360, Vec3::up);
        if (hasSlot && k > 0)
            drum.from(*floors[k - 1]).touch({DrumRadius * 2, Band - 1, DrumRadius * 2}, {0, Band / 2, 0});
        else
            drum.untouchable();
        // The eighth drum is chained to its band, and its button turns nothing.
        if (number == 8)
            drum.decorate(rod({-DrumRadius - 0.4f, 2, -1}, {DrumRadius + 0.4f, 8, -1}, 0.3f, theme().metal));
    }
    scene.place("monolithstatic14", drumShape(4, 0.0f), drumAt(14))
        .from(*floors[3])
        .touch({DrumRadius * 2, Band - 1, DrumRadius * 2}, {0, Band / 2, 0});
    scene
        .place("monolithstatic", block({DrumPitch * 3, Band - 0.8f, 1}, theme().rock),
               drumAt(14).moved(0, 0, DrumRadius + 1))
        .untouchable();
    for (int k = 0; k < Level9::Slots; ++k) {
        const int number = Level9::slotMonoliths[k];
        const Spot at = drumAt(number).moved(0, Band / 2 - 0.4f, -DrumRadius - 2);
        scene.place(numbered("placedStick", number), rod({0, 0, -2}, {0, 0, 2}, 0.45f, theme().wood), at).untouchable();
    }
    // Old pegs: one lies at the stack's foot, in the keeping of the second drum, which never turns; the others still
    // stand in the tops of the drums that keep them, and turn with them.
    scene
        .place("monolith2.stick1", rod({-2, 0.3f, 0}, {2, 0.3f, 0}, 0.3f, theme().wood),
               Spot(on(TowerX - 5.5f, TowerZ - 9)).yawed(30))
        .untouchable();
    for (const auto& [drum, stick, turn] :
         {std::tuple{6, 2, 40}, {7, 3, 160}, {11, 4, 0}, {18, 6, 250}, {19, 7, 300}}) {
        const std::string name = numbered("monolith", drum) + "." + numbered("stick", stick);
        scene[numbered("monolith", drum)]
            .place(name, rod({0, 0, 0}, {0, 2, 0}, 0.3f, theme().wood),
                   Spot(0, Band - 0.8f, 0).yawed(float(turn)).moved(0, 0, 1.5f))
            .untouchable();
    }
    scene.place("stick4", rod({-2, 0.3f, 0}, {2, 0.3f, 0}, 0.3f, theme().wood), Spot(on(TowerX + 12, TowerZ - 10)))
        .untouchable();

    // The carriage: seven rows of three buttons, each row marked with the band whose drums it turns, in a frame that
    // it rides up and down.
    Prop& frame = scene.place("empMonolithRight", {}, Spot(on(CarriageX, TowerZ)));
    // The carriage rides a mast on its right, clear of the landings' look between the stack and the rows, from the
    // bottom of its pit up to the beam over the stack's top.
    const float lowest = Band * float(Level9::carriageBottomBand.back()), beam = Band * 12;
    frame.decorate(
        box({0.8f, beam - lowest, 0.8f}, theme().metal, 0).at(CarriageWidth / 2 + 0.5f, (beam + lowest) / 2, 0) +
        box({CarriageWidth + 2, 1, 1.4f}, theme().metal, 0.1f).at(1, beam, 0) +
        disc(5, 0.6f, theme().panel).laidFlat());
    Prop& carriage = frame.place("monolithRight", block({CarriageWidth, Band * 7, 4}, theme().stone),
                                 {0, Band * float(Level9::carriageBottomBand[0]), 0});
    carriage.slides({0, -Band * float(Level9::carriageBottomBand[0] - Level9::carriageBottomBand.back()), 0})
        .untouchable();
    for (int row = 0; row < 7; ++row) {
        const int band = Level9::carriageRows[row];
        const float y = Band * float(row) + Band / 2;
        carriage.decorate(bandMark(band).scaled(1.2f).at(-2.7f, y + 3.3f, -2.1f) +
                          box({CarriageWidth + 0.2f, 0.6f, 4.2f}, theme().trim, 0.1f).at(0, Band * float(row), 0));
        for (int column = 0; column < 3; ++column) {
            // The knob's own sign reads the same however it turns: what it has done shows on the dial over it.
            Model button = props::button(0.8f, glyphs::dot(theme().ink).scaled(0.5f));
            const Spot at{ButtonPitch * float(column - 1), y, -2.2f};
            Prop& knob = carriage.place(buttonName(band, column), std::move(button), at);
            knob.swings(180, towardsViewer).from(*floors[0]);
            for (int k = 1; k < Level9::Slots - 1; ++k) knob.alsoFrom(*floors[k]);
            if (band != 4) drumDial(carriage, buttonName(band, column), at.moved(0, 1.7f, 0.15f));
        }
        if (band == 4)
            for (int column = 0; column < 3; ++column)
                refusedSign(carriage, buttonName(band, column), Spot(ButtonPitch * float(column - 1), y + 1.7f, -2.1f),
                            tappedOn(*std::array{&Level9::dummyButton1, &Level9::dummyButton2,
                                                 &Level9::dummyButton3}[std::size_t(column)]));
    }
    // The second note lies open on a slate lectern at the back of the carriage's roof, turned to the top landing,
    // which the last climb reaches with the carriage one step down: there it is a page at eye level. It lies low
    // enough that from the landings below, looking up at the roof, the carriage's own top hides it.
    const Vec3 topEye = floors[6]->eye() - on(CarriageX, TowerZ, Band * float(Level9::carriageBottomBand[1]));
    const Spot page = Spot(topEye.x, Band * 7 + 0.85f, 1).seenFrom(topEye).tilted(45);
    carriage.decorate(plate(2.4f, 2.8f, 0.25f, theme().trim, 0.08f).at(page.moved(0, 0, 0.4f)) +
                      block({2.4f, 0.8f, 0.8f}, theme().stone).at(page.position.x, Band * 7, 1.6f));
    carriage.place("note2", props::note(), page).from(*floors[6]);
    scene.unseen({"monolith2fw", "blocker", "floorInner3"});
    return inner;
}

/// The stone at the stack's foot that tells how it is climbed, in three numbered rows read from the top: the lever
/// under the down arrow brings the carriage down until its row with the drum's mark stands level with that drum; the
/// button of that row that stands as the drum stands among the three of its mark turns it; and once the socket faces
/// the landing a stick is pushed into it by hand, the step up to the next.
void buildStackSign(Scene& scene, View& inner) {
    const Shape mark = bandMark(1).scaled(0.8f);
    const Shape bar = plate(0.9f, 0.22f, 0.1f, Glaze, 0.03f);
    const Shape socket = block({0.7f, 0.7f, 0.1f}, theme().panel);
    const auto drum = [&](bool withSocket) {
        Shape shape = plate(1.1f, 2.8f, 0.1f, theme().stone, 0.05f) + mark.scaled(0.8f).at(0, 0.9f, -0.1f);
        if (withSocket) shape += socket.at(0, -0.5f, -0.1f);
        return shape;
    };
    const auto step = [](int number) { return glyphs::numeral(number, theme().ink).scaled(0.9f); };
    const Shape right = glyphs::arrow(theme().ink).rolled(90).scaled(0.8f);

    // One: the lever as the lever yard shows it, and the carriage that it brings down beside the drum of its mark.
    Shape lever = rod({0, 0, 0}, {0, 1.6f, 0}, 0.14f, Accent) + ball(0.3f, Accent).at(0, 1.6f, 0);
    Shape yardSign = plate(0.5f, 1.0f, 0.1f, theme().stone, 0.03f).at(-0.3f, 0);
    for (int row = 0; row < 3; ++row)
        yardSign += glyphs::dot(Accent).scaled(0.16f).at(-0.3f, 0.3f * float(row - 1), -0.08f);
    yardSign += glyphs::arrow(theme().ink).rolled(180).scaled(0.6f).at(0.35f, 0);
    Shape carriage = plate(1.3f, 2.8f, 0.1f, theme().stone, 0.05f);
    for (int row = 0; row < 3; ++row) carriage += bandMark(row).scaled(0.7f).at(0, 0.9f * float(1 - row), -0.1f);
    const Shape down = glyphs::arrow(theme().ink).rolled(180).scaled(0.8f);
    const Shape one = step(1).at(-8.4f, 0) + lever.at(-6.6f, 0.1f) + yardSign.at(-6.6f, -0.6f) + right.at(-4.9f, 0) +
                      down.at(-3.5f, 0) + carriage.at(-2.2f, 0) + bar.at(-0.9f, 0) + drum(false).at(0.4f, -0.9f);

    // Two: each button of the row turns the drum that stands as it stands among the three of the row's mark.
    // They are drawn as the carriage's own buttons are, and the one pressed, the row's right one for the drum that
    // stands right, has a finger's arrow over it and the others stand dim: it is pressed, not counted.
    Shape buttons = mark.at(-1.1f, 0);
    for (int column = 0; column < 3; ++column) {
        const bool pressed = column == 2;
        buttons += disc(0.45f, 0.1f, pressed ? Accent : Accent.shaded(0.55f), 16).at(1.05f * float(column), 0) +
                   glyphs::dot(theme().trim).scaled(0.3f).at(1.05f * float(column), 0, -0.12f);
        if (pressed) buttons += glyphs::arrow(theme().ink).rolled(180).scaled(0.55f).at(1.05f * float(column), 0.85f);
    }
    buttons += bar.at(2.1f, -0.75f);
    Shape drums;
    for (int column = 0; column < 3; ++column) drums += drum(column == 2).at(1.3f * float(column - 1), 0);
    drums += bar.at(1.3f, -1.7f);
    const Shape two = step(2).at(-8.4f, 0) + buttons.at(-6.2f, 0) +
                      glyphs::turnArrow(true, theme().ink).scaled(0.9f).at(-2.4f, 0) + drums.at(0.2f, -0.4f);

    // Three: the socket faces the landing, a hand pushes the stick in, and the stick is the step up.
    // The hand stands upright, its palm against the stick's end and its fingers up, the thumb towards the drum.
    Shape hand =
        plate(0.7f, 0.8f, 0.1f, theme().stone, 0.2f) + rod({-0.3f, 0.1f, 0}, {-0.65f, 0.45f, 0}, 0.09f, theme().stone);
    for (int finger = 0; finger < 4; ++finger)
        hand += rod({-0.24f + 0.16f * float(finger), 0.3f, 0}, {-0.24f + 0.16f * float(finger), 0.85f, 0}, 0.065f,
                    theme().stone);
    const Shape stick = rod({0, 0, 0}, {1.8f, 0, 0}, 0.18f, theme().wood);
    // The stick that went in is a step, and up over it is the way to the next landing.
    const Shape climb =
        plate(1.8f, 0.3f, 0.1f, theme().wood, 0.05f).at(0, -0.8f) + glyphs::arrow(theme().ink).scaled(0.9f).at(0, 0.4f);
    const Shape three = step(3).at(-8.4f, 0) + drum(true).at(-5.6f, 0.5f) +
                        glyphs::arrow(theme().ink).rolled(270).scaled(0.7f).at(-4.3f, 0) + stick.at(-3.7f, 0) +
                        hand.at(-1.5f, 0) + right.at(0.2f, 0) + climb.at(1.6f, 0);

    const Shape diagram = one.at(0, 3.9f) + two + three.at(0, -3.9f);
    scene.decorate(episode1::stele(12, 11.5f) + clues::plaque(diagram, 0.4f).scaled(0.82f).at(0, 6.8f, -0.9f),
                   Spot(on(8, 98)).seenFrom(inner.eye()));
}

/// A stone with a small and a big ring, each with eight studs; one stud of each ring is the ring's mark, and the
/// stone's notch above shows where the marks stand at rest.
void buildRingStone(Scene& scene, View& inner, std::string_view stand, std::string_view zoom, std::string_view camera,
                    std::string_view small, std::string_view big, std::array<std::string_view, 8> smallStuds,
                    std::array<std::string_view, 8> bigStuds, const Spot& at) {
    Prop& stone = scene.place(stand, episode1::stele(12, 12), at.seenFrom(inner.eye()));
    const Spot face{0, 7, -1.0f};
    stone.untouchable().decorate(plate(11, 7, 0.3f, theme().panel, 0.1f).at(face.position));
    View& close = stone.closeUp(camera, {12, 9}, face);
    // The small wheel on the left, the big one on the right.
    const auto ringOf = [&](std::string_view name, std::array<std::string_view, 8> studs, float radius, float x) {
        Prop& ring = stone.place(name, disc(radius, 0.4f, theme().stone, 24), face.moved(x, 0, -0.3f));
        // Touched where it is drawn: a square round the disc would reach at its corners over the other ring.
        ring.orient(Vec3::forward, towardsViewer).from(close).touchShape();
        for (int i = 0; i < 8; ++i) {
            const Vec2 p = polar(radius - 0.6f, 45.0f * float(i));
            ring.place(studs[i], i == 0 ? glyphs::diamond(Accent).scaled(0.8f) : glyphs::dot(Accent).scaled(0.4f),
                       Spot(p.x, p.y, -0.7f))
                .untouchable();
        }
        stone.decorate(glyphs::triangle(theme().ink).rolled(180).scaled(0.8f).at(x, 7 + radius + 0.7f, -1.3f));
    };
    ringOf(small, smallStuds, 2.1f, -3);
    ringOf(big, bigStuds, 2.8f, 2.3f);
    inner.zoom(zoom);
}

/// The sign of the second door's locks: three dials, as the locks stand from left to right.
void buildLockSign(Scene& scene, View& inner) {
    Prop& stone = scene.place("aa", episode1::stele(10, 10), Spot(on(-24, 84)).seenFrom(inner.eye()));
    Shape dials;
    // The locks from the left: the first, the second and the third.
    const std::array<float, 3> fromLeft{Level9::secondDoorLockAnswers[1], Level9::secondDoorLockAnswers[0],
                                        Level9::secondDoorLockAnswers[2]};
    for (int i = 0; i < 3; ++i) dials += clues::dial(6, 6 * fromLeft[i]).scaled(2.2f).at(2.6f * float(i - 1), 0);
    stone.untouchable().decorate(clues::plaque(dials, 0.5f), {0, 6.5f, -0.9f});
    stone.closeUp("camSecondDoorRotHint", {10, 8}, {0, 6.5f, -0.9f});
    inner.zoom("secondDoorRotationHintZoom");
}

/// The stair to the terrace, the main door with its two bolts, and behind it the chest and the portal.
void buildTerrace(Scene& scene, View& inner) {
    scene.place("steps", episode1::terraceSteps(14, TerraceY, TerraceZ - 110), Spot(on(0, 110))).untouchable();
    scene
        .place("rearSteps", block({70, TerraceY, PortalZ + 20 - TerraceZ}, theme().stone),
               Spot(on(6, (TerraceZ + PortalZ + 20) / 2)))
        .untouchable();
    scene.decorate(
        buildings::paving(60, PortalZ + 16 - TerraceZ).at(0, TerraceY + 0.03f, (TerraceZ + PortalZ) / 2 + 6));
    View& steps = scene.view("camSteps", on(0, TerraceZ + 3, TerraceY), on(0, MainDoorZ, TerraceY + 8));
    inner.zoom("stepsZoom");

    const Spot door = Spot(on(0, MainDoorZ, TerraceY));
    scene.place("empFirstDoor", episode1::gateway(12, 16) + episode1::wall(26, 18, 5).at(19, 0).withMirror(), door)
        .untouchable();
    // The door shows the two ring stones of the court with every wheel's mark under its notch: they are what opens
    // it, and its own picture cannot be turned.
    constexpr std::array<float, 4> atRest{};
    Prop& mainDoor = scene.place("mainDoorRightWing", props::door(12, 16), door.moved(0, 0, 1.2f));
    mainDoor.decorate(clues::plaque(ringStones(atRest), 0.3f).scaled(0.82f), {0, 13.5f, -0.75f});
    mainDoor.glides({12, 0, 0}).from(steps).touch({12.4f, 17, 2}, {0, 8, 0});
    // The bolts draw back into the left pier as the door slides away, and leave the doorway clear.
    scene.place("mainDoorLock1", block({3, 1.2f, 1}, theme().metal), door.moved(0, 5, -0.2f))
        .glides({-8, 0, 0})
        .untouchable();
    scene.place("mainDoorLock2", block({3, 1.2f, 1}, theme().metal), door.moved(0, 11, -0.2f))
        .glides({-8, 0, 0})
        .untouchable();
    // In the doorway behind the wing, and not out before it, where it would reach over the wing slid aside.
    steps.zoomArea("chestZoom", door.moved(0, 8, 2.6f), {11.4f, 16, 1.4f});

    View& chest = scene.view("camChest", on(0, MainDoorZ + 4, TerraceY), on(0, PortalZ, TerraceY + 10));
    const Spot box = Spot(on(-5, MainDoorZ + 20, TerraceY)).seenFrom(chest.eye());
    scene.place("Plane", block({6, 4.6f, 4}, theme().stone) + episode1::meanderBand(5).at(0, 2.3f, -2.05f), box)
        .untouchable();
    // Touched where it is drawn: a box in the turned axes that it takes as an item would reach over the pot behind.
    scene.place("item_chestKeyPickup", props::portalKey(), box.moved(0, 5.8f, 0).tilted(-30))
        .from(chest)
        .untouchable()
        .touchShape()
        .item(Level9::itemKinds[Level9::Items::Key]);

    const Spot at = Spot(on(0, PortalZ, TerraceY));
    episode1::portalRing(chest, at);
    scene.place("empDoorPortal", episode1::juniper(4).scaled(0.6f), Spot(on(14, PortalZ - 4, TerraceY))).untouchable();
    props::pot(scene, "pot8", on(10, MainDoorZ + 16, TerraceY)).from(chest);
    props::pot(scene, "pot9", on(-9, MainDoorZ + 24, TerraceY)).from(chest);
}
} // namespace

template <>
void buildLevelScene<9>() {
    Scene scene(9, Level9::bindings, Level9::zooms, quarryTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, 0), on(0, WallZ, 10));
    buildYardWalls(scene);
    buildKeyholeDoor(scene, start);
    buildBox(scene, start);
    View& hints = buildHintsAndLockDoor(scene);
    start.zoom("boxPuzleHintsZoom");
    buildLeverYard(scene, hints);
    View& inner = buildCourt(scene);
    buildRingStone(scene, inner, "empRot1", "firstRotationPuzzleZoom", "cam1stRotationPuzzle",
                   "firstPuzzleSmallRotation", "firstPuzzleBigRotation",
                   {"testCubeRotation10", "testCubeRotation11", "testCubeRotation12", "testCubeRotation13",
                    "testCubeRotation14", "testCubeRotation15", "testCubeRotation16", "testCubeRotation17"},
                   {"testCubeRotation", "testCubeRotation2", "testCubeRotation3", "testCubeRotation4",
                    "testCubeRotation5", "testCubeRotation6", "testCubeRotation7", "testCubeRotation8"},
                   Spot(on(-30, 104)));
    buildRingStone(scene, inner, "empRot2", "secondRotationPuzzleZoom", "cam2ndRotationPuzzle",
                   "secondPuzzleSmallRotation", "secondPuzzleBigRotation",
                   {"testCubeRotation21", "testCubeRotation22", "testCubeRotation23", "testCubeRotation24",
                    "testCubeRotation25", "testCubeRotation26", "testCubeRotation27", "testCubeRotation28"},
                   {"testCubeRotation31", "testCubeRotation32", "testCubeRotation34", "testCubeRotation35",
                    "testCubeRotation36", "testCubeRotation37", "testCubeRotation38", "testCubeRotation39"},
                   Spot(on(-18, 124)));
    buildLockSign(scene, inner);
    buildStackSign(scene, inner);
    buildTerrace(scene, inner);
    props::pot(scene, "pot1", on(12, 24)).from(start);
    props::pot(scene, "pot3", on(-10, 44)).from(start);
    props::pot(scene, "pot6", on(-34, 76)).from(inner);
    props::pot(scene, "pot7", on(40, 80)).from(inner);
    scene.place("note1", props::note(), Spot(on(30, 34, 3)).seenFrom(on(18, 20)).moved(3.2f, -1.4f, -1.4f).tilted(-20))
        .from(hints);
    scene.place("Empty", {}, Spot(on(0, 0))).untouchable();
    scene.place("Cylinder", nature::boulders(9), Spot(on(-40, 50))).untouchable();
    scene.place("water", landforms::water(30, 10), Spot(on(-60, -20, 0.2f))).untouchable();
    scene.via("camMenu", on(0, -40, 40), on(0, 100, 30));
    scene.finish();
}

} // namespace tolvane
