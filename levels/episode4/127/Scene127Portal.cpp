#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <array>
#include <string>

// The south end of the island: a bluff of granite as high as the third house's roof, the portal on its top, its key
// hung on a chain at the bluff's foot, and beside it the note stone, whose three wheels turn with the second track's
// turntables.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// The wheels' pointers at their zero turns, in degrees clockwise from the top, as the last track's turntables'
/// pockets are, and the stops at which the stone opens. Each wheel turns as its turntable does, counter-clockwise as
/// its value rises, an eighth of a turn for each stop.
constexpr std::array<float, 3> PointerAtZero{45, 315, 90};
constexpr float WheelRadius = 1.4f, StoneYaw = 32;

/// A wheel's face: a pointer from its middle out to its rim, and across from it as many pips as its turntable on the
/// last track shows, the first one, two or three.
Shape wheelFace(int pips) {
    return plate(polygon(20, WheelRadius), 0.3f, theme().stone.shaded(1.1f), 0.05f) +
           box({0.4f, WheelRadius - 0.05f, 0.1f}, theme().trim, 0).at(0, (WheelRadius - 0.05f) / 2, -0.32f) +
           disc(0.25f, 0.05f, theme().trim, 10).at(0, 0, -0.35f) +
           glyphs::pips(pips, Gold).scaled(1.3f).at(0, -0.7f, -0.33f);
}

} // namespace

void buildPortal(Scene& scene, View& cross01) {
    const float bluffTop = 2 * HouseRise;
    const Spot bluff = onWay(HouseX - 4, 0, PortalZ);
    scene.decorate(capped(block({30, bluffTop, 26}, theme().stone.shaded(0.85f)), Moss, -Infinity, 0.8f) +
                       mossyRock(3, 2).at(-14, 0, -8) + mossyRock(5, 1.6f).at(13, 0, 9),
                   bluff);

    // The portal on the bluff's top; its view stands before it there, and is the portal's own.
    Prop& gate = portal(cross01, bluff.moved(0, bluffTop, 4));
    View& portalView =
        scene.view("camPortal", gate.world(Spot(0, -PortalDais, -24)).position, gate.world(Spot(0, 8, 0)).position);
    gate.from(portalView);
    for (const char* part : {"portalKeyTarget", "portalKeyPlaced"}) scene[part].from(portalView);

    // At the bluff's foot, a view of the key on its chain and of the note stone.
    View& foot = scene.view("camPortalKey", ahead(12, 0, PortalZ + 36), ahead(HouseX - 7, 7, PortalZ + 15));
    cross01.zoom("zoomPortalKey", ahead(9, 0, PortalZ + 32));
    scene.via("zoomPortalKey", 0, ahead(4, View::EyeHeight, Cross01Z - 14), ahead(HouseX - 8, 8, PortalZ + 13));
    const Spot hook = bluff.moved(-9, 9, -13.2f);
    scene.decorate(rod({0, 0, 0}, {0, -2.4f, 0}, 0.08f, Bronze), hook);
    gate.place("portalKeyPickUp", props::portalKey(), gate.local(hook.moved(0, -3.4f, -0.2f)))
        .item(L::itemKinds[L::Items::PortalKey])
        .from(foot)
        .touch();

    // The note stone: three wheels in a row, each with a broad gold arrowhead on its rim pointing in at the turn that
    // opens it. It stands to the right of the key as the view from the foot sees them, so that it hides no part of
    // it, and is turned to face that view.
    const Spot stone = onWay(HouseX - 3, 0, PortalZ + 19).yawed(StoneYaw);
    Prop& stoneProp = scene.place("NoteWheelsStone", stele(12, 8), stone);
    stoneProp.untouchable();
    for (int w = 0; w < 3; ++w) {
        const Spot at{(float(w) - 1) * 3.7f, 5, -0.8f};
        const float opening =
            PointerAtZero[std::size_t(w)] - 360.0f / L::TurntableStops * float(L::NoteOpeningStops[std::size_t(w)]);
        stoneProp.decorate(ring(WheelRadius + 0.1f, WheelRadius + 0.4f, 0.1f, theme().trim, 20), at);
        const Vec2 mark = polar(WheelRadius + 0.6f, opening);
        stoneProp.decorate(plate(polygon(3, 0.7f), 0.15f, shining(Gold), 0.03f).rolled(opening + 180),
                           at.moved(mark.x, mark.y, -0.1f));
        stoneProp
            .place("NoteWheel" + std::to_string(w + 1), wheelFace(w + 1).rolled(PointerAtZero[std::size_t(w)]),
                   at.moved(0, 0, -0.05f))
            .orient(Vec3::up, Vec3::forward)
            .untouchable();
    }
    stoneProp.place("note3", props::note(), Spot(0, 1.6f, -0.9f).tilted(70)).from(foot);
    scene.place("note3Col", {}, stone.moved(0, 1.8f, -1.2f)).untouchable();
}

} // namespace tolvane::houses127
