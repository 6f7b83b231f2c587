#include "levels/episode2/27/Scene27.h"

#include "scenery/world/Nature.h"

// The high south cliff: the court of the key stone, whose three faces take the towers' three figures, and beyond the
// drawbridge the court of the portal.
namespace tolvane::place27 {

using namespace solids;

namespace {

/// The key stone is a three-sided pillar; its crown carries the top three slots of each face and lifts off the key.
constexpr float StoneRadius = 5.2f, BaseHeight = 10.6f, CrownHeight = 7.6f, CrownLift = 9;
/// The hollow under the crown in which the key waits, by the corners of its three sides and its height.
constexpr float HollowRadius = 3.2f, HollowHeight = 3.2f;
/// The faces in the order of the rows that they hold, by the heading of their outer side.
struct Face {
    float heading;
    const char* slots;  ///< Tap targets, numbered from 1.
    const char* placed; ///< The blocks shown in them.
};
constexpr Face Faces[] = {
    {0, "portalPuzzle", "item_s1PlacedKey"},
    {240, "portalPuzzleThirdSide", "item_s2PlacedKey"},
    {120, "portalPuzzleSecondSide", "item_s3PlacedKey"},
};

float slotHeight(int slot) {
    return slot < 3 ? BaseHeight + 5.6f - 2.3f * float(slot) : BaseHeight - 1.6f - 2.3f * float(slot - 3);
}

/// The points of an outline in x and z, at this height.
std::vector<Vec3> floorSection(const Outline& outline, float height) {
    std::vector<Vec3> points;
    for (Vec2 point : outline) points.push_back({point.x, height, point.y});
    return points;
}

void buildStone(Scene& scene, View& around) {
    const Spot centre{0, Cliff, KeyStoneZ};
    scene.decorate(prism(3, StoneRadius + 1.6f, 0.8f, theme().trim, 0.2f).yawed(180), centre);
    scene.place("empHold2", prism(3, StoneRadius, BaseHeight, theme().stone, 0.2f).yawed(180), centre).untouchable();
    scene
        .place("blocker3", ring(StoneRadius - 0.6f, StoneRadius + 0.3f, 0.6f, theme().trim, 3).laidFlat().yawed(180),
               centre.moved(0, BaseHeight - 0.3f, 0))
        .untouchable();
    scene.place("holder", {}, centre).untouchable();
    scene.place("empPortalKeyOpener", {}, centre.moved(0, BaseHeight, 0)).untouchable();
    // The crown is open underneath: its walls stand round a hollow tall enough for the key, so that it lifts off
    // the key instead of through it. Its skin runs from the hollow's roof down the inner walls, across the foot and up
    // the outside to the bevelled top, shaded as the plain pillar of the base is.
    constexpr float Bevel = 0.2f;
    const Shape crownStone = loft({{floorSection(polygon(3, HollowRadius), HollowHeight), 0.6f},
                                   {floorSection(polygon(3, HollowRadius), 0), 0.7f},
                                   {floorSection(polygon(3, StoneRadius), 0), 0.74f},
                                   {floorSection(polygon(3, StoneRadius), CrownHeight - Bevel), 1.05f},
                                   {floorSection(polygon(3, StoneRadius - Bevel), CrownHeight), 1}},
                                  theme().stone.shaded(1.08f));
    Prop& crown = scene.place("portalKeyOpener",
                              crownStone.yawed(180) +
                                  prism(3, StoneRadius + 0.6f, 0.8f, theme().trim, 0.2f).yawed(180).at(0, CrownHeight),
                              centre.moved(0, BaseHeight, 0));
    crown.glides({0, CrownLift, 0}).untouchable();
    scene
        .place("blocker4", episode2::waterEye().scaled(2).at(0, 0, 0),
               centre.moved(0, BaseHeight + CrownHeight + 1.6f, 0))
        .untouchable();
    // The key waits in the hollow under the crown.
    scene.place("item_portalKey", props::portalKey(), centre.moved(0, BaseHeight + 1.4f, 0))
        .from(around)
        .item(L::itemKinds[L::Items::PortalKey]);

    const float apothem = StoneRadius / 2;
    for (const Face& face : Faces) {
        const Spot side = centre.facing(face.heading + 180).moved(0, 0, -apothem - 0.02f);
        for (int slot = 0; slot < 7; ++slot) {
            const Spot socket = side.moved(0, slotHeight(slot), 0);
            scene.decorate(socketShape(), socket);
            scene.place(numbered(face.slots, slot + 1), {}, socket.moved(0, 0, SlotTouchOut))
                .touch(SlotTouch)
                .from(around);
            touchedOverItsSlot(
                scene.place(numbered(face.placed, slot + 1), blockShape(), socket.moved(0, 0, SetBlockOut)))
                .from(around);
        }
        scene.decorate(episode2::eyeBand(3.4f).scaled(0.8f), side.moved(0, 0.8f, -0.1f));
    }
    // The third block rests in the lowest slot of the face that holds the second row.
    const Spot resting =
        centre.facing(Faces[1].heading + 180).moved(0, slotHeight(6), -apothem - BlockSize / 2 + 0.18f);
    scene.place("item_keyPiece3", blockShape(), resting).touch(0.2f).from(around);
}

} // namespace

void buildKeyStone(Scene& scene, View& head) {
    const Spot court{0, Cliff, KeyStoneZ};
    scene.decorate(buildings::paving(44, 50), court.moved(0, 0.05f, 4));
    scene.decorate((episode2::wall(16, 10, 4).yawed(90).at(22, 0, -4) + episode2::column(16).at(21, 0, 20) +
                    nature::fern(5).at(17, 0, 14))
                           .withMirror() +
                       episode2::shrine(40, 30).at(0, 0, 36),
                   court.facing(south));
    // The towers' three figures before the court's back, the first on the left, all to the left of the key stone,
    // which would hide them from the court's view.
    const std::span<const int> figures[] = {L::tower1BlockSlots, L::tower2BlockSlots, L::tower3BlockSlots};
    for (int k = 0; k < 3; ++k)
        scene.decorate(figureBand(figures[k], 1.3f) + glyphs::pips(k + 1, episode2::Jade).scaled(0.9f).at(0, 6, -0.4f),
                       court.moved(20.5f - 5.5f * float(k), 12, -16).facing(south));
    // The landing of the third deck, with the tower's own figure beside it.
    scene.decorate(episode2::stele(4, 16) + figureBand(L::tower3BlockSlots).at(0, 9, -0.95f),
                   Spot(9, Cliff, SouthEdge - 4).facing(south));

    View& inside = scene.view("cam2Tower3", {0, Cliff, SouthEdge - 12}, {0, Cliff + 6, KeyStoneZ});
    head.zoom("tower3GoToZoom");
    scene.place("empCamRotatingTower3", {}, court).untouchable();
    View& around = scene.view("camRotatingTower3",
                              Spot(0, Cliff + View::EyeHeight, KeyStoneZ + 17).lookingAt({0, Cliff + 9, KeyStoneZ}));
    inside.zoomArea("tower3ColumnZoom", court.moved(0, 9, 0), {12, 18, 12});
    buildStone(scene, around);
    props::pot(scene, "pot69", Spot(-7, Cliff, KeyStoneZ + 14)).from(inside);
    scene.place("Cube", box({3, 3, 3}, theme().stone.shaded(0.9f), 0.2f), Spot(13, Cliff, KeyStoneZ + 8).yawed(20))
        .untouchable();
}

void buildCourt(Scene& scene) {
    View& end = scene.view("camCrossbowEnd", {BridgeX, Cliff, SouthEdge - 12}, {CourtX, Cliff + 8, PortalZ});
    scene.decorate(buildings::paving(40, 60), Spot(CourtX, Cliff + 0.05f, PortalZ + 20));
    scene.decorate((episode2::wall(50, 12, 4).yawed(90).at(22, 0, 0) + episode2::column(18).at(21, 0, 28)).withMirror(),
                   Spot(CourtX, Cliff, PortalZ + 20).facing(south));
    episode2::portal(end, Spot(CourtX, Cliff, PortalZ).facing(south), {.portal = "Gate", .socket = "PortalKeyHitZoom"})
        .untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(end).touchShape();
    // Beyond the portal the forest's old shrine rises over the plateau, its first ledge spilling water, so that
    // whoever steps through the ring sees where the road goes on.
    const Spot beyond = Spot(CourtX, Cliff, PortalZ - 84).facing(south);
    scene.decorate(episode2::shrine(72, 50) + episode2::vines(20, 14, 27).at(-20, 22.5f, -29.2f) +
                       episode2::vines(12, 10, 28).at(12, 39, -21.2f) +
                       episode2::waterfall(7, 21).at(18, 22.5f, -29.4f) +
                       (episode2::column(20).at(18, 0, -40) + episode2::canopyTree(27).at(52, 0, -16) +
                        nature::fern(6).at(14, 0, -44))
                           .withMirror(),
                   beyond);
    scene.decorate(props::pedestal(4.5f, 1.6f), Spot(CourtX - 5, Cliff, SouthEdge - 29));
    // Touched on itself, not on the pot beyond it.
    scene.place("item_keyPiece5", blockShape(), Spot(CourtX - 5, Cliff + 5.3f, SouthEdge - 29).facing(south))
        .touch(0.1f)
        .from(end);
    props::pot(scene, "pot70", Spot(CourtX + 4, Cliff, SouthEdge - 32)).from(end);
    props::pot(scene, "pot64", Spot(CourtX - 4, Cliff, SouthEdge - 42)).from(end);
    props::pot(scene, "pot67", Spot(CourtX + 8, Cliff, SouthEdge - 46)).from(end);
}

} // namespace tolvane::place27
