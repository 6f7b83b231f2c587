#include "levels/episode5/143/Level143.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode5.h"

#include <array>
#include <string>

// The palm beach, the lagoon's third isle, early in the morning. Down from the dune the beach runs along the bay to a
// chest at the tideline, whose two locks slide apart and whose lid lifts on a coil of rope; a stone by the palms keeps
// three carved leaves over a picture of the key's columns. Inland, the table of four columns frees the key and, set
// as the picture under the page's shutter shows, the third page. On the headland the temple's door is in two leaves:
// the key opens the first, and the plates of the second, swapped into the figure of the stone at the crossing, open the
// other. Inside, a panel of shapes swapped the same way sinks the hidden door to a ledge over the cliff, where the
// rope goes down to the secret beach and the portal's key.
namespace tolvane {
namespace {

using namespace solids;
using namespace episode5;

/// Early morning: the sun just up over the sea on the walker's left, pink and gold at the horizon, a light mist on
/// the water and long cool shadows.
constexpr Theme morning = lagoonAt({.zenith = Color::hex(0x4f7fbf),
                                    .horizon = Color::hex(0xf6cdb8),
                                    .sun = {1.1f, 0.86f, 0.7f},
                                    .skyLight = {0.5f, 0.56f, 0.7f},
                                    .groundLight = {0.7f, 0.58f, 0.52f},
                                    .sunDirection = {0.7f, 0.32f, 0.2f},
                                    .fogDensity = 0.0026f,
                                    .clouds = 0.35f});

constexpr float Water = -3, DuneTop = 7;
constexpr float StartZ = 72, Beach1Z = 50, Beach2Z = 28, Cross1Z = 2, Cross2Z = -36;
constexpr float TempleZ = -58, StepsFoot = -64, HeadlandFront = -74, DoorZ = -86, BackWallZ = -112, CliffZ = -120;
constexpr float Ledge = 10, CoveZ = -146;
/// The headland and its temple stand left of the crossing, the portal on the right.
constexpr float TempleX = -12;
/// The temple's door: two leaves side by side in one gate.
constexpr float LeafWidth = 6, DoorHeight = 12.4f;
constexpr float HallWidth = 32, HallHeight = 16, Wall = 2;
constexpr float HiddenWidth = 8, HiddenHeight = 11;
constexpr Vec2 PlatePitch{1.55f, 1.55f};
constexpr float PlateSize = 1.0f;
/// The four columns stand in their frames on the table, each with five stops.
constexpr float ColumnPitch = 2.4f, FrameHeight = 6;
/// The portal on its spit, off to the right of the crossing.
constexpr float PortalX = 14, PortalZ = -66;

/// The plates of both panels lie in two rows of four, numbered along the rows from the top left.
Vec2 plateCell(int plate) {
    return gridCell(plate, 4, 2, PlatePitch);
}

/// The mark of a door plate: the builders' shell on a marked one, nothing on a blank.
Shape doorMark(int value, Paint paint) {
    // The shell's fan is wider than it is high: at this size it stays within its plate.
    return value == 0 ? Shape() : shellMark(0.55f, paint);
}

/// The shapes of the hidden door's plates: a sun on the first kind, a wave-crest triangle on the second, a blank
/// for the third.
Shape shapeMark(int value, Paint paint) {
    if (value == 1) return disc(0.42f, 0.04f, paint, 16);
    if (value == 2) return glyphs::triangle(paint).scaled(0.9f);
    return {};
}

/// A figure of a panel of eight as it must stand: each place's mark in its cell, and an empty frame on a blank.
template <class Mark>
Shape panelFigure(std::span<const int> wanted, Mark mark) {
    Shape figure;
    for (int place = 0; place < Level143::PlatesPerPanel; ++place) {
        const Vec2 cell = plateCell(place);
        figure += rim(rectangle(PlateSize, PlateSize), 0.1f, 0.05f, Shell).at(cell.x, cell.y);
        figure += mark(wanted[std::size_t(place)], Paint(Brass)).at(cell.x, cell.y, -0.06f);
    }
    return clues::plaque(figure, 0.5f);
}

/// Four slots side by side, each with its five stops, and a brass block at the stop that the code names, its number
/// under the slot: the key's columns as the palm stone shows them, and the third page's under the page's shutter.
Shape columnsFigure(std::span<const int> code) {
    Shape figure;
    for (int column = 0; column < 4; ++column) {
        const float x = (float(column) - 1.5f) * 1.3f;
        figure += plate(0.22f, 4.2f, 0.04f, Shell, 0).at(x, 0);
        for (int stop = 0; stop <= 4; ++stop) figure += plate(0.6f, 0.09f, 0.04f, Shell, 0).at(x, -2 + float(stop));
        figure += box({0.8f, 0.55f, 0.12f}, Brass, 0.04f).at(x, -2 + float(code[std::size_t(column)]), -0.06f);
        figure += glyphs::numeral(code[std::size_t(column)], Brass).scaled(0.8f).at(x, -2.9f, -0.04f);
    }
    return figure;
}

/// A sign drawn into a figure, flat on its board, so that it reads as part of the drawing and not as a thing to press.
Shape drawnSign(const Shape& sign, float size) {
    return sign.scaled({size, size, 0.15f});
}

void buildLand(Scene& scene) {
    Terrain land = episode5::ground({0, -20}, 240, 3);
    // The bay on the left of the way, the open sea behind the headland.
    land.chasm({ahead(-60, Water - 10, 120), ahead(-50, Water - 10, 20), ahead(-70, Water - 10, -60)}, 50);
    land.chasm({ahead(-400, Water - 10, CoveZ - 30), ahead(400, Water - 10, CoveZ - 30)}, 40);
    land.pad(ahead(0, DuneTop, StartZ + 4), 24, 16)
        .pad(ahead(0, 0, (Beach1Z + Beach2Z) / 2), 40, 44)
        .pad(ahead(0, 0, Cross1Z - 6), 50, 36)
        .pad(ahead(0, 0, Cross2Z - 8), 90, 36)
        .pad(ahead(TempleX, 0, CoveZ + 10), 60, 24);
    land.path({ahead(0, DuneTop, StartZ), ahead(0, 0, Beach1Z), ahead(0, 0, Cross1Z), ahead(TempleX, 0, StepsFoot)});
    land.path({ahead(4, 0, Cross2Z), ahead(PortalX - 6, 0, PortalZ + 16)});
    scene.decorate(episode5::dress(land, 22));
    scene.place("water", landforms::water(1400, 600), onWay(0, Water, -40)).untouchable();
    for (const Vec3 patch : {ahead(-6, 0, Beach1Z - 6), ahead(8, 0, Cross1Z + 8), ahead(TempleX - 4, 0, CoveZ + 6)})
        scene.decorate(shells(10, 26, int(patch.z)), Spot(patch).moved(0, 0.05f, 0));
    episode5::sky(scene, south, Water, 7);
    scene.emit(spray(60), onWay(-40, Water + 1, 20));
    ambience::birds(scene, onWay(-20, 50, Cross1Z), 20, Shell);
    for (int i = 1; i <= 2; ++i)
        scene
            .place(numbered("BGCliff", i), cliff(70, 26 + 8 * float(i), 30, 20 + i),
                   onWay(-130 + 240 * float(i - 1), -3, -60 - 40 * float(i)).yawed(30 * float(i)))
            .untouchable();
}

/// The dune over the bay, and the beach: the first page on a crate by the barrels, the palms and their grass.
void buildBeach(Scene& scene, View& beach1) {
    scene.view("camMain", ahead(0, DuneTop, StartZ), ahead(-4, 6, Beach2Z));
    scene.place("BeachStart", plate(10, 18, 0.2f, theme().path, 0.05f).laidFlat(), onWay(0, DuneTop + 0.02f, StartZ))
        .untouchable();
    scene.place("Cube", buildings::crate(4), onWay(3, 0, Beach1Z - 16).yawed(15)).untouchable();
    // The page is touched where it is drawn, so that no touch of its reaches the barrels behind the crate.
    Model page = props::note();
    page.touchBox.reset();
    scene.place("note1", std::move(page), onWay(3, 4.1f, Beach1Z - 16).yawed(20).tilted(80)).from(beach1).touchShape();
    for (const auto& [name, at] :
         {std::pair{"barrel11", onWay(7, 0, Beach1Z - 30)}, std::pair{"barrel12", onWay(9.5f, 0, Beach1Z - 34)}})
        props::barrel(scene, name, at).from(beach1);
    for (const auto& [name, leaves, at] : {std::tuple{"palm1_1", "palmleaves1_1", onWay(-14, 0, Beach1Z - 4)},
                                           std::tuple{"palm1_2", "palmleaves1_2", onWay(16, 0, Beach2Z - 2)},
                                           std::tuple{"palm1_3", "palmleaves1_3", onWay(-18, 0, Beach2Z - 18)}}) {
        Prop& trunk = scene.place(name, episode5::palm(int(at.position.z) & 3), at.yawed(at.position.x * 7));
        trunk.untouchable();
        trunk.place(leaves, {}, {0, 27, 0}).untouchable();
    }
    scene.place("grass1", shrub(2), onWay(-9, 0, Beach1Z - 2)).untouchable();
    scene.place("grass2", shrub(5), onWay(14, 0, Beach2Z + 6)).untouchable();
    scene.place("leaves1", shrub(7), onWay(-12, 0, Cross1Z + 4)).untouchable();
    for (int i = 0; i < 3; ++i)
        scene
            .place(numbered("starFish", i + 1), glyphs::star(Coral).scaled(0.9f).laidFlat(),
                   onWay(-6 + 5 * float(i), 0.1f, Beach1Z - 20 - 3 * float(i)).yawed(40 * float(i)))
            .untouchable();
    for (int i = 0; i < 3; ++i)
        scene
            .place(numbered("rockLime", i + 1), seaRock(i + 2, 0.5f + 0.2f * float(i)),
                   onWay(-24 + 3 * float(i), Water + 1, Beach1Z - 10 * float(i)))
            .untouchable();
}

/// The chest at the tideline: two locks on its front that slide apart, the lid with its handle, the rope inside.
void buildChest(Scene& scene, View& beach2) {
    const Spot at = onWay(-5.5f, 0, Beach2Z - 20).yawed(-12);
    constexpr float Width = 7, Height = 3.6f, Depth = 4.4f;
    Prop& chest =
        scene.place("Chest",
                    block({Width, Height, Depth}, theme().wood) +
                        box({Width + 0.3f, 0.4f, Depth + 0.3f}, SeaGreen, 0.08f).at(0, 0.3f) +
                        box({0.4f, Height, Depth + 0.2f}, Brass, 0.05f).at(Width / 2 - 0.6f, Height / 2).withMirror(),
                    at);
    chest.untouchable();
    // The dark inside of the chest, seen once the lid is up.
    chest.decorate(box({Width - 0.6f, 0.2f, Depth - 0.6f}, theme().panel, 0), {0, Height - 0.1f, 0});
    View& close = chest.closeUp("camChest", {10, 8}, Spot(0, Height + 0.8f, -Depth / 2));
    // The locks: two brass bolts on the front under the lid, one slides right and the other left to let it go.
    chest.from(close);
    for (const bool first : {true, false}) {
        // The first lock answers a drag to the left, the second one to the right, so each slides out to its side.
        const float side = first ? -1.0f : 1.0f;
        const Spot lockAt(side * 1.0f, Height - 0.7f, -Depth / 2 - 0.25f);
        const float travel = chest.fingerTravel(Level143::LockGain, lockAt, {side, 0, 0});
        chest.decorate(props::groove({side * travel, 0}, 2), lockAt.moved(0, 0, 0.15f));
        Prop& lock = chest.place(first ? "ChestLock1" : "ChestLock2",
                                 box({1.2f, 0.8f, 0.5f}, Accent, 0.1f) +
                                     glyphs::arrow(Shell).rolled(90 * side).scaled(0.5f).at(0, 0, -0.3f),
                                 lockAt);
        lock.from(close).touch({1.8f, 1.4f, 1});
        lock.slides({side * travel, 0, 0});
        // A lock past its catch runs open by itself and takes no more drags.
        Element* const& bound = first ? Level143::ChestLock1 : Level143::ChestLock2;
        accentSpentWhen(lock, [&bound] { return bound->stamp >= 0; });
    }
    // The lid turns on its hinge along the back; its handle is on its front edge.
    const Spot hinge(0, Height, Depth / 2);
    Prop& lid = chest.place("ChestTop",
                            box({Width + 0.2f, 1, Depth + 0.2f}, theme().wood, 0.12f).at(0, 0.5f, -Depth / 2) +
                                box({Width + 0.3f, 0.3f, 0.4f}, SeaGreen, 0.05f).at(0, 0.5f, -Depth),
                            hinge);
    constexpr float Open = 105, Held = 0.5f;
    const Vec3 grip{0, 0.5f, -Depth - 0.4f}, way = normalized(Vec3{0, -grip.z, grip.y});
    lid.from(close);
    const float follow =
        std::min(degrees(lid.fingerTravel(-Level143::LidGain, Spot(grip), way) / length(grip)), Open / Held);
    lid.moves([follow](float value) {
           const float held = follow * Held;
           return Spot().tilted(value <= Held ? follow * value : held + (Open - held) * (value - Held) / (1 - Held));
       })
        .untouchable();
    Prop& handle = lid.place("ChestHandle",
                             box({2.4f, 0.5f, 0.6f}, Accent, 0.15f) +
                                 box({0.4f, 0.9f, 0.5f}, Accent, 0.1f).at(1, 0.45f).withMirror(),
                             Spot(grip));
    handle.from(close).touch({3.6f, 2.2f, 2});
    // Once the rope is out, the lid has nothing more to give.
    accentSpentWhen(handle, [] { return !Level143::RopePickUp->visible; });
    // The rope lies coiled in the chest.
    Shape coil;
    for (int turn = 0; turn < 3; ++turn)
        coil += ring(0.9f + 0.35f * float(turn), 1.15f + 0.35f * float(turn), 0.35f, Thatch, 18)
                    .laidFlat()
                    .at(0, 0.2f * float(turn));
    scene.place("RopePickUp", coil, chest.world(Spot(0, Height - 0.1f, 0.2f)))
        .from(close)
        .item(Level143::itemKinds[Level143::Items::Rope])
        .touchShape();
    beach2.zoom("zoomChest");
    props::barrel(scene, "barrel13", onWay(10, 0, Beach2Z - 30)).from(beach2);
    props::barrel(scene, "barrel14", onWay(12.5f, 0, Beach2Z - 33)).from(beach2);
}

/// The palm stone by the way: three leaves carved in relief that turn aside on their stems, over the picture of the
/// key's columns, with a cord that ties them and falls once all three are turned.
void buildPalmStone(Scene& scene, View& beach2) {
    const Spot at = onWay(4.6f, 0, Beach2Z - 20).yawed(12);
    Prop& stone = scene.place("PalmStone", episode5::stele(8, 8.6f) + shellMark(1.6f).at(0, 7.6f, -0.75f), at);
    stone.untouchable();
    // The picture of the columns carries the sign of the key that they free.
    stone
        .place("PalmStoneHint",
               clues::plaque(columnsFigure(Level143::keyPuzzleCorrect) +
                                 drawnSign(props::key(rectangle(0.7f, 0.7f)).shape.painted(Shell), 1.3f).at(3.3f, 0.4f),
                             0.4f),
               Spot(0, 3.8f, -0.75f))
        .untouchable();
    // Each leaf is a long frond hinged at its stem below the picture; turned, it folds down towards the viewer.
    const std::array<float, 3> xs{-2.1f, 0, 2.1f};
    const std::array<const char*, 3> names{"PalmStoneLeaf0", "PalmStoneLeaf1", "PalmStoneLeaf2"};
    for (int k = 0; k < 3; ++k) {
        Shape frond =
            plate({{-1.1f, 0.3f}, {0, 0}, {1.1f, 0.3f}, {0.9f, 4.2f}, {0, 5.6f}, {-0.9f, 4.2f}}, 0.25f, Accent, 0.05f) +
            plate(0.15f, 5, 0.05f, SeaGreen, 0).at(0, 2.6f, -0.15f);
        Prop& leaf = stone.place(names[std::size_t(k)], std::move(frond), Spot(xs[std::size_t(k)], 1.2f, -1.2f));
        leaf.swings(84, Vec3::left).from(beach2).touchShape();
        // Each leaf folds once.
        const std::array<Element* const*, 3> leaves{&Level143::PalmStoneLeaf0, &Level143::PalmStoneLeaf1,
                                                    &Level143::PalmStoneLeaf2};
        accentSpentWhen(leaf, [bound = leaves[std::size_t(k)]] { return (*bound)->stamp >= 0; });
    }
    // The cord tied round the three leaves drops to the stone's foot once they are all turned.
    // It waits until the last leaf is well down, then slips off the stone's side and drops to the sand.
    stone.place("PalmStoneRope", box({7, 0.3f, 0.3f}, Thatch, 0.1f), Spot(0, 6.2f, -1.5f)).moves([](float value) {
        const float off = std::clamp((value - 0.6f) / 0.2f, 0.0f, 1.0f),
                    down = std::clamp((value - 0.8f) / 0.2f, 0.0f, 1.0f);
        return Spot(8 * off, -5.9f * down, 0);
    });
}

/// The table of four columns by the open hut: the key held in two clamps on its base, the third page behind the
/// base's shutter, and on the front the notches at which the columns stand and, under the shutter, the third page's.
void buildTable(Scene& scene, View& cross1) {
    const Spot at = onWay(-6, 0, Cross1Z - 18).yawed(-18);
    Prop& table = scene.place("TableColumns",
                              block({14, 3.2f, 5}, Sandstone) + box({14.6f, 0.6f, 5.6f}, SeaGreen, 0.08f).at(0, 3.2f) +
                                  box({14.2f, 0.8f, 5.2f}, Coral, 0.05f).at(0, 1.2f),
                              at);
    table.untouchable();
    View& close = table.closeUp("camColumns", {15, 11}, Spot(0, 5.4f, -1));
    const float travel = table.fingerTravel(-Level143::ColumnGain, Spot(0, 6, -1), Vec3::up);
    const float step = std::min(travel, FrameHeight - 1.4f);
    for (int column = 0; column < 4; ++column) {
        const float x = -6 + ColumnPitch * float(column);
        Shape frame = box({0.35f, FrameHeight, 0.6f}, SeaGreen, 0.05f).at(0.9f, FrameHeight / 2).withMirror() +
                      box({2.2f, 0.4f, 0.8f}, SeaGreen, 0.05f).at(0, FrameHeight) +
                      plate(1.45f, FrameHeight, 0.1f, theme().panel, 0).at(0, FrameHeight / 2, 0.25f);
        // Five notches up the frame, the lowest the column's stop 0.
        for (int stop = 0; stop <= 4; ++stop)
            frame += plate(1.4f, 0.14f, 0.05f, Shell, 0).at(0, 0.55f + step * float(stop) / 4, 0.15f);
        Prop& holder = table.place(numbered("Frame_", column), frame, Spot(x, 3.8f, -0.6f));
        holder.untouchable();
        Prop& post =
            holder.place(numbered("Column_", column),
                         box({1.3f, 1.1f, 0.7f}, Accent, 0.1f) + box({0.9f, 0.1f, 0.05f}, Shell, 0).at(0, 0, -0.37f),
                         Spot(0, 0.55f, -0.1f));
        post.slides({0, step, 0}).from(close).touch({2.2f, 1.8f, 1.2f});
        // The columns still move once both their codes have done what they do, but change nothing.
        accentSpentWhen(post,
                        [] { return Level143::keyPickupLock0->stamp >= 0 && Level143::keyPickupBase->stamp >= 0; });
    }
    // The key's base on the right of the table, its shutter in front over the hollow of the third page.
    const Spot base(4.6f, 3.8f, -0.4f);
    // The page stands against the base's face in a dark frame, and the shutter covers it until it sinks.
    table.decorate(block({4.2f, 3, 2.6f}, Sandstone.shaded(0.9f)) + box({4.4f, 0.3f, 2.8f}, Brass, 0.05f).at(0, 3) +
                       plate(3, 2.4f, 0.05f, theme().panel, 0).at(0, 1.3f, -1.32f),
                   base);
    table.place("note3", props::note(), base.moved(0, 1.3f, -1.42f)).from(close).touch({2.2f, 1.8f, 0.4f});
    table.place("keyPickupBase", box({3.4f, 2.6f, 0.3f}, Sandstone), base.moved(0, 1.3f, -1.75f))
        .glides({0, -2.8f, 0})
        .untouchable();
    table.place("keyPickup", props::key(rectangle(1.2f, 1.2f)), base.moved(0, 3.7f, -0.2f).tilted(-60))
        .from(close)
        .item(Level143::itemKinds[Level143::Items::Key]);
    for (const bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        table
            .place(left ? "keyPickupLock0" : "keyPickupLock1", box({0.6f, 1.2f, 1.4f}, Brass, 0.08f),
                   base.moved(side * 1.1f, 3.3f, 0))
            .slides({side * 0.9f, 0, 0})
            .untouchable();
    }
    cross1.zoom("zoomColumns");
    scene.via("zoomColumns", 0, table.world(Spot(-2, View::EyeHeight, -14)).position,
              table.world(Spot(0, 5, 0)).position);

    // Under each column the table's front reads the notch at which it stands, so that the columns read as numbers,
    // counted from nought at the foot as the charts count them.
    constexpr float ReadingY = 2.1f;
    table.decorate(plate(9.6f, 1.3f, 0.1f, theme().panel, 0.05f), Spot(-2.4f, ReadingY, -2.55f));
    for (int column = 0; column < 4; ++column)
        for (int stop = 0; stop <= 4; ++stop)
            showWhile(table.attach("ColumnReading" + std::to_string(column) + std::to_string(stop),
                                   glyphs::numeral(stop, Brass).scaled(0.9f),
                                   Spot(-6 + ColumnPitch * float(column), ReadingY, -2.65f)),
                      [column, stop] {
                          const float value = Level143::Column_List[std::size_t(column)]->current;
                          return int(value * float(Level143::hotspots4.size() - 1) + 0.5f) == stop;
                      });
    // The front under the page's shutter keeps the columns of the third page, with a page's sign drawn beside them.
    table.decorate(
        clues::plaque(columnsFigure(Level143::Note3PuzzleCorrect) + drawnSign(props::noteSign(), 1.3f).at(3.5f, 0.4f),
                      0.3f)
            .scaled(0.47f),
        Spot(4.6f, 1.72f, -2.65f));
    // As the key's clamps open, the page's sign beside that picture glints a few times: the columns have more to give.
    flashWhen(table.attach("note3FigureGlint", glyphs::star(shining(Shell)).scaled(1.1f), Spot(6.25f, 1.9f, -2.8f)),
              [] {
                  const float opened = Level143::keyPickupLock0->stamp;
                  return opened >= 0 && LevelTime::time - opened < 1.5f && Level143::keyPickupBase->stamp < 0;
              });

    // The open hut behind the table, where the builders kept their nets, and its mooring post.
    const Spot hut = onWay(-16, 0, Cross1Z - 30).yawed(-30);
    scene.place("OpenHutSmall", stiltHut(12, 8, 3), hut).untouchable();
    scene.place("Post", mooring(5), hut.moved(8, 0, -4)).untouchable();
}

/// The crossing below the headland: the signpost to the temple and to the portal, the stone with the door's figure.
void buildCrossing(Scene& scene, View& cross2) {
    const Spot post = onWay(-8, 0, Cross2Z - 26).yawed(-10);
    scene.place("Circle", prism(8, 0.35f, 9, theme().wood, 0.05f), post).untouchable();
    Prop& signs = scene.place("Circle.001", {}, post);
    signs.untouchable();
    signs
        .place("SignTemple",
               box({4.8f, 1.2f, 0.3f}, SeaGreen, 0.05f) +
                   glyphs::arrow(Shell).rolled(-90).scaled(0.7f).at(-1.5f, 0, -0.2f) +
                   glyphs::triangle(Shell).scaled(0.8f).at(1, 0, -0.2f),
               Spot(-2, 7.6f, -0.4f))
        .untouchable();
    signs
        .place("SignPortal",
               box({4.8f, 1.2f, 0.3f}, SeaGreen, 0.05f) +
                   glyphs::arrow(Shell).rolled(90).scaled(0.7f).at(1.5f, 0, -0.2f) +
                   ring(0.3f, 0.5f, 0.05f, Shell, 16).at(-1, 0, -0.2f),
               Spot(2, 6, -0.4f).yawed(-20))
        .untouchable();
    // The hint stone: the door's figure of eight under the builders' shell and the sign of a door.
    const Spot stoneAt = onWay(3, 0, Cross2Z - 15).yawed(-6);
    Prop& stone = scene.place("HintStone", episode5::stele(9, 8) + shellMark(1.4f).at(0, 7, -0.75f), stoneAt);
    stone.untouchable();
    stone.place("TempleDoorHint", panelFigure(Level143::doorPuzzleCorrect, doorMark).scaled(0.95f), Spot(0, 4, -0.8f))
        .untouchable();
    // The second page lies on a crate left behind the signpost.
    scene.decorate(buildings::crate(4), onWay(-5.5f, 0, Cross2Z - 21).yawed(-20));
    Model page = props::note();
    page.touchBox.reset();
    scene.place("note2", std::move(page), onWay(-5.5f, 4.1f, Cross2Z - 21).yawed(-10).tilted(80))
        .from(cross2)
        .touchShape();
    for (const auto& [name, at] :
         {std::pair{"barrel21", onWay(-12, 0, Cross2Z - 8)}, std::pair{"barrel22", onWay(-14.5f, 0, Cross2Z - 11)},
          std::pair{"barrel23", onWay(-18, 0, Cross2Z - 5)}, std::pair{"barrel24", onWay(24, 0, Cross2Z - 12)}})
        props::barrel(scene, name, at).from(cross2);
    // The rocks keep clear of the foot of the steps, where the way up to the temple is marked.
    const std::array<float, 3> rockXs{-30, -24, 10};
    for (int i = 0; i < 3; ++i)
        scene
            .place(numbered("sandRock", i + 1), seaRock(i + 5, 0.35f + 0.1f * float(i)),
                   onWay(rockXs[std::size_t(i)], 0, Cross2Z - 20 - 4 * float(i % 2)))
            .untouchable();
    (void)cross2;
}

/// The portal on its spit off the crossing.
void buildPortal(Scene& scene, View& cross2) {
    const Spot at = onWay(PortalX, 0, PortalZ).seenFrom(ahead(PortalX - 3, 0, Cross2Z));
    View& court = scene.view("camPortal", at.moved(0, 0, -26).position, at.position + Vec3{0, 11, 0});
    episode5::portal(court, at);
    cross2.zoom("zoomPortal", at.moved(0, 0, -12).position);
}

/// The headland and the temple on it: steps up from the crossing, the door of two leaves, the hall with the hidden
/// door and its figure of shapes, and the ledge over the cliff behind.
void buildTemple(Scene& scene, View& cross2) {
    // The headland, a block of red sandstone banded in ochre, with steps cut into its front.
    constexpr float HeadlandDepth = HeadlandFront - CliffZ, HeadlandWidth = 40;
    scene.decorate(block({HeadlandWidth, Ledge, HeadlandDepth}, Coral) +
                       box({HeadlandWidth + 0.4f, 0.8f, HeadlandDepth + 0.4f}, Ochre, 0.1f).at(0, 5) +
                       plate(HeadlandWidth, HeadlandDepth, 0.4f, Sandstone, 0.1f).laidFlat().at(0, Ledge),
                   onWay(TempleX, 0, (HeadlandFront + CliffZ) / 2));
    // The cliff's face is the headland's back, its top a little under the ledge, so that the ledge ends at the drop.
    scene.decorate(cliff(HeadlandWidth + 20, Ledge + 6, 10, 9), onWay(TempleX, -6.3f, CliffZ).yawed(180));
    Shape steps;
    constexpr int Steps = 10;
    for (int k = 0; k < Steps; ++k)
        steps += block({10, Ledge * float(k + 1) / Steps, (HeadlandFront - StepsFoot) * -1 * float(Steps - k) / Steps},
                       Sandstone)
                     .at(0, 0, 0);
    scene.decorate(steps, onWay(TempleX, 0, HeadlandFront));

    View& front = scene.view("camTemple", ahead(TempleX, 0, TempleZ), ahead(TempleX, Ledge + 6, DoorZ));
    cross2.zoom("zoomTemple", ahead(TempleX + 2, 0, TempleZ - 2));

    // The temple: a hall of pale stone, its front either side of the gate and over it, its sides and its back.
    const Spot hall = onWay(TempleX, Ledge, DoorZ);
    const float side = (HallWidth - 2 * LeafWidth) / 2, hallDepth = DoorZ - BackWallZ;
    const float backSide = (HallWidth - HiddenWidth) / 2;
    Prop& temple = scene.place(
        "TempleR",
        episode5::wall(side, HallHeight, Wall).at(LeafWidth + side / 2, 0).withMirror() +
            episode5::wall(2 * LeafWidth, HallHeight - DoorHeight, Wall).at(0, DoorHeight) +
            episode5::wall(hallDepth, HallHeight, Wall)
                .yawed(90)
                .at(HallWidth / 2 - Wall / 2, 0, hallDepth / 2)
                .withMirror() +
            episode5::wall(backSide, HallHeight, Wall).at(HiddenWidth / 2 + backSide / 2, 0, hallDepth).withMirror() +
            episode5::wall(HiddenWidth, HallHeight - HiddenHeight, Wall).at(0, HiddenHeight, hallDepth) +
            thatchRoof(HallWidth + 4, hallDepth + 6, 8).at(0, HallHeight, hallDepth / 2),
        hall);
    temple.untouchable();

    // The door in two leaves, which sink into the floor: the left takes the key, the right carries the panel of
    // eight plates.
    Prop& footing = scene.place("DoorFooter2", gateway(2 * LeafWidth + 0.4f, DoorHeight), hall);
    footing.untouchable();
    Prop& leafA = footing.place("Door2A", block({LeafWidth, DoorHeight, 0.9f}, Sandstone), {-LeafWidth / 2, 0, 0.2f});
    leafA.decorate(shellMark(2, Brass), {0, DoorHeight - 2.4f, -0.5f});
    leafA.glides({0, 0.3f - DoorHeight, 0}).untouchable();
    Prop& leafB = footing.place("Door2B", block({LeafWidth, DoorHeight, 0.9f}, Sandstone), {LeafWidth / 2, 0, 0.2f});
    leafB.glides({0, 0.3f - DoorHeight, 0}).untouchable();
    View& door = footing.closeUp("camTempleDoor", {14.4f, 10}, Spot(0, 5.6f, 0));
    const Outline keyOutline = rectangle(1.3f, 1.3f);
    // The keyhole is offered from the foot of the steps as well as from the door, and takes the key from both.
    Prop& socket = leafA.place("keyBase", props::socket(keyOutline), Spot(0.6f, 5.4f, -0.5f));
    socket.from(door).alsoFrom(front).touchShape();
    Prop& placed = socket.place("keyPlaced", props::key(keyOutline).shape, Spot(0, 0, -0.3f));
    placed.untouchable();
    accentSpentOnceShown(socket, placed);
    Prop& panel = leafB.place("PuzzlePanel", props::panel({5.9f, 3.5f}), Spot(0, 5.6f, -0.5f));
    panel.orient(Vec3::up, towardsViewer).untouchable();
    for (int plate = 0; plate < Level143::PlatesPerPanel; ++plate) {
        const Vec2 cell = plateCell(plate);
        panel.decorate(props::tileBed(rectangle(PlateSize, PlateSize)), cell);
        panel
            .place(numbered("PuzzlePlate_", plate),
                   props::tile(PlateSize, doorMark(Level143::doorPuzzleValues[plate], props::tileInk())), cell)
            .from(door);
    }
    accentSpentOnceOpened(scene, {namesNumbered("PuzzlePlate_", 0, 8)}, Level143::Door2B);
    front.zoom("zoomTempleDoor", ahead(TempleX, Ledge, DoorZ + 8));
    door.zoom("zoomTempleIn", ahead(TempleX, Ledge, DoorZ - 6));

    // Inside: the hidden door in the back wall with its panel of shapes, the figure of shapes beside it, and the
    // second page on a bench by the potted palms.
    View& inside = scene.view("camTempleIn", ahead(TempleX, Ledge, DoorZ - 3), ahead(TempleX, Ledge + 5, BackWallZ));
    const Spot back = onWay(TempleX, Ledge, BackWallZ + Wall / 2);
    Prop& hidden = temple.place("TempleHiddenDoor", block({HiddenWidth, HiddenHeight, 0.8f}, Sandstone.shaded(0.9f)),
                                temple.local(back.moved(0, 0, -0.4f)));
    hidden.glides({0, 0.3f - HiddenHeight, 0}).untouchable();
    // The panel stands low on the door, and over it on the same face the builders drew the figure that it wants,
    // with an arrow down to it: close up, both are seen whole.
    constexpr float ShapesY = 3.3f, FigureY = 8.1f;
    Prop& shapes = hidden.place("ShapePanel", props::panel({5.9f, 3.5f}), Spot(0, ShapesY, -0.45f));
    shapes.orient(Vec3::up, towardsViewer).untouchable();
    hidden.decorate(panelFigure(Level143::hiddenDoorPuzzleCorrect, shapeMark).scaled(0.95f) +
                        glyphs::arrow(Brass).rolled(180).scaled(0.6f).at(0, -2.4f, -0.1f),
                    Spot(0, FigureY, -0.45f));
    View& shapesView = hidden.closeUp("camShapes", {7.6f, 9.6f}, Spot(0, (ShapesY + FigureY) / 2 + 0.3f, -0.45f));
    for (int plate = 0; plate < Level143::PlatesPerPanel; ++plate) {
        const Vec2 cell = plateCell(plate);
        shapes.decorate(props::tileBed(rectangle(PlateSize, PlateSize)), cell);
        shapes
            .place(numbered("ShapePlate_", plate),
                   props::tile(PlateSize, shapeMark(Level143::hiddenDoorPuzzleValues[plate], props::tileInk())), cell)
            .from(shapesView);
    }
    accentSpentOnceOpened(scene, {namesNumbered("ShapePlate_", 0, 8)}, Level143::TempleHiddenDoor);
    scene.decorate(shellMark(1.6f), back.moved(0, HiddenHeight + 2.2f, -0.2f));
    inside.zoom("zoomShapes");
    for (const auto& [name, x] : {std::pair{"PottedPlant1", -9.0f}, std::pair{"PottedPlant2", 9.0f}}) {
        const Shape potted =
            lathe(10, {{1.1f, 0}, {1.6f, 2}, {1.45f, 2.7f}}, Coral) + palm(x < 0 ? 2 : 5, 0.2f).at(0, 2.4f);
        scene.place(name, potted, onWay(TempleX + x, Ledge, BackWallZ + 5)).untouchable();
    }
    // A bench along the side wall, its seat on two legs, so that it reads as furniture and not as a log to pick up.
    scene.decorate(box({5.4f, 0.5f, 1.8f}, theme().wood, 0.08f).at(0, 1.9f) +
                       box({0.5f, 1.7f, 1.4f}, theme().wood.shaded(0.8f), 0.05f).at(2.1f, 0.85f).withMirror(),
                   onWay(TempleX + 12, Ledge, DoorZ - 14).yawed(90));

    // Behind the hidden door a ledge over the cliff, a bollard to tie the rope to, and the way down.
    // The bollard and its frame stand left of the middle, clear of the way down that passes them on the right.
    const Spot bollard = onWay(TempleX - 2.5f, Ledge, BackWallZ - 4);
    Prop& rope = scene.place(
        "RopeBase", prism(8, 0.7f, 2.6f, theme().wood, 0.1f) + ring(0.7f, 0.9f, 0.3f, Brass, 12).laidFlat().at(0, 2.4f),
        bollard);
    rope.untouchable();
    rope.place("RopeBaseTarget", ring(0.75f, 1.05f, 0.5f, Accent, 14).laidFlat(), Spot(0, 1.6f, 0))
        .from(shapesView)
        .touch({3, 2.6f, 3});
    // At the cliff's edge the builders left a frame of timber with an arm out over the drop. Tied, the rope runs from
    // the bollard up over the arm and hangs down the face to the cove, where it is seen through the hidden door.
    constexpr float Posts = (BackWallZ - 4) - CliffZ - 0.5f, Tip = Posts + 2.2f, BeamHeight = 7;
    rope.decorate(box({0.5f, BeamHeight, 0.5f}, theme().wood, 0.08f).at(1.8f, BeamHeight / 2, Posts).withMirror() +
                  box({4.4f, 0.5f, 0.6f}, theme().wood, 0.08f).at(0, BeamHeight, Posts) +
                  box({0.5f, 0.5f, Tip - Posts + 0.6f}, theme().wood, 0.08f).at(0, BeamHeight, (Posts + Tip) / 2) +
                  box({4.4f, 0.3f, 0.3f}, SeaGreen, 0.05f).at(0, BeamHeight + 0.4f, Posts));
    rope.place("RopePlaced",
               tube({{0, 1.6f, 0},
                     {0, 3.8f, Posts * 0.45f},
                     {0, BeamHeight + 0.3f, Posts},
                     {0, BeamHeight + 0.35f, Tip},
                     {0, BeamHeight - 0.5f, Tip + 0.1f},
                     {0, -Ledge + 0.3f, Tip + 0.2f}},
                    0.3f, Thatch) +
                   ring(0.7f, 1.0f, 0.4f, Thatch, 12).laidFlat().at(0, 1.6f),
               {})
        .untouchable();
    // The way down starts at the frame; its mark stands on the ledge's top beside it.
    shapesView.zoom("zoomSecretBeach", ahead(TempleX + 1.5f, Ledge + 0.45f, CliffZ + 5.5f));
    scene.via("zoomSecretBeach", 0, ahead(TempleX + 1.5f, Ledge + View::EyeHeight - 2, CliffZ + 2),
              ahead(TempleX, 4, CoveZ));
    scene.via("zoomSecretBeach", 1, ahead(TempleX + 1.5f, View::EyeHeight, CliffZ - 4), ahead(TempleX - 2, 3, CoveZ));
}

/// The secret beach below the cliff: a cove walled by rocks, and the portal's key on a flat stone.
void buildSecretBeach(Scene& scene) {
    // Down the rope the view turns back to the cliff: the rope hanging down its face, the key's stone at its foot and
    // the cove's sand in front.
    View& cove = scene.view("camSecretBeach", ahead(TempleX + 4, 0, CoveZ + 2), ahead(TempleX - 3, 3, CliffZ));
    scene.place("HiddenBeach", plate(34, 26, 0.02f, theme().ground, 0).laidFlat(), onWay(TempleX, 0.03f, CoveZ + 8))
        .untouchable();
    scene.decorate(shells(6, 18, 143), onWay(TempleX - 1, 0.1f, CliffZ - 12));
    scene.place("StoneCliff_1", cliff(40, 22, 16, 6), onWay(TempleX - 38, -1, CoveZ - 6).yawed(75)).untouchable();
    scene.place("StoneCliff_2", cliff(40, 24, 16, 7), onWay(TempleX + 44, -1, CoveZ - 2).yawed(-60)).untouchable();
    // The key lies on a flat stone near the cliff's foot, where the rope comes down.
    const Spot rock = onWay(TempleX - 5, 0, CliffZ - 9).yawed(-40);
    Prop& stone = scene.place("sandRock4", taperedBlock({5, 1.6f, 3.6f}, 0.85f, Sandstone.shaded(0.8f)), rock);
    stone.untouchable();
    View& close = stone.closeUp("camPortalKey", {8, 6}, Spot(0, 2, 0));
    stone.place("PortalKeyPickUp", props::portalKey(), Spot(0, 2.4f, 0).tilted(-50))
        .from(close)
        .item(Level143::itemKinds[Level143::Items::PortalKey]);
    cove.zoom("zoomPortalKey", ahead(TempleX - 3, 0, CliffZ - 13.5f));
}

} // namespace

template <>
void buildLevelScene<143>() {
    Scene scene(143, Level143::bindings, Level143::zooms, morning);
    buildLand(scene);
    View& beach1 = scene.view("camBeach1", ahead(0, 0, Beach1Z), ahead(-3, 6, Beach2Z - 10));
    buildBeach(scene, beach1);
    View& beach2 = scene.view("camBeach2", ahead(0, 0, Beach2Z), ahead(0, 5, Cross1Z));
    beach1.zoom("zoomBeach2", ahead(-2.5f, 0, Beach2Z + 2));
    buildChest(scene, beach2);
    buildPalmStone(scene, beach2);
    View& cross1 = scene.view("camCross1", ahead(0, 0, Cross1Z), ahead(0, 6, Cross2Z));
    beach2.zoom("zoomCross1", ahead(-1, 0, Beach2Z - 12));
    buildTable(scene, cross1);
    View& cross2 = scene.view("camCross2", ahead(0, 0, Cross2Z), ahead(3, 7, HeadlandFront));
    cross1.zoom("zoomCross2", ahead(5, 0, Cross2Z + 16));
    scene.via("zoomCross2", 0, ahead(1, View::EyeHeight, (Cross1Z + Cross2Z) / 2), ahead(2, 8, Cross2Z - 20));
    buildCrossing(scene, cross2);
    buildPortal(scene, cross2);
    buildTemple(scene, cross2);
    buildSecretBeach(scene);
    scene.finish();
}

} // namespace tolvane
