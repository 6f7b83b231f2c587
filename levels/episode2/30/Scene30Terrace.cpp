#include "levels/episode2/30/Scene30.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Nature.h"

#include <string>

// The way on from the rings: the tower whose door keeps the portal key, and the terrace ahead, where a pointer
// sweeps over the six gates before the portal's door and the portal waits beyond it.
namespace tolvane::place15 {

using namespace solids;

namespace {

constexpr float DoorWallR = 52, DoorWidth = 10, DoorHeight = 14, PortalR = 92;

} // namespace

void buildKeyDoor(Scene& scene, View& centre) {
    const float way = bearing(L::KeyDoorStops[0]);
    const Spot tower = radial(KeyDoorR, way);
    // A squat tower of basalt with the key's niche in its face; the plate that the second beam lights is over it.
    scene.decorate(block({10, 16, 8}, theme().stone).at(0, 0, 4) + box({11, 1, 9}, theme().trim, 0.2f).at(0, 16, 4) +
                       episode2::eyeBand(8).at(0, 14.4f, -0.05f) + episode2::vines(8, 6, 7).at(-1, 16.5f, -0.3f) +
                       stairFigure(3).at(0, 9.2f, -0.2f) + plate(4.4f, 4, 0.4f, theme().panel, 0).at(0, 4.6f, 1.4f),
                   tower);
    const Spot niche = tower.moved(0, 4.6f, -0.2f);
    scene.place("KeyHolder", {}, niche).untouchable();
    scene.place("empKeyDoor", {}, niche).untouchable();
    scene
        .place("keyDoor",
               block({4.4f, 4.2f, 0.6f}, theme().stone).at(0, -2.1f) + episode2::waterEye().at(0, -2.1f, -0.35f),
               niche.moved(0, 0, -0.3f))
        .glides({0, 4.4f, 0})
        .untouchable();
    View& piece = scene.view("camPortalPiece", out(KeyDoorR - 14, way, 0), niche.moved(0, 1.5f, 0).position);
    scene.place("item_portalKey", props::portalKey(), niche.moved(0, -0.4f, 0.6f).tilted(-20))
        .from(piece)
        .touch(0.6f)
        .item(L::itemKinds[L::Items::PortalKey]);
    centre.zoom("portalPieceZoom", out(KeyDoorR - 6, way, 0));
    scene.via("camPortalPieceVia", out(KeyDoorR - 16, way + 10, 12), niche.position);
}

void buildTerrace(Scene& scene, View& centre) {
    const float way = bearing(L::PortalClimbStops[0]);
    const Spot edge = radial(Ring3Out + 2.4f, way);
    // The terrace: a causeway from the rings' edge, with the carving of the three columns as steps on its front, and
    // the court of the portal door beyond the standing stones.
    constexpr float Causeway = 18, CourtFrom = 36 - Ring3Out - 2.4f, CourtLength = PortalR + 24 - 36;
    scene.decorate(block({Causeway, TerraceHeight, CourtFrom + 1}, theme().stone).at(0, 0, (CourtFrom + 1) / 2) +
                       box({Causeway + 1, 0.7f, CourtFrom + 1.6f}, theme().trim, 0.15f)
                           .at(0, TerraceHeight - 0.5f, (CourtFrom + 1) / 2) +
                       episode2::eyeBand(Causeway - 4).at(0, TerraceHeight - 2.2f, -0.05f) +
                       stairFigure(3).scaled(1.6f).at(-3.5f, TerraceHeight - 3.3f, -0.2f) +
                       episode2::vines(6, 7, 2).at(5, TerraceHeight, -0.3f) +
                       block({56, TerraceHeight, CourtLength}, theme().stone).at(0, 0, CourtFrom + CourtLength / 2) +
                       box({57, 0.7f, CourtLength + 1}, theme().trim, 0.15f)
                           .at(0, TerraceHeight - 0.5f, CourtFrom + CourtLength / 2),
                   edge);
    // Two covers lie over the head of the climb; they part once the rings stand for it.
    const Spot head = edge.moved(0, TerraceHeight, 1.6f);
    scene.place("topCover1", block({3.2f, 0.6f, 3.2f}, theme().trim).at(-1.6f, 0), head)
        .slides({-3.6f, 0, 0})
        .untouchable();
    scene.place("topCover2", block({3.2f, 0.6f, 3.2f}, theme().trim).at(1.6f, 0), head)
        .slides({3.6f, 0, 0})
        .untouchable();
    for (const char* name : {"FallingSand2", "FallingSand2 (1)"}) {
        Prop& grit = scene.attach(name, {}, head.moved(std::string_view(name).size() > 12 ? 2 : -2, 0.5f, 0));
        grit.object().add<ParticleSystem>(episode2::fallingGrit(3, 2));
    }
    // The covers part where the climb comes up, seen from high over the rings that stand for it.
    scene.via("camTopAction", out(5, way + 40, 26), head.moved(0, -3, -4).position);
    scene.via("camPortalClimb0", out(Column1R, way, Step1 + 12), out(Column3R, way, 10));
    scene.via("camPortalClimb1", out(Column2R, way, Step1 + Column2Low + Column2Rise + 12), out(Ring3Out + 6, way, 14));
    scene.via("camPortalClimb2", out(Column3R, way, Column3Low + Column3Rise + 12),
              out(Ring3Out + 10, way, TerraceHeight + 8));
    scene.via("camPortalClimb3", out(Ring3Out + 3, way, TerraceHeight + 12), out(DoorWallR, way, TerraceHeight + 8));
    scene.via("camPortalClimb4", out(Ring3Out + 6, way, TerraceHeight + 12), out(DoorWallR, way, TerraceHeight + 8));

    const Spot top = radial(0, way, TerraceHeight);
    View& door =
        scene.view("camCenterDoor", out(Ring3Out + 8, way, TerraceHeight), out(DoorWallR, way, TerraceHeight + 9));
    scene.decorate(buildings::paving(Causeway - 2, DoorWallR - Ring3Out - 2),
                   top.moved(0, 0.05f, (DoorWallR + Ring3Out) / 2));

    // The wall of the portal door, and the door in it.
    const Spot wall = radial(DoorWallR, way, TerraceHeight);
    const float side = 30;
    scene.decorate((episode2::wall(side, 16, 4).at(DoorWidth / 2 + 3.4f + side / 2, 0) +
                    episode2::column(22).at(DoorWidth / 2 + 3.4f + side + 2, 0))
                           .withMirror() +
                       episode2::gateway(DoorWidth, DoorHeight),
                   wall);
    scene.place("empDoor", {}, wall).untouchable();
    scene.place("door", props::door(DoorWidth, DoorHeight), wall.moved(0, 0, 0.4f))
        .glides({0, 0.4f - DoorHeight, 0})
        .untouchable();
    Prop& grit = scene.attach("FallingSand2 (2)", {}, wall.moved(0, DoorHeight + 0.4f, -1));
    grit.object().add<ParticleSystem>(episode2::fallingGrit(DoorWidth, 3));
    door.zoomArea("portalDoorZoom", wall.moved(0, DoorHeight / 2, -1), {DoorWidth, DoorHeight, 3});

    // The sweeping pointer on its drum before the stations, and the six marks that it carries, each with the
    // number of the station whose beam is off while it is lit. The drum is set on the door's lintel, above the way
    // through, its axis towards the way in, so that the pointer sweeps over the gateway's face in the view of the
    // door, and its marks face that view.
    const Spot drum = wall.moved(0, DoorHeight + 1.2f, -3.4f).tilted(-90);
    scene.decorate(prism(10, 2.6f, 0.5f, theme().trim, 0.1f), drum);
    scene.place("empRotatingHint", {}, drum).untouchable();
    scene.place("rotatingHintCenter", prism(10, 2, 3, theme().stone, 0.15f), drum.moved(0, -2.6f, 0))
        .glides({0, 2.6f, 0})
        .untouchable();
    // The pointer's arm carries the six marks along it; the mark of the station whose beam is off stands out of the
    // row, across the arm, and towards the view. Its pale face goes dark as it stands out, while its pips, an object
    // of their own that the mark's shading leaves alone, keep their jade light, so that the mark seems lit.
    constexpr float MarkSize = 0.95f, Arm = 1.0f + 6 * MarkSize;
    Prop& pointer =
        scene.place("rotatingHint", box({1.6f, 0.5f, Arm}, episode2::Bronze, 0.1f).at(0, 3.1f, Arm / 2).yawed(-90),
                    drum.moved(0, -2.6f, 0));
    pointer.swings(180, Vec3::up).untouchable();
    for (int k = 0; k < 6; ++k) {
        const std::string name = "rh" + std::to_string(k + 1);
        const Spot mark = drum.moved(-1.0f - MarkSize * (float(k) + 0.45f), 3.35f, 0);
        Prop& face = scene.place(name, plate(1, 1, 0.3f, theme().ink, 0.05f).laidFlat().scaled(MarkSize * 0.95f), mark);
        face.glides({0, 0.5f, 1.1f}).untouchable();
        face.attach(name + "Pips", glyphs::pips(L::PortalDoorStations[std::size_t(k)], shining(episode2::Jade))
                                       .scaled(0.62f)
                                       .laidFlat()
                                       .at(0, 0.32f, 0)
                                       .scaled(MarkSize * 0.95f))
            .untouchable();
    }

    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        const Spot at = wall.moved(6.6f * (float(n) - 3.5f), 0, -8);
        Prop& button = station(
            scene,
            {"empPortalBlocker" + k, "portalBlocker" + k, "empPortalButton" + k, "portalButton" + k, "laserEnd" + k},
            at, n, door);
        View& close =
            scene["empPortalBlocker" + k].closeUp("camPortalPuzzle" + k, {7.5f, 7}, Spot(0, 3.2f + 2.6f, -1.4f));
        button.from(close);
        door.zoom("portalPuzzle" + k + "Zoom");
    }

    // Beyond the door, the portal on the terrace.
    View& portalView =
        scene.view("camPortal", out(DoorWallR + 10, way, TerraceHeight), out(PortalR, way, TerraceHeight + 7));
    episode2::portal(portalView, radial(PortalR, way, TerraceHeight)).untouchable();
    for (const char* energy : {"prednji", "zadnji"}) scene[energy].from(portalView).touchShape();
    scene.decorate(buildings::paving(40, PortalR - DoorWallR + 6), top.moved(0, 0.05f, (PortalR + DoorWallR) / 2));
    // Through the portal the way goes on to a great shrine far off in the haze, standing on the forest floor below.
    scene.decorate(episode2::shrine(72, 52).at(0, -TerraceHeight, 100) + episode2::waterfall(8, 22).at(24, 18, 30),
                   radial(PortalR, way, TerraceHeight));
    props::pot(scene, "pot88", radial(DoorWallR + 8, way + 10, TerraceHeight)).from(portalView);
    (void)centre;
}

void buildPots(Scene& scene, View& start, View& centre) {
    // One pot stands at the foot of the knoll, the other inside the standing stones where the way comes in, clear of
    // the stele beside it and outside the turning rings.
    props::pot(scene, "pot14", onWay(KnollX + 2, 0, 33)).from(start);
    props::pot(scene, "pot29", onWay(-4, 0, 21)).from(start);
    props::pot(scene, "pot33", radial(22, bearing(7), 0)).from(centre);
    props::pot(scene, "pot36", radial(22, bearing(3) + 6, 0)).from(centre);
    // The first handle lies on a low altar by the way in, and the first note on a stele in the gap of
    // the standing stones through which it enters the clearing.
    scene.decorate(props::pedestal(3, 1.6f), onWay(5, 0, 31));
    scene
        .place("item_rotatingHandle1",
               prism(10, 1.2f, 1, episode2::Jade.shaded(0.9f), 0.15f).tilted(-90) +
                   box({0.6f, 0.6f, 2.2f}, episode2::Bronze, 0.1f).tilted(-90).at(0, 1.2f, 0),
               onWay(5, 4, 31).tilted(-30))
        .from(start)
        .touchShape()
        .item(L::itemKinds[L::Items::Circle1]);
    scene.decorate(episode2::stele(2.8f, 5.5f) + nature::fern(9).scaled(0.7f).at(-1.8f, 0, -0.4f),
                   onWay(-5, 0, 28).yawed(-10));
    scene.place("note1", props::note(), onWay(-5, 3.6f, 28.9f).yawed(-10)).from(start);
}

} // namespace tolvane::place15
