#include "engine/math/Functions.h"
#include "levels/episode6/189/Scene189.h"

#include "engine/render/Renderer.h"
#include "scenery/Reveal.h"

#include <utility>

// Side A of the planet: three stands round a pond in a flowering meadow.
namespace tolvane::scene189 {
namespace {

using namespace solids;

constexpr Vec3 Stands[] = {{-15, 0, 48}, {0, 0, 68}, {15.5f, 0, 51}};
constexpr float GridSize = 5.4f, ButtonPitch = 1.32f;
constexpr Vec2 GridCentre{0, 2.1f}, ButtonsCentre{0, -3.65f};
/// By segment: the way from a tile's centre, and the frame in which its button sits.
constexpr Vec2 SegmentWays[] = {{}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr int ButtonFrames[] = {2, 0, 3, 4, 1};

/// On a tile whose arms reach this far.
Shape segmentShape(int segment, float reach, float width, Paint paint) {
    if (segment == Level189::Centre) return disc(width * 0.95f, 0.05f, paint, 12);
    return stroke({SegmentWays[segment] * (width * 1.05f), SegmentWays[segment] * reach}, width, 0.04f, paint);
}

constexpr Color PairColors[] = {Color::hex(0x7ff0ea), Color::hex(0xff9cc8), Color::hex(0xb8f080)};
/// A lit segment that no entry reaches, and one that the flows of several entries share.
constexpr Color Unreached = Color::hex(0x8c97a3), Shared = Color::white;

/// A flow runs from an entry through every lit segment joined to it, and flows may meet: each lit segment takes the
/// colour of the one entry that reaches it, white where several do, and grey where none does. So an exit is reached
/// when its sign's colour, or white, arrives at it.
class FlowColours : public Component {
public:
    explicit FlowColours(const Level189::LinePanel& panel) : panel(panel) {}
    FlowColours(const FlowColours&) = delete;

    void onLateFrame() override {
        std::uint64_t lit = 0;
        for (int segment = 0; segment < std::ssize(panel.lines); ++segment)
            if (panel.lines[segment]->visible) lit |= std::uint64_t{1} << segment;
        if (lit == std::exchange(shownFor, lit)) return;

        std::vector<std::uint64_t> flows;
        for (const Level189::Link& link : panel.links) flows.push_back(Level189::joinedTo(panel, link.entry));
        for (int segment = 0; segment < std::ssize(panel.lines); ++segment) {
            int reaching = 0, pair = 0;
            for (int p = 0; p < std::ssize(flows); ++p)
                if (flows[p] >> segment & 1) ++reaching, pair = p;
            const Color color = reaching == 0 ? Unreached : reaching == 1 ? PairColors[pair] : Shared;
            if (MeshRenderer* renderer = panel.lines[segment]->gameObject->get<MeshRenderer>())
                renderer->ownMaterial().color = {color.r / Energy.r, color.g / Energy.g, color.b / Energy.b};
        }
    }

private:
    const Level189::LinePanel& panel;
    std::uint64_t shownFor = ~std::uint64_t{0};
};

/// Where a link's end lies: just outside the arm of the edge tile that it starts from, and the way that arm points.
std::pair<Vec2, Vec2> terminalPlace(const Level189::LinePanel& panel, int segment) {
    const float pitch = GridSize / float(panel.columns);
    const Vec2 way = SegmentWays[segment % Level189::SegmentsPerTile];
    const Vec2 edge =
        gridCell(segment / Level189::SegmentsPerTile, panel.columns, panel.columns, {pitch, pitch}) + way * (pitch / 2);
    return {edge, way};
}

Shape terminal(const Level189::LinePanel& panel, int segment, int pair, Paint paint) {
    const auto [edge, way] = terminalPlace(panel, segment);
    return stroke({edge, edge + way * 0.45f}, 0.2f, 0.04f, paint) +
           glyphs::symbol(pair + 1, paint).scaled(0.7f).at(Spot(edge + way * 0.62f));
}

/// Both ends of a link carry the same sign. The entry always shines, as the flow starts there; the exit lies dim
/// until the flow of its entry reaches it, and lights while it does.
void buildTerminals(Prop& grid, const std::string& name, const Level189::LinePanel& panel) {
    Shape entries;
    for (int pair = 0; const Level189::Link& link : panel.links) {
        entries += terminal(panel, link.entry, pair, shining(PairColors[pair]));
        const auto joined = [&panel, link] { return (Level189::joinedTo(panel, link.entry) >> link.exit & 1) != 0; };
        showWhile(
            grid.attach(numbered(name + "ExitLit", pair), terminal(panel, link.exit, pair, shining(PairColors[pair]))),
            joined);
        showWhile(grid.attach(numbered(name + "ExitDim", pair),
                              terminal(panel, link.exit, pair, PairColors[pair].shaded(0.45f))),
                  [joined] { return !joined(); });
        ++pair;
    }
    grid.decorate(entries);
}

void buildLinePanel(Prop& face, const std::string& name, const Level189::LinePanel& panel) {
    const int columns = panel.columns;
    const float pitch = GridSize / float(columns), reach = pitch / 2 - 0.08f, width = pitch * 0.14f;
    const Outline outline = rectangle(2 * reach, 2 * reach, 0.1f);
    Prop& grid = face.place(name + "Frame", {}, GridCentre);
    grid.object().add<FlowColours>(panel);
    buildTerminals(grid, name, panel);
    for (int index = 0; index < columns * columns; ++index) {
        Prop& tile = grid.place(numbered(name + "Tile", index), darkTile(outline),
                                gridCell(index, columns, columns, {pitch, pitch}));
        makeSelectable(tile, outline);
        for (int segment = 0; segment < Level189::SegmentsPerTile; ++segment) {
            tile.decorate(segmentShape(segment, reach - 0.06f, width, theme().panel.shaded(0.6f)),
                          {0, 0, -props::TileDepth + 0.02f});
            // The line runs out to the tile's neighbour across the gap between them: a touch on it is one on its tile.
            tile.place(numbered(name + "Line", index * Level189::SegmentsPerTile + segment, 2),
                       segmentShape(segment, pitch / 2, width, shining(Energy)), {0, 0, -props::TileDepth - 0.02f})
                .castsNoShadow()
                .touchShape()
                .forwardsTo(numbered(name + "Tile", index));
        }
    }
    for (int segment = 0; segment < Level189::SegmentsPerTile; ++segment) {
        const Vec2 way = SegmentWays[segment];
        const Shape sign = segment == Level189::Centre
                               ? disc(0.24f, 0.04f, theme().panel)
                               : stroke({way * -0.32f, way * 0.32f}, 0.2f, 0.04f, theme().panel);
        face.place(numbered(name + "BFrame", ButtonFrames[segment]), props::buttonFrame(0.52f),
                   ButtonsCentre + way * ButtonPitch)
            .place(numbered(name + "Button", segment), props::button(0.52f, sign));
    }
}

props::Stand buildStand(View& cross, int index) {
    constexpr Vec2 PanelSize{7.8f, 12};
    const std::string name = numbered("A", index + 1);
    const std::string door = index == 0 ? "" : "PuzzleDoor" + name;
    const props::Stand stand =
        props::stand(cross, {"PuzzleStand" + name, "PuzzleSlab" + name, "panel" + name, "cam" + name, door},
                     Spot(Stands[index]).seenFrom({}), PanelSize);
    buildLinePanel(stand.panel, name, Level189::linePanels[index]);
    // The way to a stand is always open, so it lies behind the shutter, which catches the tap until it has sunk.
    cross.zoomArea("zoom" + name, stand.panel.world(), {PanelSize.x, PanelSize.y, 0.2f});
    if (!door.empty()) cross.scene()[door].touch(0.3f).from(cross);
    stand.body.decorate(disc(1.1f, 0.15f, theme().panel) + glyphs::pips(index + 1).scaled(1.4f).at(0, 0, -0.15f),
                        {0, 3.2f, -2.1f});
    return stand;
}

/// Three waypoints on a bow from the crossing to a stand's view.
void layWay(Scene& scene, std::string_view zoom, const View& cross, const props::Stand& stand, float bow) {
    for (int i = 0; i < 3; ++i) {
        const float share = float(i + 1) / 4;
        scene.via(zoom, i, lerp(cross.eye(), stand.view.eye(), share) + Vec3{bow * maths::sin(Pi * share), 0, 0},
                  stand.panel.world().position);
    }
}

void buildLand(Scene& scene) {
    constexpr Vec3 Pond{4, -1.5f, 118};
    Terrain land({.center = {0, 60}, .radius = 160, .seed = 1891});
    land.pad({}, 10).basin(Pond, 30).hill({-70, 130}, 50, 22).keepClear({0, 0}, {60, -60}, 30);
    for (Vec3 stand : Stands) land.pad(stand, 6).path({{0, 0, 8}, {stand.x * 0.2f, 0, 24}, stand}, 6);
    scene.decorate(land.shape() + land.meadow(0.9f) +
                       land.woods({nature::tree(1), nature::tree(2, theme().blossom), nature::poplar(3)}, 34) +
                       landforms::water(42).at(Pond) + landforms::skyline(landforms::Skyline::Hills, 1891) +
                       teleportPad().at(0, 0, 10) + landforms::cliff(110, 58, 3).at(20, -4, 152) +
                       landforms::waterfall(10, 55).at(6, 54, 148),
                   MeadowOrigin);
    scene.decorate(landforms::moon(120), MeadowOrigin + landforms::inSky(-12, 28));
    scene.attach("Pollen", {}, MeadowOrigin + Vec3{0, 12, 50}).emit(effects::motes());
}

} // namespace

void buildMeadow(Scene& scene) {
    buildLand(scene);
    View& cross = scene.view("camACross", MeadowOrigin, MeadowOrigin + Vec3{0, 13, 60});
    const props::Stand first = buildStand(cross, 0), second = buildStand(cross, 1), third = buildStand(cross, 2);
    scene.unseen({"PuzzleDoorA1"});
    layWay(scene, "zoomA1", cross, first, 3);
    layWay(scene, "zoomA2", cross, second, -2);
    scene.via("camA1Cinema", second.body.world({3, 12, -22}).position, second.panel.world().position);
    scene.via("camA2Cinema", third.body.world({-3, 12, -22}).position, third.panel.world().position);
    placeKeyPiece(third.slab, 1, Level189::Items::PortalKeyPart2, third.niche);
    props::pot(cross, "Pot22", {-6.5f, 0, 50});
    props::pot(cross, "Pot23", {12, 0, 34});
}

} // namespace tolvane::scene189
