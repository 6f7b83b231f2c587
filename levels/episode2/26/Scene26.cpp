#include "levels/episode2/26/Level26.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// A temple that the forest's water has half drowned. Its front rises from a pool, with a causeway to the great door and
// two flooded side chambers whose pumps drain them; inside, a hall with a ring of light over a pedestal and eight
// symbols in its floor, a stone board in an alcove, and behind a round door a ladder hall whose last pumps drain the
// stair to the roof, where the portal stands.
namespace tolvane {
namespace {

using namespace solids;
using Level = Level26;

constexpr float WaterLevel = -1.2f;
constexpr float FrontZ = 0, SideDoorX = 30, SideDoorWidth = 10, SideDoorHeight = 14;
constexpr float FrontDoorWidth = 14, FrontDoorHeight = 20;
constexpr float ChamberBack = 40;
constexpr float HallHalfWidth = 15, HallBack = 68;
constexpr Vec3 HallCentre{0, 0, 42};
constexpr float LadderBack = 100, TerraceHeight = 22;
constexpr float CellPitch = 1.15f, CellSize = 0.95f, CellRise = 0.45f;
constexpr float FloorRing = 7;
/// The light ring hangs this high over the hall's floor, with its window this far out from its axis.
constexpr float RingHeight = 17, RingWindow = 5.3f;
/// How steeply the casket's close-up looks down at its figures and lid.
constexpr float CasketLook = 25;
/// The roof's door opens on a passage this high over the ladder hall's floor, and sinks into the landing under it.
constexpr float PassageSill = 9, PassageWidth = 8, PassageHeight = 8;

/// The raised figure of a layout, as the 49 flags of its cells.
std::vector<int> figure(std::span<const int> cells) {
    std::vector<int> on(Level::BoardCells, 0);
    for (int cell : cells) on[cell] = 1;
    return on;
}

Shape figurePlaque(std::span<const int> cells, float scale) {
    return clues::plaque(
        clues::pattern(Level::BoardSide, Level::BoardSide, figure(cells), episode2::Jade).scaled(scale), 0.4f);
}

/// A stone of a board: it rises out of the board's face towards the viewer at a value of 1.
Model cellStone() {
    Model model = touchable(block({CellSize, 0.5f, CellSize}, theme().stone, 0.08f).tilted(-90).at(0, 0, 0.25f) +
                                disc(0.18f, 0.06f, Accent, 8).at(0, 0, -0.02f),
                            0.05f);
    model.travel = {0, 0, -CellRise};
    return model;
}

/// A piece's foot rests where its stone's face stands when raised. Every piece raises its own stone, so the piece stays
/// still and the stone rises to meet it, and never comes up through it when it is set on a stone already raised.
constexpr float PieceFoot = 0.25f + CellRise + 0.01f;

/// The pieces stand out of a board's face, in the frame of the stone that carries them.
Shape cubePiece() {
    return block({0.8f, 0.8f, 0.9f}, Accent, 0.1f).tilted(-90).at(0, 0, -PieceFoot) +
           box({0.5f, 0.5f, 0.06f}, episode2::Jade, 0.02f).at(0, 0, -PieceFoot - 0.83f);
}
Shape cylinderPiece() {
    return prism(16, 0.42f, 0.9f, Accent, 0.08f).tilted(-90).at(0, 0, -PieceFoot) +
           disc(0.24f, 0.06f, episode2::Jade, 4).at(0, 0, -PieceFoot - 0.93f);
}

/// The board's stones in rows from the top left, bound by their numbers from 1.
/// The frame leaves a margin round the stones wide enough that a raised stone, nearer the eye, stays clear of it.
void boardOf(Prop& holder, Prop& board, std::string_view prefix, View& view) {
    constexpr float Side = CellPitch * 7 + 1.4f;
    board.decorate(plate(Side, Side, 0.3f, theme().panel, 0.15f).at(0, 0, 0.1f) +
                   rim(rectangle(Side, Side), 0.35f, 0.4f, episode2::Bronze));
    for (int k = 0; k < Level::BoardCells; ++k) {
        const Vec2 cell = gridCell(k, Level::BoardSide, Level::BoardSide, {CellPitch, CellPitch});
        holder.place(numbered(prefix, k + 1), cellStone(), holder.local(board.world({cell.x, cell.y, -0.05f})))
            .from(view);
    }
}

/// The gauge at the back of a slider's slot: its jade window is where the slider must stand, and is wider than the
/// slider so that it shows either side of it while the slider stands there.
Shape gauge(float height, float min, float max) {
    return plate(0.5f, height, 0.2f, theme().trim, 0.05f).at(0, height / 2) +
           plate(1.1f, (max - min) * height, 0.25f, episode2::Jade, 0.05f).at(0, (min + max) / 2 * height, -0.05f);
}

/// A bank of pumps: a basin with a slider riding over the gauge in its slot for each button, and the buttons on the
/// basin's face under their slots, turned to whoever works them. Slider i climbs its slot as its value goes from 0 to
/// 1, its middle level with that height of the gauge.
void pumps(Scene& scene, std::string_view name, const Spot& at, const View& view, std::span<const float> mins,
           std::span<const float> maxes, std::string_view buttonPrefix, std::string_view sliderPrefix) {
    const int count = int(mins.size());
    constexpr float Pitch = 2.6f, SlotHeight = 6;
    const float width = Pitch * float(count) + 1.5f;
    Prop& bank = scene.place(name, {}, at).untouchable();
    bank.decorate(block({width, 2.2f, 3.4f}, theme().stone) +
                  box({width + 0.6f, 0.4f, 3.8f}, theme().trim, 0.1f).at(0, 2.2f) +
                  plate(width, SlotHeight + 1.2f, 0.8f, theme().panel, 0.1f).at(0, 2.4f + SlotHeight / 2, 1.2f) +
                  episode2::eyeBand(width - 0.6f).scaled(0.6f).at(0, 2.4f + SlotHeight + 1.0f, 0.7f));
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) - float(count - 1) / 2) * Pitch;
        bank.decorate(
            box({1.3f, SlotHeight + 0.8f, 0.3f}, Color::hex(0x141a18), 0.02f).at(x, 2.6f + SlotHeight / 2, 0.7f) +
            gauge(SlotHeight, mins[i], maxes[i]).at(x, 2.6f, 0.6f));
        bank.place(std::string(sliderPrefix) + std::to_string(i + 1),
                   block({0.8f, 0.7f, 0.5f}, Color::hex(0xcfc6ad), 0.1f).at(0, -0.35f), {x, 2.6f, 0.35f})
            .untouchable()
            .slides({0, SlotHeight, 0});
        bank.place(std::string(buttonPrefix) + std::to_string(i + 1),
                   props::button(0.7f, glyphs::arrow(theme().ink).scaled(0.5f)), Spot(x, 1.1f, -1.75f))
            .from(view);
    }
}

void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 40}, 220, 5);
    land.basin({0, WaterLevel, -18}, 90, 9).pad({0, 0, 60}, 120, 110);
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(1200, 260), Spot(0, WaterLevel, 0));
    episode2::sky(scene, north, 5);
    scene.emit(episode2::mist({80, 3, 40}), Spot(0, WaterLevel + 2, -20));
    scene.emit(effects::motes({60, 14, 60}, Color::hex(0xfff0c0)), Spot(0, 10, -20));
    ambience::birds(scene, {0, 90, 160}, 70, theme().trim);
    // The causeway to the great door, and the terrace along the temple's drowned front.
    scene.decorate(block({12, 3, 44}, theme().stone).at(0, -2.2f, -26) + buildings::paving(12, 44).at(0, 0.85f, -26) +
                   block({96, 3, 12}, theme().stone).at(0, -2.2f, -6) + buildings::paving(96, 12).at(0, 0.85f, -6));
    for (float z : {-44.0f, -34.0f, -24.0f, -14.0f})
        scene.decorate(episode2::column(4, 0.8f).at(7, 0.8f, z) + episode2::column(4, 0.8f).at(-7, 0.8f, z));
    scene.decorate(episode2::fallenColumn(14, 3).yawed(30).at(-44, WaterLevel, -20) +
                   episode2::fallenColumn(10, 4).yawed(-60).at(30, WaterLevel, -38));
}

/// The first view stands on a landing of the shore, left of the causeway's foot, and looks across the pool at the
/// temple's drowned front: the causeway runs out over the water between its columns, and the first note stands on a
/// stele that stands out of the water beside the way to the left chamber.
View& buildShore(Scene& scene) {
    const Vec3 ground{-34, 0.85f, -46};
    View& start = scene.view("camMain", ground, {2, 8, 0});
    // The landing stands out in the pool, and a walk joins it to the causeway's foot.
    const Vec3 foot{-6, 0, -40};
    const Vec3 landing = ground + Vec3{0, -0.85f, 2};
    const float walk = distance(landing, foot);
    const Spot along = Spot((landing + foot) / 2).lookingAt(foot);
    scene.decorate(block({11, 3, 11}, theme().stone).at(landing.x, -2.2f, landing.z) +
                   buildings::paving(11, 11).at(landing.x, 0.85f, landing.z));
    scene.decorate(block({5, 3, walk}, theme().stone).at(0, -2.2f) + buildings::paving(5, walk).at(0, 0.85f), along);
    const Vec3 stele{-10, 0.85f, -28};
    scene.decorate(episode2::stele(3, 8) + block({5, 3, 4}, theme().stone).at(0, -3) +
                       nature::reeds(6).at(2.5f, WaterLevel - 0.85f, 1.5f),
                   Spot(stele));
    scene.place("note1", props::note(), Spot(stele + Vec3{0, 5.55f, -1.1f}).tilted(15)).from(start);
    // Reeds and lilies where the shore runs into the pool.
    scene.decorate(nature::reeds(2).at(-44, WaterLevel, -30) + nature::reeds(5).at(-12, WaterLevel, -18) +
                   nature::lilyPad(1).at(-27, WaterLevel + 0.05f, -14) +
                   nature::lilyPad(3).at(-14, WaterLevel + 0.05f, -30));
    return start;
}

/// The temple's front: a stepped mass over the great door, two lower chambers with their doors, and the pump basins.
void buildFront(Scene& scene) {
    const float y = 0.85f;
    scene.decorate((episode2::wall(18, 22, 6).at(8 + 9, y, 3) + episode2::wall(10, 18, 6).at(SideDoorX + 10, y, 3) +
                    episode2::gateway(SideDoorWidth, SideDoorHeight).at(SideDoorX, y, 2) +
                    episode2::vines(10, 8, 7).at(SideDoorX + 8, y + 18, -0.2f) + episode2::column(20).at(47, y, 1) +
                    episode2::canopyTree(6).at(62, 0, 30))
                       .withMirror() +
                   episode2::gateway(FrontDoorWidth, FrontDoorHeight).at(0, y, 2.2f) +
                   episode2::wall(FrontDoorWidth + 2, 4, 6).at(0, y + FrontDoorHeight + 1.5f, 3));
    // Tide marks on the stone between the doorways: the water once stood to the chambers' lintels.
    const auto tide = [y](float from, float to) {
        const float width = to - from, x = (from + to) / 2;
        return box({width, 0.3f, 0.2f}, Color::hex(0x2c3a2e), 0).at(x, y + 9, -0.1f) +
               box({width, 0.2f, 0.2f}, Color::hex(0x2c3a2e), 0).at(x, y + 12.5f, -0.1f);
    };
    const float sideDoor = SideDoorX - SideDoorWidth / 2;
    scene.decorate((tide(FrontDoorWidth / 2, sideDoor) + tide(sideDoor + SideDoorWidth, 48)).withMirror());
}

View& buildFrontDoor(Scene& scene, View& start) {
    Prop& frame = scene.place("empFrontDoor", {}, {0, 0.85f, FrontZ + 1.6f}).untouchable();
    Prop& door = frame.place("frontDoor", props::door(FrontDoorWidth, FrontDoorHeight), {});
    door.glides({0, -FrontDoorHeight - 1, 0}).untouchable();
    Prop& board = door.place("empPuzzleGrid7x7", {}, {0, 10.5f, -0.7f}).untouchable();
    View& view = board.closeUp("camFrontDoor", {11, 11}, {}, 0);
    start.zoom("frontDoorZoom");
    boardOf(door, board, "g", view);
    // The shelf under the board, where the pieces would rest.
    door.place("stand", box({9.5f, 0.5f, 1.2f}, theme().trim, 0.1f), {0, 5.4f, -1}).untouchable();
    // The leaf's carving: the pools' eye watching over the board, and bronze straps with their studs either side.
    Shape carving = episode2::waterEye().scaled(3.2f).at(0, 17.2f, -0.7f) +
                    plate(8, 0.3f, 0.15f, episode2::Jade, 0).at(0, 15.6f, -0.65f) +
                    plate(8, 0.3f, 0.15f, episode2::Jade, 0).at(0, 4.2f, -0.65f);
    for (float x : {-5.6f, 5.6f}) {
        carving += plate(0.7f, 17, 0.2f, episode2::Bronze, 0.05f).at(x, 10, -0.7f);
        for (float stud = 3; stud < 18; stud += 2.5f)
            carving += disc(0.22f, 0.15f, episode2::Bronze.shaded(1.15f), 8).at(x, stud, -0.85f);
    }
    door.decorate(carving);
    Prop& grit = scene.attach("FallingSand2 (2)", {}, {0, 0.85f + FrontDoorHeight + 0.5f, FrontZ + 1});
    grit.object().add<ParticleSystem>(episode2::fallingGrit(FrontDoorWidth, 3));
    return view;
}

/// A side chamber's door and its pump basin, and the view from which both are worked.
View& buildSideDoor(Scene& scene, View& start, float side, std::string_view suffix, std::span<const float> mins,
                    std::span<const float> maxes) {
    const float x = side * SideDoorX;
    const std::string left = suffix == "Left" ? "A" : "B";
    View& view = scene.view("camDoor" + std::string(suffix), {x - side * 4, 0.85f, -20}, {x - side * 4.5f, 6, 0});
    start.zoom("door" + std::string(suffix) + "Zoom");
    Prop& frame = scene.place("empDoor" + std::string(suffix), {}, {x, 0.85f, 1.6f}).untouchable();
    // The door sinks into its footing, as the great door does: raised, it would stand up over the chamber's roof.
    frame.place("door" + std::string(suffix), props::door(SideDoorWidth, SideDoorHeight), {})
        .glides({0, -SideDoorHeight - 1, 0})
        .untouchable();
    pumps(scene, "empPumps" + std::string(side < 0 ? "1" : "2"), Spot(x - side * 9, 0.85f, -4), view, mins, maxes,
          "pumpButton" + left, "pumpSlider" + left);
    Prop& grit =
        scene.attach(side < 0 ? "FallingSand2" : "FallingSand2 (1)", {}, {x, 0.85f + SideDoorHeight + 0.5f, 1});
    grit.object().add<ParticleSystem>(episode2::fallingGrit(SideDoorWidth, 3));
    scene.via("camDoor" + std::string(suffix) + "Action", {x - side * 12, 12, -28}, {x, 7, 0});
    return view;
}

void chamberShell(Scene& scene, float side) {
    const float x = side * SideDoorX;
    scene.decorate(
        buildings::paving(24, ChamberBack - 4).at(x, 0.9f, ChamberBack / 2 + 2) +
        episode2::wall(ChamberBack, 16, 3).yawed(90).at(x + side * 13, 0.85f, ChamberBack / 2 + 2) +
        episode2::wall(ChamberBack, 16, 3).yawed(90).at(x - side * 13, 0.85f, ChamberBack / 2 + 2) +
        episode2::wall(26, 16, 3).at(x, 0.85f, ChamberBack + 2) +
        // The silt that the water left, and its line along the walls.
        // The silt lies over the paving's slabs, clear of their tops, so that the two never fight for one plane.
        box({24, 0.2f, ChamberBack - 6}, Color::hex(0x5a5a3a), 0.1f).at(x, 1.14f, ChamberBack / 2 + 3) +
        box({0.3f, 0.3f, ChamberBack}, Color::hex(0x2c3a2e), 0).at(x + side * 11.4f, 8, ChamberBack / 2 + 2) +
        box({0.3f, 0.3f, ChamberBack}, Color::hex(0x2c3a2e), 0).at(x - side * 11.4f, 8, ChamberBack / 2 + 2));
    // What the draining left: a pool in the silt, a drum fallen in the inner corner, reeds and toadstools at the walls'
    // feet, creepers down the back wall, and the grate through which the water went.
    Shape grate = plate(5, 2.4f, 0.3f, Color::hex(0x141a18), 0.05f).at(0, 1.2f);
    for (int bar = 0; bar < 5; ++bar)
        grate += box({0.25f, 2.4f, 0.3f}, episode2::Bronze.shaded(0.6f), 0.05f).at(-2 + float(bar), 2.05f, -0.2f);
    scene.decorate(disc(2.4f, 0.12f, theme().water, 9).tilted(90).yawed(30).at(x - side * 4, 1.26f, 31) +
                   episode2::fallenColumn(7, 5).yawed(side * 25).at(x - side * 7.5f, 1.3f, 37) +
                   nature::reeds(3).at(x + side * 9.8f, 1, 37.5f) + nature::reeds(4).at(x + side * 10.4f, 1, 34) +
                   nature::mushrooms(5, Color::hex(0xd8c8a8)).at(x - side * 10.2f, 1, 31) +
                   episode2::vines(7, 5, side < 0 ? 31 : 32).at(x + side * 3, 16.9f, ChamberBack + 0.3f) +
                   grate.at(x - side * 2, 0.9f, ChamberBack + 0.35f));
}

/// The left chamber: the front door's figure carved on its wall, the first cylinder on a plinth, and a rock over the
/// second note.
Prop& buildLeftChamber(Scene& scene, View& doorView) {
    const float x = -SideDoorX;
    chamberShell(scene, -1);
    View& inside = scene.view("camDoorLeftInside", {x, 0.85f, 6}, {x, 6, 30});
    doorView.zoom("doorLeftInsideZoom");

    const Spot plinth{x - 5, 0.85f, 32};
    scene.decorate(props::pedestal(4, 1.6f), plinth);
    View& itemView = scene.view("camDoorLeftInsideItem", {x - 3, 0.85f, 22}, plinth.moved(0, 4.6f, 0).position);
    // The mark stands just before the rock over the note, over which the usual box round it would reach.
    inside.closeZoom("doorLeftInsideItemZoom");
    Prop& carrier =
        scene.place("empButtonItemCyl", {}, plinth.moved(0, 4 - PieceFoot + 0.02f, 0).tilted(90)).untouchable();
    Prop& piece = carrier.place("item_buttonCyl", cylinderPiece(), {})
                      .from({&itemView})
                      .item(Level::itemKinds[Level::Items::Cylinder])
                      .touchShape();

    const Spot hint = Spot(x + 9, 0.85f, 24).facing(east);
    scene.decorate(episode2::stele(9, 12), hint);
    Prop& carving = scene.attach("hintLeftFace", {}, hint.moved(0, 6.5f, -0.9f)).untouchable();
    carving.decorate(plate(8, 8, 0.3f, theme().panel, 0.2f) +
                     figurePlaque(Level::correctIndexesA1, 0.9f).at(0, 0, -0.2f));
    carving.closeUp("camLeftHint", {10, 10});
    inside.zoom("hintLeftZoom");

    const Spot rock{x + 1.5f, 0.85f, 22};
    // The rock and the note under it are each touched where they are drawn, so that neither takes the other's touches
    // where the note's edge shows under the rock.
    scene.place("note2", props::note(), rock.moved(0, 0.3f, 0).tilted(80)).from(inside).untouchable().touchShape();
    // The rock is heaved up off the note and set down behind it, clear of the mark before it and of the carving.
    // An iron ring is set in its crown, the grip by which the builders heaved it: the rock can be moved, and once it
    // has been, the ring has done its work.
    const float crown = nature::rock(9).scaled(0.625f).bounds().max.y;
    const Shape grip = ring(0.45f, 0.8f, 0.25f, Accent, 14).at(0, crown + 0.5f) +
                       box({0.45f, 0.7f, 0.45f}, Accent, 0.05f).at(0, crown - 0.15f);
    accentSpentWhen(scene.place("noteRock", nature::boulders(9).scaled(0.5f) + grip, rock)
                        .from(inside)
                        .touchShape()
                        .follows({{0, rock},
                                  {0.4f, rock.moved(0, 2.5f, 0)},
                                  {0.75f, rock.moved(1.5f, 2.5f, 6)},
                                  {1, rock.moved(1.5f, 0, 6)}}),
                    [] { return Level::wasStamped(Level::noteRock); });
    props::pot(scene, "pot42", {x - 8, 0.85f, 12}).from(inside);
    props::pot(scene, "pot24", {x + 8, 0.85f, 14}).from(inside);
    return piece;
}

/// The right chamber, through a low passage: the cube on its plinth.
Prop& buildRightChamber(Scene& scene, View& doorView) {
    const float x = SideDoorX;
    chamberShell(scene, 1);
    View& inside = scene.view("camDoorRightInside", {x, 0.85f, 10}, {x, 6, 32});
    doorView.zoom("doorRightInsideZoom");
    scene.via("doorRightInsideZoom", 0, {x, 12.85f, -2}, {x, 8, 20});
    const Spot plinth{x + 4, 0.85f, 28};
    scene.decorate(props::pedestal(4, 1.6f), plinth);
    Prop& carrier =
        scene.place("empButtonItemSq", {}, plinth.moved(0, 4 - PieceFoot + 0.02f, 0).tilted(90)).untouchable();
    Prop& piece = carrier.place("item_buttonCube", cubePiece(), {})
                      .from(inside)
                      .item(Level::itemKinds[Level::Items::Cube])
                      .touchShape();
    props::pot(scene, "pot7", {x - 8, 0.85f, 20}).from(inside);
    props::pot(scene, "pot71", {x + 9, 0.85f, 16}).from(inside);
    return piece;
}

/// The floor's symbols, the pedestal with the key under its lid, the ring of light over it and the five lamps round the
/// hall that the ring's window lights, each with the symbol carved under it that turns the ring on.
void buildLightHall(Scene& scene, View& middle) {
    const Spot centre{HallCentre};
    Prop& floor = scene.place("empFloorButtons", {}, centre.moved(0, 0.9f, 0)).untouchable();
    for (int n = 1; n <= 8; ++n) {
        const Vec2 at = onCircle(FloorRing, float(n - 1) * 45 + 22.5f);
        Model tile = touchable(prism(8, 1.6f, 0.4f, theme().stone, 0.1f) +
                                   glyphs::symbol(n + 3, Accent).tilted(90).scaled(1.8f).at(0, 0.45f),
                               0.1f);
        tile.travel = {0, -0.35f, 0};
        floor.place(numbered("floorSym", n), std::move(tile), {at.x, 0, at.y}).from(middle);
        scene.place(numbered("floorSym", n) + "Fw", {}, centre.moved(at.x, 1.4f, at.y)).untouchable();
    }
    scene.decorate(buildings::roundPaving(FloorRing + 3), centre.moved(0, 0.88f, 0));
    scene
        .place("Circle", ring(FloorRing - 2.2f, FloorRing + 2.2f, 0.06f, theme().trim, 32).tilted(90),
               centre.moved(0, 0.92f, 0))
        .untouchable();
    scene.place("empCenter", {}, centre).untouchable();

    // The pedestal and its lid; the key rises with the lid.
    scene.decorate(props::pedestal(3.2f, 1.8f), centre.moved(0, 0.85f, 0));
    Prop& lidFrame = scene.place("empGateKeyLid", {}, centre.moved(0, 4.1f, 0)).untouchable();
    // The lid rises on a stem that it draws up out of the pedestal, behind the key that hangs under it.
    Prop& lid = lidFrame.place("gateKeyLid",
                               prism(8, 1.6f, 0.5f, theme().trim, 0.1f) +
                                   ring(0.9f, 1.4f, 0.1f, episode2::Jade, 16).tilted(90).at(0, 0.55f) +
                                   prism(8, 0.4f, 3.05f, theme().stone, 0.05f).at(0, -3, 0.65f),
                               {});
    lid.glides({0, 3, 0}).untouchable();
    lid.place("item_portalKey", props::portalKey(), {0, -0.6f, 0})
        .from(middle)
        .item(Level::itemKinds[Level::Items::Key]);

    // The ring over the pedestal turns about the upright; its window looks out at the ring's own heading.
    Prop& ringFrame = scene.place("empRotRingLight", {}, centre.moved(0, RingHeight, 0)).untouchable();
    // Its arm runs out to the window and ends past it in a point, so that where the ring stands it points at a lamp.
    Prop& lightRing = ringFrame.place("rotRingLight",
                                      ring(4.2f, 5.2f, 0.8f, theme().stone, 28).tilted(90) +
                                          box({0.8f, 0.8f, 3.8f}, episode2::Bronze, 0.1f).at(0, 0, 2.4f) +
                                          box({0.18f, 0.3f, 0.7f}, episode2::Bronze, 0.02f).at(0, 0, 5.35f) +
                                          cone(4, 0.9f, 0, 1.5f, episode2::Bronze).rolled(45).tilted(90).at(0, 0, 5.6f),
                                      {});
    lightRing.swings(360, Vec3::up).untouchable();
    lightRing.place("windowTopLeft", box({1.6f, 1.2f, 0.3f}, theme().trim, 0.05f), {-0.9f, 0, RingWindow})
        .swings(90, Vec3::up, {-0.8f, 0, 0})
        .untouchable();
    lightRing.place("windowTopRight", box({1.6f, 1.2f, 0.3f}, theme().trim, 0.05f), {0.9f, 0, RingWindow})
        .swings(-90, Vec3::up, {0.8f, 0, 0})
        .untouchable();
    lightRing.place("Cylinder", prism(12, 1, 1.6f, episode2::Bronze, 0.1f).at(0, -0.8f), {}).untouchable();
    scene.decorate(rod({0, 0, 0}, {0, 20, 0}, 0.3f, episode2::Bronze), centre.moved(0, 17.8f, 0));

    // The lamps hang from the roof round the ring, each where the ring's window points when it stands at its light's
    // place, with the symbol under it that turns the ring on from there. They hang low enough to be seen over the
    // symbols from where these are pressed, but the one on the side of the way in would hang before the ring there,
    // so it hangs wider and higher, over the place of pressing, and is seen from the hall's door.
    for (int light = 0; light < 5; ++light) {
        const float heading = Level::lightCurrentsToShine[light] * 360;
        const bool overThePress = std::abs(heading - 180) < 30;
        const float height = overThePress ? 23 : 18.5f;
        const Vec2 at = onCircle(overThePress ? 10 : 8, heading);
        const Spot lamp = Spot(centre.moved(at.x, height, at.y)).facing(heading);
        scene.decorate(
            rod({0, 0, 0}, {0, 30 - height, 0}, 0.15f, episode2::Bronze) +
                plate(2.6f, 2.6f, 0.3f, theme().panel, 0.1f).at(0, -2.4f, -0.2f) +
                (glyphs::symbol(Level::SymbolOrder[light] + 3, episode2::Jade).scaled(1.6f).at(0, 0, -0.25f) +
                 glyphs::symbol(Level::SymbolOrder[light] + 3, episode2::Jade).scaled(1.6f).at(0, 0, -0.25f).yawed(180))
                    .at(0, -2.4f, -0.2f) +
                ring(0.9f, 1.2f, 0.3f, episode2::Bronze, 14).at(0, 0.6f, 0),
            lamp);
        // Lit, the lamp glows round its sign, and a beam joins it to the ring's window, which points at it then.
        const Paint lit = glow(Color::hex(0xffe9a8), 2);
        const float window = (overThePress ? 10 : 8) - RingWindow;
        scene
            .place(
                numbered("lightAnim", light + 1),
                ball(0.8f, lit, 2) + plate(3.5f, 3.5f, 0.12f, lit, 0).at(0, -3, -0.2f) +
                    rod({0, RingHeight - height - 0.6f, -window}, {0, -3, -0.5f}, 0.22f, glow(Color::hex(0xfff2c8)), 8),
                lamp.moved(0, 0.6f, 0))
            .untouchable();
        Prop& flies = scene.attach(light == 4 ? "T2Fireflies (2)" : "T2Fireflies (" + std::to_string(light + 3) + ")",
                                   {}, lamp.moved(0, 0.6f, 0));
        flies.object().add<ParticleSystem>(effects::motes({3, 3, 3}, Color::hex(0xfff2b0)));
    }
    scene.via("camTempleMiddleAction", centre.moved(-6, 7, -12).position, centre.moved(0, 4, 0).position);
    scene.via("camTempleRightPuzzleA2ActionRotatation", centre.moved(0, 8, -16).position,
              centre.moved(0, 16, 0).position);
    props::pot(scene, "pot6", centre.moved(-11, 0.85f, -12)).from(middle);
    props::pot(scene, "pot21", centre.moved(11, 0.85f, 14)).from(middle);
}

/// The inner board in its alcove on the hall's right, which opens the round door and wakes the ring.
View& buildInnerBoard(Scene& scene, View& middle) {
    const Spot alcove = Spot(HallHalfWidth - 1.5f, 0.85f, 54).facing(east);
    scene.decorate(block({12, 6, 3}, theme().stone) + box({12.6f, 0.5f, 3.6f}, theme().trim, 0.1f).at(0, 6), alcove);
    Prop& board = scene.place("empPuzzleGrid7x7_Inside", {}, alcove.moved(0, 11.2f, 0).tilted(-15)).untouchable();
    View& view = board.closeUp("camTempleRightPuzzleA2", {11, 11});
    middle.zoom("templeRightPuzzleA2Zoom");
    boardOf(board, board, "b", view);
    // The board opens the round door at the hall's far end, behind the player's shoulder: the cut goes out into the
    // hall, clear of the pedestal, to watch the whole door roll aside.
    scene.via("camTempleRightPuzzleA2Action", {8, 6.5f, 34}, {0, 8.85f, HallBack});
    return view;
}

/// The hall's left alcove: the casket of the third note, whose lid wears the two figures that open it.
void buildCasket(Scene& scene, View& middle) {
    const Spot alcove = Spot(-HallHalfWidth + 1.5f, 0.85f, 50).facing(west);
    // A shallow well in the casket's top holds the note under the lid.
    scene.decorate(block({10, 4.2f, 4}, theme().stone) +
                       (box({1, 1, 4.6f}, theme().trim, 0.1f).at(4.8f, 4.4f)).withMirror() +
                       (box({8.6f, 1, 0.6f}, theme().trim, 0.1f).at(0, 4.4f, 2)).withMirror(),
                   alcove);
    Prop& face = scene.attach("casketFace", {}, alcove.moved(0, 8.5f, 1)).untouchable();
    face.decorate(plate(9, 5.4f, 0.3f, theme().panel, 0.2f) +
                  figurePlaque(Level::correctIndicesSecret1, 0.45f).at(-2.2f, 0, -0.2f) +
                  figurePlaque(Level::correctIndicesSecret2, 0.45f).at(2.2f, 0, -0.2f));
    // Seen from above, the close-up shows the lid on the casket's top as well as the figures, and the lid sliding
    // aside.
    View& view = face.closeUp("camInsideHintLeft", {10, 10}, Spot(0, -2.5f, 0).tilted(CasketLook));
    middle.zoom("insideHintLeft");
    // The stone lid slides aside along the casket's rim and bares the note.
    Prop& lid = scene.place("note3Lid", {}, alcove.moved(0, 4.9f, 0));
    // Its lip hangs over the well's open front, so that the note is hidden, and cannot seem to be there for the
    // taking, until the lid has slid aside.
    lid.decorate(block({8.4f, 0.5f, 3.6f}, theme().trim, 0.1f).at(0, 0, -0.2f) +
                 box({8.4f, 0.8f, 0.2f}, theme().trim, 0.05f).at(0, -0.3f, -2.45f) +
                 props::noteSign().tilted(90).at(0, 0.55f, -0.2f));
    lid.glides({5.6f, 0.15f, 0}).untouchable();
    scene.place("note3", props::note(), alcove.moved(0, 4.5f, 0).tilted(90)).from(view);
}

/// The hall's right wall near the door: the round door's figure, and beside it a shutter that opens with that door over
/// the figure that wakes the ring.
void buildHintWall(Scene& scene, View& middle) {
    const Spot wall = Spot(HallHalfWidth - 0.5f, 0.85f, 30).facing(east);
    Prop& face = scene.place("empTempleMirror", {}, wall.moved(0, 9, 0)).untouchable();
    face.decorate(plate(16, 8, 0.3f, theme().panel, 0.2f) +
                  figurePlaque(Level::correctIndexesA2, 0.8f).at(-4, 0, -0.2f) +
                  figurePlaque(Level::correctIndexesA3, 0.8f).at(4, 0, -0.2f));
    face.place("doorHint", plate(7.2f, 7.2f, 0.6f, theme().stone, 0.1f), {4, 0, -0.6f})
        .glides({0, 7.6f, 0})
        .untouchable();
    face.closeUp("camInsideHintRight", {17, 10});
    middle.zoom("insideHintRight");
}

View& buildHall(Scene& scene, View& front, const View*& innerBoard) {
    const float y = 0.85f;
    scene.decorate(buildings::paving(HallHalfWidth * 2, HallBack - 4).at(0, y + 0.02f, HallBack / 2 + 2) +
                   (episode2::wall(HallBack, 26, 3).yawed(90).at(HallHalfWidth + 1.5f, y, HallBack / 2 + 2) +
                    episode2::column(24).at(HallHalfWidth - 2, y, 12) +
                    episode2::column(24).at(HallHalfWidth - 2, y, 64) +
                    episode2::vines(8, 6, 3).at(HallHalfWidth - 1, y + 24, 40))
                       .withMirror() +
                   box({HallHalfWidth * 2 + 6, 2, HallBack}, theme().trim, 0.2f).at(0, y + 30, HallBack / 2 + 2));
    View& enter = scene.view("camTempleEnter", {0, y, 6}, {0, 7, 40});
    front.zoom("templeEnterZoom");
    View& middle = scene.view("camTempleMiddle", {0, y, 22}, HallCentre + Vec3{0, 8, 0});
    enter.zoom("templeMiddleZoom");
    buildLightHall(scene, middle);
    innerBoard = &buildInnerBoard(scene, middle);
    buildCasket(scene, middle);
    buildHintWall(scene, middle);
    props::pot(scene, "pot26", {-10, y, 8}).from(enter);

    // The far wall, with the round door that rolls aside.
    // The far wall leaves a doorway for the round door, which rolls aside along it.
    constexpr float Opening = 13;
    const float side = HallHalfWidth - Opening / 2;
    scene.decorate((episode2::wall(side, 26, 4).at(Opening / 2 + side / 2, y, HallBack)).withMirror() +
                       block({Opening, 10.5f, 4}, theme().stone, 0.1f).at(0, y + 15.5f, HallBack) +
                       ring(7.2f, 8.4f, 0.8f, episode2::Bronze, 28).at(0, y + 8, HallBack - 2.1f),
                   {});
    Prop& frame = scene.place("empDoorCircle", {}, {0, y + 8, HallBack - 2.4f}).untouchable();
    frame.place("doorCircle", disc(7.1f, 1.2f, theme().stone, 28) + episode2::waterEye().scaled(4).at(0, -2, -0.7f), {})
        .follows({{0, frame.world()}, {1, frame.world().moved(-15, 0, 0).rolled(-120)}})
        .untouchable();
    middle.zoomArea("templeLaddersZoom", {0, y + 8, HallBack - 3}, {14, 14, 3});
    Prop& grit = scene.attach("FallingSand2 (3)", {}, {0, y + 16.5f, HallBack - 2.5f});
    grit.object().add<ParticleSystem>(episode2::fallingGrit(10, 3));
    return middle;
}

/// The ladder hall's back wall, with the opening of the passage to the roof over a landing into which its door sinks,
/// and the passage beyond: dark, its stair climbing away under the terrace.
Shape ladderHallBack() {
    const float y = 0.85f, side = (26 - PassageWidth) / 2, top = PassageSill + PassageHeight;
    const Color dark = Color::hex(0x101512);
    Shape back =
        (episode2::wall(side, TerraceHeight, 3).at(PassageWidth / 2 + side / 2, y, LadderBack)).withMirror() +
        episode2::wall(PassageWidth, TerraceHeight + y - top, 3).at(0, top, LadderBack) +
        episode2::wall(PassageWidth, PassageSill - y, 3).at(0, y, LadderBack) +
        block({PassageWidth + 2, PassageSill - y, 2.2f}, theme().stone, 0.1f).at(0, y, LadderBack - 1.6f) +
        box({PassageWidth + 2.6f, 0.4f, 2.6f}, theme().trim, 0.1f).at(0, PassageSill - 0.2f, LadderBack - 1.6f);
    constexpr float Depth = 12;
    const float middle = LadderBack + 1.5f + Depth / 2;
    back +=
        box({PassageWidth + 1, 0.6f, Depth}, dark, 0).at(0, PassageSill - 0.3f, middle) +
        (box({0.5f, PassageHeight + 1, Depth}, dark, 0).at(PassageWidth / 2 + 0.25f, top - PassageHeight / 2, middle))
            .withMirror() +
        box({PassageWidth + 1, 0.6f, Depth}, dark, 0).at(0, top + 0.3f, middle) +
        box({PassageWidth + 1, PassageHeight + 1, 0.5f}, Color::hex(0x070a09), 0)
            .at(0, top - PassageHeight / 2, middle + Depth / 2);
    for (int step = 0; step < 5; ++step)
        back += box({PassageWidth, 1 + float(step), 1.2f}, dark.shaded(1.4f), 0.02f)
                    .at(0, PassageSill - 0.3f + 0.5f * (1 + float(step)), LadderBack + 5.5f + 1.2f * float(step));
    return back;
}

/// Behind the round door: the ladder hall, its four pumps, the second cylinder on a ledge, and the door up to the roof.
Prop& buildLadderHall(Scene& scene, View& middle) {
    const float y = 0.85f;
    scene.decorate(
        buildings::paving(26, LadderBack - HallBack).at(0, y + 0.02f, (HallBack + LadderBack) / 2) +
        (episode2::wall(LadderBack - HallBack, 30, 3).yawed(90).at(13, y, (HallBack + LadderBack) / 2)).withMirror() +
        ladderHallBack());
    View& ladders = scene.view("camTempleLadders", {0, y, HallBack + 6}, {0, 9, LadderBack});
    scene.via("templeLaddersZoom", 0, {0, 12.85f, HallBack - 10}, {0, 10, LadderBack});
    scene.via("templeLaddersZoom", 1, {0, 12.85f, HallBack + 1}, {0, 10, LadderBack});
    (void)middle;
    pumps(scene, "empPumps3", Spot(0, y, LadderBack - 10), ladders, Level::slidersCCorrectMins,
          Level::slidersCCorrectMaxes, "pumpButtonC", "pumpSliderC");
    // Ladders up the back wall to the roof's door.
    for (float x : {-8.0f, 8.0f})
        scene.decorate(
            rod({x - 1, y, LadderBack - 1.6f}, {x - 1, TerraceHeight + 2, LadderBack - 1.6f}, 0.2f, theme().wood) +
            rod({x + 1, y, LadderBack - 1.6f}, {x + 1, TerraceHeight + 2, LadderBack - 1.6f}, 0.2f, theme().wood));
    Prop& frame = scene.place("empDoorFinal", {}, {0, PassageSill, LadderBack - 1.4f}).untouchable();
    frame.place("doorFinal", props::door(PassageWidth, PassageHeight), {})
        .glides({0, -PassageHeight - 0.1f, 0})
        .untouchable();
    // The mark stands on the sill, in the opened way, and shows only once the door is down.
    ladders.zoom("templeUpEnterZoom", {0, PassageSill, LadderBack + 0.6f});

    // The second cylinder stands on a pillar beside the pumps, high enough to be seen over the basin from where the
    // pumps are worked; the touch on it takes it.
    constexpr float LedgeHeight = 7;
    const Spot ledge{-7.8f, y, LadderBack - 6};
    scene.decorate(block({3, LedgeHeight, 2.6f}, theme().stone) +
                       box({3.6f, 0.4f, 3.2f}, theme().trim, 0.1f).at(0, LedgeHeight - 0.2f),
                   ledge);
    Prop& carrier = scene.place("empButtonItemCyl2", {}, ledge.moved(0, LedgeHeight - PieceFoot + 0.02f, 0).tilted(90))
                        .untouchable();
    // Under the ledge's cover it answers no touch of its own; on a board it does.
    Prop& piece = carrier.place("item_buttonCyl2", cylinderPiece(), {})
                      .item(Level::itemKinds[Level::Items::Cylinder2])
                      .touchShape();
    scene.place("fakeMesh", {}, ledge.moved(0, LedgeHeight + 0.5f, 0)).touch({2, 2, 2}).from(ladders);
    props::pot(scene, "pot11", {8, y, HallBack + 10}).from(ladders);
    props::pot(scene, "pot44", {-9, y, HallBack + 8}).from(ladders);
    return piece;
}

void buildTerrace(Scene& scene) {
    const float y = TerraceHeight + 0.85f;
    scene.decorate(block({60, 2, 50}, theme().stone).at(0, y - 2, LadderBack + 24) +
                   buildings::paving(60, 50).at(0, y + 0.02f, LadderBack + 24));
    View& up = scene.view("camTempleUpEnter", {0, y, LadderBack + 4}, {0, y + 8, LadderBack + 34});
    episode2::portal(up, {0, y, LadderBack + 36});
    // Once the key is in, the light across the ring is what a player taps to step through, wherever on it.
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(up).touchShape();
    scene.decorate(
        (episode2::column(16).at(14, y, LadderBack + 30) + episode2::waterfall(6, 20).at(26, y, LadderBack + 44))
            .withMirror());
    props::pot(scene, "pot54", {-10, y, LadderBack + 12}).from(up);
    props::pot(scene, "pot49", {11, y, LadderBack + 14}).from(up);
}

} // namespace

template <>
void buildLevelScene<26>() {
    Scene scene(26, Level::bindings, Level::zooms, episode2::jungle);
    buildLand(scene);
    View& start = buildShore(scene);
    buildFront(scene);
    View& front = buildFrontDoor(scene, start);
    View& left = buildSideDoor(scene, start, -1, "Left", Level::slidersACorrectMins, Level::slidersACorrectMaxes);
    View& right = buildSideDoor(scene, start, 1, "Right", Level::slidersBCorrectMins, Level::slidersBCorrectMaxes);
    Prop& cylinder = buildLeftChamber(scene, left);
    Prop& cube = buildRightChamber(scene, right);
    const View* inner = nullptr;
    View& middle = buildHall(scene, front, inner);
    Prop& secondCylinder = buildLadderHall(scene, middle);
    // A piece stood on a board hides much of its stone, so a touch on the piece answers for the stone.
    for (Prop* piece : {&cube, &cylinder}) piece->alsoFrom(front).alsoFrom(*inner);
    secondCylinder.from({&front, inner});
    buildTerrace(scene);
    scene.unseen({"Cube", "Empty"});
    scene.finish();
}

} // namespace tolvane
