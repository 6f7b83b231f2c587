#include "levels/episode4/113/Level113.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The riding temple: on a granite island, a temple of three storeys stands in a square well, and rides up and down it
// on the handle of a lectern before it. At the start only its top storey stands above the well's curb; each storey
// rises to the curb in turn as the handle is pushed up its groove, as far as the keys in the lectern's slots let it.
// Two maples in granite tubs flank the way up from the landing, and turn in their tubs once the temple has given up the
// portal key.
namespace tolvane {
namespace {

using namespace solids;
using L = Level113;

/// The evening of the riding temple: the sun low in the south-west behind the temple, a rose haze over the lake, the
/// lanterns lit.
constexpr Theme evening = episode4::islesUnder({.zenith = Color::hex(0x4a4a78),
                                                .horizon = Color::hex(0xf0b49c),
                                                .sun = {0.86f, 0.56f, 0.4f},
                                                .skyLight = {0.54f, 0.5f, 0.64f},
                                                .groundLight = {0.52f, 0.42f, 0.38f},
                                                .sunDirection = {0.5f, 0.22f, 0.84f},
                                                .fogDensity = 0.0034f,
                                                .clouds = 0.42f});

constexpr float StartZ = 62, TreesZ = 36, PanelZ = 12, TempleZ = -40;
/// A storey's height, and the temple's width and depth.
constexpr float Storey = 30, Width = 40, Depth = 56;
constexpr float FrontZ = TempleZ + Depth / 2;
constexpr float DoorWidth = 12, DoorHeight = 17;
constexpr float WaterLevel = -3;
/// The handle's groove on the lectern's face, from its top stop down to its bottom one, where it starts.
constexpr float GrooveX = -1.4f;
/// The keys' outline, and that of every slot they fit.
const Outline KeyOutline = rectangle(0.8f, 0.8f);
/// The clay of the amphorae.
const Color Clay = Color::hex(0xb07050);

/// A storey's floor in the world, as the temple stands at rest with its bottom storey at the curb: storey 0 is the
/// bottom one, 2 the top.
Vec3 onStorey(int storey, float x, float y, float z) {
    return ahead(x, float(storey) * Storey + y, z);
}
Spot storeySpot(int storey, float x, float y, float z) {
    return onWay(x, float(storey) * Storey + y, z);
}

/// An amphora's outline from its foot to its lip: its radius at a share of its height, for one of height 1.
constexpr Vec2 JarPoints[] = {{0.12f, 0},    {0.26f, 0.14f}, {0.32f, 0.36f}, {0.3f, 0.54f},
                              {0.2f, 0.72f}, {0.1f, 0.84f},  {0.11f, 0.95f}, {0.16f, 1}};
float jarRadius(float share) {
    for (std::size_t i = 1; i < std::size(JarPoints); ++i)
        if (share <= JarPoints[i].y)
            return lerp(JarPoints[i - 1].x, JarPoints[i].x,
                        (share - JarPoints[i - 1].y) / (JarPoints[i].y - JarPoints[i - 1].y));
    return JarPoints[std::size(JarPoints) - 1].x;
}

/// An amphora's profile, radius and height from its foot to its lip, for one of this height: the whole of it, or the
/// band between two shares of its height, measured from that band's foot.
std::vector<Vec2> jarProfile(float height, float from = 0, float to = 1) {
    std::vector<Vec2> profile{{jarRadius(from) * height, 0}};
    for (const Vec2 point : JarPoints)
        if (point.y > from && point.y < to) profile.push_back({point.x * height, (point.y - from) * height});
    profile.push_back({jarRadius(to) * height, (to - from) * height});
    return profile;
}

/// A whole amphora of this height, its foot on y = 0, with its two handles and an accent band round its neck.
Shape jar(float height, Paint paint = Clay) {
    Shape shape = lathe(14, jarProfile(height), paint);
    for (const float side : {-1.0f, 1.0f})
        shape += tube({{side * 0.12f * height, 0.88f * height, 0},
                       {side * 0.27f * height, 0.86f * height, 0},
                       {side * 0.27f * height, 0.68f * height, 0},
                       {side * 0.22f * height, 0.62f * height, 0}},
                      0.035f * height, paint);
    return shape;
}
Shape neckBand(float height) {
    return lathe(14, {{0.115f * height, 0.84f * height}, {0.125f * height, 0.9f * height}}, Accent);
}

/// A cabinet of dark timber, hollow behind its front, where its doors hang: `width` across, `height` high and `depth`
/// deep, standing on y = 0.
Shape cabinet(float width, float height, float depth) {
    const Color wood = theme().wood.shaded(0.8f), inside = theme().wood.shaded(0.45f);
    constexpr float Board = 0.4f;
    return block({width, Board, depth}, wood) + block({width, Board, depth}, wood).at(0, height - Board, 0) +
           block({Board, height, depth}, wood).at((width - Board) / 2, 0, 0).withMirror() +
           block({width, height, Board}, inside).at(0, 0, (depth - Board) / 2);
}

/// The island, its lake, its maples and its sky.
void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, -10}, 210, 13);
    land.pad(ahead(0, 0, StartZ), 40, 30)
        .pad(ahead(0, 0, TreesZ), 56, 24)
        .pad(ahead(0, 0, PanelZ), 40, 30)
        .pad(ahead(0, 0, TempleZ), Width + 40, Depth + 40);
    land.path({ahead(0, 0, StartZ + 14), ahead(0, 0, PanelZ), ahead(0, 0, FrontZ + 2)});
    // The well, its sides hidden under the curb, deep enough for the whole temple and the blocks beneath it.
    land.pit(ahead(0, -2 * Storey - 8, TempleZ), Width + 2, Depth + 2, 0.5f);
    scene.decorate(episode4::dress(land, 30));
    scene.place("Plane", landforms::water(1400), onWay(0, WaterLevel, 0)).untouchable();
    scene.decorate(episode4::pontoon(10, 30, 6), onWay(-3, 0.2f, StartZ + 36).yawed(180));
    scene.decorate(episode4::boat(13).yawed(70), onWay(-15, WaterLevel + 0.8f, StartZ + 26));
    for (const Vec3 patch : {ahead(0, 0, StartZ - 4), ahead(-10, 0, TreesZ), ahead(10, 0, PanelZ + 6)})
        scene.decorate(episode4::leafLitter(14, 50, int(patch.x + patch.z)), Spot(patch).moved(0, 0.05f, 0));
    for (const Vec3 at : {ahead(-30, 0, StartZ - 6), ahead(28, 0, StartZ - 14), ahead(-36, 0, TempleZ + 10),
                          ahead(38, 0, TempleZ + 2), ahead(-30, 0, TempleZ - 36), ahead(32, 0, TempleZ - 40)})
        scene.decorate(episode4::maple(int(at.x * at.z) & 7, 0.9f), Spot(at).yawed(at.x * 3));
    for (const Vec3 at : {ahead(-12, 0, PanelZ + 4), ahead(13, 0, PanelZ - 2), ahead(-24, 0, FrontZ - 6)})
        scene.decorate(episode4::mapleShrub(int(at.z) & 3), Spot(at));
    // The island's cliffs rise behind the temple, with a pagoda on the highest.
    scene.place("BigCliff0", landforms::cliff(60, 26, 3, episode4::Moss), onWay(-44, 0, TempleZ - 50).yawed(20))
        .untouchable();
    scene.place("BigCliff1", landforms::cliff(70, 34, 5, episode4::Moss), onWay(20, 0, TempleZ - 62).yawed(-10))
        .untouchable();
    scene.place("BigCliff2", landforms::cliff(50, 22, 7, episode4::Moss), onWay(56, 0, TempleZ - 30).yawed(-50))
        .untouchable();
    scene.decorate(episode4::pagoda(5, 12), onWay(24, 34, TempleZ - 66));
    scene.place("Cube", block({3, 2, 3}, theme().stone.shaded(0.8f)), onWay(6, 0, StartZ + 8).yawed(30)).untouchable();
    episode4::sky(scene, south, WaterLevel - 1, 11);
    scene.emit(episode4::fallingLeaves(50), onWay(0, 30, TreesZ));
    scene.emit(episode4::fallingLeaves(40, episode4::Gold), onWay(0, 40, TempleZ + 10));
    ambience::birds(scene, onWay(0, 90, TempleZ - 40), 30, theme().ink);
}

/// A storey's walls round its floor, open in front where its door is, its number in gold pips over the door.
void storeyShell(Prop& floor, int number, bool roofed) {
    const Color stone = theme().stone, timber = theme().trim;
    const float wall = Storey - 1, side = (Width - DoorWidth) / 2;
    Shape shell = block({Width, 1, Depth}, stone.shaded(0.7f)).at(0, -1, 0) +
                  block({Width - 4, 0.2f, Depth - 4}, theme().wood.shaded(0.7f)).at(0, 0, 0) +
                  block({Width, wall, 1.4f}, stone.shaded(0.9f)).at(0, 0, Depth / 2 - 0.7f) +
                  block({1.4f, wall, Depth}, stone.shaded(0.85f)).at(Width / 2 - 0.7f, 0, 0).withMirror() +
                  block({side, wall, 1.4f}, stone).at((DoorWidth + side) / 2, 0, -Depth / 2 + 0.7f).withMirror() +
                  block({DoorWidth, wall - DoorHeight, 1.4f}, stone).at(0, DoorHeight, -Depth / 2 + 0.7f);
    // Dark timber posts at the corners and round the door, and a beam along the top of the front.
    for (const float x : {Width / 2 + 0.2f, DoorWidth / 2 + 0.6f})
        shell += box({1.2f, wall, 1.2f}, timber, 0.05f).at(x, wall / 2, -Depth / 2 - 0.2f).withMirror();
    shell += box({Width + 1, 1.2f, 1.2f}, timber, 0.05f).at(0, wall - 0.6f, -Depth / 2 - 0.2f);
    shell += box({DoorWidth + 2.4f, 1, 1}, timber, 0.05f).at(0, DoorHeight + 0.5f, -Depth / 2 - 0.3f);
    // The storey's number over its door, large enough to be read from the lectern.
    shell += plate(4 + 1.6f * float(number), 2.6f, 0.3f, theme().panel).at(0, DoorHeight + 3, -Depth / 2 - 0.1f);
    shell += glyphs::pips(number, episode4::Gold).scaled(1.5f).at(0, DoorHeight + 3, -Depth / 2 - 0.45f);
    if (roofed) shell += episode4::roof(Width + 10, Depth + 10, 12).at(0, Storey, 0);
    floor.decorate(shell);
    // Lanterns inside, either side of the door, so that every room is lit.
    floor.decorate(episode4::lantern(5).at(Width / 2 - 4, 0, -Depth / 2 + 4).withMirror());
}

/// The lectern before the temple: its handle in a groove of three stops numbered as the storeys, two bronze bolts that
/// bar the groove until keys stand in the slots beside them.
View& buildPanel(Scene& scene, View& start) {
    View& view = scene.view("cam_zoomPanel", ahead(0, 0, PanelZ + 10.5f), ahead(0, 5, PanelZ - 12));
    start.zoom("zoomPanel", ahead(0, 0, PanelZ + 7));
    const Spot at = onWay(0, 0, PanelZ);
    Prop& pedestal =
        scene.place("MainPanelPedastal",
                    block({7, 4.4f, 3}, theme().stone) +
                        capped(block({8, 0.6f, 3.6f}, theme().stone.shaded(0.8f)), episode4::Moss).at(0, 4.4f),
                    at);
    pedestal.untouchable();
    // The face leans back towards whoever stands before it.
    Prop& panel = pedestal.place("MainPanel", plate(8.4f, 6.4f, 0.6f, theme().panel), Spot(0, 7.4f, -0.6f).tilted(50));
    panel.from(view).untouchable();
    panel.decorate(rim(rectangle(8.4f, 6.4f), 0.3f, 0.15f, episode4::Bronze), {0, 0, -0.62f});
    const Spot top(GrooveX, 2.2f, -0.65f);
    // The logic moves the handle's value by 0.4 for each pointer unit that the finger goes, so the whole groove, from
    // the value 1 at its foot to 0 at its top, must be seen as long as two and a half pointer units. The face leans
    // back, so that its foot is nearer the eye than its top and the groove is seen longer than its slant alone
    // says: its length is reckoned from both its ends as the view sees them.
    const float travel = panel.fingerReach(0.4f, 1, top, Vec3::down);
    panel.decorate(props::groove({0, -travel}, 3), top);
    // The stops: one pip at the bottom for the top storey, where the handle starts, three at the top for the bottom
    // storey, as the storeys' doors are numbered.
    for (int stop = 0; stop < 3; ++stop)
        panel.decorate(glyphs::pips(stop + 1, episode4::Gold).scaled(0.9f),
                       top.moved(-1.7f, -travel + travel * 0.5f * float(stop), 0));
    panel.place("handle00", props::handle({0, -travel}, {1.3f, 1.1f}), top.moved(0, 0, -0.05f))
        .from(view)
        .touch({2.2f, 1.8f, 1.6f});
    // The bolts across the groove, between the stops that they part, and the slots whose keys draw them.
    const auto bolt = [&](std::string_view name, float y) {
        panel.place(name, box({1.2f, 0.4f, 0.35f}, episode4::Bronze, 0.05f), top.moved(1.4f, y, -0.1f))
            .slides({-1.3f, 0, 0})
            .untouchable();
    };
    bolt("PanelLock1", -travel * 0.75f);
    bolt("PanelLock2", -travel * 0.25f);
    const auto slot = [&](std::string_view target, std::string_view placed, float x, float y) {
        Prop& hole = panel.place(target, props::socket(KeyOutline), Spot(x, top.position.y + y, -0.62f));
        hole.from(view).touchShape();
        hole.place(placed, props::key(KeyOutline).shape, Spot(0, 0, -0.3f)).untouchable();
    };
    slot("keyTarget02", "keyPlaced02", 1.4f, -travel * 0.75f - 0.4f);
    slot("keyTarget00", "keyPlaced00", 1.3f, -travel * 0.25f + 0.35f);
    slot("keyTarget01", "keyPlaced01", 3.4f, -travel * 0.25f + 0.35f);
    return view;
}

/// The temple in its well, with its three storeys, whose doors the lectern and the landing lead to.
Prop& buildTemple(Scene& scene, View& start, View& panel) {
    const Spot at = onWay(0, 0, TempleZ);
    // The well's curb of granite round the temple, and its dark shaft below.
    scene.decorate(
        capped(block({Width + 6, 1.2f, 2}, theme().stone), episode4::Moss).at(0, 0, Depth / 2 + 2) +
            capped(block({Width + 6, 1.2f, 2}, theme().stone), episode4::Moss).at(0, 0, -Depth / 2 - 2) +
            capped(block({2, 1.2f, Depth + 2}, theme().stone), episode4::Moss).at(Width / 2 + 2, 0, 0).withMirror() +
            block({Width + 2, 0.3f, Depth + 2}, theme().panel).at(0, -2 * Storey - 1.5f, 0),
        at);
    Prop& temple = scene.place("templeMove", {}, at);
    temple.slides({0, -2 * Storey, 0}).untouchable();
    const char* floors[] = {"Basement2Floor", "Basement1Floor", "TopFloor"};
    for (int storey = 0; storey < 3; ++storey) {
        Prop& floor = temple.place(floors[storey], {}, Spot(0, float(storey) * Storey, 0));
        floor.untouchable();
        storeyShell(floor, 3 - storey, storey == 2);
    }
    // Each storey's doorway leads in, while that storey stands at the curb.
    const char* doors[] = {"zoomTemple3Door", "zoomTemple2Door", "zoomTemple1Door"};
    for (int storey = 0; storey < 3; ++storey) {
        Prop& area = (storey == 2 ? start : panel)
                         .zoomArea(doors[storey], storeySpot(storey, 0, DoorHeight / 2, FrontZ - 0.2f),
                                   {DoorWidth, DoorHeight, 1});
        if (storey == 2) area.alsoFrom(panel);
    }
    return temple;
}

/// The floor of a storey, which carries what stands on it.
Prop& floorOf(Scene& scene, int storey) {
    constexpr const char* Floors[] = {"Basement2Floor", "Basement1Floor", "TopFloor"};
    return scene[Floors[storey]];
}

/// A view from before a storey's door, carried with the temple.
View& doorView(Scene& scene, std::string_view name, int storey) {
    return scene.view(name, onStorey(storey, 0, 0, FrontZ + 20), onStorey(storey, 0, 9, FrontZ));
}

/// The top storey: an amphora on a cabinet, whose three bands must each turn their leaf to the front.
void buildTopStorey(Scene& scene) {
    View& door = doorView(scene, "cam_zoomTemple1Door", 2);
    View& room = scene.view("cam_zoomTemple1", onStorey(2, 0, 0, TempleZ + 19), onStorey(2, 0, 8.5f, TempleZ));
    door.zoom("zoomTemple1", onStorey(2, 0, 0, FrontZ - 4));
    const Spot at = storeySpot(2, 0, 0, TempleZ + 2);
    Prop& stand = scene.place("amphoraStand00", cabinet(7, 5, 4), at);
    stand.glides({0, 1.5f, 0}).untouchable();
    stand.decorate(box({7.4f, 0.5f, 4.4f}, theme().trim, 0.05f).at(0, 5.25f));
    // The notch of gold at the front of its top, over which each band's leaf must stand.
    stand.decorate(plate(polygon(3, 0.6f), 0.1f, episode4::Gold, 0).at(0, 4.6f, -2.05f));
    for (const float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? "amphoraDoorL00" : "amphoraDoorR00";
        Prop& leaf =
            stand.place(name, plate(2.9f, 3.6f, 0.3f, theme().wood).at(-side * 1.45f, 0), {side * 3, 2.2f, -2.05f});
        leaf.swings(side * 110, Vec3::up).untouchable();
    }
    stand.place("key00PickUp", props::key(KeyOutline, glyphs::pips(1, episode4::Gold)), Spot(0, 2.2f, 0))
        .from(room)
        .item(L::itemKinds[L::Items::Key1]);
    // The amphora on the cabinet, its three bands turning on its upright.
    constexpr float Height = 9;
    Prop& amphora = stand.place("amphora00", {}, Spot(0, 5.5f, 0));
    amphora.untouchable();
    const float cuts[] = {0, 0.36f, 0.62f, 1};
    const char* bands[] = {"amphoraSlideBot00", "amphoraSlideMid00", "amphoraSlideTop00"};
    for (int band = 0; band < 3; ++band) {
        const float from = cuts[band], to = cuts[band + 1];
        Shape shape = lathe(16, jarProfile(Height, from, to), Clay);
        shape += lathe(16,
                       {{jarProfile(Height, from, to).back().x + 0.08f, (to - from) * Height - 0.25f},
                        {jarProfile(Height, from, to).back().x + 0.08f, (to - from) * Height}},
                       Accent);
        // Its leaf, standing clear of the band's face where it is widest, on the side that starts turned away.
        const float middle = (from + to) / 2, leaf = band == 2 ? 1.6f : 2.8f;
        const float widest = std::max({jarRadius(middle - leaf / Height / 2), jarRadius(middle),
                                       jarRadius(middle + leaf / Height / 2)}) *
                             Height;
        shape += episode4::leafMark(leaf, episode4::Gold).at(0, (middle - from) * Height, -widest - 0.08f);
        Prop& ring = amphora.place(bands[band], shape, Spot(0, from * Height, 0));
        ring.orient(Vec3::forward, Vec3::down).from(room).touchShape();
    }
    accentSpentOnceOpened(scene, {{"amphoraSlideBot00", "amphoraSlideMid00", "amphoraSlideTop00"}}, L::amphoraDoorL00);
    // Beside the cabinet a stele shows the amphora as it opens the cabinet: its three leaves one over the other, over
    // the notch.
    Shape figure = jar(6, episode4::Gold.shaded(0.55f)).scaled({1, 1, 0.1f});
    for (const auto& [share, size] : {std::pair{0.18f, 1.5f}, {0.49f, 1.5f}, {0.81f, 0.9f}})
        figure += episode4::leafMark(size, episode4::Gold).at(0, share * 6, -0.35f);
    figure += plate(polygon(3, 0.5f), 0.1f, episode4::Gold, 0).at(0, -0.8f, -0.3f);
    floorOf(scene, 2).decorate(episode4::stele(4.4f, 9) + figure.scaled(0.85f).at(0, 2.4f, -0.8f),
                               floorOf(scene, 2).local(storeySpot(2, 5.8f, 0, TempleZ + 2).yawed(-20)));

    // The pots along the walls; the first page lies in the one by the left lantern.
    Prop& holding = props::potHolding(scene, "Pot12", storeySpot(2, -6.5f, 0, TempleZ - 3), "note1");
    holding.from(room);
    // The page lies on the floor at the pot's foot.
    holding.place("note1", props::note(), Spot(1.4f, 0.06f, -4).tilted(90).yawed(20)).from(room);
    props::pot(scene, "Pot21", storeySpot(2, -10, 0, TempleZ - 9)).from(room);
    props::pot(scene, "Pot40", storeySpot(2, -8, 0, TempleZ - 14)).from(room);
    props::pot(scene, "Pot41", storeySpot(2, 8, 0, TempleZ - 14)).from(room);
}

/// A row of three amphorae, each in a bronze ring on a cabinet, that a tap turns by a quarter in its ring; beside the
/// cabinet's doors a plaque shows them all three standing upright.
struct RowNames {
    const char *stand, *doorL, *doorR, *pickUp, *amphorae[3];
};
Prop& buildRow(Scene& scene, const RowNames& names, const Spot& at, bool lastTurnsAll) {
    Prop& stand = scene.place(names.stand, cabinet(12, 5, 4), at);
    stand.glides({0, 1.2f, 0}).untouchable();
    stand.decorate(box({12.4f, 0.5f, 4.4f}, theme().trim, 0.05f).at(0, 5.25f) +
                   block({11, 7.4f, 0.8f}, theme().trim).at(0, 5.5f, 1.2f));
    for (const float side : {-1.0f, 1.0f}) {
        Prop& leaf =
            stand.place(side < 0 ? names.doorL : names.doorR,
                        plate(2.5f, 3.6f, 0.3f, theme().wood).at(-side * 1.25f, 0), {side * 2.6f, 2.2f, -2.05f});
        leaf.swings(side * 110, Vec3::up).untouchable();
    }
    // The plaque beside the doors: three amphorae standing, as they must.
    Shape upright;
    for (int i = 0; i < 3; ++i)
        upright += jar(1.6f, episode4::Gold).scaled({1, 1, 0.15f}).at(float(i - 1) * 1.1f, -0.8f, 0);
    stand.decorate(plate(4, 2.4f, 0.2f, theme().panel).at(-4, 2.6f, -2.02f) + upright.at(-4, 2.6f, -2.25f));
    stand.decorate(plate(4, 2.4f, 0.2f, theme().panel).at(4, 2.6f, -2.02f) + upright.at(4, 2.6f, -2.25f));
    for (int i = 0; i < 3; ++i) {
        const Spot mount(float(i - 1) * 3.6f, 7.8f, 0.6f);
        stand.decorate(ring(1.6f, 1.85f, 0.3f, episode4::Bronze, 24).at(mount.position + Vec3{0, 0, 0.15f}));
        constexpr float Height = 3;
        Shape amphora = jar(Height).at(0, -Height / 2, 0) + neckBand(Height).at(0, -Height / 2, 0);
        Prop& turning = stand.place(names.amphorae[i], amphora, mount.moved(0, 0, -0.4f));
        turning.orient(Vec3::forward, towardsViewer).touchUpright({3.2f, 3.2f, 1.6f});
        // Over each ring, the way that a tap turns it, and beside it how many amphorae the tap turns.
        const bool turnsAll = lastTurnsAll && i == 2;
        stand.decorate(glyphs::turnArrow(true, episode4::Gold).scaled(2.4f) +
                           glyphs::pips(turnsAll ? 3 : 1, episode4::Gold).scaled(0.7f).at(1.45f, 0),
                       mount.moved(0, 2.75f, 0.1f));
    }
    // In the right row a gold rail runs from the last amphora's mark over the other two: its tap turns all three.
    if (lastTurnsAll) {
        Shape rail = box({7.6f, 0.3f, 0.1f}, episode4::Gold, 0).at(0, 12.25f);
        for (int i = 0; i < 3; ++i) rail += box({0.3f, 0.5f, 0.1f}, episode4::Gold, 0).at(float(i - 1) * 3.6f, 11.9f);
        stand.decorate(rail, {0, 0, 0.7f});
    }
    return stand;
}

/// The middle storey: the left row gives the second key and lifts the bars before the right row, which gives the
/// portal key; a shrub in the little garden hides a page.
void buildMiddleStorey(Scene& scene) {
    View& door = doorView(scene, "cam_zoomTemple2Door", 1);
    View& room = scene.view("cam_zoomTemple2", onStorey(1, 0, 0, FrontZ - 3), onStorey(1, 0, 8, TempleZ - 8));
    door.zoom("zoomTemple2", onStorey(1, 0, 0, FrontZ - 4));
    const float rowZ = TempleZ - 8;
    Prop& left = buildRow(
        scene,
        {"amphoraStand01", "amphoraDoorL01", "amphoraDoorR01", "keyPickUp01", {"amphoraL0", "amphoraL1", "amphoraL2"}},
        storeySpot(1, -10, 0, rowZ), false);
    Prop& right = buildRow(scene,
                           {"amphoraStand02",
                            "amphoraDoorL02",
                            "amphoraDoorR02",
                            "portalKeyPickUp",
                            {"amphoraR0", "amphoraR1", "amphoraR2"}},
                           storeySpot(1, 10, 0, rowZ), true);
    View& leftView = left.closeUp("cam_zoomTemple2amphoraL", {13, 11}, Spot(0, 5.5f, 0));
    View& rightView = right.closeUp("cam_zoomTemple2amphoraR", {13, 11}, Spot(0, 5.5f, 0));
    room.zoom("zoomTemple2amphoraL");
    room.zoom("zoomTemple2amphoraR");
    for (const char* name : {"amphoraL0", "amphoraL1", "amphoraL2"}) scene[name].from(leftView);
    for (const char* name : {"amphoraR0", "amphoraR1", "amphoraR2"}) scene[name].from(rightView);
    left.place("keyPickUp01", props::key(KeyOutline, glyphs::pips(2, episode4::Gold)), Spot(0, 2.2f, 0))
        .from(leftView)
        .item(L::itemKinds[L::Items::Key2]);
    right.place("portalKeyPickUp", props::portalKey(), Spot(0, 2.4f, 1).tilted(-10))
        .from(rightView)
        .item(L::itemKinds[L::Items::PortalKey]);
    right.place("temp", {}, Spot(0, 5, 0)).untouchable();
    accentSpentOnceOpened(scene, {{"amphoraL0", "amphoraL1", "amphoraL2"}}, L::amphoraDoorL01);
    accentSpentOnceOpened(scene, {{"amphoraR0", "amphoraR1", "amphoraR2"}}, L::amphoraDoorL02);

    // The bars before the right row, which rise as the left row opens.
    const Spot cage = storeySpot(1, 10, 0, rowZ + 3.4f);
    Prop& prison = scene.place("amphoraPrison00",
                               box({1, 14, 1}, theme().trim, 0.05f).at(7.5f, 7).withMirror() +
                                   box({16, 1, 1}, theme().trim, 0.05f).at(0, 14.5f),
                               cage);
    prison.untouchable();
    Shape bars;
    for (int i = 0; i < 9; ++i)
        bars += rod({-6 + 1.5f * float(i), 0, 0}, {-6 + 1.5f * float(i), 14, 0}, 0.18f, episode4::Bronze);
    bars += box({14, 0.5f, 0.5f}, episode4::Bronze, 0.05f).at(0, 7);
    prison.place("amphoraPrisonBars00", bars, Spot(0, 0, 0)).glides({0, 8.5f, 0}).untouchable();

    // The action camera of the left row, which turns from the opening stand to the rising bars.
    Prop& cinema = scene.place("camCinema", {}, storeySpot(1, 0, 10, FrontZ - 12));
    cinema.slides({6, 0, 0}).untouchable();
    scene.view("camFloor2Cinema", storeySpot(1, -6, 10, FrontZ - 10).lookingAt(onStorey(1, 0, 6, rowZ)));
    scene.via("camFloor2LCinema", onStorey(1, -10, 12, FrontZ - 10), onStorey(1, -10, 6, rowZ));
    scene.via("camFloor2RCinema", onStorey(1, 10, 12, FrontZ - 10), onStorey(1, 10, 6, rowZ));

    // The garden in the front corner: a bed of moss with a maple shrub, which parts to bare the second page.
    const Spot bed = storeySpot(1, -3, 0, TempleZ + 6);
    scene.place("Garden1", capped(block({9, 0.8f, 7}, theme().stone.shaded(0.8f)), episode4::Moss), bed).untouchable();
    scene.place("note2", props::note(), bed.moved(0.5f, 1.0f, 0.5f).tilted(80).yawed(20)).from(room);
    scene.place("gardenNote2", touchable(episode4::mapleShrub(2).scaled(0.7f)), bed.moved(0, 0.8f, 0))
        .glides({-3.5f, 0, 2})
        .from(room);
    scene.place("Merlon4", block({3, 2, 1.4f}, theme().stone), storeySpot(1, 14, Storey - 3, FrontZ - 1)).untouchable();
    scene.place("Column8", prism(8, 0.8f, Storey - 1, theme().trim), storeySpot(1, -16, 0, TempleZ - 2)).untouchable();
    scene.place("Column9", prism(8, 0.8f, Storey - 1, theme().trim), storeySpot(1, 16, 0, TempleZ - 2)).untouchable();
    props::pot(scene, "Pot10", storeySpot(1, -16, 0, TempleZ + 8)).from(room);
    props::pot(scene, "Pot11", storeySpot(1, 16, 0, TempleZ + 8)).from(room);
    props::pot(scene, "Pot20", storeySpot(1, -15, 0, TempleZ + 14)).from(room);
    props::pot(scene, "Pot30", storeySpot(1, 16, 0, FrontZ - 6)).from(room);
}

/// One of the six amphorae of the bottom storey: its foot stays, the four rings of its body fall round it as it breaks,
/// and all come together again as the reset runs.
void breakableAmphora(Scene& scene, int number, const Spot& at, const View& room) {
    constexpr float Height = 5.4f;
    const std::string name = "amphoraBreak0" + std::to_string(number) + "_";
    const float cuts[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    Prop& foot = scene.place(name + "0", lathe(14, jarProfile(Height, 0, cuts[1]), Clay), at);
    // Touched on the whole amphora's room, which holds its heap once it has broken.
    foot.from(room).touchShape(prism(12, 0.4f * Height, Height + 0.2f, Clay));
    for (int piece = 1; piece <= 4; ++piece) {
        const float from = cuts[piece], to = cuts[piece + 1];
        Shape band = lathe(14, jarProfile(Height, from, to), Clay);
        if (piece == 4) band += neckBand(Height).at(0, -from * Height, 0);
        const float rise = from * Height;
        // Each cracks loose and slides off the one below, its own way, with a hair between them so that no ring cuts
        // into another; the cracked stack stays within the amphora's outline.
        const float heading = float(piece * 90 + number * 37);
        const Vec2 away = polar(0.25f, heading);
        const float gap = 0.03f * float(piece);
        Prop& part = foot.place(name + std::to_string(piece), band, Spot(0, rise, 0));
        part.moves(
                [=](float value) {
                    const float t = clamp01(value);
                    return Spot(away.x * t, gap * t, away.y * t).yawed(heading * t);
                },
                30)
            .untouchable();
    }
}

/// The bottom storey: its door pulled down into the floor by its handle, six amphorae in a row on a plinth, each with
/// its number in pips on the plinth before it, and behind bars the portal.
void buildBottomStorey(Scene& scene) {
    View& door = doorView(scene, "cam_zoomTemple3Door", 0);
    const Spot front = storeySpot(0, 0, 0, FrontZ - 0.7f);
    Prop& slab = scene.place("temple3Door", block({DoorWidth, DoorHeight, 1}, theme().stone.shaded(0.75f)), front);
    slab.decorate(rim(rectangle(DoorWidth - 0.6f, DoorHeight - 0.6f), 0.3f, 0.2f, episode4::Bronze),
                  {0, DoorHeight / 2, -0.52f});
    for (float y : {4.0f, 7.0f, 10.0f})
        slab.decorate(glyphs::chevron(episode4::Gold).scaled(1.6f).rolled(180), {0, y, -0.55f});
    slab.from(door);
    const Spot grip(0, DoorHeight - 3, -0.6f);
    const float pulled = slab.fingerTravel(0.3f, grip, Vec3::down);
    slab.slidesThenRuns({0, -DoorHeight + 0.3f, 0}, pulled, 0.6f).untouchable();
    slab.place("temple3DoorHandle", touchable(props::handle({}, {5, 1.4f}).shape, 1.2f), grip).from(door);

    View& room = scene.view("cam_zoomTemple3", onStorey(0, 0, 0, FrontZ - 2), onStorey(0, 0, 5, TempleZ + 12));
    scene.via("zoomTemple3", 0, onStorey(0, 0, View::EyeHeight, FrontZ + 2), onStorey(0, 0, 8, TempleZ));
    door.zoom("zoomTemple3", onStorey(0, 0, 0, FrontZ - 4));

    // The shelf of the amphorae, in two tiers of three, each amphora's number in pips on the tier before it.
    const float rowZ = TempleZ + 12;
    constexpr float Tier = 7, Pitch = 4.4f;
    /// Where each amphora stands, by its number: places 0 to 2 on the upper tier, 3 to 5 on the lower, from the left.
    constexpr int Places[] = {4, 0, 5, 2, 3, 1};
    Prop& floor = scene["Basement2Floor"];
    floor.decorate(block({16, 1, 4}, theme().stone.shaded(0.85f)) +
                       block({16, 0.6f, 3.6f}, theme().wood.shaded(0.8f)).at(0, Tier - 0.6f, 0.2f) +
                       box({0.8f, Tier + 6, 0.8f}, theme().trim, 0.05f).at(8.4f, (Tier + 6) / 2, 0).withMirror() +
                       block({17.6f, Tier + 6, 0.6f}, theme().trim.shaded(0.9f)).at(0, 0, 2.2f),
                   floor.local(storeySpot(0, 0, 0, rowZ)));
    for (int number = 1; number <= 6; ++number) {
        const int place = Places[number - 1];
        const float x = Pitch * float(place % 3 - 1), y = place < 3 ? Tier : 1;
        floor.decorate(plate(3.8f, 1.6f, 0.2f, theme().panel).at(0, -0.2f, -2.02f) +
                           glyphs::pips(number, episode4::Gold).scaled(0.8f).at(0, -0.2f, -2.25f),
                       floor.local(storeySpot(0, x, y, rowZ)));
        breakableAmphora(scene, number, storeySpot(0, x, y, rowZ), room);
    }
    // The two blocks at the shelf's ends that rise when an amphora breaks out of turn, and sink once all are whole.
    for (const float side : {-1.0f, 1.0f})
        scene
            .place(side < 0 ? "amhporaResetL" : "amhporaResetR", block({2.6f, 6, 2.6f}, theme().stone.shaded(0.7f)),
                   storeySpot(0, side * 11, -6.2f, rowZ))
            .glides({0, 6.4f, 0})
            .untouchable();

    // The bars before the portal, which rise once the six lie broken in their order.
    const Spot cage = storeySpot(0, 0, 0, TempleZ + 5);
    // The bars stand behind the frame, and rise behind the beam at its top, under the floor of the storey above.
    constexpr float BarsHeight = 13.5f;
    scene
        .place("amphoraPrison01",
               box({1, Storey - 1, 1}, theme().trim, 0.05f).at(15, (Storey - 1) / 2).withMirror() +
                   box({31, 1, 1}, theme().trim, 0.05f).at(0, Storey - 1.6f),
               cage)
        .untouchable();
    Shape bars;
    for (int i = 0; i < 17; ++i)
        bars += rod({-12 + 1.5f * float(i), 0, 0}, {-12 + 1.5f * float(i), BarsHeight, 0}, 0.2f, episode4::Bronze);
    bars += box({26, 0.6f, 0.6f}, episode4::Bronze, 0.05f).at(0, BarsHeight / 2);
    // Touched as a whole, so that nothing behind it can be reached through it.
    scene.place("amphoraPrisonBars01", bars, storeySpot(0, 0, 0, TempleZ + 3.8f))
        .glides({0, Storey - 2.6f - BarsHeight, 0})
        .from(room)
        .touch({26, BarsHeight, 1}, {0, BarsHeight / 2, 0});

    // Seen from a little above the eye, so that the way to it passes over the amphorae's cracked stacks.
    View& portalView =
        scene.view("cam_zoomPortal", storeySpot(0, 0, 14.5f, TempleZ + 9).lookingAt(onStorey(0, 0, 11, TempleZ - 15)));
    room.zoom("zoomPortal", onStorey(0, -14, 0, TempleZ + 3));
    episode4::portal(portalView, storeySpot(0, 0, 0, TempleZ - 15), {.carriedBy = &floor});

    for (const auto& [name, x] : {std::pair{"Column0", -18.0f}, {"Column2", 18.0f}, {"Column5", -8.0f}})
        scene.place(name, prism(8, 0.8f, Storey - 1, theme().trim), storeySpot(0, x, 0, FrontZ - 3)).untouchable();
    for (int i = 0; i < 4; ++i)
        scene
            .place(numbered("Support", i), box({1, Storey - 1, 1}, theme().trim, 0.05f).at(0, (Storey - 1) / 2),
                   storeySpot(0, i < 2 ? -18.5f : 18.5f, 0, TempleZ + (i % 2 == 0 ? 10.0f : -14.0f)))
            .untouchable();
    for (int i = 0; i < 3; ++i)
        scene
            .place(numbered("SupportIn", i), box({Width - 3, 0.8f, 0.8f}, theme().trim, 0.05f),
                   storeySpot(0, 0, Storey - 1.6f, TempleZ - 16 + 12 * float(i)))
            .untouchable();
    props::pot(scene, "Pot31", storeySpot(0, -16, 0, FrontZ - 8)).from(room);
}

/// A key in its slot, as the tubs and the stele before them show it: the slot's frame, and in it the key's tablet with
/// its pip.
Shape keyInSlot() {
    return glyphs::hollowSquare(episode4::Gold) + glyphs::square(episode4::Gold).scaled(0.55f) +
           glyphs::dot(theme().ink).scaled(0.2f).at(0, 0, -0.02f);
}

/// A tub seen from above, as the stele draws it: its rim, its trunk, and its slot on the far side of the trunk
/// (`slotAt` 1) or on the near side (`slotAt` -1), empty or with a key in it.
Shape tubFromAbove(float slotAt, bool keyed) {
    Shape shape = ring(0.95f, 1.1f, glyphs::Depth, theme().ink, 10) + glyphs::dot(theme().wood).scaled(0.34f);
    shape += (keyed ? keyInSlot() : glyphs::hollowSquare(episode4::Gold)).scaled(0.78f).at(0, slotAt * 0.56f);
    return shape;
}

/// Two chevrons side by side, pointing right: the swipe across a tub that turns it.
Shape swipeRight(Paint paint) {
    const Shape chevron = glyphs::chevron(paint).rolled(90);
    return chevron.at(-0.32f, 0) + chevron.at(0.32f, 0);
}

/// The stele before the hiding place, what the two tubs must do to bring the stone up, as the tubs are seen from
/// above. Its top row: a swipe across a tub turns it round, and its slot, behind the trunk, comes to the front. Its
/// bottom row: a key goes into the slot. On its right, the landing: both tubs with a key in their slots, and the
/// stone between them rising.
Shape doorOfTwoSlots() {
    constexpr float Top = 1.2f, Bottom = -1.2f;
    Shape shape = tubFromAbove(1, false).at(-4.2f, Top) + swipeRight(theme().ink).at(-2.35f, Top) +
                  glyphs::turnArrow(false, theme().ink).scaled(0.8f).at(-2.35f, Top + 1.0f) +
                  tubFromAbove(-1, false).at(-0.5f, Top);
    shape += glyphs::symbol(19, episode4::Gold).scaled(1.3f).at(-4.2f, Bottom) +
             glyphs::arrow(theme().ink).rolled(90).scaled(0.9f).at(-2.35f, Bottom) +
             tubFromAbove(-1, true).at(-0.5f, Bottom);
    // The landing, apart from the two steps by a stroke.
    shape += glyphs::square(theme().ink).scaled({0.08f, 4.4f, 1}).at(1.15f, 0);
    for (const float x : {2.15f, 4.45f}) shape += tubFromAbove(-1, true).scaled(0.8f).at(x, -0.9f);
    shape += glyphs::hollowSquare(theme().ink).scaled(0.8f).at(3.3f, -1.2f);
    shape += glyphs::arrow(theme().ink).scaled(1.1f).at(3.3f, 0.6f);
    return shape;
}

/// The two maples in their tubs beside the way, each with a slot on its back, and between them the stone that rises
/// with the third page once both slots hold a key.
void buildMaples(Scene& scene, View& start) {
    for (const float side : {-1.0f, 1.0f}) {
        const bool isLeft = side < 0;
        const Spot at = onWay(side * 8.5f, 0, TreesZ);
        // A face of the tub's ten looks back, where its slot is set flush.
        Shape tub =
            (prism(10, 3.4f, 3.2f, theme().stone, 0.2f) + capped(prism(10, 3.0f, 3.4f, theme().ground), episode4::Rust))
                .yawed(18);
        // On either side of the tub's face towards the landing, bronze chevrons, the way that a swipe turns it.
        for (const float x : {-1.0f, 1.0f}) tub += swipeRight(Accent).scaled(0.75f).at(x * 1.75f, 1.7f, -3.32f);
        tub += episode4::maple(isLeft ? 3 : 5, 0.4f).at(0, 3.2f, 0);
        // Between them, in gold, a key under the turn that brings its slot round.
        tub += (glyphs::symbol(19, episode4::Gold).scaled(1.3f) +
                glyphs::turnArrow(false, episode4::Gold).scaled(1.0f).at(0, 1.35f))
                   .at(0, 1.1f, -3.32f);
        // The slot, upright on a post of stone in the soil behind the trunk, which the turn brings round to the front.
        tub += block({2.4f, 2.2f, 0.6f}, theme().stone).at(0, 3.3f, 2.2f);
        Prop& tree = scene.place(isLeft ? "treeLeft" : "treeRight", tub, at);
        tree.swings(360, Vec3::down).from(start).touchShape();
        // A tap, which turns nothing, shows over the soil the way that a swipe turns the tub.
        showOnTap(scene.attach(std::string(isLeft ? "treeLeft" : "treeRight") + "Way",
                               swipeRight(theme().ink).scaled(1.4f), at.moved(0, 4.4f, -3.6f)),
                  isLeft ? L::treeLeft : L::treeRight);
        const Element* const& field = isLeft ? L::treeLeft : L::treeRight;
        accentSpentWhen(tree, [&field] { return !L::portalKeyPickUp->usable || field->current >= L::TreeTurned; });
        tree.place(isLeft ? "colliderLeft" : "colliderRight", {}, Spot(0, 2, 0)).untouchable();
        const Spot back = Spot(0, 4.4f, 2.55f).yawed(180);
        // Touched just where it is seen, so that the soil round it stays the tub's.
        Prop& hole =
            tree.place(isLeft ? "keyTarget04" : "keyTarget03", props::closeSocket(rectangle(1.8f, 1.8f)), back);
        hole.from(start);
        hole.place(isLeft ? "keyPlaced04" : "keyPlaced03", props::key(rectangle(1.8f, 1.8f)).shape, Spot(0, 0, -0.1f))
            .untouchable();
    }
    // The hiding place: a block of granite sunk in the leaves, with a leaf and two keys cut in its face.
    const Spot stone = onWay(0, -4.2f, TreesZ + 10);
    Prop& hollow = scene.place(
        "note3Area", block({5, 3.4f, 3}, theme().stone) + episode4::leafMark(1.6f, episode4::Gold).at(0, 2.4f, -1.55f),
        stone);
    hollow.glides({0, 4.2f, 0}).untouchable();
    // Its pit is framed in the leaves by a granite curb that bears the two keys' outlines, as the tubs do: two keys,
    // one in each tub's slot, bring it up.
    const Shape keyMark = keyInSlot().scaled(1.1f);
    scene.decorate(rim(rectangle(6.4f, 4.4f), 0.6f, 0.12f, theme().stone.shaded(0.9f)).laidFlat() +
                       keyMark.laidFlat().at(-1.4f, 0.13f, -1.9f) + keyMark.laidFlat().at(1.4f, 0.13f, -1.9f),
                   onWay(0, 0.02f, TreesZ + 10));
    hollow.place("note3", props::note(), Spot(0, 3.5f, 0).tilted(90)).from(start);
    // Beyond it, leaning back to the landing, a low stele of the picture that the note's "two slots are a door" means.
    const Spot stele = onWay(0, 0, TreesZ + 6.6f);
    scene.decorate(block({9.4f, 1.2f, 0.9f}, theme().stone), stele.moved(0, 0, 0.9f));
    scene.decorate(clues::plaque(doorOfTwoSlots().scaled(0.92f), 0.3f), stele.moved(0, 2.6f, 0).tilted(22));
    const Spot spade = onWay(-7, 0, TreesZ + 6).yawed(-30);
    scene.place("SpadeInventory", episode4::spade(), spade.rolled(20)).untouchable();
    scene.via("camCinemaTemple", ahead(10, 20, PanelZ + 20), ahead(0, 10, TempleZ));
}

} // namespace

template <>
void buildLevelScene<113>() {
    Scene scene(113, L::bindings, L::zooms, evening);
    buildLand(scene);
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 8), ahead(0, 14, TempleZ));
    View& panel = buildPanel(scene, start);
    buildTemple(scene, start, panel);
    buildTopStorey(scene);
    buildMiddleStorey(scene);
    buildBottomStorey(scene);
    buildMaples(scene, start);
    scene.finish();
}

} // namespace tolvane
