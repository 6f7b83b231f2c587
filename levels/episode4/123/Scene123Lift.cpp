#include "levels/episode4/123/Level123.h"
#include "levels/episode4/123/Scene123.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Glyphs.h"
#include "scenery/world/Weathering.h"

// The court's middle: the shaft down to the basement, where the lift waits with the portal and the teleport's second
// ring on it, and the two pedestals of the rooms' keys beside the shaft. One key raises the water in the channel round
// the shaft and the path down to the basement; both raise the lift, and the portal with it, to the court.
namespace tolvane::acropolis123 {

using namespace solids;
using namespace episode4;
using L = Level123;

namespace {

constexpr float H = Layout::AcroHeight, Depth = Layout::ShaftDepth, Shaft = Layout::ShaftSize, ShaftZ = Layout::ShaftZ;
/// The pedestals stand either side of the shaft, nearer the court's way in.
constexpr float PathYaw = 90;
constexpr float PedestalX = Shaft / 2 + 4, PedestalZ = ShaftZ + 2;

/// A key of the rooms: a bronze key whose bow carries the sign of its room, the sum boards' square or the prisms'
/// triangle.
Shape roomKeyShape(bool prisms) {
    return props::key(polygon(10, 0.7f), prisms ? glyphs::triangle(Gold) : glyphs::square(Gold)).shape;
}

/// One pedestal of a room's key: a granite post with a bronze socket on top that takes either key.
void buildPedestal(Scene& scene, View& middle, bool water) {
    const std::string name = water ? "WaterKeyPedestal" : "ElevatorKeyPedestal";
    const std::string stem = water ? "WaterKey" : "ElevatorKey";
    const Spot at = Spot(ahead((water ? 1.0f : -1.0f) * PedestalX, H, PedestalZ)).seenFrom(middle.eye());
    Prop& stand = scene.place(name, props::pedestal(6, 2), at);
    stand.untouchable();
    Prop& base = stand.place(stem + "Base", props::socket(polygon(10, 1)), Spot(0, 6.2f, 0).tilted(-60));
    base.from(middle).touch(0.4f);
    // A key set in the socket covers it for the touch, so that a pedestal that holds a key is taken by its key.
    base.place(stem + "Placed", roomKeyShape(water) + disc(1.7f, 0.9f, Bronze, 20).at(0, -0.8f, 0.25f),
               Spot(0, 0.8f, -0.3f))
        .from(middle)
        .touch({3.8f, 3.8f, 3}, {0, -0.8f, -0.3f});
}

} // namespace

View& buildLift(Scene& scene, View& court) {
    View& middle = scene.view("camAcroMiddle", ahead(0, H, ShaftZ + Shaft / 2 + 22), ahead(0, H - 4, ShaftZ));
    court.zoom("AcroMiddleZoom", ahead(0, H, ShaftZ + Shaft / 2 + 14));

    // The shaft's rim of granite, and the channel round it that the water fills.
    Shape rim;
    for (const float side : {-1.0f, 1.0f}) {
        rim += block({Shaft + 4, 1, 2}, theme().stone.shaded(0.9f)).at(0, -0.6f, side * (Shaft / 2 + 1));
        rim += block({2, 1, Shaft}, theme().stone.shaded(0.9f)).at(side * (Shaft / 2 + 1), -0.6f, 0);
    }
    scene.decorate(rim, onWay(0, H, ShaftZ));
    // The paving round the shaft and its channel, level with the court, over the ground dug out beneath; on the
    // basement's side the basement's roof takes its place.
    {
        constexpr float Reach = Layout::PavingReach, Back = Layout::BasementReach + Layout::BasementBehind;
        constexpr float Thick = 3, Top = 0.05f, Beside = Shaft / 2 + 3.7f, Beyond = Shaft / 2 + 5;
        const auto slab = [&](float left, float right, float near, float far) {
            return block({right - left, Thick + Top, far - near}, theme().stone.shaded(0.85f))
                .at((left + right) / 2, -Thick, (near + far) / 2);
        };
        Shape paving = slab(Beyond, Reach, -Reach, Reach);
        for (const float side : {-1.0f, 1.0f}) {
            const auto band = [&](float left, float right, float from) {
                return side > 0 ? slab(left, right, from, Reach) : slab(left, right, -Reach, -from);
            };
            paving += band(-Beyond, Beyond, Beside) + band(-Back, -Beyond, Shaft / 2 + 2);
        }
        scene.decorate(paving, onWay(0, H, ShaftZ));
    }
    Shape channel;
    for (const float side : {-1.0f, 1.0f}) {
        channel += box({Shaft + 10, 0.3f, 2.6f}, theme().water, 0).at(0, 0, side * (Shaft / 2 + 3.4f));
        channel += box({2.6f, 0.3f, Shaft + 4}, theme().water, 0).at(side * (Shaft / 2 + 3.4f), 0, 0);
    }
    scene.place("WaterLvl", channel, onWay(0, H - 2.6f, ShaftZ)).glides({0, 2.2f, 0}).untouchable();
    // The path down from the shaft's side into the basement, along the basement's near wall, which rises out of the
    // water with it.
    constexpr float PathRun = 16;
    scene
        .place("ElevatorPath", steps(4, Depth, PathRun).yawed(PathYaw),
               onWay(-Shaft / 2 - 1 - PathRun, H - Depth - 3, ShaftZ + Shaft / 2 - 3))
        .glides({0, 3, 0})
        .untouchable();

    // The lift: a timber floor bound in bronze that carries the portal, the teleport's second ring and the third
    // note's pedestal, and rises to the court with both keys in place. Its deck stands a little proud of the pit's
    // floor, so that the two never share one plane.
    Prop& lift = scene.place("PortalElevator", box({Shaft - 1, 1, Shaft - 1}, theme().wood, 0.1f).at(0, -0.3f),
                             onWay(0, H - Depth, ShaftZ));
    lift.glides({0, Depth, 0}).untouchable();
    // Whoever steps onto the risen lift stands back at its near edge, above the floor, to see the whole ring, its
    // socket and the third note's pedestal beside it.
    View& portalView =
        scene.view("camPortal", ahead(3, H - Depth + 8, ShaftZ + Shaft / 2 + 8), ahead(-2, H - Depth + 5, ShaftZ - 4));
    middle.zoom("PortalZoom", ahead(0, H - Depth, ShaftZ + 2));
    portal(portalView, onWay(0, H - Depth, ShaftZ - 4).yawed(180), {.dais = false, .carriedBy = &lift});
    // The second ring stands on the deck's top, clear of it, rather than sunk in its timber.
    scene
        .place("TeleportNote", ring(2.4f, 3, 0.6f, Bronze, 20).at(0, 3.35f),
               onWay(Shaft / 2 - 3, H - Depth, ShaftZ + 3))
        .untouchable();
    // The second ring's shimmer rides up with the lift.
    scene.attach("TeleportParticles2", {}, onWay(Shaft / 2 - 3, H - Depth + 1, ShaftZ + 3)).emit(shimmer());
    View& noteView = scene.view("camTeleportNote", ahead(Shaft / 2 - 3, H - Depth, ShaftZ + 3),
                                ahead(-Shaft / 2 + 3, H - Depth + 3, ShaftZ - 3));
    Prop& notePedestal = scene.place("Note3Pedestal", props::pedestal(3, 1.2f),
                                     Spot(ahead(-Shaft / 2 + 3, H - Depth, ShaftZ - 3)).seenFrom(noteView.eye()));
    notePedestal.untouchable();
    notePedestal.place("note3", props::note(), Spot(0, 3.2f, 0).tilted(70)).from({&noteView, &portalView});
    middle.zoom("BasementZoom", ahead(-Shaft / 2 - 2, H, ShaftZ + Shaft / 2 + 3));
    // The path itself runs down under the basement's roof, out of sight from the court, so a post beside its mark
    // shows a flight of steps going down towards the basement, a gold arrow down them, once the path has risen to the
    // court.
    Shape stepsDown = plate(rectangle(2.6f, 2.2f), 0.15f, theme().panel, 0.03f);
    for (int k = 0; k < 4; ++k) {
        const float x = 0.8f - 0.45f * float(k), y = 0.55f - 0.35f * float(k);
        stepsDown += box({0.45f, 0.14f, 0.06f}, Gold, 0.01f).at(x, y, -0.2f);
        stepsDown += box({0.14f, 0.35f, 0.06f}, Gold, 0.01f).at(x - 0.22f, y - 0.17f, -0.2f);
    }
    stepsDown += glyphs::arrow(Gold).rolled(-135).scaled(0.8f).at(-0.45f, 0.45f, -0.2f);
    showWhile(scene.attach("BasementWaySign", post(3, 1.2f) + stepsDown.at(0, 4.3f, -0.7f),
                           Spot(ahead(-Shaft / 2 - 6.5f, H, ShaftZ + Shaft / 2 + 3)).seenFrom(middle.eye())),
              [] { return L::BasementZoom->usable; });

    buildPedestal(scene, middle, false);
    buildPedestal(scene, middle, true);
    return middle;
}

} // namespace tolvane::acropolis123
