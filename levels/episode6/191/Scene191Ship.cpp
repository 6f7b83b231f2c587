#include "levels/episode6/191/Scene191.h"

// The ship. Its frame lies at deck height on the side that faces the quay, and its bow points along x.
namespace tolvane::scene191 {
namespace {

using namespace solids;

constexpr float BayPitch = 14, DoorX = -23, DoorWidth = 9, DoorHeight = 17;
constexpr float CabinAft = -32, CabinFore = -14, Beam = 22, SideHeight = 21;
constexpr Vec3 Middle{0, 10, Beam / 2};
constexpr Color Plating = Color::hex(0xe6dcd8);

/// Cross-sections, as z and y.
const Outline HullSection{{0, 0}, {0, SideHeight}, {6, 26}, {16, 26}, {Beam, SideHeight}, {Beam, 0}, {15, -6}, {7, -6}};
const Outline RoofSection{{0, SideHeight}, {6, 26}, {16, 26}, {Beam, SideHeight}};
const Outline KeelSection{{0, 0}, {Beam, 0}, {15, -6}, {7, -6}};

struct Rib {
    float x, scale = 1;
};

Shape hull(const Outline& section, std::initializer_list<Rib> ribs, Paint paint) {
    std::vector<Section> sections;
    for (const auto& [x, scale] : ribs) {
        Section& rib = sections.emplace_back();
        for (Vec2 point : section)
            rib.points.push_back(Middle + (Vec3{0, point.y, point.x} - Middle) * scale + Vec3{x, 0, 0});
    }
    return loft(sections, paint);
}

float bayX(int berth) {
    return BayPitch * (2.5f - float(berth));
}

Spot berthSpot(int berth) {
    return Mooring - Vec3{bayX(berth), 0, 0};
}

/// It waits under the lake, and in its first moment is wholly behind the light that has just filled the ring. It
/// flies out nose first along the ring's middle, and only once its engines are clear of the ring does it turn and
/// draw aside to its berth.
Spot shipAt(float value) {
    // Where its middle starts and ends its straight run, along the ring's axis; the nose lies 64 ahead of it, and the
    // engines 51 behind.
    constexpr float Behind = 70, Ahead = -100, Clear = 0.76f;
    const float berth = value * Level191::BerthCount;
    if (value == 0) return Ring.moved(0, -160, Behind);
    if (berth >= 1) {
        const int last = int(berth);
        return lerp(berthSpot(last).position, berthSpot(last + 1).position, smoothStep(0, 1, berth - float(last)));
    }
    const float flown = 1 - (1 - berth) * (1 - berth), settled = smoothStep(Clear, 1, flown);
    const Vec3 moored = berthSpot(1).position + Middle;
    const Vec3 straight = Ring.moved(0, 0, lerp(Behind, Ahead, flown)).position;
    const Quat heading = slerp(Ring.yawed(90).rotation, Quat{}, smoothStep(Clear + 0.03f, 0.99f, flown));
    return Spot(Pose{lerp(straight, moored, settled), heading}).moved(-Middle.x, -Middle.y, -Middle.z);
}

/// A wall of the cabin, with an opening in the middle.
Shape cabinWall(float z, float width, float sill, float top) {
    const float length = CabinFore - CabinAft, side = (length - width) / 2;
    Shape wall = box({side, SideHeight, 0.8f}, Plating, 0).at((width + side) / 2, SideHeight / 2).withMirror() +
                 box({width, SideHeight - top, 0.8f}, Plating, 0).at(0, (SideHeight + top) / 2);
    if (sill > 0) wall += box({width, sill, 0.8f}, Plating, 0).at(0, sill / 2);
    return (wall + rim(rectangle(width + 1.6f, top - sill + 1.6f, 0.6f), 0.9f, 0.7f, theme().trim)
                       .at(0, (top + sill) / 2, -0.2f))
        .at(DoorX, 0, z);
}

Shape shipBody() {
    const Color trim = theme().trim;
    return hull(HullSection, {{CabinFore}, {29}}, Plating) + hull(HullSection, {{29, 1.03f}, {31, 1.03f}}, trim) +
           hull(HullSection, {{31}, {38, 0.9f}, {44, 0.74f}}, Plating) +
           hull(HullSection, {{44, 0.74f}, {46, 0.68f}}, shining(Energy.shaded(0.8f))) +
           hull(HullSection, {{46, 0.71f}, {54, 0.42f}, {64, 0.04f}}, trim) +
           hull(HullSection, {{-41, 0.7f}, {-35, 1.03f}, {CabinAft, 1.03f}}, trim) +
           hull(RoofSection, {{CabinAft}, {CabinFore}}, Plating) +
           hull(KeelSection, {{CabinAft}, {CabinFore}}, Plating) + cabinWall(0.4f, DoorWidth, 0, DoorHeight) +
           cabinWall(Beam - 0.4f, 11, 10, 18.5f);
}

/// The pilot's dome, with a band of windows and a mast.
Shape bridge() {
    const Shape dome = lathe(10, {{7, 0}, {6.6f, 3}}, theme().trim) +
                       lathe(10, {{6.6f, 3}, {5.6f, 6.5f}}, shining(Energy.shaded(0.8f))) +
                       lathe(10, {{5.6f, 6.5f}, {6.2f, 6.7f}, {4, 9}, {0, 10}}, Plating) +
                       ringOf(rod({0, 3, 6.6f}, {0, 6.6f, 5.6f}, 0.25f, Obsidian), 10);
    return dome.scaled({2, 1, 1}) + rod({-3, 9, 0}, {-7, 18, 0}, 0.25f, theme().metal) +
           ball(0.8f, shining(Ember)).at(-7, 18);
}

Shape shipFittings() {
    const Color trim = theme().trim;
    const Shape engine = (lathe(8, {{0, 1}, {3.6f, 0}, {4.4f, 2}, {4.4f, 9}, {2.4f, 16}, {0, 17}}, Obsidian) +
                          cone(8, 0.4f, 3, 10, glow(Energy, 0.4f)).at(0, -9.2f))
                             .rolled(90);
    const Shape fin = plate({{-43, 40}, {-35, 40}, {-14, 25}, {-36, 25}}, 0.9f, trim) +
                      plate(hexagon(2.4f), 1.1f, Plating).at(-32, 31);
    const Shape wing =
        (slab({{-40, -15}, {-33, -15}, {-12, 0}, {-36, 0}}, 0.9f, trim) + engine.scaled(0.55f).at(-40, 0.4f, -15))
            .tilted(28)
            .at(0, 24, 5);
    Shape fittings = (fin + fin.scaled({1, 1, -1})).at(0, 0, Middle.z) + engine.at(-51, 15, Middle.z) +
                     engine.at(-49, 5, 6) + engine.at(-49, 5, 16) + bridge().at(8, 25, Middle.z) + wing +
                     wing.scaled({1, 1, -1}).at(0, 0, Beam);
    for (float x : {-26, -4, 18})
        fittings += (cone(8, 3.4f, 2.4f, 2, Obsidian) + cone(8, 0.5f, 2.8f, 5, glow(Energy, 0.4f)).at(0, -5))
                        .at(x, -8, Middle.z);
    const Shape porthole =
        plate(hexagon(1.1f), 0.2f, shining(Energy.shaded(0.8f))) + rim(hexagon(1.5f), 0.45f, 0.4f, trim);
    return fittings + rowOf(porthole.tilted(50), 8, {-27, 23.5f, 3}, {15, 23.5f, 3});
}

/// The housing of a panel, with the number of its berth, and an apron into which the panel sinks.
Shape bay(int berth) {
    const float width = LinkPanelSize.x + 0.8f, top = LinkPanelCentre.y + LinkPanelSize.y / 2 + 0.3f,
                sill = top - LinkPanelSize.y - 0.6f;
    // Its foot stands clear above the gangway's slats, which it passes over as the ship moves along the quay.
    constexpr float Foot = 1.2f;
    return plate(width, top - sill, 0.1f, theme().panel, 0).at(0, LinkPanelCentre.y) +
           block({0.8f, top - Foot, 2.9f}, theme().trim).at(width / 2 + 0.4f, Foot, -1.45f).withMirror() +
           block({width + 2.2f, 2.2f, 3.1f}, theme().trim).at(0, top, -1.5f) +
           block({width, sill - Foot - 0.2f, 2.7f}, Plating.shaded(0.85f)).at(0, Foot + 0.2f, -1.35f) +
           rowOf(plate(6, 0.3f, 0.1f, theme().metal), 4, {0, 1.8f, -2.7f}, {0, 4.2f, -2.7f}) +
           (plate(hexagon(1.05f), 0.15f, Obsidian) + glyphs::numeral(berth).scaled(1.2f).at(0, 0, -0.15f))
               .at(0, top + 0.4f, -3.05f);
}

/// It hangs from its origin, and rolls up into the housing.
Model shutter() {
    constexpr int Slats = 9;
    const Vec2 size = LinkPanelSize + Vec2{0.8f, 1};
    const float pitch = size.y / Slats;
    return touchable(
        rowOf(box({size.x, pitch, 0.3f}, theme().metal, 0.1f), Slats, {0, -pitch / 2, 0}, {0, pitch / 2 - size.y, 0}) +
        glyphs::padlock().scaled(2.4f).at(0, -size.y / 2, -0.15f));
}

void buildBays(Prop& ship, const View& atMooring) {
    for (int berth = 1; berth <= Level191::BerthCount; ++berth) {
        const Spot centre = Spot(LinkPanelCentre).moved(bayX(berth), 0);
        ship.decorate(bay(berth), {bayX(berth), 0});
        Prop& panel = ship.place(numbered("panelA", berth), props::panel(LinkPanelSize), centre).from(atMooring);
        buildLinkPanel(panel, berth);
        if (berth > 1)
            ship.place(numbered("A", berth) + "Door", shutter(), centre.moved(0, LinkPanelSize.y / 2 + 0.6f, -1.1f))
                .orient(Vec3::forward, Vec3::up)
                .from(atMooring);
        if (berth == Level191::BerthCount) continue;
        panel.glides({0, -4.8f, 0});
        const Spot niche = centre.moved(0, 3.3f, 0.85f);
        ship.decorate(rim(hexagon(2), 0.2f, 0.1f, shining(Energy)), niche.moved(0, 0, 0.45f));
        ship.place(numbered("KeyPickup", berth - 1), berthKey(), niche)
            .item(Level191::itemKinds[berth])
            .from(atMooring);
    }
}

void buildCabin(Prop& ship, View& atGangway) {
    Scene& scene = ship.scene();
    ship.place("spaceshipDoor", props::door(DoorWidth, DoorHeight) + glyphs::numeral(3).scaled(3).at(0, 11, -0.6f),
               {DoorX, 0, 1.3f})
        .glides({DoorWidth + 0.2f, 0, 0});
    const Shape lining = block({0.5f, SideHeight, 1}, theme().trim) + block({0.3f, 7, 5}, theme().metal).at(0, 0, 3) +
                         block({0.2f, 7, 0.6f}, shining(Energy)).at(0, 10, 3);
    ship.decorate(rowOf(lining.at(8.7f, 0).withMirror(), 3, {0, 0, 4}, {0, 0, 16}) +
                      block({17.6f, 0.2f, Beam - 1}, theme().ground).at(0, 0, Middle.z) +
                      block({17.6f, 7, 0.4f}, theme().metal).at(0, 0, Beam - 1) +
                      rim(hexagon(4.5f), 0.3f, 0.25f, shining(Energy)).laidFlat().at(0, 0, 15),
                  {DoorX, 0});

    Shape desk = block({4.4f, 7.5f, 3}, theme().trim) + props::panel({3.8f, 2.6f}).tilted(35).at(0, 8.4f, -0.6f);
    for (int dial = 0; dial < 3; ++dial)
        desk += clues::dial(8, float(dial * 3), shining(Energy))
                    .at(1.2f * float(dial - 1), 0)
                    .tilted(35)
                    .at(0, 8.4f, -0.6f);
    ship.decorate(desk.at(5.2f, 0, 19).withMirror() +
                      rowOf(box({17.6f, 0.9f, 1}, theme().trim), 3, {0, 20.5f, 8}, {0, 20.5f, 20}),
                  {DoorX, 0});

    // The cabin's view is carried with the ship, so that it stands in the cabin at every berth and under the lake,
    // and not in the hull that passes over the gangway. It is laid out as the ship lies at the last berth, its rest.
    View& inside = scene.view("camInterior", Gangway + Vec3{0, 0, 2.5f}, Gangway + Vec3{0, 10, 15});
    ship.place("pedestalTall0", props::pedestal(6.5f, 1.8f), {DoorX, 0, 15})
        .place("PortalKeyPickup", props::portalKey(), {0, 7.8f})
        .item(Level191::itemKinds[Level191::Items::PortalKey])
        .from(inside);
    // The way in lies within the hull, which covers it at every berth but the last.
    atGangway.zoomArea("zoomInterior", Gangway + Vec3{0, DoorHeight / 2, 2}, {DoorWidth, DoorHeight, 1});
    // Touched on the hull's side beside the door, and wherever else its fittings are seen, the cabin on top too.
    ship.place("shipDeco", shipFittings())
        .touch({60, SideHeight + 4, 1}, {DoorX + DoorWidth / 2 + 30, SideHeight / 2, 0})
        .touchShape()
        .from(atGangway);
    scene.via("camA3Cinema", Gangway + Vec3{10, 12, -24}, Gangway + Vec3{1, 10, 0});
}

} // namespace

void buildShip(View& atMooring, View& atGangway) {
    Prop& ship = atMooring.scene().place("spaceship", shipBody(), berthSpot(Level191::BerthCount));
    ship.moves([&](float value) { return ship.local(shipAt(value)); }, 600);
    buildBays(ship, atMooring);
    buildCabin(ship, atGangway);
}

} // namespace tolvane::scene191
