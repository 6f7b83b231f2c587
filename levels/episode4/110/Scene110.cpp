#include "levels/episode4/110/LevelBase110.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/world/Weathering.h"

#include <string_view>

// A sandy isle at the edge of the lake, where the builders tried out what the other islands are made of before they
// built them: palms on bent trunks, white trees and black, four kinds of strange plant, a temple and a frame on the
// beach, and their pots set out in a row. Nothing here answers a touch, and nothing starts it; it is seen as it loads.
namespace tolvane {
namespace {

using namespace solids;

constexpr Color Sand = Color::hex(0xd9c49a), WhiteBark = Color::hex(0xece6da), BlackBark = Color::hex(0x2a2426),
                Palm = Color::hex(0x6e8a3a);
constexpr Vec3 Eye{0, View::EyeHeight, -70}, LookAt{0, 8, 0};

/// The number at the end of a name, and 0 for none.
int numberIn(std::string_view name) {
    int number = 0, scale = 1;
    for (auto at = name.rbegin(); at != name.rend() && *at >= '0' && *at <= '9'; ++at, scale *= 10)
        number += (*at - '0') * scale;
    return number;
}

/// A point on a ring round the beach, turned by `turn` and stepped on by the thing's number.
Vec3 around(float radius, float turn, int number, float step = 23) {
    const Vec2 at = onCircle(radius, turn + step * float(number));
    return {at.x, 0, at.y};
}

Shape whiteTree(int seed, float scale) {
    return nature::tree(seed, Color::hex(0xf4efe6)).scaled(scale) +
           tube({{0, 0, 0}, {0.5f, 6 * scale, 0.3f}, {0.2f, 11 * scale, 0}}, scale, WhiteBark, 7);
}

Shape blackTree(int seed) {
    return nature::deadTree(seed).painted({BlackBark});
}

Shape palmTrunk(int seed) {
    const float lean = 2 + float(seed);
    return tube({{0, 0, 0}, {lean, 8, 0}, {lean * 2.5f, 15, 0}}, 0.8f, theme().wood, 7);
}

Shape palmLeaves(int seed) {
    Shape crown;
    for (int i = 0; i < 6; ++i)
        crown += nature::leaf(7, 1.6f, 0.5f, Palm).tilted(65).yawed(60 * float(i) + float(seed) * 11);
    return crown;
}

Shape pot(float height) {
    return lathe(12, {{0, 0}, {1.2f, 0}, {1.7f, height * 0.5f}, {1, height}, {1.2f, height + 0.3f}, {0, height + 0.3f}},
                 episode4::Rust);
}

Shape shard(int seed) {
    return plate(polygon(3 + seed % 3, 0.5f), 0.15f, episode4::Rust.shaded(0.8f), 0).laidFlat();
}

/// What a bound object is, by its name, and where it stands on the isle.
void placeByItsName(Scene& scene, std::string_view path) {
    const std::string_view name = path.substr(path.rfind('.') == std::string_view::npos ? 0 : path.rfind('.') + 1);
    const int n = numberIn(name);
    const auto is = [name](std::string_view kind) { return name.starts_with(kind); };
    const auto put = [&scene, path](const Shape& shape, Vec3 at, float yaw = 0) {
        scene.place(path, shape, Spot(at).yawed(yaw)).untouchable();
    };
    if (path.find('.') != std::string_view::npos) {
        // A pot's pieces lie round its foot.
        const Vec3 foot = scene[path.substr(0, path.find('.'))].world().position;
        put(shard(n), foot + Vec3{2.2f * float(n % 2 ? 1 : -1), 0.1f, 1.5f - float(n)}, 40 * float(n));
    } else if (is("Pot")) {
        put(pot(3 + float(n) / 20), {-14 + 0.25f * float(n), 0, -34});
    } else if (is("sandRock")) {
        put(nature::rock(n, Sand), around(34, 200, n), 30 * float(n));
    } else if (is("sandCliff")) {
        put(landforms::cliff(50, 16, n, Sand), around(70, n < 20 ? 120 : 250, n % 10, 30), 180 + 30 * float(n % 10));
    } else if (is("forestRock")) {
        put(episode4::mossyRock(n), around(40, 60, n, 30));
    } else if (is("bezierTrunk")) {
        put(palmTrunk(n), around(28, 150, n, 40));
    } else if (is("palmLeaveWinner")) {
        // Each crown tops the trunk numbered one below it, where that trunk leans out to.
        put(palmLeaves(n).scaled(1.3f), around(28, 150, n - 1, 40) + Vec3{2.5f * float(n + 1), 15, 0});
    } else if (is("palmLeaves")) {
        put(palmLeaves(n).scaled(0.8f), around(22, 80, n, 9) + Vec3{0, 1, 0});
    } else if (is("treeWhiteL") || is("treeLWhite")) {
        put(whiteTree(n, 1.2f), around(56, is("treeLWhite") ? 300 : 20, n % 10, 13));
    } else if (is("treeWhite")) {
        put(whiteTree(n, 0.8f), around(48, 280, n % 20, 9));
    } else if (is("treeBlack")) {
        put(blackTree(n), around(44, 100, n, 17));
    } else if (is("SpearPlant")) {
        put(nature::agave(n, Palm), around(18, 40, n, 14));
    } else if (is("EyeballPlant")) {
        put(nature::lanternPlant(n), around(20, 110, n, 14));
    } else if (is("BlobPlant")) {
        put(nature::coralPlant(n, episode4::Crimson), around(18, 250, n, 14));
    } else if (is("CactusPlant")) {
        put(nature::cactus(n, Palm), around(22, 320, n, 12));
    } else if (is("Bush")) {
        put(episode4::mapleShrub(n), around(30, 10, n, 22));
    } else if (is("grass")) {
        put(nature::grass(n, Palm).scaled(2), around(12, 0, n, 33));
    } else if (is("smallRocks")) {
        put(nature::pebble(n, Sand.shaded(0.8f)).scaled(1.5f), around(16, 15, n, 35));
    } else if (is("bigMassFar")) {
        put(landforms::mesa(120, 40, n, episode4::Moss), around(600, 150, n, 60) + Vec3{0, -6, 0});
    } else if (is("bigMassSmall")) {
        put(landforms::floatingIsland(10, 12, n), around(160, 120, n, 35) + Vec3{0, 30 + 6 * float(n), 0});
    } else if (is("bigMass")) {
        put(landforms::mesa(60, 30, n, episode4::Moss), around(300, 100, n, 40) + Vec3{0, -4, 0});
    } else if (is("landMass")) {
        put(landforms::mesa(40, 14, n, Sand), around(200, 60, n, 48) + Vec3{0, -3, 0});
    } else if (name == "Plane") {
        put(landforms::water(1600, 1600), {0, -1.5f, 0});
    } else if (name == "testFrame") {
        put(episode4::frame({10, 7}) + episode4::post(8, 1.2f).at(6, 0, 0).withMirror(), {18, 0, -8}, -20);
    } else if (name == "testTemple") {
        put(episode4::hall(30, 24, 22), {-4, 0, 34});
    }
}

} // namespace

template <>
void buildLevelScene<110>() {
    Scene scene(110, LevelBase110::bindings,
                episode4::islesUnder({.zenith = Color::hex(0x5a6a98),
                                      .horizon = Color::hex(0xf4d8b4),
                                      .sun = {0.86f, 0.7f, 0.5f},
                                      .skyLight = {0.56f, 0.56f, 0.66f},
                                      .groundLight = {0.6f, 0.52f, 0.4f},
                                      .sunDirection = {-0.5f, 0.4f, -0.76f},
                                      .fogDensity = 0.003f,
                                      .clouds = 0.35f}));
    Terrain land({.center = {0, 0}, .radius = 90, .roughness = 0.4f, .hills = 6, .seed = 110});
    land.pad({0, 0, 0}, 60, 60);
    scene.decorate(land.shape().painted({Sand}));
    scene.unseen({"Empty"});
    for (const Binding& binding : LevelBase110::bindings)
        if (std::string_view(binding.path) != "Empty") placeByItsName(scene, binding.path);
    scene.seenFrom(Eye, LookAt);
    scene.finish();
}

} // namespace tolvane
