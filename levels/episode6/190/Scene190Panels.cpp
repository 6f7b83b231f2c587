/*
 * Builds the shuttered stands for the sliding number panels and the counter panels, and the
 * keyhole gate whose door carries counter panel 3. A public function picks its rules from Level190
 * by a number from 1 to 3, makes the stand or gate, then hangs tiles or buttons on the panel.
 * Parts added with place() are named after the panel id, so code that finds them by name relies on
 * these spellings; decorate() adds nameless ornament. On a panel, negative z points towards the
 * viewer.
 */
#include "levels/episode6/190/Scene190.h"

#include <algorithm>

// The number panels and the counter panels.
namespace tolvane::scene190 {
namespace {

using namespace solids;

constexpr Vec2 CounterPanelSize{8, 12.4f};
constexpr Color Blank = Color::hex(0x64729a);

/// The first stand of each row is open from the start: its shutter is rolled up on top.
props::Stand shutteredStand(Place& place, const std::string& id, const Spot& spot, Vec2 size) {
    const std::string door = "PuzzleDoor" + id;
    // The test reads the last character alone, so A1 and B1 are open. An open stand gets an empty
    // door name, and the rolled shutter below takes the real one.
    const bool open = id.ends_with('1');
    const props::Stand stand = props::stand(
        place, {"PuzzleStand" + id, "PuzzleSlab" + id, "panel" + id, "cam" + id, open ? "" : door}, spot, size);
    const float half = size.x / 2 + 0.5f;
    if (open) stand.panel.place(door, rod({-half, 0, 0}, {half, 0, 0}, 0.45f, Copper, 8), {0, size.y / 2 + 0.9f, 1});
    return stand;
}

/// Its tiles come a little way out of the panel to pass each other.
Prop& tileFrame(Prop& panel, const std::string& id, const Spot& spot) {
    return panel.place(id + "Frame", {}, spot).orient(Vec3::down, towardsViewer).unit(32);
}

Shape countBadge(int count) {
    return disc(0.62f, 0.04f,
                count == 0   ? Salt.shaded(0.8f)
                : count == 1 ? Color::hex(0x8fc4f4)
                             : Cobalt) +
           glyphs::numeral(count, count == 2 ? Salt : theme().panel).scaled(0.8f).at(0, 0, -0.04f);
}

/// The board as it must end, in a frame with a tick.
Shape goalDiagram(const Level190::CounterPanel& rules) {
    // The board spans 2.8 units whatever its width, so a width of 2 gives a pitch of 1.4. The
    // division by 1.35 below then scales a 1.1 plate to about 1.14, which leaves a gap between
    // cells.
    const float pitch = 2.8f / float(rules.width);
    Shape diagram = rim(rectangle(3.3f, 3.3f, 0.2f), 0.07f, 0.04f, shining(Energy));
    for (int cell = 0; cell < int(rules.targets.size()); ++cell) {
        const int target = rules.targets[cell];
        const Shape face = target < 0 ? plate(1.1f, 1.1f, 0.04f, Blank, 0) : countBadge(target);
        diagram += face.scaled(pitch / 1.35f).at(Spot(gridCell(cell, rules.width, rules.width, {pitch, pitch})));
    }
    return diagram + (disc(0.36f, 0.1f, shining(Energy)) + glyphs::check(theme().panel).scaled(0.45f).at(0, 0, -0.1f))
                         .at(-1.55f, 1.6f);
}

/// A lit edge, and a tag that says what a tile gains by coming here.
Shape markedCell(float size) {
    const Shape text = glyphs::row({glyphs::sign('+', theme().panel), glyphs::numeral(1, theme().panel)}, 0.8f);
    const Shape tag =
        plate(rectangle(0.95f, 0.52f, 0.1f), 0.05f, shining(Energy), 0) + text.scaled(0.42f).at(0, 0, -0.05f);
    return rim(rectangle(size + 0.4f, size + 0.4f, 0.2f), 0.15f, 0.1f, shining(Energy)) +
           tag.at(0, size / 2 + 0.08f, -0.3f);
}

void placeCounterTiles(Prop& panel, const std::string& id, const Level190::CounterPanel& rules) {
    // Width 2 gives tiles of 2.45 that span 5.35 in all, width 3 gives tiles of 1.75 that span
    // 6.15. A width of 4 would span 8.35 and overrun the panel's 8.
    const float pitch = rules.width == 2 ? 2.9f : 2.2f, size = pitch - 0.45f;
    const Outline square = rectangle(size, size, 0.15f);
    Prop& frame = tileFrame(panel, id, {0, 2.45f});
    for (int i = 0; i < int(rules.values.size()); ++i) {
        const Spot cell = gridCell(i, rules.width, rules.width, {pitch, pitch});
        frame.decorate(props::tileBed(square), cell);
        if (std::ranges::count(rules.markedCells, i)) frame.decorate(markedCell(size), cell);

        const std::string name = numbered(id + "Tile", i);
        // The gap still gets a name with its own index, so tile numbers equal cell numbers
        // throughout.
        if (!rules.values[i]) {
            frame.place(name, plate(square, props::TileDepth, Blank), cell);
            continue;
        }
        // The badges for the counts from 0 to HighestCount all lie at one spot on the tile, so
        // they overlap unless a single one is visible.
        Prop& tile = frame.place(name, props::tile(square), cell);
        for (int count = 0; count <= Level190::HighestCount; ++count)
            tile.place(numbered(name + "Dot", count), countBadge(count).scaled(size / 1.85f),
                       {0, 0, -props::TileDepth});
    }
}

void placeCounterPuzzle(Prop& panel, int number) {
    // The array is a temporary but holds pointers, so the reference outlives it. The index is
    // unchecked: a number outside 1 to 3 is undefined behaviour.
    const Level190::CounterPanel& rules = *std::array{&Level190::B1, &Level190::B2, &Level190::B3}[number - 1];
    const std::string id = numbered("B", number);
    placeCounterTiles(panel, id, rules);
    panel.decorate(goalDiagram(rules), {-2, -2.85f});

    const auto button = [&](int index, Vec2 at, float radius, const Shape& sign) {
        panel.place(numbered(id + "BFrame", index), props::buttonFrame(radius), at)
            .place(numbered(id + "Button", index), props::button(radius, sign));
    };
    // The darkened tile between the arrows is the one that they move.
    constexpr Vec2 Pad{1.8f, -3.5f};
    panel.decorate(props::tile(0.85f).shape.shaded(1 + TileShade * 0.75f).scaled({1, 1, 0.3f}), Pad);
    // Degrees count from the top, so the arrows run up, left, right, down. Their place in this
    // list is their button index, and the reset button takes the next index, ResetCounts.
    constexpr float Headings[] = {0, 270, 90, 180};
    for (int move = 0; move < Level190::ResetCounts; ++move)
        button(move, Pad + onCircle(1.25f, Headings[move]), 0.56f,
               glyphs::arrow(theme().panel).scaled(0.7f).rolled(Headings[move]));
    button(Level190::ResetCounts, {-1.4f, -5.3f}, 0.48f, glyphs::numeral(0, theme().panel).scaled(0.55f));
    panel.decorate(glyphs::turnArrow().scaled(0.75f), {-2.6f, -5.3f});
}

} // namespace

Shape sumsSign(Paint paint) {
    return glyphs::row({glyphs::sign('+', paint), glyphs::sign('-', paint)}, 1);
}

// The slots lie so that every equation reads to the right or downwards.
View& buildNumberStand(Place& place, int number, const Spot& spot) {
    constexpr float Pitch = 2.6f, TileSize = 1.6f;
    const Level190::NumberPanel& rules = *std::array{&Level190::A1, &Level190::A2, &Level190::A3}[number - 1];
    const std::string id = numbered("A", number);
    const int rows = int(rules.numbers.size()) / 2;
    // Slots count row by row from the top if the last equation lists them in rising order. If it
    // lists 4, 2, 0, the y pitch is negated, so that slot 4 lies on top and the equation still
    // reads downwards. There must be at least one equation.
    const bool bottomUp = !std::ranges::is_sorted(rules.equations.back().slots);
    // The shift of half a pitch left and up frees a column and a row for the results. Slots lie at
    // x = -2.6 and 0, results at 2.6.
    const auto slotAt = [&](int slot) {
        return gridCell(slot, 2, rows, {Pitch, bottomUp ? -Pitch : Pitch}) + Vec2{-Pitch / 2, Pitch / 2};
    };

    const props::Stand stand = shutteredStand(place, id, spot, {3 * Pitch, float(rows + 1) * Pitch});
    Prop& frame = tileFrame(stand.panel, id, {});
    for (int i = 0; i < 2 * rows; ++i) {
        frame.decorate(props::tileBed(rectangle(TileSize, TileSize)), slotAt(i));
        frame.place(numbered(id + "Tile", i),
                    props::tile(TileSize, glyphs::numeral(rules.numbers[i], props::tileInk())), slotAt(i));
    }
    for (const Level190::Equation& equation : rules.equations) {
        // The first two slots set the direction, so an equation needs at least two, evenly spaced.
        // Slots at x = -2.6 and 0 put the operation at -1.3, the equals sign at 1.3 and the result
        // at 2.6.
        const Vec2 step = slotAt(equation.slots[1]) - slotAt(equation.slots[0]);
        for (int slot : equation.slots)
            frame.decorate(glyphs::sign(slot == equation.slots.back() ? '=' : equation.operation).scaled(0.62f),
                           slotAt(slot) + step / 2);
        frame.decorate(ring(0.72f, 0.8f, 0.05f, shining(Energy)) +
                           glyphs::numeral(equation.result, shining(Energy)).scaled(0.9f),
                       slotAt(equation.slots.back()) + step);
    }
    return stand.view;
}

View& buildCounterStand(Place& place, int number, const Spot& spot) {
    const props::Stand stand = shutteredStand(place, numbered("B", number), spot, CounterPanelSize);
    placeCounterPuzzle(stand.panel, number);
    return stand.view;
}

View& buildCounterDoor(Place& place, const Spot& spot) {
    constexpr Spot Face{0, 12.5f, -2.9f};
    constexpr Vec2 Casing = CounterPanelSize + Vec2{1, 1};
    Prop& gate = place.place("BigStandB3", keyholeGate(), spot);
    // The view belongs to the gate, so it stays put while the door glides. The panel and the
    // shutter are children of the door and travel with it.
    View& view = gate.closeUp("camB3", CounterPanelSize + Vec2{1.3f, 1.3f}, Face);
    Prop& door = gate.place("BigPanelB3", keyholeDoor()).glides(DoorTravel);
    door.decorate(box({Casing.x, Casing.y, 2.2f}, Salt), Face.moved(0, 0, 1.3f));
    placeCounterPuzzle(door.place("panelB3", props::panel(CounterPanelSize), Face), 3);

    const Shape shutter = rowOf(box({Casing.x, Casing.y / 7, 0.4f}, Copper, 0.1f), 7, {0, -Casing.y * 3 / 7, 0},
                                {0, Casing.y * 3 / 7, 0});
    // Sinking 19.5 from the face height of 12.5 takes the shutter's centre to -7 and its top edge
    // to about -0.3, just under the foot of the gate.
    door.place("PuzzleDoorB3", shutter + glyphs::padlock(theme().panel).scaled(2.4f).at(0, 0, -0.2f),
               Face.moved(0, 0, -0.8f))
        .glides({0, -19.5f, 0});
    return view;
}

} // namespace tolvane::scene190
