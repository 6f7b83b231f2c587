/*
 * Builds the screen that shows the notes of one level at a time, with a grid of level numbers
 * below them. The grid's shape follows from the number of levels played in the episode, and the
 * body's height follows from the grid. Note panels and number buttons are handed to `Menu`, which
 * is told the index of the number chosen.
 */
#include "core/Note.h"
#include "screens/menu/MenuParts.h"
#include "shell/menu/Widgets.h"

#include <algorithm>

namespace tolvane {

using namespace style;

namespace {

constexpr float NotePitch = NoteSize.y + 24, RowHeight = 124;

/// The numbers stand in rows of six, and an episode with a longer way has longer rows, so that they keep below the
/// notes.
struct Grid {
    int columns;
    Vec2 cellSize;
    float textSize;

    // The division rounds up. 11 numbers would need 4 columns and get the minimum of 6, 20 get 7,
    // and 24 get 8. From 8 columns on the cells are narrow enough to call for the smaller text.
    explicit Grid(int numbers) {
        constexpr int Rows = 3, FewestColumns = 6;
        columns = std::max(FewestColumns, (numbers + Rows - 1) / Rows);
        cellSize = {NoteSize.x / float(columns), RowHeight};
        textSize = columns > FewestColumns + 1 ? 38.0f : 50.0f;
    }
};

// A finger can glide along the numbers and leaf through the notes.
SceneObject& addNumber(SceneObject& numbers, const Grid& grid, Menu& menu, int index) {
    const Vec2 cell = grid.cellSize;
    // Index 8 in a grid of six columns is column 2 of row 1. Y is negative because the rows go
    // down from the upper left corner.
    const Place place{TopLeft, {float(index % grid.columns) * cell.x, -float(index / grid.columns) * cell.y}, cell};
    const std::string number = std::to_string(index + 1);
    SceneObject& button = shape(numbers, "Number" + number, place, Steel, CornerRadius).object();
    group(button, "Text").add<Text>(number, grid.textSize).blocksPointer = true;
    // The handler receives the index from 0, while the button shows it from 1.
    button.add<ResponsiveButton>().fnCallbacks = [&menu, index](SceneObject*) { menu.allNotesSelectLevel(index); };
    return button;
}

} // namespace

void buildNotesBrowser(SceneObject& canvas, Menu& menu) {
    SceneObject& screen = fill(canvas, "AllNotesScreen", Night).object();
    menu.allNotesScreen = &screen;
    screen.setActive(false);
    title(addHeader(screen, calls(menu, &Menu::allNotesBack)), "Title", "%allNotes%", {Center, {}, {600, 100}});

    const int levels = int(Menu::playedLevels().size());
    const Grid grid(levels);
    // Each pitch already includes a gap of 24, so the numbers start 36 below the last note.
    const float gridTop = Menu::NotesPerLevel * NotePitch + 12;
    // Counts the rows in use and not the three that `Grid` plans for: 11 levels in six columns
    // take 2 rows, or 248.
    const float gridHeight = float((levels + grid.columns - 1) / grid.columns) * RowHeight;
    // The shift centres the body between the header and a margin at the bottom edge.
    SceneObject& body =
        group(screen, "Body", {Center, {0, (Margin - HeaderHeight) / 2}, {NoteSize.x, gridTop + gridHeight}});
    for (int i = 0; i < Menu::NotesPerLevel; ++i)
        menu.allNotesArray[i] = &notePanel(body, "Note" + std::to_string(i + 1), below(float(i) * NotePitch, NoteSize));

    SceneObject& numbers = group(body, "Numbers", below(gridTop, {NoteSize.x, gridHeight}));
    for (int i = 0; i < levels; ++i) menu.allNotesLevelButtons.emplace_back(&addNumber(numbers, grid, menu, i));
}

} // namespace tolvane
