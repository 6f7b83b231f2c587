#include "levels/episode2/27/Scene27.h"

#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

// The two towers in the gorge: to the west the tower of handles, whose four pairs raise the second block; to the east
// the tower of the crossbow, with its two rings of handles on the terrace and the crossbow on its upper tier.
namespace tolvane::place27 {

using namespace solids;

namespace {

constexpr float TerraceHalf = 14;
constexpr Color Bronze = episode2::Bronze;

Color groove() {
    return theme().panel.shaded(0.6f);
}

/// A stack out of the water and an open terrace on it, with a column at each corner. The terrace overhangs its stack,
/// so that the deck that swings up to it clears the rock on its way.
void terrace(Scene& scene, float x, float floor, float columns) {
    scene.decorate(landforms::mesa(10, floor - 2 - Water + 4, int(x), theme().rock), Spot(x, floor - 2, 0));
    Shape shape = box({2 * TerraceHalf, 2, 2 * TerraceHalf}, theme().trim, 0.3f).at(0, -2) +
                  buildings::paving(2 * TerraceHalf - 1, 2 * TerraceHalf - 1).at(0, 0.02f);
    for (float cx : {-1.0f, 1.0f})
        for (float cz : {-1.0f, 1.0f})
            shape += episode2::column(columns, 1.3f).at(cx * (TerraceHalf - 1.5f), 0, cz * (TerraceHalf - 1.5f));
    scene.decorate(shape, Spot(x, floor, 0));
}

/// A block on a riser in a pit; the riser lifts it once its puzzle is solved.
/// Until then the block waits under the pit's cover.
Prop& riser(Scene& scene, std::string_view parent, std::string_view element, std::string_view block, const Spot& at) {
    constexpr float Rise = 4.5f, Sunk = BlockSize + 0.6f;
    scene.decorate(
        box({4.6f, 0.4f, 4.6f}, theme().trim, 0.15f) + disc(1.9f, 0.1f, theme().panel, 12).laidFlat().at(0, 0.45f), at);
    scene.place(parent, {}, at).untouchable();
    Prop& lift = scene.place(element, prism(6, 1.6f, 4, theme().stone.shaded(1.1f), 0.15f).at(0, -4 - Sunk), at);
    lift.glides({0, Rise, 0}).untouchable();
    return scene.place(block, blockShape(), at.moved(0, BlockSize / 2 - Sunk, 0)).touch(0.3f);
}

/// A stele that shows a puzzle's answer, seen close up from its own view.
Prop& hintStele(Scene& scene, std::string_view name, const Spot& at, const Shape& figure, Vec2 size) {
    Prop& stele = scene.attach(name, episode2::stele(size.x, size.y), at).untouchable();
    stele.decorate(clues::plaque(figure, 0.5f), Spot(0, size.y * 0.55f, -0.9f));
    return stele;
}

void buildPairConsole(Scene& scene, View& inside) {
    const Spot at = Spot(WestX - 9, Gallery1, -1).facing(west);
    constexpr float Width = 13, Height = 15, Depth = 3;
    Prop& console = scene.attach("pairConsole", block({Width, Height, Depth}, theme().stone), at).untouchable();
    console.decorate(box({Width + 0.8f, 0.8f, Depth + 0.8f}, theme().trim, 0.2f).at(0, Height) +
                     episode2::eyeBand(Width - 1).at(0, Height - 1.2f, -Depth / 2 - 0.05f));
    const Spot face{0, 0, -Depth / 2 - 0.05f};
    console.decorate(plate(Width - 1.4f, 11.4f, 0.3f, theme().panel, 0.2f), face.moved(0, 7.3f));
    View& view = console.closeUp("cam3Tower1", {Width + 2, Height + 1}, face.moved(0, 7.4f));
    inside.zoom("tower1InsidePuzzleZoom");
    const float travel = console.fingerTravel(L::StartGain, face.moved(0, 7.3f), Vec3::up);
    for (int pair = 0; pair < 4; ++pair) {
        const Spot foot = face.moved(2.6f * (float(pair) - 1.5f), 7.3f - travel / 2, -0.2f);
        // The track stands proud of the console's panel, which would swallow it and its notches.
        console.decorate(props::groove({0, travel}, 7), foot.moved(0, 0, -0.15f));
        const int first = pair + 1, second = pair + 5;
        console.place(numbered("empPuzzleStartMovable", first), {}, foot).untouchable();
        console.place(numbered("puzzleStartMovable", first), props::handle({0, travel}, {1.1f, 1.1f}), foot).from(view);
        const Spot head = foot.moved(0, travel);
        console.place(numbered("empPuzzleStartMovable", second), {}, head).untouchable();
        console.place(numbered("puzzleStartMovable", second), props::handle({0, -travel}, {1.1f, 1.1f}), head)
            .from(view);
    }
}

} // namespace

void buildTowerOfHandles(Scene& scene, View& head) {
    terrace(scene, WestX, Gallery1, 22);
    scene.decorate(buildings::pagodaRoof(34, 34, 8) + box({32, 1.4f, 32}, theme().trim, 0.3f),
                   Spot(WestX, Gallery1 + 22, 0));
    // The tower's figure on its face to the middle tower, where the deck will land.
    scene.decorate(episode2::stele(4, 16) + figureBand(L::tower1BlockSlots).at(0, 9, -0.95f),
                   Spot(WestX + TerraceHalf - 2, Gallery1, 8).facing(west));

    View& inside = scene.view("cam2Tower1", {WestX + 12, Gallery1, 0}, {WestX - 14, Gallery1 + 1, -1});
    head.zoom("tower1GoToZoom");
    buildPairConsole(scene, inside);

    // The riser and the stele stand in the terrace's corners towards the gorge, their backs to the console.
    const Spot pit = Spot(WestX + 6, Gallery1, -10).facing(south);
    Prop& block = riser(scene, "empLeftTempleKeyRisingElement", "leftTempleKeyRisingElement", "item_keyPiece2", pit);
    block.from(scene.closeUp("cam4Tower1", {8, 9}, pit.moved(0, 3, 0)));
    inside.zoom("tower1InsideKeyZoom", Vec3{WestX, Gallery1 + 0.1f, -3.5f});
    scene.via("camTower1Action", pit.moved(0, 14, -16).lookingAt(pit.moved(0, 2, 0).position));

    Shape figure;
    for (int pair = 0; pair < 4; ++pair)
        figure += pairFigure(6, 6, L::startPuzzleCorrect[0][std::size_t(pair)],
                             L::startPuzzleCorrect[0][std::size_t(pair + 4)], true)
                      .at(1.8f * (float(pair) - 1.5f), 0);
    Prop& stele = hintStele(scene, "pairStele", Spot(WestX + 6, Gallery1, 10).facing(north), figure, {9, 12});
    stele.closeUp("cam5Tower1", {10, 11}, Spot(0, 6.6f, -0.9f));
    inside.zoom("tower1InsideHintZoom", Vec3{WestX, Gallery1 + 0.1f, 3.5f});
}

} // namespace tolvane::place27

namespace tolvane::place27 {

using namespace solids;

namespace {

/// Where the crossbow's bolt flies, in the mount's own frame: drawn back by the charger, then out to the cliff.
float boltTravel(float value, float flight) {
    constexpr float Pull = 1.2f;
    if (value <= L::ArrowDrawn) return -Pull * value / L::ArrowDrawn;
    const float out = std::min(1.0f, (value - L::ArrowDrawn) / (L::ArrowFlown - L::ArrowDrawn));
    return -Pull + (flight + Pull) * out;
}

/// The mount's turn for an aim of the crane, as the controller turns it from the mount's rest facing south.
Quat mountTurn(Vec2 aim) {
    return Quat::angleAxis(aim.x, Vec3::up) * Quat::angleAxis(aim.y, Vec3::right) * Quat::euler(0, south, 0);
}

void buildRings(Scene& scene, View& inside) {
    const Spot at = Spot(EastX + 12, Gallery2, 6).facing(east);
    constexpr float Width = 13, Height = 12, Depth = 3;
    Prop& console = scene.attach("ringConsole", block({Width, Height, Depth}, theme().stone), at).untouchable();
    console.decorate(box({Width + 0.8f, 0.8f, Depth + 0.8f}, theme().trim, 0.2f).at(0, Height) +
                     episode2::eyeBand(Width - 1).at(0, Height - 1.2f, -Depth / 2 - 0.05f));
    const Spot face{0, 0, -Depth / 2 - 0.05f};
    console.decorate(plate(Width - 1.4f, 8.4f, 0.3f, theme().panel, 0.2f), face.moved(0, 5.6f));
    View& view = console.closeUp("cam3Tower2", {Width + 2, Height + 1}, face.moved(0, 6));
    // Touched over the console's face, below the letter that lies on its top, and standing little out of it, so
    // that it does not reach over the mark of the stair on the floor before it.
    inside.zoom("tower2PuzzleZoom").untouchable().touch({Width + 2, Height, 2}, {0, -0.5f, 0.5f});
    struct Ring {
        Vec2 centre;
        float radius;
        int steps;
        std::vector<std::pair<const char*, const char*>> handles; ///< Parent and handle, in list order.
    };
    const Ring rings[] = {
        {{-3, 5.6f},
         2.9f,
         12,
         {{"empPuzzleRightMovable5", "puzzleRightMovableA1"},
          {"empPuzzleRightMovable6", "puzzleRightMovableA2"},
          {"empPuzzleRightMovable1", "puzzleRightMovableA3"},
          {"empPuzzleRightMovable4", "puzzleRightMovableA4"}}},
        {{3.6f, 5.6f},
         2.1f,
         6,
         {{"empPuzzleRightMovable3", "puzzleRightMovableB1"}, {"empPuzzleRightMovable2", "puzzleRightMovableB2"}}},
    };
    for (const Ring& ring : rings) {
        const Spot centre = face.moved(ring.centre.x, ring.centre.y, -0.2f);
        Shape track = solids::ring(ring.radius - 0.35f, ring.radius + 0.35f, 0.1f, groove(), 36) +
                      disc(0.6f, 0.3f, theme().trim, 12);
        for (int k = 0; k < ring.steps; ++k) {
            const Vec2 notch = onCircle(ring.radius + 0.75f, 360.0f * float(k) / float(ring.steps));
            track += disc(0.14f, 0.1f, groove(), 8).at(notch.x, notch.y, 0);
        }
        console.decorate(track, centre);
        for (const auto& [parent, name] : ring.handles) {
            console.place(parent, {}, centre).untouchable();
            const Shape knob = disc(0.55f, 0.5f, Accent, 12).at(0, ring.radius, -0.3f) +
                               box({0.18f, ring.radius - 0.6f, 0.12f}, Accent.shaded(0.8f), 0.03f).at(0, 0.6f, -0.1f);
            console.place(name, knob, centre)
                .orient(Vec3::right, towardsViewer)
                .touch({1.3f, 1.3f, 1}, {0, ring.radius, -0.3f})
                .touchShape() // its arm too, where it is seen
                .from(view);
        }
    }
}

View& buildCrossbow(Scene& scene, View& top) {
    const Spot mount = Spot(CrossbowX, Roof + 2, CrossbowZ).facing(south);
    // The pedestal, with the puller's wheel on its side.
    scene.decorate(prism(8, 2.4f, 2, theme().trim, 0.2f) + episode2::column(1.6f, 1.6f).at(0, 0.2f),
                   mount.moved(0, -2, 0));
    scene.place("empCrossbowRotator", {}, mount).untouchable();
    // The yoke is dark metal: only what a finger works on the crossbow wears the accent.
    const Color yoke = theme().trim.shaded(0.8f);
    scene
        .place("crossbowRotator",
               box({3.4f, 0.6f, 2}, yoke, 0.1f).at(0, -0.5f) + box({0.5f, 1.6f, 1.4f}, yoke, 0.1f).at(-1.5f, -0.2f) +
                   box({0.5f, 1.6f, 1.4f}, yoke, 0.1f).at(1.5f, -0.2f),
               mount)
        .untouchable();
    // The stock, its sight on the front, and the groove in which the bolt lies.
    Prop& stock = scene.place("crossbowRotatorUpDown",
                              box({1, 0.9f, 8}, theme().wood, 0.15f).at(0, 0, 0.6f) +
                                  box({0.3f, 0.1f, 6}, theme().panel, 0).at(0, 0.46f, 1) +
                                  ring(0.25f, 0.4f, 0.2f, Bronze, 10).at(0, 1.35f, 4.4f) +
                                  box({0.15f, 0.9f, 0.15f}, Bronze, 0.02f).at(0, 0.9f, 4.4f),
                              mount);
    stock.untouchable();
    for (int side : {-1, 1}) {
        const Shape limb = box({4.4f, 0.5f, 0.5f}, theme().wood.shaded(1.3f), 0.15f).at(float(side) * 2.4f, 0.4f, 0) +
                           box({0.2f, 0.2f, 0.2f}, Bronze, 0).at(float(side) * 4.5f, 0.4f, 0);
        scene.place(side < 0 ? "bow" : "bow2", limb, mount.moved(float(side) * 0.4f, 0, 4))
            .swings(18, side < 0 ? Vec3::down : Vec3::up)
            .untouchable();
    }

    // The bolt, whose up axis is the way it flies, and the line that it pays out from the stock behind it.
    const float flight = BoltFlight;
    scene
        .place("crossbowArrow",
               box({0.22f, 0.22f, 3.4f}, theme().wood.shaded(1.4f), 0.05f).at(0, 0, 1.7f) +
                   cone(4, 0.35f, 0, 0.8f, Bronze).tilted(90).at(0, 0, 3.4f),
               mount.moved(0, 0.75f, 0.6f))
        .orient(Vec3::up, Vec3::forward)
        .moves([flight](float value) { return Spot(0, 0, boltTravel(value, flight)); })
        .untouchable();
    // Twenty-five pieces, numbered 1 to 26 without a fourth.
    constexpr std::size_t pieces = 25;
    for (std::size_t k = 0; k < pieces; ++k) {
        const float share = float(k + 1) / float(pieces + 1);
        const int number = int(k) < 3 ? int(k) + 1 : int(k) + 2;
        scene
            .place(numbered("arrowpiece", number),
                   box({0.12f, 0.12f, flight / float(pieces) + 0.2f}, theme().ink.shaded(0.8f), 0),
                   mount.moved(0, 0.75f, 0.6f))
            .moves([flight, share](float value) {
                const float tip = boltTravel(value, flight);
                return Spot(0, 0, tip <= 0 ? tip : tip * share);
            })
            .untouchable();
    }

    // The charger is a crank on a bracket beside the stock, wound round by its grip to span the bow; let go once it is
    // wound, it looses the bolt. Its face is to the view behind the stock, in whose lower right it stands whole, and
    // the bracket behind it shows the way it winds.
    constexpr float CrankRadius = 0.7f;
    const Vec3 crankAt{1.35f, 1.25f, -1};
    stock.decorate(box({0.3f, crankAt.y, 0.3f}, yoke, 0.05f).at(crankAt.x, crankAt.y / 2, crankAt.z + 0.45f) +
                   disc(CrankRadius + 0.3f, 0.12f, theme().panel, 24).at(crankAt.x, crankAt.y, crankAt.z + 0.35f) +
                   glyphs::turnArrow(true, theme().ink).scaled(2.4f).at(crankAt.x, crankAt.y, crankAt.z + 0.2f));
    Shape crank = ring(CrankRadius - 0.17f, CrankRadius, 0.25f, Accent, 20) + disc(0.18f, 0.35f, Accent, 10);
    for (int spoke = 0; spoke < 3; ++spoke)
        crank += box({0.12f, 2 * CrankRadius - 0.1f, 0.15f}, Accent.shaded(0.85f), 0.03f).rolled(60.0f * float(spoke));
    crank += disc(0.16f, 0.6f, Accent.shaded(1.1f), 10).at(0, CrankRadius - 0.08f, -0.25f);
    scene.place("crossbowArrowCharger", crank, mount.moved(crankAt.x, crankAt.y, crankAt.z))
        .swings(360, Vec3::back)
        .touchShape(disc(CrankRadius + 0.15f, 0.6f, Accent, 20).at(0, 0, -0.1f))
        .from({});

    // Looking along the bolt, the view meets its line where the target is, so that a bolt aimed by the eye flies true.
    const Vec3 eyeAt{0, 2.7f, -6.5f}, meets{0, 0.75f, 0.6f + TargetDistance};
    View& look = scene.view("camCrossbowLook", Spot(mount * Spot(eyeAt).lookingAt(meets)));
    scene["crossbowArrowCharger"].from(look);
    top.zoomArea("mainCrossbowZoom", mount.moved(0, 0.5f, 0), {5.4f, 3, 9});

    // The puller's wheel on the pedestal, which winds the line back in for another shot, clear of the tier's floor.
    const Spot pullerAt = mount.moved(0, -0.2f, 0).yawed(90).moved(0, 0, -2.5f);
    scene.place("empCrossbowPuller", {}, pullerAt).untouchable();
    // It winds the same way as the crank, which the pedestal's face behind it shows.
    scene.decorate(disc(1.6f, 0.12f, theme().panel, 24).at(0, 0, 0.35f) +
                       glyphs::turnArrow(true, theme().ink).scaled(4).at(0, 0, 0.2f),
                   pullerAt);
    Shape puller = ring(0.9f, 1.3f, 0.35f, Accent, 16);
    for (int spoke = 0; spoke < 3; ++spoke)
        puller += box({0.2f, 2.2f, 0.2f}, Accent.shaded(0.85f), 0.03f).rolled(60.0f * float(spoke));
    puller += disc(0.2f, 0.7f, Accent.shaded(1.1f), 10).at(0, 1.1f, -0.35f);
    Prop& pullerWheel = scene.place("crossbowPuller", puller, pullerAt).swings(360, Vec3::back).touch(0.4f);
    // Seen from the tier beside it, with the whole crossbow above it.
    View& down = scene.closeUp("camCrossbowDown", {12, 8}, pullerAt.moved(0, 1.4f, 0));
    pullerWheel.from(down);
    // It is in sight from the mount too, and a tap on it from there goes down to it.
    top.zoomArea("crossbowDownZoom", pullerAt.moved(0, 0, -0.5f), {3.4f, 3.4f, 1.4f}).alsoFrom(look);
    scene["mainCrossbowZoom"].alsoFrom(down);
    return look;
}

void buildCliffTarget(Scene& scene) {
    // The target is where the bolt's line, aimed so, meets the face of the cliff.
    const Spot mount = Spot(CrossbowX, Roof + 2, CrossbowZ);
    const Quat turn = mountTurn(TargetAim);
    const Vec3 from = mount.position + turn * Vec3{0, 0.75f, 0.6f}, way = turn * Vec3::forward;
    const Vec3 hit = from + way * TargetDistance;
    Prop& target = scene.place("Target",
                               disc(2.6f, 0.4f, theme().trim, 20) + disc(2.1f, 0.5f, Bronze, 20).at(0, 0, -0.05f) +
                                   disc(1.4f, 0.6f, theme().stone, 20).at(0, 0, -0.1f) +
                                   disc(0.7f, 0.7f, Bronze.shaded(1.2f), 14).at(0, 0, -0.15f),
                               Spot(hit).facing(degrees(maths::atan2(way.x, way.z))));
    target.touch().from({});
    scene.decorate(plate(6.4f, 6.4f, 1, theme().rock.shaded(0.8f), 0.3f), Spot(hit + way * 0.6f).facing(south));
}

void buildDrawbridge(Scene& scene, View& look) {
    const Spot hinge = Spot(BridgeX, Cliff, SouthEdge).facing(north);
    scene.place("empDoorPortal", {}, hinge).untouchable();
    // Lowered, it comes to lie against the tier's south face; a little shorter, so that its edge clears the face as
    // it comes down.
    const float length = -SouthEdge + TierSouthZ - 0.2f;
    scene
        .place("doorPortal",
               box({DeckWidth, length, DeckDepth}, theme().stone, 0.25f).at(0, length / 2, DeckDepth / 2) +
                   box({DeckWidth + 1, 1, DeckDepth + 0.6f}, theme().trim, 0.2f).at(0, length - 1, DeckDepth / 2) +
                   episode2::eyeBand(DeckWidth - 2).at(0, length - 3, -0.05f) +
                   episode2::waterEye().scaled(3).at(0, length / 2, -0.05f),
               hinge)
        .swings(90, Vec3::right)
        .untouchable();
    // Posts at the hinge, and the way on over the lowered deck to the court.
    scene.decorate((episode2::column(6, 1.2f).at(DeckWidth / 2 + 1.4f, 0)).withMirror(), hinge);
    const Vec3 landing{BridgeX, Cliff, SouthEdge - 4};
    look.zoom("overCrossbowWalkZoom", landing, look.eye());
    scene.via("overCrossbowWalkZoom", 0, {BridgeX, Cliff + View::EyeHeight, TierNorthZ - 4},
              {BridgeX, Cliff + 10, SouthEdge});
    // Halfway over, the court of the portal ahead.
    scene.via("overCrossbowWalkZoom", 1, {BridgeX, Cliff + View::EyeHeight, SouthEdge + 10},
              {CourtX, Cliff + 8, PortalZ});
}

} // namespace

void buildTowerOfTheCrossbow(Scene& scene, View& head) {
    terrace(scene, EastX, Gallery2, 10);
    // The upper tier over the terrace's south half, with the crossbow on it and a stair up its east side.
    scene.decorate(
        block({28, Roof - Gallery2, TierNorthZ - TierSouthZ}, theme().stone) +
            episode2::eyeBand(26).at(0, Roof - Gallery2 - 2.5f, -(TierNorthZ - TierSouthZ) / 2 - 0.05f).yawed(180) +
            box({29, 1.2f, TierNorthZ - TierSouthZ + 1}, theme().trim, 0.3f).at(0, Roof - Gallery2 - 1.2f),
        Spot(EastX, Gallery2, (TierNorthZ + TierSouthZ) / 2));
    for (int s = 0; s < 18; ++s)
        scene.decorate(box({1.2f, 1, 3}, theme().stone.shaded(0.92f), 0.1f),
                       Spot(EastX + 10 - float(s), Gallery2 + 0.5f + float(s), TierNorthZ + 1.5f));
    // Its figure faces the middle tower.
    scene.decorate(episode2::stele(4, 16) + figureBand(L::tower2BlockSlots).at(0, 9, -0.95f),
                   Spot(EastX - TerraceHalf + 2, Gallery2, 8).facing(east));

    View& inside = scene.view("cam2Tower2", {EastX - 11, Gallery2, 6}, {EastX + 14, Gallery2 + 4, 4});
    head.zoom("tower2GoToZoom");
    buildRings(scene, inside);

    const Spot pit = Spot(EastX + 1, Gallery2, 12.6f).facing(north);
    Prop& block = riser(scene, "rmpRightTempleKeyRisingElement", "rightTempleKeyRisingElement", "item_keyPiece4", pit);
    block.from(inside);
    scene.via("camTower2Action", pit.moved(8, 12, -14).lookingAt(pit.moved(0, 2, 0).position));

    const Shape figure = (ringFigure(2.8f, 12, L::thirdPuzzleCorrectA[0]).at(-3.2f, 0) +
                          ringFigure(2, 6, L::thirdPuzzleCorrectB[0]).at(3.4f, 0))
                             .scaled(0.66f);
    // Carved in the tier's face, its back to the rings.
    Prop& stele =
        hintStele(scene, "ringStele", Spot(EastX - 4, Gallery2, TierNorthZ + 0.6f).facing(south), figure, {9, 9});
    stele.closeUp("cam4Tower2", {10, 9}, Spot(0, 4.95f, -0.9f));
    // Touched on its face alone, so that the mark of the stair beyond it is touched where it is seen.
    inside.zoom("tower2HintZoom").untouchable().touch({10, 9, 1});
    // The second letter lies on the rings' console, weighted with a stone.
    scene.place("note2", props::note(), Spot(EastX + 11.5f, Gallery2 + 12.9f, 10.5f).seenFrom(inside.eye()).tilted(-60))
        .from(inside);

    // Up the stair to the tier and the crossbow.
    View& top = scene.view("camCrossbow", {CrossbowX, Roof, CrossbowZ + 7}, {CrossbowX, Roof - 2, SouthEdge});
    inside.zoom("tower2CrossbowZoom", Vec3{EastX + 8, Gallery2 + 0.1f, 0.5f});
    // Halfway up, the crossbow on its tier and the cliff that it is aimed at.
    scene.via("tower2CrossbowZoom", 0, {EastX + 2, Gallery2 + 21, 1}, {CrossbowX - 2, Roof + 1, CrossbowZ - 14});
    View& look = buildCrossbow(scene, top);
    // The sixth block stands on a post at the tier's edge beyond the bow, clear of the crossbow, so that it is touched
    // as itself.
    const Spot post = Spot(CrossbowX - 4.2f, Roof, TierSouthZ + 0.8f).facing(south);
    scene.decorate(props::pedestal(2.4f, 1.4f), post);
    scene.place("item_keyPiece6", blockShape(), post.moved(0, 2.4f + BlockSize / 2 + 0.05f, 0)).touch(0.3f).from(top);
    buildCliffTarget(scene);
    buildDrawbridge(scene, look);
}

} // namespace tolvane::place27
