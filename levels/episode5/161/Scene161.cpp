#include "levels/episode5/161/Level161.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <span>
#include <string>

// The last crossing, by the light of a full moon on the seventh night. From the landing the way parts at a crossroads:
// right to the beach, where a board of sixteen tiles under a cliff's glyph opens the huge clam and the cave beneath it,
// and under the slab a ring of three islands turned by a spinner; left into a valley with a high cave, where three
// discs shift the cliff and the giant clam keeps the portal's key, and a low cave, where three panels drop tiles onto
// raised pegs and a board of four layers opens the way to the portal. Lanterns burn along every way.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level161;

/// The seventh night, a full moon high over the walker's right shoulder: a deep blue sky, silver on the water, the
/// sand pale under the moon. The fill stays high, so that every control and clue reads as it does by day.
constexpr Theme moonlight = [] {
    Theme colors = lagoonAt({.zenith = Color::hex(0x0f1c44),
                             .horizon = Color::hex(0x5a74a6),
                             .sun = {0.86f, 0.92f, 1.08f},
                             .skyLight = {0.6f, 0.68f, 0.98f},
                             .groundLight = {0.62f, 0.64f, 0.82f},
                             .sunDirection = {0.36f, 0.7f, 0.6f},
                             .fogDensity = 0.0018f,
                             .clouds = 0.15f});
    colors.water = Color::hex(0x1c7f8c);
    colors.stars = 0.9f;
    return colors;
}();
constexpr Color LampLight = Color::hex(0xffc46e);
constexpr Color Moonlit = Color::hex(0xdfe8f6);

constexpr float StartZ = 60, Water = -3;

/// A lantern on a post, lit for the night.
Shape lantern(float height = 7) {
    Shape lamp = box({0.5f, height, 0.5f}, theme().wood, 0.05f).at(0, height / 2) +
                 prism(6, 0.7f, 0.25f, Brass).at(0, height) +
                 prism(6, 0.5f, 1.2f, shining(LampLight)).at(0, height + 0.25f) +
                 cone(6, 0.8f, 0.1f, 0.6f, SeaGreen).at(0, height + 1.45f);
    return lamp + ball(1.6f, glow(LampLight, 0.06f)).at(0, height + 0.8f) +
           ball(2.6f, glow(LampLight, 0.03f)).at(0, height + 0.8f);
}

/// The offset of cell i of a grid of `columns`, row 0 at the top, centred on the origin.
Vec3 cellAt(int i, int columns, int rows, float pitch, float z = 0) {
    return {(float(i % columns) - float(columns - 1) / 2) * pitch, (float(rows - 1) / 2 - float(i / columns)) * pitch,
            z};
}

/// A plaque of a grid: a bright square where `marks` holds `bright`, a dark one elsewhere.
Shape gridPlaque(std::span<const int> marks, int columns, float pitch, int bright = 1, Color lit = Shell) {
    const int rows = int(marks.size()) / columns;
    Shape plaque = plate(float(columns) * pitch + 0.5f, float(rows) * pitch + 0.5f, 0.12f, theme().panel, 0.03f);
    for (int i = 0; i < int(marks.size()); ++i) {
        const bool on = marks[std::size_t(i)] == bright;
        plaque += plate(pitch * 0.82f, pitch * 0.82f, 0.06f, on ? lit : theme().ink.shaded(0.35f), 0)
                      .at(cellAt(i, columns, rows, pitch, -0.12f));
    }
    return plaque;
}

/// One half of a shell, shut along y = 0 and rising to `height`: a dome `thickness` thick, hollow beneath.
Shape valve(int sides, float radius, float height, float thickness, Color colour) {
    // From the hollow's crown down its inside to the rim, and up the outside to the crown.
    const std::vector<Vec2> profile{{0.3f, height - thickness},
                                    {radius * 0.58f, height - thickness * 1.4f},
                                    {radius * 0.82f, (height - thickness) * 0.55f},
                                    {radius - thickness, 0},
                                    {radius, 0},
                                    {radius * 0.93f, height * 0.8f},
                                    {0.3f, height}};
    const Outline round = polygon(sides, 1);
    std::vector<Section> sections;
    for (const Vec2 at : profile) {
        Section section{{}, at.y < height - thickness && at.x < radius - thickness / 2 ? 0.8f : 1.0f};
        for (const Vec2 point : round) section.points.push_back({point.x * at.x, at.y, point.y * at.x});
        sections.push_back(std::move(section));
    }
    return loft(sections, colour);
}

/// A tile that turns over: its dark face to the viewer, its bright face behind, which a half turn shows.
Model turningTile(float size) {
    return Model(box({size, size, 0.24f}, theme().panel.shaded(0.8f), 0.03f) +
                 plate(size * 0.86f, size * 0.86f, 0.05f, Shell, 0).tilted(180).at(0, 0, 0.14f));
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -20}, 150, 16);
    land.pad(ahead(0, 0, StartZ - 10), 60, 80);
    // Nothing strewn stands between the low cave's way in and the board of four layers, whose handle runs down to
    // the foot of the board.
    const Vec3 boardFrom = ahead(-10, 0, -96), boardTo = ahead(-10, 0, -112);
    land.keepClear({boardFrom.x, boardFrom.z}, {boardTo.x, boardTo.z}, 9);
    // Nor between the wall of its four layers and the sand beyond it, which both of the board's views look over.
    const Vec3 layersFrom = ahead(-24, 0, -96), layersTo = ahead(-20, 0, -128);
    land.keepClear({layersFrom.x, layersFrom.z}, {layersTo.x, layersTo.z}, 13);
    scene.decorate(episode5::dress(land, 22));
    scene.place("Plane", plate(24, 30, 0.1f, theme().path, 0.02f).laidFlat(), onWay(0, 0.03f, StartZ - 4))
        .untouchable();
    scene.attach("water", landforms::water(1800, 1600), onWay(0, Water, -200));
    episode5::sky(scene, south, Water, 11);
    scene.emit(spray(80), onWay(0, Water + 1, -160));
    scene.place("BGCliff2", cliff(160, 50, 40, 7), onWay(-170, Water, -240).yawed(50)).untouchable();
    scene.place("StoneCliff_1", cliff(50, 30, 16, 3), onWay(-110, 0, -60).yawed(80)).untouchable();
    scene.place("StoneCliff_2", cliff(60, 26, 16, 5), onWay(-50, 0, -170).yawed(-10)).untouchable();
    // Lanterns along the ways, that the moon's light and theirs leave nothing in shadow.
    for (const Vec3 at : {Vec3{-6, 0, 50}, Vec3{6, 0, 40}, Vec3{-5, 0, 22}, Vec3{24, 0, -4}, Vec3{-24, 0, -4},
                          Vec3{36, 0, -40}, Vec3{-40, 0, -36}, Vec3{-14, 0, -50}, Vec3{54, 0, -108}})
        scene.decorate(lantern(), onWay(at.x, at.y, at.z));
}

/// The landing, with the first page behind a rock, and the crossroads with the second in its post.
View& buildLanding(Scene& scene) {
    View& start = scene.view("camMain", ahead(0, 0, StartZ + 4), ahead(0, 6, StartZ - 30));
    // The page lies on the plinth in the rock's lee, where the landing cannot see it; the rock slides aside past it.
    scene.place("Footer", block({7, 0.5f, 11}, Sandstone), onWay(-5, 0, StartZ - 16)).untouchable();
    scene.place("note1", props::note(), onWay(-5, 0.55f, StartZ - 18).yawed(90).tilted(90)).from(start);
    scene.place("sandRockMover", seaRock(3, 0.55f), onWay(-5, 0.2f, StartZ - 14))
        .slides({4.5f, 0, 0})
        .from(start)
        .touch();
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(-13, 0, StartZ - 6)}, std::pair{"barrel12", onWay(-15, 0, StartZ - 2)},
          std::pair{"barrel13", onWay(13, 0, StartZ + 1)}, std::pair{"barrel14", onWay(15, 0, StartZ - 4)}})
        props::barrel(scene, name, at).untouchable();
    scene.place("starFish4", glyphs::star(Coral).laidFlat().scaled(0.8f), onWay(4, 0.08f, StartZ - 12)).untouchable();

    View& cross = scene.view("camCross1", ahead(0, 0, 30), ahead(0, 6, 0));
    start.zoom("zoomCross1");
    Prop& post = scene.place("NotePost", block({1.6f, 8, 1.6f}, theme().wood), onWay(9, 0, 16));
    post.untouchable();
    post.place("note2", props::note(), Spot(0, 5, -0.9f)).from(cross);
    post.place("NotePostMover", box({2.2f, 2.6f, 0.5f}, Accent, 0.05f), Spot(0, 5, -1.2f))
        .slides({0, 3, 0})
        .from(cross)
        .touch();
    return cross;
}

/// The beach: the board of coordinates under the cliff, the huge clam, the cave under its shell and the ring of
/// islands under the slab with its spinner.
void buildBeach(Scene& scene, View& cross1) {
    View& cross = scene.view("camCross2", ahead(16, 0, -10), ahead(34, 8, -46));
    scene.via("zoomCross2", 0, ahead(8, View::EyeHeight, 10), ahead(20, 6, -20));
    cross1.zoom("zoomCross2");

    // The cliff that the discs raise out of the sand, the glyph of the board on its faces. As it waits, its top
    // shows as a low ledge of rock in the beach, the glyph well under the sand.
    constexpr float Sunk = 21.3f;
    const Spot cliffAt = onWay(40, 0, -66).yawed(-157);
    Prop& glyphStone = scene.place("BigHintCliff", cliff(24, 22, 8, 9), cliffAt.moved(0, -Sunk, 0));
    glyphStone.glides({0, Sunk, 0}).untouchable();
    const Shape glyph = gridPlaque(L::CoordsPuzzleCorrect, 4, 3.2f, 1, Moonlit);
    // A slab set into each face carries the glyph, read the same way from either side. The slab reaches the cliff's
    // top, so that it too breaks the sand as the cliff waits; it is of the cliff's own red stone, that the ledge
    // reads as one rock.
    const Shape slab = block({15, 18, 4}, Coral).at(0, -8, 0);
    glyphStone
        .place("BigHintGlyph",
               slab.at(0, 0, -0.4f) + glyph.at(0, 0, -2.4f) + slab.at(0, 0, 8.6f) + glyph.yawed(180).at(0, 0, 10.6f),
               Spot(0, 12, 0))
        .untouchable();

    // The board of coordinates.
    const Spot boardAt = onWay(4, 0, -30).yawed(-15);
    Prop& board = scene.place("Big1Puzzle", block({12, 14, 1.2f}, Sandstone), boardAt);
    board.untouchable();
    View& close = board.closeUp("camBig1", {14.4f, 11}, Spot(0, 7.8f, 0));
    cross.zoom("zoomBig1");
    constexpr float TilePitch = 1.3f, ClickerPitch = 1.6f;
    Prop& tiles = board.place("Big1Panel_L", plate(5.8f, 5.8f, 0.2f, theme().panel, 0.03f), Spot(-2.2f, 9.6f, -0.6f));
    tiles.untouchable();
    for (int t = 0; t < 16; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Big1Tile%02d", t);
        tiles.place(name, turningTile(1.1f), Spot(cellAt(t, 4, 4, TilePitch, -0.3f)))
            .swings(180, Vec3::right)
            .untouchable();
    }
    // The arrows along the top and the side name the quadrant that the window works.
    Prop& holderH = tiles.place("Big1Holder0", {}, Spot(-TilePitch, 3.4f, -0.3f));
    holderH.untouchable();
    holderH.place("Big1Arrow_H", glyphs::arrow(Brass).rolled(180).scaled(0.9f), {})
        .slides({2 * TilePitch, 0, 0})
        .untouchable();
    Prop& holderV = tiles.place("Big1Holder1", {}, Spot(-3.4f, -TilePitch, -0.3f));
    holderV.untouchable();
    holderV.place("Big1Arrow_V", glyphs::arrow(Brass).rolled(90).scaled(0.9f), {})
        .slides({0, 2 * TilePitch, 0})
        .untouchable();
    Prop& window = board.place("Big1Panel_S", plate(3.8f, 3.8f, 0.2f, theme().panel, 0.03f), Spot(3.6f, 9.6f, -0.6f));
    window.untouchable();
    for (int d = 0; d < 4; ++d)
        window.place(numbered("Big1Clicker", d), props::button(0.6f), Spot(cellAt(d, 2, 2, ClickerPitch, -0.25f)))
            .from(close);
    // Two buttons move the window: one down the rows, one across the columns.
    for (const auto& [base, name, x, glyph] :
         {std::tuple{"Big1ButtonBase0", "Big1Button0", -1.2f, glyphs::arrow(Shell).rolled(90)},
          std::tuple{"Big1ButtonBase1", "Big1Button1", 1.2f, glyphs::arrow(Shell).rolled(0)}}) {
        Prop& frame = board.place(base, props::buttonFrame(0.7f), Spot(3.6f + x, 5.6f, -0.65f));
        frame.untouchable();
        frame.place(name, props::button(0.7f, glyph.scaled(0.7f)), Spot(0, 0, -0.05f)).from(close);
    }

    // The huge clam on the beach, whose shell opens on the cave beneath it.
    View& beach = scene.view("camBeach", ahead(44, 0, -46), ahead(62, 6, -82));
    scene.via("zoomBeach", 0, ahead(26, View::EyeHeight, -18), ahead(40, 6, -40));
    scene.via("zoomBeach", 1, ahead(36, View::EyeHeight, -32), ahead(56, 6, -70));
    cross.zoom("zoomBeach");
    const Spot clamAt = onWay(60, 0, -84).yawed(20);
    scene.place("HugeClamSand", plate(polygon(16, 16), 0.3f, theme().ground, 0).laidFlat(), clamAt.moved(0, 0.05f, 0))
        .untouchable();
    // The shell lifts straight up over the way in, clear of the cave's entry behind it.
    scene.place("HugeClam", lathe(16, {{14, 0}, {13, 5}, {8, 8}, {0.5f, 9}}, Shell), clamAt)
        .glides({0, 14, 0})
        .untouchable();
    scene.decorate(block({10, 6, 10}, theme().rock) + block({6, 5.5f, 0.5f}, theme().panel).at(0, 0, -5.2f), clamAt);
    View& cave = scene.view("camShellCave", ahead(60, 0, -96), ahead(60, 4, -120));
    scene.via("zoomShellCave", 0, ahead(56, View::EyeHeight, -66), ahead(60, 4, -84));
    scene.via("zoomShellCave", 1, ahead(60, View::EyeHeight, -82), ahead(60, 4, -100));
    beach.zoom("zoomShellCave", ahead(59, 0.1f, -78));
    scene
        .place("CaveEntry",
               block({4, 18, 4}, theme().rock).at(7, 0).withMirror() + block({18, 3, 4}, theme().rock).at(0, 18),
               onWay(60, 0, -104))
        .untouchable();

    // The room under the slab: a ring of three islands round its middle, turned by the spinner by the door.
    const Spot centre = onWay(60, 0, -140);
    View& under = scene.view("camShellUnder", ahead(60, 0, -118), ahead(53, 5, -140));
    scene.via("zoomShellUnder", 0, ahead(60, View::EyeHeight, -100), ahead(60, 4, -120));
    scene.via("zoomShellUnder", 1, ahead(60, View::EyeHeight, -110), ahead(60, 4, -130));
    cave.zoom("zoomShellUnder", ahead(60, 0.1f, -112));
    scene.place("RoomUnder", plate(polygon(24, 26), 0.4f, Sandstone, 0.05f).laidFlat(), centre.moved(0, 0.04f, 0))
        .untouchable();
    scene.place("AnchorPoint", {}, centre).untouchable();
    scene.place("Circle", ring(9, 10, 0.2f, Brass, 24).laidFlat(), centre.moved(0, 0.3f, 0)).untouchable();
    for (int k = 0; k < 8; ++k) scene.decorate(lantern(6), centre.yawed(45.0f * float(k) + 22.5f).moved(0, 0, 22));
    View& set = scene.view("camASet", centre.position, centre.moved(0, 6, 20).position);
    under.zoom("zoomASet", centre.moved(0, 0.1f, 4).position);
    Prop& rotator = scene.place("UnderslabRotator", {}, centre);
    // Two thirds of a turn over the handle's travel, a third at each of its stops, each bringing the next island
    // before the middle of the ring.
    rotator.swings(240, Vec3::up).untouchable();
    struct IslandLook {
        const char* island;
        const char* prefix;
        int number;
        const L::Island& logic;
        std::span<const int> picture;
    };
    const L::Island a1 = L::islandA1(), a2 = L::islandA2(), a3 = L::islandA3();
    const IslandLook islands[] = {{"RotatingIsland0", "A1", 0, a1, L::A1PuzzleCorrect},
                                  {"RotatingIsland1", "A2", 1, a2, L::A2PuzzleCorrect},
                                  {"RotatingIsland2", "A3", 2, a3, L::A3PuzzleCorrect}};
    for (const IslandLook& look : islands) {
        // Island k stands a third of a turn further round for each, back to front, so the rotator brings it ahead.
        const float angle = -120.0f * float(look.number);
        Prop& island =
            rotator.place(look.island, block({9, 1.2f, 6}, theme().wood), Spot().yawed(angle).moved(0, 0, 11));
        island.untouchable();
        const std::string p = look.prefix;
        // The lists are the level's to build as it starts, so the widths come from the pictures.
        const int width = int(look.picture.size()) / L::ARows;
        Prop& panel = island.place(p + "Puzzle", block({8.4f, 11, 0.8f}, Sandstone), Spot(0, 1.2f, 0));
        panel.untouchable();
        constexpr float Pitch = 1.15f;
        // The picture the island must show, on a plaque at its top, rows from the top down as the holder fills.
        panel.decorate(gridPlaque(look.picture, width, 0.6f), {2.6f, 9.2f, -0.45f});
        panel.decorate(glyphs::pips(look.number + 1, Brass).scaled(0.9f), {-3, 9.8f, -0.45f});
        Prop& holder = panel.place(p + "TileExtractor",
                                   plate(float(width) * Pitch + 0.4f, 4 * Pitch + 0.4f, 0.15f, theme().panel, 0.03f),
                                   Spot(-0.8f, 7.6f, -0.45f));
        // The holder slides down a row with each row set, so that the newest row comes out at its top; the row's
        // buttons stand below the lowest it comes to.
        holder.slides({0, -Pitch, 0}).untouchable();
        constexpr float RowButtonsY = 3.1f;
        for (int t = 0; t < width * 4; ++t) {
            char name[16];
            if (width == 2)
                std::snprintf(name, sizeof name, "%sTile%d", look.prefix, t);
            else
                std::snprintf(name, sizeof name, "%sTile%02d", look.prefix, t);
            holder.place(name, turningTile(0.95f), Spot(cellAt(t, width, 4, Pitch, -0.3f)))
                .swings(180, Vec3::right)
                .untouchable();
        }
        for (int j = 0; j < width; ++j) {
            Prop& frame = panel.place(p + "ButtonBase" + std::to_string(j), props::buttonFrame(0.5f),
                                      Spot(-0.8f + (float(j) - float(width - 1) / 2) * Pitch, RowButtonsY, -0.45f));
            frame.untouchable();
            frame.place(p + "Button" + std::to_string(j), props::button(0.5f), Spot(0, 0, -0.05f)).from(set);
        }
        for (const auto& [base, name, x, glyph] :
             {std::tuple{"GoButtonBase", "GoButton", -1.6f, glyphs::arrow(Shell).rolled(-90)},
              std::tuple{"ResetBase", "Reset", 1.6f, glyphs::turnArrow(false, Shell)}}) {
            Prop& frame = panel.place(p + base, props::buttonFrame(0.6f), Spot(-0.8f + x, RowButtonsY - 1.6f, -0.45f));
            frame.untouchable();
            frame.place(p + name, props::button(0.6f, glyph.scaled(0.6f)), Spot(0, 0, -0.05f)).from(set);
        }
        if (look.number == 2) {
            // An open-fronted box, its door before the handle.
            const Shape hollowBox = box({2.6f, 2.4f, 0.2f}, theme().wood).at(0, 1.2f, 0.7f) +
                                    box({0.2f, 2.4f, 1.6f}, theme().wood).at(1.2f, 1.2f, 0).withMirror() +
                                    box({2.6f, 0.2f, 1.6f}, theme().wood).at(0, 0.1f, 0) +
                                    box({2.6f, 0.2f, 1.6f}, theme().wood).at(0, 2.3f, 0);
            Prop& chest = panel.place("A3Box", hollowBox, Spot(3, 1.4f, -1.2f));
            chest.untouchable();
            chest.place("A3BoxDoor", box({2.4f, 2.2f, 0.2f}, SeaGreen, 0.03f), Spot(0, 1.2f, -0.9f))
                .glides({0, 2.4f, 0})
                .untouchable();
            chest
                .place("ClamHandlePickUp",
                       box({0.4f, 1.6f, 0.4f}, Brass, 0.05f) + box({1.4f, 0.4f, 0.4f}, Brass, 0.05f).at(0, 0.8f),
                       Spot(0, 1, -0.3f))
                .item(L::itemKinds[L::Items::Handle])
                .from(set)
                .touch(0.3f);
        }
    }

    // The spinner by the door, its shield opening as the islands are solved.
    const Spot wheelAt = centre.moved(-22, 0, 14).yawed(-31);
    Prop& wheel = scene.place("SpinnerWheel",
                              block({8, 9, 2}, theme().wood) + block({9, 0.8f, 2.6f}, SeaGreen).at(0, 9), wheelAt);
    wheel.untouchable();
    View& spinner = wheel.closeUp("camSpinner", {8, 8}, Spot(0, 5, 0));
    under.zoom("zoomSpinner");
    // One stop for each island, marked with its number in pale pips that read on the dark wood by night: the shield
    // uncovers them as far as the handle may turn.
    for (int stop = 0; stop < 3; ++stop)
        wheel.decorate(glyphs::pips(stop + 1, Moonlit).scaled(0.7f),
                       Spot(0, 5, -1.1f).rolled(-180.0f * float(stop)).moved(0, 3.4f, 0));
    wheel.place("SpinnerShield", ring(2.6f, 3.0f, 0.2f, theme().panel, 24, 0, 180), Spot(0, 5, -1.05f))
        .swings(360, towardsViewer)
        .untouchable();
    wheel.place("SpinnerHandle", props::dial(2.2f, towardsViewer, glyphs::arrow(Brass).scaled(1.4f)), Spot(0, 5, -1.3f))
        .swings(360, towardsViewer)
        .from(spinner)
        .touchUpright({4.6f, 4.6f, 1});
    scene.via("camSpinerCinema", centre.moved(-4, 9, 16).position, centre.moved(0, 2, -8).position);
}

/// A drop panel: its cells in columns, a peg in each and a tile that falls into it, and its two buttons below.
void buildDropPanel(Prop& panel, const View& close, const L::DropPanel& look, std::string_view tile,
                    std::string_view peg, int columns, bool twoDigits, float top) {
    const int count = int(look.correct.size()), rows = count / columns;
    constexpr float Pitch = 1.5f;
    for (int i = 0; i < count; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, twoDigits ? "%02d" : "%d", i);
        const Vec3 at = cellAt(i, columns, rows, Pitch, -0.5f) + Vec3{0, top, 0};
        panel.decorate(plate(Pitch * 0.92f, Pitch * 0.92f, 0.05f, theme().panel, 0), at + Vec3{0, 0, 0.1f});
        panel.place(std::string(peg) + number, props::button(0.32f), Spot(at + Vec3{0, 0, -0.05f})).from(close);
        // A tile falls into its cell from above the column, and is seen only once it comes in.
        const float fall = Pitch * float(i / columns + 1);
        panel
            .place(std::string(tile) + number, rim(rectangle(Pitch * 0.86f, Pitch * 0.86f), 0.3f, 0.3f, Shell),
                   Spot(at + Vec3{0, 0, -0.2f}))
            .moves([fall](float v) { return Spot(0, (1 - v) * fall, 0); })
            .scales([](float v) { return v < 0.05f ? 0.001f : 1.0f; })
            .untouchable();
    }
    // What the panel must show, beside it: a tile where one must rest.
    panel.decorate(gridPlaque(look.correct, columns, 0.6f, 0), {float(columns) * Pitch / 2 + 1.6f, top, -0.5f});
}

/// The valley: the high cave with the discs and the giant clam, the low cave with the three drop panels and the board
/// of four layers, and the portal beyond it.
void buildValley(Scene& scene, View& cross1) {
    View& valley = scene.view("camValley", ahead(-16, 0, -10), ahead(-30, 6, -44));
    cross1.zoom("zoomValley");
    // The high cave's floor: a shelf of rock on which the discs and the giant clam stand.
    scene.place("Ledge", block({34, 8, 40}, theme().rock), onWay(-46, 0, -54)).untouchable();

    // The high cave on the ledge.
    // Seen from the shelf's front edge, the discs and the giant clam stand close enough to be seen whole together,
    // on the narrowest screen too.
    View& high = scene.view("camCaveHigh", ahead(-36, 8, -34), ahead(-48, 13, -62));
    scene.via("zoomCaveHigh", 0, ahead(-30, 8 + View::EyeHeight, -30), ahead(-40, 12, -44));
    valley.zoom("zoomCaveHigh", ahead(-38, 8.1f, -38));
    const Spot discsAt = onWay(-55, 8, -60).yawed(-40);
    Prop& discs = scene.place("I2Puzzle", block({12, 10, 1.4f}, Sandstone), discsAt);
    discs.untouchable();
    // The close-up takes in the stone beside the panel too, whose discs are the puzzle's clue.
    View& closeDiscs = discs.closeUp("camI2", {19.2f, 8}, Spot(2.8f, 5.5f, 0));
    high.zoom("zoomI2");
    Prop& face = discs.place("I2Panel", plate(10.4f, 8, 0.2f, theme().panel, 0.03f), Spot(0, 5.5f, -0.7f));
    face.untouchable();
    constexpr float DiscPitch = 3.2f;
    for (int i = 0; i < 3; ++i)
        face.place(numbered("I2Cylinder", i),
                   disc(1.4f, 0.4f, Shell, 24) + plate(polygon(3, 0.45f), 0.06f, Coral, 0).at(0, 1.0f, -0.4f),
                   Spot((float(i) - 1) * DiscPitch, 0.8f, -0.3f))
            .orient(Vec3::forward, towardsViewer)
            .untouchable();
    face.place("I2Arrows", glyphs::arrow(Brass).rolled(180).scaled(0.8f), Spot(-DiscPitch, 3, -0.3f))
        .slides({2 * DiscPitch, 0, 0})
        .untouchable();
    for (const auto& [base, name, x, glyph] :
         {std::tuple{"I2ButtonBase0", "I2Button0", -1.4f, glyphs::arrow(Shell)},
          std::tuple{"I2ButtonBase1", "I2Button1", 1.4f, glyphs::turnArrow(true, Shell)}}) {
        Prop& frame = face.place(base, props::buttonFrame(0.6f), Spot(x, -2.6f, -0.1f));
        frame.untouchable();
        frame.place(name, props::button(0.6f, glyph.scaled(0.6f)), Spot(0, 0, -0.05f)).from(closeDiscs);
    }
    // The stone by the discs: three discs with their marks all at the top. It stands just clear of the panel's side
    // and nearly in line with its face, where the close-up shows it whole on every screen.
    Prop& stone = scene.place("PalmStone", block({5, 4, 1.2f}, Sandstone), discsAt.moved(8.6f, 0, -0.4f).yawed(8));
    stone.untouchable();
    Shape marks;
    for (int i = 0; i < 3; ++i)
        marks += disc(0.7f, 0.1f, Shell, 18).at(-1.6f + 1.6f * float(i), 0, 0) +
                 plate(polygon(3, 0.25f), 0.05f, Coral, 0).at(-1.6f + 1.6f * float(i), 0.5f, -0.1f);
    stone.place("HintStoneGlyph", marks, Spot(0, 2.4f, -0.7f)).untouchable();

    // The giant clam, its opener beside it.
    const Spot clamAt = onWay(-40, 8, -64).yawed(30);
    Prop& clam = scene.place("ClamMain", lathe(14, {{4.5f, 0}, {4.2f, 1.6f}, {0.3f, 2}}, Shell), clamAt);
    View& closeClam = clam.closeUp("camClam", {19, 10}, Spot(2, 3, 0));
    // The shell is taken whole, its lid too, open or shut.
    clam.from(closeClam).touch({10, 12, 10}, {0, 6, 0});
    high.zoom("zoomClam");
    // The shell hinges at its back, and its front lifts as it opens. It is hollow, as a shell is, and shuts over the
    // key and the tile that lie in it.
    clam.place("ClamTop", valve(14, 4.5f, 2, 0.45f, Moonlit).at(0, 0, -4.5f), Spot(0, 2, 4.5f))
        .swings(75, Vec3::right)
        .untouchable();
    scene.place("PortalKeyPickUp", props::portalKey(), clamAt.moved(0, 2.6f, 0))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(closeClam)
        .touch(0.3f);
    // The tile lies where the key lay, and its lid slides over as the shell shuts on it, within the shell's hollow.
    Prop& tileIn = scene.place("PortalKeyTilePlaced", plate(polygon(6, 1.1f), 0.3f, Brass, 0.05f).laidFlat(),
                               clamAt.moved(0, 2, 0));
    tileIn.untouchable();
    tileIn.place("PortalKeyTilePlacedTop", plate(polygon(6, 1.2f), 0.2f, SeaGreen, 0.05f).laidFlat(), Spot(0, 0.35f, 0))
        .glides({0, 0, -1.2f})
        .untouchable();
    // The last page comes out at the clam's foot once the shell is shut on the tile.
    scene.place("note3", props::note(), clamAt.moved(-3, 0.15f, -6).tilted(90)).from(closeClam);
    const Spot openerAt = clamAt.moved(7, 0, -1);
    Prop& opener = scene.place("ClamOpener", block({2.4f, 5, 2.4f}, theme().wood), openerAt);
    opener.from(closeClam).touchShape();
    Prop& hand = opener.place("ClamOpenerHand", box({0.6f, 0.6f, 4}, Brass, 0.05f).at(0, 0, 2), Spot(0, 5.4f, 0));
    hand.swings(-30, Vec3::right).untouchable();
    // The knife goes into a slot beside the opener, on its side away from the shell, so that the shell's rim
    // swings clear of it.
    hand.place("ClamKnifeTarget", rim(rectangle(1.4f, 1.4f), 0.25f, 0.2f, Accent), Spot(2.3f, -2.2f, -1.3f))
        .from(closeClam)
        .touch(0.2f);
    hand.place("ClamKnifePlaced",
               box({0.3f, 0.3f, 2.4f}, Moonlit, 0.03f) + box({0.5f, 0.5f, 1}, theme().wood, 0.05f).at(0, 0, -1.6f),
               Spot(2.3f, -2.2f, -0.6f))
        .untouchable();
    // The handle is pushed up its groove to work the opener, and sinks back unless the knife holds the shell.
    const float pull = opener.fingerTravel(0.4f, Spot(0, 1, -1.6f), Vec3::up);
    opener.decorate(props::groove({0, pull}), Spot(0, 1, -1.25f));
    opener.decorate(glyphs::chevron(Brass).scaled(0.7f), Spot(1.6f, 1 + pull / 2, -1.25f));
    scene.place("ClamHandle", props::handle({0, pull}), openerAt.moved(0, 1, -1.5f))
        .slides({0, pull, 0})
        .from(closeClam);

    // The low cave.
    View& low = scene.view("camCaveLow", ahead(-8, 0, -50), ahead(-6, 6, -90));
    scene.via("zoomCaveLow", 0, ahead(-14, View::EyeHeight, -26), ahead(-12, 6, -50));
    scene.via("zoomCaveLow", 1, ahead(-10, View::EyeHeight, -40), ahead(-8, 6, -70));
    valley.zoom("zoomCaveLow", ahead(-12, 0.1f, -40));
    scene.place("Heap", seaRock(6, 1.2f), onWay(-40, 0, -80)).untouchable();
    scene.place("Stone", seaRock(8, 0.9f), onWay(-24, 0, -70)).untouchable();
    for (const auto& [name, at] : {std::pair{"barrel21", onWay(-20, 0, -62)}, std::pair{"barrel22", onWay(-22, 0, -66)},
                                   std::pair{"barrel23", onWay(2, 0, -64)}, std::pair{"barrel24", onWay(4, 0, -67)}})
        props::barrel(scene, name, at).untouchable();
    struct PanelLook {
        const char* panel;
        const char* camera;
        const char* zoom;
        Spot at;
        L::DropPanel logic;
        const char* tile;
        const char* peg;
        int columns;
        bool twoDigits;
    };
    const PanelLook panels[] = {
        {"B2Puzzle", "camB2", "zoomB2", onWay(-24, 0, -86).yawed(-25), L::panelB2(), "B2Tile", "B2Clicker", 3, false},
        {"B1Puzzle", "camB1", "zoomB1", onWay(3, 0, -90).yawed(10), L::panelB1(), "B1Tile", "B1Clicker", 3, false},
        {"B3Puzzle", "camB3", "zoomB3", onWay(18, 0, -84).yawed(35), L::panelB3(), "B3Tile", "B3Clicker", 4, true},
    };
    for (const PanelLook& look : panels) {
        const bool tall = look.columns == 4;
        Prop& panel = scene.place(look.panel, block({11, tall ? 13.0f : 11.0f, 1.2f}, Sandstone), look.at);
        panel.untouchable();
        View& close = panel.closeUp(look.camera, {tall ? 16.4f : 11.0f, tall ? 11.0f : 9.0f},
                                    Spot(tall ? 1.0f : 0, tall ? 7.0f : 6.0f, 0));
        low.zoom(look.zoom);
        const float top = tall ? 8.2f : 7.2f;
        buildDropPanel(panel, close, look.logic, look.tile, look.peg, look.columns, look.twoDigits, top);
        const std::string p = std::string(look.panel).substr(0, 2);
        const float buttonsY = tall ? 2.4f : 3.2f;
        for (const auto& [base, name, x, glyph] :
             {std::tuple{"ButtonBase", "Button", -1.4f, glyphs::arrow(Shell).rolled(90)},
              std::tuple{"ResetBase", "Reset", 1.4f, glyphs::turnArrow(false, Shell)}}) {
            Prop& frame = panel.place(p + base, props::buttonFrame(0.6f), Spot(x - 1.6f, buttonsY, -0.65f));
            frame.untouchable();
            frame.place(p + name, props::button(0.6f, glyph.scaled(0.6f)), Spot(0, 0, -0.05f)).from(close);
        }
    }
    // The doors that the panels before open: the first panel's doors cover the second, the second's the third.
    for (const auto& [owner, door, side] : {std::tuple{"B1Puzzle", "B2DoorL", -1.0f},
                                            {"B1Puzzle", "B2DoorR", 1.0f},
                                            {"B3Puzzle", "B3DoorL", -1.0f},
                                            {"B3Puzzle", "B3DoorR", 1.0f}}) {
        const bool tall = std::string_view(owner) == "B3Puzzle";
        scene[owner]
            .place(door, block({5.4f, tall ? 12.6f : 10.6f, 0.6f}, Coral), Spot(side * 2.75f, 0.2f, -1.4f))
            .glides({0, tall ? 13.0f : 11.0f, 0})
            .untouchable();
    }
    // The knife lies behind a hatch by the third panel.
    const Spot niche = onWay(18, 0, -84).yawed(35).moved(0, 0.6f, -1.2f);
    scene.decorate(block({4, 1.6f, 1.6f}, theme().wood), niche.moved(5.6f, 0, 0));
    scene
        .place("ClamKnifePickUp",
               box({0.3f, 0.3f, 2.4f}, Moonlit, 0.03f) + box({0.5f, 0.5f, 1}, theme().wood, 0.05f).at(0, 0, -1.6f),
               niche.moved(5.6f, 1.9f, -0.2f).yawed(90))
        .item(L::itemKinds[L::Items::Knife])
        .from(scene.destination("zoomB3"))
        .touch(0.3f);
    scene.place("B3Hatch", box({3.8f, 1.4f, 0.3f}, SeaGreen, 0.03f), niche.moved(5.6f, 1.9f, -1.0f))
        .glides({0, 1.6f, 0})
        .untouchable();
    scene.via("camB1Cinema", ahead(-6, 8, -70), ahead(6, 6, -86));
    scene.via("camB2Cinema", ahead(-14, 8, -70), ahead(-10, 6, -90));

    // The board of four layers, at the back of the low cave; its panel opens on the way to the portal.
    const Spot bigAt = onWay(-10, 0, -112);
    View& big = scene.view("camBig2", ahead(-10, 0, -100), ahead(-10, 6.5f, -112));
    scene.via("zoomBig2", 0, ahead(-10, View::EyeHeight, -84), ahead(-10, 6, -100));
    low.zoom("zoomBig2", ahead(-10, 0.1f, -98));
    // The wall beside the board is all of pale stone, that nothing red stands by its handle's stops.
    scene.decorate(episode5::wall(10, 16, 3, -1).at(10, 0), bigAt.moved(0, 0, 1));
    Prop& bigPanel = scene.place("Big2Puzzle", block({10, 14, 1.2f}, Sandstone), bigAt);
    bigPanel.glides({0, -14, 0}).untouchable();
    Prop& face2 = bigPanel.place("Big2Panel", plate(8.6f, 8, 0.2f, theme().panel, 0.03f), Spot(0, 7, -0.65f));
    face2.from(big).untouchable();
    for (int i = 0; i < 9; ++i)
        face2
            .place(numbered("Big2Clicker", i), props::button(0.55f),
                   Spot(cellAt(i, 3, 3, 1.6f, -0.25f) + Vec3{-1.2f, 0, 0}))
            .from(big);
    // The handle runs down its groove from the first layer's stop at the top to the fourth's at the bottom.
    const float travel = std::min(face2.fingerTravel(0.4f, Spot(3, 2.7f, -0.2f), Vec3::down), 5.4f);
    Prop& slide = face2.place("Big2HandleSlide", props::groove({0, -travel}, 4), Spot(3, travel / 2, -0.2f));
    slide.untouchable();
    for (int stop = 0; stop < 4; ++stop)
        face2.decorate(glyphs::pips(stop + 1, Moonlit).scaled(0.8f),
                       {3.9f, travel / 2 - travel * float(stop) / 3, -0.3f});
    slide.place("Big2Handle", props::handle({0, -travel}), Spot(0, 0, -0.1f)).slides({0, -travel, 0}).from(big);

    // The four layers the board must show, on the wall by the way in, each under its count of pale pips, as the
    // board's stops are counted, large enough to count by moonlight.
    const Spot hintAt = onWay(-24, 0, -109);
    scene.decorate(block({16, 9, 1}, Sandstone), hintAt);
    for (int layer = 0; layer < 4; ++layer) {
        const std::span<const int> cells(L::FinalPuzzleCorrect + L::FinalCells * layer, L::FinalCells);
        scene.decorate(gridPlaque(cells, 3, 0.8f) + glyphs::pips(layer + 1, Moonlit).scaled(1.0f).at(0, 2.2f, -0.1f),
                       hintAt.moved(-5.4f + 3.6f * float(layer), 5.2f, -0.55f));
    }
    // Far enough back that the narrowest screen shows all four layers.
    View& hint = scene.view("camBig2Hint", hintAt.moved(0, 0, -17.5f).position, hintAt.moved(0, 5.4f, 0).position);
    (void)hint;
    low.zoom("zoomBig2Hint", ahead(-19, 0.1f, -100));

    // The portal, behind the board once it has sunk.
    const Spot portalAt = onWay(-10, 0, -140);
    View& court = scene.view("camPortal", ahead(-10, 0, -118), ahead(-10, 8, -140));
    big.zoom("zoomPortal", ahead(-10, 0.1f, -116));
    Prop& gate = episode5::portal(court, portalAt);
    gate.place("PortalKeyTileTarget", plate(polygon(6, 1.4f), 0.3f, Accent, 0.05f), Spot(-5, 0.2f, -8).tilted(60))
        .from(court)
        .touch(0.2f);
    scene
        .place("PortalKeyTilePickup", plate(polygon(6, 1.1f), 0.3f, Brass, 0.05f),
               gate.world(Spot(-5, 0.2f, -8).tilted(60).moved(0, 0, -0.3f)))
        .item(L::itemKinds[L::Items::PKTile])
        .untouchable();
}

} // namespace

template <>
void buildLevelScene<161>() {
    Scene scene(161, Level161::bindings, Level161::zooms, moonlight);
    buildLand(scene);
    View& cross = buildLanding(scene);
    buildBeach(scene, cross);
    buildValley(scene, cross);
    scene.finish();
}

} // namespace tolvane
