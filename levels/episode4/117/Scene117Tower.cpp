#include "levels/episode4/117/Level117.h"
#include "levels/episode4/117/Scene117.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The tower on its granite isle: the dock, the stair and the door, and inside it the well in which the cabin rides from
// the basement to the open top. The cabin carries the gear panel that chooses its floor, and the portal.
namespace tolvane::tower117 {

using namespace solids;
using namespace episode4;

namespace {

constexpr float Isle = 4, Storey = 30, Slab = 1.5f;
constexpr float FrontZ = -160, BackZ = -236, HalfWidth = 30, CabinZ = -184, LandingZ = -214;
constexpr float CabinWidth = 24, CabinDepth = 26, WellMargin = 1.5f;
constexpr float DockX = -12, DockZ = -132;

constexpr float floorY(float floor) {
    return Isle + (floor * 4 - 1) * Storey;
}

/// The glyphs that the basement's boards stamp on their prisms: a drop, a sun and a fish.
constexpr int GlyphSymbols[] = {9, 13, 25};

Shape glyph(int selector, float size, Paint paint) {
    return glyphs::symbol(GlyphSymbols[selector - 1], paint).scaled(size);
}

/// How a prism's face looks once a glyph or a pair of glyphs is stamped on it: the first large, the second small in its
/// corner. The prism turns a quarter for each glyph, and the face is drawn as it comes to rest.
Shape stampedFace(int first, int second, float size) {
    Shape face = plate(rectangle(size, size), 0.15f, theme().stone);
    // A prism turned twice shows its first glyph lying on its side, a quarter turned back, as the plaque does too.
    if (first > 0) face += glyph(first, size * 0.6f, Gold).rolled(second > 0 ? -90.0f : 0.0f).at(0, 0, -0.2f);
    if (second > 0)
        face += disc(size * 0.24f, 0.12f, Lacquer).at(size * 0.3f, size * 0.3f, -0.22f) +
                glyph(second, size * 0.3f, Gold).at(size * 0.3f, size * 0.3f, -0.4f);
    return face;
}

/// The glyphs of a prism's state, as the logic counts them: first glyphs, then pairs by first and second.
std::pair<int, int> glyphsOf(int state, int glyphs) {
    if (state < 0) return {0, 0};
    if (state < glyphs) return {state + 1, 0};
    const int pair = state - glyphs, first = pair / (glyphs - 1), rest = pair % (glyphs - 1);
    return {first + 1, rest < first ? rest + 1 : rest + 2};
}

/// A plaque with the faces that a board's prisms must show, in their places.
Shape answerPlaque(std::span<const int> correct, int columns, int glyphs, float pitch) {
    const int rows = int(correct.size()) / columns;
    Shape plaque = plate(rectangle(float(columns) * pitch + 1, float(rows) * pitch + 1), 0.3f, Lacquer.shaded(0.6f));
    for (std::size_t k = 0; k < correct.size(); ++k) {
        const auto [first, second] = glyphsOf(correct[k], glyphs);
        const float x = (float(int(k) % columns) - float(columns - 1) / 2) * pitch;
        const float y = (float(rows - 1) / 2 - float(int(k) / columns)) * pitch;
        plaque += stampedFace(first, second, pitch * 0.8f).at(x, y, -0.3f);
    }
    return plaque;
}

/// One board of glyph prisms: the prisms in their frames, each frame the slot that stamps it, and beside them the
/// selectors, one for each glyph, and the reset. The faces that the board wants stand on the plaque above it.
struct Board {
    std::string_view root, panel, prefix, slotPrefix, reset, selectorPrefix, camera;
    int prisms, columns, glyphs;
    std::span<const int> correct;
};

constexpr float PrismSize = 2.2f, PrismPitch = 3;

View& buildBoard(Scene& scene, const Board& board, const Spot& at) {
    const int rows = board.prisms / board.columns;
    const float width = float(board.columns) * PrismPitch + 6, height = float(rows) * PrismPitch + 7;
    Prop& root = scene.place(board.root, props::panel({width, height}), at);
    root.untouchable();
    root.decorate(rim(rectangle(width, height), 0.4f, 0.2f, Bronze), {0, 0, -0.05f});
    // The plaque of the faces wanted, over the board, each face drawn as large as a prism's.
    const float plaqueHeight = float(rows) * 2.6f + 1;
    root.decorate(answerPlaque(board.correct, board.columns, board.glyphs, 2.6f),
                  {-3, height / 2 + plaqueHeight / 2 + 0.6f, -0.1f});
    View& view = root.closeUp(board.camera, {width + 2, height + plaqueHeight + 2}, {0, plaqueHeight / 2 + 0.4f, 0});
    Place* face = &root;
    if (!board.panel.empty()) {
        Prop& panel = root.place(board.panel, {}, Spot(0, 0, 0));
        panel.untouchable();
        face = &panel;
    }
    const float left = -3;
    for (int k = 0; k < board.prisms; ++k) {
        const float x = left + (float(k % board.columns) - float(board.columns - 1) / 2) * PrismPitch;
        const float y = (float(rows - 1) / 2 - float(k / board.columns)) * PrismPitch;
        const std::string number = std::to_string(k + 1);
        face->place(std::string(board.slotPrefix) + number,
                    rim(rectangle(PrismSize + 0.6f, PrismSize + 0.6f), 0.3f, 0.3f, Bronze), Spot(x, y, -0.3f))
            .from(view)
            .touchShape();
        // A touch on the prism, however it has turned, stamps it as one on its frame does.
        Prop& prism = face->place(std::string(board.prefix) + number,
                                  plate(rectangle(PrismSize, PrismSize), 1.2f, theme().stone), Spot(x, y, -0.2f));
        prism.from(view).touchShape().forwardsTo(std::string(board.slotPrefix) + number);
        // The first glyph shows once the prism has turned a quarter, the second small in its corner after the half.
        const std::string name = std::string(board.prefix.substr(board.prefix.size() - 1)) + number;
        int fullNumber = 1;
        for (int g = 1; g <= board.glyphs; ++g) {
            // The first board's third prism names its second glyph piece after the third.
            const int named = board.glyphs == 2 && k == 2 && g == 2 ? 3 : g;
            prism
                .place(name + "_full_" + std::to_string(named), glyph(g, PrismSize * 0.5f, Gold),
                       Spot(0, 0, -1.25f).rolled(-90))
                .untouchable();
            ++fullNumber;
        }
        for (int pair = 0; pair < board.glyphs * (board.glyphs - 1); ++pair) {
            const auto [first, second] = glyphsOf(board.glyphs + pair, board.glyphs);
            (void)first;
            prism
                .place(name + "_hole_" + std::to_string(pair + 1),
                       disc(PrismSize * 0.24f, 0.12f, Lacquer) + glyph(second, PrismSize * 0.3f, Gold).at(0, 0, -0.18f),
                       Spot(0, 0, -1.25f).rolled(-180).moved(PrismSize * 0.3f, PrismSize * 0.3f, 0))
                .untouchable();
        }
    }
    // The selectors stand in a column on the right, each with its glyph, and the reset under them.
    const float column = width / 2 - 2;
    const float depth = board.panel.empty() ? -0.2f : -0.7f;
    for (int g = 1; g <= board.glyphs; ++g)
        face->place(std::string(board.selectorPrefix) + std::to_string(g),
                    props::button(0.9f, glyph(g, 0.9f, theme().ink)),
                    Spot(column, height / 2 - 2.5f - float(g - 1) * 2.4f, depth))
            .slides({0, 0, 0.4f})
            .from(view);
    face->place(board.reset, props::button(0.8f, glyphs::arrow(theme().ink).rolled(90).scaled(0.8f)),
                Spot(column, -height / 2 + 1.6f, depth))
        .slides({0, 0, 0.4f})
        .from(view);
    return view;
}

/// A floor's slab, with the well left open for the cabin, in the frame of `onWay(0, y, 0)`, whose z runs against the
/// way's.
Shape floorSlab() {
    const float wellHalf = CabinWidth / 2 + WellMargin, wellFront = CabinZ + CabinDepth / 2 + WellMargin,
                wellBack = CabinZ - CabinDepth / 2 - WellMargin;
    const float depthFront = FrontZ - wellFront, depthBack = wellBack - BackZ;
    const auto along = [](float wayZ) { return -wayZ; };
    Shape slab = block({HalfWidth * 2, Slab, depthFront}, theme().stone).at(0, -Slab, along((FrontZ + wellFront) / 2)) +
                 block({HalfWidth * 2, Slab, depthBack}, theme().stone).at(0, -Slab, along((wellBack + BackZ) / 2));
    const float side = HalfWidth - wellHalf;
    slab += block({side, Slab, wellFront - wellBack}, theme().stone)
                .at(wellHalf + side / 2, -Slab, along((wellFront + wellBack) / 2))
                .withMirror();
    return slab;
}

void buildShell(Scene& scene) {
    // The isle: a plinth of granite out of the lake, mossed at its rim, with steps down to the dock.
    // It rings the tower, whose cellar and well are sunk in it.
    {
        constexpr float Width = HalfWidth * 2 + 30, Deep = Isle + 40, Before = 18, Beyond = 6;
        const float side = (Width - HalfWidth * 2 - 6) / 2, length = FrontZ - BackZ + 3 + Beyond;
        const Shape rest =
            capped(block({Width, Deep, Before}, theme().stone), Moss).at(0, -40, Before / 2) +
            capped(block({Width, Deep, Beyond}, theme().stone), Moss).at(0, -40, Before + length - Beyond / 2) +
            capped(block({side, Deep, length}, theme().stone), Moss)
                .at(HalfWidth + 3 + side / 2, -40, Before + length / 2)
                .withMirror();
        scene.decorate(rest, onWay(0, 0, FrontZ + Before));
    }
    scene.place("StairsR1", steps(12, Isle, 10).yawed(180), onWay(DockX + 8, 0, FrontZ + 22)).untouchable();
    // The dock stands clear of the boat's hull as it comes in alongside.
    scene.decorate(pontoon(6, 26, 6), onWay(DockX + 1.5f, 0.2f, DockZ));
    for (const float x : {-24.0f, 26.0f}) scene.decorate(maple(x > 0 ? 3 : 5, 0.8f), onWay(x, Isle, FrontZ + 10));
    scene.place("smallRocks02", mossyRock(7, 1.4f), onWay(20, Isle, FrontZ + 14)).untouchable();
    for (const float x : {-8.0f, 8.0f}) scene.decorate(lantern(6), onWay(x, Isle, FrontZ + 8));

    // The walls rise from the basement to a parapet round the open top, with a door at the front and windows above.
    const float bottom = floorY(Level117::Floor::Basement), top = floorY(Level117::Floor::Top);
    const float height = top - bottom + 4;
    const Spot base = onWay(0, bottom, 0);
    scene.decorate(wall(HalfWidth * 2 + 3, height, 3).at(0, 0, -BackZ + 1.5f) +
                       wall(FrontZ - BackZ - 3, height, 3).yawed(90).at(HalfWidth + 1.5f, 0, -(FrontZ + BackZ) / 2) +
                       wall(FrontZ - BackZ - 3, height, 3).yawed(90).at(-HalfWidth - 1.5f, 0, -(FrontZ + BackZ) / 2),
                   base);
    const float doorTop = Isle + 18;
    const float sideWidth = HalfWidth - 7;
    Shape front = wall(sideWidth, height, 3).at(HalfWidth - sideWidth / 2 + 1.5f, 0).withMirror() +
                  wall(14, top - doorTop + 4, 3).at(0, doorTop - bottom);
    front += wall(14, Isle - bottom, 3);
    scene.decorate(front, onWay(0, bottom, FrontZ - 1.5f));
    scene.decorate(gateway(14, 20), onWay(0, Isle, FrontZ - 3.2f));
    // The tower's eaves over each upper floor, as the islands' pagodas have them.
    for (const float floor : {Level117::Floor::First, Level117::Floor::Second})
        scene.decorate(roof(HalfWidth * 2 + 12, BackZ - FrontZ + 12, 3).at(0, 0, 0),
                       onWay(0, floorY(floor) - 3, (FrontZ + BackZ) / 2));
    // The floors, each with the well open.
    for (const float floor : {Level117::Floor::Basement, Level117::Floor::Ground, Level117::Floor::First,
                              Level117::Floor::Second, Level117::Floor::Top})
        // Boarded with dark timber indoors; the open top keeps its granite.
        scene.decorate((floor == Level117::Floor::Top ? floorSlab() : floorSlab().painted(theme().wood.shaded(0.55f)))
                           .at(0, 0.05f, 0),
                       onWay(0, floorY(floor), 0));
    scene.decorate(block({CabinWidth + 6, Slab, CabinDepth + 6}, theme().panel).at(0, -Slab - 0.5f),
                   onWay(0, bottom - 0.5f, CabinZ));
    // On the ground floor's back wall, facing the cabin, the tower drawn storey over storey with each storey's sign:
    // waves for the cellar, then one to four pips, the signs that the gear panel's places carry.
    {
        const float y = floorY(Level117::Floor::Ground);
        Shape tablet = plate(rectangle(12, 17), 0.3f, Lacquer.shaded(0.6f)) +
                       rim(rectangle(12, 17), 0.4f, 0.4f, Bronze).at(0, 0, -0.1f);
        for (int floor = 0; floor < 5; ++floor) {
            const float row = -6.8f + float(floor) * 3.4f;
            const Shape sign =
                floor == 0 ? glyphs::symbol(12, Gold).scaled(1.4f) : glyphs::pips(floor, Gold).scaled(1.4f);
            tablet += plate(rectangle(10, 2.8f), 0.2f, theme().stone.shaded(0.7f)).at(0, row, -0.3f) +
                      sign.at(-2, row, -0.55f) + gear(0.9f, 10, 0.3f).at(2.6f, row, -0.6f);
        }
        scene.decorate(tablet, onWay(0, y + 10.5f, BackZ + 1.8f));
    }
    // Each floor's number in pips over the well's far edge, facing the cabin and big enough to read from it; the
    // basement a wave. Indoors each hangs on two bronze rods from the ceiling beam behind it; on the open top it stands
    // on a timber post.
    const float signZ = CabinZ - CabinDepth / 2 - WellMargin - 0.2f;
    constexpr float SignHigh = 17, SignHeight = 3.4f;
    const float beamUp = Storey - Slab - 0.9f - 1.4f - SignHigh;
    for (int floor = 0; floor < 5; ++floor) {
        const Shape sign = floor == 0 ? glyphs::symbol(12, Gold).scaled(2) : glyphs::pips(floor, Gold).scaled(2.2f);
        Shape board = plate(rectangle(6, SignHeight), 0.2f, Lacquer.shaded(0.7f)) + sign.at(0, 0, -0.15f);
        if (floor < 4) {
            const float rod = beamUp - SignHeight / 2;
            board += box({0.2f, rod, 0.2f}, Bronze, 0).at(2.4f, SignHeight / 2 + rod / 2, 0.12f).withMirror();
        } else {
            board += box({0.8f, SignHigh, 0.8f}, theme().wood.shaded(0.7f), 0.1f).at(0, -SignHigh / 2, 0.5f);
        }
        scene.decorate(board, onWay(-9, floorY(float(floor) / 4) + SignHigh, signZ));
    }
}

/// The tower's outside, dressed as its storeys are: dark timber posts up its corners and its faces, a beam under each
/// eave, a lacquer frieze of gold leaves under the parapet, and paper windows lit by the evening on its upper storeys.
void dressOutside(Scene& scene) {
    const float top = floorY(Level117::Floor::Top);
    const float height = top + 3 - Isle;
    const Paint timber = theme().wood.shaded(0.7f);
    const float outer = HalfWidth + 3.3f;
    const Shape pillar =
        box({1.8f, height, 1.8f}, timber, 0.1f).at(0, height / 2) + box({2.4f, 0.6f, 2.4f}, Bronze, 0.05f).at(0, 1.4f);
    // The front, from the isle up, and the two sides.
    for (const float x : {-outer, -18.0f, 18.0f, outer}) scene.decorate(pillar, onWay(x, Isle, FrontZ + 0.9f));
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {FrontZ - 25, FrontZ - 50, BackZ - 0.9f})
            scene.decorate(pillar, onWay(side * (HalfWidth + 3.9f), Isle, z));
    const Shape frontBeam = box({outer * 2 + 2, 1.2f, 1.2f}, timber, 0.1f);
    const Shape sideBeam = box({1.2f, 1.2f, FrontZ - BackZ + 2}, timber, 0.1f);
    for (const float floor : {Level117::Floor::First, Level117::Floor::Second}) {
        const float y = floorY(floor) - 4.6f;
        scene.decorate(frontBeam, onWay(0, y, FrontZ + 0.8f));
        for (const float side : {-1.0f, 1.0f})
            scene.decorate(sideBeam, onWay(side * (HalfWidth + 3.8f), y, (FrontZ + BackZ) / 2));
    }
    // The frieze under the parapet, on the front and both sides.
    const auto frieze = [](float length) {
        Shape band = plate(rectangle(length, 2.4f), 0.2f, Lacquer) +
                     rim(rectangle(length, 2.4f), 0.25f, 0.25f, Bronze).at(0, 0, -0.05f);
        const int leaves = int(length / 6);
        for (int leaf = 0; leaf < leaves; ++leaf)
            band += leafMark(1.5f, Gold).at((float(leaf) - float(leaves - 1) / 2) * 6, 0, -0.25f);
        return band;
    };
    const float friezeY = top - 1.5f;
    scene.decorate(frieze(HalfWidth * 2 + 4), onWay(0, friezeY, FrontZ + 0.2f));
    for (const float side : {-1.0f, 1.0f})
        scene.decorate(frieze(FrontZ - BackZ),
                       onWay(side * (HalfWidth + 3.2f), friezeY, (FrontZ + BackZ) / 2).yawed(-side * 90));
    // Paper windows on the upper storeys' front, and on the sides.
    Shape window = plate(rectangle(7, 10), 0.1f, shining(Color::hex(0xf2c89a)));
    for (int bar = -1; bar <= 1; ++bar)
        window += box({0.3f, 10, 0.3f}, timber).at(float(bar) * 1.75f, 0, -0.15f) +
                  box({7, 0.3f, 0.3f}, timber).at(0, float(bar) * 2.5f, -0.15f);
    window += frame({7, 10}).at(0, -5.4f, -0.1f);
    for (const float floor : {Level117::Floor::First, Level117::Floor::Second}) {
        const float y = floorY(floor) + 13;
        for (const float x : {-25.0f, -9.0f, 9.0f, 25.0f}) scene.decorate(window, onWay(x, y, FrontZ + 0.15f));
        for (const float side : {-1.0f, 1.0f})
            for (const float z : {FrontZ - 12, FrontZ - 38, FrontZ - 62})
                scene.decorate(window, onWay(side * (HalfWidth + 3.15f), y, z).yawed(-side * 90));
    }
}

/// The open top, dressed as a garden on the roof: lanterns at its corners, maple shrubs in the corners by the front,
/// leaves fallen over its granite, the frieze of gold leaves round the parapet's inner face, and a bench.
void dressTop(Scene& scene) {
    const float y = floorY(Level117::Floor::Top);
    for (const float x : {-26.0f, 26.0f})
        for (const float z : {FrontZ - 5, BackZ + 5}) scene.decorate(lantern(6), onWay(x, y, z));
    for (const float x : {-24.0f, 24.0f}) scene.decorate(mapleShrub(x > 0 ? 2 : 1), onWay(x, y, FrontZ - 14));
    for (const Vec3 at : {ahead(-14, y, BackZ + 10), ahead(14, y, FrontZ - 20), ahead(-20, y, LandingZ)})
        scene.decorate(leafLitter(8, 30, int(at.x + at.z)), Spot(at).moved(0, 0.05f, 0));
    Shape band = plate(rectangle(HalfWidth * 2 - 2, 1.6f), 0.2f, Lacquer);
    for (int leaf = 0; leaf < 10; ++leaf) band += leafMark(1.1f, Gold).at((float(leaf) - 4.5f) * 5.6f, 0, -0.25f);
    scene.decorate(band, onWay(0, y + 2, BackZ + 0.3f));
    scene.decorate(bench(), onWay(-10, y, BackZ + 4));
    // Behind the note's box, where its view looks out: a shrub and a lantern against the back parapet.
    scene.decorate(mapleShrub(3), onWay(15, y, BackZ + 3));
    scene.decorate(lantern(6), onWay(7, y, BackZ + 3));
    scene.decorate(leafLitter(6, 20, 117), onWay(4, y + 0.05f, BackZ + 8));
}

/// A storey's dressing, as the builders furnished their halls: timber posts along the walls under a beam, a lacquer
/// frieze of gold leaves round the top, a ceiling of beams round the well, hangings of pressed leaves and a window of
/// paper lit by the evening on either side, lanterns in the corners, and a rug before the well.
void dressStorey(Scene& scene, float floor) {
    const float y = floorY(floor);
    const bool cellar = floor == Level117::Floor::Basement;
    const float inner = HalfWidth - 0.7f, high = Storey - Slab;
    const Paint timber = theme().wood.shaded(0.7f);
    // The posts and the wall beam on each side wall, and the posts of the back wall.
    for (const float z : {FrontZ - 6, FrontZ - 28, FrontZ - 50, BackZ + 6})
        scene.decorate(box({1.2f, high, 1.2f}, timber, 0.1f).at(inner, high / 2, 0).withMirror() +
                           box({1.6f, 0.5f, 1.6f}, Bronze, 0.05f).at(inner, 1.2f, 0).withMirror(),
                       onWay(0, y, z));
    for (const float x : {-20.0f, -8.0f, 8.0f, 20.0f})
        scene.decorate(box({1.2f, high, 1.2f}, timber, 0.1f).at(0, high / 2), onWay(x, y, BackZ + 0.7f));
    // The frieze round the top of the walls: lacquer, edged in bronze, with gold leaves along it.
    Shape frieze = plate(rectangle(HalfWidth * 2, 2), 0.2f, Lacquer) +
                   rim(rectangle(HalfWidth * 2, 2), 0.25f, 0.25f, Bronze).at(0, 0, -0.05f);
    for (int leaf = 0; leaf < 12; ++leaf) frieze += leafMark(1.2f, Gold).at((float(leaf) - 5.5f) * 5, 0, -0.25f);
    const float friezeY = y + high - 2.4f;
    scene.decorate(frieze, onWay(0, friezeY, BackZ + 0.2f));
    scene.decorate(frieze, onWay(HalfWidth - 0.2f, friezeY, (FrontZ + BackZ) / 2).yawed(90));
    scene.decorate(frieze, onWay(-HalfWidth + 0.2f, friezeY, (FrontZ + BackZ) / 2).yawed(-90));
    // The ceiling: beams from the front wall to the back on either side of the well, and across before and behind it.
    // The front wall is 3 thick inside the tower's front: the beams stop at its inner face.
    const float beamY = y + high - 0.9f, length = FrontZ - 3 - BackZ;
    for (const float x : {-(CabinWidth / 2 + WellMargin + 1), CabinWidth / 2 + WellMargin + 1, -22.0f, 22.0f})
        scene.decorate(box({1.4f, 1.6f, length}, timber, 0.1f), onWay(x, beamY, (FrontZ - 3 + BackZ) / 2));
    for (const float z :
         {FrontZ - 4, BackZ + 4, CabinZ + CabinDepth / 2 + WellMargin + 1, CabinZ - CabinDepth / 2 - WellMargin - 1})
        scene.decorate(box({HalfWidth * 2, 1.2f, 1.2f}, timber, 0.1f), onWay(0, beamY - 1.4f, z));
    // Hangings of pressed leaves and a paper window on each side wall, between the posts.
    for (const float side : {-1.0f, 1.0f}) {
        const float wallX = side * (HalfWidth - 0.3f);
        const float yaw = side * 90;
        Shape hanging = plate(rectangle(4, 9), 0.1f, Granite.shaded(1.2f)) +
                        box({4.8f, 0.4f, 0.4f}, timber).at(0, 4.7f, -0.2f) +
                        box({4.8f, 0.4f, 0.4f}, timber).at(0, -4.7f, -0.2f);
        for (int leaf = 0; leaf < 3; ++leaf)
            hanging += leafMark(1.4f, leaf == 1 ? Gold : Crimson)
                           .rolled(float(leaf) * 25 - 25)
                           .at(0, 2.8f - float(leaf) * 2.8f, -0.15f);
        scene.decorate(hanging, onWay(wallX, y + 10, FrontZ - 17).yawed(yaw));
        if (!cellar) {
            Shape window = plate(rectangle(7, 10), 0.1f, shining(Color::hex(0xf2c89a)));
            for (int bar = -1; bar <= 1; ++bar)
                window += box({0.3f, 10, 0.3f}, timber).at(float(bar) * 1.75f, 0, -0.15f) +
                          box({7, 0.3f, 0.3f}, timber).at(0, float(bar) * 2.5f, -0.15f);
            window += frame({7, 10}).at(0, -5.4f, -0.1f);
            scene.decorate(window, onWay(wallX, y + 13, FrontZ - 39).yawed(yaw));
        }
    }
    // Paper lanterns hung from the beams either side of the well, aglow against the ceiling's dark.
    const Shape paperLantern = box({0.12f, 3, 0.12f}, timber, 0).at(0, 1.6f) +
                               ball(1.2f, shining(Color::hex(0xf2b878)), 1).scaled({1, 1.3f, 1}) +
                               disc(0.7f, 0.3f, timber).tilted(90).at(0, 1.55f) +
                               disc(0.7f, 0.3f, timber).tilted(90).at(0, -1.3f);
    for (const float x : {-21.0f, 21.0f})
        for (const float z : {FrontZ - 14, LandingZ - 6}) scene.decorate(paperLantern, onWay(x, y + high - 5.5f, z));
    // Lanterns in the corners, and a rug before the well.
    for (const float x : {-25.0f, 25.0f})
        for (const float z : {FrontZ - 4, BackZ + 4}) scene.decorate(lantern(5), onWay(x, y, z));
    if (floor == Level117::Floor::Ground)
        scene.decorate(plate(rectangle(14, 6), 0.08f, Lacquer.shaded(0.8f)).tilted(90) +
                           rim(rectangle(14, 6), 0.5f, 0.1f, Gold).tilted(90).at(0, 0.02f),
                       onWay(0, y + 0.05f, FrontZ - 6));
}

/// The gear panel: the ground gear that always turns, and four places, each with the small gear that it drives and its
/// floor's sign beside it. A gear on the base place alone sends the cabin down; one on the first place up one floor;
/// gears on the first and second, two; on all three upper places, to the top. The lever sets the cabin going.
void buildGearPanel(Prop& cabin, View& cabinView, const Spot& at) {
    cabin.decorate(block({8, 1.6f, 5}, theme().stone) + block({9, 0.6f, 5.6f}, theme().wood.shaded(0.6f)).at(0, 1.6f),
                   at);
    // The panel reaches out on the left of its places, where the lever's groove runs above the base place.
    Prop& panel = cabin.place("GearPanel", plate(10.9f, 7.4f, 0.6f, theme().panel).at(-0.75f, 0),
                              at.moved(0, 3.4f, 0).tilted(70));
    panel.untouchable();
    panel.decorate(rim(rectangle(10.9f, 7.4f), 0.3f, 0.15f, Bronze), {-0.75f, 0, -0.62f});
    // The desk that the panel is set in: lacquered timber with a bronze edge and a gold leaf at each corner.
    Shape desk = plate(rectangle(14.4f, 10.4f), 0.5f, Lacquer.shaded(0.7f)) +
                 rim(rectangle(14.4f, 10.4f), 0.4f, 0.2f, Bronze).at(0, 0, -0.05f);
    for (const float x : {-6.3f, 6.3f})
        for (const float y : {-4.3f, 4.3f}) desk += leafMark(0.8f, Gold).at(x, y, -0.6f);
    panel.decorate(desk, {-0.75f, 0, 0.05f});
    View& view = panel.closeUp("camGearPanel", {14.9f, 8.4f}, {-1.5f, 0, 0});
    // The way in is touched on the panel's face alone, no deeper than its gears, so that the floors' marks seen just
    // beyond the desk stay theirs.
    cabinView.zoomArea("GearZoom", panel.world(Spot(-1.5f, 0, -0.3f)), {14.9f, 8.4f, 0.9f});
    constexpr float Radius = 0.95f, Small = 0.5f;
    const auto turnsOutward = [](Prop& gear) -> Prop& { return gear.orient(Vec3::right, Vec3::back); };
    turnsOutward(panel.place("GearGround", gear(Radius, 12, 0.5f), {-1.2f, -2.6f, -0.6f})).untouchable();
    // Each small gear stands a hair beyond the teeth of the gear or the place that drives it, so that however the two
    // have turned their teeth never meet.
    constexpr float Beside = Radius + Small + 0.15f;
    panel.place("SmallGear_01", gear(Small, 8, 0.4f), {-1.2f, -2.6f + Beside, -0.6f}).untouchable();
    struct Place {
        std::string_view target, holder, placed, small;
        Vec2 at;
        Shape sign;
    };
    const Place places[] = {
        {"GearBase_Target",
         "GearBase_Rotation",
         "GearBase_Place",
         "SmallGear_05",
         {-3.3f, -2.6f},
         glyphs::symbol(12, Gold)},
        {"Gear1st_Target", "Gear1st_Rotation", "Gear1st_Place", "SmallGear_02", {0.9f, -2.6f}, glyphs::pips(2, Gold)},
        {"Gear2nd_Target", "Gear2nd_Rotation", "Gear2nd_Place", "SmallGear_03", {0.9f, 0}, glyphs::pips(3, Gold)},
        {"GearTop_Target", "GearTop_Rotation", "GearTop_Place", "SmallGear_04", {0.9f, 2.75f}, glyphs::pips(4, Gold)},
    };
    for (const Place& place : places) {
        const Vec3 centre{place.at.x, place.at.y, -0.6f};
        panel.place(place.target, props::socket(polygon(12, Radius * 0.8f)), Spot(centre)).from(view).touchShape();
        Prop& holder = turnsOutward(panel.place(place.holder, {}, Spot(centre + Vec3{0, 0, -0.2f})));
        holder.untouchable();
        holder.place(place.placed, gear(Radius, 12, 0.5f), {}).untouchable();
        const float side = place.at.x < 0 ? 0 : Beside;
        const float up = place.at.x < 0 ? Beside : 0;
        panel.place(place.small, gear(Small, 8, 0.4f), Spot(centre + Vec3{side, up, 0})).untouchable();
        panel.decorate(place.sign.scaled(0.55f),
                       Spot(centre + Vec3{side + (place.at.x < 0 ? 1.4f : 1.1f), up, -0.05f}));
    }
    // The lever on the panel's upper left, drawn over to the right to set the cabin going.
    slider(panel, panel, "ElevatorLever", {-5.4f, 2.2f, -0.7f}, Vec3::right, view);
}

/// The cabin: a platform of timber in the well, with the gear panel at its front and the portal at its back. It rests
/// at the basement, and the logic lifts it to its floor.
View& buildCabin(Scene& scene) {
    const float bottom = floorY(Level117::Floor::Basement);
    Prop& cabin = scene.place("Elevator",
                              block({CabinWidth, 0.8f, CabinDepth}, theme().wood.shaded(0.7f)).at(0, -0.8f) +
                                  rim(rectangle(CabinWidth, CabinDepth), 0.5f, 1.2f, Bronze).tilted(90).at(0, 0.6f),
                              onWay(0, bottom, CabinZ));
    cabin.slides({0, 4 * Storey * 101 / 100, 0}).untouchable();
    // The posts at its corners reach up to the beam that the ropes hold.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            cabin.decorate(box({0.8f, Storey - 3, 0.8f}, Bronze).at(0, (Storey - 3) / 2),
                           {x * (CabinWidth / 2 - 0.6f), 0, z * (CabinDepth / 2 - 0.6f)});
    cabin.decorate(box({CabinWidth, 0.8f, 0.8f}, Bronze).at(0, Storey - 3), {0, 0, 0});

    // The cabin's view looks down far enough that the desk of the gear panel stands whole above the screen's foot,
    // clear of the interface's buttons, with the floor's marks beyond it.
    const Spot eye = onWay(0, bottom, CabinZ + 1);
    View& view = scene.view("camGroundFloor", eye.position, ahead(0, bottom - 5, LandingZ - 10));
    scene.via("camGroundFloorFixed", eye.moved(0, View::EyeHeight, 0).position, ahead(0, bottom + 9, LandingZ));

    buildGearPanel(cabin, view, Spot(0, 0, 11.8f));
    // The portal stands at the cabin's back, facing the lectern: seen once the cabin is open to the sky.
    Prop& gate = portal(view, onWay(0, bottom, CabinZ + 12).yawed(180), {.dais = false, .carriedBy = &cabin});
    cabin.decorate(portalSocketBlock(), cabin.local(gate.world(Spot())));
    return view;
}

/// The way out of the cabin to a door of a floor, marked on that floor and followed only while the cabin stands there.
void floorWay(View& cabin, std::string_view name, float floor, Vec3 waymark) {
    const float rise = floorY(floor) - floorY(Level117::Floor::Basement);
    // Seen only from the floor that it stands on: through the well the other floors' marks would show too.
    showWhile(cabin.zoom(name, waymark, cabin.eye() + Vec3{0, rise, 0}),
              [floor] { return Level117::cabinStandsAt(floor); });
}

/// The basement: the two boards of glyph prisms on either hand, the second barred until the first is solved.
void buildBasement(Scene& scene, View& cabin) {
    const float y = floorY(Level117::Floor::Basement);
    View& first = buildBoard(scene,
                             {"GlyphPuzzleA", "", "PrismA", "SlotA", "GlyphButton_0", "GlyphButton_", "camB_Puzzle1", 4,
                              4, 2, Level117::basementFirstPuzzleCorrect},
                             onWay(-13, y + 7, LandingZ - 8).yawed(-25));
    (void)first;
    View& second = buildBoard(scene,
                              {"GlyphPuzzleB", "GlyphPuzzleBPanel1", "PrismB", "SlotB", "GlyphButtonB_0",
                               "GlyphButtonB_", "camB_Puzzle2", 9, 3, 3, Level117::basementSecondPuzzleCorrect},
                              onWay(13, y + 7, LandingZ - 8).yawed(25));
    Prop& boardB = scene["GlyphPuzzleB"];
    // The bar across the second board sinks into the floor once the first board shows its faces.
    boardB
        .place("GlyphPuzzleBLock", box({16, 1.2f, 0.8f}, Bronze) + glyphs::padlock(Gold).at(0, 0, -0.5f), {0, 0, -1.2f})
        .glides({0, -12, 0})
        .untouchable();
    // The selectors' strip slides aside once the board is solved, and bares the key behind it.
    Prop& strip = boardB.place("GlyphPuzzleBPanel2", plate(2.8f, 12, 0.3f, theme().trim), {5.5f, 0, -0.35f});
    strip.glides({9, 0, 0}).untouchable();
    boardB.place("keyPickUp", props::key(polygon(4, 0.6f)), Spot(5.5f, 0, -0.1f).rolled(90))
        .from(second)
        .item(Level117::itemKinds[Level117::Items::Key]);
    scene.via("camB_Action2", ahead(4, y + 10, LandingZ + 10), ahead(13, y + 8, LandingZ - 8));
    floorWay(cabin, "Basement1", Level117::Floor::Basement, ahead(-9, y, LandingZ - 4));
    floorWay(cabin, "Basement2", Level117::Floor::Basement, ahead(9, y, LandingZ - 4));
    props::pot(scene, "Pot13", onWay(-22, y, LandingZ + 8)).from(first);
    props::pot(scene, "Pot42", onWay(22, y, LandingZ + 8)).from(second);
}

/// The ground floor: the door from the isle, the first gear on its pedestal by it, and the cabin.
void buildGroundFloor(Scene& scene, View& dock, View& cabin) {
    const float y = floorY(Level117::Floor::Ground);
    dock.zoom("StairsZoom", ahead(-2, Isle, FrontZ + 4));
    scene.via("StairsZoom", 0, ahead(DockX + 3, 6, FrontZ + 34), ahead(0, 12, FrontZ));
    scene.via("StairsZoom", 1, ahead(DockX + 6, Isle + 10, FrontZ + 22), ahead(0, 14, FrontZ));
    View& entrance = scene.view("camEntrance", ahead(0, Isle, FrontZ + 12), ahead(0, y + 8, CabinZ));
    entrance.zoom("GroundFloorZoom", ahead(1, y, CabinZ + CabinDepth / 2 + 3));
    (void)cabin;
    Prop& pedestal = scene.place("Pedastal", props::pedestal(4.4f, 1.6f), onWay(-4.5f, y, FrontZ - 3.5f));
    pedestal.untouchable();
    pedestal.place("GearPickUp_1", gear(1.4f, 12, 0.6f), Spot(0, 5.4f, 0).tilted(-60))
        .from(entrance)
        .item(Level117::itemKinds[Level117::Items::GearOne])
        .touch(0.4f);
    scene.place("GearPickUp_1Col", {}, onWay(-4.5f, y + 5, FrontZ - 3.5f)).untouchable();
    props::pot(scene, "Pot20", onWay(-14, y, FrontZ - 6)).from(entrance);
    props::pot(scene, "Pot21", onWay(-20, Isle, FrontZ + 14)).from(entrance);
    props::pot(scene, "Pot22", onWay(-4, 0.2f, DockZ - 4)).from(dock);
    props::pot(scene, "Pot23", onWay(16, Isle, FrontZ + 8)).from(entrance);
}

/// The open top: the pedestal of the portal's key, and the column that keeps the third note, which rises to two
/// presses of its left button and three of its right.
void buildTop(Scene& scene, View& cabin) {
    const float y = floorY(Level117::Floor::Top);
    constexpr float KeyZ = LandingZ - 8;
    Prop& pedestal = scene.place("PortalKeyPedastal", props::pedestal(4.2f, 1.6f), onWay(-6, y, KeyZ));
    pedestal.untouchable();
    View& keyView = pedestal.closeUp("camPortalKey", {14, 10}, Spot(4.5f, 4.5f, 0));
    // The top's marks stand to either hand of the cabin, beyond the sight of the floors below, where the open top lets
    // the view turn to them.
    floorWay(cabin, "PortalKeyZoom", Level117::Floor::Top, ahead(-17, y, CabinZ - 14));
    pedestal.place("portalKeyPickUp", props::portalKey(), Spot(0, 5.2f, 0).tilted(-30))
        .from(keyView)
        .item(Level117::itemKinds[Level117::Items::PortalKey]);
    // The column's base beside the pedestal, a collar of stone round the shaft that the column rises out of, a button
    // on either side of its face, with its count of presses in pips.
    constexpr float BaseWidth = 7, BaseDepth = 5, Shaft = 4.2f, Collar = 3;
    const Shape side = block({(BaseWidth - Shaft) / 2, Collar, BaseDepth}, theme().stone);
    const Shape end = block({Shaft, Collar, (BaseDepth - Shaft) / 2}, theme().stone);
    Prop& base = scene.place("CollumnNoteBase",
                             side.at((BaseWidth + Shaft) / 4, 0, 0).withMirror() +
                                 end.at(0, 0, (BaseDepth + Shaft) / 4) + end.at(0, 0, -(BaseDepth + Shaft) / 4) +
                                 block({Shaft, 0.3f, Shaft}, theme().panel.shaded(0.4f)).at(0, -5),
                             onWay(1, y, KeyZ));
    base.untouchable();
    scene
        .place("NoteButtonL", props::button(0.8f, glyphs::pips(2, theme().ink)),
               onWay(-1.1f, y + 1.6f, KeyZ + BaseDepth / 2 + 0.1f))
        .from(keyView);
    scene
        .place("NoteButtonR", props::button(0.8f, glyphs::pips(3, theme().ink)),
               onWay(3.1f, y + 1.6f, KeyZ + BaseDepth / 2 + 0.1f))
        .from(keyView);
    // The column stands sunk in its base, the page on its top hidden, until it rises.
    Prop& column = scene.place("CollumnNote", prism(8, 1.8f, 6, theme().stone), onWay(1, y - 4, KeyZ));
    column.glides({0, 7.5f, 0}).untouchable();
    View& noteView = scene.view("camNote3", ahead(2, y, KeyZ + 12), ahead(1, y + 8, KeyZ));
    // The page shows once the column has carried it clear of the base.
    showWhile(column.place("note3", props::note(), Spot(0, 6.2f, -0.6f).tilted(70)).from(noteView),
              [] { return Level117::CollumnNote->current > 0.3f; });
    floorWay(cabin, "Note3Zoom", Level117::Floor::Top, ahead(17, y, CabinZ - 14));
    scene.via("camViaNote", ahead(2, y + 12, KeyZ + 20), ahead(2, y + 6, KeyZ));
    props::pot(scene, "Pot40", onWay(-20, y, KeyZ - 6)).from(keyView);
    props::pot(scene, "Pot41", onWay(20, y, KeyZ - 6)).from(noteView);
    scene.decorate(maple(6, 0.6f), onWay(-22, y, BackZ + 8));
    scene.decorate(pagoda(3, 5), onWay(22, y, BackZ + 8));
}

} // namespace

void buildTower(Scene& scene, View& boat) {
    (void)boat;
    buildShell(scene);
    dressOutside(scene);
    dressTop(scene);
    for (const float floor :
         {Level117::Floor::Basement, Level117::Floor::Ground, Level117::Floor::First, Level117::Floor::Second})
        dressStorey(scene, floor);
    // The view that rides in the boat across the lake, and the dock at which it lands.
    const Spot moored = onWay(BoatX, -1, BoatZ);
    Prop& cinema = scene.place("EmptyCinema", {}, moored);
    cinema.moves([](float t) { return Spot(0, 0, 122 * t); }).untouchable();
    View& ride = scene.view("camBoatCinema", moored.moved(0, 9, -12).lookingAt(ahead(0, 24, FrontZ)));
    scene.unseen({"BoatCinemaTarget", "BezierCurve"});
    const Vec3 landed = ride.eye() + Vec3(onWay(0, 0, 0).rotation * Vec3{0, 0, 122});
    ride.zoom("DockZoom", ahead(DockX - 1, 0.2f, DockZ - 8), landed);
    View& dock = scene.view("camDock", ahead(DockX, 0.2f, DockZ + 6), ahead(0, 24, FrontZ));

    View& cabin = buildCabin(scene);
    buildGroundFloor(scene, dock, cabin);
    buildBasement(scene, cabin);

    const float first = floorY(Level117::Floor::First), second = floorY(Level117::Floor::Second);
    buildMemoryPanels(scene, onWay(0, first, LandingZ), onWay(0, second, LandingZ - 6));
    floorWay(cabin, "MemoryR", Level117::Floor::First, ahead(8, first, LandingZ - 2));
    floorWay(cabin, "MemoryL", Level117::Floor::First, ahead(-4, first, LandingZ - 4));
    floorWay(cabin, "MemoryTop", Level117::Floor::Second, ahead(0, second, LandingZ - 2));
    props::pot(scene, "Pot30", onWay(22, first, BackZ + 6)).from(scene.destination("MemoryR"));
    props::pot(scene, "Pot31", onWay(-22, first, LandingZ + 6)).from(scene.destination("MemoryL"));
    props::pot(scene, "Pot32", onWay(12, second, LandingZ - 4)).from(scene.destination("MemoryTop"));

    buildTop(scene, cabin);
}

} // namespace tolvane::tower117
