#include "levels/episode2/27/Scene27.h"

#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>

// The north bank with the handle console that swings the first bridge across, and the middle tower with its slots,
// its stair and the three decks that hang from it.
namespace tolvane::place27 {

using namespace solids;

namespace {

/// Six pairs of handles on one face: two pairs that run sideways above, three that run up and down below. Each pair
/// shares its track from both ends. The lid of the niche under them wears the second setting.
void buildLeftConsole(Scene& scene, View& start) {
    const Spot at = Spot(-34, 0, LandingZ - 6).seenFrom(start.eye());
    constexpr float Width = 14, Height = 16, Depth = 4;
    Prop& console = scene.attach("handleConsole", block({Width, Height, Depth}, theme().stone), at).untouchable();
    console.decorate(box({Width + 0.8f, 0.8f, Depth + 0.8f}, theme().trim, 0.2f).at(0, Height) +
                     episode2::eyeBand(Width - 1).at(0, Height - 1.3f, -Depth / 2 - 0.05f) +
                     episode2::vines(7, 5, 3).at(3.5f, Height + 0.8f, -Depth / 2));
    const Spot face{0, 0, -Depth / 2 - 0.05f};
    console.decorate(plate(Width - 1.4f, 11.4f, 0.3f, theme().panel, 0.2f), face.moved(0, 9.1f));
    View& view = console.closeUp("camPuzzle1", {Width + 2, Height + 1}, face.moved(0, 7.6f));
    // Touched on the console's face and no wider, for the mark of the way to the bridge stands just beside it.
    start.zoom("startPuzzleZoom").untouchable().touch({Width + 0.8f, Height + 1, 1}, {0, 0, 0.5f});

    // The sideways pairs: the first handle from the left end, the second from the right.
    const float travelA = console.fingerTravel(L::LeftAGain, face.moved(0, 12.5f), Vec3::right);
    for (int pair = 0; pair < 2; ++pair) {
        const Spot left = face.moved(-travelA / 2, 13.4f - 1.9f * float(pair), -0.2f);
        // Each track stands proud of the console's panel, which would swallow it and its notches.
        console.decorate(props::groove({travelA, 0}, 7), left.moved(0, 0, -0.15f));
        const int first = pair + 1, second = pair + 3;
        console.place(numbered("empPuzzleLeftMovableA", first), {}, left).untouchable();
        console.place(numbered("puzzleLeftMovableA", first), props::handle({travelA, 0}, {1.1f, 1.1f}), left)
            .from(view);
        const Spot right = left.moved(travelA, 0);
        console.place(numbered("empPuzzleLeftMovableA", second), {}, right).untouchable();
        console.place(numbered("puzzleLeftMovableA", second), props::handle({-travelA, 0}, {1.1f, 1.1f}), right)
            .from(view);
    }
    // The upright pairs: the first handle from the foot, the second from the head.
    const float travelB = console.fingerTravel(L::LeftBGain, face.moved(0, 7), Vec3::up);
    for (int pair = 0; pair < 3; ++pair) {
        const Spot foot = face.moved(3.2f * float(pair - 1), 7 - travelB / 2, -0.2f);
        console.decorate(props::groove({0, travelB}, 5), foot.moved(0, 0, -0.15f));
        const int first = pair + 1, second = pair + 4;
        console.place(numbered("empPuzzleLeftMovableB", first), {}, foot).untouchable();
        console.place(numbered("puzzleLeftMovableB", first), props::handle({0, travelB}, {1.1f, 1.1f}), foot)
            .from(view);
        const Spot head = foot.moved(0, travelB);
        console.place(numbered("empPuzzleLeftMovableB", second), {}, head).untouchable();
        console.place(numbered("puzzleLeftMovableB", second), props::handle({0, -travelB}, {1.1f, 1.1f}), head)
            .from(view);
    }

    // The niche in its foot keeps the third note behind a lid, which shows the setting that lifts it.
    constexpr float NicheWidth = 6, NicheHeight = 2.6f;
    const Spot niche = face.moved(0, 0.6f, -0.3f);
    console.decorate(plate(NicheWidth + 1, NicheHeight + 0.8f, 0.3f, theme().trim, 0.1f),
                     niche.moved(0, NicheHeight / 2, 0.25f));
    Prop& lid = console.place("note3Lid", {}, niche.moved(0, NicheHeight + 0.2f, -0.5f));
    Shape secret =
        plate(NicheWidth - 0.2f, NicheHeight, 0.4f, theme().stone.shaded(1.1f), 0.1f).at(0, -NicheHeight / 2);
    // The figures stand in front of the lid's stone, as large as the lid holds.
    for (int pair = 0; pair < 2; ++pair)
        secret += pairFigure(2.4f, 6, L::secretPuzzleCorrectA[0][std::size_t(pair)],
                             L::secretPuzzleCorrectA[0][std::size_t(pair + 2)], false)
                      .scaled(0.8f)
                      .at(-1.5f, -0.8f - 1.0f * float(pair), -0.45f);
    for (int pair = 0; pair < 3; ++pair)
        secret += pairFigure(2.4f, 4, L::secretPuzzleCorrectB[0][std::size_t(pair)],
                             L::secretPuzzleCorrectB[0][std::size_t(pair + 3)], true)
                      .scaled(0.75f)
                      .at(0.7f + 0.8f * float(pair), -NicheHeight / 2, -0.45f);
    lid.decorate(secret);
    lid.swings(100, Vec3::right).untouchable();
    console.place("note3", props::note(), niche.moved(0, NicheHeight / 2, -0.1f)).from(view);
}

/// The stele across the landing shows the console's settings, as the builders marked them. It is looked at closely from
/// the road's end and from the landing, from either of which it is in sight.
void buildLeftHint(Scene& scene, View& start, const View& landing) {
    const Spot at = Spot(30, 0, LandingZ - 8).seenFrom(start.eye());
    Prop& stele = scene.attach("handleStele", episode2::stele(10, 13), at).untouchable();
    const Spot face{0, 7.2f, -0.9f};
    Shape figure;
    for (int pair = 0; pair < 2; ++pair)
        figure += pairFigure(6, 6, L::secondPuzzleCorrectA[0][std::size_t(pair)],
                             L::secondPuzzleCorrectA[0][std::size_t(pair + 2)], false)
                      .at(0, 3.2f - 1.4f * float(pair));
    for (int pair = 0; pair < 3; ++pair)
        figure += pairFigure(4.4f, 4, L::secondPuzzleCorrectB[0][std::size_t(pair)],
                             L::secondPuzzleCorrectB[0][std::size_t(pair + 3)], true)
                      .at(2.2f * float(pair - 1), -1.6f);
    stele.decorate(clues::plaque(figure, 0.5f), face);
    stele.closeUp("camPuzzle1Hint", {10, 12}, face);
    start.zoom("startHintZoom").alsoFrom(landing);
}

/// The bridge that the console swings across: it lies along the edge, and turns on its post to span the gap. Swung, it
/// reaches the near rim of the landing's disc and no further, and its walking face stands a little proud of the ground,
/// so that it slides under neither the disc nor the sill beside it.
void buildSwingingBridge(Scene& scene) {
    constexpr float Behind = 2, Length = Behind + NorthEdge - 25.3f, Top = 0.1f;
    const Spot pivot{0, 0, NorthEdge};
    scene.place("empBridgeStart", {}, pivot).untouchable();
    const float middle = Length / 2 - Behind, depth = Top - DeckDepth / 2;
    Prop& deck = scene.place("bridgeStart",
                             box({Length, DeckDepth, DeckWidth}, theme().stone, 0.2f).at(middle, depth) +
                                 episode2::eyeBand(Length - 4).at(middle, depth, -DeckWidth / 2 - 0.05f) +
                                 box({Length, 1, 0.6f}, theme().trim, 0.1f).at(middle, Top + 0.5f, DeckWidth / 2),
                             pivot);
    deck.swings(90, Vec3::up).untouchable();
    scene.decorate(episode2::column(5, 2.2f), pivot.moved(0, -DeckDepth - 3));
}

} // namespace

View& buildNorthBank(Scene& scene) {
    // From the landing's west end the view runs across it to the gorge: the console on its near side, the bridge's head
    // at the rim, the middle tower on its stack and the south cliff with its falls beyond. The first note stands by the
    // road, on the near side, where it comes out of the trees.
    View& start = scene.view("camMain", {StartX, 0, StartZ}, {0, 10, 40});
    const Spot stele = Spot(-64.5f, 0, 91).seenFrom(start.eye());
    scene.decorate(episode2::stele(2.8f, 5.5f) + nature::fern(6).at(-2.5f, 0, 0.5f), stele);
    scene.place("note1", props::note(), stele.moved(0, 3.6f, -0.9f)).from(start);
    props::pot(scene, "pot2", Spot(-52, 0, 74)).from(start);
    props::pot(scene, "pot4", Spot(-46, 0, 58)).from(start);
    // A jar broken long ago beside the road.
    for (int k = 0; k < 3; ++k)
        scene
            .place(numbered("pot41_", k + 1),
                   box({0.9f, 0.25f, 0.7f}, Color::hex(0xb9714f).shaded(0.75f + 0.1f * float(k)), 0.08f),
                   Spot(-52 + 0.9f * float(k), 0.15f, 84 + float(k % 2)).yawed(float(k) * 50))
            .untouchable();
    // The landing's gate stands alone at the forest's edge, the old road through it.
    scene.decorate(episode2::gateway(16, 18) + nature::fern(4).at(12, 0, 2) + nature::fern(3).at(-12, 0, 1),
                   Spot(-58, 0, 134).facing(south).yawed(10));
    scene.decorate(episode2::canopyTree(8).scaled(1.2f), Spot(-96, 0, 82));

    View& middle = scene.view("camStartMiddle", {0, 0, LandingZ}, {0, 14, 0});
    // From the road's end the stele stands just behind the landing's mark, which is touched on its ring and gem alone,
    // so that a tap on the stele reaches the stele.
    start.zoom("startZoom").untouchable().touch({6, 8, 6}, {0, 3.5f, 0});
    props::pot(scene, "pot10", Spot(-14, 0, LandingZ - 10)).from(middle);
    props::pot(scene, "pot47", Spot(-5, 0, LandingZ - 22)).from(middle);
    props::pot(scene, "pot58", Spot(12, 0, LandingZ - 12)).from(middle);

    buildLeftConsole(scene, start);
    buildLeftHint(scene, start, middle);
    buildSwingingBridge(scene);
    View& head = scene.view("cambridgeStart", {0, 0, NorthEdge + 8}, {0, 8, 0});
    start.zoom("bridgeZoom");
    return head;
}

namespace {

/// The builders' rule, carved beside the slots in their own figures: a tower's band of seven squares, some of them
/// filled; the seven slots holding blocks in that same figure; and the deck that swings up for it, out of the gorge to
/// its gallery. Drawn for a figure that no tower wears, so that it tells the rule and no answer.
Shape slotRule() {
    constexpr std::array<int, 2> figure = {1, 5};
    constexpr float Scale = 0.42f, Pitch = SlotPitch * Scale, Middle = 8.6f;
    const Color line = theme().ink.shaded(0.75f);
    Shape rule = plate(3.4f, 13.4f, 0.2f, theme().panel, 0.08f).at(0, 8.6f) +
                 rim(rectangle(3.4f, 13.4f), 0.15f, 0.3f, theme().trim).at(0, 8.6f);
    // A tower's band, on its stele as each tower wears it.
    rule += (episode2::stele(4, 16) + figureBand(figure).at(0, 9, -0.95f))
                .scaled(Scale)
                .at(-0.85f, Middle - 9 * Scale, -0.2f);
    rule += glyphs::sign('=', line).scaled(0.55f).at(0.15f, Middle, -0.3f);
    // The slots, with blocks in the same cells.
    for (int slot = 0; slot < 7; ++slot) {
        const float y = Middle + Pitch * (3 - float(slot));
        rule += socketShape(BlockSize * Scale).at(0.95f, y, -0.2f);
        if (std::ranges::find(figure, slot) != figure.end())
            rule += blockShape(BlockSize * Scale).at(0.95f, y, -0.2f - BlockSize * Scale / 2);
    }
    // Below them, the deck that hung into the gorge swings up level with its gallery.
    const Vec2 hinge{-1.05f, 4.0f};
    rule += stroke({hinge + Vec2{-0.6f, 0}, hinge}, 0.2f, 0.1f, line).at(0, 0, -0.2f);
    rule += stroke({hinge, hinge + Vec2{0, -1.6f}}, 0.25f, 0.1f, theme().ink.shaded(0.45f)).at(0, 0, -0.2f);
    rule += stroke({hinge, hinge + Vec2{1.5f, 0}}, 0.35f, 0.12f, episode2::Jade).at(0, 0, -0.25f);
    clues::Points swing;
    for (int k = 0; k <= 6; ++k) swing.push_back(hinge + onCircle(1.75f, 180 - 14.0f * float(k)));
    rule += clues::path(swing, Paint(line)).at(0, 0, -0.25f);
    return rule;
}

/// The slots of the tower's foot: seven sockets down a pillar of the tower's face. A tower's figure set in them swings
/// its deck up.
void buildSpinners(Scene& scene, View& foot) {
    const Spot at = Spot(-4.5f, 0, MainHalf).facing(south);
    constexpr float Width = 4.4f, Height = 19;
    Prop& holder = scene.place("empHolderMain", block({Width, Height, 2.2f}, theme().stone), at).untouchable();
    holder.decorate(box({Width + 0.6f, 0.6f, 2.8f}, theme().trim, 0.15f).at(0, Height) +
                    box({Width + 0.6f, 0.6f, 2.8f}, theme().trim, 0.15f));
    const Spot face{0, 0, -1.15f};
    // The rule of the slots is carved on the tower's face beside them, to the left of the holder, in the same view.
    holder.decorate(slotRule(), face.moved(-4.25f, 0, 1.1f));
    View& view = holder.closeUp("camBridgeRotatorPuzzle", {14, 18}, face.moved(-2.1f, 9.5f));
    // Touched over the slots and the carving, short of the first block's niche beside them.
    foot.zoom("bridgeRotatorPuzzleZoom").untouchable().touch({9, 18, 3});
    for (int slot = 0; slot < 7; ++slot) {
        const Spot socket = face.moved(0, 16.4f - SlotPitch * float(slot), -0.05f);
        holder.decorate(socketShape(), socket);
        holder.decorate(glyphs::pips(slot + 1, theme().ink.shaded(0.6f)).scaled(0.5f), socket.moved(-1.6f, 0, -0.1f));
        holder.place(numbered("bridgeSpinner", slot + 1), {}, socket.moved(0, 0, SlotTouchOut))
            .touch(SlotTouch)
            .from(view);
        touchedOverItsSlot(scene.place(numbered("item_rotatorPlaced", slot + 1), blockShape(),
                                       holder.world(socket.moved(0, 0, SetBlockOut))))
            .from(view);
    }
}

/// The mark at the head of a gallery's deck is touched on its ring and gem alone, so that the mark of the next flight,
/// which stands beyond it, is touched where it is seen.
void markDeckHead(View& gallery, std::string_view name) {
    gallery.zoom(name).untouchable().touch({6, 4, 6}, {0, 1.5f, 0});
}

/// How far short of the terrace or the cliff's top a deck ends, which it comes to lie against once swung up.
constexpr float Short = 0.1f;
/// How far the galleries reach out from the tower's face, to the decks' hinges.
constexpr float LedgeReach = 10.6f;

/// The decks that hang from the tower, hinged at the gallery's edge; each swings up to its tower.
void buildDeck(Scene& scene, std::string_view name, const Spot& hinge, float length) {
    // Modelled hanging from the hinge, its walking face outwards; swung up, that face looks at the sky.
    const Shape deck = box({DeckWidth, length, DeckDepth}, theme().stone, 0.25f).at(0, -length / 2, -DeckDepth / 2) +
                       box({0.7f, length, 1.2f}, theme().trim, 0.15f).at(DeckWidth / 2 - 0.35f, -length / 2, 0) +
                       box({0.7f, length, 1.2f}, theme().trim, 0.15f).at(-DeckWidth / 2 + 0.35f, -length / 2, 0) +
                       episode2::eyeBand(length - 6).rolled(90).yawed(180).at(0, -length / 2, 0.05f);
    scene.place(name, deck, hinge).swings(90, Vec3::left).untouchable();
}

/// Flights that climb round the outside of the tower, from the foot past both galleries to the roof.
void buildStair(Scene& scene) {
    const Vec3 corners[] = {{6, 0, 14},        {16, 3, 14},          {16, 3, 12},         {16, 9, -12},
                            {16, 9, -16},      {-16, Gallery1, -16}, {-16, Gallery1, 16}, {16, 30, 16},
                            {16, Gallery2, 4}, {16, Gallery2, -16},  {-16, 48, -16},      {-16, Roof, 4}};
    for (std::size_t k = 0; k + 1 < std::size(corners); ++k) {
        const Vec3 a = corners[k], way = corners[k + 1] - a;
        const float run = length(Vec3{way.x, 0, way.z});
        const float heading = degrees(maths::atan2(way.x, way.z));
        const int steps = std::max(1, int(std::abs(way.y) / 0.9f));
        for (int s = 0; s < steps; ++s) {
            const float t = (float(s) + 0.5f) / float(steps);
            scene.decorate(box({5, 1, run / float(steps) + 0.4f}, theme().stone.shaded(0.92f), 0.1f),
                           Spot(a + way * t - Vec3{0, 1, 0}).facing(heading));
        }
    }
}

/// A gallery's outer edge, at `side` of the tower (-1 west, 1 east): a rail of posts on each side of the gap where its
/// deck swings across, and vines hanging off it over the gorge, so that the gallery reads as a balcony of the tower. It
/// runs from the tower's south corner to `northEnd`.
void dressGallery(Scene& scene, float side, float floor, float bridgeZ, float northEnd = 10.6f) {
    const float edge = side * (MainHalf + LedgeReach - 0.4f);
    const float gapFrom = bridgeZ - DeckWidth / 2 - 0.6f, gapTo = bridgeZ + DeckWidth / 2 + 0.6f;
    Shape rail;
    for (auto [from, to] : {std::pair{-10.6f, gapFrom}, std::pair{gapTo, northEnd}}) {
        const float length = to - from, middle = (from + to) / 2;
        if (length < 1) continue;
        rail += box({0.4f, 0.35f, length}, theme().trim, 0.05f).at(edge, floor + 1.15f, middle);
        const int posts = std::max(1, int(length / 2.5f));
        for (int k = 0; k <= posts; ++k)
            rail += box({0.4f, 1.2f, 0.4f}, theme().trim, 0.05f)
                        .at(edge, floor + 0.5f, from + 0.2f + (length - 0.4f) * float(k) / float(posts));
        rail +=
            episode2::vines(length - 1, 4, int(middle) + 7).yawed(side * 90).at(edge + side * 0.5f, floor - 1, middle);
    }
    // Two planters of fern stand against the tower's wall, clear of the gallery's ways.
    for (float z : {2.0f, 8.0f}) {
        const Vec3 at{side * (MainHalf + 1.2f), floor, -side * z};
        rail += box({1.6f, 1, 1.6f}, theme().trim, 0.15f).at(at.x, at.y + 0.5f, at.z) +
                nature::fern(int(z) + 3).scaled(0.3f).at(at.x, at.y + 1, at.z);
    }
    scene.decorate(rail, {});
}

} // namespace

Heads buildMiddleTower(Scene& scene, View& bridgeHead) {
    // The stack in the gorge and the tower on it, with its galleries to the west and east and its crown.
    scene.decorate(landforms::mesa(22, -Water + 4, 5, theme().rock), Spot(0, -0.6f, 0));
    scene.decorate(buildings::roundPlatform(22, 1), Spot(0, -1, 0));
    Shape tower = block({2 * MainHalf, Roof, 2 * MainHalf}, theme().stone);
    for (float y : {Gallery1 - 2.0f, Gallery2 - 2.0f, Roof - 3.0f})
        for (float heading : {0.0f, 90.0f, 180.0f, 270.0f})
            tower += episode2::eyeBand(2 * MainHalf - 3).at(0, y, -MainHalf - 0.05f).yawed(heading);
    tower += box({2 * MainHalf + 2, 1.4f, 2 * MainHalf + 2}, theme().trim, 0.3f).at(0, Roof - 1.4f);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            tower += box({1.6f, 2.4f, 1.6f}, theme().trim, 0.2f).at(x * (MainHalf - 0.4f), Roof, z * (MainHalf - 0.4f));
    tower += episode2::vines(8, 10, 4).at(-9.5f, Gallery1 - 1, -MainHalf - 0.2f).yawed(180);
    scene.decorate(tower, {});
    // The galleries: a ledge to the west at the first, to the east at the second. Each reaches out past the stair, so
    // that its deck hangs clear of the flights below it. The second ends where the flight from the north comes up onto
    // it, so that the flight's last steps are seen climbing to it rather than running in under it.
    constexpr float SecondNorthEnd = 4;
    scene.decorate(box({LedgeReach, 2, 22}, theme().trim, 0.3f), Spot(-MainHalf - LedgeReach / 2, Gallery1 - 2, 0));
    scene.decorate(box({LedgeReach, 2, 11 + SecondNorthEnd}, theme().trim, 0.3f),
                   Spot(MainHalf + LedgeReach / 2, Gallery2 - 2, (SecondNorthEnd - 11) / 2));
    buildStair(scene);
    dressGallery(scene, -1, Gallery1 - 1, 4);
    dressGallery(scene, 1, Gallery2 - 1, -4, SecondNorthEnd - 0.4f);

    View& foot = scene.view("camTowerMainBottom", {1, 0, 28}, {0, 3, 0});
    bridgeHead.zoom("bridgeStartAcrossZoom");
    scene.place("empRotatingPlatform", {}, Spot(0, 0, 20)).untouchable();
    scene.place("rotatingPlatform", disc(5, 0.4f, theme().trim, 16).laidFlat(), Spot(0, 0.2f, 20)).untouchable();
    scene.place("bridge", box({DeckWidth, 0.4f, 3}, theme().stone.shaded(0.9f), 0.1f), Spot(0, 0.4f, 23)).untouchable();
    buildSpinners(scene, foot);
    // The first block rests in a niche over the stair's foot.
    scene.place("item_keyPiece1", blockShape(), Spot(3, 10.2f, MainHalf + 1.1f).facing(south))
        .touch(0.3f)
        .from(foot)
        .item(L::itemKinds[L::Items::BlockKey]);
    scene.decorate(box({3, 0.5f, 2}, theme().trim, 0.1f) +
                       plate(2.6f, 2.6f, 0.2f, theme().panel, 0.05f).at(0, 1.5f, 0.8f),
                   Spot(3, 9.2f, MainHalf + 0.9f).facing(south));
    props::pot(scene, "pot43", Spot(-12, 0, 16)).from(foot);
    props::pot(scene, "pot44", Spot(13, 0, 14)).from(foot);

    // Up the stair to the first gallery, over the gorge to the west. The view stands where the flight comes up at its
    // south end: ahead the head of the deck, where it comes up to the gap in the rail and leads away to the left, and
    // beyond it, to the right, the first steps of the next flight.
    View& first = scene.view("camUpstairs2", {-16, Gallery1, -14}, {-21, 24, 9.5f});
    // Short of the stair, so that its ring keeps below the slots of the holder beside it.
    foot.zoom("upstairs1Zoom", Vec3{2, 0.2f, 14.5f});
    scene.via("upstairs1Zoom", 0, {17, 15, 16}, {18, 21, -14});
    scene.via("upstairs1Zoom", 1, {18, 21, -14}, {-14, 30, -18});
    scene.via("upstairs1Zoom", 2, {-14, 30, -18}, {-14, 30, 0});
    // The head of the deck stands back from the rail's gap, so that its waymark lies on the gallery's floor.
    View& westHead = scene.view("cam1Tower1", {-17.5f, Gallery1, 4}, {WestX, 22, 2});
    markDeckHead(first, "tower1OutsideZoom");
    buildDeck(scene, "bridge1", Spot(-MainHalf - LedgeReach, Gallery1, 4).facing(west),
              -(WestX + 14) - (MainHalf + LedgeReach) - Short);

    // On to the second gallery, over the gorge to the east.
    View& second = scene.view("camUpstairs4", {16, Gallery2, 14}, {21, 42, -9.5f});
    first.zoom("upstairs2Zoom", Vec3{-13.5f, Gallery1 + 1.2f, 16});
    // Climbing the north flight, the bank and the swung bridge lie below; round the corner, the east gallery and the
    // gorge open ahead.
    scene.via("upstairs2Zoom", 0, {-17, 30, 14}, {10, 18, 44});
    scene.via("upstairs2Zoom", 1, {-4, 36, 18}, {18, 42, 16});
    scene.via("upstairs2Zoom", 2, {18, 42, 16}, {24, 34, -30});
    View& eastHead = scene.view("cam1Tower2", {17.5f, Gallery2, -4}, {EastX, 40, -2});
    markDeckHead(second, "tower2OutsideZoom");
    buildDeck(scene, "bridge2", Spot(MainHalf + LedgeReach, Gallery2, -4).facing(east),
              (EastX - 14) - (MainHalf + LedgeReach) - Short);

    // And to the roof, over the gorge to the south and the cliff.
    View& southHead = scene.view("cam1Tower3", {0, Roof, -4}, {0, Cliff + 8, KeyStoneZ});
    second.zoom("upstairs3Zoom", Vec3{13.5f, Gallery2 + 1.2f, -16});
    // Round the roof's south edge above the third deck, which will lie there once it is up, with the cliff and the
    // court of the key stone in sight across the gorge.
    scene.via("upstairs3Zoom", 0, {18, 48, -14}, {-8, 50, -60});
    scene.via("upstairs3Zoom", 1, {12, 54, -18}, {-20, 56, -64});
    scene.via("upstairs3Zoom", 2, {-12, 62, -18}, {0, Cliff + 6, KeyStoneZ});
    buildDeck(scene, "bridge3", Spot(0, Roof, -MainHalf - 1).facing(south), -SouthEdge + 1 - (MainHalf + 1) - Short);

    // Where the decks are seen swinging up.
    scene.via("camAction1", {-36, 40, 44}, {-40, 4, -4});
    scene.via("camAction2", {40, 56, 46}, {44, 20, 4});
    scene.via("camAction3", {36, 72, -2}, {0, 44, -24});
    scene.via("camPuzzle1Action", {24, 14, 60}, {6, 0, 34});
    return {westHead, eastHead, southHead};
}

} // namespace tolvane::place27
