#include "levels/episode4/120/Level120.h"
#include "scenery/Accent.h"
#include "scenery/Ambience.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

// The fountain court, the seventh of the temple islands: a court of granite behind a gate on the landing, with a
// fountain in its middle whose column carries a panel beyond the spray. In the hall on the right two boards of
// buttons wait for their figures to be drawn, each line once in one stroke, and open little doors on a key each; on
// the left a third board is the gate of a sluice, and drawn it lifts and lets the water into a pool, out of which a
// stand for the two keys rises. With both keys in the stand the fountain falls silent, and on its column a handle bares
// a socket in the turntable at the court's end, where the portal stands with its back to the court. Three symbols in
// the socket, turned by their buttons as the steles beside it show, turn the portal round.
namespace tolvane {
namespace {

using namespace solids;
using L = Level120;

/// A cold clear noon after a night of frost: the sun high and white, the sky a deep blue, hardly a haze on the lake.
constexpr Theme frostyNoon = episode4::islesUnder({.zenith = Color::hex(0x2f5a9a),
                                                   .horizon = Color::hex(0xcfe0ee),
                                                   .sun = {0.95f, 0.92f, 0.86f},
                                                   .skyLight = {0.5f, 0.56f, 0.7f},
                                                   .groundLight = {0.46f, 0.42f, 0.38f},
                                                   .sunDirection = {0.35f, 0.82f, -0.45f},
                                                   .fogDensity = 0.0022f,
                                                   .clouds = 0.15f});

constexpr float IntroZ = 92, GateZ = 52, MainZ = 40, FountainZ = 12, CenterZ = 30, SidesZ = 12;
constexpr float HallX = 30, SluiceX = -34;
/// The hall's two boards stand this far either side of its middle, and are this large within their frames.
constexpr float BoardAlong = 4.7f;
constexpr Vec2 BoardSize{8, 11};
constexpr float TurntableZ = -40, WallViewZ = 2;
constexpr float BasinRadius = 8, BasinHeight = 1.6f, ColumnRadius = 1.6f, ColumnHeight = 7;
/// How far apart the buttons of a board stand, and their size.
constexpr float Pitch = 2.2f, ButtonRadius = 0.6f;
/// The face of a board, in front of its frame's middle, on which its grooves, lines and buttons lie.
constexpr float FaceZ = -0.3f;
/// The sluice's gate rises this far as it is drawn, and the key stand out of its pool.
constexpr float SluiceRise = 9, StandRise = 5;
/// The pool's water rises from below its rim to this.
constexpr float PoolDepth = 3;
/// The portal's turntable, and the lectern on it that faces the court while the portal turns its back to it.
constexpr float TurntableRadius = 14, LecternZ = 7, LecternWidth = 13, LecternHeight = 8;
/// The socket on the lectern's face, and the symbols' buttons over it.
constexpr float SocketY = 4.4f, ButtonsY = 7;

Spot inHall(float along, float y) {
    return onWay(HallX, y, SidesZ + along).yawed(90);
}
Spot inSluice(float along, float y) {
    return onWay(SluiceX, y, SidesZ - along).yawed(-90);
}

void buildLand(Scene& scene) {
    Terrain land = episode4::ground({0, 0}, 230, 12);
    land.pad(ahead(0, 0, IntroZ), 40, 40).pad(ahead(0, 0, 0), 96, 130).pad(ahead(0, 0, TurntableZ - 10), 70, 50);
    land.path({ahead(0, 0, IntroZ + 10), ahead(0, 0, GateZ)});
    scene.decorate(episode4::dress(land, 30));
    scene.place("Plane", landforms::water(1400, 300), onWay(0, -3, 230)).untouchable();
    // Granite flags from the gate to the fountain and on to the turntable, and across from the hall to the sluice.
    scene.decorate(block({12, 0.4f, GateZ - TurntableZ}, theme().path.shaded(0.92f)),
                   onWay(0, -0.3f, (GateZ + TurntableZ) / 2));
    scene.decorate(block({HallX - SluiceX - 4, 0.4f, 10}, theme().path.shaded(0.92f)), onWay(-2, -0.28f, SidesZ));
    for (const Vec3 at : {ahead(-20, 0, MainZ - 2), ahead(22, 0, MainZ + 2), ahead(-24, 0, -16), ahead(26, 0, -18)})
        scene.decorate(episode4::mapleShrub(int(at.x + at.z) & 3), Spot(at).yawed(at.z * 3));
    for (const Vec3 at : {ahead(-26, 0, IntroZ - 12), ahead(24, 0, IntroZ - 6), ahead(-52, 0, 20), ahead(54, 0, 30),
                          ahead(-48, 0, -40), ahead(50, 0, -46)})
        scene.decorate(episode4::maple(int(at.x * at.z) & 7, 0.9f), Spot(at).yawed(at.x * 5));
    for (const Vec3 patch : {ahead(0, 0, MainZ - 4), ahead(-16, 0, -8), ahead(14, 0, 26)})
        scene.decorate(episode4::leafLitter(12, 40, int(patch.z)), Spot(patch).moved(0, 0.1f, 0));
    // The court's walls, with the gate on the landing.
    scene.decorate(episode4::wall(42, 12, 4).at(29, 0).withMirror() + episode4::gateway(14.4f, 20), onWay(0, 0, GateZ));
    scene.decorate(episode4::wall(110, 12, 4).yawed(90).at(50, 0).withMirror(), onWay(0, 0, -4));
    scene.decorate(episode4::wall(100, 14, 4), onWay(0, 0, -66));
    scene.decorate(episode4::pagoda(5, 14), onWay(36, 0, -80));
    for (const float x : {-9.0f, 9.0f})
        for (const float z : {MainZ - 8, -14.0f}) scene.decorate(episode4::lantern(5), onWay(x, 0, z));
    episode4::sky(scene, south, -4, 12);
    scene.emit(episode4::fallingLeaves(50), onWay(0, 30, 0));
    scene.emit(episode4::fallingLeaves(40, episode4::Gold), onWay(0, 30, TurntableZ));
    ambience::birds(scene, onWay(0, 80, TurntableZ), 30, theme().ink);
}

/// A board of buttons joined by gold lines inlaid in grooves, each line burning dark as it is drawn.
struct BoardPlan {
    int number;
    std::vector<Vec2> buttons;
    std::span<const L::Pair> pairs;
    int lineDigits;
};

/// The grooves and lines of a board, the buttons in their frames, on its panel's face.
void buildBoard(Prop& board, const BoardPlan& plan, Vec2 size, const View& view, std::function<bool()> spent,
                const View* alsoFrom = nullptr) {
    const std::string prefix = "p" + std::to_string(plan.number);
    board.decorate(plate(size.x + 0.4f, size.y + 0.4f, -FaceZ, theme().stone.shaded(1.12f)), {});
    for (std::size_t i = 0; i < plan.pairs.size(); ++i) {
        const Vec2 from = plan.buttons[std::size_t(plan.pairs[i][0])] * Pitch;
        const Vec2 to = plan.buttons[std::size_t(plan.pairs[i][1])] * Pitch;
        const Vec2 middle = (from + to) * 0.5f;
        const float length = tolvane::length(to - from) - 2 * ButtonRadius;
        const float angle = degrees(maths::atan2(to.y - from.y, to.x - from.x));
        const Spot at = Spot(middle.x, middle.y, FaceZ).rolled(-angle);
        board.decorate(box({length + 0.4f, 0.7f, 0.1f}, theme().trim.shaded(0.7f), 0.02f), at.moved(0, 0, -0.04f));
        Prop& line = board.place(numbered(prefix + "line", int(i) + 1, plan.lineDigits),
                                 box({length, 0.4f, 0.16f}, shining(episode4::Gold), 0.04f), at.moved(0, 0, -0.12f));
        line.glides({0, 0, 0.06f}).untouchable();
    }
    for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
        const Vec2 at = plan.buttons[i] * Pitch;
        board.decorate(props::buttonFrame(ButtonRadius), {at.x, at.y, FaceZ});
        Prop& button = board.place(numbered(prefix + "Button", int(i) + 1), props::button(ButtonRadius),
                                   Spot(at.x, at.y, FaceZ - 0.05f));
        button.slides({0, 0, 0.25f}).from(view);
        if (alsoFrom) button.alsoFrom(*alsoFrom);
        accentSpentWhen(button, spent);
    }
}

/// The reset button at a board's foot: a turn back to the start.
Prop& resetButton(Prop& board, int number, Vec2 at, const View& view, const View* alsoFrom = nullptr) {
    board.decorate(props::buttonFrame(0.55f), {at.x, at.y, FaceZ});
    Prop& reset = board.place("p" + std::to_string(number) + "Reset",
                              props::button(0.55f, glyphs::turnArrow(false, theme().ink).scaled(0.6f)),
                              Spot(at.x, at.y, FaceZ - 0.05f));
    reset.slides({0, 0, 0.25f}).from(view);
    return alsoFrom ? reset.alsoFrom(*alsoFrom) : reset;
}

const BoardPlan Board1{
    1, {{0, 0.2f}, {-1.3f, 1.4f}, {1.3f, 1.4f}, {-1.3f, -1.2f}, {1.3f, -1.2f}}, L::puzzle1LinePairs, 1};
const BoardPlan Board2{
    2,
    {{-1.5f, 1.4f}, {0, 1.4f}, {0, 0}, {-0.8f, -1.3f}, {1.5f, 0}, {1.5f, 1.4f}, {-1.5f, 0}, {0.8f, -1.3f}},
    L::puzzle2LinePairs,
    2};
const BoardPlan Board3{
    3, {{0, 1.5f}, {0.9f, -1.3f}, {1.45f, 0.45f}, {-1.45f, 0.45f}, {-0.9f, -1.3f}}, L::puzzle3LinePairs, 1};

/// The quarter turn of a symbol as the steles show it: naught upright, then a quarter clockwise for each.
Shape symbolShape(int symbol, Paint paint) {
    switch (symbol) {
    case 0: return glyphs::arrow(paint).scaled(1.4f);
    case 1:
        // A long stem under the leaf tells its tip from its foot at a glance, which the lobes alone do not.
        return (episode4::leafMark(1.7f, paint) + box({0.2f, 0.6f, 0.1f}, paint, 0.03f).at(0, -1.05f)).at(0, 0.2f);
    default:
        return box({0.4f, 1.5f, 0.1f}, paint, 0.03f) + glyphs::dot(paint).scaled(0.55f).at(0, 0.85f) +
               glyphs::dot(paint).scaled(0.55f).at(0, -0.85f);
    }
}

/// A symbol as it lies to be picked up: dark on a disc that can be touched.
Model symbolPickUp(int symbol) {
    return touchable(symbolShape(symbol, theme().trim).at(0, 0, -0.22f) + disc(1.3f, 0.2f, Accent), 0.2f);
}

/// The landing, from where the court is first seen, and the court's gate with its main view.
View& buildLanding(Scene& scene) {
    scene.view("camIntro", ahead(0, 0, IntroZ), ahead(0, 8, FountainZ));
    scene.decorate(episode4::pontoon(10, 24, 6), onWay(0, 0.2f, IntroZ + 30).yawed(180));
    scene.decorate(episode4::boat(14).yawed(70), onWay(-14, -2.2f, IntroZ + 18));
    const Spot spade = onWay(12, 0, IntroZ - 14).yawed(-20);
    scene.decorate(episode4::leafLitter(3, 30, 5).scaled({1, 8, 1}), spade);
    scene.place("SpadeInventory", episode4::spade(), spade.moved(1.4f, 1, 0).rolled(20)).untouchable();
    scene.place("keyPickUp00", {}, onWay(0, -2, IntroZ)).untouchable();
    scene.place("Circle", {}, onWay(0, -2, FountainZ)).untouchable();
    View& start = scene.view("camMain", ahead(0, 0, MainZ), ahead(0, 7, FountainZ - 10));
    props::pot(scene, "Pot10", onWay(-13, 0, FountainZ - 4)).from(start);
    props::pot(scene, "Pot11", onWay(-6, 0, FountainZ - 14)).from(start);
    return start;
}

/// The fountain: a granite basin with a column in its middle that throws its spray high, a panel on the column's
/// face, a symbol on the rim and a cracked tile in the rim's face with a page behind it.
View& buildFountain(Scene& scene, View& start) {
    const Spot at = onWay(0, 0, FountainZ);
    scene.decorate(episode4::basin(BasinRadius, BasinHeight) +
                       capped(prism(12, ColumnRadius, ColumnHeight, theme().stone), episode4::Moss, -Infinity, 0.9f) +
                       prism(12, 3.2f, 0.6f, theme().stone.shaded(0.85f)).at(0, ColumnHeight) +
                       ring(2.6f, 3.2f, 0.8f, theme().stone, 12).tilted(90).at(0, ColumnHeight + 0.8f),
                   at);
    Prop& spray = scene.attach("FountainParticles", {}, at.moved(0, ColumnHeight + 0.8f, 0));
    spray.object().add<ParticleSystem>(ParticleSettings{.rate = 90,
                                                        .prewarm = true,
                                                        .lifetime = 1.6f,
                                                        .area = {0.6f, 0.2f, 0.6f},
                                                        .velocity = {0, 7, 0},
                                                        .scatter = 2.4f,
                                                        .gravity = {0, -9, 0},
                                                        .startSize = 0.5f,
                                                        .endSize = 0.9f,
                                                        .startColor = Color::hex(0xe8f2f8).withAlpha(0.85f),
                                                        .endColor = Color::hex(0xcfe2ee).withAlpha(0)});

    View& center = scene.view("camCenter", ahead(0, 0, CenterZ), ahead(0, 3, FountainZ));
    start.zoom("zoomCenter", ahead(0, 0, FountainZ + BasinRadius + 1.5f));
    // The way to the column steps over the rim into the dry basin, once its water is off.
    center.zoomArea("zoomFountain", at.moved(0, ColumnHeight / 2 + 1, 0), {7, ColumnHeight + 2, 7});
    scene.via("zoomFountain", 0, ahead(5, View::EyeHeight, FountainZ + 15), ahead(0, 5, FountainZ));
    scene.via("zoomFountain", 1, ahead(2, View::EyeHeight - 2, FountainZ + 12), ahead(0, 4, FountainZ + 2));

    // On the column's face towards the court, a pedestal with the portal's key and a panel with a handle to pull down.
    const Spot face = at.moved(0, BasinHeight, -ColumnRadius - 0.1f);
    Prop& pedestal =
        scene.place("MainPanelPedastal", block({5, 1.2f, 2.4f}, theme().stone.shaded(0.9f)), face.moved(0, 0, -1.2f));
    pedestal.untouchable();
    View& panelView = scene.view("camPanel", ahead(0, -3.5f, FountainZ + 10), ahead(0, 4, FountainZ + 2));
    Prop& portalKey = pedestal.place("portalKeyPickUp", props::portalKey(), Spot(-2.1f, 1.8f, -0.2f).tilted(-30));
    portalKey.from(panelView).item(L::itemKinds[L::Items::PortalKey]);
    Prop& panel = pedestal.place("MainPanel", plate(2.4f, 4.6f, 0.4f, theme().trim), Spot(1.5f, 3.8f, 0.6f));
    panel.from(panelView).untouchable();
    const Spot gripAt(0, 1.5f, -0.3f);
    const float travel = panel.fingerTravel(0.4f, gripAt, Vec3::down);
    // The groove lies on the panel's face between two bronze rails, with gold chevrons down it, so that the grip reads
    // as a slide that is drawn down, not as a plaque.
    const Spot slot(0, 1.5f, -0.4f);
    panel.decorate(props::groove({0, -travel}, 2), slot.moved(0, 0, -0.02f));
    panel.decorate(
        box({0.12f, travel + 0.8f, 0.06f}, episode4::Bronze, 0.02f).at(0.42f, -travel / 2, -0.03f).withMirror(), slot);
    for (const float along : {0.45f, 0.7f, 0.95f})
        panel.decorate(glyphs::chevron(shining(episode4::Gold)).scaled(0.9f).rolled(180),
                       slot.moved(0, -travel * along, -0.1f));
    accentSpentWhen(portalKey, [] { return !LevelBase::wasStamped(L::zoomFountain); });
    Prop& grip = panel.place("handle", props::handle({0, -travel}, {1.6f, 1}), gripAt);
    grip.slides({0, -travel, 0}).from(panelView);
    // While the spray still rises, nobody reaches the column: its handle and the key's socket wait, toned down, until
    // the fountain is stopped.
    accentSpentWhen(
        grip, [] { return !LevelBase::wasStamped(L::zoomFountain) || LevelBase::wasStamped(L::portalHiddenDoor); });

    // A symbol lies on the rim, and a cracked tile of the rim's face keeps a page.
    scene.place("symbol1PickUp", symbolPickUp(0), at.moved(-3, BasinHeight + 0.15f, -BasinRadius + 0.4f).tilted(80))
        .from(center)
        .item(L::itemKinds[L::Items::Symbol1]);
    const Spot tile = at.moved(0, BasinHeight / 2, -BasinRadius - 0.05f);
    scene.decorate(block({2.4f, 1.3f, 0.6f}, theme().stone.shaded(0.4f)).at(0, -0.65f, 0.25f), tile);
    scene.place("note2", props::note(), tile.moved(0, 0, 0.3f)).from(center);
    scene.place("PlateMover2", box({0.5f, 1.3f, 0.3f}, theme().stone, 0.05f), tile.moved(1.35f, 0, -0.1f))
        .untouchable();
    // The cracked tile falls out of the rim when touched; the touch is the tile's own outline where it stands.
    const Shape cracked = box({2.2f, 1.2f, 0.25f}, Accent, 0.04f) +
                          box({1.6f, 0.08f, 0.05f}, theme().trim, 0).rolled(28).at(0, 0, -0.14f) +
                          box({0.9f, 0.08f, 0.05f}, theme().trim, 0).rolled(-40).at(0.3f, -0.2f, -0.14f);
    Prop& plate = scene.place("PlateMover1", cracked, tile.moved(0, 0, -0.15f));
    plate.moves([](float value) { return Spot(0, -0.6f * value, -1.2f * value).tilted(-80 * value); });
    plate.untouchable();
    accentSpentWhen(plate, [] { return LevelBase::wasStamped(L::PlateMover1); });
    scene.place("PlateBreak", {}, tile.moved(0, 0, -0.15f)).from(center).touchShape(cracked);
    scene.view("camLkeyCinematic", ahead(-12, 0, SidesZ + 18), ahead(0, 7, FountainZ));
    return center;
}

/// Under a board's figure, a niche with its key behind a little door of timber that slides aside as the board is
/// drawn. The second board's door is bound at the scene's root, and placed there.
void keyHatch(Prop& board, const char* key, const char* door, L::Items item, const View& view, Scene* rootOfDoor) {
    const Spot niche(0, -4.75f, FaceZ);
    board.decorate(plate(2.4f, 1.4f, 0.05f, theme().stone.shaded(0.3f)) +
                       rim(rectangle(2.7f, 1.7f), 0.2f, 0.3f, episode4::Bronze),
                   niche);
    board.place(key, props::key(polygon(4, 0.42f)), niche.moved(0, 0, -0.15f).rolled(90))
        .from(view)
        .item(L::itemKinds[item]);
    const Shape leaf =
        plate(2.6f, 1.4f, 0.2f, theme().trim) + glyphs::padlock(episode4::Gold).scaled(0.8f).at(0, 0, -0.2f);
    Prop& hatch = rootOfDoor ? rootOfDoor->place(door, leaf, board.world(niche.moved(0, 0, -0.45f)))
                             : board.place(door, leaf, niche.moved(0, 0, -0.45f));
    hatch.glides({-2.8f, 0, 0}).untouchable();
}

/// A board of the hall on its two posts, its close view, its figure, its reset button and its key's hatch.
Prop& hallBoard(Scene& scene, View& hall, const View& center, const BoardPlan& plan, float along,
                std::function<bool()> spent, View*& close) {
    const Spot at = inHall(along, 0);
    scene.decorate(episode4::post(14, 1.1f).at(BoardSize.x / 2 + 1, 0).withMirror(), at);
    Prop& board =
        scene.place(plan.number == 1 ? "p1Frame" : "p2Frame", episode4::frame(BoardSize), at.moved(0, 8.5f, 0));
    board.untouchable();
    View& view = board.closeUp(plan.number == 1 ? "camBuildingL" : "camBuildingR",
                               {BoardSize.x + 1.5f, BoardSize.y + 4}, Spot(0, -1.6f, 0));
    // The way up to the board is touched on the board behind its buttons, which the hall's view presses itself.
    hall.zoomArea(plan.number == 1 ? "zoomBuildingL" : "zoomBuildingR", board.world(Spot(0, -1.6f, FaceZ - 0.03f)),
                  {BoardSize.x + 1.5f, BoardSize.y + 4, 0.04f});
    // The board is drawn from the hall's view too, so that a stroke begun there lands on its buttons; the close view
    // is for its key.
    buildBoard(board, plan, BoardSize, view, spent, &hall);
    resetButton(board, plan.number, {3.2f, -4.6f}, view, &hall);
    if (plan.number == 1)
        keyHatch(board, "key1PickUp", "p1FrameDoor", L::Items::Key1, view, nullptr);
    else
        keyHatch(board, "key2PickUp", "p2FrameDoor", L::Items::Key2, view, &scene);
    // Seen from the court's middle, a tap on the board leads to the hall, where it is drawn; its buttons and its key
    // keep their own views.
    board.touchShape().from(center).forwardsTo("zoomBuilding");
    close = &view;
    return board;
}

/// The hall on the right with its two boards, and the rock by it with a niche where a symbol lies.
void buildHall(Scene& scene, View& start, const View& center) {
    scene.decorate(episode4::hall(40, 22, 24), onWay(HallX + 16, 0, SidesZ).yawed(90));
    View& hall = scene.view("camBuilding", ahead(HallX - 22, 0, SidesZ), ahead(HallX, 7, SidesZ));
    // The way to the hall starts from the court's middle too, where a player turns to see its boards.
    start.zoom("zoomBuilding", ahead(8, 0, MainZ - 20)).alsoFrom(center);
    const Vec3 look = ahead(HallX, 7, SidesZ);
    scene.via("zoomBuilding", 0, ahead(3, View::EyeHeight, MainZ - 8), ahead(14, 7, SidesZ));
    scene.via("zoomBuilding", 1, ahead(6, View::EyeHeight, MainZ - 16), look);
    scene.via("zoomBuilding", 2, ahead(HallX - 23, View::EyeHeight, SidesZ + 6), look);

    // The first board, on the left, keeps a page's door on its posts; it is done once both its doors are open.
    View* view1 = nullptr;
    const Prop& board1 = hallBoard(
        scene, hall, center, Board1, -BoardAlong,
        [] { return LevelBase::wasStamped(L::p1FrameDoor) && LevelBase::wasStamped(L::note3Door); }, view1);
    // Under the board between its posts, a little door marked with the board's lower right button and five dots.
    const Spot hatch = inHall(-BoardAlong, 1.5f).moved(0, 0, -0.3f);
    scene.decorate(block({BoardSize.x + 1.2f, 2.9f, 1}, theme().stone).at(0, -1.7f, 0.5f) +
                       rim(rectangle(4.4f, 2.6f), 0.22f, 0.3f, theme().trim),
                   hatch);
    // The page stands against the niche's back, in front of the stone and behind the door's leaf.
    scene.place("note3", props::note(), hatch.moved(0, 0, -0.04f).rolled(90)).from(*view1).alsoFrom(hall);
    std::vector<Vec2> places;
    for (const Vec2 place : Board1.buttons) places.push_back(place * 0.55f);
    Prop& door =
        scene.place("note3Door",
                    plate(4.2f, 2.4f, 0.25f, theme().trim) +
                        clues::pattern(places, {0, 0, 0, 0, 1}, episode4::Gold).scaled(0.85f).at(-0.9f, 0, -0.27f) +
                        glyphs::pips(5, episode4::Gold).scaled(0.9f).rolled(90).at(1.2f, 0, -0.27f),
                    hatch.moved(0, 0, -0.2f));
    door.glides({0, -2.8f, 0}).untouchable();
    (void)board1;

    View* view2 = nullptr;
    hallBoard(
        scene, hall, center, Board2, BoardAlong, [] { return LevelBase::wasStamped(L::p2FrameDoor); }, view2);
    props::pot(scene, "Pot20", inHall(18, 0).moved(0, 0, -3)).from(hall);
    props::pot(scene, "Pot21", inHall(13, 0).moved(0, 0, -3)).from(hall);

    // The rock by the hall's corner, and on a granite shelf before it a symbol.
    const Vec3 eye = ahead(HallX - 12, View::EyeHeight, SidesZ - 16);
    const Spot rock = onWay(HallX - 1, 0, SidesZ - 27);
    scene.decorate(episode4::mossyRock(3, 1.6f), rock);
    View& rockView = scene.view("camRock01", ahead(HallX - 12, 0, SidesZ - 16), ahead(HallX - 3, 3, SidesZ - 24));
    hall.zoom("zoomRock01", ahead(HallX - 8, 0, SidesZ - 12));
    const Spot shelf = onWay(26.4f, 0, -8.5f).seenFrom(eye);
    scene.decorate(block({2.8f, 2.6f, 2.4f}, theme().stone.shaded(0.8f)) +
                       capped(block({3.2f, 0.4f, 2.8f}, theme().stone), episode4::Moss).at(0, 2.6f),
                   shelf);
    scene.place("symbol3PickUp", symbolPickUp(2), shelf.moved(0, 3.1f, 0).tilted(70))
        .from(rockView)
        .item(L::itemKinds[L::Items::Symbol3]);
    props::pot(scene, "Pot12", onWay(24.2f, 0, -13.1f)).from(rockView);
}

/// The sluice on the left: its gate is the third board, which lifts once drawn and bares a niche; the water runs from
/// the spout above into the pool, which fills, and the key stand rises out of it.
void buildSluice(Scene& scene, View& start, const View& center) {
    View& view = scene.view("camLPuzzle", ahead(SluiceX + 18, 0, SidesZ + 0.5f), ahead(SluiceX, 9, SidesZ + 0.5f));
    start.zoom("zoomLeft", ahead(-8, 0, MainZ - 20));
    const Vec3 look = ahead(SluiceX, 8, SidesZ + 0.5f);
    scene.via("zoomLeft", 0, ahead(-4, View::EyeHeight, MainZ - 12), ahead(-16, 7, SidesZ));
    scene.via("zoomLeft", 1, ahead(SluiceX + 20, View::EyeHeight, SidesZ + 6), look);

    // The sluice's niche, in a block of the wall under a frame as high as its gate rises.
    const Spot niche = inSluice(-3, 0);
    constexpr float Frame = SluiceRise + 10.5f;
    scene.decorate(block({11, Frame, 3}, theme().stone).at(0, 0, 2.4f) +
                       block({8, 7.2f, 1}, theme().stone.shaded(0.3f)).at(0, 0.4f, 0.9f) +
                       box({0.8f, Frame, 1}, theme().trim, 0.05f).at(5.2f, Frame / 2, 0.4f).withMirror() +
                       episode4::roof(13, 4, 1.6f).at(0, Frame, 1.5f),
                   niche);
    scene.place("note1", props::note(), niche.moved(2, 3.4f, 0.2f)).from(view);
    scene.place("symbol2PickUp", symbolPickUp(1), niche.moved(-1.8f, 3.6f, 0.2f))
        .from(view)
        .item(L::itemKinds[L::Items::Symbol2]);
    // The gate is built where it stands once drawn, up the sluice's frame; the level starts it down over the niche.
    Prop& board = scene.place("p3Frame", episode4::frame({9, 9}), niche.moved(0, SluiceRise + 5.4f, -0.6f));
    // Seen from the court's middle, a tap on the gate leads to the sluice, where it is drawn.
    board.glides({0, -SluiceRise, 0}).touchShape().from(center).forwardsTo("zoomLeft");
    buildBoard(board, Board3, {9, 9}, view, [] { return LevelBase::wasStamped(L::p3Frame); });
    resetButton(board, 3, {3.6f, -3.6f}, view);

    // The pool to the right of the sluice, its spout in the wall above, and the key stand in it.
    const Spot pool = inSluice(5, 0).moved(0, 0, -4);
    constexpr float PoolRadius = 3.6f;
    scene.decorate(episode4::wall(9, 14, 3).at(0, 0, 4.5f) +
                       ring(PoolRadius, PoolRadius + 1, 1.6f, theme().stone, 16).tilted(90) +
                       disc(PoolRadius + 0.1f, 0.3f, theme().stone.shaded(0.5f), 16).tilted(90).at(0, -PoolDepth) +
                       box({1.6f, 1.2f, 3}, theme().stone, 0.1f).at(0, 11, 3) +
                       episode4::leafMark(1.4f, episode4::Bronze).at(0, 12.8f, 2.9f),
                   pool);
    Prop& fall = scene.attach("T2WaterfallBig (4)", {}, pool.moved(0, 10.6f, 1.6f));
    fall.object().add<ParticleSystem>(ParticleSettings{.rate = 70,
                                                       .lifetime = 1.2f,
                                                       .area = {0.5f, 0.1f, 0.3f},
                                                       .velocity = {0, -1, -1.2f},
                                                       .scatter = 0.3f,
                                                       .gravity = {0, -9, 0},
                                                       .startSize = 0.7f,
                                                       .endSize = 1.2f,
                                                       .startColor = Color::hex(0xe2eef6).withAlpha(0.9f),
                                                       .endColor = Color::hex(0xc4dce8).withAlpha(0)});
    scene.place("waterLevel", disc(PoolRadius, 0.1f, theme().water, 16).tilted(90), pool.moved(0, -PoolDepth + 0.2f, 0))
        .glides({0, PoolDepth - 0.6f, 0})
        .untouchable();
    Prop& stand = scene.place("keyFrameStand",
                              prism(8, 2.4f, 4.6f, theme().stone) + prism(8, 2.7f, 0.5f, theme().trim).at(0, 4.6f),
                              pool.moved(0, -StandRise - 0.2f, 0));
    stand.glides({0, StandRise, 0}).untouchable();
    View& close = stand.closeUp("camLkey", {6, 6}, Spot(0, 3.4f, 0), StandRise);
    view.zoomArea("zoomLkey", pool.moved(0, 2.5f, 0), {2 * PoolRadius + 1, 5, 2 * PoolRadius + 1});
    for (const auto& [name, key, x] :
         {std::tuple{"keyTarget01", "keyPlaced01", -0.95f}, {"keyTarget02", "keyPlaced02", 0.95f}}) {
        Prop& hole = stand.place(name, props::closeSocket(polygon(4, 0.5f)), Spot(x, 3.4f, -2.3f)).from(close);
        Prop& placed = hole.place(key, props::key(polygon(4, 0.5f)).shape, Spot(0, 0, -0.3f).rolled(90));
        placed.untouchable();
        accentSpentOnceShown(hole, placed);
    }
    props::pot(scene, "Pot30", inSluice(-11, 0).moved(0, 0, -4)).from(view);
    props::pot(scene, "Pot31", onWay(-20, 0, SidesZ + 14)).from(start);
}

/// A slab of the steles: the three symbols of one arrangement in a row, as they stand in the socket.
Shape arrangementSlab(const L::Arrangement& arrangement) {
    Shape slab =
        plate(10, 4.6f, 0.5f, theme().panel) + rim(rectangle(10, 4.6f), 0.3f, 0.3f, episode4::Bronze).at(0, 0, -0.3f);
    for (int l = 0; l < 3; ++l)
        slab += symbolShape(l, shining(episode4::Gold))
                    .rolled(90 * float(arrangement[std::size_t(l)]))
                    .at(3.1f * float(l - 1), 0, -0.52f);
    return slab;
}

/// The court's end: the portal on its turntable with its back to the court, a lectern on the turntable's front with the
/// socket and the symbols' buttons, and two steles beside it whose slabs slide out as their arrangements are set.
void buildPortal(Scene& scene, View& start) {
    View& wallView = scene.view("camWall", ahead(0, 0, WallViewZ), ahead(0, 9, TurntableZ - 6));
    start.zoom("zoomWall", ahead(12, 0, WallViewZ + 4));
    View& puzzle = scene.view("camWallPuzzle", ahead(0, -4, TurntableZ + 22), ahead(0, 5, TurntableZ + LecternZ + 1));
    wallView.zoom("zoomWallPuzzle", ahead(0, 0, TurntableZ + 20));
    View& portalView = scene.view("camPortal", ahead(0, 0, TurntableZ + 28), ahead(0, 12, TurntableZ));
    // Once the portal has turned, a tap on it or on its keyhole at its foot leads up to it from the lectern's view.
    puzzle.zoomArea("zoomPortal", onWay(0, 11, TurntableZ - 1), {14, 18, 4});

    // The turntable is built as it stands once turned: the portal facing the court and the lectern behind it.
    const Spot at = onWay(0, 0, TurntableZ);
    Prop& base = scene.place("portalBase",
                             capped(prism(16, TurntableRadius, episode4::PortalDais, theme().stone, 0.3f),
                                    episode4::Moss, -Infinity, 0.95f) +
                                 episode4::portalSocketBlock() +
                                 block({LecternWidth, LecternHeight, 2}, theme().stone).at(0, 0, LecternZ) +
                                 episode4::roof(LecternWidth + 2, 4, 1.6f).at(0, LecternHeight, LecternZ),
                             at);
    base.moves([](float value) { return Spot(0, 0, 0).yawed(180 * (1 - value)); }).untouchable();
    episode4::portal(portalView, at, {.dais = false});
    for (const float x : {-16.0f, 16.0f}) scene.decorate(episode4::lantern(7), onWay(x, 0, TurntableZ + 10));

    // The lectern's face, as the court sees it before the turn: x to the viewer's right.
    const auto onFace = [](float x, float y) { return Spot(-x, y, LecternZ + 1.05f).yawed(180); };
    base.decorate(plate(LecternWidth - 1, LecternHeight - 1, 0.2f, theme().panel), onFace(0, LecternHeight / 2));
    // The socket: three round places for the symbols behind a door that the handle on the fountain slides down.
    base.decorate(rim(rectangle(11, 3.6f), 0.3f, 0.3f, episode4::Bronze), onFace(0, SocketY).moved(0, 0, -0.12f));
    // The socket stands a little proud of the lectern's face, so that the two never show through each other.
    Prop& socket =
        base.place("symbolTarget", touchable(plate(10.6f, 3.2f, 0.2f, Accent)), onFace(0, SocketY).moved(0, 0, -0.04f));
    socket.from(puzzle);
    accentSpentWhen(socket, [] { return allVisible(L::symbolsPlaced); });
    constexpr const char* placed[] = {"symbol1Placed", "symbol2Placed", "symbol3Placed"};
    for (int l = 0; l < 3; ++l) {
        Prop& symbol = base.place(
            placed[l], disc(1.3f, 0.2f, theme().trim) + symbolShape(l, shining(episode4::Gold)).at(0, 0, -0.22f),
            onFace(3.4f * float(l - 1), SocketY).moved(0, 0, -0.25f));
        symbol.orient(Vec3::down, towardsViewer).untouchable();
        for (const int step : {-1, 1}) {
            const int button = 2 * l + (step > 0 ? 1 : 0);
            const Spot where = onFace(3.4f * float(l - 1) + 0.8f * float(step), ButtonsY);
            base.decorate(props::buttonFrame(0.55f), where.moved(0, 0, -0.05f));
            Prop& press = base.place(numbered("button", button),
                                     props::button(0.55f, glyphs::turnArrow(step > 0, theme().ink).scaled(0.6f)),
                                     where.moved(0, 0, -0.1f));
            press.from(puzzle);
            accentSpentWhen(press, [] { return LevelBase::wasStamped(L::portalBase); });
        }
    }
    Prop& door =
        base.place("portalHiddenDoor",
                   plate(10.6f, 3.2f, 0.3f, theme().trim) + episode4::leafMark(1.6f, episode4::Bronze).at(0, 0, -0.2f),
                   onFace(0, SocketY).moved(0, 0, -0.5f));
    door.glides({0, -3.6f, 0}).untouchable();

    // The steles: the right one's slab is the first arrangement, the left one's two the others.
    Prop& hints = scene.place("wallHints", {}, onWay(0, 0, TurntableZ));
    hints.untouchable();
    // The steles stand either side of the turntable, turned to the court.
    const Spot right = onWay(14, 0, TurntableZ + 15).yawed(25), left = onWay(-14, 0, TurntableZ + 15).yawed(-25);
    for (const Spot& stele : {right, left}) scene.decorate(episode4::stele(13.5f, 15), stele);
    const struct {
        const char* name;
        const L::Arrangement& arrangement;
        Spot at;
    } slabs[] = {
        {"wallHint0", L::portalPuzzleCorrect1, right.moved(0, 8.2f, -0.9f)},
        {"wallHint1", L::portalPuzzleCorrect2, left.moved(0, 10.8f, -0.9f)},
        {"wallHint2", L::portalPuzzleCorrect3, left.moved(0, 5.4f, -0.9f)},
    };
    for (const auto& [name, arrangement, spot] : slabs)
        // A set slab comes well out of its stele and leans forward on its way, so that its answer reads from the
        // court.
        scene.place(name, arrangementSlab(arrangement), spot)
            .moves([](float value) { return Spot(0, -0.4f * value, -2.6f * value).tilted(-14 * value); })
            .untouchable();
    scene.view("camWallPuzzleCinematicR", ahead(4, 0, TurntableZ + 34), ahead(14, 8, TurntableZ + 15));
    scene.view("camWallPuzzleCinematicL", ahead(-4, 0, TurntableZ + 34), ahead(-14, 8, TurntableZ + 15));
    props::pot(scene, "Pot40", onWay(7, 0, WallViewZ - 22)).from(wallView);
    props::pot(scene, "Pot41", onWay(-7, 0, WallViewZ - 22)).from(wallView);
}

} // namespace

template <>
void buildLevelScene<120>() {
    Scene scene(120, Level120::bindings, Level120::zooms, frostyNoon);
    buildLand(scene);
    View& start = buildLanding(scene);
    const View& center = buildFountain(scene, start);
    buildHall(scene, start, center);
    buildSluice(scene, start, center);
    buildPortal(scene, start);
    scene.finish();
}

} // namespace tolvane
