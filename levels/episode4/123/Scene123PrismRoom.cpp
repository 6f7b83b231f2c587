#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// The room behind the right door: three boards of three-sided prisms, each prism with one, two and three pips on its
// three faces, and under them buttons that turn a few prisms a face on or back. Over each prism the board shows in
// pips the face that must stand at its top. The second board rises when the first is solved, the third when the
// second is, and then the second's panel slides aside from the water key behind it.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float H = Layout::AcroHeight, DoorX = Layout::DoorX, DoorZ = Layout::DoorZ;
/// The room lies beyond the right door, its three boards on its far wall.
constexpr float RoomX = DoorX + 22, BoardsZ = DoorZ, BoardPitch = 19, BoardY = 9;
/// The prisms of a board share the width of six; a board of fewer has larger ones, whose pips read from further.
constexpr float PrismRow = 15.6f, ButtonPitch = 3, Sunk = 19;
/// Buttons stand in rows of four, each over a strip of slots, one a prism, filled where the button turns that prism.
constexpr int ButtonsPerRow = 4;
/// The slots stand as far apart as a strip no wider than a button's share of its row allows.
constexpr float SlotStrip = 2.5f, WidestSlotPitch = 0.6f;

/// A face's pips: `count` gold dots in a row along a line through `middle` that runs `along`, as large as a face's
/// field of a prism this large takes them.
Shape pipRow(int count, Vec2 middle, Vec2 along, float radius, float depth) {
    const float dot = 0.115f * radius, pitch = 0.27f * radius;
    Shape row;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = middle + along * (pitch * (float(i) - float(count - 1) / 2));
        row += disc(dot, 0.1f, shining(Gold), 12).at(at.x, at.y, depth);
    }
    return row;
}

/// A prism seen end on: a triangle of dark lacquer with its flat face up and, on its end, a row of gold pips along
/// each face: one along the face at the top, and a turn on by a third brings the face of two pips to the top, another
/// the face of three.
Model prismModel(float size) {
    const float r = size / 2;
    Shape shape = plate(polygon(3, r), 0.8f, shining(Lacquer)).rolled(180);
    // Bronze lines from the middle to the corners, whose bearings these are, part the end into the faces' fields.
    for (const float corner : {60.0f, 180.0f, 300.0f})
        shape += stroke({{0, 0}, polar(r * 0.92f, corner)}, 0.09f, 0.1f, shining(Bronze)).at(0, 0, -0.82f);
    for (int face = 0; face < 3; ++face) {
        // Face k is the one at the top after k turns on, each a third of a turn clockwise, so it stands k thirds
        // back from the top.
        const float toward = -120 * float(face);
        shape += pipRow(face + 1, polar(r * 0.33f, toward), polar(1, toward + 90), r, -0.85f);
    }
    return {shape};
}

Prop& buildBoard(Scene& scene, View& room, int number) {
    const L::PrismBoard& board = L::prismBoards[number];
    const int prisms = int(board.targets.size()), buttons = int(board.steps.size());
    const std::string n = std::to_string(number + 1);
    const float z = BoardsZ + BoardPitch * float(number - 1);
    const Vec3 at = ahead(RoomX + 8, H, z);
    View& close = scene.view("camShapes" + n, ahead(RoomX - 12, H, z), at + Vec3{0, BoardY, 0});
    const Spot spot = Spot(at).seenFrom(close.eye());
    room.zoom("Shapes" + n + "Zoom", ahead(RoomX + 3, H, BoardsZ + 0.7f * (z - BoardsZ)));
    scene.via("camShapes" + n + "Cinema", ahead(RoomX - 12, H + View::EyeHeight, z + 4), at + Vec3{0, BoardY, 0});
    scene.decorate(block({10, BoardY - 4, 3}, theme().stone.shaded(0.9f)), spot);
    // The low sun stands behind the boards' wall, so a lantern stands either side of each board, and its prisms, its
    // pips and the gold dots of its strips are drawn as the lanterns light them.
    scene.decorate(lantern(6).at(PrismRow / 2 + 1.6f, 0, -1).withMirror(), spot);

    const std::string baseName = number == 1 ? "Shapes2Base" : "Shapes" + n + "_Base";
    Prop& base = scene.place(baseName, plate(rectangle(PrismRow + 2, 11), 0.6f, theme().panel, 0.1f),
                             spot.moved(0, BoardY - (number == 0 ? 0 : Sunk), -1.8f));
    if (number > 0) base.glides({0, Sunk, 0});
    base.from(close).untouchable();
    Prop& panel = base.place("Shapes" + n + "_Panel", plate(rectangle(PrismRow, 10), 0.3f, theme().stone.shaded(0.8f)),
                             Spot(0, 0, -0.9f));
    // Once the third board is solved, the second's panel sinks into the floor before the key, past the plinth, as its
    // neighbours stand too close beside it for it to slide aside.
    if (number == 1) panel.glides({0, -(BoardY + 5.6f), 0});
    panel.from(close).untouchable();
    const float pitch = PrismRow / float(std::max(prisms, 4)), size = 0.92f * pitch;
    for (int k = 0; k < prisms; ++k) {
        const float x = (float(k) - float(prisms - 1) / 2) * pitch;
        // Over each prism, the face that must come to its top: its row of pips, as that face shows them.
        panel.decorate(pipRow(board.targets[std::size_t(k)] + 1, {}, {1, 0}, 1.2f * size / 2, -0.1f),
                       Spot(x, 4.4f, -0.3f));
        panel.place("Prism" + n + "_" + std::to_string(k), prismModel(size), Spot(x, 2, -0.6f))
            .from(close)
            .untouchable();
    }
    for (int b = 0; b < buttons; ++b) {
        const int column = b % ButtonsPerRow, row = b / ButtonsPerRow;
        const float x = (float(column) - float(ButtonsPerRow - 1) / 2) * ButtonPitch, y = -1.2f - 2.3f * float(row);
        const bool on = board.steps[std::size_t(b)] > 0;
        panel
            .place("SButton" + n + "_" + std::to_string(b),
                   props::button(0.6f, glyphs::turnArrow(on, theme().ink).scaled(0.6f)), Spot(x, y, -0.4f))
            .slides({0, 0, 0.3f})
            .from(close)
            .touch(0.1f);
        // Under each button, a strip of slots like the row of prisms, filled under each prism that it turns.
        const float slotPitch = std::min(WidestSlotPitch, SlotStrip / float(prisms)), slot = 0.4f * slotPitch;
        Shape slots = plate(rectangle(slotPitch * float(prisms) + 0.2f, 2 * slot + 0.2f), 0.1f, theme().ink, 0.02f);
        for (int prism = 0; prism < prisms; ++prism) {
            const auto& turned = board.effects[std::size_t(b)];
            const bool turns = std::ranges::find(turned, prism) != turned.end();
            const float slotX = (float(prism) - float(prisms - 1) / 2) * slotPitch;
            slots += turns ? disc(slot, 0.1f, shining(Gold), 12).at(slotX, 0, -0.12f)
                           : ring(slot * 0.6f, slot, 0.1f, theme().trim, 12).at(slotX, 0, -0.12f);
        }
        panel.decorate(slots, Spot(x, y - 1, -0.3f));
    }
    if (number == 1)
        base.place("WaterKeyPickUp", props::key(polygon(10, 0.7f), glyphs::triangle(Gold)), Spot(0, 0, -0.5f))
            .from(close)
            .touch(0.4f)
            .item(L::itemKinds[L::Items::KeyWater]);
    if (number == 2) base.place("SquareRefMid", {}, Spot(0, 4.8f, -0.4f)).untouchable();
    return base;
}

} // namespace

void buildPrismRoom(Scene& scene) {
    View& room = scene.view("camRoomR", ahead(RoomX - 14, H, BoardsZ), ahead(RoomX + 8, H + 8, BoardsZ));
    const Spot middle = Spot(ahead(RoomX, H, BoardsZ)).seenFrom(room.eye());
    scene.decorate(wall(64, 16, 2).at(0, 0, 12) + (wall(26, 16, 2).yawed(90).at(32, 0, 0)).withMirror() +
                       roof(68, 30, 5).at(0, 16, 0),
                   middle);
    props::pot(scene, "Pot41", Spot(ahead(RoomX, H, BoardsZ + BoardPitch / 2)).seenFrom(room.eye())).from(room);
    for (int number = 0; number < 3; ++number) buildBoard(scene, room, number);
}

} // namespace tolvane::acropolis123
