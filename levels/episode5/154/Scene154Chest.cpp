#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "levels/episode5/154/Scene154.h"
#include "scenery/Accent.h"

namespace tolvane {

using namespace solids;
using namespace episode5;
using namespace scene154;

namespace {

const Spot CannonAt = onWay(26, 0, 14);
const Spot ChestAt = onWay(-22, 0, 24);
constexpr float ChestWidth = 21, ChestDepth = 14, ChestHeight = 5;
/// The tiles lie on the lid's right, and on its left the chart of the signs as they were laid.
constexpr float TilesX = 4.4f, ChartX = -5.8f;
constexpr float TilePitch = 3.3f;
/// The panel of tiles lies on the lid a little behind its middle, leaving room at its front for the handle.
constexpr float PanelZ = -ChestDepth / 2 + 0.6f;

/// The cannon on its carriage, its barrel towards the cliffs on the walker's left; the view stands before its side.
void buildCannon(Scene& scene, View& beach1) {
    View& side = scene.view("camCannon", ahead(22, 0, 30), CannonAt.moved(0, 3.5f, 0).position);
    beach1.zoom("zoomCannon", ahead(18, 0, 33));
    scene.via("zoomCannon", 0, ahead(10, 12, 40), ahead(22, 5, 16));

    Prop& cannon = scene.place("Cannon",
                               box({9, 2, 5}, theme().wood, 0.15f).at(0, 2.2f, 0) +
                                   disc(1.5f, 0.8f, theme().wood.shaded(0.7f), 12).yawed(90).at(3, 1.5f, -2.8f) +
                                   disc(1.5f, 0.8f, theme().wood.shaded(0.7f), 12).yawed(90).at(3, 1.5f, 2.8f) +
                                   disc(1.5f, 0.8f, theme().wood.shaded(0.7f), 12).yawed(90).at(-3, 1.5f, -2.8f) +
                                   disc(1.5f, 0.8f, theme().wood.shaded(0.7f), 12).yawed(90).at(-3, 1.5f, 2.8f) +
                                   rod({5, 4.4f, 0}, {-8, 4.8f, 0}, 1.5f, SeaGreen.shaded(0.55f), 12) +
                                   rod({-7.6f, 4.8f, 0}, {-8.4f, 4.8f, 0}, 1.9f, Brass, 12),
                               CannonAt);
    // The cannon jumps back as it fires, and rolls home again.
    cannon.moves([](float t) { return Spot(2.6f * maths::sin(Pi * std::min(t * 2, 1.0f)), 0, 0); })
        .from(side)
        .untouchable();
    // The breech, where the ball rolls in under the hatch and the lever sits beside it.
    Prop& breech = scene.place("CannonTarget",
                               ring(1.1f, 1.9f, 0.5f, Accent, 16).laidFlat().at(0, 6.4f, 0) +
                                   box({3, 0.4f, 3}, Accent, 0.05f).at(0, 5.9f, 0),
                               CannonAt.moved(3.6f, 0, 0));
    breech.from(side).touch(0.6f);
    accentSpentWhen(breech, [] { return LevelBase::wasStamped(L::CannonBallLoad) && L::CannonLeverPlaced->visible; });
    cannon.place("CannonHatch", box({2.6f, 0.3f, 2.6f}, Brass, 0.05f).at(0, 0, 1.3f), Spot(3.6f, 6.3f, -1.3f))
        .swings(110, Vec3::right)
        .untouchable();
    cannon.place("CannonBallLoad", ball(1, theme().ink, 1), Spot(3.6f, 8, 0))
        .follows({{0, CannonAt.moved(3.6f, 8.5f, 0)},
                  {0.4f, CannonAt.moved(3.6f, 8.5f, 0)},
                  {1, CannonAt.moved(3.6f, 4.6f, 0)}})
        .untouchable();
    // The shot, in the barrel until it flies at the rocks over the chest and lies among them.
    const Spot muzzle = CannonAt.moved(-7, 4.8f, 0);
    cannon.place("ShardAnim_55", ball(1.1f, theme().ink, 1), Spot(-7, 4.8f, 0))
        .follows({{0, muzzle},
                  {0.05f, ChestAt.moved(0, 6, 0)},
                  {0.1f, ChestAt.moved(4, 1, -6)},
                  {1, ChestAt.moved(4, 1, -6)}})
        .untouchable();
    // The lever, once fitted, slides along the carriage towards the muzzle's other end to fire.
    const Spot leverAt(-2, 5.2f, -2.7f);
    const float pull = std::min(cannon.fingerTravel(0.6f, leverAt, Vec3::right), 7.0f);
    cannon.decorate(props::groove({pull, 0}), leverAt.moved(0, 0, 0.1f));
    Prop& lever = cannon.place("CannonLeverPlaced", props::handle({pull, 0}, {1.2f, 1.2f}), leverAt.moved(0, 0, -0.2f));
    lever.slides({pull, 0, 0}).from(side);
    lever.place("LeverTarget", {}, {}).untouchable();

    // A powder box at the cannon's foot, its lid shut on the second page.
    const Spot box2 = CannonAt.moved(-2, 0, -7).yawed(15);
    scene.place("NoteCannon", box({5, 3, 3.4f}, theme().wood, 0.1f).at(0, 1.5f, 0), box2).untouchable();
    scene["NoteCannon"]
        .place("NoteCannonHatch", box({5.2f, 0.4f, 3.6f}, Accent, 0.08f).at(0, 0, 1.8f), Spot(0, 3.2f, -1.8f))
        .swings(-120, Vec3::right)
        .from(side)
        .touchShape();
    scene.place("note2", props::note(), box2.moved(0, 3.05f, 0).tilted(90)).from(side);
    // An older cannon, long since burst, lies half in the sand.
    scene
        .place("RandomCannon", rod({0, 1, 0}, {8, 1.4f, 2}, 1.3f, SeaGreen.shaded(0.4f), 10),
               CannonAt.moved(8, 0, -10).yawed(30))
        .untouchable();
}

/// The rocks heaped over the chest, each flying off from the heap when the shot strikes, to lie about the sand.
void buildRocks(Scene& scene) {
    Random random(154);
    for (int i = 0; i <= 54; ++i) {
        if (i == 25) continue;
        const auto [angle, reach] = random.ranges({{0, 360}, {0, 1}});
        const auto [height, size, distance, away] = random.ranges({{0, 1}, {1, 2.2f}, {0, 1}, {0, 1}});
        // Rocks that lie near each other in the heap fly off side by side.
        const float a = radians(angle), thrown = radians(185 + 50 * angle / 360 + 4 * away);
        const float far = 18 + 10 * reach + 2 * distance;
        const Vec3 start{maths::cos(a) * 8 * reach, ChestHeight + 4.2f + 4 * height * (1 - reach),
                         maths::sin(a) * 5 * reach};
        // The shot comes from the right, and throws the rocks off to the left, towards the cliffs.
        const Vec3 end{maths::cos(thrown) * far, 0.6f, maths::sin(thrown) * far * 0.7f};
        const float lift = 8 + size * 3;
        Prop& rock = scene.place(numbered("ShardAnim_", i, 2), seaRock(i % 7, size * 0.35f),
                                 ChestAt.moved(start.x, start.y, start.z));
        rock.moves([start, end, lift](float t) {
                const float f = std::min(t * 3, 1.0f);
                return Spot(lerp(Vec3{}, end - start, f) + Vec3::up * (lift * maths::sin(Pi * f)));
            })
            .untouchable();
    }
}

void buildChest(Scene& scene, View& beach1) {
    // The chest is hollow: its floor and its four sides, the key lying on the floor.
    const Color teak = theme().wood;
    Prop& chest = scene.place(
        "ChestBottom",
        box({ChestWidth, 0.8f, ChestDepth}, teak, 0.1f).at(0, 0.4f, 0) +
            box({ChestWidth, ChestHeight, 0.8f}, teak, 0.1f).at(0, ChestHeight / 2, ChestDepth / 2 - 0.4f) +
            box({ChestWidth, ChestHeight, 0.8f}, teak, 0.1f).at(0, ChestHeight / 2, -ChestDepth / 2 + 0.4f) +
            box({0.8f, ChestHeight, ChestDepth}, teak, 0.1f)
                .at(ChestWidth / 2 - 0.4f, ChestHeight / 2, 0)
                .withMirror() +
            box({ChestWidth + 0.4f, 0.6f, ChestDepth + 0.4f}, Brass, 0.05f).at(0, 0.8f, 0),
        ChestAt);
    chest.untouchable();
    Prop& lid =
        chest.place("ChestTop",
                    box({ChestWidth, 1.2f, ChestDepth}, theme().wood.shaded(1.1f), 0.2f).at(0, 0.6f, -ChestDepth / 2) +
                        box({ChestWidth + 0.3f, 0.3f, 0.8f}, Brass, 0.05f).at(0, 1.3f, -ChestDepth + 0.4f),
                    Spot(0, ChestHeight, ChestDepth / 2));
    lid.swings(105, Vec3::right).untouchable();
    Prop& panel = lid.place(
        "ChestPanel", plate(3 * TilePitch + 0.6f, 3 * TilePitch + 0.6f, 0.2f, theme().panel, 0.05f).at(TilesX, 0, 0),
        Spot(0, 1.25f, PanelZ).tilted(90));
    // Seen from before the chest and above it, the lid's front nearest.
    View& close = scene.view("camHideout",
                             Spot(ChestAt.moved(0, 26, -15).position).lookingAt(ChestAt.moved(0, 6.5f, 1).position));
    // In the lid's own measure two tiles that change places sink deep enough below the others to pass under them.
    panel.orient(Vec3::up, towardsViewer, Vec3::forward, Vec3::up).unit(300).from(close).untouchable();
    for (int t = 0; t < 9; ++t) {
        const int sign = L::finalPuzzleValues[t];
        const Shape face = glyphs::symbol(sign, SignInk).scaled(1.6f);
        // Thin and set well apart, so that a tile passing one that stands still is wholly below it before they meet.
        Shape tile = box({2.4f, 2.4f, 0.36f}, Shell, 0.06f) + rim(rectangle(2.4f, 2.4f), 0.14f, 0.38f, Accent) +
                     face.scaled(0.85f).at(0, 0, -0.2f) + face.scaled(0.85f).yawed(180).at(0, 0, 0.2f);
        const Vec3 at{TilesX + (float(t % 3) - 1) * TilePitch, (1 - float(t / 3)) * TilePitch, -0.35f};
        panel.place(numbered("ChestTile_", t), tile, Spot(at)).from(close).touchShape();
    }
    // The handle at the lid's front turns every tile over, and back. On the lid it lies as on the panel, turned up.
    const Spot handleAt(TilesX - 3, -3 * TilePitch / 2 - 1.1f, -0.3f);
    const float pull = std::min(panel.fingerTravel(0.6f, handleAt, Vec3::right), 6.0f);
    panel.decorate(props::groove({pull, 0}), handleAt.moved(0, 0, 0.2f));
    lid.place("ChestHandle", props::handle({pull, 0}),
              Spot(handleAt.position.x, 1.25f + 0.3f, PanelZ + handleAt.position.y).tilted(90))
        .slides({pull, 0, 0})
        .from(close);
    chest.place("PortalKeyPickUp", props::portalKey(), Spot(ChartX, 1.4f, 0).tilted(90))
        .from(close)
        .item(L::itemKinds[L::Items::PortalKey]);
    // On the lid's left the chart of the signs as the builders laid them, each on its place.
    Shape chart = plate(3 * 2.6f + 0.8f, 3 * 2.6f + 0.8f, 0.2f, Shell.shaded(0.9f), 0.05f) +
                  rim(rectangle(3 * 2.6f + 0.8f, 3 * 2.6f + 0.8f), 0.2f, 0.3f, Brass);
    for (int p = 0; p < 9; ++p)
        chart += glyphs::symbol(L::finalPuzzleCorrect[p], SignInk)
                     .scaled(1.5f)
                     .at((float(p % 3) - 1) * 2.6f, (1 - float(p / 3)) * 2.6f, -0.2f);
    panel.decorate(chart, Spot(ChartX, 0, -0.1f));
    beach1.zoom("zoomHideout", ahead(-16, 0, 36));
    scene.via("zoomHideout", 0, ahead(-8, 12, 40), ahead(-20, 4, 24));
    scene.via("zoomHideout", 1, ahead(-20, 16, 36), ChestAt.position);
}

} // namespace

void scene154::buildCannonAndChest(Scene& scene, View& beach1) {
    buildCannon(scene, beach1);
    buildRocks(scene);
    buildChest(scene, beach1);
}

} // namespace tolvane
