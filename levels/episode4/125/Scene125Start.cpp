#include "levels/episode4/125/Level125.h"
#include "levels/episode4/125/Scene125.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <string>

// The main plateau where the way begins, with the first teleport and the key that wakes it, and the first plateau
// beyond it, with the quarry where the pickaxe lies among the ore.
namespace tolvane::volcano125 {

using namespace solids;
using namespace episode4;
using namespace at;
using L = Level125;

namespace {

constexpr Vec3 Ring0{0, 0, -16}, Socket{-7, 0, -7}, KeyStand{6, 0, 14};
constexpr Vec3 Ring1{Plateau1.x, Plateau1.y, Plateau1.z + 34};
/// The quarry's face, east of the first plateau's middle, and the ore along its foot.
constexpr Vec3 QuarryFace{Plateau1.x + 62, Plateau1.y, Plateau1.z + 8};
constexpr float OrePitch = 4;

/// The teleport key: a bronze key whose bow is the builders' leaf.
Model teleportKey() {
    return props::key(polygon(10, 0.7f), leafMark(0.9f, Gold));
}

/// The pickaxe: a haft of pale timber bound at its grip, and a head of the colour of what is taken, so that lying on
/// the ground it reads as a tool and no part of the cart beside it.
Shape pickaxe() {
    return rod({0, 0, 0}, {0, 5, 0}, 0.24f, theme().wood.shaded(1.5f), 8) +
           ring(0.22f, 0.3f, 0.8f, Bronze, 8).laidFlat().at(0, 0.8f) +
           (box({3.6f, 0.6f, 0.6f}, Accent, 0.1f) + cone(6, 0.3f, 0.02f, 1.4f, Accent).rolled(90).at(1.8f, 0) +
            cone(6, 0.3f, 0.02f, 1.4f, Accent).rolled(-90).at(-1.8f, 0))
               .at(0, 5.1f);
}

/// A lump of ore: dark rock shot with rust, its veins glinting.
Shape ore(int seed) {
    return roughened(prism(7, 2, 3.4f, theme().rock.shaded(0.8f)), {0.4f, 0.5f, 0.4f}, seed) +
           box({0.9f, 0.6f, 0.2f}, shining(Rust.shaded(1.4f)), 0.05f).at(0.6f, 2.2f, -1.8f) +
           box({0.6f, 0.5f, 0.2f}, shining(Gold), 0.05f).at(-0.7f, 1.2f, -1.8f) +
           box({0.5f, 0.7f, 0.2f}, shining(Rust.shaded(1.4f)), 0.05f).at(-0.2f, 2.9f, -1.7f);
}

/// A blank cube of pale stone, as the quarry gives them.
Shape blankCube() {
    return box({1.8f, 1.8f, 1.8f}, theme().stone.shaded(1.15f), 0.2f);
}

} // namespace

View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, 30}, {0, 6, -14});
    // The first teleport, on a circle of flags at the plateau's south edge.
    scene.place("Circle", disc(11, 0.3f, theme().path, 28).tilted(90).at(0, 0.05f), Spot(Ring0)).untouchable();
    Prop& ring = scene.place("Teleport0", teleportRing(), Spot(Ring0).facing(south));
    ring.untouchable();
    ring.attach("TeleportParticles1", {}, Spot(0, RingHeight, 0)).emit(shimmer(Energy));

    // The socket for the key, on a pedestal before the ring, and a stele beside it whose key points into the ring.
    View& socketView = scene.view("cam1TeleportPuzzle", {-2, 0, 6}, {-4, 5, -12});
    scene.via("FirstTeleportZoom", 0, {-1, View::EyeHeight, 18}, {-4, 5, -12});
    start.zoom("FirstTeleportZoom", {-1, 0, 8});
    Prop& pedestal = scene.place("TeleportSwitchTarget",
                                 props::pedestal(5, 1.6f) + box({2.2f, 1.2f, 1.2f}, theme().trim, 0.1f).at(0, 5.6f),
                                 Spot(Socket).seenFrom(socketView.eye()));
    pedestal.from(socketView).touch(0.3f);
    pedestal.place("Teleport1KeyPlaced", teleportKey().shape.tilted(90), Spot(0, 5.6f, -1.3f))
        .slides({0, 0, 3})
        .untouchable();
    scene
        .place("TeleportHint",
               stele(4, 7) + glyphs::arrow(Gold).rolled(90).scaled(1.6f).at(0, 4.6f, -0.6f) +
                   leafMark(1.4f, Gold).at(-0.8f, 4.6f, -0.62f),
               Spot(Socket + Vec3{-5, 0, -3}).seenFrom(socketView.eye()))
        .untouchable();
    socketView.zoomArea("TeleportPlatform1Zoom", Spot(Ring0 + Vec3{0, RingHeight, 0}).facing(south), {11, 11, 2});

    // The key lies in a dish on a granite stand by the way, under a maple.
    const Spot stand = Spot(KeyStand).seenFrom(start.eye());
    scene.decorate(props::pedestal(3.4f, 1.4f) + basin(1.6f, 0.6f).at(0, 3.4f), stand);
    scene.decorate(maple(3, 1.1f), Spot(KeyStand + Vec3{12, 0, -8}));
    scene.place("Teleport1KeyPickUp", teleportKey(), stand.moved(0, 4.4f, 0).tilted(60))
        .item(L::itemKinds[L::Items::TeleportKey1])
        .from(start)
        .touch(0.6f);

    props::pot(scene, "Pot10", Spot{-7, 0, 10}).from(start);
    props::pot(scene, "Pot11", Spot{-12, 0, -2}).from(start);
    props::pot(scene, "Pot12", Spot{14, 0, -8}).from(start);
    const Spot heap = Spot{-18, 0, 16}.yawed(30);
    scene.decorate(leafLitter(3, 30, 4).scaled({1, 8, 1}), heap);
    scene.place("SpadeInventory", spade(), heap.moved(1.4f, 1, 0).rolled(20)).untouchable();
    scene.decorate(leafLitter(14, 50, 3), Spot{0, 0.05f, 14});
    for (const Vec3 at : {Vec3{-24, 0, -6}, Vec3{24, 0, 20}, Vec3{-20, 0, 28}})
        scene.decorate(maple(int(at.x + 40) % 7, 0.9f), Spot(at).yawed(at.z * 5));
    return start;
}

View& buildFirstPlateau(Scene& scene) {
    View& plateau = scene.view("camPlatoe1", Ring1 + Vec3{0, 0, -8}, Plateau1 + Vec3{0, 10, -26});
    Prop& ring = scene.place("Teleport1", teleportRing(), Spot(Ring1).facing(south));
    ring.untouchable();
    scene.via("camTeleportPlatform1", Ring1 + Vec3{0, View::EyeHeight, 4}, Plateau1 + Vec3{0, 10, -26});

    // The first note lies under a mossy rock beside the way to the temple, which a tap rolls aside.
    const Spot rock = Spot(Plateau1 + Vec3{-13, 0, 16}).seenFrom(plateau.eye());
    scene.place("note1", props::note(), rock.moved(0, 0.1f, 0).tilted(88)).from(plateau);
    constexpr float RockFoot = 1.6f;
    scene.place("rockNote1", mossyRock(11, 0.7f), rock.moved(0, RockFoot, 0))
        .from(plateau)
        .moves([](float value) {
            constexpr float Lift = 0.6f, Rising = 0.25f;
            const float up = smoothStep(0, 1, std::min(value, 1 - value) / Rising);
            return Vec3{-1, 0, 8} * smoothStep(0, 1, (value - Rising) / (1 - 2 * Rising)) + Vec3{0, Lift * up, 0};
        })
        .touchShape();
    props::pot(scene, "Pot20", Spot(Plateau1 + Vec3{16, 0, 20})).from(plateau);

    // The quarry: a face of dark rock, the ore at its foot, a cart and the pickaxe on the ground before it.
    View& quarry = scene.view("camQuarry", QuarryFace + Vec3{-38, 0, 0}, QuarryFace + Vec3{0, 5, 0});
    scene.via("QuarryZoom", 0, Ring1 + Vec3{14, View::EyeHeight, -16}, QuarryFace + Vec3{0, 5, 0});
    plateau.zoom("QuarryZoom", Plateau1 + Vec3{8, 0, -2});
    // The face is cut in steps, its strata banded with the rust of the ore, its top grown over.
    Shape face = capped(layered(block({10, 24, 46}, Granite.shaded(0.62f)), 3, 125), Moss, -Infinity, 0.85f);
    for (int band = 0; band < 3; ++band)
        face += box({0.4f, 0.8f, 46}, Rust.shaded(0.9f + 0.1f * float(band)), 0).at(-5.1f, 11 + 4.5f * float(band), 0);
    face += block({6, 12, 30}, Granite.shaded(0.55f)).at(-6, 24, 4) + mossyRock(3, 1.4f).at(-8, 24, -14);
    scene.decorate(face, Spot(QuarryFace + Vec3{6, 0, 0}));
    scene.decorate(lantern(5), Spot(QuarryFace + Vec3{-6, 0, 13}));
    scene.decorate(lantern(5), Spot(QuarryFace + Vec3{-6, 0, -13}));
    for (int i = 0; i < 6; ++i) {
        const Spot at =
            Spot(QuarryFace + Vec3{-1, float(i % 2) * 4.6f, (float(i) - 2.5f) * OrePitch}).seenFrom(quarry.eye());
        scene.place("Ore_" + std::to_string(i), ore(i + 1), at).from(quarry).touchShape();
        if (i % 2 == 1) {
            const std::string pickUp = "CubeBlank" + std::to_string(i / 2 + 1) + "PickUp";
            scene.place(pickUp, blankCube(), at.moved(0, 1.5f, 0.4f)).from(quarry).touch(0.3f);
        }
    }
    const Spot cart = Spot(QuarryFace + Vec3{-16, 0, 3}).seenFrom(quarry.eye());
    scene.decorate(box({6, 2.6f, 4}, theme().wood, 0.2f).at(0, 2) +
                       disc(1, 0.4f, theme().trim, 10).rolled(90).at(-2, 0.9f, 2.1f) +
                       disc(1, 0.4f, theme().trim, 10).rolled(90).at(2, 0.9f, 2.1f),
                   cart);
    // The pickaxe lies in the open before the cart, its haft across the way and its head toward the ore.
    scene.place("PickAxePickUp", pickaxe(), cart.moved(2.5f, 0.3f, -5.5f).yawed(15).tilted(90).rolled(-90))
        .item(L::itemKinds[L::Items::Pickaxe])
        .from(quarry)
        .touchShape();
    // Two boulders fallen from the face; the pickaxe splits them, and the second hides the second note.
    const Spot fallen = Spot(QuarryFace + Vec3{-20, 0, -2.5f}).seenFrom(quarry.eye());
    scene.place("note2", props::note(), fallen.moved(3, 0.1f, -0.6f).tilted(88)).from(quarry);
    scene
        .place("rockNote2_0", roughened(prism(6, 2.2f, 3, theme().rock), {0.4f, 0.4f, 0.4f}, 5), fallen.moved(-3, 0, 3))
        .from(quarry)
        .touch();
    scene
        .place("rockNote2_1", roughened(prism(6, 2, 2.6f, theme().rock.shaded(0.9f)), {0.4f, 0.4f, 0.4f}, 6),
               fallen.moved(3, 0, 0))
        .from(quarry)
        .touch();
    scene.place("rockNote2_2", mossyRock(4, 0.6f), fallen.moved(5, 0, 4)).untouchable();
    props::pot(scene, "Pot21", Spot(Plateau1 + Vec3{-18, 0, 2})).from(plateau);
    return plateau;
}

} // namespace tolvane::volcano125
