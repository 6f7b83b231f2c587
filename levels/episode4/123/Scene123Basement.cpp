#include "core/LooksAlongItsWay.h"
#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

// The basement beside the lift's shaft, under a roof of granite slabs: two panels of buttons, each button with a sign
// of its own, and the carving that shows the signs in the order in which each panel wants them pressed. The first
// panel raises the second's base; the second sinks from before the portal key.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float H = Layout::AcroHeight, Depth = Layout::ShaftDepth, Shaft = Layout::ShaftSize, ShaftZ = Layout::ShaftZ;
constexpr float Floor = H - Depth, WallX = -Layout::BasementReach, PanelY = 7, ButtonPitch = 1.6f, Rise = 12;
/// The panels stand off the far wall, below the carving, each as wide as its buttons want, side by side with room
/// between them and the basement's side walls.
constexpr float FromWall = 1.8f, BaseHeight = PanelY + 2, Clearance = 0.7f;
constexpr float Inside = Shaft / 2 + 1 - 0.8f;

float baseWidth(int buttons) {
    return ButtonPitch * float(buttons + 1) + 1.4f;
}

/// The sign of button k of a panel, as the carving repeats it.
Shape signOf(int panel, int k) {
    return glyphs::symbol(panel * 6 + k, Gold);
}

/// One panel of buttons with its reset button, a plain ring, at its right.
void buildPanel(Scene& scene, View& basement, int number) {
    const L::SequencePanel& panel = L::sequencePanels[number];
    const std::string n = std::to_string(number + 2);
    const int buttons = int(panel.order.size());
    const float width = baseWidth(buttons), side = number == 0 ? 1.0f : -1.0f;
    const float z = ShaftZ + side * (Inside - Clearance - width / 2);
    const Vec3 at = ahead(WallX + FromWall, Floor, z);
    View& close = scene.view("camMirror" + n, ahead(WallX + 16, Floor, z), at + Vec3{0, PanelY, 0});
    basement.zoom("Mirror" + n + "Zoom", ahead(WallX + 6, Floor, z));
    const Spot spot = Spot(at).seenFrom(close.eye());
    Prop& base = scene.place("Mirror" + n + "_Base", block({width, BaseHeight, 1.5f}, theme().stone),
                             spot.moved(0, number == 0 ? 0 : -Rise, 0));
    if (number == 1) base.glides({0, Rise, 0});
    base.from(close).untouchable();
    Prop& board = base.place("Mirror" + n + "_Panel", plate(rectangle(width - 1, 4), 0.4f, theme().panel),
                             Spot(0, PanelY, -1.5f));
    // Solved, the second panel sinks down the face of its base and shows the portal key behind it.
    if (number == 1) board.glides({0, -(PanelY - 2.5f), 0});
    board.from(close).untouchable();
    for (int k = 0; k < buttons; ++k) {
        const float x = (float(k) - float(buttons - 1) / 2 - 0.5f) * ButtonPitch;
        board
            .place("MButton" + n + "_" + std::to_string(k), props::button(0.65f, signOf(number, k).scaled(0.7f)),
                   Spot(x, 0, -0.3f))
            .slides({0, 0, 0.3f})
            .from(close)
            .touch(0.1f);
    }
    board
        .place("MButton" + n + "Reset", props::button(0.55f, ring(0.2f, 0.35f, 0.05f, theme().ink, 12)),
               Spot((float(buttons) / 2 + 0.2f) * ButtonPitch, 0, -0.3f))
        .slides({0, 0, 0.3f})
        .from(close)
        .touch(0.1f);
    if (number == 1)
        base.place("portalKeyPickUp", props::portalKey(), Spot(0, PanelY, -1.0f))
            .from(close)
            .touch(0.4f)
            .item(L::itemKinds[L::Items::PortalKey]);
}

} // namespace

void buildBasement(Scene& scene) {
    View& basement = scene.view("camBasement", ahead(WallX + 20, Floor, ShaftZ), ahead(WallX, Floor + PanelY, ShaftZ));
    scene.via("BasementZoom", 0, ahead(-Shaft / 2 + 5, H - 3, ShaftZ + 2), ahead(-Shaft / 2, Floor, ShaftZ));
    scene.via("BasementZoom", 1, ahead(-Shaft / 2 - 4, Floor + View::EyeHeight, ShaftZ + 6),
              ahead(WallX, Floor + PanelY, ShaftZ));
    scene.via("camMirror2Cinema", ahead(WallX + 16, Floor + View::EyeHeight, ShaftZ),
              ahead(WallX, Floor + PanelY, ShaftZ - 6));
    // The basement's roof, level with the court, and its walls.
    scene
        .place("Room_Basement",
               block({-WallX - Shaft / 2, 1.5f, Shaft + 4}, theme().stone.shaded(0.8f)).at(0, Depth - 1.5f, 0) +
                   block({Layout::BasementBehind + 1, 1.5f, Shaft + 4}, theme().stone.shaded(0.8f))
                       .at((WallX + Shaft / 2) / 2 - Layout::BasementBehind / 2, Depth - 1.5f, 0) +
                   wall(Shaft + 4, Depth, 2).yawed(90).at((WallX + Shaft / 2) / 2 - 0.5f, 0, 0) +
                   (wall(-WallX - Shaft / 2, Depth, 2).at(0, 0, Shaft / 2 + 1)).withMirror(),
               onWay((WallX - Shaft / 2) / 2, Floor, ShaftZ))
        .untouchable();
    // The carving between the two panels: each panel's signs in the order in which it wants them, its own number of
    // pips at the left.
    Shape carving = plate(rectangle(12, 5), 0.4f, theme().panel.shaded(1.2f));
    for (int number = 0; number < 2; ++number) {
        const L::SequencePanel& panel = L::sequencePanels[number];
        const float y = number == 0 ? 1.2f : -1.2f;
        carving += glyphs::pips(number + 2, Gold).scaled(0.6f).at(-5, y, -0.6f);
        for (std::size_t i = 0; i < panel.order.size(); ++i)
            carving += signOf(number, panel.order[i]).scaled(0.7f).at(-3.4f + 1.5f * float(i), y, -0.6f);
    }
    scene.place("SculptureHint", carving, Spot(ahead(WallX + 1, Floor + PanelY + 5, ShaftZ)).seenFrom(basement.eye()))
        .untouchable();
    for (int number = 0; number < 2; ++number) buildPanel(scene, basement, number);
}

} // namespace tolvane::acropolis123
