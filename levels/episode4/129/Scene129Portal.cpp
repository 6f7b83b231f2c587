#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"

// The top floor: over the shaft the portal's stand, which rises once the laser climbs the whole shaft, with the key's
// socket on its head; on the south side stairs up to a dais with the portal's ring, and rubble fallen on the stairs
// from the roof, over the second note.
namespace tolvane::ridge129 {

using namespace solids;
using namespace episode4;
using L = Level129;

namespace {

constexpr float Top = Layout::FloorTop, Z = Layout::TempleZ;
constexpr float RingInner = 4, RingOuter = 5.1f, DaisHeight = 2;
/// The stand's three parts rise out of the shaft; its head, with the socket, stands where the beam ends.
constexpr float StandRise = 10, StandWidth = 3.4f;

} // namespace

void buildPortal(Scene& scene, View& top) {
    // The dais stands in the east half of the floor, away from the board and the stairs that come up in the west; its
    // frame faces the view from the stand's side.
    const Vec3 eye = ahead(-2, Top + View::EyeHeight, Z + 13);
    const Spot dais = Spot(ahead(7, Top, Z - 5)).seenFrom(eye);
    View& view = scene.view("camPortalStairs", ahead(-2, Top, Z + 13), dais.moved(-2.5f, 5, -2).position);
    top.zoom("zoomPortalStairs", ahead(-4, Top, Z - 1));
    // The stairs up to the dais, and the rubble on them.
    scene
        .place("finalStairs",
               steps(8, DaisHeight, 3).yawed(180).at(0, 0, -3) + block({10, DaisHeight, 6}, theme().stone).at(0, 0, 0),
               dais)
        .untouchable();
    const Spot rubble = dais.moved(-2.2f, 1, -4.6f);
    scene.place("note2", props::note(), rubble.moved(0, 0.2f, 0).tilted(80)).from(view);
    const struct {
        const char* name;
        Vec3 at;
        int seed;
    } stones[] = {{"stairsDebris0", {0.6f, 1.4f, 0}, 1},
                  {"stairsDebris1", {-0.8f, 0.9f, 0.4f}, 2},
                  {"stairsDebris2", {0.1f, 0.4f, -0.2f}, 3}};
    // The rubble is touched by the box round it, which a tap knocks a stone off.
    for (const auto& [name, offset, seed] : stones)
        scene.place(name, mossyRock(seed, 0.35f), rubble.moved(offset.x, offset.y, offset.z))
            .glides({1.2f * float(seed), 0.2f, -3})
            .untouchable();
    view.zoomArea("note2Target", rubble.moved(0, 1, 0), {3.4f, 2.6f, 2.4f});

    // The ring on its dais, and its light.
    const Spot ringAt = dais.moved(0, DaisHeight, 0.5f);
    Prop& ring =
        scene.place("zoomPortal",
                    solids::ring(RingInner, RingOuter, 1.2f, Lacquer.shaded(0.8f), 28).at(0, RingOuter + 0.2f, 0) +
                        solids::ring(RingOuter, RingOuter + 0.3f, 1.4f, Bronze, 28).at(0, RingOuter + 0.2f, 0) +
                        block({3, 0.6f, 2}, theme().stone).at(0, 0.3f, 0),
                    ringAt);
    ring.from(view).touch({2 * RingOuter, 2 * RingOuter, 1.4f}, {0, RingOuter + 0.2f, 0});
    scene.place("portalEnergy", props::portalEnergy().scaled(RingInner / 8), ringAt.moved(0, RingOuter + 0.2f, 0.05f))
        .castsNoShadow()
        .untouchable();
    // The way out walks up to the light, and once the portal has taken the player, on through it.
    scene.via("viaThroughPortal", ringAt.moved(0, RingOuter, -7).position, ringAt.moved(0, RingOuter, 10).position);
    scene.view("camThroughPortal", ringAt.moved(0, RingOuter, -2.5f));
    scene.via("camThroughPortalEnd", ringAt.moved(0, RingOuter, 6).position, ringAt.moved(0, RingOuter, 30).position);

    // The stand over the shaft: a platform, a shaft of granite and the head with the socket, sunk until they rise.
    const Spot stand = onWay(0, Top + Layout::Lid - StandRise, Z);
    scene
        .place("portalStandPlatform", block({StandWidth + 2, 0.6f, StandWidth + 2}, theme().stone),
               onWay(0, Top + Layout::Lid - 0.6f, Z))
        .glides({0, 0.6f, 0})
        .untouchable();
    scene.place("portalStandFake", block({StandWidth, StandRise - 2, StandWidth}, theme().stone.shaded(0.9f)), stand)
        .glides({0, StandRise - 2, 0})
        .untouchable();
    Prop& head =
        scene.place("portalStand", block({StandWidth, 2, StandWidth}, theme().trim), stand.moved(0, StandRise - 2, 0));
    head.glides({0, StandRise, 0}).untouchable();
    Prop& placement = head.place("portalPlacement", {}, Spot(0, 2, -StandWidth / 2 - 0.1f).tilted(-40));
    placement.untouchable();
    Prop& socket = placement.place("portalKeyTarget", props::closeSocket(polygon(6, 1.25f)));
    socket.from(view);
    Prop& key = placement.place("portalKeyPlaced", props::portalKey().shape, Spot(0, 0, -0.9f));
    key.from(view).untouchable();
    accentSpentOnceShown(socket, key);
}

} // namespace tolvane::ridge129
