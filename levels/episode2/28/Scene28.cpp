#include "engine/math/Functions.h"
#include "levels/episode2/28/Level28.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <cmath>
#include <optional>

// The sunken lake: the forest drowned here long ago, and the temples that stood on its hills are islands now. The
// builders staked out channels between them for their boats, a ring round the lake and four cuts across it, and shut
// the cuts with gates of their own: a keyed door and three doors that open only to boards of cogs. A small boat waits
// at the jetty below the shore; its helm's lever sends it from stake to stake and its wheel takes the side cuts. The
// barrel temple, the key temple and the house of the last cogs stand round the ring, a hidden island lies on the far
// cut, and on the last island, near the shore again, the lighthouse keeps the portal.
namespace tolvane {
namespace {

using namespace solids;

constexpr float Water = -1.2f, IslandTop = 1.6f, ShoreZ = 12;
constexpr float CogRadius = 1.05f, MarkRadius = 0.3f;
/// From barrel to barrel along the barrel temple's back wall.
constexpr float BarrelSpacing = 4.5f;

/// The ring's stakes in the boat's order round it, and the four cuts as the logic numbers them.
constexpr std::string_view RingStakes[] = {"wp0", "wp2",  "wp3",  "wp4",  "wp5",  "wp5patch", "wp6",  "wp7", "wp8",
                                           "wp9", "wp10", "wp11", "wp12", "wp13", "wp14",     "wp15", "wp16"};

float headingOf(Vec3 direction) {
    return degrees(maths::atan2(direction.x, direction.z));
}

/// Where each stake stands: the ring an oval round the lake's middle, each cut a straight line of stakes from the
/// stake where it leaves to the one where it comes back.
std::map<std::string, Vec3> stakes() {
    std::map<std::string, Vec3> map;
    for (int k = 0; k < 17; ++k) {
        const float angle = 2 * Pi * float(k) / 17;
        map[std::string(RingStakes[k])] = {230 * maths::sin(angle), Water, 260 - 220 * maths::cos(angle)};
    }
    const auto cut = [&](const char* prefix, int first, int count, const std::string& from, const std::string& to) {
        const Vec3 a = map.at(from), b = map.at(to);
        for (int k = 0; k < count; ++k)
            map[prefix + std::to_string(first + k)] = lerp(a, b, float(k + 1) / float(count + 1));
    };
    cut("wpa", 0, 11, "wp5patch", "wp15");
    cut("wpb", 0, 7, "wpa3", "wp16");
    cut("wpc", 1, 10, "wpa1", "wp10");
    cut("wpd", 1, 4, "wpc7", "wp13");
    return map;
}

/// A spot on the channel between two stakes, facing along it.
Spot between(const std::map<std::string, Vec3>& map, const char* from, const char* to, float share) {
    const Vec3 a = map.at(from), b = map.at(to);
    return Spot(lerp(a, b, share)).facing(headingOf(b - a));
}

/// A cog of the builders: a bronze wheel of teeth round a jade hub, lying in its board's face.
Shape cog(Color color) {
    Shape shape = disc(CogRadius * 0.78f, 0.4f, color, 16) + disc(0.3f, 0.6f, episode2::Jade, 10).at(0, 0, -0.1f);
    for (int tooth = 0; tooth < 10; ++tooth)
        shape += box({0.34f, 0.42f, 0.36f}, color, 0.04f).at(0, CogRadius * 0.86f).rolled(36.0f * float(tooth));
    return shape;
}

/// Where each board's cogs lie on its face, in the order of its pieces, in units of its face.
const std::array<std::vector<Vec2>, 7> CogPlaces{{
    {{0, 3.2f}, {2.8f, 1.6f}, {2.8f, -1.6f}, {0, -3.2f}, {-2.8f, -1.6f}, {-2.8f, 1.6f}},
    {{0, 0}, {-2.8f, 0}, {2.8f, 0}},
    {{-2.8f, 2.8f}, {0, 2.8f}, {2.8f, 2.8f}, {2.8f, 0}, {0, 0}, {-2.8f, 0}, {-2.8f, -2.8f}, {0, -2.8f}, {2.8f, -2.8f}},
    {{-2.2f, -2.6f}, {2.2f, -2.6f}, {2.6f, 1.6f}, {0, 6}, {-2.6f, 1.6f}, {0, 3}},
    {{-1.6f, -4.6f}, {-1.6f, -1.8f}, {-2.6f, 1.8f}, {0, 4.2f}, {2.6f, 1.8f}, {1.6f, -1.8f}, {1.6f, -4.6f}},
    {{-5, -1.5f}, {-2, -1.5f}, {-2, 1.5f}, {-5, 1.5f}, {2, -1.5f}, {5, -1.5f}, {5, 1.5f}, {2, 1.5f}},
    {{-6, 0}, {-4, 3}, {0, 4.6f}, {4, 3}, {6, 0}, {2.2f, 0.5f}, {-2.2f, 0.5f}},
}};

/// Where a board's mark lies between its two cogs: halfway, but on a door of two leaves each mark stays on its own
/// leaf, and a second mark of the same pair sits on the other leaf.
Vec2 markPlace(std::size_t board, const Level28::RotBoard::Pair& pair, bool second) {
    const Vec2 a = CogPlaces[board][std::size_t(pair.first)], b = CogPlaces[board][std::size_t(pair.second)];
    float share = 0.5f;
    if (board == 0 && (pair.first + 3) % 6 == pair.second) share = 0.3f;
    if (board == 3 && (a.y < 0) != (b.y < 0)) share = a.y < 0 ? 0.35f : 0.65f;
    if (board == 4 && (a.y < 0) != (b.y < 0)) share = (pair.first == 1) ? 0.3f : 0.3f;
    if (board == 5 && (a.y < 0) != (b.y < 0)) share = second ? 0.7f : 0.3f;
    return a + (b - a) * share;
}

/// A mark between two cogs: a jade stud that glows while they turn against each other.
Model mark() {
    return Model(disc(MarkRadius, 0.25f, episode2::Jade.shaded(0.45f), 10));
}

/// The builders' carving beside a board: its cogs as rings, and a jade bar where a mark must glow and a thin grey
/// groove where it must stay dark, every mark where the board has it: a pair of cogs whose mark the door's seam
/// splits, one on each leaf, shows two bars apart. The plaque is `plaque` wide and high in the board's units, round
/// `centre`.
Shape carving(std::size_t board, float scale, Vec2 plaque = {16, 14}, Vec2 centre = {}) {
    const Level28::RotBoard& rot = Level28::rotBoards[board];
    Shape shape = plate(rectangle(plaque.x * scale, plaque.y * scale, 0.6f), 0.3f, theme().trim, 0.05f)
                      .at(centre.x * scale, centre.y * scale, 0.2f);
    // The rings stand inside the cogs' teeth, so that a bar reads between two of them however near they stand.
    constexpr float Reach = CogRadius * 0.75f;
    for (const Vec2& place : CogPlaces[board])
        shape += ring(CogRadius * scale * 0.4f, CogRadius * scale * 0.7f, 0.1f, episode2::Bronze, 14)
                     .at(place.x * scale, place.y * scale, -0.05f);
    std::map<std::pair<int, int>, int> marks, seen;
    for (const Level28::RotBoard::Pair& pair : rot.pairs) ++marks[{pair.first, pair.second}];
    for (const Level28::RotBoard::Pair& pair : rot.pairs) {
        const Vec2 a = CogPlaces[board][std::size_t(pair.first)] * scale,
                   b = CogPlaces[board][std::size_t(pair.second)] * scale;
        const Vec2 along = (b - a) * (1 / std::max(0.01f, length(b - a)));
        Vec2 from = a + along * Reach * scale, to = b - along * Reach * scale;
        if (marks[{pair.first, pair.second}] > 1) {
            // The first of the two marks lies towards the pair's first cog, the second towards its other.
            const Vec2 middle = (from + to) * 0.5f, gap = along * (0.2f * scale);
            if (seen[{pair.first, pair.second}]++ == 0)
                to = middle - gap;
            else
                from = middle + gap;
        }
        // However small the carving, its bars stay thick enough to be told apart from the board's view.
        const float width = pair.required ? std::max(0.32f * scale, 0.2f) : std::max(0.16f * scale, 0.12f);
        shape += stroke({from, to}, width, 0.12f, pair.required ? episode2::Jade : theme().stone.shaded(0.8f))
                     .at(0, 0, -0.08f);
    }
    return shape;
}

/// The corners of what a board's cogs cover on its face, teeth and all.
std::pair<Vec2, Vec2> cogBounds(std::size_t board) {
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vec2& place : CogPlaces[board]) {
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y)};
    }
    const Vec2 teeth{CogRadius * 1.1f, CogRadius * 1.1f};
    return {low - teeth, high + teeth};
}

std::string_view nameOf(const Scene& scene, const Element* const& field) {
    const std::string_view path = scene.pathOf(field);
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

/// The cogs and marks of a board on the faces that carry them: each goes onto the face whose bound leaf holds it, all
/// faces sharing the board's middle, and is touched from the board's view.
void fillBoard(Scene& scene, std::size_t board, const std::vector<std::pair<std::string_view, Place*>>& faces,
               const View& view) {
    const Level28::RotBoard& rot = Level28::rotBoards[board];
    // The face of the deepest bound leaf on the element's path.
    const auto faceOf = [&](const Element* const& field) -> Place& {
        const std::string_view path = scene.pathOf(field);
        Place* best = faces.front().second;
        std::size_t longest = 0;
        for (auto [leaf, face] : faces)
            if (path.starts_with(leaf) && leaf.size() >= longest) {
                best = face;
                longest = leaf.size();
            }
        return *best;
    };
    for (std::size_t k = 0; k < rot.pieces.size(); ++k) {
        const Vec2 at = CogPlaces[board][k];
        faceOf(rot.pieces[k].get())
            .place(nameOf(scene, rot.pieces[k].get()), cog(Accent), Spot(at.x, at.y, -0.45f))
            .orient(Vec3::right, Vec3::forward)
            .touch({2.4f, 2.4f, 1})
            .from(view);
    }
    std::map<std::pair<int, int>, int> seen;
    for (const Level28::RotBoard::Pair& pair : rot.pairs) {
        const bool second = seen[{pair.first, pair.second}]++ > 0;
        const Vec2 at = markPlace(board, pair, second);
        faceOf(pair.hint).place(nameOf(scene, pair.hint), mark(), Spot(at.x, at.y, -1.05f)).untouchable();
    }
}

/// A hill of the drowned forest that stands out of the lake: a low mound of rock with a paved top at `IslandTop`.
void island(Scene& scene, Vec3 centre, float radius, int seed) {
    scene.decorate(landforms::mesa(radius, IslandTop - Water + 2, seed, theme().ground),
                   Spot(centre.x, Water - 2, centre.z));
    scene.decorate(nature::boulders(seed + 3).at(radius * 0.7f, 0, radius * 0.4f) +
                       nature::fern(seed + 1).at(-radius * 0.6f, 0, radius * 0.3f) +
                       episode2::fallenColumn(10, seed).yawed(30.0f * float(seed)).at(radius * 0.2f, 0, -radius * 0.8f),
                   Spot(centre.x, IslandTop, centre.z));
}

/// The lake, its stakes, and the shore with the forest round it.
void buildLake(Scene& scene, const std::map<std::string, Vec3>& map) {
    scene.decorate(landforms::water(2200), Spot(0, Water, 200));
    // The forest floor round the lake, and the lake's bed: four hollows that together make its ragged shore.
    Terrain land = episode2::ground({0, 220}, 440, 28);
    land.pad({0, 0, -28}, 110, 60);
    land.basin({0, Water, 270}, 262, 10)
        .basin({150, Water, 300}, 240, 10)
        .basin({-120, Water, 330}, 240, 10)
        .basin({0, Water, 440}, 250, 10);
    scene.decorate(episode2::dress(land, 30));
    // The lake reaches far from the shore: the nearer towers stand round its middle, beyond its far banks, and not
    // out of its water beside the channels.
    episode2::sky(scene, north, 28, {0, 260});
    scene.emit(episode2::mist({300, 3, 300}), Spot(0, Water + 1.5f, 260));
    ambience::birds(scene, {40, 60, 300}, 90, theme().trim);
    // The builders' stakes: a post of basalt each, with a bronze cap and a ring of jade round its head.
    const Shape stake = prism(6, 0.7f, 7, theme().trim, 0.1f).at(0, -1) +
                        disc(0.9f, 0.5f, episode2::Bronze, 6).at(0, 6) +
                        ring(0.72f, 0.95f, 0.4f, episode2::Jade.shaded(0.7f), 6).at(0, 5.2f);
    for (const auto& [name, at] : map) scene.place(name, {}, Spot(at)).untouchable();
    // The stake is drawn beside its mark, a little off the boat's line, so that the boat runs between them.
    for (const auto& [name, at] : map) scene.decorate(stake, Spot(at.x + 5, Water, at.z));
    scene.place("standardWP", {}, Spot(0, Water, 260)).untouchable();
    // The canopy of the shore, and trees that still stand in the water.
    for (int k = 0; k < 9; ++k)
        scene.decorate(episode2::canopyTree(k + 2).scaled(1.3f),
                       Spot(-130.0f + 32.0f * float(k), 0, -70 - 8.0f * float(k % 3)));
    for (const Vec3 at : {Vec3{-300, 0, 180}, Vec3{320, 0, 200}, Vec3{-260, 0, 420}, Vec3{280, 0, 470}, Vec3{0, 0, 620},
                          Vec3{-120, 0, 640}, Vec3{160, 0, 610}})
        scene.decorate(episode2::canopyTree(int(at.x) & 7).scaled(1.5f), Spot(at.x, Water - 6, at.z));
}

/// Two chevrons one after the other, pointing up the wall: the way a handle is thrown.
Shape chevronPair() {
    Shape shape;
    for (float y : {0.0f, 1.1f})
        shape += stroke({{-0.9f, y - 0.8f}, {0, y}, {0.9f, y - 0.8f}}, 0.32f, 0.06f, episode2::Jade);
    return shape;
}

/// The boat: a narrow hull of dark planks with a mast and a furled sail, its bow at its frame's back, for it sails
/// stern first as the builders' boats did; at the stern the helm's lever and its wheel.
View& buildShip(Scene& scene, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wp0");
    const Spot at = Spot(dock).facing(headingOf(dock - map.at("wp2")));
    Prop& ship = scene.place("empShip", {}, at);
    // The hull: planks narrowing to the keel, with a pointed bow and a square stern.
    ship.decorate(taperedBlock({3.8f, 2.2f, 10}, 0.5f, theme().wood).rolled(180).at(0, 1) +
                  prism(3, 1.9f, 2.2f, theme().wood, 0.1f).at(0, -1.2f, -5.6f) +
                  box({3.4f, 0.3f, 10}, theme().wood.shaded(1.25f), 0.05f).at(0, 1.1f, 0.5f) +
                  cone(8, 0.25f, 0.15f, 14, theme().wood.shaded(0.8f)).at(0, 1.2f, -1.2f) +
                  box({0.25f, 0.25f, 6}, theme().wood.shaded(0.8f), 0.02f).at(0, 4, -0.8f) +
                  plate(rectangle(5.2f, 7, 0.6f), 0.1f, theme().path.shaded(1.15f), 0).yawed(90).at(0, 7.8f, -1.2f) +
                  box({3.9f, 0.5f, 0.4f}, episode2::Bronze, 0.05f).at(0, 1.3f, -5.2f));
    // The helm at the stern: a bronze post with the wheel on its side and the lever before it.
    ship.decorate(box({1.2f, 3, 1.2f}, theme().trim, 0.1f).at(0, 1.2f, 4.2f) +
                  episode2::waterEye().scaled(0.9f).yawed(180).at(0, 3.3f, 3.55f));
    Prop& wheelAxle = ship.place("rotationWheelParent", {}, Spot(1.1f, 3.5f, 3.6f).yawed(180));
    wheelAxle.untouchable();
    Shape wheel = ring(0.9f, 1.15f, 0.2f, episode2::Bronze, 16) + disc(0.25f, 0.4f, episode2::Bronze, 8);
    for (int spoke = 0; spoke < 6; ++spoke)
        wheel += box({0.12f, 2.6f, 0.12f}, episode2::Bronze, 0.02f).rolled(30.0f * float(spoke));
    wheel += box({0.3f, 0.8f, 0.3f}, Accent, 0.05f).at(0, 1.45f);
    Prop& wheelLid = wheelAxle.place("wheelLid", Model(wheel), Spot(0, 0, 0).rolled(-90));
    // Touched on its round and its handle, where it is seen, and not over the lever beside it.
    wheelLid.swings(180, Vec3::forward)
        .touchShape(disc(1.15f, 0.2f, episode2::Bronze, 16) + box({0.3f, 0.8f, 0.3f}, Accent, 0.05f).at(0, 1.45f));
    ship.place("empWheelLid", {}, Spot(1.1f, 3.5f, 3.6f)).untouchable();
    Prop& leverPivot = ship.place("leverParent", {}, Spot(-1.5f, 2.6f, 3.2f).yawed(180));
    leverPivot.untouchable();
    constexpr float Arm = 2.2f;
    // The lever's head is a bar across it, taken in the fist and pushed or pulled, unlike the wheel's round.
    const Shape grip = rod({-0.55f, 0, 0}, {0.55f, 0, 0}, 0.24f, Accent, 8) + ball(0.32f, Accent).at(-0.55f, 0) +
                       ball(0.32f, Accent).at(0.55f, 0);
    Prop& lever = leverPivot.place("lever", Model(props::leverArm(Arm) + grip.at(0, Arm)), Spot().tilted(-76));
    // On the deck under the lever's sweep, chevrons of jade point the two ways it is thrown: away towards the bow to
    // sail on, and back towards the helmsman to sail back.
    const Shape twoChevrons = chevronPair().scaled(0.5f);
    ship.decorate(twoChevrons.tilted(90).yawed(180).at(-1.5f, 1.32f, -0.4f) +
                  twoChevrons.tilted(90).at(-1.5f, 1.32f, 5.4f));
    // Touched where it is seen, so that its touch reaches over nothing of the wheel beside it.
    lever.touchShape();
    // Halfway, the lever leans back towards the helmsman's eye, so that its grip runs up the screen as it is pushed.
    // The helm's view looks over the bow, the way the boat goes when the lever is pushed away.
    View& helm = scene.view("camInsideShip", ship.world(Spot(0, 9, 11.5f).yawed(180).tilted(28)));
    for (const char* control : {"wheelLid", "lever"}) scene[control].from(helm);
    lever.swings(48, Vec3::right);
    return helm;
}

/// A board's face: a slab of basalt with a bronze frame.
Prop& boardFace(Place& place, std::string_view name, const Spot& at, Vec2 size) {
    Prop& face = place.place(name, {}, at);
    face.decorate(plate(size.x, size.y, 0.6f, theme().panel, 0.1f).at(0, 0, 0.3f) +
                  rim(rectangle(size.x, size.y), 0.5f, 0.7f, episode2::Bronze).at(0, 0, 0.05f));
    return face;
}

/// The shore: the way down to the jetty, the first board of cogs whose stones free the button that lowers the
/// gangway, and the boat waiting at the jetty's end.
View& buildShore(Scene& scene, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wp0");
    View& start = scene.view("camMain", {-4, 0, -22}, {7, 5, dock.z});
    scene.decorate(buildings::paving(10, 34), Spot(0, 0.05f, -6));
    // The jetty runs out over the water to the boat's side, on piles of basalt.
    const float JettyEnd = dock.z - 4;
    scene.decorate(box({7, 0.8f, JettyEnd - ShoreZ + 10}, theme().wood.shaded(1.2f), 0.1f)
                       .at(-6, -0.4f, (JettyEnd + ShoreZ - 10) / 2),
                   Spot());
    for (float z = ShoreZ; z < JettyEnd; z += 7)
        scene.decorate(prism(8, 0.6f, 6, theme().trim, 0.1f), Spot(-9.2f, Water - 4, z));
    View& boarding = scene.view("camShipEnter", {-6, 0, JettyEnd - 14}, {0, 2, dock.z + 4});
    start.zoomArea("startZoom", Spot(-6, 2, JettyEnd - 8), {8, 4, 10});
    // The gangway lies folded up on the jetty until the button lowers it to the boat's side.
    // Lowered, it reaches from the jetty's end to just short of the boat's side, so that the boat sails off clear of
    // it.
    Prop& gangway = scene.place("drawbridge", {}, Spot(-4, 0.2f, JettyEnd).facing(east));
    gangway.decorate(box({0.8f, 2, 3}, theme().wood.shaded(1.3f), 0.05f).at(0, 1));
    gangway.swings(-90, Vec3::back).untouchable();
    // The way aboard is over the jetty's end and the gangway onto the boat's side; from the helm, while the boat lies
    // at the jetty, the same touch steps back off onto the jetty.
    boarding.zoomArea("insideShipZoom", Spot(-5.2f, 0.6f, JettyEnd - 1.8f), {8.6f, 1.2f, 6.4f});

    // The first board stands on the shore beside the way, with the button that its stones keep.
    const Spot console = Spot(12, 0, 6).yawed(-28);
    // The creeper hangs down the console's back, clear of the carving over the board.
    scene.decorate(block({14, 14, 3}, theme().stone) + box({15, 0.8f, 3.6f}, theme().trim, 0.15f).at(0, 14) +
                       episode2::vines(8, 5, 3).yawed(180).at(3, 14.3f, 1.8f),
                   console);
    Prop& p2 = scene.place("p2", {}, console.moved(0, 7, -1.6f));
    p2.untouchable();
    View& board = p2.closeUp("camRotPuzz2", {13, 11});
    Prop& face = boardFace(scene, "empPuzzle1", console.moved(0, 8, -1.7f), {11, 5});
    face.untouchable();
    fillBoard(scene, 1, {{"empPuzzle1", &face}}, board);
    // The board's carving stands over it, where the eye looks first: its three cogs in a row and the two bars of jade
    // that say both marks must glow.
    scene.decorate(carving(1, 0.8f, {10, 3}), console.moved(0, 12.2f, -1.6f));
    // Three stones cover the button's slot under the board; they sink into the shore once its cogs run true.
    for (auto [name, x] : {std::pair{"letsgo2", -2.0f}, std::pair{"letsgo2_1", 0.0f}, std::pair{"letsgo2_2", 2.0f}})
        face.place(name, block({1.9f, 1.9f, 0.8f}, theme().stone.shaded(1.1f)).at(0, -0.95f), Spot(x, -3.6f, -0.5f))
            .glides({0, -4.5f, 0})
            .untouchable();
    // The button is pressed home downwards, after the stones have sunk out of its way.
    Prop& button = face.place("introButton", block({1.6f, 1.4f, 0.6f}, Accent).at(0, -0.7f), Spot(0, -4, -0.3f));
    button.from(board);
    button.slides({0, -std::min(button.fingerTravel(1, {}, Vec3::down), 2.4f), 0}).touch(0.5f);
    scene.via("camIntroButtonAction", Vec3{14, 10, -8}, Vec3{-2, 2, dock.z});
    // The letter about the boards lies on a stone at the board's foot, taken from the board itself, which must be
    // solved before the boat can be boarded.
    scene.decorate(block({3, 2.2f, 2.4f}, theme().stone), console.moved(3.8f, 0, -4.4f));
    scene.place("note3", props::note(), console.moved(3.8f, 2.4f, -4.6f).tilted(60)).from(board);
    start.zoom("wheelShipLeftZoom");

    props::pot(scene, "pot1", Spot(-1, 0, 2)).from(start);
    props::pot(scene, "pot7", Spot(-9, 0, 6)).from(start);
    return start;
}

/// A snap lever pulled down by the finger: its arm lies level at rest, so that its grip first runs straight down with
/// the finger, and it swings down as far as keeps the grip's fall equal to the finger's. Where it stands on a face, at
/// depth `face`, the grip's way down is cut into that face, so that the knob on its bar is not taken for a slider.
Prop& snapLever(Place& on, std::string_view name, const Spot& pivot, float arm, const View& view,
                std::optional<float> face = {}) {
    Prop& lever = on.place(name, Model(props::leverArm(arm) + props::leverGrip().at(0, arm)), pivot.rolled(-90));
    // At rest the grip falls across the arm, along the lever's own x.
    const float fall = lever.from(view).fingerTravel(0.55f, Spot(0, arm), Vec3::right) / arm;
    const float swing = degrees(maths::asin(std::min(fall, 1.0f)));
    // Taken round its grip or anywhere along its arm, by a fingertip's breadth, the point taken keeps up with the
    // finger.
    lever.swings(-swing, Vec3::back)
        .heldAnywhere(arm, Vec3::back)
        .touchShape()
        .touch({2, arm + 1.8f, 1.4f}, {0, arm / 2 - 0.2f, 0});
    // At rest the arm points to the left of its pivot, and the grip sweeps down from there.
    if (!face) return lever;
    on.decorate(props::swingGroove(arm, 270 - swing, 270), Spot(pivot.position.x, pivot.position.y, *face));
    // Jade chevrons inside the groove point the way down that the grip is pulled.
    for (float share : {0.35f, 0.75f}) {
        const float angle = 270 - swing * share;
        const Vec2 at = polar(arm, angle);
        on.decorate(
            stroke({{-0.42f, -0.3f}, {0, 0.14f}, {0.42f, -0.3f}}, 0.18f, 0.05f, episode2::Jade).rolled(angle - 90),
            Spot(pivot.position.x + at.x, pivot.position.y + at.y, *face - 0.04f));
    }
    return lever;
}

/// The walls of a ruined temple's room round a spot on its floor, which faces in through its doorway: the front wall
/// has an opening `door` wide, and the roof has long fallen in.
void room(Scene& scene, const Spot& at, float width, float depth, float height, float door) {
    const float side = (width - door) / 2;
    scene.decorate(
        episode2::wall(side, height).at(-(door + side) / 2, 0) + episode2::wall(side, height).at((door + side) / 2, 0) +
            block({door + 2, 4, 4}, theme().stone).at(0, height - 4) +
            episode2::eyeBand(door).at(0, height - 4.6f, -2.1f) + episode2::wall(width, height).at(0, 0, depth) +
            episode2::wall(depth, height).yawed(90).at(-width / 2, 0, depth / 2) +
            episode2::wall(depth, height).yawed(90).at(width / 2, 0, depth / 2) +
            episode2::vines(10, 7, 4).at(-width / 4, height, -2.2f) +
            episode2::vines(8, 6, 5).at(width / 3, height, depth - 2.2f),
        at);
    scene.decorate(buildings::paving(width - 2, depth - 2), at.moved(0, 0.05f, depth / 2));
}

/// The barrel island, by the first landing of the ring: the barrel temple, whose door carries a board of six cogs,
/// and inside it the five barrels of the builders' stores.
void buildBarrelIsland(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wp5");
    const Vec3 centre = dock + Vec3{64, 0, 0};
    island(scene, centre, 46, 3);
    const Spot landing = Spot(centre.x - 30, IslandTop, centre.z).facing(east);
    View& shore = scene.view("camIslandBarrels", landing.position, landing.moved(0, 8, 50).position);
    helm.zoomArea("islandBarrelsZoom", landing.moved(0, 3, 4), {16, 6, 10});
    // The temple's door, a slab that sinks, with the board on it and the carving beside it.
    const Spot front = landing.moved(0, 0, 30);
    room(scene, front, 30, 26, 20, 10);
    Prop& door = scene.place("doorTempleSecond", {}, front.moved(0, 0, -0.6f));
    door.decorate(block({10, 16, 1}, theme().stone.shaded(0.9f)).at(0, 0, 0.2f));
    door.glides({0, -16.4f, 0}).untouchable();
    Prop& face = door.place("empTempleLeftRightPuzzle", {}, Spot(0, 6.4f, -0.4f));
    face.untouchable();
    View& board = face.closeUp("camBarrelPuzzle", {9, 9});
    fillBoard(scene, 0, {{"doorTempleSecond", &face}}, board);
    scene.decorate(carving(0, 0.5f), front.moved(-8, 7, -2.2f));
    // The door wears the carving again over its cogs, where the board's own view sees it.
    door.decorate(carving(0, 0.26f).at(0, 12.5f, -0.5f));
    shore.zoomArea("islandBarrelsTempleZoom", front.moved(0, 6.4f, -1), {10, 10, 2});
    shore.zoomArea("insideBarrelsZoom", front.moved(0, 6, 3), {9, 11, 4});
    scene.via("camTempleEnter", front.moved(0, 12, -16).position, front.moved(0, 4, 10).position);

    // Inside, the barrels stand along the back wall, each with its stone lid.
    // The room's view stands just inside the doorway, so that all five barrels are seen together.
    View& inside =
        scene.view("camIslandBarrelsTemple", front.moved(0, 0, 0.5f).position, front.moved(0, 3, 26).position);
    // Where the barrels stand along the back wall, from the left.
    const auto barrelAt = [&](int k) { return front.moved(BarrelSpacing * (float(k) - 2), 0, 21); };
    struct Barrel {
        const char *body, *cover, *zoom, *camera;
    };
    const Barrel barrels[] = {{"empBarrel1Cover", "barrelCover1", "islandBarrelsBarrels2Zoom", "camIslandBarrelBarrel"},
                              {"empBarrel2", "barrelCover2", "islandBarrelsBarrels3Zoom", "camIslandBarrel2"},
                              {"empBarrel3", "barrelCover3", "islandBarrelsBarrelsZoom", "camIslandBarrel3"},
                              {"empBarrel4Cover", "barrelCover4", "islandBarrelsBarrels5Zoom", "camIslandBarrel4"},
                              {"empBarrel5Cover", "barrelCover5", "islandBarrelsBarrels4Zoom", "camIslandBarrel5"}};
    const Shape body = lathe(14, {{1.7f, 0}, {2.1f, 1.5f}, {2.2f, 2.6f}, {2.1f, 3.7f}, {1.8f, 5}}, theme().wood) +
                       ring(2.1f, 2.3f, 0.3f, episode2::Bronze, 14).tilted(90).at(0, 1.2f) +
                       ring(2.1f, 2.3f, 0.3f, episode2::Bronze, 14).tilted(90).at(0, 4);
    for (int k = 0; k < 5; ++k) {
        const Spot at = barrelAt(k);
        // The barrel that keeps a gem wears the gems' jade hexagon on its front, as the lighthouse door's settings do.
        const Shape gemMark = plate(polygon(6, 0.85f), 0.12f, episode2::Jade, 0.03f) +
                              ring(0.85f, 1.1f, 0.1f, episode2::Bronze, 6).at(0, 0, 0.02f);
        Prop& barrel = scene.place(barrels[k].body, Model(k == 0 ? body + gemMark.at(0, 2.9f, -2.2f) : body), at);
        barrel.untouchable();
        View& close = barrel.closeUp(barrels[k].camera, {7, 6}, Spot(0, 5, 0).tilted(50));
        // Chevrons on the lid point the way it slides off, back over the barrel's top.
        Prop& lid = barrel.place(barrels[k].cover,
                                 Model(disc(1.85f, 0.4f, Accent, 14).tilted(90) +
                                       chevronPair().scaled(0.55f).tilted(90).at(0, 0.42f, -0.3f)),
                                 Spot(0, 5.2f, 0));
        lid.from(close);
        // The lid slides back off the barrel's top, up the screen as the barrel is seen.
        const Vec3 back = normalized(Vec3{0, 0.64f, 0.77f});
        lid.slides(back * lid.fingerTravel(1, {}, back)).touch(0.4f);
        inside.zoomArea(barrels[k].zoom, at.moved(0, 3, 0), {4.6f, 6, 4.6f});
    }
    // Touched where it is seen, so that the closed lid over it answers for itself.
    scene.place("gem1", Model(prism(6, 0.8f, 1.2f, episode2::Jade, 0.1f)), barrelAt(0).moved(0, 4.2f))
        .touchShape()
        .item(Level28::itemKinds[Level28::Items::Gem1]);
    scene["gem1"].from(scene.destination("islandBarrelsBarrels2Zoom"));
    // The note lies under the fourth barrel's lid, its rod below the lid's top, so the closed barrel keeps it hidden.
    scene.place("note1", props::note(), barrelAt(3).moved(0, 5.2f).tilted(90))
        .from(scene.destination("islandBarrelsBarrels5Zoom"));
    props::pot(scene, "pot8", front.moved(-12, 0, 4)).from(inside);
    props::pot(scene, "pot39", landing.moved(5, 0, 24)).from(shore);
}

/// A dial of a chain: a bronze disc with a jade pointer, turned in sixths. The pointer stands proud of the disc's face,
/// from its hub to its edge, so that where a dial rests can be read at a glance.
Shape chainDial() {
    constexpr float Radius = 1.1f, Depth = 0.4f;
    return disc(Radius, Depth, Accent, 12) +
           box({0.34f, 0.95f, 0.2f}, episode2::Jade, 0.03f).at(0, 0.56f, -Depth - 0.08f) +
           disc(0.24f, 0.2f, episode2::Jade, 10).at(0, 0, -Depth + 0.02f);
}
/// The frame of a dial: a ring with six studs, and a jade notch where its pointer must rest.
Shape chainFrame() {
    Shape shape = ring(1.2f, 1.6f, 0.3f, theme().trim, 18).at(0, 0, 0.2f) +
                  prism(3, 0.35f, 0.3f, episode2::Jade, 0.02f).tilted(-90).rolled(180).at(0, 1.85f, 0);
    for (int k = 1; k < 6; ++k)
        shape += disc(0.14f, 0.2f, theme().stone, 6)
                     .at(polar(1.4f, 90 + 60.0f * float(k)).x, polar(1.4f, 90 + 60.0f * float(k)).y, 0);
    return shape;
}

/// The key temple, at the ring's far landing: its outer gate with the snap lever, and inside three walls, the chain
/// that raises the riser beside the board of nine cogs, the second chain behind the riser, and the box of the main
/// door's key.
void buildKeyTemple(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wp8");
    const Vec3 centre = dock + Vec3{0, 0, 72};
    island(scene, centre, 48, 8);
    const Spot landing = Spot(centre.x, IslandTop, centre.z - 34);
    View& shore = scene.view("camIslandTempleDoorKey", landing.position, landing.moved(0, 8, 40).position);
    helm.zoomArea("islandTempleDoorKeyZoom", landing.moved(0, 3, 2), {14, 6, 10});
    const Spot front = landing.moved(0, 0, 26);
    room(scene, front, 36, 30, 20, 10);
    scene.decorate(episode2::shrine(30, 14).at(0, 20, 16), front);

    Prop& frame = scene.place("empCenterGate", {}, front.moved(0, 0, -0.8f));
    frame.untouchable();
    Prop& gate = frame.place("keyTempleGate", Model(block({10, 16, 1}, theme().stone.shaded(0.85f)).at(0, 0, 0.2f) +
                                                    episode2::waterEye().scaled(3).at(0, 10, -0.4f)));
    gate.glides({0, 16.2f, 0}).untouchable();
    View& gateView = gate.closeUp("camIslandTempleDoorKeyDoor", {12, 12}, Spot(0, 6));
    snapLever(gate, "keyDoorLever", Spot(3.6f, 7, -0.8f), 3.8f, gateView, -0.32f);
    shore.zoomArea("islandTempleDoorKeyDoorZoom", front.moved(0, 7, -2), {10, 14, 2});

    View& inside = scene.view("camKeyTempleInside", front.moved(0, 0, 4).position, front.moved(0, 5, 28).position);
    // It shows once the gate is up, in front of the way to the gate itself.
    shore.zoomArea("keyTempleInsideZoom", front.moved(0, 7, -4), {10, 14, 2});

    // The back wall: the board of nine cogs over the first chain.
    const Spot back = front.moved(0, 0, 27.6f);
    Prop& p4 = scene.place("p4", {}, back.moved(0, 10, -0.4f));
    p4.decorate(plate(10, 10, 0.5f, theme().panel, 0.1f).at(0, 0, 0.3f) +
                rim(rectangle(10, 10), 0.4f, 0.6f, episode2::Bronze));
    View& board3 = p4.closeUp("camRotPuzz3", {17.5f, 18}, Spot(0, -3.5f));
    fillBoard(scene, 2, {{"p4", &p4}}, board3);
    Prop& letsgo = p4.place("p4HintParent", {}, Spot(6.8f, 0, -0.2f));
    letsgo.decorate(carving(2, 0.4f));
    letsgo.untouchable();
    letsgo.place("letsgo4", Model(episode2::waterEye().scaled(1.2f)), Spot(0, -4.2f, -0.2f)).untouchable();
    scene.via("camRotPuzz4", back.moved(0, 10, -14).position, back.moved(0, 10, 0).position);
    Prop& chain1 = scene.place("chainParent", {}, back.moved(0, 2.6f, -0.4f));
    chain1.decorate(plate(16, 3.6f, 0.4f, theme().panel, 0.1f).at(0, 0, 0.3f));
    for (int k = 0; k < 6; ++k) {
        const Spot at(-6.5f + 2.6f * float(k), 0, -0.3f);
        chain1.decorate(chainFrame(), at);
        // Touched where it is seen: a box round a dial would reach over its neighbours.
        chain1.place("chain1Puzzle" + std::to_string(k + 1), Model(chainDial()), at.moved(0, 0, -0.25f))
            .orient(Vec3::right, Vec3::back)
            .touchShape()
            .from(board3);
    }
    inside.zoomArea("p3Zoom", back.moved(0, 7, -1), {12, 14, 2});
    scene.via("camRotPuzz3Action", front.moved(-8, 8, 8).position, front.moved(-8, 6, 26).position);

    // The left wall: the second chain, hidden behind the riser until the first runs true.
    const Spot left = front.moved(-15.7f, 0, 14).yawed(-90);
    Prop& rotator = scene.place("empBigRotator", {}, left.moved(0, 8, -0.4f));
    rotator.decorate(plate(14, 7, 0.4f, theme().panel, 0.1f).at(0, 0, 0.3f));
    View& chain2View = rotator.closeUp("camRotPuzz", {15, 9});
    for (int k = 0; k < 10; ++k) {
        const Spot at(-5.2f + 2.6f * float(k % 5), k < 5 ? 1.6f : -1.6f, -0.3f);
        rotator.decorate(chainFrame(), at);
        rotator.place("chain2Puzzle" + std::to_string(k + 1), Model(chainDial()), at.moved(0, 0, -0.25f))
            .orient(Vec3::right, Vec3::back)
            .touchShape()
            .from(chain2View);
    }
    rotator
        .place("riser",
               Model(block({14.4f, 7.4f, 0.8f}, theme().stone).at(0, -3.7f) + episode2::eyeBand(12).at(0, 0, -0.45f)),
               Spot(0, 0, -1))
        .glides({0, 8, 0})
        .untouchable();
    inside.zoomArea("p1Zoom", left.moved(0, 8, -1), {14, 8, 2});
    scene.via("camRotPuzzAction", front.moved(4, 10, 8).position, left.moved(0, 6, 0).position);

    // The right wall: the box of the main door's key.
    const Spot right = front.moved(15.7f, 0, 14).yawed(90);
    // A hollow box: the key lies on its floor, seen from above once the lid is up.
    const Shape hollow =
        block({6, 3.4f, 4}, theme().stone) + block({6, 1.6f, 0.5f}, theme().stone).at(0, 3.4f, -1.75f) +
        block({6, 1.6f, 0.5f}, theme().stone).at(0, 3.4f, 1.75f) +
        block({0.5f, 1.6f, 3}, theme().stone).at(-2.75f, 3.4f) + block({0.5f, 1.6f, 3}, theme().stone).at(2.75f, 3.4f);
    Prop& box = scene.place("empLeftInsideBox", Model(hollow), right.moved(0, 0, -3));
    box.untouchable();
    View& keyView = box.closeUp("camKeyPanel", {8, 7}, Spot(0, 5, 0).tilted(45));
    box.place("keyInsideBoxLid",
              Model(block({6.2f, 0.6f, 4.2f}, theme().stone.shaded(1.15f)) +
                    episode2::waterEye().scaled(1.6f).tilted(-90).at(0, 0.62f)),
              Spot(0, 5, 2.1f))
        .swings(-100, Vec3::right, {0, 0, 0})
        .untouchable();
    scene.place("doorKey", Model(props::key(rectangle(0.8f, 2.4f, 0.2f)).shape), right.moved(0, 3.6f, -3).tilted(90))
        .touch(0.3f)
        .item(Level28::itemKinds[Level28::Items::DoorKey])
        .from(keyView);
    inside.zoomArea("keyPanelZoom", right.moved(0, 3, -3), {7, 6, 5});
    props::pot(scene, "pot42", front.moved(-12, 0, 6)).from(inside);
    props::pot(scene, "pot43", landing.moved(-10, 0, 10)).from(shore);
}

/// A gate of the builders across a cut: two piers in the water and a lintel, walls running off into the drowned
/// forest on either side, and between the piers a door of two leaves that carries a board of cogs on its face.
struct Gate {
    Spot face;
};
Gate gateAcross(Scene& scene, const Spot& at, float width, float height) {
    scene.decorate(episode2::gateway(width, height) + episode2::wall(40, height - 4, 5).at(-width / 2 - 22, 0) +
                       episode2::wall(40, height - 4, 5).at(width / 2 + 22, 0) +
                       episode2::vines(12, 6, 7).at(-width / 2 - 10, height - 4, -2.6f) +
                       episode2::roots(10, 5, 3).at(width / 2 + 14, height - 4, -2.6f),
                   at.moved(0, Water - 3, 0));
    return {at.moved(0, Water, -0.8f)};
}

/// The door of the key across the first cut: three bars that draw back, the slab they hold and its keyhole.
void buildMainDoor(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Spot at = between(map, "wpa0", "wpa1", 0.55f);
    const Gate gate = gateAcross(scene, at, 16, 20);
    Prop& door = scene.place(
        "doorMain",
        Model(block({15.6f, 18, 1.4f}, theme().stone.shaded(0.9f)) + episode2::eyeBand(14).at(0, 14, -0.75f)),
        gate.face.moved(0, 0, 0.4f));
    // It sinks below the keel of the boat that sails over it.
    door.glides({0, -19.5f, 0}).untouchable();
    for (auto [name, y] : {std::pair{"doorMain1", 4.0f}, std::pair{"doorMain2", 8.0f}, std::pair{"doorMain3", 12.0f}})
        scene.place(name, Model(box({17, 0.9f, 0.8f}, episode2::Bronze, 0.1f)), gate.face.moved(0, y, -1.1f))
            .slides({20, 0, 0})
            .untouchable();
    const Spot hole = gate.face.moved(0, 6, -0.3f);
    View& close = scene.view("camDoorMainKeyhole", hole.moved(0, -4, -14).position, hole.position);
    door.place("doorMainKeyhole",
               Model(plate(rectangle(1.4f, 3, 0.3f), 0.2f, theme().panel, 0) +
                     rim(rectangle(1.6f, 3.2f, 0.3f), 0.4f, 0.4f, Accent)),
               Spot(0, 6, -0.75f))
        .touch(0.6f)
        .from(close);
    door.place("mainDoorKeyPlaced", Model(props::key(rectangle(0.8f, 2.4f, 0.2f)).shape), Spot(0, 6, -0.9f))
        .untouchable();
    helm.zoomArea("doorMainKeyholezoom", hole, {6, 6, 3});
    scene.via("camDoorMainAction", between(map, "wpa0", "wpa1", 0.0f).moved(10, 14, -20).position,
              gate.face.moved(0, 8).position);
    scene.attach("FallingSand", {}, gate.face.moved(0, 19, -1))
        .object()
        .add<ParticleSystem>(episode2::fallingGrit(16, 3));
}

/// A door of two leaves with its board, its view and its falls of grit; the leaves part up and down.
void buildBoardDoor(Scene& scene, View& helm, const std::map<std::string, Vec3>& map, const char* from, const char* to,
                    float share, std::size_t board, const char* top, const char* bottom,
                    const std::vector<std::pair<std::string_view, std::string_view>>& faces, const char* camera,
                    const char* zoom, const char* action, const char* sand) {
    const Spot at = between(map, from, to, share);
    const Gate gate = gateAcross(scene, at, 16, 22);
    const Spot middle = gate.face.moved(0, 8);
    // The leaves stand just behind the board's face, so that cogs and marks lie on their fronts.
    Prop& upper = scene.place(top, Model(block({15.6f, 12, 1.2f}, theme().stone.shaded(0.9f)).at(0, 0, 0.8f)), middle);
    upper.glides({0, 12, 0}).untouchable();
    Prop& lower =
        scene.place(bottom, Model(block({15.6f, 8, 1.2f}, theme().stone.shaded(0.9f)).at(0, -8, 0.8f)), middle);
    lower.glides({0, -10, 0}).untouchable();
    std::vector<std::pair<std::string_view, Place*>> leaves{{top, &upper}, {bottom, &lower}};
    for (auto [path, name] : faces) {
        Prop& face = scene.place(name, {}, middle);
        face.untouchable();
        leaves.emplace_back(path, &face);
    }
    View& view = upper.closeUp(camera, {15, 21}, Spot(0, 3));
    fillBoard(scene, board, leaves, view);
    // The builders' carving of the board stands over its cogs, on the upper leaf, as large as the leaf holds between
    // the cogs' teeth and its top, and rises with it.
    constexpr float LeafTop = 11.6f, LeafWidth = 14.8f;
    const auto [low, high] = cogBounds(board);
    const Vec2 plaque = high - low + Vec2{1.2f, 1.2f}, centre = (low + high) * 0.5f;
    const float foot = high.y + 0.5f, scale = std::min(LeafWidth / plaque.x, (LeafTop - foot) / plaque.y);
    upper.decorate(carving(board, scale, plaque, centre),
                   Spot(-centre.x * scale, foot + (plaque.y / 2 - centre.y) * scale, -0.3f));
    helm.zoomArea(zoom, middle, {14, 14, 3});
    scene.via(action, between(map, from, to, 0.0f).moved(8, 12, -18).position, middle.position);
    scene.attach(sand, {}, gate.face.moved(0, 20, -1)).object().add<ParticleSystem>(episode2::fallingGrit(16, 3));
}

/// The house of the last cogs, on its own island by the ring's west landing: a climb to its door, and inside the
/// board that lacks a cog, the chest of the third gem under its lid, and the builders' carving of the board.
void buildHouse(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wp10");
    const Vec3 centre = dock + Vec3{-48, 0, 50};
    island(scene, centre, 40, 10);
    const Spot landing = Spot(centre.x + 26, IslandTop, centre.z - 26).facing(headingOf(Vec3{-1, 0, 1}));
    View& shore = scene.view("camIslandMiddleLeftTop", landing.position, landing.moved(0, 8, 40).position);
    helm.zoomArea("islandMiddleLeftTopZoom", landing.moved(0, 3, 2), {12, 6, 10});
    const Spot front = landing.moved(0, 0, 24);
    room(scene, front, 26, 22, 20, 8);
    scene.decorate(episode2::shrine(20, 10).at(0, 20, 12), front);
    View& door =
        scene.view("camIslandMiddleLeftTopDoor", front.moved(0, 0, -10).position, front.moved(0, 6, 10).position);
    scene.via("islandMiddleLeftTopDoorZoom", 0, landing.moved(4, 14, 12).position, front.moved(0, 6, 0).position);
    shore.zoomArea("islandMiddleLeftTopDoorZoom", front.moved(0, 6, -1), {8, 12, 3});

    // The board on the back wall; the carving of its marks on the right wall; the chest on the left.
    const Spot back = front.moved(0, 0, 19.6f);
    Prop& p8 = scene.place("p8", {}, back.moved(0, 8, -0.4f));
    p8.decorate(plate(16, 10, 0.5f, theme().panel, 0.1f).at(0, 2, 0.3f) +
                rim(rectangle(16, 10), 0.4f, 0.6f, episode2::Bronze).at(0, 2));
    Prop& marks = scene.place("Empty", {}, back.moved(0, 8, -0.4f));
    marks.untouchable();
    View& house = scene.view("camRotPuzz8", front.moved(0, 0, 5).position, back.moved(0, 8).position);
    door.zoomArea("houseInsideZoom", front.moved(0, 6, 1), {8, 12, 3});
    fillBoard(scene, 6, {{"p8", &p8}, {"Empty", &marks}}, house);
    // Where the missing cog goes: an empty axle that takes the gear.
    p8.place("rotItemPlacement", Model(disc(0.5f, 0.6f, Accent, 10) + ring(0.9f, 1.1f, 0.2f, theme().stone, 14)),
             Spot(CogPlaces[6][2].x, CogPlaces[6][2].y, -0.35f))
        .touch({2.4f, 2.4f, 1})
        .from(house);
    const Spot right = front.moved(10.7f, 0, 11).yawed(90);
    Prop& plaque = scene.place("finalPuzzleHint", Model(carving(6, 0.55f)), right.moved(0, 7, -0.3f));
    plaque.untouchable();
    scene.view("camPortalHint", right.moved(0, 0, -10).position, right.moved(0, 7).position);
    house.zoomArea("housePortalKeyHintZoom", right.moved(0, 7, -0.5f), {9, 8, 2});
    const Spot left = front.moved(-10.7f, 0, 11).yawed(-90);
    scene.decorate(block({6, 4, 4}, theme().stone), left.moved(0, 0, -2));
    View& chest = scene.view("camHousePortalKey", left.moved(0, 0, -9).position, left.moved(0, 4, -2).position);
    scene.place("portalkeyLid", Model(block({6.2f, 0.6f, 4.2f}, theme().stone.shaded(1.15f))), left.moved(0, 4, -2))
        .glides({0, 0, 4.4f})
        .untouchable();
    scene.place("gem3", Model(prism(6, 0.8f, 1.2f, episode2::Jade, 0.1f)), left.moved(0, 3.4f, -2))
        .touch(0.3f)
        .item(Level28::itemKinds[Level28::Items::Gem3])
        .from(chest);
    house.zoomArea("housePortalKeyZoom", left.moved(0, 3, -2), {7, 6, 5});
    scene.via("camRotPuzz8Action", front.moved(0, 10, 4).position, left.moved(0, 3, -2).position);
    props::pot(scene, "pot47", landing.moved(-8, 0, 8)).from(shore);
    props::pot(scene, "pot49", front.moved(8, 0, 4)).from(house);
}

/// The hidden island on the far cut: a gate in a wall of roots, its snap lever, and within, the gear on an altar.
void buildHiddenIsland(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wpd3");
    const Vec3 centre = dock + Vec3{32, 0, -44};
    island(scene, centre, 30, 12);
    const Spot landing = Spot(centre.x - 10, IslandTop, centre.z + 18).facing(headingOf(Vec3{0.6f, 0, -1}));
    View& shore = scene.view("camHiddenIslandMain", landing.position, landing.moved(0, 6, 30).position);
    helm.zoomArea("hiddenIslandZoom", landing.moved(0, 3, 2), {12, 6, 10});
    const Spot front = landing.moved(0, 0, 18);
    room(scene, front, 18, 16, 19, 7);
    Prop& gate = scene.place("hiddenIslandGate", Model(block({7, 15, 0.8f}, theme().stone.shaded(0.85f))),
                             front.moved(0, 0, -0.6f));
    // It sinks into its footing, and its lever with it.
    gate.glides({0, -15.4f, 0}).untouchable();
    snapLever(gate, "hiddenIslandLever", Spot(2.7f, 8, -0.7f), 5, shore, -0.42f);
    shore.zoomArea("hiddenIslandInsideZoom", front.moved(0, 5, 2), {7, 9, 3});
    View& inside = scene.view("camInsideHidden", front.moved(0, 0, 2).position, front.moved(0, 3, 14).position);
    scene.decorate(props::pedestal(3.5f, 1.4f), front.moved(0, 0, 11));
    scene.place("rotItem", Model(cog(Accent).scaled(0.9f)), front.moved(0, 4.2f, 11).tilted(-60))
        .touch(0.3f)
        .item(Level28::itemKinds[Level28::Items::RotItem])
        .from(inside);
    props::pot(scene, "pot54", landing.moved(6, 0, 6)).from(shore);
}

/// The last island, near the shore again at the end of the long cut: the covered pit of the second gem, and the
/// lighthouse whose door wears the three gems' settings and keeps the portal inside.
void buildLastIsland(Scene& scene, View& helm, const std::map<std::string, Vec3>& map) {
    const Vec3 dock = map.at("wpb4");
    const Vec3 centre = dock + Vec3{44, 0, -36};
    island(scene, centre, 32, 14);
    const Spot landing = Spot(centre.x - 18, IslandTop, centre.z + 16).facing(headingOf(Vec3{1, 0, -0.7f}));
    View& shore = scene.view("camIslandMain", landing.position, landing.moved(0, 2, 30).position);
    helm.zoomArea("islandInsideZoom", landing.moved(0, 3, 2), {12, 6, 10});

    // The covered pit beside the way, its lid worked by the snap handle on its rim.
    const Spot pit = landing.moved(3, 0, 14);
    scene.decorate(ring(2.4f, 3.2f, 0.6f, theme().trim, 14).tilted(90).at(0, 0.3f), pit);
    Prop& cover = scene.place("lastIslandCover", Model(disc(2.5f, 0.5f, theme().stone.shaded(1.1f), 14).tilted(90)),
                              pit.moved(0, 0.6f));
    // The lid slides away over the rim, clear of the lighthouse door, with its handle on it.
    cover.glides({-4.9f, 0, 0.8f}).untouchable();
    // The handle stands on a post over the lid's rim, high enough that its arm falls clear of the pit.
    cover.decorate(prism(6, 0.35f, 6.5f, theme().trim, 0.05f), Spot(3, 0, 2.6f));
    snapLever(cover, "lastIslandCoverHandle", Spot(3, 6.5f, 2.6f), 5.5f, shore);
    View& inPit = scene.view("camislandInsidePlatoKey", pit.moved(0, 0, -7).position, pit.moved(0, -1, 0).position);
    shore.zoomArea("islandPlatoInsideZoom", pit.moved(0, 1, 0), {6, 3, 6});
    scene.place("gem2", Model(prism(6, 0.8f, 1.2f, episode2::Jade, 0.1f)), pit.moved(0, -0.6f))
        .touch(0.3f)
        .item(Level28::itemKinds[Level28::Items::Gem2])
        .from(inPit);

    // The lighthouse: a round tower of basalt drums, its lamp turning in the lantern.
    const Spot tower = landing.moved(6, 0, 22);
    scene.decorate(lathe(16, {{12, 0}, {11, 10}, {9, 24}, {8.4f, 34}, {0, 34}}, theme().stone) +
                       ring(8.4f, 9.4f, 1, episode2::Bronze, 16).tilted(90).at(0, 34) +
                       episode2::eyeBand(14).at(0, 20, -9.6f) + episode2::vines(10, 8, 8).at(-4, 24, -9),
                   tower.moved(0, 0, 10));
    Prop& lamp = scene.place("zkhkhkh", {}, tower.moved(0, 37, 10));
    lamp.decorate(prism(8, 2.6f, 4, theme().crystal, 0.1f) + cone(8, 3.2f, 0.5f, 3, episode2::Bronze).at(0, 4));
    lamp.untouchable();
    lamp.place("lighthouseLight1", Model(cone(10, 0.6f, 3.4f, 22, theme().horizon).tilted(90).at(0, 2)))
        .swings(360, Vec3::up)
        .untouchable();
    scene
        .place("lighthouseLightSmall1", Model(cone(10, 0.4f, 2, 12, theme().horizon).tilted(90).at(0, 2)),
               tower.moved(0, 37, 10))
        .swings(360, Vec3::up)
        .untouchable();
    const Spot door = tower.moved(0, 0, -1.6f);
    scene.decorate(episode2::gateway(8, 17), door.moved(0, 0, 0.8f));
    Prop& frame = scene.place("empLighthouseDoor", {}, door);
    frame.untouchable();
    frame
        .place("lighthouseDoor", Model(block({8, 17, 0.8f}, theme().stone.shaded(0.9f)) +
                                       episode2::waterEye().scaled(2.2f).at(0, 11, -0.45f)))
        .glides({0, 17.4f, 0})
        .untouchable();
    View& enter = scene.view("camLighthouseEnter", door.moved(0, 0, -24).position, door.moved(0, 12).position);
    // The pit's handle stands in plain sight before the lighthouse door, and is pulled from there as well.
    scene["lastIslandCoverHandle"].alsoFrom(enter);
    helm.zoomArea("lighthouseEnterZoom", door.moved(0, 9, -1), {10, 18, 3}).alsoFrom(shore);
    // The three settings over the door, each a ring that takes a gem, and the gems once set.
    const char* placements[] = {"gem1Placement", "gem2Placement", "gem3Placement"};
    const char* placed[] = {"gem1Placed", "gem2Placed", "gem3Placed"};
    for (int k = 0; k < 3; ++k) {
        const Spot at = door.moved(-4 + 4.0f * float(k), 20.5f, -2.6f);
        scene.decorate(ring(0.9f, 1.4f, 0.4f, episode2::Bronze, 12), at.moved(0, 0, 0.15f));
        // Each setting is cut to the gems' own hexagon, so that it reads as waiting for one.
        scene
            .place(placements[k],
                   Model(plate(polygon(6, 0.95f), 0.2f, Accent, 0.04f) +
                         plate(polygon(6, 0.6f), 0.04f, theme().panel, 0).at(0, 0, -0.2f)),
                   at)
            .touch(0.6f)
            .from(enter);
    }
    scene.place("empGem3", {}, door.moved(4, 20.5f, -3)).untouchable();
    for (int k = 0; k < 3; ++k)
        scene
            .place(placed[k], Model(prism(6, 0.8f, 0.8f, episode2::Jade, 0.1f).tilted(-90)),
                   door.moved(-4 + 4.0f * float(k), 20.5f, -3))
            .untouchable();

    // Inside, the portal stands on the lighthouse's floor.
    View& inside = scene.view("camLighthouseInside", tower.moved(0, 0, 2).position, tower.moved(0, 6, 18).position);
    enter.zoomArea("lighthouseInsideZoom", door.moved(0, 8, 1), {8, 16, 3});
    episode2::PortalParts parts;
    parts.placedKey = "portalKeyPlaced";
    episode2::portal(inside, tower.moved(0, 0, 14), parts);
    // The way out is a touch on the portal's light, seen only from within the lighthouse.
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(inside).touchShape();
    props::pot(scene, "pot55", landing.moved(6, 0, 6)).from(shore);
    props::pot(scene, "pot57", landing.moved(-4, 0, 4)).from(shore);
}

/// What the lake keeps besides: a waterfall off the shore's cliff, loose stones and the builders' debris.
void buildRest(Scene& scene, View& start) {
    scene.decorate(landforms::cliff(60, 30, 5), Spot(-90, 0, -10).yawed(60));
    scene.decorate(episode2::waterfall(8, 26), Spot(-80, 26, 2).yawed(60));
    scene.place("waterfallGO1", {}, Spot(-80, 4, 2)).untouchable();
    scene.place("block1", Model(block({3, 3, 3}, theme().stone)), Spot(18, 0, -14).yawed(20)).untouchable();
    scene.place("block2", Model(block({2.4f, 2, 3}, theme().stone)), Spot(21, 0, -12).yawed(-10)).untouchable();
    for (int k = 1; k <= 3; ++k)
        scene
            .place("pot51_" + std::to_string(k), Model(nature::pebble(k)),
                   Spot(-10.0f - 2 * float(k), 0, -4 + float(k)))
            .untouchable();
    props::pot(scene, "pot64", Spot(-18, 0, -8)).from(start);
    props::pot(scene, "pot67", Spot(14, 0, -12)).from(start);
    props::pot(scene, "pot81", Spot(-12, 0, 12)).from(start);
}

} // namespace

template <>
void buildLevelScene<28>() {
    Scene scene(28, Level28::bindings, Level28::zooms, episode2::jungle);
    const std::map<std::string, Vec3> map = stakes();
    buildLake(scene, map);
    View& helm = buildShip(scene, map);
    View& start = buildShore(scene, map);
    scene["insideShipZoom"].alsoFrom(helm);
    buildBarrelIsland(scene, helm, map);
    buildKeyTemple(scene, helm, map);
    buildMainDoor(scene, helm, map);
    buildBoardDoor(scene, helm, map, "wpc1", "wpc2", 0.5f, 3, "door1", "door1Bottom",
                   {{"door1.p5", "p5"},
                    {"door1.topDoor1", "topDoor1"},
                    {"door1Bottom.p51", "p51"},
                    {"door1Bottom.bottomDoor1", "bottomDoor1"}},
                   "camRotPuzz5", "door1PuzzleZoom", "door1Action", "FallingSand (1)");
    buildBoardDoor(scene, helm, map, "wpb0", "wpb1", 0.5f, 4, "door3", "door3Bottom",
                   {{"door3.p61", "p61"}, {"door3Bottom.p6", "p6"}}, "camRotPuzz6", "door3PuzzleZoom", "door3Action",
                   "FallingSand (2)");
    buildBoardDoor(scene, helm, map, "wpc7", "wpd1", 0.7f, 5, "door2Top", "door2",
                   {{"door2.p7", "p7"}, {"door2Top.p71", "p71"}}, "camRotPuzz7", "door2PuzzleZoom", "camDoor2Action",
                   "FallingSand (3)");
    // The door at the board door's sides: posts that draw back into the walls as its leaves part.
    for (auto [name, from, to, share, side] :
         {std::tuple{"door1Side", "wpc1", "wpc2", 0.5f, 1.0f}, std::tuple{"door2Left", "wpc7", "wpd1", 0.7f, -1.0f},
          std::tuple{"door2Right", "wpc7", "wpd1", 0.7f, 1.0f}})
        scene
            .place(name, Model(block({1.2f, 20, 1.6f}, theme().trim)),
                   between(map, from, to, share).moved(side * 7.4f, Water, -1.4f))
            .slides({side * 3, 0, 0})
            .untouchable();
    buildHouse(scene, helm, map);
    buildHiddenIsland(scene, helm, map);
    buildLastIsland(scene, helm, map);
    buildRest(scene, start);
    scene.place("note2", props::note(), Spot(-9.5f, 1.2f, ShoreZ + 20).yawed(-90)).from(scene.destination("startZoom"));
    scene.unseen({"handle",
                  "hint",
                  "Cylinder",
                  "Plane",
                  "Cube",
                  "groundd",
                  "GZM_Circle025",
                  "GZM_CircleHips",
                  "GZM_CircleInvChest",
                  "GZM_CircleInvSpine",
                  "MHBall025",
                  "MHCircle025",
                  "MHCircle05",
                  "MHCube025",
                  "MHCube05",
                  "MHFace",
                  "MHFoot",
                  "MHFootCtrl_L",
                  "MHFootCtrl_R",
                  "MHHand",
                  "MHHandCtrl_L",
                  "MHHandCtrl_R",
                  "MHHead",
                  "MHJaw",
                  "MHKnuckle",
                  "MHNeck",
                  "MHRevFoot",
                  "MHRevToe",
                  "MHShoulder",
                  "MHToe_L",
                  "MHToe_R"});
    scene.finish();
}

} // namespace tolvane
