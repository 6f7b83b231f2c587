#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"

// The upper floors of the fourth and the third house, which face each other across the way at the second crossing.
// The second bridge lands on the fourth house's balcony; from there the third bridge, which the second balance lets
// down from the third house's balcony, crosses back over the way; and from the third house's balcony a stair climbs
// the bluff to the portal, level with the balcony only while that house is up.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;

namespace {

/// Which end of a house's balcony, along its x, lies toward the south end of the island.
float southEnd(const Prop& house) {
    return inHouse(house, {1, 0, 0}).z < inHouse(house, {-1, 0, 0}).z ? 1.0f : -1.0f;
}

void balcony(Prop& house) {
    house.decorate(box({HouseWidth, 0.5f, BalconyDepth}, theme().wood, 0.05f)
                       .at(0, Storey - 0.25f, -HouseDepth / 2 - BalconyDepth / 2));
}

} // namespace

void buildRoofs(Scene& scene) {
    Prop& house3 = scene["house3"];
    Prop& house4 = scene["house4"];
    balcony(house3);
    balcony(house4);
    const float south4 = southEnd(house4), south3 = southEnd(house3);

    // The fourth house's balcony, where the second bridge lands at its north end: one looks in at the second track
    // on the back wall, and along the balcony to where the third bridge comes down.

    // The third bridge, hinged at the third house's balcony, facing the fourth house's across the way; a gate of
    // lacquer bars its far end until the balance lets it down, and then slides aside.
    const float bridgeX = south3 * 4;
    const Spot hinge{bridgeX, Storey, -HouseDepth / 2 - BalconyDepth};
    house3.decorate(bridgeSill(), hinge);
    Prop& bridge = house3.place("bridge3", raisedBridge(BridgeLength), hinge.moved(0, BridgeLift, 0));
    bridge.swings(-BridgeFall, Vec3::right).untouchable();
    Prop& gate = bridge.place("bridge3Door",
                              box({4, 0.3f, 3}, Lacquer.shaded(0.8f), 0.05f) +
                                  box({4.2f, 0.35f, 0.3f}, Bronze, 0.03f).at(0, 0, 0),
                              Spot(0, BridgeLength - BridgeShort - 0.6f, 0));
    gate.slides({0, 0, -3.2f}).untouchable();
    const Vec3 hinge3 = inHouse(house3, {bridgeX, Storey, -HouseDepth / 2 - BalconyDepth});
    const Vec3 far3 = inHouse(house3, {bridgeX, Storey, -HouseDepth / 2 - BalconyDepth - BridgeLength});
    // It looks out along the balcony to the third bridge's far end, and turns in to the track.
    View& roof4 = scene.view("camH4Roof", inHouse(house4, {-south4 * 1.5f, Storey, -HouseDepth / 2 - BalconyDepth / 2}),
                             far3 + (hinge3 - far3) * 0.2f);
    roof4.zoom("zoomH4X2");
    roof4.zoom("zoomH3Roof", far3 + (hinge3 - far3) * 0.03f);
    scene.via("zoomH3Roof", 0, (hinge3 + far3) * 0.5f + Vec3{0, View::EyeHeight, 0}, hinge3);
    // The bridge coming down, seen from over the way to its north. The balance is solved with the third house up and
    // the fourth down, where this view rides.
    const Vec3 span3 = (hinge3 + far3) * 0.5f + Vec3{0, HouseRise, 0};
    scene.via("camB2Cinematic", span3 + Vec3{0, 10, 26}, span3);

    // The third house's balcony, where the third bridge starts: one looks south along the balcony to the stair, and
    // turns in to the first balance on the back wall.
    View& roof3 =
        scene.view("camH3Roof", inHouse(house3, {-south3 * 1.5f, Storey, -HouseDepth / 2 - BalconyDepth / 2}),
                   inHouse(house3, {south3 * (HouseWidth / 2 + 2), Storey + 5, -HouseDepth / 2 - BalconyDepth - 5}));
    roof3.zoom("zoomH3B1");

    // The stair: from beside the balcony's south end, as high as it stands while the house is up, south up to the
    // bluff's top. It stands out beyond the balcony's edge, clear of the eaves that pass it as the house rides.
    const Vec3 foot = inHouse(house3, {south3 * (HouseWidth / 2 + 1), Storey, -HouseDepth / 2 - BalconyDepth - 1.4f}) +
                      Vec3{0, HouseRise, 0};
    const float top = 2 * HouseRise, run = foot.z - (PortalZ + 13);
    scene.decorate(steps(4, top - foot.y, run), Spot(foot).facing(north));
    // One waits at the stair's foot on the balcony, and the way climbs it to the portal's view.
    roof3.zoom("zoomPortal",
               inHouse(house3, {south3 * (HouseWidth / 2 - 1), Storey, -HouseDepth / 2 - BalconyDepth / 2}));
    scene.via("zoomPortal", 0, foot + Vec3{0, View::EyeHeight, 0}, Vec3{foot.x, top, PortalZ + 13});
    scene.via("zoomPortal", 1, Vec3{foot.x, top + View::EyeHeight, PortalZ + 14}, Vec3{foot.x, top + 8, PortalZ});
}

} // namespace tolvane::houses127
