#include "levels/episode4/127/Level127.h"
#include "levels/episode4/127/Scene127.h"
#include "scenery/Accent.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <utility>

// The four houses on their two great bases, one on either side of the way, and the two crossings between them. Each
// base rises out of its pit to carry its houses up, with their doors at the ground, or sinks to bring their upper
// floors down to it.
namespace tolvane::houses127 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level127;

namespace {

/// Which way a house's front looks: across the way, to the other side.
float facing(float side) {
    return side < 0 ? -90 : 90;
}

/// A house of two storeys on the base: a ground floor of granite round its door, an upper floor of dark timber and
/// lattice with a window onto the way, and a broad tiled roof whose ridge runs along the way. Its front is its -z.
Shape houseShell(Color band, bool hatch) {
    const float w = HouseWidth, d = HouseDepth, s = HouseRise;
    // The ground floor's front, left and right of the door and over it.
    const float side = (w - DoorWidth) / 2;
    Shape shape = block({side, s, 1.2f}, theme().stone).at(-(DoorWidth + side) / 2, 0, -d / 2).withMirror() +
                  block({DoorWidth, s - DoorHeight, 1.2f}, theme().stone).at(0, DoorHeight, -d / 2);
    shape += block({w, s, 1.2f}, theme().stone).at(0, 0, d / 2);
    shape += block({1.2f, s, d}, theme().stone).at(w / 2 - 0.6f, 0, 0).withMirror();
    // Moss grows on the granite and the roof, not on the floors inside.
    Shape stone = std::move(shape);
    shape = {};
    // The upper floor: a floor beam of the house's own colour round a floor of planks, with the first house's hatch
    // left open in it for its ladder.
    const float bandW = w + 0.4f, bandD = d + 0.4f, edge = 0.5f;
    const auto slab = [&](float left, float right, float near, float far) {
        shape += box({right - left, 0.6f, far - near}, band, 0.05f).at((left + right) / 2, s + 0.3f, (near + far) / 2);
        // The planks run across the house, from front to back, their seams darker; the beam shows round them.
        const float l = std::max(left, -bandW / 2 + edge), r = std::min(right, bandW / 2 - edge);
        const float n = std::max(near, -bandD / 2 + edge), f = std::min(far, bandD / 2 - edge);
        shape += box({r - l, 0.2f, f - n}, theme().wood.shaded(1.1f), 0.02f).at((l + r) / 2, s + 0.6f, (n + f) / 2);
        for (float x = -w / 2 + 1.1f; x < w / 2 - 1; x += 1.3f)
            if (x > l + 0.2f && x < r - 0.2f)
                shape += box({0.07f, 0.02f, f - n - 0.1f}, theme().trim, 0).at(x, s + 0.8f, (n + f) / 2);
    };
    if (!hatch) {
        slab(-bandW / 2, bandW / 2, -bandD / 2, bandD / 2);
    } else {
        const float x0 = HatchX - HatchWidth / 2, x1 = HatchX + HatchWidth / 2;
        const float z0 = HatchZ - HatchDepth / 2, z1 = HatchZ + HatchDepth / 2;
        slab(-bandW / 2, x0, -bandD / 2, bandD / 2);
        slab(x1, bandW / 2, -bandD / 2, bandD / 2);
        slab(x0, x1, -bandD / 2, z0);
        slab(x0, x1, z1, bandD / 2);
    }
    for (const float x : {-w / 2, -w / 6, w / 6, w / 2})
        for (const float z : {-d / 2, d / 2})
            shape += box({0.8f, s - 1, 0.8f}, theme().trim, 0.05f).at(x, s + s / 2, z);
    shape += box({w, s - 1.6f, 0.3f}, theme().wood.shaded(0.8f), 0.05f).at(0, s + s / 2, d / 2);
    shape += box({0.3f, s - 1.6f, d}, theme().wood.shaded(0.8f), 0.05f).at(w / 2, s + s / 2, 0).withMirror();
    for (const float x : {-w / 3, w / 3})
        shape += box({w / 3 - 1, s - 1.6f, 0.3f}, theme().wood.shaded(0.8f), 0.05f).at(x, s + s / 2, -d / 2);
    stone += roof(w + 5, d + 5, 5).at(0, 2 * s, 0);
    return capped(stone, Moss, -Infinity, 0.95f) + shape;
}

} // namespace

void buildHouses(Scene& scene, View& cross00, View& cross01) {
    const struct {
        std::string_view base;
        float side;
    } bases[] = {{"buildings1_4Zcontrol", -1}, {"buildings2_3Zcontrol", 1}};
    for (const auto& [name, side] : bases) {
        // The base: a long block of granite, its top at the ground when it is up, in a pit lined with stone.
        const float length = Cross00Z - Cross01Z + HouseWidth + 6;
        Prop& base = scene.place(name, block({HouseDepth + 6, HouseRise, length}, theme().stone.shaded(0.8f)),
                                 onWay(side * HouseX, -2 * HouseRise, (Cross00Z + Cross01Z) / 2));
        base.glides({0, HouseRise, 0}).untouchable();
        // A kerb along its far side; on the way's side the houses' doorsteps reach to the pit's edge.
        scene.decorate(wall(length + 4, 1.2f, 1.6f).yawed(90), onWay(side * (HouseX + HouseDepth / 2 + 4), 0, 0));
    }
    const struct {
        std::string_view name;
        float side, z;
        Color band;
    } houses[] = {{"house1", -1, Cross00Z, Gold},
                  {"house2", 1, Cross00Z, Crimson},
                  {"house3", 1, Cross01Z, Bronze},
                  {"house4", -1, Cross01Z, Lacquer}};
    for (const auto& [name, side, z, band] : houses) {
        Prop& house = scene.place(name, houseShell(band, name == "house1"),
                                  onWay(side * HouseX, -HouseRise, z).yawed(facing(side)));
        house.untouchable();
    }
    View& door1 = buildBoardDoor(scene, cross00);
    buildHouse1(scene, cross00, door1);
    View& door2 = buildShapeDoor(scene, cross00, "house2", 2, L::Items::Triangle);
    View& door3 = buildShapeDoor(scene, cross01, "house3", 3, L::Items::Circle);
    View& door4 = buildShapeDoor(scene, cross01, "house4", 4, L::Items::Square);
    buildBalanceRooms(scene, cross01, door3, door4);
    buildTrackX2(scene, cross01);
    // The second house's bridge reaches to the fourth's balcony, which must stand by then.
    buildHouse2(scene, cross00, door2);
    buildRoofs(scene);
}

Shape plankBridge(float length) {
    Shape shape = box({4, 0.4f, length}, theme().wood, 0.05f).at(0, -0.2f, length / 2);
    for (float z = 1; z < length; z += 1.6f) shape += box({4.2f, 0.1f, 0.5f}, theme().trim, 0).at(0, 0.05f, z);
    shape += box({0.25f, 1.4f, length}, theme().trim, 0.03f).at(1.9f, 0.7f, length / 2).withMirror();
    return shape;
}

Shape raisedBridge(float length) {
    return plankBridge(length - BridgeShort).tilted(-90).yawed(180);
}

Shape bridgeSill() {
    // Behind the hinge, on the house's side, so that the bridge swings down clear of it.
    return box({5, BridgeLift, 0.5f}, theme().trim, 0.05f).at(0, BridgeLift / 2, 0.3f);
}

View& buildCrossing(Scene& scene, std::string_view camera, float z, float lookZ) {
    View& view = scene.view(camera, ahead(0, 0, z + 8), ahead(0, 8, lookZ));
    // Either side of the way, clear of where the bridges lie over the crossings, to the south of the first and the
    // north of the second.
    scene.decorate(lantern(5), onWay(7, 0, z - 1));
    scene.decorate(lantern(5), onWay(-7, 0, z - 1));
    return view;
}

} // namespace tolvane::houses127
