#include "engine/math/Functions.h"
#include "levels/episode1/3/Level3.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode1.h"

// The cliff stair: a great door in a sandstone cliff that four handles raise, a cleft inside whose stair has lost a
// flight, and on the cliff's top the courts of the keypad, the cog and the portal, each behind a door of its own.
namespace tolvane {
namespace {

using namespace solids;

/// The same valley later in the day: the sun lower and warmer, the stone redder, the sky paler.
constexpr Theme cliffTheme = [] {
    Theme theme = episode1::valley;
    theme.rock = Color::hex(0xa95a37);
    theme.stone = Color::hex(0xdcb17c);
    theme.horizon = Color::hex(0xf3c894);
    theme.sun = {0.64f, 0.48f, 0.32f};
    theme.sunDirection = {-0.45f, 0.45f, -0.77f};
    return theme;
}();

constexpr float CliffZ = 60, HallEnd = 128, Top = 36, HallHalf = 17;
constexpr float DoorWidth = 14, DoorHeight = 20;
constexpr float StairX = 11.5f, StairWidth = 7;
constexpr float LandingA = 92, GapEnd = 110, LandingB = 116;
constexpr float WallOneZ = 176, WallTwoZ = 214, PortalZ = 258;

Vec3 on(float x, float z, float y = 0) {
    return {x, y, z};
}

/// The valley's cog: twelve teeth round a hub, one unit across.
Outline cogOutline(float radius) {
    Outline outline;
    for (int i = 0; i < 48; ++i) {
        const float angle = float(i) * 7.5f;
        outline.push_back(polar((i / 2) % 2 == 0 ? radius : radius * 0.78f, angle));
    }
    return outline;
}

Shape cog(float radius, Color color = theme().metal) {
    return slab(cogOutline(radius), 0.6f, color).tilted(-90) + disc(radius * 0.35f, 0.8f, theme().trim).at(0, 0, -0.1f);
}

Shape ladder(float length, Color color = theme().wood) {
    Shape shape =
        rod({-1.4f, 0, 0}, {-1.4f, length, 0}, 0.25f, color) + rod({1.4f, 0, 0}, {1.4f, length, 0}, 0.25f, color);
    for (float y = 1; y < length - 0.5f; y += 1.6f) shape += rod({-1.4f, y, 0}, {1.4f, y, 0}, 0.18f, color);
    return shape;
}

/// The handles of a post drawn as grooves with five notches, and a stone on the notch where each must rest.
Shape handleChart(std::span<const float> stops, std::span<const int> which) {
    Shape chart;
    const float pitch = 1.6f, spacing = 2.4f;
    for (std::size_t column = 0; column < which.size(); ++column) {
        const float x = (float(column) - float(which.size() - 1) / 2) * spacing;
        chart += plate(0.3f, pitch * Level3::HandleStops + 0.6f, 0.05f, theme().ink, 0).at(x, 0);
        for (int stop = 0; stop <= Level3::HandleStops; ++stop) {
            const float y = (float(Level3::HandleStops) / 2 - float(stop)) * pitch;
            const bool wanted = stops[which[column]] * Level3::HandleStops == float(stop);
            chart += (wanted ? glyphs::diamond().scaled(1.2f) : glyphs::hollowDot().scaled(0.5f)).at(x, y);
        }
    }
    return chart;
}

void buildLand(Scene& scene) {
    Terrain land = episode1::ground({0, 20}, 220, 3);
    land.pad(on(0, 30), 70, 70).path({on(-4, -60), on(0, 0), on(0, CliffZ)});
    scene.decorate(episode1::dress(land, 38));
    episode1::sky(scene, north + 20, 3);
    ambience::birds(scene, on(10, 160, 120), 60, theme().trim);
    scene.emit(effects::motes({80, 16, 90}, Color::hex(0xfff0c8)), on(0, 20, 12));

    // The cliff: a built face between two walls of living rock, and the terrace on its top.
    scene.decorate(landforms::cliff(170, 52, 3).at(-HallHalf - 90, 0, CliffZ + 2) +
                   landforms::cliff(170, 56, 4).at(HallHalf + 90, 0, CliffZ + 2));
    scene.decorate(block({HallHalf * 2 + 60, Top, 150}, theme().stone).at(0, 0, CliffZ + 75 + 68));
    scene.decorate(landforms::cliff(260, 80, 5).at(0, 0, 300));
}

/// The great door, its two handle posts and the two stones that tell how the handles stand.
void buildApproach(Scene& scene, View& start) {
    scene.decorate(episode1::gateway(DoorWidth, DoorHeight) +
                       episode1::wall(HallHalf - DoorWidth / 2 - 3.2f, Top, 5)
                           .at(HallHalf / 2 + DoorWidth / 4 + 1.6f, 0)
                           .withMirror() +
                       episode1::wall(DoorWidth + 6.4f, Top - DoorHeight - 4.2f, 5).at(0, DoorHeight + 4.2f) +
                       episode1::steppedTower(9, 46).at(HallHalf + 6, 0, -2).withMirror(),
                   on(0, CliffZ));
    scene.place("door", props::door(DoorWidth, DoorHeight), Spot(on(0, CliffZ + 1.2f))).glides({0, DoorHeight, 0});
    scene.place("Cube", block({5, 2.2f, 3}, theme().stone), Spot(on(-15, 14)).yawed(30)).untouchable();

    // Each post holds two handles: the first of its side in the left groove, the second in the right.
    struct Groove {
        std::string_view handle;
        int answer;
    };
    const auto post = [&](std::string_view pivot, std::string_view zoomName, std::string_view camera, float x,
                          std::array<Groove, 2> grooves) {
        Prop& stone = scene.place(pivot, episode1::stele(8, 14), Spot(on(x, 40)).seenFrom(start.eye()));
        stone.untouchable();
        const Spot face{0, 8.4f, -0.75f};
        stone.decorate(plate(7, 11.5f, 0.2f, theme().panel, 0.1f), face);
        View& close = stone.closeUp(camera, {9, 13}, face);
        const float reach = distance(close.eye(), stone.world(face).position);
        for (int side = 0; side < 2; ++side) {
            const float travel = props::fingerTravel(Level3::handleFactors[grooves[side].answer], reach);
            const Spot top = face.moved(side == 0 ? -1.8f : 1.8f, travel / 2, -0.15f);
            stone.decorate(props::groove({0, -travel}, Level3::HandleStops + 1), top);
            // Notches beside the groove, one for each stop, as on the stones that tell the answer.
            for (int stop = 0; stop <= Level3::HandleStops; ++stop)
                stone.decorate(
                    glyphs::hollowDot().scaled(0.5f),
                    top.moved(side == 0 ? -1.9f : 1.9f, -travel * float(stop) / float(Level3::HandleStops), -0.12f));
            stone.place(grooves[side].handle, props::handle({0, -travel}, {2.2f, 1.6f}), top.moved(0, 0, -0.1f))
                .from(close)
                .touch({3.2f, 3, 2});
        }
        start.zoom(zoomName);
    };
    post("empleft", "leftSlider", "camLeftSlider", -11, {Groove{"leftOneHandle", 0}, {"leftTwoHandle", 3}});
    post("empright", "rightSlider", "camRightSlider", 11, {Groove{"rightOneHandle", 1}, {"rightTwoHandle", 2}});
}

/// Two stones beside the way, one for each post: how its handles must stand.
void buildSideStones(Scene& scene, View& start) {
    const auto side = [&](std::string_view zoomName, std::string_view camera, float x, std::array<int, 2> answers) {
        View& view = scene.view(camera, on(x * 0.28f, 24), on(x, 34, 6));
        scene.via(zoomName, 0, on(x * 0.15f, 12, 12), on(x, 34, 6));
        Prop& stone =
            scene.place(x < 0 ? "aaaa" : "BezierCircle", episode1::stele(8, 11), Spot(on(x, 34)).seenFrom(view.eye()));
        stone.untouchable();
        stone.decorate(plate(7, 9.5f, 0.2f, theme().panel, 0.1f) +
                           handleChart(Level3::correctMainDoorPositions, answers).scaled(0.9f).at(0, 0, -0.4f),
                       {0, 6.8f, -0.75f});
        start.zoom(zoomName);
        return &view;
    };
    View& left = *side("leftZoom", "camLeft", -26, {0, 3});
    side("rightZoom", "camRight", 26, {1, 2});

    // The second note lies under a loose slab beside the left stone.
    const Spot rockAt = Spot(on(-19, 36)).seenFrom(left.eye());
    scene.place("note2", props::note(), rockAt.moved(0, 0.3f, 0).tilted(85)).from(left);
    Prop& rock = scene.place("noteRock", nature::rock(3).scaled(0.42f), rockAt);
    rock.from(left)
        .touch({5, 3.5f, 4}, {0, 1.5f, 0})
        .follows({{0, rockAt}, {1, rockAt.moved(-4.5f, 0, 1).rolled(-60)}});
    props::pot(scene, "pot1", on(15, 18)).from(start);
    props::pot(scene, "pot2", on(-31, 27)).from(left);
}

/// The view before the door, from which the open doorway leads in.
void buildForward(Scene& scene, View& start) {
    View& forward = scene.view("camForward", on(0, 36), on(0, CliffZ, 11));
    start.zoom("forwardZoom");
    forward.zoomArea("inZoom", Spot(on(0, CliffZ + 1, DoorHeight / 2)), {DoorWidth, DoorHeight, 3});
}

/// The cleft behind the door: open to the sky, with the pad's figure on its far wall and a stair up its right side
/// that has lost its middle flight.
View& buildHall(Scene& scene) {
    View& hall = scene.view("camIn", on(4, 64), on(3, 112, 14));
    const float hallLength = HallEnd - CliffZ, middle = CliffZ + hallLength / 2;
    scene.decorate(buildings::paving(HallHalf * 2, hallLength).at(0, 0.02f, middle));
    const Shape side = episode1::wall(hallLength, Top, 6).yawed(90);
    scene.decorate(side.at(-HallHalf - 3, 0, middle) + side.at(HallHalf + 3, 0, middle));
    scene.decorate(episode1::wall(HallHalf * 2 + 12, Top, 6).at(0, 0, HallEnd + 3));

    // The stair: a flight to the first landing, the gap, the second landing and the last flight to the top.
    const float flightOne = LandingA - 6 - 76;
    scene.decorate(episode1::terraceSteps(StairWidth, 12, flightOne).at(StairX, 0, 76) +
                       block({StairWidth, 12, 6}, theme().stone).at(StairX, 0, LandingA - 3) +
                       block({StairWidth, 24, 6}, theme().stone).at(StairX, 0, LandingB - 3) +
                       episode1::terraceSteps(StairWidth, Top - 24, HallEnd - LandingB).at(StairX, 24, LandingB),
                   {});
    // What is left of the middle flight.
    scene.decorate(nature::rubble(2).scaled(0.5f).at(StairX, 0, (LandingA + GapEnd) / 2) +
                   box({StairWidth, 1, 3}, theme().stone.shaded(0.8f), 0.2f).rolled(8).at(StairX, 12.5f, LandingA + 1) +
                   box({StairWidth, 1, 3}, theme().stone.shaded(0.8f), 0.2f).rolled(-6).at(StairX, 23.5f, GapEnd - 1));

    const Vec3 gapFoot = on(StairX, LandingA, 12), gapHead = on(StairX, LandingB - 6, 24);
    const Vec3 along = gapHead - gapFoot;
    const float span = length(along), slope = degrees(maths::atan2(along.y, along.z));
    const Spot gap = Spot((gapFoot + gapHead) / 2).tilted(-slope);
    View& stairOne = scene.view("camStairOne", on(StairX, LandingA - 1.5f, 12), on(StairX - 1, LandingB + 8, 28));
    scene
        .place("repairArea", rim(rectangle(StairWidth - 1, span), 0.4f, 0.25f, Accent).laidFlat(),
               gap.moved(0, 0.3f, 0))
        .from(stairOne)
        .touch({StairWidth, 3, span});
    scene.place("repairedStair", ladder(span).tilted(90).at(0, 0.4f, -span / 2), gap);

    hall.zoom("stairOneZoom");
    View& stairTwo = scene.view("camStairTwo", on(StairX, LandingB - 2, 24), on(StairX - 2, HallEnd + 14, 40));
    stairOne.zoom("stairTwoZoom");
    (void)stairTwo;

    // The ladder leans by the hall's left wall; the slot shows it smaller. It is touched in a slab that leans with it,
    // between its rungs too.
    scene.place("item_Ladders", ladder(13, Accent), Spot(on(-4, 92)).seenFrom(hall.eye()).tilted(-8).rolled(-12))
        .from(hall)
        .touch({4, 13.6f, 1}, {0, 6.5f, 0});
    scene.place("item_LadderInventory", ladder(6, Accent).at(0, -3, 0), Spot(on(0, 0, -60)))
        .item(Level3::itemKinds[Level3::Items::BrokenStair].pose)
        .untouchable();

    // The pad's figure, carved on the far wall: stones that shine and stones that stay dark.
    const Spot mural{-7, 12, HallEnd - 0.1f};
    std::array<int, 25> lit{};
    for (int k : Level3::correctPuzzleIndexes) lit[k] = 1;
    Prop& figure = scene.place("Cylinder", clues::plaque(clues::pattern(5, 5, lit).scaled(1.7f), 0.6f), mural);
    figure.untouchable().decorate(episode1::meanderBand(11).at(0, -6.6f, 0));
    figure.closeUp("camButtons", {12, 14}, Spot(0, -0.6f));
    hall.zoom("buttonsZoom");
    // Clear of the ladder, which would hide it.
    props::pot(scene, "pot3", on(-1, 106)).from(hall);
    return stairTwo;
}

/// The top of the cliff: a shaft, and the wall of the upper court with its door and the pad beside it.
View& buildTerrace(Scene& scene, View& stairTwo) {
    View& top = scene.view("camStairThree", on(StairX, HallEnd + 4, Top), on(11, WallOneZ, Top + 8));
    stairTwo.zoom("stairThreeZoom");
    scene.decorate(buildings::paving(70, 60).at(4, Top + 0.02f, HallEnd + 30));
    props::pot(scene, "pot4", on(13, 164, Top)).from(top);

    // A shaft in the terrace, with the first note at its foot.
    const Vec3 shaft = on(21, 166, Top);
    View& hole = scene.view("camHole", shaft + Vec3{-2, 0, -9}, shaft + Vec3{0, 0, 1});
    top.zoom("holeZoom");
    scene.decorate(ring(3.2f, 4.4f, 2.4f, theme().stone, 16).laidFlat().at(shaft + Vec3{0, 1.2f, 0}) +
                   ring(3.1f, 4.6f, 0.4f, theme().trim, 16).laidFlat().at(shaft + Vec3{0, 2.5f, 0}) +
                   disc(3.2f, 0.2f, theme().panel, 16).laidFlat().at(shaft + Vec3{0, 0.12f, 0}));
    scene.place("note1", props::note(), Spot(shaft + Vec3{0.5f, 0.4f, 0}).tilted(85).yawed(20)).from(hole);

    // The wall of the upper court.
    const Spot wall = Spot(on(8, WallOneZ, Top));
    scene.decorate(episode1::gateway(11, 16) + episode1::wall(26, 20, 5).at(20.7f, 0) +
                       episode1::wall(26, 20, 5).at(-20.7f, 0) + episode1::steppedTower(8, 34).at(-36, 0),
                   wall);

    Prop& sand = scene.attach("PParticlesSand", {}, wall.moved(0, 16.4f, -1));
    sand.object().add<ParticleSystem>(episode1::fallingSand(10, 2.5f, 60));

    View& court = scene.view("camDoorOne", on(2, 139, Top), on(4, WallOneZ, Top + 8));
    top.zoom("doorZoom1", on(6, 155, Top));
    // Until it has sunk, the door stands before the way on, for the finger as for the eye.
    // It is touched where it is drawn, so that once it has sunk the mark beyond its top takes its own touches.
    scene.place("doorOne", props::door(11, 16), wall.moved(0, 0, 1.2f))
        .from(court)
        .untouchable()
        .touchShape()
        .glides({0, -15.6f, 0});
    scene.via("camPuzzleAction", on(12, 144, Top + 22), on(8, WallOneZ, Top + 8));

    // The pad of 25 stones; each turns its left neighbour with it, as the sign on its lintel shows.
    const Spot at = Spot(on(-2, 168, Top)).seenFrom(court.eye());
    Prop& stand = scene.place("stand", block({12.4f, 13.4f, 4}, theme().stone), at).untouchable();
    const Spot face{0, 7, -2.05f};
    const Shape sign =
        glyphs::dot() + glyphs::arrow().rolled(-90).scaled(0.8f).at(-1.1f, 0) + glyphs::dot().at(-2.2f, 0);
    stand.decorate(box({13, 0.8f, 4.6f}, theme().trim, 0.2f).at(0, 13.4f) +
                   plate(10.4f, 10.4f, 0.3f, theme().panel, 0.2f).at(face.position) +
                   plate(5, 1.5f, 0.2f, theme().panel, 0.1f).at(0, 12.6f, -2.3f) +
                   sign.scaled(0.7f).at(0.8f, 12.6f, -2.6f));
    View& pad = stand.closeUp("camPuzzle", {11, 13}, face.moved(0, 1.2f, -0.3f));
    for (int k = 0; k < 25; ++k) {
        const Vec2 cell = gridCell(k, Level3::PadColumns, 5, {1.9f, 1.9f});
        Model stone = props::button(0.78f, {}, 4);
        stone.shape = stone.shape.rolled(45);
        stand.place(numbered("d1s", k + 1), std::move(stone), face.moved(cell.x, cell.y, -0.3f)).from(pad);
    }
    // Touched over the stand, up to its coping, and not over the door seen past its top.
    court.zoom("puzzleZoom").untouchable().touch({11, 13.4f, 2}, {0, -1.5f, 0});
    return court;
}

/// The upper court: a case in the wall that the cog holds shut, and the second door, which the cog turns.
View& buildCourt(Scene& scene, View& doorOneView) {
    View& court = scene.view("camDoorTwo", on(8, 182, Top), on(7, WallTwoZ, Top + 8));
    doorOneView.zoom("doorZoom2");
    const float depth = WallTwoZ - WallOneZ;
    const Shape side = episode1::wall(depth, 20, 4).yawed(90);
    scene.decorate(side.at(-9, Top, WallOneZ + depth / 2) + side.at(25, Top, WallOneZ + depth / 2) +
                   buildings::paving(34, depth).at(8, Top + 0.03f, WallOneZ + depth / 2));
    const Spot wall = Spot(on(9, WallTwoZ, Top));
    scene.decorate(episode1::gateway(10.5f, 15) + episode1::wall(24, 22, 5).at(18.9f, 0) +
                       episode1::wall(24, 22, 5).at(-18.9f, 0),
                   wall);
    scene.place("doorTwo", props::door(10.5f, 15), wall.moved(0, 0, 1.2f))
        .from(court)
        .touch({12, 18, 2}, {0, 6.5f, 0})
        .glides({-12, 0, 0});
    const Spot socket = wall.moved(7.8f, 8, -2.6f);
    scene.decorate(plate(4.4f, 4.4f, 0.3f, theme().panel, 0.2f), socket.moved(0, 0, 0.2f));
    scene.place("keyPlacement2", props::socket(cogOutline(1.6f)), socket).from(court).touch({4.4f, 4.4f, 1.5f});
    scene.place("doorKeyPlaced", cog(1.5f), socket.moved(0, 0, -0.2f)).untouchable();

    // The case stands in the wall left of the door; its lid slides aside once the cog is drawn out.
    const Spot caseAt = wall.moved(-12, 3, -2.6f);
    // The four grooves as the two posts hold them, each post's pair on a board of its own as its stone by the way
    // draws it: the left post's on the left. The boards stand proud of the wall's courses, under the lid.
    Shape chart = box({7.4f, 14.4f, 1.2f}, theme().trim, 0.2f).at(0, 4.2f, 1) +
                  props::noteSign().scaled(0.7f).at(0, -2.1f, -0.3f);
    for (int post = 0; post < 2; ++post) {
        const float x = post == 0 ? -1.65f : 1.65f;
        const std::array<int, 2> pair = post == 0 ? std::array{0, 3} : std::array{1, 2};
        chart += plate(3.1f, 8.5f, 0.2f, theme().panel, 0.1f).at(x, 3.05f, -0.05f) +
                 handleChart(Level3::flapPositions, pair).scaled(0.8f).at(x, 3.05f, -0.3f);
    }
    scene.decorate(chart, caseAt);
    // The lid slides away into the side wall once the cog that bars it is drawn out.
    scene.place("wallDoor", block({7, 10, 0.8f}, theme().stone), caseAt.moved(0, -2.5f, -0.8f)).glides({-7.6f, 0, 0});
    const Spot cogAt = caseAt.moved(0, 9.6f, -0.7f);
    scene.place("keyPlacement1", props::socket(cogOutline(1.6f)), cogAt).from(court).touch({4.4f, 4.4f, 1.5f});
    scene.place("item_Cog", cog(1.5f, Accent), cogAt.moved(0, 0, -0.25f))
        .from(court)
        .touch({4, 4, 2})
        .item(Level3::itemKinds[Level3::Items::DoorKey]);
    props::pot(scene, "pot5", on(0, 204, Top)).from(court);
    return court;
}

/// The portal's court, with the key on a pedestal and the box whose flap hides the third note.
void buildPortalCourt(Scene& scene, View& court) {
    View& last = scene.view("camDoorThree", on(9, 224, Top), on(9, PortalZ, Top + 10));
    court.zoom("doorZoom3");
    scene.decorate(buildings::paving(40, 50).at(9, Top + 0.03f, 240) +
                   episode1::wall(60, 14, 5).at(9, Top, PortalZ + 14) +
                   episode1::juniper(5).scaled(0.7f).at(-8, Top, PortalZ + 4) +
                   episode1::juniper(6).scaled(0.6f).at(27, Top, PortalZ + 2));

    const Spot at = Spot(on(9, PortalZ, Top));
    episode1::portalRing(last, at, {.socket = "portalPlacement", .placedKey = "chestKeyPlaced", .carried = false});

    const Spot pedestal = Spot(on(2, 246, Top)).seenFrom(last.eye());
    scene.decorate(props::pedestal(4.5f, 1.6f), pedestal);
    scene.place("item_Key", props::portalKey(), pedestal.moved(0, 5.8f, 0).tilted(-30))
        .from(last)
        .item(Level3::itemKinds[Level3::Items::Key]);

    const Spot chest = Spot(on(16, 251, Top)).seenFrom(last.eye());
    scene.decorate(block({6, 4.6f, 4}, theme().stone) + episode1::meanderBand(5).at(0, 2.3f, -2.05f), chest);
    // Hinged on its lower back edge, so that the open lid leaves no gap over the chest's back for the portal to show
    // through.
    scene.place("flap", block({6.4f, 0.6f, 4.4f}, theme().trim), chest.moved(0, 4.75f, 0))
        .swings(110, Vec3::right, {0, -0.3f, 2.2f});
    // Touched on its sheet and just round it, and not over the portal behind the chest.
    scene.place("note3", props::note(), chest.moved(0, 4.7f, 0).tilted(80))
        .from(last)
        .untouchable()
        .touch({3.4f, 3.9f, 0.8f}, {0, 0.08f, 0});
    props::pot(scene, "pot6", on(14, 238, Top)).from(last);
    scene.via("camMenu", on(0, -40, 40), on(0, CliffZ, 20));
}

} // namespace

template <>
void buildLevelScene<3>() {
    Scene scene(3, Level3::bindings, Level3::zooms, cliffTheme);
    buildLand(scene);
    View& start = scene.view("camMain", on(0, 0), on(0, CliffZ, 12));
    buildApproach(scene, start);
    buildSideStones(scene, start);
    buildForward(scene, start);
    View& stairTwo = buildHall(scene);
    View& doorOne = buildTerrace(scene, stairTwo);
    buildPortalCourt(scene, buildCourt(scene, doorOne));
    scene.finish();
}

} // namespace tolvane
