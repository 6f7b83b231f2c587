#include "core/Note.h"
#include "screens/menu/MenuParts.h"
#include "shell/menu/Widgets.h"

namespace tolvane {

using namespace style;

namespace {

constexpr int Columns = 6;
constexpr Vec2 CellSize{NoteSize.x / Columns, 124};
constexpr float NotePitch = NoteSize.y + 24;

// A finger can glide along the numbers and leaf through the notes.
SceneObject& addNumber(SceneObject& grid, Menu& menu, int index) {
    const Place place{TopLeft, {float(index % Columns) * CellSize.x, -float(index / Columns) * CellSize.y}, CellSize};
    const std::string number = std::to_string(index + 1);
    SceneObject& cell = shape(grid, "Number" + number, place, Steel, CornerRadius).object();
    group(cell, "Text").add<Text>(number, 50.0f).blocksPointer = true;
    cell.add<ResponsiveButton>().fnCallbacks = [&menu, index](SceneObject*) { menu.allNotesSelectLevel(index); };
    return cell;
}

} // namespace

void buildNotesBrowser(SceneObject& canvas, Menu& menu) {
    SceneObject& screen = fill(canvas, "AllNotesScreen", Night).object();
    menu.allNotesScreen = &screen;
    screen.setActive(false);
    title(addHeader(screen, calls(menu, &Menu::allNotesBack)), "Title", "%allNotes%", {Center, {}, {600, 100}});

    const int levels = int(Menu::playedLevels().size());
    const float gridTop = Menu::NotesPerLevel * NotePitch + 12;
    const float gridHeight = float((levels + Columns - 1) / Columns) * CellSize.y;
    SceneObject& body =
        group(screen, "Body", {Center, {0, (Margin - HeaderHeight) / 2}, {NoteSize.x, gridTop + gridHeight}});
    for (int i = 0; i < Menu::NotesPerLevel; ++i)
        menu.allNotesArray[i] = &notePanel(body, "Note" + std::to_string(i + 1), below(float(i) * NotePitch, NoteSize));

    SceneObject& grid = group(body, "Numbers", below(gridTop, {NoteSize.x, gridHeight}));
    for (int i = 0; i < levels; ++i) menu.allNotesLevelButtons.emplace_back(&addNumber(grid, menu, i));
}

} // namespace tolvane
