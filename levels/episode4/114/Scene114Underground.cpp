#include "levels/episode4/114/Level114.h"
#include "levels/episode4/114/Scene114.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

#include <array>
#include <span>

// The underground hall under the crossroad's terrace: nine pillars in three rows, three of them crowned by great
// magnets that float over them, a high one, a middle one and a low one, and on the hall's left wall the panel whose
// nine sockets stand for the pillars: a touch on a magnet's socket and then on another socket exchanges the two, and
// the pillars below change places with them. Two stones hold two sockets fast until the boulders on their pillars have
// been broken with the pickaxe.
namespace tolvane::grove114 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level114;

namespace {

constexpr float HallX = 9, HallZ = -92, PillarPitch = 9;
/// The pillars stand a hair over their platforms, so that one set down on another's platform only meets it there.
constexpr float PillarFoot = 0.42f;
/// The panel on the hall's left wall, and its sockets' pitch.
constexpr float PanelX = -28.5f, SocketPitch = 2.4f;

/// What each of the panel's nine objects is at the start, as the logic's table says.
bool magnetAt(int k) {
    return L::bigMagnetsValuesStart[std::size_t(k)] == L::Magnet;
}
bool stoneAt(int k) {
    return L::bigMagnetsValuesStart[std::size_t(k)] == L::Stone;
}
/// The floaters' heights over their pillars, high, middle and low, by the letter that names them.
float floatHeight(char letter) {
    return letter == 'H' ? 1.3f : letter == 'M' ? 0.8f : 0.3f;
}
/// The magnets' letters by object: object 3 is the high one, 4 the low one and 6 the middle one.
char letterOf(int k) {
    return k == 3 ? 'H' : k == 4 ? 'L' : 'M';
}

/// A big magnet's sign on the panel: a horseshoe over one, two or three bars for low, middle and high.
Shape magnetSign(char letter) {
    const int bars = letter == 'H' ? 3 : letter == 'M' ? 2 : 1;
    Shape sign = ring(0.3f, 0.6f, 0.2f, Crimson, 16, -90, 90).at(0, 0.35f) +
                 box({0.3f, 0.4f, 0.2f}, Granite, 0.03f).at(0.45f, 0.15f).withMirror();
    for (int b = 0; b < bars; ++b) sign += box({1.0f, 0.14f, 0.1f}, shining(Gold), 0).at(0, -0.3f - 0.25f * float(b));
    return sign;
}

/// A plaque of the panel's nine slots with the big magnets' signs where an arrangement wants them, under the mark of
/// what the arrangement opens.
Shape arrangementPlaque(std::span<const int, 9> arrangement, const Shape& mark) {
    constexpr float Pitch = 1.9f;
    Shape plaque = plate(6.6f, 8.6f, 0.2f, theme().panel) + mark.at(0, 3.1f, -0.25f);
    for (int k = 0; k < 9; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {Pitch, Pitch});
        plaque += rim(polygon(16, 0.8f), 0.1f, 0.1f, Bronze).at(cell.x, cell.y - 0.9f, -0.25f);
    }
    for (int object = 0; object < 9; ++object) {
        const int slot = arrangement[std::size_t(object)];
        if (slot < 0) continue;
        const Vec2 cell = gridCell(slot, 3, 3, {Pitch, Pitch});
        plaque += magnetSign(letterOf(object)).scaled(1.3f).at(cell.x, cell.y - 0.9f, -0.3f);
    }
    return plaque;
}

Spot pillarSlot(int k) {
    const Vec2 cell = gridCell(k, 3, 3, {PillarPitch, PillarPitch});
    return onWay(HallX + cell.x, 0, HallZ + cell.y);
}

} // namespace

void buildUnderground(Scene& scene, View& cross) {
    // Halfway down the stairwell, under the open sky still, before the hall's roof closes over.
    scene.via("Underground", 0,
              Spot(ahead(UnderWellX, Landing - 2, UnderWellZ - 2)).lookingAt(ahead(UnderWellX, 2, HallZ)));
    View& hall =
        scene.view("camUGStart", Spot(ahead(UnderWellX, 4.6f, UnderWellZ - 8)).lookingAt(ahead(HallX, 2, HallZ)));
    (void)cross;

    // The pillars on their platforms, each floater over its own.
    for (int k = 0; k < 9; ++k) {
        const Spot at = pillarSlot(k);
        scene.place(numbered("UGMPlatform_", k), block({6, 0.4f, 6}, Granite.shaded(0.8f)), at).untouchable();
        Prop& pillar = scene.place(numbered("MagnetPillar_", k + 1),
                                   block({2.4f, 2.4f, 2.4f}, stoneAt(k) ? theme().stone.shaded(0.6f) : theme().stone) +
                                       disc(1.0f, 0.2f, Bronze, 12).tilted(90).at(0, 2.5f),
                                   at.moved(0, PillarFoot, 0));
        pillar.orient(Vec3::forward, Vec3::up).untouchable();
        if (magnetAt(k)) {
            const char letter = letterOf(k);
            pillar
                .place(std::string("MagnetFloater_") + letter,
                       ring(0.9f, 1.8f, 1.0f, Crimson, 16, -90, 90).at(0, 0.8f) +
                           box({0.9f, 1.4f, 1.0f}, Granite, 0.05f).at(1.35f, 0.1f).withMirror(),
                       {0, 2.4f + floatHeight(letter), 0})
                .untouchable();
        }
    }
    // The boulders that hold the stones' pillars, each a first stage over a second inside it.
    // Each is seen from a view of its own, on the hall's floor before it.
    const auto boulder = [&](const char* outer, const char* inner, int k, const char* camera) {
        const Spot at = pillarSlot(k).moved(0, 2.8f, 0);
        // From the nearest crossing of the aisles between the pillars, on its near left.
        View& close = scene.view(
            camera, Spot(at.position + ahead(-PillarPitch / 2, 2.5f, PillarPitch / 2)).lookingAt(at.position));
        scene.place(outer, mossyRock(k + 3, 0.55f), at).from(close).touch({5, 4, 5}, {0, 1.5f, 0});
        scene.place(inner, mossyRock(k + 7, 0.35f), at).from(close).touch({3.6f, 3, 3.6f}, {0, 1, 0});
        return at;
    };
    const Spot first = boulder("Boulder1_0", "Boulder1_1", 7, "camUGRock01");
    const Spot second = boulder("Boulder2_0", "Boulder2_1", 1, "camUGRock02");
    hall.zoomArea("Rock01aZoom", first.moved(0, 1, 0), {5, 4, 5});
    hall.zoomArea("Rock02Zoom", second.moved(0, 1, 0), {5, 4, 5});
    // Along the front of the pillars, and down the aisle on the left of the middle row.
    scene.via("Rock01aZoom", 0,
              Spot(ahead(HallX - PillarPitch / 2, 5.3f, HallZ + PillarPitch * 1.5f)).lookingAt(first.position));
    scene.place("Rock01bZoom", {}, first).untouchable();
    scene.place("Rock01cZoom", {}, second).untouchable();

    // The panel on the left wall, upright, its sockets in the pillars' order.
    const Spot panelAt = onWay(PanelX, 3.4f, HallZ).yawed(-90);
    Prop& panel = scene.place("MagnetMovePanel", props::panel({8.4f, 8.4f}), panelAt);
    panel.untouchable();
    // On the wall either side of it, the two arrangements that the builders cut: the one that lifts the way to the
    // portal, under a ring, and the one that lifts the way to the garden, under a page.
    // As large as the hall's height leaves room for, hard by the panel's rim.
    constexpr float PlaqueScale = 0.72f, PlaqueOut = 7;
    scene.decorate(
        arrangementPlaque(L::bigMagnetsCorrect, ring(0.7f, 1.1f, 0.2f, shining(Gold), 20)).scaled(PlaqueScale),
        panelAt.moved(-PlaqueOut, 0, -0.1f));
    scene.decorate(arrangementPlaque(L::bigMagnetsCorrectNote, props::noteSign().scaled(1.4f)).scaled(PlaqueScale),
                   panelAt.moved(PlaqueOut, 0, -0.1f));
    View& close = panel.closeUp("camUGPanel", {19.2f, 11});
    hall.zoom("UndergroundPanel");
    for (int k = 0; k < 9; ++k) {
        const Vec2 cell = gridCell(k, 3, 3, {SocketPitch, SocketPitch});
        const std::string slotIcon = numbered("MagnetIcon_", k + 1);
        if (!magnetAt(k))
            panel.place(slotIcon, rim(polygon(16, 1.0f), 0.12f, 0.06f, Bronze), Spot(cell.x, cell.y, 0.01f))
                .untouchable();
        // Sockets are thin, so that two changing places pass each other on the heights the panel lifts them by.
        Prop& socket = panel.place(
            numbered("MIconTarget_", k + 1),
            touchable(disc(0.95f, 0.08f, theme().stone.shaded(0.7f), 20) + ring(0.8f, 0.95f, 0.1f, Accent, 20), 0.1f),
            Spot(cell.x, cell.y, -0.14f));
        socket.orient(Vec3::forward, towardsViewer).from(close);
        if (magnetAt(k))
            socket
                .place(std::string("MagnetIcon_") + letterOf(k), magnetSign(letterOf(k)).scaled({1, 1, 0.25f}),
                       {0, 0, -0.1f})
                .untouchable();
    }
    panel
        .place("StoneIcon1", mossyRock(2, 0.12f),
               Spot(gridCell(7, 3, 3, {SocketPitch, SocketPitch}).x, gridCell(7, 3, 3, {SocketPitch, SocketPitch}).y,
                    -0.5f))
        .untouchable();
    panel
        .place("StoneIcon2", mossyRock(3, 0.12f),
               Spot(gridCell(1, 3, 3, {SocketPitch, SocketPitch}).x, gridCell(1, 3, 3, {SocketPitch, SocketPitch}).y,
                    -0.5f))
        .untouchable();
}

} // namespace tolvane::grove114
