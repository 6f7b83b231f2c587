#include "levels/episode6/181/Level181.h"
#include "levels/episode6/181/Scene181.h"
#include "scenery/world/Weathering.h"

#include <algorithm>

// A drum round which a beam is led by arrows, from its foot to the key's sign. It is drawn flat and then wrapped.
namespace tolvane::glasshouse {
namespace {

using namespace solids;

constexpr float Radius = 4.2f, HalfHeight = 6.2f, Centre = 12.4f, TileSize = 1.6f;
/// Where a tile lies in its socket, out from the socket's floor; how far the socket's rim stands out of its floor, and
/// the tile's face out of the tile's middle, as the props draw them.
constexpr float SetIn = -0.13f, SocketRim = 0.25f, TileFace = props::TileDepth / 2 + 0.02f;

constexpr Vec2 Slots[] = {{0, -0.6f},      {-3.2f, -0.6f}, {-0.4f, 3.2f},   {-7.2f, -3.8f},
                          {-12.4f, -0.6f}, {-8.4f, 3.2f},  {-15.2f, -3.2f}, {-18.6f, 3}};
constexpr Vec2 Source{0, -HalfHeight + 0.3f}, Goal{-16.4f, 5};

/// Where each segment goes on to from its slot.
const std::vector<Vec2> Routes[] = {
    {Slots[0]},
    {{2, -0.6f}},
    {Slots[1]},
    {{-3.2f, 3.2f}, Slots[2]},
    {{-0.4f, 5}},
    {{-0.4f, 1.4f}},
    {{-3.2f, -2.2f}, {-7.2f, -2.2f}, Slots[3]},
    {{-9.1f, -3.8f}},
    {{-5.2f, -3.8f}, {-5.2f, -5.3f}, {-10.4f, -5.3f}, {-10.4f, -0.6f}, Slots[4]},
    {{-12.4f, 1.3f}, {-8.4f, 1.3f}, Slots[5]},
    {{-12.4f, -3.2f}, Slots[6]},
    {{-15.2f, -1.3f}},
    {{-15.2f, -5.1f}},
    {{-6.4f, 3.2f}},
    {{-14.2f, 3.2f}, {-14.2f, 0.8f}, {-18.6f, 0.8f}, Slots[7]},
    {{Goal.x, 3}, Goal},
    {{-20.6f, 3}},
};

/// On the drum's side, facing out.
Spot onDrum(Vec2 point) {
    return Spot(0, point.y).yawed(-degrees(point.x / Radius)).moved(0, 0, -Radius);
}

Shape wrapped(Shape flat) {
    for (Shape::Triangle& triangle : flat.triangles())
        for (Vec3& corner : triangle.corners) corner = onDrum(corner.xy()).moved(0, 0, corner.z).position;
    return flat;
}

/// In pieces short enough to bend.
Shape line(const std::vector<Vec2>& corners, float width, float depth, Paint paint) {
    std::vector<Vec2> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const int pieces = 1 + int(std::abs(corners[i].x - corners[i - 1].x) / 0.6f);
        for (int piece = 1; piece <= pieces; ++piece)
            points.push_back(lerp(corners[i - 1], corners[i], float(piece) / float(pieces)));
    }
    return wrapped(stroke(points, width, depth, paint));
}

/// The light is always there. A segment is the dull cover over it, which sinks into the drum.
void buildSegment(Prop& drum, int index) {
    std::vector<Vec2> route = Routes[index];
    route.insert(route.begin(), index == 0 ? Source : Slots[Level181::segments[index].slot]);
    drum.decorate(line(route, 0.24f, 0.06f, shining(Energy)));
    const Spot middle = onDrum((route.front() + route.back()) / 2);
    // A touch on the cover is one on the drum, as it is seen: where the cover stands out beyond the drum's edge, it
    // would otherwise pass on to a socket or a tile behind it.
    drum.place(numbered("BigLaser", index, 2), line(route, 0.3f, 0.1f, theme().metal.shaded(0.72f)))
        .slides(middle.rotation * Vec3{0, 0, 0.6f})
        .touchShape()
        .forwardsTo("BigSlab");

    const bool leadsOn = std::ranges::count(Level181::segments, index, &Level181::Segment::parent) > 0;
    if (!leadsOn && index != Level181::GoalSegment)
        drum.decorate(disc(0.36f, 0.13f, theme().metal, 10) +
                          glyphs::cross(theme().panel).scaled(0.42f).at(0, 0, -0.13f),
                      onDrum(route.back()));
}

/// A thin band just inside the outer wall of the rim that a socket of this outline is drawn with, and a thin sheet just
/// above the socket's foot. A filled socket takes no touch, so the drum answers there for the rim that it shows edge on
/// and for the underside that it shows where it stands out over the drum's curve, while an empty socket's own rim and
/// floor stand over both and keep its touches.
Shape withinSocketRim(const Outline& outline) {
    Outline outer = outline;
    for (Vec2& corner : outer) corner += normalized(corner) * 0.29f;
    return rim(outer, 0.03f, 0.24f, theme().panel) + plate(outer, 0.01f, theme().panel, 0).at(0, 0, -0.001f);
}

void buildDrum(Prop& carrier) {
    Prop& drum = carrier.place("BigSlab", prism(48, Radius, 2 * HalfHeight, theme().panel, 0).at(0, -HalfHeight));
    // The dome and the rings at its foot turn with it, and a touch on them turns it too: the lowest ring stands out
    // over the key below, and reaches down as far as it sinks.
    drum.orient(Vec3::forward, Vec3::up)
        .touchShape()
        .touchShape(buildings::dome(Radius - 0.3f).scaled({1, 0.7f, 1}).at(0, HalfHeight + 0.7f))
        .touchShape(prism(24, Radius + 0.2f, 0.75f, theme().metal, 0).at(0, -HalfHeight - 0.3f));
    const Shape grip = prism(24, Radius + 0.25f, 0.8f, Accent) +
                       ringOf((glyphs::chevron(theme().panel).scaled(0.5f).rolled(90).at(0.35f, 0).withMirror())
                                  .at(0, 0.4f, -Radius - 0.25f),
                              8);
    drum.decorate(grip, {0, HalfHeight - 0.1f});
    drum.place("BigSlabTop", buildings::dome(Radius - 0.3f).scaled({1, 0.7f, 1}), {0, HalfHeight + 0.7f});
    drum.place("BezierCircleBigPuzzle", prism(24, Radius + 0.12f, 0.3f, shining(Energy), 0), {0, -HalfHeight + 0.1f});
    drum.place("BigFakeLines", prism(24, Radius + 0.2f, 0.4f, theme().metal, 0), {0, -HalfHeight + 0.05f})
        .slides({0, -0.35f, 0});
    drum.place("BIgPuzzle",
               disc(0.95f, 0.16f, theme().trim) +
                   props::portalKey().shape.scaled({0.6f, 0.6f, 0.3f}).painted(theme().ink).at(0, 0, -0.1f) +
                   glyphs::symbol(19, theme().panel).at(0, 0, -0.26f),
               onDrum(Goal));

    for (int i = 0; i < std::ssize(Routes); ++i) buildSegment(drum, i);
    const Outline outline = rectangle(TileSize, TileSize, 0.15f);
    // In the tile's own frame, its face lies at -TileFace and the rim's top at -SocketRim - SetIn.
    constexpr float ProudOfRim = TileFace - SocketRim - SetIn;
    for (int i = 0; i < std::ssize(Slots); ++i) {
        const Spot spot = onDrum(Slots[i]).moved(0, 0, -0.14f);
        drum.decorate(plate(outline, 0.3f, theme().panel, 0), spot.moved(0, 0, 0.3f));
        // A tile set in it stands a little proud of its rim, and is touched on its face and the edge that stands
        // proud, down to the rim's top and no deeper: a touch that grazes the rim's top and runs on under it finds
        // the drum beyond, as what is seen there is the drum's, and never the tile's edge sunk within the rim.
        drum.touchShape(withinSocketRim(outline).at(spot));
        drum.place(numbered("BigSlot", i), props::closeSocket(outline), spot)
            .orient(Vec3::up, towardsViewer)
            .place(numbered("BigTilePlaced", i), arrowTile(1), {0, 0, SetIn})
            .untouchable()
            .touchShape(plate(rectangle(TileSize, TileSize, TileSize * 0.08f), ProudOfRim, theme().panel, 0)
                            .at(0, 0, -SocketRim - SetIn));
    }
}

/// The lift's buttons, and a way round them.
Shape noteClue() {
    const Shape round = clues::path(clues::gridPoints(2, 3), Level181::note3Order).scaled({1.3f, 1.3f, 1});
    return clues::plaque((stem(theme().crystal).scaled({1.1f, 1.3f, 0.5f}) + round).at(0, -0.3f) +
                             props::noteSign().scaled(0.8f).at(0, 1.9f),
                         0.5f);
}

} // namespace

Model arrowTile(int value) {
    const Shape arrow = glyphs::arrow(props::tileInk()).scaled(1.15f).rolled(Level181::tileAngles[value]);
    // Touched on itself, so that two tiles side by side, or a tile in its socket on the curve of the drum, are told
    // apart.
    Model model(props::tile(TileSize, arrow).shape.at(0, 0, props::TileDepth / 2));
    model.touchedByShape = true;
    return model;
}

void buildDrumFloor(Scene& scene, View& view) {
    constexpr float Rise = 3.8f, Plinth = Centre - HalfHeight - 0.35f;
    const Spot spot{0, 0, 36};
    view.decorate(lathe(16, {{7, 0}, {7, 0.7f}, {5.6f, 1.2f}, {4.4f, 2.2f}, {4.2f, Plinth - 1}}, theme().stone) +
                      prism(16, 5, 1, theme().trim).at(0, Plinth - 1),
                  spot);
    Prop& carrier =
        view.place("BigParent", ringOf(rod({0, -HalfHeight - Rise - 0.5f, 3}, {0, 0, 3}, 0.22f, theme().metal), 3),
                   spot.moved(0, Centre));
    carrier.glides({0, Rise, 0});
    const View& closeUp = carrier.closeUp("camBig", {9, 14.4f}, {0, 0, -Radius}, Rise);
    view.zoom("zoomBig");
    buildDrum(carrier);
    scene.unseen({"BIgPuzzleBackup", "BIgPuzzleBackup2"});
    scene.via("zoomBig", 0, view.world({0, 12, 7}));
    scene.via("zoomBig", 1, view.world({0, 12.2f, 14}));

    view.place("laser0", prism(12, 1.3f, 0.2f, shining(Energy)) + cone(12, 1.2f, 1.7f, 3.4f, glow(Energy, 0.15f)),
               spot.moved(0, Plinth));
    view.place("PortalKeyPickup", props::portalKey().shape, spot.moved(0, Plinth + 1.8f))
        .item(Level181::itemKinds[Level181::Items::PortalKey])
        .swings(360, Vec3::up)
        .touch(Vec3::one * 3)
        .from(closeUp);

    view.decorate(rod({}, {0, 7, 0}, 0.2f, theme().trim).at(0, 0, 0.3f) +
                      cone(8, 1.2f, 0.2f, 0.8f, theme().trim).at(0, 0, 0.3f) + noteClue().at(0, 8.5f),
                  Spot(-5.4f, 0, 17.5f).yawed(-18));
    props::pot(view, "Pot31", {7, 0, 21});
    props::pot(view, "Pot32", {11, 0, 38});
}

} // namespace tolvane::glasshouse
