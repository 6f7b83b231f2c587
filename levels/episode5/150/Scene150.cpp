#include "levels/episode5/150/Level150.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The windy cove of the two islands, on the fourth afternoon. From the beach a sandspit runs between two islands that
// lie low in the shallows, each on a great block of stone that a lever on the shore raises out of the water. The small
// island on the left keeps, behind a tuft of tall grass, the slab of the first key; raised, it shows a chamber in its
// flank with the three-sided slab of the gear. The big island on the right keeps the slab of the second key, the doors
// of the two keys, behind which a handle frees the small island's lever, and the panel of the gear, whose mover lifts
// the big island's own lever out of the sand. Raised, the big island opens on its hall: a door of sticks, two more
// stick panels and the portal.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;
using L = Level150;

/// The fourth afternoon: a golden sun low in the west, to the walker's right, under quick small clouds in a warm
/// wind.
constexpr Theme afternoon = lagoonAt({.zenith = Color::hex(0x2f63a8),
                                      .horizon = Color::hex(0xf2d9a6),
                                      .sun = {1.25f, 0.98f, 0.7f},
                                      .skyLight = {0.46f, 0.56f, 0.68f},
                                      .groundLight = {0.8f, 0.66f, 0.48f},
                                      .sunDirection = {-0.78f, 0.42f, -0.2f},
                                      .fogDensity = 0.0015f,
                                      .clouds = 0.75f});

constexpr float Water = -3;
/// The islands' blocks rise this far: low, their decks lie at the beach's height; raised, their halls do.
constexpr float SmallRise = 20, BigRise = 28;
/// The islands' middles, along the way: the small one ahead on the left, the big one further on the right.
constexpr float SmallX = -44, SmallZ = -26, BigX = 32, BigZ = -48;
constexpr float SmallSize = 34, BigSize = 46;
constexpr float StartZ = 76, CrossZ = 34, Cross2X = 24, Cross2Z = 14;

Spot on(float x, float y, float z) {
    return onWay(x, y, z);
}
Vec3 pt(float x, float y, float z) {
    return on(x, y, z).position;
}

/// A spot whose face, at its local -z, is turned to a viewer at `viewer`.
Spot facingFrom(Vec3 at, Vec3 viewer) {
    return Spot(at).lookingAt(at * 2 - viewer);
}
/// The point `by` from `at` towards `viewer`, on the ground.
Vec3 towards(Vec3 at, Vec3 viewer, float by) {
    Vec3 way = viewer - at;
    way.y = 0;
    return at + normalized(way) * by;
}

/// A spot on an island, as it stands low: x and z from its middle.
Spot onSmall(float x, float y, float z) {
    return on(SmallX + x, y, SmallZ + z);
}
Spot onBig(float x, float y, float z) {
    return on(BigX + x, y, BigZ + z);
}

/// The block of an island: its deck of sand on top at y = 0, with its hall cut into the face towards the shore,
/// `rise` below the deck, and the stone going down into the sea below that.
Shape islandBlock(float size, float rise, float hallWidth, float hallDepth, float hallHeight, int seed) {
    const float floorY = -rise, ceiling = floorY + hallHeight, front = size / 2;
    const float side = (size - hallWidth) / 2;
    Shape stone = block({side, rise + 14, size}, Sandstone).at(-(hallWidth + side) / 2, -rise - 14) +
                  block({side, rise + 14, size}, Sandstone).at((hallWidth + side) / 2, -rise - 14) +
                  block({hallWidth, -ceiling, size}, Sandstone).at(0, ceiling) +
                  block({hallWidth, 14, size}, Sandstone).at(0, floorY - 14) +
                  block({hallWidth, hallHeight, size - hallDepth}, Sandstone).at(0, floorY, hallDepth / 2);
    // A course of red stone round the block at the deck's edge and at the hall's lintel, and the builders' shell over
    // the hall's mouth.
    stone += box({size + 0.4f, 1, size + 0.4f}, Coral, 0.1f).at(0, -1);
    stone += box({hallWidth + 4, 1.2f, 1}, Coral, 0.1f).at(0, ceiling + 0.4f, -front - 0.3f);
    stone += shellMark(3).at(0, ceiling + 2.4f, -front - 0.4f);
    // The deck: coral sand with palms at its back corners.
    stone += plate(size - 1, size - 1, 0.3f, theme().ground, 0.05f).laidFlat().at(0, 0.15f, 0);
    for (const float x : {-1.0f, 1.0f})
        stone += palm(seed + int(x), 0.55f).yawed(40 * x).at(x * (size / 2 - 4), 0, size / 2 - 4);
    return stone;
}

/// A gear of brass with `teeth` teeth round a disc, facing the viewer.
Shape cog(float radius, int teeth, float depth, Color color = Brass) {
    Shape gear = disc(radius - 0.2f, depth, color, 24) + disc(radius * 0.3f, depth + 0.2f, Sandstone, 12);
    for (int t = 0; t < teeth; ++t)
        gear += box({0.36f, 0.5f, depth}, color, 0.04f).at(0, radius - 0.05f).rolled(360.0f * float(t) / float(teeth));
    return gear;
}

/// A round stone slab of buttons, as the slabs of the keys and the gear show them: `columns` by `rows`.
Vec2 buttonAt(int index, int columns, int rows) {
    return gridCell(index, columns, rows, {1.9f, 1.9f});
}

/// The figure of a slab's face, as its buttons must stand: one grid for each face.
Shape slabFigure(std::span<const int> correct, std::span<const int> buttonOfTile, int faces, int columns, int rows) {
    const int perFace = columns * rows;
    Shape figure;
    for (int face = 0; face < faces; ++face) {
        std::vector<int> lit(std::size_t(perFace), 0);
        for (std::size_t tile = 0; tile < buttonOfTile.size(); ++tile) {
            const int button = buttonOfTile[tile];
            if (button / perFace != face) continue;
            const bool wanted = std::ranges::find(correct, int(tile)) != correct.end();
            lit[std::size_t(button % perFace)] = wanted ? 1 : 0;
        }
        const float width = float(columns) + 0.8f;
        figure += clues::pattern(columns, rows, lit, Brass).at((float(face) - float(faces - 1) / 2) * width, 0, 0);
        if (face > 0)
            figure += plate(0.12f, float(rows), 0.05f, Shell.shaded(0.7f), 0)
                          .at((float(face) - float(faces) / 2) * width, 0, -0.02f);
    }
    return clues::plaque(figure, 0.4f);
}

struct SlabLayout {
    std::string_view prefix; ///< "A1"
    int faces, columns, rows;
    const ElementList* buttons;
    std::span<const int> buttonOfTile;
    std::span<const int> correct;
    std::string_view rotator, platform, pedestal, reward;
    std::string_view frame, camera;
    bool highlightsOnTheSlab; ///< The first slab's lights are the slab's own, its second face bare.
};

/// The stand of a slab: its frame, the platform that rises with the slab, the slab on it that turns about its upright
/// axis, its faces of buttons each in the frame of its light, the crown on top by which it is turned, the pedestal of
/// its reward under the platform, and the figure of the buttons on a board beside it.
View& buildSlab(Scene& scene, const SlabLayout& layout, const Spot& at) {
    Place& parent = scene;
    const std::string p{layout.prefix};
    Prop& frame = parent.place(
        layout.frame, block({12, 1.2f, 10}, Sandstone) + box({12.4f, 0.5f, 10.4f}, SeaGreen, 0.05f).at(0, 1.2f), at);
    frame.untouchable();
    constexpr float Rise = 4.5f, PlatformTop = 2.6f;
    Prop& platform =
        frame.place(layout.platform, block({7, 1.4f, 6}, Sandstone) + box({7.4f, 0.4f, 6.4f}, Coral, 0.05f).at(0, 1.4f),
                    {0, 1.2f, 0});
    platform.glides({0, Rise, 0}).untouchable();
    const float faceWidth = 1.9f * float(layout.columns) + 0.8f, faceHeight = 1.9f * float(layout.rows) + 0.8f;
    // The figure of the faces stands on a post at the slab's left, as far out as it is wide.
    // One grid for each face that has buttons: the first slab's second face is bare.
    const int buttonFaces = layout.highlightsOnTheSlab ? 1 : layout.faces;
    const float figureScale = buttonFaces == 3 ? 0.42f : 0.6f;
    const float figureWidth = (float(buttonFaces) * (float(layout.columns) + 0.8f) + 0.8f) * figureScale;
    const float figureX = -(faceWidth / 2 + 0.8f + figureWidth / 2);
    View& close = frame.closeUp(std::string(layout.camera), {2 * (-figureX + figureWidth / 2 + 0.5f), 13},
                                Spot(0, 6.6f, 0), Rise);
    // The pedestal of the reward stands at the frame's front edge, clear of the turning slab; the reward can be
    // taken once the platform is up. The two keys are alike, since either fits either door.
    if (!layout.pedestal.empty()) {
        Prop& pedestal = frame.place(layout.pedestal, prism(6, 0.9f, 1.2f, Brass, 0.05f), {0, 1.2f, -4.3f});
        pedestal.untouchable();
        pedestal.place(layout.reward, props::key(polygon(4, 0.6f), shellMark(0.7f)), {0, 1.6f, 0})
            .from(close)
            .item(L::itemKinds[p == "A1" ? L::Items::Key1 : L::Items::Key2])
            .touch(0.3f);
    }
    // A two-faced slab is a stone board; the three-faced one a prism, its faces a third of a turn apart.
    const float apothem = layout.faces == 3 ? faceWidth / (2 * std::sqrt(3.0f)) + 0.2f : 0.5f;
    const float slabY = PlatformTop + faceHeight / 2 + 0.3f - 1.2f;
    Shape body = layout.faces == 3 ? prism(3, apothem * 2, faceHeight, Sandstone.shaded(0.9f), 0.1f)
                                   : box({faceWidth, faceHeight, 1}, Sandstone.shaded(0.9f), 0.1f);
    Prop& slab = platform.place(p + "Slab", body.at(0, -faceHeight / 2), {0, slabY, 0});
    slab.orient(Vec3::forward, Vec3::up).untouchable();
    const int perFace = layout.columns * layout.rows;
    for (int face = 0; face < layout.faces; ++face) {
        const Spot faceAt = Spot().yawed(-360.0f * float(face) / float(layout.faces)).moved(0, 0, -apothem - 0.05f);
        Prop& screen = slab.place(p + "Screen_" + std::to_string(face),
                                  plate(faceWidth, faceHeight, 0.1f, SeaGreen, 0.05f), faceAt);
        screen.untouchable();
        if (layout.highlightsOnTheSlab && face > 0) continue;
        for (int b = 0; b < perFace; ++b) {
            const int button = face * perFace + b;
            const int count = int(layout.buttonOfTile.size());
            if (button >= count) continue;
            const Vec2 c = buttonAt(b, layout.columns, layout.rows);
            const std::string name = count > 9 ? numbered(p + "Button", button, 2) : numbered(p + "Button", button);
            screen.place(name, props::button(0.7f), {c.x, c.y, -0.12f}).from(close);
        }
    }
    // Each light is the rim round the button whose state it shows.
    for (std::size_t tile = 0; tile < layout.buttonOfTile.size(); ++tile) {
        const int button = layout.buttonOfTile[tile];
        const int face = button / perFace;
        const Vec2 c = buttonAt(button % perFace, layout.columns, layout.rows);
        const Shape light = rim(rectangle(1.75f, 1.75f), 0.22f, 0.08f, Shell);
        if (layout.highlightsOnTheSlab) {
            const Spot faceAt = Spot().moved(0, 0, -apothem - 0.1f);
            slab.place(numbered(p + "Highlight", int(tile)), light, faceAt.moved(c.x, c.y, -0.1f)).untouchable();
        } else {
            Prop& screen = scene[p + "Screen_" + std::to_string(face)];
            screen.place(numbered(p + "Tile", int(tile), 2), light, {c.x, c.y, -0.1f}).untouchable();
        }
    }
    // The crown on top turns the slab: a finger drawn across it keeps up with its rim.
    const float crown = slab.fingerTravel(L::SlabGain, {0, faceHeight / 2, -apothem}, Vec3::right) / (2 * Pi);
    Prop& rotator = slab.place(std::string(layout.rotator),
                               prism(12, crown, 0.8f, Accent, 0.05f) + prism(12, crown * 0.5f, 1.1f, Brass, 0.05f),
                               {0, faceHeight / 2, 0});
    rotator.from(close).touchShape().heldAnywhere(crown, Vec3::up);
    frame.decorate(box({0.5f, 6.4f, 0.5f}, theme().wood, 0.05f), {figureX, -1.2f, 0});
    frame.decorate(
        slabFigure(layout.correct, layout.buttonOfTile, buttonFaces, layout.columns, layout.rows).scaled(figureScale),
        {figureX, 6.2f, -0.4f});
    return close;
}

/// The small island's lever: a post on a timber platform by the water, with the hub onto which the lever goes.
View& buildSmallLever(Scene& scene, View& cross) {
    const Vec3 at = pt(-5, 0.2f, 10), from = pt(0, 0, CrossZ);
    const Spot deck = facingFrom(at, from);
    scene.place("LeverPlatform", jetty(10, 12, 4), deck.moved(0, 0, 4)).untouchable();
    View& view = scene.view("camControl1", towards(at, from, 19), at + Vec3{0, 7, 0});
    // The lever's post is what one walks up to.
    cross.zoomArea("zoomControl1", Spot(at + Vec3{0, 5.5f, 0}).lookingAt(from), {9, 11, 4});
    Prop& base = scene.place(
        "Lever2_base", block({7, 10.5f, 2}, Sandstone) + box({7.4f, 0.5f, 2.4f}, SeaGreen, 0.05f).at(0, 10.5f), deck);
    base.from(view).untouchable();
    // A long arm, so that the grip keeps up with the finger in a swing of little more than a quarter turn.
    constexpr float Arm = 8, Pivot = 3;
    const float swing = base.fingerSwing(L::LeverGain, Arm, {0, Pivot, -1.4f});
    base.decorate(props::swingGroove(Arm - 0.6f, -swing / 2, swing / 2), {0, Pivot, -1.05f});
    Prop& holder = base.place("Lever2Holder", disc(1, 0.5f, Brass, 12), Spot(0, Pivot, -1.3f).rolled(-swing / 2));
    holder.swings(swing, Vec3::back).untouchable();
    Prop& lever = holder.place("Lever2Placed", props::leverArm(Arm) + props::leverGrip().at(0, Arm), {0, 0, -0.3f});
    // Taken anywhere along its arm, the point taken keeps up with the finger.
    lever.from(view).touchShape().heldAnywhere(Arm, Vec3::back);
    lever.place("LeverTarget2", {}, {0, Arm, -0.6f}).untouchable();
    scene.place("Lever2PlaceTarget", props::socket(polygon(6, 0.9f)), deck.moved(0, Pivot, -1.7f)).from(view);
    return view;
}

/// The big island's lever, whose base lies sunk in the sand until the gear lifts it.
View& buildBigLever(Scene& scene, View& cross2) {
    const Vec3 at = pt(20, 0, -8), from = pt(Cross2X, 0, Cross2Z);
    const Spot deck = facingFrom(at, from);
    View& view = scene.view("camControl2", towards(at, from, 19), at + Vec3{0, 7, 0});
    cross2.zoomArea("zoomControl2", Spot(at + Vec3{0, 5.5f, 0}).lookingAt(from), {9, 11, 4});
    scene.decorate(rim(rectangle(8, 4), 0.6f, 0.4f, SeaGreen).laidFlat(), deck.moved(0, 0.1f, 0));
    constexpr float Sunk = 12, Arm = 8, Pivot = 3;
    Prop& base =
        scene.place("Lever_base", block({7, 11, 2}, Sandstone) + box({7.4f, 0.5f, 2.4f}, SeaGreen, 0.05f).at(0, 11),
                    deck.moved(0, -Sunk, 0));
    base.slides({0, Sunk, 0}).from(view).untouchable();
    const float swing = base.fingerSwing(L::LeverGain, Arm, {0, Pivot, -1.4f});
    base.decorate(props::swingGroove(Arm - 0.6f, -swing / 2, swing / 2), {0, Pivot, -1.05f});
    Prop& lever = base.place("Lever", props::leverArm(Arm) + props::leverGrip().at(0, Arm),
                             Spot(0, Pivot, -1.4f).rolled(-swing / 2));
    lever.swings(swing, Vec3::back).from(view).touchShape().heldAnywhere(Arm, Vec3::back);
    lever.place("LeverTarget", {}, {0, Arm, -0.6f}).untouchable();
    return view;
}

void buildLand(Scene& scene) {
    // The beach ends at the water's edge a little before the islands; the lagoon runs across the way between them and
    // the far shore of cliffs.
    Terrain land = episode5::ground({0, -20}, 200, 15);
    land.chasm({pt(-500, Water - 12, -40), pt(-40, Water - 12, -40), pt(40, Water - 12, -44), pt(500, Water - 12, -44)},
               86);
    land.pad(pt(0, 0, StartZ - 6), 40, 30).pad(pt(0, 0, CrossZ), 60, 26).pad(pt(Cross2X, 0, Cross2Z), 40, 26);
    land.path({pt(0, 0, StartZ + 8), pt(0, 0, CrossZ), pt(Cross2X, 0, Cross2Z), pt(30, 0, 0)});
    scene.place("Beach", {}, on(0, 0, 40)).untouchable();
    scene.decorate(episode5::dress(land, 18));
    scene.attach("water", landforms::water(900, 700), on(0, Water, -80)).untouchable();
    scene.place("Circle", shells(10, 24, 3), on(-6, 0.05f, CrossZ + 4)).untouchable();
    episode5::sky(scene, south, Water, 15);
    // The warm wind carries spray off the shallows between the islands.
    scene.emit(spray(70), on(0, Water + 1, -30));
    ambience::birds(scene, on(0, 60, -40), 30, Shell);
    scene.place("BGCliff1", cliff(90, 40, 24, 1), on(-110, -2, -120).yawed(30)).untouchable();
    scene.place("BGCliff2", cliff(100, 48, 24, 2), on(0, -2, -170)).untouchable();
    scene.place("BGCliff3", cliff(90, 42, 24, 3), on(120, -2, -120).yawed(-30)).untouchable();
    scene.place("StoneCliff_1", cliff(40, 18, 16, 4), on(-70, -1, 60).yawed(70)).untouchable();
    scene.place("StoneCliff_2", cliff(40, 20, 16, 5), on(76, -1, 56).yawed(-70)).untouchable();
    for (int i = 1; i <= 3; ++i) {
        Prop& trunk = scene.place("palm1_" + std::to_string(i), rod({0, 0, 0}, {2, 16, 0}, 0.7f, theme().wood, 7),
                                  on(-18 + 14 * float(i), 0, StartZ + 10 - 4 * float(i)).yawed(60 * float(i)));
        trunk.untouchable();
        trunk.place("palmleaves1_" + std::to_string(i), palm(i + 4, 0.6f).at(0, -18), {2, 16, 0}).untouchable();
    }
    scene.place("Post", mooring(5), on(-8, 0, CrossZ - 12)).untouchable();
    for (int i = 1; i <= 3; ++i)
        scene
            .place("starFish" + std::to_string(i), glyphs::star(Coral).laidFlat().scaled(0.9f),
                   on(-10 + 6 * float(i), 0.08f, StartZ - 14 - 3 * float(i)).yawed(40 * float(i)))
            .untouchable();
    scene.place("HeapGrass", shrub(7), on(12, 0, CrossZ - 4)).untouchable();
    // The builders' shells along the spit, in a row of stakes from the beach to the big island's lever.
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12;
        scene
            .place(numbered("Symbol1_", 12 - i, 2), mooring(2.4f) + shellMark(1).at(0, 2.8f, -0.3f),
                   on(8 + 10 * t, 0, CrossZ + 2 - 24 * t))
            .untouchable();
    }
    for (const auto& [name, at] :
         {std::pair{"barrel11", on(-10, 0, StartZ - 12)}, std::pair{"barrel14", on(-13, 0, StartZ - 9)},
          std::pair{"barrel21", on(16, 0, CrossZ + 6)}, std::pair{"barrel22", on(19, 0, CrossZ + 9)}})
        props::barrel(scene, name, at).untouchable();
}

/// The small island: its deck with the tuft of grass, the heap of the first page and the first slab; its hall with the
/// third slab.
void buildSmallIsland(Scene& scene, View& cross) {
    Prop& island = scene.place("IslandSmall", islandBlock(SmallSize, SmallRise, 22, 20, 17, 31),
                               onSmall(0, 0, 0).yawed(180).yawed(180));
    island.slides({0, SmallRise, 0}).untouchable();
    const float front = SmallSize / 2;
    scene.decorate(jetty(7, 26, 5), on(SmallX + 2, 0.2f, SmallZ + front));
    // Low, the deck is reached over the sea; the way stops at its front edge, facing the grass.
    View& weeds = scene.view("camWeeds", onSmall(2, 0, front + 5).position, onSmall(2, 3, -4).position);
    cross.zoom("zoomWeeds", onSmall(2, 0.3f, front + 8).position);
    scene.via("zoomWeeds", 0, onSmall(10, View::EyeHeight, front + 16).position, onSmall(0, 4, 0).position);
    // The tuft of tall grass in front of the first slab, in two clumps that fall to two cuts.
    scene.place("GrassCutterTarget", {}, onSmall(2, 3, front - 11)).from(weeds).touch({12, 6, 3});
    const auto tuft = [](int seed, float width) {
        Shape blades;
        for (int i = 0; i < 9; ++i) {
            const float x = (float(i) - 4) * width / 9;
            blades += cone(3, 0.35f, 0.02f, 5.5f + float((i * 7 + seed) % 3),
                           theme().foliage.shaded(0.8f + 0.04f * float(i % 4)))
                          .rolled(float((i * 13 + seed) % 17) - 8)
                          .at(x, 0, float((i * 5 + seed) % 3) * 0.6f);
        }
        return blades;
    };
    for (const auto& [stump, tall, x] :
         {std::tuple{"CuttinGrass1", "CuttinGrass2", -3.0f}, std::tuple{"CuttinGrass3", "CuttinGrass4", 3.0f}}) {
        Prop& cut = scene.place(stump, tuft(int(x * 3 + 5), 5).scaled({1, 0.25f, 1}), onSmall(2 + x, 0.2f, front - 11));
        // The stubble left by the cut bends in the wind and lies down.
        cut.moves([](float t) { return Spot().tilted(-50 * t); }).untouchable();
        scene.place(tall, tuft(int(x * 5 + 9), 5.4f), onSmall(2 + x, 0.2f, front - 11)).untouchable();
    }
    // The heap of palm fronds on the right of the deck, and the first page under it.
    Prop& heap = scene.place("note1Heap", shrub(12).scaled(0.9f) + shrub(13).scaled(0.7f).at(1, 0, 1),
                             onSmall(6.5f, 0.2f, front - 7));
    heap.moves([](float t) { return Spot(Vec3{2.5f * t, 0, -2 * t}).rolled(-60 * t); }).from(weeds).touch(0.3f);
    scene.place("note1", props::note(), onSmall(6.5f, 0.4f, front - 7).yawed(20).tilted(85)).from(weeds);
    // The first slab stands behind the grass.
    View& a1 = buildSlab(scene,
                         {"A1", 2, 4, 2, &L::A1ButtonList, L::A1PuzzleButtonIndex, L::A1PuzzleCorrect, "A1Rotator_0",
                          "A1Platform", "A1KeyPedestal", "keyPickup", "A1Frame", "camA1", true},
                         onSmall(2, 0.2f, front - 25));
    weeds.zoom("zoomA1");
    (void)a1;
    scene.place("Sand1", shells(6, 14, 5), onSmall(-8, 0.3f, front - 8)).untouchable();

    // The hall, under the deck: dry and lit once the island is up.
    const float floorY = -SmallRise;
    scene.place("RoomSmall", block({21.6f, 0.4f, 19.6f}, theme().path), onSmall(0, floorY, front - 10)).untouchable();
    scene
        .place("RoomSmall.PottedPlant3",
               lathe(10, {{1.4f, 0}, {2, 1.6f}, {1.8f, 2.6f}}, Coral) + shrub(4).scaled(0.6f).at(0, 2.4f),
               onSmall(-9, floorY + 0.4f, front - 4))
        .untouchable();
    scene.place("RoomSmallRoof", plate(21, 19, 0.3f, Thatch, 0.05f).laidFlat(), onSmall(0, floorY + 16.8f, front - 10))
        .untouchable();
    scene.place("Step1", block({8, 0.6f, 3}, Sandstone), onSmall(0, floorY, front + 1)).untouchable();
    scene.place("Step2", block({8, 0.6f, 3}, Sandstone), onSmall(0, floorY - 0.6f, front + 3)).untouchable();
    View& inside = scene.view("camInsideSmall", onSmall(0, floorY + 0.4f, front - 2).position,
                              onSmall(0, floorY + 6, -2).position);
    cross.zoom("zoomInsideSmall", onSmall(2, 0.3f - SmallRise, front + 8).position);
    // The way in by sea passes the same waymark over the shallows as the way onto the deck.
    View& a3 = buildSlab(scene,
                         {"A3", 3, 3, 3, &L::A3ButtonList, L::A3PuzzleButtonIndex, L::A3PuzzleCorrect, "A3Rotator0",
                          "A3Platform", "", "", "A3PlatformFrame", "camA3", false},
                         onSmall(0, floorY + 0.4f, front - 15));
    inside.zoom("zoomA3");
    // The gear waits on a pillar that rises beside the slab.
    Prop& pillar =
        scene.place("GearPillar", prism(8, 1.1f, 3, Sandstone, 0.05f), onSmall(7.5f, floorY - 2.2f, front - 15));
    pillar.glides({0, 4.5f, 0}).untouchable();
    pillar.place("GearPickUp", cog(1.1f, 10, 0.4f), {0, 3.9f, 0})
        .from(a3)
        .item(L::itemKinds[L::Items::Gear])
        .touch(0.3f);
}

/// The doors of the two keys, side by side with a keyhole in each; behind them the handle in its groove, and the
/// hatch of the small island's lever.
void buildKeyDoors(Scene& scene, View& deck) {
    const Spot at = onBig(-11, 0, 2).yawed(30);
    Prop& stand = scene.place("PuzzleSlabI2",
                              block({11, 12, 2}, Sandstone) + box({11.4f, 0.5f, 2.4f}, SeaGreen, 0.05f).at(0, 12), at);
    stand.untouchable();
    View& close = stand.closeUp("camI2", {12, 11}, Spot(0, 6.5f, -1));
    deck.zoom("zoomI2");
    // The handle's groove, with the rests of the handle in the order that frees the lever drawn beside it.
    Prop& panel = stand.place("I2Panel", props::panel({3, 8}), {-2.4f, 6.5f, -1.05f});
    panel.untouchable();
    const float travel = panel.fingerTravel(-L::HandleGain, {0, -2.5f, 0});
    panel.decorate(props::groove({0, travel}, 3), {0, -travel / 2, 0});
    panel.place("I2Handle", props::handle({0, travel}, {1.6f, 1.1f}), {0, -travel / 2, -0.2f})
        .slides({0, travel, 0})
        .from(close);
    Shape sequence;
    for (std::size_t i = 0; i < std::size(L::handleRests); ++i) {
        const float x = 0.9f * float(i);
        sequence += plate(0.14f, 2.2f, 0.05f, Shell.shaded(0.7f), 0).at(x, 0);
        sequence += disc(0.28f, 0.08f, Brass, 12).at(x, -1.1f + 2.2f * L::handleRests[i], -0.03f);
    }
    panel.decorate(clues::plaque(sequence.at(-1.8f, 0), 0.3f).scaled(0.8f), {0, 5.4f, 0});
    // The hatch over the lever, which the handle's last pull opens.
    Prop& frame = stand.place("LeverFrame", props::panel({4, 8}), {2.6f, 6.5f, -1.05f});
    frame.untouchable();
    stand.place("Lever2PickUp", props::leverArm(5) + props::leverGrip().at(0, 5), Spot(2.6f, 4.1f, -1.4f))
        .from(close)
        .item(L::itemKinds[L::Items::Lever], 0.8f)
        .touch(0.3f);
    frame
        .place("LeverFrameHatch", plate(3.6f, 7.6f, 0.3f, theme().wood, 0.05f) + shellMark(1.4f).at(0, 0, -0.2f),
               {0, 0, -0.6f})
        .slides({0, -8, 0})
        .untouchable();
    // The doors of the keys close over both.
    for (const auto& [door, base, placed, x] : {std::tuple{"PuzzleSlabDoorL", "keyBase1", "key1Placed", -2.75f},
                                                std::tuple{"PuzzleSlabDoorR", "keyBase2", "key2Placed", 2.75f}}) {
        Prop& leaf = stand.place(door, plate(5.4f, 10, 0.6f, theme().wood, 0.08f), {x, 6.5f, -1.7f});
        // The doors sink into the stand's foot.
        leaf.slides({0, -10.5f, 0}).untouchable();
        leaf.place(base, props::socket(polygon(4, 0.7f)), {0, 1, -0.5f}).from(close);
        scene.place(placed, props::key(polygon(4, 0.6f), shellMark(0.7f)).shape, leaf.world(Spot(0, 1, -0.85f)))
            .untouchable();
    }
}

/// The gear's panel: the mover in its slot between the two wheels, its three buttons, and the small door before the
/// third page.
void buildGearPanel(Scene& scene, View& deck) {
    const Spot at = onBig(11, 0, -12).yawed(-25);
    Prop& stand = scene.place("PuzzleSlabI3",
                              block({12, 13, 2}, Sandstone) + box({12.4f, 0.5f, 2.4f}, SeaGreen, 0.05f).at(0, 13), at);
    stand.untouchable();
    View& close = stand.closeUp("camI3", {12.5f, 16}, Spot(0, 9, -1));
    deck.zoom("zoomI3");
    scene.via("zoomI3", 0, onBig(6, View::EyeHeight, 12).position, onBig(10, 5, -8).position);
    scene.via("zoomI3", 1, onBig(12, View::EyeHeight, 2).position, onBig(10, 6, -12).position);
    Prop& panel = stand.place("I3Panel", props::panel({10, 10}), {0, 7.5f, -1.05f});
    panel.untouchable();
    constexpr float SlotX = -1.2f, Travel = 6, Wheel = 1.2f, GearRadius = 1.1f;
    panel.decorate(rim(rectangle(1.2f, Travel + 3), 0.2f, 0.1f, Shell.shaded(0.6f)), {SlotX, 0, -0.1f});
    Prop& mover = panel.place("GearMover", plate(1.4f, 1.4f, 0.3f, SeaGreen, 0.05f), {SlotX, -Travel / 2, -0.2f});
    mover.slides({0, Travel, 0}).untouchable();
    mover.place("GearTarget", props::socket(polygon(8, 0.9f)), {0, 0, -0.2f}).from(close);
    mover.place("GearPlaced", cog(GearRadius, 10, 0.4f), {0, 0, -0.4f})
        .orient(Vec3::right, towardsViewer)
        .untouchable();
    // The wheels mesh with the gear at the top and the bottom; their marks and the notches that the marks must meet
    // show once the big island's lever base is up.
    const auto notch = [](float turns) {
        return box({0.3f, 0.7f, 0.1f}, Coral, 0.03f).at(0, Wheel + 0.6f).rolled(360 * turns);
    };
    for (const auto& [wheel, mark, y, turns] :
         {std::tuple{"I3Gear_0", "I3Gear_0note3", Travel / 2, (L::UpperMarkFrom + L::UpperMarkTo) / 2},
          std::tuple{"I3Gear_1", "I3Gear_1note3", -Travel / 2, 0.0f}}) {
        // The teeth of the wheel and of the gear meet without passing into each other.
        const Spot wheelAt{SlotX + GearRadius + Wheel + 0.5f, y, -0.4f};
        panel.decorate(notch(turns), wheelAt.moved(0, 0, 0.2f));
        Prop& prop = panel.place(wheel, cog(Wheel, 12, 0.4f, Brass.shaded(0.85f)), wheelAt);
        prop.orient(Vec3::left, towardsViewer).untouchable();
        prop.place(mark, box({0.35f, 0.9f, 0.15f}, Coral, 0.03f), {0, Wheel - 0.6f, -0.6f}).untouchable();
    }
    // Up, the other way round, down.
    const std::pair<const char*, Shape> buttons[] = {
        {"I3Button_0", glyphs::arrow(Shell).scaled(0.7f)},
        {"I3Button_1", glyphs::turnArrow(true, Shell).scaled(0.7f)},
        {"I3Button_2", glyphs::arrow(Shell).rolled(180).scaled(0.7f)},
    };
    for (int b = 0; b < 3; ++b) {
        Prop& base = panel.place("I3ButtonBase_" + std::to_string(b), props::buttonFrame(0.7f),
                                 {-4.0f, 2.2f - 2.2f * float(b), -0.1f});
        base.untouchable();
        base.place(buttons[b].first, props::button(0.7f, buttons[b].second), {0, 0, -0.05f}).from(close);
    }
    // The route of the gear on a plaque at the panel's top: the end to visit and the way it turns there.
    Shape route;
    for (std::size_t i = 0; i < std::size(L::gearRoute); ++i) {
        const float x = 1.6f * float(i);
        route += plate(0.14f, 2.4f, 0.05f, Shell.shaded(0.7f), 0).at(x, 0);
        route += glyphs::turnArrow(L::gearRoute[i].direction > 0, Brass)
                     .scaled(0.7f)
                     .at(x, L::gearRoute[i].mover > 0.5f ? 0.9f : -0.9f, -0.03f);
    }
    stand.decorate(clues::plaque(route.at(-2, 0), 0.3f), {0, 15.2f, -1.1f});
    // The third page in its niche at the panel's right, between the wheels, behind a small door.
    panel.place("note3", props::note(), {3.9f, 0, -0.1f}).from(close);
    stand.place("I3PanelNote3Door", plate(2.2f, 2.7f, 0.3f, theme().wood, 0.05f), Spot(3.9f, 7.5f, -1.6f))
        .slides({2.6f, 0, 0})
        .untouchable();
}

/// A stick panel: four targets in a row, each with the sticks of its group, its reset and the figure to make.
struct StickLayout {
    std::string_view prefix; ///< "B1"
    const ElementList* sticks;
    std::span<const int> correct;
    int groupSize;
};

Shape stickShape(int kind) {
    const Shape bar = box({0.3f, 1.9f, 0.2f}, Brass, 0.04f);
    return kind == 0 ? bar : kind == 1 ? bar.rolled(90) : bar.rolled(45);
}

/// The figure of the sticks that must show, as the targets hold them.
Shape stickFigure(std::span<const int> correct, int groups, int size) {
    Shape figure;
    for (int g = 0; g < groups; ++g) {
        const float x = 2.6f * (float(g) - 1.5f);
        figure += rim(rectangle(2.3f, 2.3f), 0.12f, 0.05f, Shell.shaded(0.7f)).at(x, 0);
        for (int k = 0; k < size; ++k)
            if (std::ranges::find(correct, g * size + k) != correct.end())
                figure += stickShape(k).painted(Brass).at(x, 0, -0.03f);
    }
    return clues::plaque(figure, 0.4f);
}

void buildStickPanel(Prop& panel, const StickLayout& layout, View& close, std::string_view buttonBase,
                     std::string_view reset) {
    const std::string p{layout.prefix};
    for (int target = 0; target < 4; ++target) {
        const float x = 2.8f * (float(target) - 1.5f);
        panel.place(numbered(p + "TileTarget", target), props::tile(2.4f), {x, 0.8f, -0.1f}).from(close);
        for (int k = 0; k < layout.groupSize; ++k) {
            const int index = target * layout.groupSize + k;
            // The sticks are named by their own numbers, which skip 04 and 05 in the panels of two.
            const int number = layout.groupSize == 2 && index >= 4 ? index + 2 : index;
            panel.place(numbered(p + "TileStick", number, 2), stickShape(k), {x, 0.8f, -0.45f}).untouchable();
        }
    }
    Prop& base = panel.place(buttonBase, props::buttonFrame(0.7f), {0, -2.4f, -0.1f});
    base.untouchable();
    base.place(reset, props::button(0.7f, glyphs::turnArrow(false, Shell).scaled(0.7f)), {0, 0, -0.05f}).from(close);
    panel.decorate(stickFigure(layout.correct, 4, layout.groupSize).scaled(0.55f), {0, 3.6f, -0.1f});
}

/// The big island: on its deck the doors of the keys, the second slab, the gear's panel and the two stones of the
/// second page; in its hall, once it is up, the door of the first sticks, the other two stick panels and the portal.
void buildBigIsland(Scene& scene, View& cross2) {
    constexpr float HallWidth = 34, HallDepth = 34, HallHeight = 26;
    Prop& island =
        scene.place("IslandBig", islandBlock(BigSize, BigRise, HallWidth, HallDepth, HallHeight, 41), onBig(0, 0, 0));
    island.slides({0, BigRise, 0}).untouchable();
    const float front = BigSize / 2;
    // The jetty from the spit to the island's front, at the height of the beach.
    scene.decorate(jetty(8, 30, 5), on(BigX - 2, 0.2f, BigZ + front));
    View& deck = scene.view("camBigIsland", onBig(-1, 0.2f, front + 4).position, onBig(1, 4, -8).position);
    cross2.zoom("zoomBigIsland", onBig(-2, 0.3f, front + 12).position);
    scene.via("zoomBigIsland", 0, onBig(-6, View::EyeHeight, front + 14).position, onBig(0, 4, 0).position);
    buildKeyDoors(scene, deck);
    buildSlab(scene,
              {"A2", 2, 3, 3, &L::A2ButtonList, L::A2PuzzleButtonIndex, L::A2PuzzleCorrect, "A2Rotator0", "A2Platform",
               "A2KeyPedestal", "key2Pickup", "A2Frame", "camA2", false},
              onBig(-1, 0.2f, -6));
    deck.zoom("zoomA2");
    buildGearPanel(scene, deck);
    // Two loose stones by the deck's right edge, with the second page under them.
    for (const auto& [name, x, z] : {std::tuple{"note2Break0", -0.6f, 10.4f}, std::tuple{"note2Break1", 6.0f, 9.6f}}) {
        Prop& stone = scene.place(name, seaRock(int(x), 0.55f), onBig(x, 0.2f, z));
        stone.moves([x = x](float t) {
                 return Spot(Vec3{(x > 2 ? 2.2f : -2.2f) * t, 0, 1.6f * t});
             })
            .from(deck)
            .touch(0.2f);
    }
    scene.place("note2", props::note(), onBig(3.2f, 0.4f, 10.0f).yawed(-10).tilted(85)).from(deck);
    for (const auto& [name, x, z] : {std::tuple{"barrel12", -18.0f, -16.0f}, std::tuple{"barrel13", -15.0f, -18.0f},
                                     std::tuple{"barrel23", 19.0f, 4.0f}, std::tuple{"barrel24", 18.0f, 0.0f}})
        props::barrel(scene, name, onBig(x, 0.2f, z)).untouchable();

    // The hall, as it lies under the deck; the island raised brings its floor to the jetty.
    const float floorY = -BigRise;
    scene
        .place("Plane", plate(HallWidth - 1, HallDepth - 4, 0.3f, theme().path, 0.05f).laidFlat(),
               onBig(0, floorY + 0.2f, front - HallDepth / 2 - 1.5f))
        .untouchable();
    scene.place("RoomBig", {}, onBig(0, floorY, front - HallDepth / 2)).untouchable();
    // The hall's front wall round its door is the island's own stone; the red course over the door is its lintel.
    constexpr float DoorWidth = 10, DoorHeight = 17.6f, Side = (HallWidth - DoorWidth - 1) / 2, Sill = 0.4f;
    island.decorate(block({Side, HallHeight, 2}, Sandstone).at(-(HallWidth - Side) / 2, 0) +
                        block({Side, HallHeight, 2}, Sandstone).at((HallWidth - Side) / 2, 0) +
                        block({DoorWidth + 1.2f, HallHeight - DoorHeight - Sill - 1.2f, 2}, Sandstone)
                            .at(0, DoorHeight + Sill + 1.2f),
                    Spot(0, floorY, -(front - 1.6f)));
    scene
        .place("wall3", box({DoorWidth + 1.2f, 1.2f, 2.2f}, Coral, 0.08f),
               onBig(0, floorY + DoorHeight + Sill, front - 1.6f))
        .untouchable();
    scene
        .place("RoofBig", plate(12, 12, 0.3f, Thatch, 0.05f).laidFlat(),
               onBig(0, floorY + HallHeight - 0.2f, front - HallDepth / 2))
        .untouchable();
    scene.place("Steps", block({10, 0.6f, 3}, Sandstone), onBig(0, floorY, front + 2.5f)).untouchable();
    // The portal stands under an arch at the hall's back.
    scene.place("ArhInsideIsland", gateway(22, 18), onBig(0, floorY, front - HallDepth + 2)).untouchable();
    // The door in the hall's mouth, its stick panel on its face.
    const Spot doorAt = onBig(0, floorY, front - 0.6f);
    scene
        .place("DoorFooter2", box({0.6f, DoorHeight, 1.6f}, Coral, 0.05f).at(DoorWidth / 2 + 0.4f, 0).withMirror(),
               doorAt)
        .untouchable();
    // The door sinks into the island's stone under the threshold.
    Prop& door = scene.place("Door2", block({DoorWidth, DoorHeight, 1}, Sandstone), doorAt.moved(0, 0, 0.3f));
    door.glides({0, -DoorHeight - 0.5f, 0}).untouchable();
    View& entrance =
        scene.view("camEntranceBig", onBig(0, floorY, front + 16).position, onBig(0, floorY + 9, front).position);
    // Its mark rises with the island, so it is laid where it will lie once the island is up.
    cross2.zoom("zoomEntranceBig", onBig(-2, 0.3f - BigRise, front + 16).position);
    Prop& b1 = door.place("B1Panel", props::panel({11.6f, 8}), {0, 9.5f, -0.6f});
    b1.untouchable();
    buildStickPanel(b1, {"B1", &L::B1TileStickList, L::B1PuzzleCorrect, 2}, entrance, "B1ButtonBase", "B1Button");
    View& inside =
        scene.view("camInsideBig", onBig(0, floorY, front - 3).position, onBig(0, floorY + 1, front - 30).position);
    entrance.zoom("zoomInsideBig", onBig(0, floorY, front - 8).position);
    // The second panel in the hall's back left corner, turned to the door.
    const Vec3 mouth = onBig(0, floorY, front).position;
    Prop& b2 = scene.place("B2Puzzle", block({12, 10, 1.4f}, Sandstone),
                           facingFrom(onBig(-10, floorY + 3, front - 25).position, mouth + Vec3{0, 3, 0}));
    b2.untouchable();
    Prop& b2Panel = b2.place("B2Panel", props::panel({11.6f, 8}), {0, 5, -0.8f});
    b2Panel.untouchable();
    View& b2View = b2.closeUp("camB2", {13, 10}, Spot(0, 5, -1));
    inside.zoom("zoomB2");
    buildStickPanel(b2Panel, {"B2", &L::B2TileStickList, L::B2PuzzleCorrect, 2}, b2View, "B2ButtonBase", "B2Button");
    // The third in the back right corner, behind two doors, with the portal's key over it, held by a bar.
    Prop& b3 = scene.place("B3Puzzle", block({14, 12, 1.4f}, Sandstone),
                           facingFrom(onBig(10, floorY + 3, front - 25).position, mouth + Vec3{0, 3, 0}));
    b3.untouchable();
    Prop& b3Panel = b3.place("B3Panel", props::panel({11.6f, 8}), {0, 5, -0.8f});
    b3Panel.untouchable();
    View& b3View = b3.closeUp("camB3", {16, 12}, Spot(0, 6, -1));
    inside.zoom("zoomB3");
    buildStickPanel(b3Panel, {"B3", &L::B3TileStickList, L::B3PuzzleCorrect, 3}, b3View, "B3ButtonBase", "B3Button");
    scene.place("PortalKeyPickUp", props::portalKey(), b3.world(Spot(0, 10.2f, -0.9f)))
        .from(b3View)
        .item(L::itemKinds[L::Items::PortalKey])
        .touch(0.3f);
    scene.place("FrameLock", box({3.4f, 0.5f, 0.5f}, Brass, 0.05f), b3.world(Spot(0, 10.2f, -1.6f)))
        .slides({4, 0, 0})
        .untouchable();
    for (const auto& [name, x] : {std::pair{"B3SlabDoorL", -3.6f}, std::pair{"B3SlabDoorR", 3.6f}}) {
        Prop& leaf = b3.place(name, plate(7.2f, 12, 0.5f, theme().wood, 0.08f), {x, 6, -1.6f});
        leaf.slides({0, 12.5f, 0}).untouchable();
    }
    scene.view("camB2Cinema", onBig(0, floorY, front - 12).position, b3.world(Spot(0, 6, 0)).position);
    // The portal at the hall's back.
    // The ring is seen whole from half way down the hall.
    View& portalView =
        scene.view("camPortal", onBig(0, floorY, front - 9).position, onBig(0, floorY + 11, -front).position);
    inside.zoom("zoomPortal", onBig(0, floorY, front - 13).position);
    episode5::portal(portalView, onBig(0, floorY + 0.2f, front - HallDepth + 5));
}

} // namespace

template <>
void buildLevelScene<150>() {
    Scene scene(150, Level150::bindings, Level150::zooms, afternoon);
    buildLand(scene);
    View& start = scene.view("camMain", pt(0, 0, StartZ), pt(0, 4, CrossZ - 30));
    View& cross = scene.view("camCross", pt(0, 0, CrossZ), pt(-4, 2, -10));
    start.zoom("zoomCross");
    View& cross2 = scene.view("camCross2", pt(Cross2X, 0, Cross2Z), pt(Cross2X + 6, 2, BigZ));
    cross.zoom("zoomCross2", pt(6, 0, CrossZ - 30));
    scene.via("zoomCross2", 0, pt(14, View::EyeHeight, CrossZ - 6), pt(Cross2X + 8, 4, Cross2Z - 20));
    scene
        .place("MachettePickUp",
               rod({-1.6f, 0, 0}, {1.6f, 0, 0}, 0.25f, theme().wood, 6) +
                   box({4, 0.8f, 0.12f}, Shell.shaded(0.85f), 0.04f).at(3.6f, 0),
               on(2, 2.6f, CrossZ - 10).yawed(30).tilted(90))
        .from(cross)
        .item(L::itemKinds[L::Items::Machette])
        .touch(0.4f);
    scene.decorate(block({3, 2.4f, 3}, theme().wood), on(2, 0, CrossZ - 10));
    View& control1 = buildSmallLever(scene, cross);
    (void)control1;
    View& control2 = buildBigLever(scene, cross2);
    (void)control2;
    buildSmallIsland(scene, cross);
    buildBigIsland(scene, cross2);
    scene.finish();
}

} // namespace tolvane
