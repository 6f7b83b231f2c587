#include "levels/episode2/33/Level33.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode2.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Dressing.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Nature.h"

#include <algorithm>
#include <cmath>

// The shrine of the laser balls: a black pool in a ring of basalt, where four stone balls stand on piers round a
// middle altar, and red beams cross the mist from ball to ball. Each ball wears its own sign; each target that opens a
// ball's casket wears the signs of the balls whose beams it answers, and each socket of the altar the signs of the
// balls that its key quarter wakes. Beyond the pool the temple stands on its stilts: the yard door with its mosaic of
// triangles, a hall, and two rooms behind mosaic gates, with the portal behind the centre gate.
namespace tolvane {
namespace {

using namespace solids;
using L = Level33;

constexpr float ShoreX = 12, ShoreTerrace = 14, BeamY = 5, WaterY = -0.4f, RingRadius = 40;
constexpr float TempleZ = -56, HallZ = -74, RoomsZ = -92, PortalZ = -128, ShrineZ = -218;
constexpr Color BeamColor = Color::hex(0xff3b2a);

/// A ball, where it stands in the pool, which way it starts aimed, and its sign.
struct BallSite {
    const char* name;
    Vec2 at; ///< World x and z.
    float rest;
    int sign;
};
// The balls' places and the targets' are laid out so that each beam that the shrine asks for reaches its target
// within its ball's turn, clear of every other ball and post on the way.
constexpr BallSite Balls[] = {{"A", {2.84f, 26.05f}, 276, 0},
                              {"B", {29.09f, 5.21f}, 220, 1},
                              {"C", {20.27f, 24.87f}, 174, 2},
                              {"D", {-14.47f, 10.62f}, 180, 3}};

struct TargetSite {
    const char* name;
    const char* frame; ///< Its post, bound for nothing, or empty.
    Vec2 at;
    Element* const* target; ///< The logic's field, by which its casket's rule is found.
};
const TargetSite Targets[] = {
    {"ballAHit", "ballaframe", {-9.2f, 19.32f}, &L::ballAHit},
    {"ballBHitLeft", "ballBHitframe", {15.97f, 4.84f}, &L::ballBHitLeft},
    {"ballBHitRight", "ballbhitframe1", {30.56f, 14.69f}, &L::ballBHitRight},
    {"ballCHitLeft", "ballCHitframe1", {13.01f, 13.97f}, &L::ballCHitLeft},
    {"ballCHitRight", "ballCHitframe2", {27.05f, 22.68f}, &L::ballCHitRight},
    {"ballDHitLeft", "ballDHitframe1", {-18.39f, -2.86f}, &L::ballDHitLeft},
    {"ballDHitRight", "ballDHitframe2", {-10.1f, -1.35f}, &L::ballDHitRight},
    {"ballMiddleHit1", "ballMiddleframe1", {1.85f, -7.8f}, &L::ballMiddleHit1},
    {"ballMiddleHit2", "ballMiddleframe2", {6.67f, -1.72f}, &L::ballMiddleHit2},
    {"ballMiddleHit3", "ballMiddleframe3", {1.78f, 11.05f}, &L::ballMiddleHit3},
    {"ballMiddleHit4", "ballMiddleframe4", {-4.77f, 8.9f}, &L::ballMiddleHit4},
};

/// The casket that a target opens, and the target's own rule in it.
std::pair<const L::Casket*, const L::Target*> ruleOf(Element* const* target) {
    for (const L::Casket& casket : L::caskets)
        for (const L::Target& rule : casket.targets)
            if (&rule.target == target) return {&casket, &rule};
    return {nullptr, nullptr};
}

/// A post's rings answer the beams as the logic sees them: none while no beam meets its disc, red while one lights
/// it, and jade while a beam that counts for its casket meets it, or once that casket stands open for good.
class ShowsItsBeams : public Component {
public:
    explicit ShowsItsBeams(Element* const* target) : target(target) {}

    void onLateFrame() override {
        const auto [casket, rule] = ruleOf(target);
        SceneObject* lit = object().findChild(LitName);
        SceneObject* met = object().findChild(MetName);
        if (!casket || !*target || !lit || !met) return;
        const bool satisfied = L::isMetByCountingBeam(*rule) || L::wasStamped(casket->lid);
        met->setActive(satisfied);
        lit->setActive(!satisfied && (*target)->current > 0.5f);
    }

    static constexpr const char *LitName = "beamLit", *MetName = "beamCounted";

private:
    Element* const* target;
};

Vec3 onPool(Vec2 at, float y = 0) {
    return {at.x, y, at.y};
}
float headingTo(Vec2 from, Vec2 to) {
    return degrees(maths::atan2(to.x - from.x, to.y - from.y));
}

/// The sign of each ball: a disc, a triangle, a square and a star.
Shape ballSign(int ball, Color color = episode2::Jade) {
    constexpr int Symbols[] = {0, 1, 2, 3};
    return glyphs::symbol(Symbols[ball], color);
}
Shape signRow(const std::vector<int>& balls, Color color = theme().ink) {
    std::vector<Shape> signs;
    for (int ball : balls) signs.push_back(ballSign(ball, color));
    return glyphs::row(signs);
}

/// The shore round the pool, the ring of basalt that stops the beams, the forest and the sky.
void buildLand(Scene& scene) {
    Terrain land = episode2::ground({0, 20}, 220, 33);
    land.basin({0, WaterY, 0}, RingRadius + 5, 8);
    land.pad({6, 0, 74}, 40, 26).pad({0, 0, HallZ}, 70, 120).pad({0, 0, ShrineZ}, 110, 80);
    land.path({{8, 0, 110}, {6, 0, 74}});
    scene.decorate(episode2::dress(land, 50));
    scene.decorate(landforms::water(900, 2 * RingRadius + 40), {0, WaterY, 0});
    episode2::sky(scene, 180, 33);
    scene.emit(episode2::mist({70, 3, 70}), {0, 1.5f, 0});
    scene.emit(effects::motes({90, 16, 90}, Color::hex(0xfff0c0)), {0, 10, 0});
    ambience::birds(scene, {20, 70, -120}, 70, theme().trim);
    // The ring: a low wall of basalt standing in the water, higher than the beams, so that none leaves the pool.
    Prop& circle =
        scene.place("Circle",
                    ring(RingRadius, RingRadius + 2.5f, 7, theme().stone, 48).laidFlat() +
                        ring(RingRadius - 0.3f, RingRadius + 2.8f, 0.5f, theme().trim, 48).laidFlat().at(0, 6.9f),
                    Spot(0, -1, 0));
    circle.touchShape().from({});
    scene.decorate(episode2::eyeBand(20).at(0, 5, 0), Spot(6, 0, RingRadius + 2.6f).facing(180));
    for (float side : {-1.0f, 1.0f}) scene.decorate(episode2::canopyTree(side > 0 ? 3 : 4), {side * 38, 0, 84});
}

/// A casket's lid counts its posts: a ring for each, which fills with light while a beam that counts for the casket
/// meets that post, so that the lid shows how many posts it waits for and how many are met.
class CountsItsPosts : public Component {
public:
    void onLateFrame() override {
        const Element* lid = ElementReference::of(object());
        const auto casket = std::ranges::find_if(L::caskets, [&](const L::Casket& c) { return c.lid == lid; });
        if (!lid || casket == L::caskets.end()) return;
        for (std::size_t k = 0; k < casket->targets.size(); ++k)
            if (SceneObject* met = object().findChild(nameOf(k)))
                met->setActive(L::isMetByCountingBeam(casket->targets[k]) || L::wasStamped(lid));
    }
    static std::string nameOf(std::size_t post) { return numbered("postMet", int(post) + 1); }
};

/// Shows its child `name` while its element's value stands above `least`: a tile lifted for a change of places, from
/// the tap until the second tile is tapped or the board is left, or a ball that a beam meets.
class ShowsWhileRaised : public Component {
public:
    ShowsWhileRaised(std::string name, float least) : name(std::move(name)), least(least) {}

    void onLateFrame() override {
        const Element* element = ElementReference::of(object());
        if (SceneObject* shown = object().findChild(name); element && shown) shown->setActive(element->current > least);
    }

private:
    std::string name;
    float least;
};

/// A ball on its pier, its beam, its view along the beam, and at the pier's foot the casket whose lid its targets lift.
struct Chest {
    Spot inside;
    const View* front;
};

Chest buildBall(Scene& scene, View& start, const BallSite& site, int index) {
    const std::string n = site.name;
    const Vec3 at = onPool(site.at, BeamY);
    // The pier rises from the water with the ball's sign on the side that faces the shore.
    const Spot foot = Spot(onPool(site.at, WaterY - 1)).seenFrom(start.eye());
    scene.decorate(prism(8, 2.4f, BeamY - 1.4f - WaterY + 1, theme().stone) +
                       ring(1.4f, 2.6f, 0.6f, theme().trim, 16).laidFlat().at(0, BeamY - 1.4f - WaterY + 1) +
                       ballSign(index).scaled(1.6f).at(0, 3.2f, -2.5f),
                   foot);
    const Spot pose = Spot(at).facing(site.rest);
    Prop& stone =
        scene.place("ball" + n,
                    ball(1.9f, theme().stone, 2) + ring(1.2f, 1.5f, 0.3f, Accent, 16).at(0, 0, 1.8f) +
                        ballSign(index).scaled(0.9f).at(0, 0, 1.95f).yawed(180) + props::emitter(1.1f).at(0, 0, 1.8f),
                    pose);
    stone.orient(Vec3::forward, Vec3::up, Vec3::right, Vec3::right).untouchable();
    stone.place("ball" + n + "Laser", props::laser(BeamColor, 0.16f), {0, 0, 2.4f}).castsNoShadow();
    stone.place("ball" + n + "Center", {}, {}).untouchable();
    // A beam that meets the ball lights a halo round it, so that beams crossed from ball to ball are seen to meet.
    Prop& collider = stone.place("ball" + n + "collider", {}, {});
    collider.touch({5, 5, 5}).from({});
    collider.attach("metHalo", ring(2.05f, 2.5f, 0.25f, glow(BeamColor, 0.45f), 24).laidFlat(), {})
        .object()
        .setActive(false);
    collider.object().add<ShowsWhileRaised>("metHalo", 0.5f);
    View& crane = scene.view("camBall" + n, pose.moved(0, 6.5f, -9).tilted(14));
    // Narrower than the ball's collider, which a beam must meet first, and no taller than the ball, so that the casket
    // seen over it is touched as itself.
    start.zoomArea("ball" + n + "Zoom", Spot(onPool(site.at, BeamY)).seenFrom(start.eye()), {3.2f, 4, 3.2f});
    (void)crane;

    // The casket sits on a step of the pier on the side of the shore, its lid hinged at the back; the triangle ball's
    // to the side, out from behind the target that stands before it as the shore sees it.
    const Spot chest = foot.moved(n == "B" ? 2.6f : 0, 1.4f, -3.4f);
    scene.decorate(block({4.2f, 1.4f - WaterY + 1, 2.6f}, theme().stone).at(0, -1.4f + WaterY - 1) +
                       box({3.4f, 0.3f, 2}, theme().panel, 0.05f).at(0, 0.05f),
                   chest);
    Prop& lid = scene.place("empball" + n + "Lid", {}, chest.moved(0, 0.3f, 1));
    // Along its front edge, a ring for each post that wears its sign, lit while that post is met.
    const auto casket = std::ranges::find_if(L::caskets, [&](const L::Casket& c) { return c.ball == index; });
    const std::size_t posts = casket->targets.size();
    Shape face = box({3.8f, 0.5f, 2.4f}, theme().trim, 0.1f).at(0, 0.25f, -1.2f) +
                 ballSign(index).scaled(0.8f).tilted(90).at(0, 0.52f, -1.05f);
    const auto postAt = [&](std::size_t k) { return Vec3{(float(k) - float(posts - 1) / 2) * 0.9f, 0.52f, -2.0f}; };
    for (std::size_t k = 0; k < posts; ++k)
        face += glyphs::hollowDot(theme().ink).scaled(0.32f).tilted(90).at(postAt(k));
    Prop& cover = lid.place("ball" + n + "Lid", face, {});
    cover.swings(105, Vec3::right).untouchable();
    for (std::size_t k = 0; k < posts; ++k)
        cover
            .attach(CountsItsPosts::nameOf(k), glyphs::dot(glow(episode2::Jade, 0.6f)).scaled(0.24f).tilted(90),
                    Spot(postAt(k) + Vec3{0, 0.02f, 0}))
            .object()
            .setActive(false);
    cover.object().add<CountsItsPosts>();
    lid.untouchable();
    // The casket is seen from high over it, well above the level at which the beams cross the pool, so that a beam
    // that passes over the casket is seen as a beam and does not fill the view.
    View& front = scene.attach("ball" + n + "Chest", {}, chest)
                      .closeUp("camBall" + n + "Front", {7.5f, 5}, Spot(0, 0.8f, 0).tilted(72));
    // Touched on the casket, under the beams, which it would stop.
    start.zoomArea("ball" + n + "FrontZoom", chest.moved(0, 0.3f, 0), {6, 3, 4});
    // The ways to the caskets of C and D pass over the shore's edge first.
    if (n == "C" || n == "D")
        scene.via("ball" + n + "FrontZoom", 0, lerp(start.eye(), chest.position, 0.5f) + Vec3{0, 4, 0}, chest.position);
    return {chest.moved(0, 0.5f, 0.2f), &front};
}

/// The sign of the casket that a post opens: its ball's, or the altar's.
Shape casketSign(const L::Casket& casket, Color color = episode2::Jade) {
    return casket.ball == L::Altar ? glyphs::symbol(4, color) : ballSign(casket.ball, color);
}

/// A target on its post: a disc of jade ringed in dark bronze, with the signs of the balls whose beams count for its
/// casket, and on the post under it, on a plaque like a casket's lid, the sign of the casket that it opens, as the
/// piers wear their balls' signs. The ring is darker than the bronze of the fittings, which in the pool's haze would
/// pass for something to touch. From the shore a target takes the touches that land on it, so that a tap there does
/// nothing rather than walk to the ball that stands behind.
void buildTarget(Scene& scene, const View& start, const TargetSite& site) {
    const auto [casket, rule] = ruleOf(site.target);
    const Vec3 at = onPool(site.at, BeamY);
    const Spot post = Spot(onPool(site.at, WaterY - 1)).facing(headingTo(site.at, {6, 74}) + 180);
    const Shape plaque =
        box({1.9f, 1.9f, 0.2f}, theme().trim, 0.06f) + casketSign(*casket).scaled(1.3f).at(0, 0, -0.12f);
    scene
        .place(site.frame,
               prism(6, 0.8f, BeamY - WaterY, theme().stone) +
                   ring(1.5f, 1.9f, 0.4f, episode2::Bronze.shaded(0.5f), 20).at(0, BeamY - WaterY + 1, 0) +
                   plaque.at(0, 3.1f, -0.8f) + plaque.yawed(180).at(0, 3.1f, 0.8f),
               post)
        .untouchable();
    const Spot face = Spot(at).facing(headingTo(site.at, {6, 74}) + 180);
    // The signs are on both faces, so that they read from the balls' side too, where the beams come from. A row of
    // three is drawn smaller, so that its outer signs stay on the disc rather than stand off its rim.
    const Shape row = signRow(rule->counts);
    const Shape signs = row.scaled(std::min(0.8f, 1.9f / row.bounds().size().x));
    Prop& target = scene.place(site.name,
                               disc(1.4f, 0.5f, episode2::Jade.shaded(0.7f), 20) + signs.at(0, 0, -0.55f) +
                                   signs.yawed(180).at(0, 0, 0.05f),
                               face.moved(0, 1, 0));
    target.touch({3, 3, 2}).from(start);
    // Over the bronze ring, on both faces, the ring that answers the beams.
    const auto answer = [](Color color) {
        const Shape band = ring(1.5f, 1.95f, 0.12f, glow(color, 0.45f), 20);
        return band.at(0, 0, -0.32f) + band.at(0, 0, 0.32f);
    };
    target.attach(ShowsItsBeams::LitName, answer(BeamColor), {}).object().setActive(false);
    target.attach(ShowsItsBeams::MetName, answer(episode2::Jade), {}).object().setActive(false);
    target.object().add<ShowsItsBeams>(site.target);
}

/// A quarter of a disc, round the middle of its box: its gem, its socket and its icon are centred on it.
Outline quarterOutline() {
    constexpr float Radius = 1.1f, Middle = Radius / 2;
    Outline outline{{-Middle, -Middle}};
    for (int k = 0; k <= 6; ++k) {
        const float a = float(M_PI) / 2 * float(k) / 6;
        outline.push_back({Radius * maths::cos(a) - Middle, Radius * maths::sin(a) - Middle});
    }
    return outline;
}

/// The middle altar: four sockets for the key quarters, each with the signs of the balls that it wakes, and the
/// casket of the portal's key under a lid that the four eyes lift.
void buildAltar(Scene& scene, View& start) {
    const Spot altar = Spot(0, WaterY - 1, 0).seenFrom(start.eye());
    scene.decorate(prism(8, 5, BeamY - 2 - WaterY, theme().stone) +
                       ring(3.6f, 5.2f, 0.6f, theme().trim, 24).laidFlat().at(0, BeamY - 2 - WaterY) +
                       ball(2.4f, theme().stone.shaded(0.8f), 2).at(0, BeamY + 1.2f - WaterY),
                   altar);
    // The sockets stand on a slab along the altar's front, numbered from the left. Before them the slab's top holds
    // the builders' table of the beams: a row for each ball, its sign and, under every socket that must hold a quarter
    // for its beam to shine, a quarter, the quarters of one row joined, for they wake it only together.
    const Spot slab = altar.moved(0, BeamY - 2 - WaterY, -5.6f);
    constexpr float SlabDepth = 5.2f, SlabFront = -4;
    scene.decorate(block({11, 1.4f, SlabDepth}, theme().stone).at(0, -1.4f, SlabFront + SlabDepth / 2) +
                       plate(10.6f, 1.2f, 0.2f, theme().panel, 0.05f).at(0, -0.7f, SlabFront - 0.05f) +
                       plate(10.6f, 3, 0.1f, theme().panel, 0.05f).tilted(90).at(0, 0, -2.45f),
                   slab);
    const Outline quarter = quarterOutline();
    const auto socketX = [](int k) { return -3.2f + 2.5f * float(k); };
    for (int k = 0; k < 4; ++k) {
        const Spot socket = slab.moved(socketX(k), 0.05f, 0).tilted(-70);
        scene.place(numbered("laserKeySlot", k + 1), props::socket(quarter), socket);
        scene.place(numbered("item_laserKeyPlaced", k + 1), props::key(quarter).shape, socket.moved(0, 0, -0.12f))
            .untouchable();
        // The socket's number on the slab's front.
        scene.decorate(glyphs::pips(k + 1, theme().ink).scaled(0.36f), slab.moved(socketX(k), -0.7f, SlabFront - 0.2f));
    }
    const Shape quarterMark = plate(quarter, 0.04f, episode2::Jade, 0).scaled(0.5f).tilted(90);
    for (std::size_t ball = 0; ball < L::laserPower.size(); ++ball) {
        const float z = -1.45f - 0.7f * float(ball);
        const std::vector<int>& slots = L::laserPower[ball].slots;
        Shape row = ballSign(int(ball)).scaled(0.6f).tilted(90).at(-4.7f, 0.14f, z);
        for (int k : slots) row += quarterMark.at(socketX(k), 0.14f, z);
        const auto [first, last] = std::ranges::minmax(slots);
        if (first != last)
            row += box({socketX(last) - socketX(first), 0.05f, 0.1f}, episode2::Jade, 0)
                       .at((socketX(first) + socketX(last)) / 2, 0.13f, z);
        scene.decorate(row, slab);
    }
    // The casket of the portal's key, at the altar's back.
    const Spot chest = altar.moved(0, BeamY - 2 - WaterY, -3.2f);
    Prop& lid = scene.place("empballMiddleLid", {}, chest.moved(0, 0.3f, 1));
    lid.place("ballMiddleLid",
              box({3.6f, 0.5f, 2.2f}, theme().trim, 0.1f).at(0, 0.25f, -1.1f) +
                  glyphs::symbol(4, episode2::Jade).scaled(0.8f).tilted(90).at(0, 0.52f, -1.1f),
              {})
        .swings(105, Vec3::right)
        .untouchable();
    lid.untouchable();
    View& front = scene.attach("ballMiddleChest", {}, slab.moved(0, 0, -1.6f))
                      .closeUp("camBallMiddleFront", {13, 8.5f}, Spot(0, 1.5f, 2.4f).tilted(62));
    // The way to the altar is touched on its slab, under the beams, which it would stop.
    start.zoomArea("ballMiddleFrontZoom", slab.moved(0, -1.6f, SlabFront + SlabDepth / 2), {12, 3, SlabDepth + 0.6f});
    scene.place("item_gateKeyPickup", props::portalKey(), chest.moved(0, 0.5f, 0).tilted(-80))
        .from(front)
        .item(L::itemKinds[L::Items::Item_Portal_Key]);
    for (int k = 0; k < 4; ++k) scene["item_laserKeyPlaced" + std::to_string(k + 1)].from(front);
    for (int k = 0; k < 4; ++k) scene["laserKeySlot" + std::to_string(k + 1)].from(front);
}

/// Each casket keeps what its ball's targets free.
void buildTreasures(Scene& scene, const std::array<Chest, 4>& chests) {
    const Outline quarter = quarterOutline();
    const ItemTransformOffset keyPose = L::itemKinds[L::Items::Laser_Key].pose;
    scene.place("item_laserKey1", props::key(quarter), {0, -20, 0}).untouchable().item(keyPose);
    scene.place("item_laserKey4", props::key(quarter), chests[0].inside.moved(0, -0.3f, 0).tilted(-85))
        .from(*chests[0].front)
        .item(keyPose);
    scene.place("item_keyPickup", props::key(rectangle(0.6f, 2.4f)), chests[1].inside.moved(0, -0.3f, 0).tilted(-85))
        .from(*chests[1].front)
        .item(L::itemKinds[L::Items::Item_Key]);
    scene.place("item_wheelTriPickup", props::key(polygon(3, 1.1f)), chests[2].inside.moved(0, -0.3f, 0).tilted(-85))
        .from(*chests[2].front)
        .item(L::itemKinds[L::Items::Item_PuzzleKey2]);
    scene
        .place("item_wheelSquarePickup", props::key(rectangle(1.8f, 1.8f)),
               chests[3].inside.moved(0, -0.3f, 0).tilted(-85))
        .from(*chests[3].front)
        .item(L::itemKinds[L::Items::Item_PuzzleKey1]);
}

// The triangle boards. A board of four is a triangle cut in four, and one of nine a triangle cut in nine; the scene
// builds every tile on its own place, which the logic then shuffles.

/// Where the tiles of a board of `rows` rows stand, by place, and whether each points down.
struct TilePlace {
    Vec2 at;
    bool down;
};
std::vector<TilePlace> trianglePlaces(int rows, float side) {
    const float height = side * std::sqrt(3.0f) / 2;
    std::vector<TilePlace> places;
    for (int row = 0; row < rows; ++row) {
        const float top = height * float(rows) * 2 / 3 - height * float(row);
        for (int j = 0; j <= 2 * row; ++j) {
            const bool down = j % 2 == 1;
            places.push_back({{float(j - row) * side / 2, top - height * (down ? 1.0f : 2.0f) / 3}, down});
        }
    }
    return places;
}
Outline triangleOutline(float side) {
    const float height = side * std::sqrt(3.0f) / 2;
    return {{0, height * 2 / 3}, {-side / 2, -height / 3}, {side / 2, -height / 3}};
}

/// How thin the boards' tiles are, and how much of its place each covers. Two tiles that change places rise out of the
/// board, one twice as high as the other, and turn as they go: thin and spaced, they turn and land clear of their
/// neighbours, and pass each other.
constexpr float SwapTileDepth = 0.08f, SwapTileShare = 0.72f;

/// A pale tile with an accent edge, thin.
Model swapTile(const Outline& outline, const Shape& face) {
    Model model(plate(outline, SwapTileDepth, theme().ink, 0.03f) + rim(outline, 0.09f, SwapTileDepth + 0.02f, Accent) +
                face.at(0, 0, -SwapTileDepth));
    model.touchedByShape = true;
    return model;
}

/// A board's tiles on `board`, each with the sign of its picture; `fixed` tiles are set in the stone. Beside it, on
/// `key`, the builders' drawing of the board whole.
void buildBoard(Prop& board, Place& key, const std::vector<std::string>& names, int rows, float side,
                const std::vector<int>& signs, std::span<const int> fixed) {
    const auto places = trianglePlaces(rows, side);
    const Outline outline = triangleOutline(side * SwapTileShare);
    board.decorate(plate(triangleOutline(side * float(rows) + 1.2f), 0.4f, theme().panel, 0.1f).at(0, 0, 0.3f));
    for (std::size_t k = 0; k < places.size(); ++k) {
        const bool isFixed = std::ranges::find(fixed, int(k)) != fixed.end();
        const Shape sign = glyphs::symbol(signs[k], props::tileInk()).scaled(side * 0.3f);
        const Spot spot = Spot(places[k].at).rolled(places[k].down ? 180 : 0);
        if (isFixed) {
            board
                .place(names[k],
                       plate(outline, SwapTileDepth, theme().metal.shaded(0.8f), 0.03f) + sign.at(0, 0, -SwapTileDepth),
                       spot.moved(0, 0, -0.1f))
                .untouchable();
        } else {
            // The tile's own z points out of the board, the way that it rises as it changes places.
            Prop& tile = board.place(names[k], swapTile(outline, sign), spot.moved(0, 0, -0.1f))
                             .orient(Vec3::forward, Vec3::back);
            tile.attach("chosenRing",
                        rim(triangleOutline(side * SwapTileShare * 1.16f), 0.16f, SwapTileDepth + 0.06f,
                            glow(Accent, 0.8f)),
                        {})
                .object()
                .setActive(false);
            tile.object().add<ShowsWhileRaised>("chosenRing", 0.05f);
        }
        // The drawing is three quarters of the board's size, as large as its stone holds.
        key.decorate(rim(triangleOutline(side * 0.72f), 0.08f, 0.1f, theme().ink).rolled(places[k].down ? 180 : 0) +
                         glyphs::symbol(signs[k], episode2::Jade).scaled(side * 0.32f).rolled(places[k].down ? 180 : 0),
                     Spot(places[k].at * 0.75f));
    }
}

/// The temple on its stilts beyond the pool: a causeway to the yard door with the first board, the hall, and the
/// three gates.
void buildTemple(Scene& scene, View& start) {
    const Spot front = Spot(0, 0, TempleZ).facing(180);
    constexpr float Width = 70, DoorWidth = 10, DoorHeight = 14;
    scene.decorate(block({8, 1.2f, -TempleZ - RingRadius + 4}, theme().stone).at(0, -0.8f),
                   Spot(0, 0, (TempleZ - RingRadius) / 2));
    for (float x : {-30.0f, -15.0f, 15.0f, 30.0f})
        for (float z : {-2.0f, -30.0f}) scene.decorate(episode2::column(6, 1.2f).at(x, -6, z), front);
    scene.decorate((episode2::wall((Width - DoorWidth) / 2 - 3.4f, 20, 6)
                        .at(DoorWidth / 2 + 3.4f + (Width - DoorWidth) / 4 - 1.7f, 0) +
                    episode2::vines(14, 10, 9).at(18, 20.8f, -3.4f))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight),
                   front);
    // The shrine's tiers rise far behind the hall, beyond the portal's court, so that whoever steps through the ring
    // sees them whole, with the water that spills from their first ledge.
    scene.decorate(episode2::shrine(90, 60) + episode2::vines(18, 12, 12).at(-22, 27, -36.4f) +
                       episode2::vines(12, 9, 13).at(14, 46.8f, -26.3f) + episode2::waterfall(8, 27).at(26, 27, -36.6f),
                   Spot(0, 0, ShrineZ).facing(180));
    Prop& yard = scene.place("empDoorYard", {}, front.moved(0, 0, 0.3f)).untouchable();
    Prop& door = yard.place("doorYard", props::door(DoorWidth, DoorHeight), {});
    door.glides({0, DoorHeight - 0.5f, 0});
    Prop& board = door.place("empTriTutorial", {}, {0, 7.5f, -0.8f}).untouchable();
    // Tiles 0 and 3 wear one sign, so that either may stand on either place.
    // The drawing hangs on a slab on the wall's face, left of the door.
    scene.decorate(plate(6, 6, 0.3f, theme().panel, 0.1f) + box({6.6f, 0.5f, 0.6f}, theme().trim, 0.1f).at(0, 3.2f),
                   front.moved(-9.2f, 8, -3.2f));
    Prop& key = scene.attach("frontBoardKey", {}, front.moved(-9.2f, 8, -3.75f));
    buildBoard(board, key, {"midPuzzle1", "midPuzzle2", "midPuzzle3", "midPuzzle4"}, 2, 3.2f, {5, 6, 7, 5}, {});
    // The view takes in the drawing on the stele beside the door as well, and no more, so that both read.
    View& close = board.closeUp("camTempleFront", {18.4f, 10}, Spot(-3.8f, 0.3f, 0));
    for (Prop* tile : board.children()) tile->from(close);
    start.zoom("templeFrontZoom");
    Prop& grit = scene.attach("FallingSand2 (3)", {}, front.moved(0, DoorHeight + 0.4f, -1));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    // Once the door is up, the doorway leads in, from the board and from the shore alike.
    start.zoomArea("templeEnterZoom", front.moved(0, DoorHeight / 2, 2), {DoorWidth, DoorHeight, 3}).alsoFrom(close);
}

/// A gate of the hall with its board of nine, and beyond it a room.
View& buildGate(Scene& scene, View& hall, const char* side, const Spot& at, const std::vector<int>& signs,
                std::span<const int> fixed, const char* grit) {
    const std::string s = side;
    constexpr float GateWidth = 10, GateHeight = 18;
    scene.decorate(episode2::gateway(GateWidth, GateHeight), at);
    Prop& holder = scene.place("emp" + s + "Gate", {}, at.moved(0, 0, 0.3f)).untouchable();
    Prop& gate = holder.place(s + "Gate", props::door(GateWidth, GateHeight), {});
    gate.glides({0, GateHeight - 0.5f, 0});
    Prop& board = gate.place(s == "Left" ? "empTriPuzzleEasy" : "empTriPuzzleHard", {}, {0, 7.4f, -0.8f}).untouchable();
    std::vector<std::string> names;
    for (int k = 1; k <= 9; ++k) names.push_back(s + "Puzzle" + std::to_string(k));
    // The drawing is carved on a stele that stands out from the hall's wall beside the gate, clear of its jamb.
    const Spot stele = at.moved(GateWidth / 2 + 4.5f, 0, -3.4f);
    scene.decorate(episode2::stele(7.4f, 11), stele);
    Prop& key = scene.attach(s + "BoardKey", {}, stele.moved(0, 7.6f, -1));
    buildBoard(board, key, names, 3, 2.3f, signs, fixed);
    // The view takes in the gate's board and the drawing beside it, and no more, so that both read.
    View& close = board.closeUp("camTempleDoor" + s, {19.6f, 10}, Spot(3.8f, 0.3f, 0));
    for (Prop* tile : board.children()) tile->from(close);
    hall.zoom("templeDoor" + s + "Zoom");
    Prop& dust = scene.attach(grit, {}, at.moved(0, GateHeight + 0.4f, -1));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(GateWidth, 3));
    scene.via("camTempleDoor" + s + "Action", at.moved(0, 8, -22).position, at.moved(0, 7, 0).position);
    return close;
}

View& buildHall(Scene& scene, View& start) {
    View& hall = scene.view("camTempleEnter", {0, 0, HallZ + 8}, {0, 8, RoomsZ});
    scene.decorate(buildings::paving(44, 40), {0, 0.05f, HallZ - 8});
    // The hall of the beams: eyes along its walls, creepers from their coping, and down its middle a channel of the
    // pool's water that runs to the centre gate between two beds of flowers.
    Shape walls =
        (episode2::wall(14, 18, 4).yawed(90).at(23, 0, -13) + episode2::wall(14, 18, 4).yawed(90).at(23, 0, 13) +
         episode2::column(18).at(19, 0, 20) + episode2::eyeBand(13).yawed(90).at(20.9f, 14.6f, 13) +
         episode2::eyeBand(13).yawed(90).at(20.9f, 14.6f, -13) + episode2::vines(6, 7, 15).yawed(90).at(20.8f, 18, 16) +
         box({0.6f, 0.5f, 23}, theme().trim, 0.1f).at(2.3f, 0.2f, -2.5f) +
         dressing::flowerBed(5, 3, 16).at(11.8f, 0, 9.5f))
            .withMirror();
    walls += box({4, 0.12f, 23}, theme().water, 0).at(0, 0.3f, -2.5f);
    scene.decorate(walls, Spot(0, 0, HallZ - 6).facing(180));
    hall.zoom("goBackStartZoom", {6, 0, 62});

    // Left and right gates face each other across the hall; the centre gate lies ahead.
    const Spot left = Spot(-21, 0, HallZ - 6).facing(-90);
    const Spot right = Spot(21, 0, HallZ - 6).facing(90);
    View& leftBoard =
        buildGate(scene, hall, "Left", left, {0, 4, 1, 9, 2, 3, 10, 6, 8}, L::leftPuzzleFixed, "FallingSand2");
    View& rightBoard =
        buildGate(scene, hall, "Right", right, {7, 4, 11, 9, 3, 1, 2, 10, 7}, L::rightPuzzleFixed, "FallingSand2 (1)");
    leftBoard.zoomArea("templeDoorLeftInsideZoom", left.moved(0, 7, 1.5f), {10, 14, 2});
    rightBoard.zoomArea("templeDoorRightInsideZoom", right.moved(0, 7, 1.5f), {10, 14, 2});
    (void)start;
    return hall;
}

/// Stone beams across a room of the hall, resting on its walls, open to the sky between them.
Shape roomBeams() {
    Shape beams;
    for (float z : {-5.0f, 2.5f}) beams += box({26, 1.2f, 1.8f}, theme().stone.shaded(0.9f), 0.15f).at(0, 16.4f, z);
    return beams;
}

/// The left room: the box that the key turns open, and the niche of the third letter under the builders' drawing of
/// the beams that meet.
void buildLeftRoom(Scene& scene) {
    const Spot floor = Spot(-36, 0, HallZ - 6).facing(-90);
    View& room =
        scene.view("camTempleDoorLeftInside", Spot(-26, 0, HallZ - 6).position, Spot(-44, 5, HallZ - 6).position);
    scene.decorate(buildings::paving(18, 22), floor.moved(0, 0.05f, 0));
    scene.decorate(
        episode2::wall(24, 16, 3).at(0, 0, 9) + (episode2::wall(18, 16, 3).yawed(90).at(12, 0, 0)).withMirror(), floor);
    // The scribes' room: beams under the sky, columns in its far corners, ferns at their feet, and a creeper over the
    // letter's stele.
    scene.decorate(
        roomBeams() + (episode2::column(16, 1.2f).at(9.6f, 0, 6.6f) + nature::fern(17).at(8.4f, 0, 4.6f)).withMirror() +
            episode2::vines(5, 3.5f, 18).at(9, 16.8f, 7.4f) + dressing::flowerBed(4, 2.4f, 19).at(-8, 0, 6),
        floor);
    const Spot boxAt = floor.moved(-3.5f, 0, 4);
    Prop& chest = scene.place("empLeftInsideBox", block({5, 3.4f, 3.4f}, theme().stone), boxAt).untouchable();
    chest.place("leftInsideBoxLid", box({5.4f, 0.6f, 3.8f}, theme().trim, 0.1f).at(0, 0.3f, -1.9f), {0, 3.4f, 1.7f})
        .swings(100, Vec3::right)
        .untouchable();
    const Spot keyhole = boxAt.moved(0, 1.7f, -1.75f);
    chest.place("item_keyPlace", props::socket(rectangle(0.7f, 2.6f)), chest.local(keyhole)).from(room);
    Prop& key =
        chest.place("item_keyPlaced", props::key(rectangle(0.6f, 2.4f)).shape, chest.local(keyhole.moved(0, 0, -0.3f)));
    key.swings(90, Vec3::forward).touch(0.6f).from(room);
    scene.place("item_laserKey2", props::key(quarterOutline()), boxAt.moved(0, 3.5f, 0.2f).tilted(-80))
        .from(room)
        .item(L::itemKinds[L::Items::Laser_Key].pose);

    // The niche, and over it the balls' signs in two pairs, each pair joined by a beam from either side.
    const Spot niche = floor.moved(4, 0, 7.4f);
    scene.decorate(episode2::stele(6, 12), niche);
    const Shape beam = box({3.2f, 0.18f, 0.1f}, glow(BeamColor, 0.8f), 0);
    scene.decorate(ballSign(0).scaled(0.8f).at(-2, 9.5f, -0.7f) + ballSign(1).scaled(0.8f).at(2, 9.5f, -0.7f) +
                       beam.at(0, 9.65f, -0.7f) + beam.at(0, 9.35f, -0.7f) +
                       ballSign(2).scaled(0.8f).at(-2, 7.3f, -0.7f) + ballSign(3).scaled(0.8f).at(2, 7.3f, -0.7f) +
                       beam.at(0, 7.45f, -0.7f) + beam.at(0, 7.15f, -0.7f),
                   niche);
    scene.decorate(plate(3.4f, 2.6f, 0.2f, theme().panel, 0.05f).at(0, 3.5f, -0.7f), niche);
    scene
        .place("note3Lid",
               box({3.6f, 2.8f, 0.4f}, theme().stone, 0.1f).at(0, -1.4f, 0) +
                   props::noteSign().scaled(0.5f).at(0, -1.4f, -0.22f),
               niche.moved(0, 4.9f, -1.8f))
        .swings(100, Vec3::right)
        .untouchable();
    scene.place("note3", props::note(), niche.moved(0, 3.5f, -1.3f)).from(room);
    props::barePot(scene, "pot14", floor.moved(5, 0, -2)).from(room);
    scene.place("empTempleMirror", episode2::waterEye().scaled(3), floor.moved(-6, 10, 8.3f)).untouchable();
}

/// The right room: two spindles for the wheels on the box that keeps the last key quarter.
void buildRightRoom(Scene& scene) {
    const Spot floor = Spot(36, 0, HallZ - 6).facing(90);
    View& room =
        scene.view("camTempleDoorRightInside", Spot(26, 0, HallZ - 6).position, Spot(44, 5, HallZ - 6).position);
    scene.decorate(buildings::paving(18, 22), floor.moved(0, 0.05f, 0));
    scene.decorate(
        episode2::wall(24, 16, 3).at(0, 0, 9) + (episode2::wall(18, 16, 3).yawed(90).at(12, 0, 0)).withMirror(), floor);
    // The wheelwrights' room: the pool's great eye carved over the box, and bronze-bound wheels of stone leant in
    // its corners, with the beams and columns of the left room.
    Shape dressing = roomBeams() + episode2::waterEye().scaled(4.4f).at(0, 10.6f, 7.35f);
    for (float side : {-1.0f, 1.0f})
        dressing += episode2::column(16, 1.2f).at(side * 9.6f, 0, 6.6f) +
                    (disc(2.6f, 0.8f, theme().stone, 16) + ring(2.3f, 2.7f, 0.9f, episode2::Bronze.shaded(0.7f), 16))
                        .tilted(-12)
                        .yawed(side * 70)
                        .at(side * 9.4f, 2.7f, 2.5f);
    scene.decorate(dressing, floor);
    const Spot boxAt = floor.moved(0, 0, 4);
    Prop& chest = scene.place("empRightInsideBox", block({9, 4, 3.4f}, theme().stone), boxAt).untouchable();
    chest.place("rightInsideBoxLid", box({9.4f, 0.6f, 3.8f}, theme().trim, 0.1f).at(0, 0.3f, -1.9f), {0, 4, 1.7f})
        .swings(100, Vec3::right)
        .untouchable();
    scene.place("item_laserKey3", props::key(quarterOutline()), boxAt.moved(0, 4.1f, 0.2f).tilted(-80))
        .from(room)
        .item(L::itemKinds[L::Items::Laser_Key].pose);
    // Each spindle wears the outline of its wheel; the wheel that goes on turns once.
    const std::pair<const char*, const char*> spindles[] = {{"hitter1", "item_wheelSquarePlace"},
                                                            {"hitter2", "item_wheelTriPlace"}};
    for (int k = 0; k < 2; ++k) {
        const Spot at = boxAt.moved(k == 0 ? -2.4f : 2.4f, 2, -1.75f);
        scene
            .place(spindles[k].first,
                   disc(1.3f, 0.3f, theme().panel, 16) +
                       rim(k == 0 ? rectangle(1.9f, 1.9f) : polygon(3, 1.2f), 0.12f, 0.1f, Accent).at(0, 0, -0.2f),
                   at)
            .touch(0.4f)
            .from(room);
        scene
            .place(spindles[k].second, props::key(k == 0 ? rectangle(1.8f, 1.8f) : polygon(3, 1.1f)).shape,
                   at.moved(0, 0, -0.4f))
            .swings(360, Vec3::forward)
            .untouchable();
    }
    props::barePot(scene, "pot36", floor.moved(-5, 0, -1)).from(room);
}

/// The centre gate, which sinks as it is pulled down, and the portal's court behind it.
void buildCourt(Scene& scene, View& hall) {
    const Spot at = Spot(0, 0, RoomsZ).facing(180);
    constexpr float Width = 11, Height = 15;
    scene.decorate(episode2::gateway(Width, Height), at);
    Prop& holder = scene.place("empCenterGate", {}, at.moved(0, 0, 0.3f)).untouchable();
    // Chevrons on its face point the way that it goes: down into its slot.
    Shape face = props::door(Width, Height) + episode2::eyeBand(Width - 2).at(0, 11, -0.7f);
    for (float y : {8.0f, 5.0f, 2.0f})
        face += glyphs::chevron(episode2::Jade).rolled(180).scaled(1.5f).at(0, y, -0.75f);
    Prop& gate = holder.place("CenterGate", face, {});
    View& close = gate.closeUp("camTempleDoorMiddle", {Width + 2, Height + 1}, Spot(0, Height / 2, 0));
    gate.from(close);
    hall.zoom("templeDoorMiddleZoom");
    gate.slidesThenRuns({0, -Height - 0.5f, 0},
                        props::fingerTravel(0.5f, distance(close.eye(), at.moved(0, Height / 2, 0).position)), 0.6f)
        .touch({Width, Height, 2}, {0, Height / 2, 0});
    Prop& dust = scene.attach("FallingSand2 (2)", {}, at.moved(0, Height + 0.4f, -1));
    dust.object().add<ParticleSystem>(episode2::fallingGrit(Width, 3));
    scene.via("camTempleDoorMiddleAction", at.moved(6, 10, -26).position, at.moved(0, 7, 0).position);

    View& court = scene.view("camGate", Spot(0, 0, RoomsZ - 5).position, Spot(0, 10, PortalZ).position);
    close.zoomArea("gateZoom", at.moved(0, Height / 2, -2), {Width, Height, 2});
    scene.decorate(buildings::paving(40, 40), Spot(0, 0.05f, PortalZ + 12));
    episode2::portal(court, Spot(0, 0, PortalZ).facing(180));
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(court).touchShape();
    // The court is walled to the sides and open at the back, over a low parapet, to the shrine beyond.
    scene.decorate((episode2::column(20).at(17, 0, -10) + episode2::wall(16, 12, 4).yawed(90).at(24, 0, 0) +
                    episode2::wall(14, 5, 3).at(19, 0, 22) + episode2::column(9, 1.3f).at(12, 0, 22) +
                    episode2::vines(8, 4, 14).at(20, 5.8f, 20.4f) + nature::fern(6).at(20, 0, 16))
                       .withMirror(),
                   Spot(0, 0, PortalZ + 8).facing(180));
    props::barePot(scene, "pot12", Spot(9, 0, PortalZ + 20)).from(court);
}

/// What the shore has: the first two letters, the pots, the falls that feed the pool, and the builders' stones.
void buildShore(Scene& scene, View& start, View& hall) {
    scene.place("note1", props::note(), Spot(17, ShoreTerrace + 3.6f, 64).facing(200).tilted(70)).from(start);
    scene.decorate(episode2::stele(2.8f, 3.4f), Spot(17, ShoreTerrace, 64.8f).facing(200));
    scene.place("note2", props::note(), Spot(-12, 3.2f, HallZ + 2).facing(120).tilted(70)).from(hall);
    scene.decorate(block({3, 3, 2}, theme().stone), Spot(-12, 0, HallZ + 2.6f).facing(120));
    int k = 0;
    for (const char* pot : {"pot3", "pot88", "pot29", "pot33", "pot35", "pot45"}) {
        const float x = -16 + 6.4f * float(k++);
        props::barePot(scene, pot, Spot(x < 6 ? x - 8 : x + 8, ShoreTerrace, 70 - 3 * float(k % 2))).from(start);
    }
    props::barePot(scene, "pot48", Spot(12, 0, HallZ + 4)).from(hall);
    props::barePot(scene, "pot15", Spot(-8, 0, HallZ + 5)).from(hall);
    // Two falls pour over the ring into the pool, one to either side.
    // The right one stands back from the ring, clear of the triangle ball's view, which turns round towards it.
    scene.place("waterfallGO1", episode2::waterfall(8, 12), Spot(RingRadius + 14, 14, -10).facing(-90)).untouchable();
    scene.place("waterfallLeft", episode2::waterfall(8, 12), Spot(-RingRadius - 4, 14, -14).facing(90)).untouchable();
    scene.decorate((landforms::cliff(30, 26, 3).at(0, -14, 8)), Spot(RingRadius + 20, 0, -10).facing(-90));
    scene.decorate((landforms::cliff(30, 26, 4).at(0, -14, 8)), Spot(-RingRadius - 10, 0, -14).facing(90));
    // Bound, and no part of play: the builders' marks by the causeway.
    scene.place("laserZoom", {}, Spot(0, -30, 0)).untouchable();
    scene.place("Cube", block({2, 2, 2}, theme().stone), Spot(-4, 0, TempleZ + 8)).untouchable();
    scene.place("Plane", plate(6, 4, 0.2f, theme().panel), Spot(4, 0.3f, TempleZ + 8).tilted(90)).untouchable();
    scene.place("Puzzle", episode2::eyeBand(6), Spot(0, 1, TempleZ + 9).facing(180)).untouchable();
}

} // namespace

template <>
void buildLevelScene<33>() {
    Scene scene(33, L::bindings, L::zooms, episode2::jungle);
    buildLand(scene);
    // The first view stands on a terrace of the shore, high enough to look over the ring into the pool.
    // It casts no shadow: seen from above at this slant, a slab that shades itself is drawn in bands.
    scene
        .attach("terrace",
                block({34, ShoreTerrace + 1, 22}, theme().stone).at(0, -1) +
                    box({35, 0.6f, 23}, theme().trim, 0.15f).at(0, ShoreTerrace - 0.3f),
                Spot(ShoreX, 0, 68))
        .castsNoShadow();
    View& start = scene.view("camMain", {ShoreX, ShoreTerrace, 66}, {ShoreX - 4, 2, 4});
    std::array<Chest, 4> chests;
    for (int k = 0; k < 4; ++k) chests[std::size_t(k)] = buildBall(scene, start, Balls[k], k);
    for (const TargetSite& target : Targets) buildTarget(scene, start, target);
    buildAltar(scene, start);
    buildTreasures(scene, chests);
    buildTemple(scene, start);
    View& hall = buildHall(scene, start);
    buildLeftRoom(scene);
    buildRightRoom(scene);
    buildCourt(scene, hall);
    buildShore(scene, start, hall);
    scene.finish();
}

} // namespace tolvane
