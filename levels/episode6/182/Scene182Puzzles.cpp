#include "levels/episode6/182/Scene182.h"
#include "scenery/Reveal.h"
#include "scenery/world/Weathering.h"

// The dot panels, the laser's board, and the ships with their cubes.
namespace tolvane::harbour {
namespace {

using namespace solids;
using Move = Level182::Move;

constexpr float TileSize = 1.75f, DotPitch = 0.48f;
constexpr Vec2 SlotPitch{2.1f, 2.7f}, BoardCentre{0, 1.6f};

constexpr const int* SelectedTiles[] = {&Level182::A1Selected, &Level182::A2Selected, &Level182::A3Selected};
constexpr const int* LiftedCubes[] = {&Level182::B1Selected, &Level182::B2Selected, &Level182::B3Selected};

Model resetButton() {
    return props::button(0.55f, glyphs::turnArrow(false, theme().panel).scaled(0.72f));
}

// Dot panels

Vec2 dotPlace(int dot) {
    return gridCell(dot, 3, 3, {DotPitch, DotPitch});
}

Shape dotFace(int sum, Paint paint) {
    Shape face;
    for (int dot : Level182::dotsMapping[sum]) face += disc(0.18f, 0.04f, paint, 10).at(Spot(dotPlace(dot)));
    return face;
}

Vec2 slotPlace(const Level182::DotRules& rules, int slot) {
    return BoardCentre + gridCell(slot, rules.columns, Level182::DotRows, SlotPitch);
}

/// The lines between the rows with their tolls, the least and the most that a tile can show, and beside each goal slot
/// the face that belongs on it.
Shape dotBoard(const Level182::DotRules& rules) {
    Shape board;
    for (int line = 0; line < Level182::DotRows - 1; ++line) {
        const int gain = Level182::crossingGains[line];
        const Color color = gain > 0 ? Cream : theme().blossom;
        const Shape toll =
            glyphs::row({glyphs::sign(gain > 0 ? '+' : '-', color), glyphs::numeral(std::abs(gain), color)}, 0.9f);
        const Shape bothWays = glyphs::triangle(color).scaled(0.3f).at(0, 0.2f);
        const Shape wing =
            plate(2.4f, 0.06f, 0.03f, color, 0).at(2.1f, 0) + (bothWays + bothWays.rolled(180)).at(1.2f, 0);
        board += (toll.scaled(0.6f) + wing.withMirror()).at(0, BoardCentre.y + SlotPitch.y * (0.5f - float(line)));
    }

    const Shape limit = plate(0.08f, 0.5f, 0.04f, theme().metal, 0).at(1.2f, 0).withMirror();
    board +=
        (limit + rowOf(disc(0.06f, 0.04f, theme().metal, 6), Level182::MostDots - 1, {-0.93f, 0, 0}, {0.93f, 0, 0}) +
         glyphs::row({glyphs::numeral(0), glyphs::numeral(Level182::MostDots)}, 6.6f).scaled(0.5f))
            .at(0, 5.9f);

    const Paint lit = shining(Energy);
    for (const auto& [slot, sum] : rules.goal) {
        const float side = rules.columns > 1 && slot % 2 == 0 ? -1 : 1;
        const Shape wanted =
            (rim(rectangle(TileSize, TileSize, 0.15f), 0.08f, 0.04f, lit) + dotFace(sum, lit)).scaled(0.68f);
        board += (rim(rectangle(TileSize + 0.26f, TileSize + 0.26f, 0.2f), 0.06f, 0.04f, lit) +
                  plate(0.3f, 0.07f, 0.04f, lit, 0).at(side * 1.13f, 0) + wanted.at(side * 1.85f, 0))
                     .at(Spot(slotPlace(rules, slot)));
    }
    return board;
}

void buildTile(Prop& panel, const std::string& name, const std::string& dotPrefix, const Spot& place) {
    Prop& tile = panel.place(
        name,
        props::tile(TileSize, dotFace(Level182::MostDots, theme().ink.shaded(0.93f)).scaled({0.98f, 0.98f, 0.15f})),
        place);
    for (int dot = 0; dot < Level182::MostDots; ++dot)
        tile.place(numbered(dotPrefix, dot), disc(0.19f, 0.07f, props::tileInk(), 10),
                   Spot(dotPlace(dot)).moved(0, 0, -props::TileDepth))
            .castsNoShadow();
}

void buildDotButtons(Prop& panel, const std::string& prefix, const Level182::DotRules& rules) {
    constexpr Vec2 Cross{0, -4.25f}, Reset{2.75f, -5.45f};
    constexpr float Bearings[] = {270, 0, 180, 90};
    for (int i = 0; i < std::ssize(rules.buttons); ++i) {
        const Move move = rules.buttons[i];
        const bool resets = move == Move::Reset;
        const float bearing = resets ? 0 : Bearings[int(move)];
        const Vec2 place = resets ? Reset : Cross + onCircle(1.15f, bearing);
        const Model button =
            resets ? resetButton() : props::button(0.6f, glyphs::triangle(theme().panel).scaled(0.6f).rolled(bearing));
        Prop& prop = panel.place(numbered(prefix + "Button_", i), button, place);
        const std::string& path = prop.path();
        panel.place(path.substr(0, path.rfind('.')), props::buttonFrame(resets ? 0.55f : 0.6f), place);
    }
}

// The laser

/// A lamp for each time that the beam must come onto a target.
void buildHitLamps(Prop& board, int target, const Spot& spot) {
    const int hits = Level182::requiredHits[target];
    for (int hit = 0; hit < hits; ++hit) {
        const Spot place = spot.moved(gridCell(hit, hits, 1, {2.3f, 0}).x, 0);
        board.decorate(ring(0.75f, 1, 0.2f, Cream, 12), place);
        showWhile(board.attach("Lamp", disc(0.8f, 0.25f, shining(Energy), 12), place), Level182::LaserCurrent[target],
                  2 * hit + 1);
    }
}

// Ships

constexpr float CubeSize = 1.2f;
constexpr Vec2 CubePitch{1.75f, 1.3f}, ShellSize{8, 13.4f};
constexpr Vec3 ShellCentre{0, 12.5f, -7.4f};
constexpr float StackFoot = -3.25f, LedgeY = -5.1f;

/// A sun on one side and a moon on the other.
Shape cubeFace(int turn) {
    return plate(rectangle(CubeSize, CubeSize, 0.1f), 0.05f, turn ? Coral : Cream, 0) +
           glyphs::symbol(turn ? 5 : 13, turn ? Cream : Navy).scaled(0.85f).at(0, 0, -0.05f);
}

Shape cube() {
    const auto half = [](int turn) {
        return plate(rectangle(CubeSize, CubeSize, 0.1f), CubeSize / 2 - 0.05f, turn ? Coral : Cream, 0) +
               cubeFace(turn).at(0, 0, 0.05f - CubeSize / 2);
    };
    return half(0) + half(1).yawed(180);
}

int columnsOf(const Level182::StackRules& rules) {
    return int(rules.goal.size()) / rules.height;
}

/// From the middle of the shelf on which the stacks stand.
Vec2 stackPlace(const Level182::StackRules& rules, int slot) {
    return {gridCell(slot / rules.height, columnsOf(rules), 1, CubePitch).x,
            CubePitch.y * (float(slot % rules.height) + 0.5f)};
}

Shape stackGoal(const Level182::StackRules& rules) {
    const float width = CubePitch.x * float(columnsOf(rules)) + 0.6f;
    Shape goal = rim(rectangle(width, 6, 0.4f), 0.14f, 0.05f, shining(Energy)).at(0, 2.6f) +
                 glyphs::check(shining(Energy)).scaled(1.8f).at(width / 2 + 1.5f, 2.6f);
    for (int slot = 0; slot < std::ssize(rules.goal); ++slot)
        if (rules.goal[slot] != Level182::Empty) goal += cubeFace(rules.goal[slot]).at(Spot(stackPlace(rules, slot)));
    return goal.scaled(0.46f);
}

/// A cube comes down on a stack, and both are turned over.
Shape stackRule() {
    const Shape before =
        cubeFace(0).at(0, 1.7f) + glyphs::arrow().rolled(180).scaled(0.9f).at(0, 0.45f) + cubeFace(1).at(0, -0.8f);
    const Shape after = cubeFace(1).at(0, 0.5f) + cubeFace(0).at(0, -0.8f);
    return (before.at(-1.6f, 0) + glyphs::sign('=').at(0, -0.2f) + after.at(1.6f, 0)).at(0, -0.4f).scaled(0.5f);
}

void buildStacks(Prop& shell, int index) {
    const Level182::StackRules& rules = Level182::stackRules[index];
    const std::string prefix = numbered("B", index + 1);
    // A cube stands a little out from its lane, so that its corners pass clear of the lane as it turns about its
    // upright.
    constexpr float Standoff = CubeSize * 0.75f;
    const auto spotOf = [&](int slot) { return Spot(stackPlace(rules, slot)).moved(0, StackFoot, -Standoff); };

    Prop& slots = shell.place(prefix + "ResetPos");
    for (int slot = 0; slot < std::ssize(rules.goal); ++slot)
        slots.place(index == 0 ? numbered("B1Position_", slot) : numbered(prefix + "Pos_", slot, 2), {}, spotOf(slot));
    for (int i = 0; i < std::ssize(rules.startSlots); ++i) {
        const Shape frame = rim(rectangle(CubeSize + 0.3f, CubeSize + 0.3f, 0.2f), 0.15f, 0.7f, shining(Energy));
        // A touch on a cube goes through to its stack.
        Prop& piece = shell.place(numbered(prefix + "Cube_", i), cube(), spotOf(rules.startSlots[i])).untouchable();
        showWhile(piece.attach("Lifted", frame + frame.tilted(180)), *LiftedCubes[index], i, i);
    }

    const float height = CubePitch.y * float(rules.height) + 0.2f;
    const Outline lane = rectangle(1.6f, height, 0.15f);
    const Shape column = plate(lane, 0.03f, theme().panel.shaded(0.55f), 0) + rim(lane, 0.08f, 0.12f, Accent) +
                         plate(1.6f, 0.25f, 1, Accent).at(0, -height / 2);
    // A stack is touched anywhere on its lane or on the cubes that stand out in front of it, which stand on its foot:
    // the room for them is as wide as they are and starts above the foot, and reaches over neither the lanes beside it
    // nor what lies below it.
    const float reach = Standoff + CubeSize / 2 + 0.1f;
    for (int i = 0; i < columnsOf(rules); ++i)
        shell
            .place(numbered(prefix + "Col_", i), column,
                   {stackPlace(rules, i * rules.height).x, StackFoot + height / 2 - 0.1f})
            .touchShape()
            .touch({CubeSize, height - 0.25f, reach}, {0, 0.125f, -reach / 2});

    shell.decorate(stackGoal(rules), {0, index == 0 ? 3.3f : 3.9f});
    shell.decorate(stackRule(), {-0.35f, LedgeY});
    shell.place(prefix + "ResetFrame", props::buttonFrame(0.55f), {-2.9f, LedgeY})
        .place(prefix + "Reset", resetButton());
}

Shape shipLeg(Color color) {
    const Shape fin = plate({{4, 5}, {8.2f, 3}, {9.6f, 0}, {10.4f, 7}, {9, 14}, {5.5f, 20}}, 0.5f, color, 0.2f);
    return fin + fin.scaled({1, 1, -1}) + cone(8, 1.5f, 0.6f, 1, theme().metal).at(9.5f, 0);
}

/// A plump rocket with a bay in its belly, and its number in its porthole.
Shape shipHull(int index, Color color) {
    Shape hull = lathe(14, {{0, 3.5f}, {4.4f, 3.5f}, {6.2f, 9}, {7, 17}, {6.8f, 28}, {5.6f, 41}}, Cream) +
                 lathe(14, {{5.7f, 41}, {3.9f, 50}, {1.8f, 56}, {0, 60}}, color) +
                 cone(10, 3.6f, 2.4f, 2.4f, Navy).at(0, 1.2f) + rod({0, 59, 0}, {0, 64, 0}, 0.15f, theme().metal) +
                 shipLeg(color).yawed(-90);
    hull += box({ShellSize.x + 1.8f, ShellSize.y + 1.8f, 5}, color, 0.4f).at(ShellCentre + Vec3{0, 0, 2.6f});
    const Shape porthole = ring(2, 2.8f, 1.6f, Navy, 14) + disc(2.1f, 1.3f, shining(buildings::Lamplight), 14) +
                           glyphs::tally(index + 1, Navy).scaled(2.2f).at(0, 0, -1.3f);
    return hull + porthole.tilted(5).at(0, 27, -5.6f);
}

/// A tray that covers the bay, and comes down as a ramp.
Shape shipDoor(Color color) {
    const Outline outline = rectangle(ShellSize.x + 1.4f, ShellSize.y + 1.4f, 0.5f);
    const Shape tread = plate(ShellSize.x - 1.5f, 0.3f, 0.15f, Cream).yawed(180);
    return rim(outline, 0.3f, 1.3f, color) +
           box({ShellSize.x + 1, ShellSize.y + 1, 0.3f}, color.shaded(1.15f)).at(0, 0, -1.3f) +
           rim(inset(outline, 0.8f), 0.2f, 0.1f, Cream).at(0, 0, -1.45f) +
           glyphs::padlock(Cream).scaled(3).at(0, 0, -1.45f) + rowOf(tread, 7, {0, -6, -1.15f}, {0, 6, -1.15f});
}

void buildLocker(Prop& shell, Vec2 place) {
    const Outline hatch = rectangle(2.1f, 2.6f, 0.2f);
    shell.decorate(props::tileBed(hatch), place);
    // Touched on itself, as large as the hatch: the usual room round a note reached up over the stacks.
    shell.place("note2", props::note(), Spot(place).moved(0, -0.05f, -0.1f)).untouchable().touchShape();
    const Shape door = plate(rectangle(2.25f, 2.75f, 0.2f), 0.3f, theme().panel.shaded(1.25f)) +
                       plate(hatch, 0.01f, theme().panel, 0).yawed(180) + disc(0.16f, 0.45f, Accent, 8).at(0, 0.95f) +
                       props::noteSign().scaled(0.6f).at(0, -0.1f, -0.3f);
    // It opens like a cupboard's door, inwards over the panel, and away from the buttons below.
    shell.place("note2Door", touchable(door), Spot(place).moved(0, 0, -0.1f)).swings(100, Vec3::up, {-1.12f, 0, 0});
}

void buildKeyWell(Prop& shell, Vec2 place) {
    shell.decorate(plate(polygon(6, 1.25f), 0.04f, theme().panel.shaded(0.5f), 0) +
                       rim(polygon(6, 1.4f), 0.15f, 0.2f, theme().metal) +
                       glyphs::symbol(19, theme().metal).scaled(1.2f).at(0, 0, -0.04f),
                   place);
    shell.place("PortalKeyPickup", props::portalKey(), Spot(place).moved(0, 0, 0.8f))
        .item(keyPose())
        .glides({-0.2f, 0.4f, -2})
        // Touched on itself: the usual room round a key reached over the feet of the stacks above it.
        .untouchable()
        .touchShape();
}

} // namespace

props::Stand buildDotPanel(View& from, int index, const Spot& spot) {
    const Level182::DotRules& rules = Level182::dotRules[index];
    const std::string prefix = numbered("A", index + 1);
    const props::Stand stand =
        props::stand(from, {prefix + "Stand", prefix + "Slab", prefix + "Panel", "cam" + prefix}, spot, {7.6f, 13});
    from.zoom("zoom" + prefix);
    // At this scale the eye can follow a tile from slot to slot.
    Prop& panel = stand.panel.unit(24);

    panel.decorate(dotBoard(rules));
    // A tile slides straight from slot to slot, so it rides a little above the board, clear of the grooves that it
    // crosses; each slot stands where its tile rides, with its groove down on the board.
    constexpr float Ride = 0.04f;
    const auto tilePlace = [&](int slot) { return Spot(slotPlace(rules, slot)).moved(0, 0, -Ride); };
    for (int slot = 0; slot < rules.columns * Level182::DotRows; ++slot)
        panel.place(numbered(prefix + "Pos_", slot),
                    props::tileBed(rectangle(TileSize, TileSize, 0.15f)).at(0, 0, Ride), tilePlace(slot));
    for (int i = 0; i < std::ssize(rules.start); ++i) {
        const bool alone = rules.start.size() == 1;
        const std::string number = alone ? "" : std::to_string(i + 1), name = prefix + "Tile" + number;
        buildTile(panel, name, prefix + "_Num" + number + "_", tilePlace(rules.start[i].slot));
        const Shape frame = rim(rectangle(TileSize + 0.1f, TileSize + 0.1f, 0.2f), 0.2f, 0.32f, shining(Coral));
        if (!alone) showWhile(from.scene()[name].attach("Selected", frame), *SelectedTiles[index], i, i);
    }
    buildDotButtons(panel, prefix, rules);
    return stand;
}

Shape laserTarget() {
    return disc(3, 0.5f, Cream) + ring(1.5f, 2.3f, 0.56f, Coral) + disc(0.7f, 0.56f, Coral);
}

void buildLaser(View& from, Vec3 spot) {
    constexpr float Height = 9;
    constexpr Vec2 Targets[] = {{-5, 12}, {5, 5}, {-5, -6}}, Board{24, 33};
    Scene& scene = from.scene();
    Prop& platform = from.place("LaserPlatform",
                                prism(12, 4.5f, 0.8f, Navy) +
                                    striped(12, {{2.6f, 0.8f}, {1.2f, 5}, {1, 6.6f}, {2, 7.6f}, {0, 7.6f}}, Coral),
                                spot);
    platform.place("LaserBall", ball(1.6f, Accent, 2) + props::emitter(1.1f).at(0, 0, 2.2f), {0, Height})
        .place("laserBeam", props::laser(Energy, 0.14f), {0, 0, 3})
        .castsNoShadow();
    // Tilted down, so that the emitter shows whole above the buttons along the foot of the screen.
    scene.view("camLaser", platform.world(Spot(0, Height + 7, -9.5f).tilted(10)));
    from.zoomArea("zoomLaser", platform.world({0, 6, -1}), {8, 12, 6});
    scene.via("camA3Cinema", platform.world({7, 14, -15}).position, platform.world({0, 11, 25}).position);

    const Shape mast = buildings::pylon(24, 7, Cream).at(8, -36, 3.5f).withMirror();
    Prop& board = platform.place(
        "LaserPanel",
        (props::panel(Board) + box({Board.x + 2.4f, Board.y + 2.4f, 2}, Coral, 0.5f).at(0, 0, 1.2f)).at(0, 3) + mast,
        {0, Height, BoardDistance});
    board.touch({Board.x, Board.y, 0.2f}, {0, 3, 0.1f}).from({});
    for (int i = 0; i < 3; ++i) {
        const Spot place = Targets[i];
        board.place(numbered("LaserTarget_", i), laserTarget(), place.moved(0, 0, -0.9f)).touchShape().from({});
        board.decorate(disc(3.3f, 0.9f, theme().metal), place);
        buildHitLamps(board, i, place.moved(0, -5));
        // A tick comes up from behind the target, and stays bright while its stem darkens.
        board.place(numbered("LaserTargetBase_", i), plate(0.8f, 4, 0.2f, theme().metal), place)
            .glides({0, 4.9f, 0})
            .attach("Tick", disc(1.8f, 0.4f, shining(Energy)) + glyphs::check(Navy).scaled(2.3f).at(0, 0, -0.4f),
                    {0, 0.3f});
    }
}

void buildShip(View& from, int index, const Spot& spot) {
    constexpr Color Liveries[] = {Coral, Navy, Color::hex(0x3f8f8c)};
    constexpr Vec2 Hatch{2.55f, LedgeY};
    const Color color = Liveries[index];
    const std::string name = numbered("B", index + 1);
    Prop& ship = from.place("SpaceShip" + name, shipHull(index, color), spot);
    for (int leg = 1; leg <= 2; ++leg) {
        const Shape shape = shipLeg(color).yawed(leg == 1 ? 20 : 160);
        if (index == 1)
            ship.place(numbered("ShipLeg", leg), shape);
        else
            ship.decorate(shape);
    }
    ship.place("ShipDoor" + name, shipDoor(color), ShellCentre)
        .swings(-104, Vec3::right, {0, -ShellSize.y / 2 - 0.9f, 0});

    // The cubes turn about their z axis, which stands upright: the cubes of a stack turn round together without
    // touching, and show their backs.
    Prop& shell = ship.place(name + "Shell", props::panel(ShellSize), ShellCentre).orient(Vec3::forward, Vec3::up);
    shell.closeUp("cam" + name, ShellSize + Vec2{1.2f, 1.2f});
    from.zoom("zoom" + name);
    buildStacks(shell, index);
    if (index == 1) buildLocker(shell, Hatch);
    if (index == 2) buildKeyWell(shell, Hatch);
}

} // namespace tolvane::harbour
