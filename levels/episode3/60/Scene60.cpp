#include "levels/episode3/60/Level60.h"
#include "scenery/Ambience.h"
#include "scenery/Scenery.h"
#include "scenery/episodes/Episode3.h"
#include "scenery/world/Buildings.h"
#include "scenery/world/Landforms.h"
#include "scenery/world/Weathering.h"

#include <algorithm>
#include <array>

// An old slate mine in the coast's cliffs. From the shed at the cliff's foot a cart runs on copper rails through the
// galleries: over a trestle that gives way into the lower gallery, past a door of dials, over a platform that sinks
// into the workings, by the first temple on its terrace, along a cut to the second temple, through a yard of turning
// tracks under a gallery, out to the gate house on its spur, and up an elevator shaft to the portal on the cliff top.
namespace tolvane {
namespace {

using namespace solids;
using L = Level60;

constexpr float Gallery = -24; ///< The floor of the lower galleries, below the shed's.
constexpr float Gauge = 5;
constexpr float CartSeat = 3.2f; ///< Of the cart's floor above the rails.
/// The trestle's hinge, where the rails that drop with it meet the ledge, and the length that drops.
constexpr float HingeZ = 92, DropLength = 48, DropAngle = 30;
constexpr float DoorZ = 60, PuzzleDoorZ = 250;
constexpr float SecretFrom = 286, SecretTo = 326, SecretDepth = 20;
constexpr float RiseGap1 = 716, RiseGap2 = 1416;
constexpr float ShaftZ = 1622, ShaftHeight = 80;
/// The branches leave their turning tracks this far to the right of the line.
constexpr float BranchHeading = 60;
/// The lookout over the yard of turning tracks stands on a slate tower this high at the cutting's rim, from which the
/// whole floor of the yard is seen over the rim.
constexpr float LookoutHeight = 20;
const Vec3 LookoutGround{-62, LookoutHeight, 1169};

/// An overcast morning: a low sun in the east lost behind an even grey sky, so that the light is soft, comes from
/// everywhere, and reaches down into the galleries.
Theme overcastMorning() {
    Theme colors = episode3::frost;
    colors.clouds = 0.7f;
    colors.fogDensity = 0.0028f;
    colors.zenith = Color::hex(0x7c8a9a);
    colors.horizon = Color::hex(0xdde2e4);
    // Most of the light is the sky's; the sun only lifts the east faces a little.
    colors.skyLight = {0.7f, 0.74f, 0.8f};
    colors.groundLight = {0.62f, 0.64f, 0.68f};
    colors.sun = {0.5f, 0.5f, 0.52f};
    colors.sunDirection = {0.55f, 0.5f, -0.6f};
    return colors;
}

Vec3 onLine(float z, float y = Gallery) {
    return {0, y, z};
}

/// The main line, waypoint by waypoint: the shed, the trestle and the fall, the lower gallery and its secret, the
/// first temple's dock, the cut, the second temple's dock, the yard of turning tracks and the climb to the shaft.
std::array<Vec3, 67> mainLine() {
    std::array<Vec3, 67> wp{};
    wp[0] = onLine(0, 0);
    wp[1] = onLine(25, 0);
    wp[2] = onLine(50, 0);
    wp[3] = onLine(80, 0);
    wp[4] = onLine(120, 0);
    const float drop = radians(DropAngle);
    wp[5] = onLine(HingeZ + DropLength * maths::cos(drop), -DropLength * maths::sin(drop));
    for (int i = 6; i <= 15; ++i) wp[i] = onLine(160 + 26 * float(i - 6) + (i >= 10 ? 0 : 0));
    wp[9] = onLine(PuzzleDoorZ - 12);
    wp[10] = onLine(PuzzleDoorZ + 14);
    wp[11] = onLine(SecretFrom + 4);
    wp[12] = onLine(SecretTo - 4);
    wp[13] = onLine(350);
    wp[14] = onLine(378);
    wp[15] = onLine(406);
    for (int i = 16; i <= 26; ++i) wp[i] = onLine(406 + 26 * float(i - 15));
    wp[26] = onLine(RiseGap1 - 16);
    for (int i = 27; i <= 38; ++i) wp[i] = onLine(RiseGap1 + 24 + 26 * float(i - 27));
    for (int i = 39; i <= 57; ++i) wp[i] = onLine(wp[38].z + 26 + 18 * float(i - 39));
    wp[58] = onLine(RiseGap2 - 16);
    for (int i = 59; i <= 66; ++i) wp[i] = onLine(RiseGap2 + 24 + 26 * float(i - 59));
    wp[66] = onLine(ShaftZ);
    return wp;
}

const std::array<Vec3, 67> Line = mainLine();

Vec3 heading(float degreesFromNorth) {
    const float a = radians(degreesFromNorth);
    return {maths::sin(a), 0, maths::cos(a)};
}

/// A waypoint's rotation, for a cart that faces `ahead` there: the logic turns the cart to it less a quarter turn.
Quat waypointRotation(Vec3 ahead) {
    return Quat::lookRotation(ahead) * Quat::euler(0, 90, 0);
}

/// A route's waypoints, "wp0" onwards or "wpa1" onwards, each turned the way the cart goes as it arrives there.
void placeWaypoints(Scene& scene, std::string_view prefix, int first, std::span<const Vec3> points, Vec3 firstAhead) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 way = i > 0 ? normalized(points[i] - points[i - 1]) : firstAhead;
        scene.place(numbered(prefix, first + int(i)), {}, Pose{points[i], waypointRotation(way)}).untouchable();
    }
}

std::vector<Vec3> branch(Vec3 from, int count, float pitch) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(from + heading(BranchHeading) * (pitch * float(i)));
    return points;
}

/// The end of branch B, before the gate house.
Vec3 b13() {
    return branch(Line[43], 13, 26).back();
}

/// The centres of the yard's turning tracks: four on the line, and one on branch B.
const std::vector<Vec3> YardTracks{Line[39], Line[43], Line[47], Line[52], branch(Line[43], 13, 26)[5]};

/// Rails through these points that stop short of the turning tracks round `discs`, whose own rails carry the cart
/// across: so that a track that has been turned away is seen to leave the line open.
Shape railsClearOf(const std::vector<Vec3>& points, const std::vector<Vec3>& discs) {
    constexpr float Clear = 7.4f, Step = 0.25f;
    const auto open = [&](Vec3 point) {
        return std::ranges::none_of(discs, [&](Vec3 disc) {
            return length(Vec2{point.x - disc.x, point.z - disc.z}) < Clear;
        });
    };
    Shape shape;
    std::vector<Vec3> run;
    const auto close = [&] {
        if (run.size() > 1 && distance(run.front(), run.back()) > 1) shape += buildings::rails(run, Gauge);
        run.clear();
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        const int steps = std::max(1, int(distance(from, to) / Step));
        bool wasOpen = open(from);
        if (wasOpen && run.empty()) run.push_back(from);
        for (int k = 1; k <= steps; ++k) {
            const Vec3 at = lerp(from, to, float(k) / float(steps));
            const bool isOpen = open(at);
            if (isOpen && !wasOpen) run.push_back(at);
            if (!isOpen && wasOpen) {
                run.push_back(at);
                close();
            }
            wasOpen = isOpen;
        }
        if (wasOpen) run.push_back(to);
    }
    close();
    return shape;
}

/// A turning track: a copper disc with a length of rail across it, which lines up with the line at `throughStop`.
Prop& turningTrack(Scene& scene, std::string_view name, Vec3 centre, int throughStop, float lineHeading = 0) {
    const Spot at = Spot(centre).facing(lineHeading - 60 * float(throughStop));
    Prop& disc = scene.place(name,
                             prism(24, 7, 1, episode3::Verdigris.shaded(0.7f)).at(0, -0.85f) +
                                 buildings::rails({{0, 0, -7}, {0, 0, 7}}, Gauge) +
                                 box({1.2f, 0.5f, 1.2f}, episode3::Brass, 0.1f).at(0, 0.1f, 6),
                             at);
    disc.orient(Vec3::forward, Vec3::up).untouchable();
    return disc;
}

/// A lever on a slate post that leans either way from upright; its value is 0.5 upright. It keeps up with the finger
/// as `view` sees it.
Prop& rockerLever(Place& place, const View& view, std::string_view name, const Spot& pivot, float arm, float gain,
                  Vec3 axis, float post = 3, float grip = 1) {
    place.decorate(block({2, post, 2}, theme().trim), pivot.moved(0, -post, 0));
    const float swing = std::min(view.fingerSwing(gain, arm, view.local(place.world(pivot))), 120.0f);
    Prop& lever = place.place(name, props::leverArm(arm) + props::leverGrip().scaled(grip).at(0, arm),
                              pivot.turned(Quat::angleAxis(-swing / 2, axis)));
    // Touched where it is drawn: its box, turning with it, would reach over what stands beside and behind it.
    lever.swings(swing, axis).touchShape();
    return lever;
}

void buildLand(Scene& scene) {
    Terrain land = episode3::ground({0, 800}, 1100, 60);
    land.pad({0, 0, -20}, 80, 60);
    // The workings are cut into the cliff's foot: the gorge under the trestle, and the cutting of the lower galleries,
    // which widens where the second temple and the yard stand.
    land.chasm({{-400, Gallery - 30, 120}, {0, Gallery - 30, 120}, {400, Gallery - 30, 120}}, 70);
    // The galleries' slate floors are laid over a deeper cut, so that the pits of the sinking platform and the
    // rising tracks open under them; the yard's floor is the cut's own.
    land.chasm({onLine(110, Gallery - 30), onLine(600, Gallery - 30), onLine(960, Gallery - 30)}, 56);
    land.chasm({onLine(960, Gallery), onLine(1200, Gallery), onLine(1380, Gallery)}, 84);
    land.chasm({onLine(1380, Gallery - 30), onLine(ShaftZ + 30, Gallery - 30)}, 56);
    // Branch B's cut follows its rails out of the yard to the gate house.
    land.chasm({Line[40], Line[43], branch(Line[43], 13, 26)[5], b13()}, 90);
    land.pad(Line[14] + Vec3{-125, -Gallery, 10}, 80, 70);
    land.pad(Vec3{LookoutGround.x - 8, 0, LookoutGround.z}, 36, 64);
    // Branch A ends on a level loading bay at the gallery's floor.
    land.pad(branch(Line[15], 5, 26).back() + heading(BranchHeading) * 14, 70, 70);
    // The second temple's floor, cut level with the gallery.
    land.pad(Line[38] + Vec3{64, 0, 0}, 70, 70);
    // The gate house's spur ends on level rock.
    land.pad(b13() + heading(BranchHeading) * 30, 100, 100);
    // Nothing is strewn in the halls, on the terrace or along the rails.
    land.keepClear({Line[38].x + 30, Line[38].z}, {Line[38].x + 100, Line[38].z}, 45);
    land.keepClear({Line[14].x - 140, Line[14].z}, {Line[14].x - 30, Line[14].z}, 45);
    land.keepClear({0, 0}, {0, ShaftZ + 40}, 30);
    land.pad(Vec3{Line[66].x, ShaftHeight + Gallery, Line[66].z + 150}, 90, 80);
    scene.decorate(episode3::dress(land, 40));
    // The galleries are lined with slate slabs set on end, except where the cutting opens out.
    for (float z = 150; z < ShaftZ; z += 40)
        for (float side : {-1.0f, 1.0f})
            // The left wall opens at the first dock, where the stair climbs to the temple's terrace.
            if ((z < 980 || z > 1400) && !(side < 0 && z + 20 > Line[14].z - 30 && z + 20 < Line[14].z + 20) &&
                !(side > 0 && z + 20 > Line[15].z - 10 && z + 20 < Line[15].z + 40))
                scene.decorate(episode3::wall(40, 22, 4).yawed(90), Spot(side * 19, Gallery, z + 20));
    for (auto [from, to] :
         {std::pair{130.0f, SecretFrom}, std::pair{SecretTo, RiseGap1 - 14}, std::pair{RiseGap1 + 14, 980.0f},
          std::pair{1360.0f, RiseGap2 - 14}, std::pair{RiseGap2 + 14, ShaftZ + 30}})
        scene.decorate(box({36, 30, to - from}, theme().rock, 0.2f), Spot(0, Gallery - 15, (from + to) / 2));
    std::vector<Vec3> rails(Line.begin() + 5, Line.end());
    for (Vec3& point : rails) point.y += 0.05f;
    scene.decorate(buildings::rails({Line[0], Line[3], onLine(HingeZ, 0)}, Gauge));
    scene.decorate(buildings::rails(std::vector<Vec3>(rails.begin(), rails.begin() + 6), Gauge));
    scene.decorate(buildings::rails({onLine(PuzzleDoorZ - 12), onLine(SecretFrom)}, Gauge));
    scene.decorate(railsClearOf({onLine(SecretTo), onLine(RiseGap1 - 14)}, {Line[15], Line[19]}));
    scene.decorate(railsClearOf({onLine(RiseGap1 + 14), onLine(RiseGap2 - 14)}, YardTracks));
    scene.decorate(buildings::rails({onLine(RiseGap2 + 14), onLine(ShaftZ)}, Gauge));
    // The mine runs a long way north, so the coast's ranges stand round its middle and well back from every gallery,
    // and the frozen sea lies below the deepest pits.
    const Spot middle(0, 0, ShaftZ / 2);
    scene.decorate(landforms::skyline(landforms::Skyline::SnowyMountains, 6, 1500, 380), middle);
    const Spot far = middle.moved(0, -30, 1900);
    scene.decorate(landforms::mountain(400, 700, 6, true), far);
    scene.decorate(episode3::frozenFall(90, 400, 6), far.moved(-110, 460, -250));
    scene.decorate(landforms::water(4200, theme().water), middle.moved(0, Gallery - 28, 0));
    scene.emit(episode3::snowfall(90), Spot(0, 40, 60));
}

/// A board of sliding blocks: walls where the layout has them, a copper groove where only the slider may go, and its
/// goal, all drawn from the logic's layout.
void slideBoard(Prop& board, const Grid<int>& layout, const L::Fields& anchors,
                const std::vector<L::PieceStart>& pieces, const std::string& bar = {}) {
    constexpr float Pitch = 4.5f;
    // A block goes as far across the board as the finger that pushes it, seen from the board's own view.
    board.unit(board.fingerTravel(CellDrag::DragFactor));
    const int rows = int(layout.size()), columns = int(layout[0].size());
    const auto cell = [&](int x, int y) {
        return Vec3{(float(y) - float(columns - 1) / 2) * Pitch, (float(rows - 1) / 2 - float(x)) * Pitch, 0};
    };
    board.decorate(props::panel({Pitch * float(columns) + 2, Pitch * float(rows) + 2}).at(0, 0, 0.6f));
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y) {
            const int mark = layout[x][y];
            // A cell open to the slider alone is a groove, not a wall, whatever else it is marked.
            const int open = SlidePuzzle::Empty | SlidePuzzle::SliderPath;
            if (mark & SlidePuzzle::Wall && !(mark & (open | SlidePuzzle::BlockerA | SlidePuzzle::BlockerAPivot)))
                board.decorate(box({Pitch - 0.3f, Pitch - 0.3f, 1.4f}, theme().stone, 0.2f).at(cell(x, y)));
            if (mark & SlidePuzzle::SliderPath && !(mark & SlidePuzzle::Empty))
                board.decorate(plate(1.2f, 1.2f, 0.1f, episode3::Verdigris).at(cell(x, y) + Vec3{0, 0, 0.4f}));
            if (mark & SlidePuzzle::Goal)
                board.decorate(glyphs::star(episode3::Brass).scaled(2).at(cell(x, y) + Vec3{0, 0, 0.35f}));
        }
    Scene& scene = board.scene();
    for (int x = 0; x < rows; ++x)
        for (int y = 0; y < columns; ++y)
            if (Element** anchor = anchors[x][y]) board.place(scene.pathOf(*anchor), {}, cell(x, y)).untouchable();
    for (const L::PieceStart& start : pieces) {
        const bool slider = &start == &pieces.front();
        board.place(scene.pathOf(*start.piece),
                    props::tile(Pitch - 0.5f, slider ? glyphs::star(props::tileInk()).scaled(1.6f) : Shape{}),
                    cell(start.x, start.y) + Vec3{0, 0, -0.3f});
    }
    if (!bar.empty()) {
        Prop& plaster =
            board.place(bar, box({1.6f, Pitch * 5 - 0.6f, 1.2f}, Accent, 0.2f), cell(2, 2) + Vec3{0, 0, -0.4f});
        plaster.orient(Vec3::up, towardsViewer).touch();
    }
}

/// Rows of dials, each turned by the buttons of its row and column; the plate beside it shows where each must point.
void dialBoard(Prop& board, const L::Fields& dials, const L::Fields& buttons, const Grid<float>& targets) {
    constexpr float Pitch = 5;
    Scene& scene = board.scene();
    const int rows = int(dials.size()), columns = int(dials[0].size());
    const auto at = [&](float row, float column) {
        return Vec3{(column - float(columns - 1) / 2) * Pitch, (float(rows - 1) / 2 - row) * Pitch, 0};
    };
    board.decorate(props::panel({Pitch * float(columns + 2), Pitch * float(rows + 2)}).at(0, 0, 0.6f));
    // A button's value runs to its other end at each press, so it dips in and comes back out on the way.
    const auto button = [&](Element** element, Vec3 place) {
        board.place(scene.pathOf(*element), props::button(0.9f), place).moves([](float value) {
            return Spot(0, 0, 0.4f * maths::sin(radians(180 * value)));
        });
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            board.place(scene.pathOf(*dials[r][c]), props::dial(1.8f, Vec3::back), at(float(r), float(c)))
                .orient(Vec3::forward, towardsViewer)
                .untouchable();
    for (int c = 0; c < columns; ++c) {
        button(buttons.front()[c], at(-1, float(c)));
        button(buttons.back()[c], at(float(rows), float(c)));
    }
    for (int r = 0; r < rows; ++r) {
        button(buttons[r + 1][0], at(float(r), -1));
        button(buttons[r + 1][1], at(float(r), float(columns)));
    }
    // The key to it, on a brass plate on a slate slab over the board: each dial's pointer as the board wants it, laid
    // out as the dials are and large enough to be read from where the board is worked.
    constexpr float KeyPitch = Pitch * 0.7f;
    const Vec2 keySize{KeyPitch * float(columns) + 1.5f, KeyPitch * float(rows) + 1.5f};
    Shape key = plate(keySize.x, keySize.y, 0.2f, episode3::Brass, 0.1f);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            key += glyphs::arrow(theme().panel)
                       .rolled(360 * targets[r][c])
                       .scaled(KeyPitch * 0.6f)
                       .at(at(float(r), float(c)) * (KeyPitch / Pitch) + Vec3{0, 0, -0.2f});
    const float keyY = Pitch * float(rows + 2) / 2 + keySize.y / 2 + 0.3f;
    board.decorate(
        block({keySize.x + 1.6f, keySize.y + 1.6f, 1}, theme().stone).at(0, keyY - keySize.y / 2 - 0.8f, 1.1f) +
        key.at(0, keyY, 0.6f));
}

/// A hall of slate slabs open to the sky, entered at `door` (whose z points in): its front with the doorway between two
/// drum towers under copper cones, its sides and its back.
void hall(Scene& scene, const Spot& door, float width, float depth, float doorWidth, float doorHeight) {
    constexpr float Height = 20;
    const float side = (width - doorWidth) / 2;
    scene.decorate((episode3::wall(side, Height).at(doorWidth / 2 + side / 2, 0, 0) +
                    episode3::wall(depth, Height).yawed(90).at(width / 2, 0, depth / 2) +
                    episode3::drumTower(4, Height + 8).at(width / 2 + 1, 0, -1) +
                    episode3::drumTower(3.5f, Height + 4).at(width / 2 + 1, 0, depth + 1))
                           .withMirror() +
                       episode3::gateway(doorWidth, doorHeight) + episode3::wall(width, Height).at(0, 0, depth) +
                       buildings::paving(width - 4, depth - 2).at(0, 0.05f, depth / 2),
                   door);
}

void pots(Scene& scene, const View& from, std::initializer_list<std::pair<const char*, Vec3>> places) {
    for (const auto& [name, at] : places) props::pot(scene, name, Spot(at)).from(from);
}

/// The foot of the cliff: the shed's door between two boards of blocks, the left one open, the right one behind a
/// slate cover that the first lifts.
View& buildStart(Scene& scene) {
    View& start = scene.view("camMain", {0, 0, -60}, {0, 8, -24});
    scene.decorate(episode3::wall(30, 26, 5).at(-27, 0, -22) + episode3::wall(30, 26, 5).at(27, 0, -22) +
                   episode3::gateway(20, 18).at(0, 0, -22) + episode3::drumTower(6, 30).at(-46, 0, -20) +
                   episode3::drumTower(6, 30).at(46, 0, -20));
    scene.place("doorBig0", props::door(20, 18), Spot(0, 0, -22.5f)).glides({0, 17.5f, 0}).untouchable();
    start.zoomArea("firstRoomZoom", Spot(0, 9, -24), {20, 18, 2});

    const auto board = [&](std::string_view holder, std::string_view camera, float x) -> Prop& {
        Prop& face = scene.place(holder, {}, Spot(x, 14, -25.5f).facing(north));
        face.orient(Vec3::up, Vec3::right, Vec3::forward, towardsViewer).untouchable();
        face.closeUp(camera, {26, 26});
        return face;
    };
    Prop& left = board("puzzle1Holder", "camPuzzle1", -27);
    slideBoard(left, L::Slide1Layout, L::Slide1Anchors, L::Slide1Pieces);
    start.zoom("puzzle1Zoom");
    Prop& right = board("puzzle2Holder", "camPuzzle2", 27);
    slideBoard(right, L::Slide2Layout, L::Slide2Anchors, L::Slide2Pieces);
    right.place("puzzle2Hider", block({24, 26, 1.5f}, theme().stone), Spot(0, -13, -1.5f)).glides({0, 26, 0}).touch();
    start.zoom("puzzle2Zoom");
    scene.via("camPuzzle1Action", {-6, 14, -54}, {27, 14, -25});
    scene.via("camPuzzle2Action", {0, 12, -50}, {0, 9, -22});
    pots(scene, start, {{"pot2", {-12, 0, -40}}, {"pot3", {13, 0, -44}}});
    // The mine's yard before the shed: a spur of rail runs out of the door to its buffer, where the carts were tipped,
    // with split slate stacked on one side and the stores' crates on the other.
    Shape slates;
    for (int i = 0; i < 5; ++i)
        slates += box({6 - 0.4f * float(i), 0.5f, 3.2f}, i % 2 ? theme().stone : theme().rock, 0.08f)
                      .yawed(float(i % 3) * 4 - 4)
                      .at(0, 0.25f + 0.55f * float(i), 0);
    scene.decorate(buildings::rails({{0, 0, -23}, {0, 0, -43}}, Gauge) +
                       box({Gauge + 2, 1.2f, 1}, episode3::Verdigris, 0.1f).at(0, 1.4f, -44) +
                       block({1.4f, 1.6f, 1.4f}, theme().trim).at(-3, 0, -44) +
                       block({1.4f, 1.6f, 1.4f}, theme().trim).at(3, 0, -44) + slates.at(-9, 0, -30) +
                       slates.yawed(80).at(-15, 0, -27) + episode3::snowHeap(5, 1.6f, 60).at(-7, 0, -36) +
                       buildings::crate(3.6f).yawed(12).at(9, 0, -30) +
                       buildings::crate(3).yawed(-20).at(10, 3.6f, -30) +
                       buildings::crate(3.2f).yawed(30).at(13.5f, 0, -33) + buildings::barrel().at(6, 0, -35),
                   {});
    return start;
}

/// The shed, where the cart waits on its turning track, the lever of the start track on the left wall and that of
/// the big door on the right.
View& buildShed(Scene& scene) {
    View& look = scene.view("camCartLook", {0, 0, -18}, {0, 4, 4});
    scene.decorate(episode3::wall(90, 24, 3).yawed(90).at(-16, 0, 20) +
                   episode3::wall(90, 24, 3).yawed(90).at(16, 0, 20));
    Prop& parent = scene.place("startRoParent", {}, Spot(Line[0])).untouchable();
    (void)parent;
    Prop& turn = scene.place("roPlatformStart",
                             prism(24, 8, 1, episode3::Verdigris.shaded(0.7f)).at(0, -1) +
                                 buildings::rails({{0, 0, -8}, {0, 0, 8}}, Gauge),
                             Spot(Line[0]).facing(-60));
    turn.orient(Vec3::forward, Vec3::up).untouchable();
    const Spot seat = Spot(Line[0] + Vec3{0, CartSeat, 0}).facing(-60);
    Prop& cart = scene.place(
        "cart", block({7, 4, 10}, theme().wood) + box({7.4f, 0.6f, 10.4f}, episode3::Verdigris, 0.1f).at(0, 4),
        seat.moved(0, -CartSeat + 0.6f, 0));
    cart.untouchable();
    cart.place("wheels1",
               disc(1.4f, 0.6f, theme().metal).yawed(90).at(3.8f, 0.8f, 3) +
                   disc(1.4f, 0.6f, theme().metal).yawed(90).at(-3.8f, 0.8f, 3),
               {});
    cart.place("wheels2",
               disc(1.4f, 0.6f, theme().metal).yawed(90).at(3.8f, 0.8f, -3) +
                   disc(1.4f, 0.6f, theme().metal).yawed(90).at(-3.8f, 0.8f, -3),
               {});
    View& inCart = scene.view("camCart", seat.moved(0, View::EyeHeight - 4, -3).tilted(8));
    // The drive lever stands at the cart's front edge and leans back towards the seat at rest, forward of that to drive
    // on and further back to back up. Leaning so, its grip swings more across the sight line from the eye than along
    // it, and the finger sees it go alike either way. The finger holds the grip on its near side: how far that point is
    // seen to go for a turn of the lever, against the reach of a pointer unit there (along the lever's crosswise axis,
    // which is seen whole), sets the swing at rest. Pushed forward the grip comes round towards the eye and is seen to
    // go less far for each degree, and pulled back it is seen to go further: so the lever turns by the angle at which
    // its grip is seen as far from rest as the finger has gone, and stays under the finger all the way.
    constexpr float DriveArm = 3.2f, DriveLean = 20, GripRadius = 0.85f, HeldAt = (DriveArm + GripRadius) / 2;
    const Spot drivePivot = Spot(0, 4.2f, 5.4f).tilted(-DriveLean);
    const Pose eye = inCart.camera().world(), pivot = cart.world(drivePivot);
    const Vec3 grip = cart.world(drivePivot.moved(0, HeldAt, 0)).position;
    const Vec3 held = grip + normalized(eye.position - grip) * 0.5f;
    const Vec3 seen = eye.inverse() * held;
    const Vec3 way = eye.rotation.inverse() * cross(pivot.rotation * Vec3::right, held - pivot.position);
    const float seenPerRadian = length(way.xy() - seen.xy() * (way.z / seen.z));
    const float reach = inCart.fingerTravel(0.8f, inCart.local(Spot(Pose{held, pivot.rotation})), Vec3::right);
    const float driveSwing = std::min(degrees(reach / seenPerRadian), 120.0f);
    const auto turnBy = [](float angle) { return Quat::angleAxis(angle, Vec3::right); };
    // How high on the screen the held point is seen with the lever turned from rest by this angle.
    const auto seenHeight = [=](float angle) {
        const Vec3 at =
            pivot.position + pivot.rotation * (turnBy(angle) * (pivot.rotation.inverse() * (held - pivot.position)));
        const Vec3 fromEye = eye.inverse() * at;
        return fromEye.y / fromEye.z;
    };
    constexpr float Probe = 0.5f;
    const float heightPerValue = (seenHeight(Probe) - seenHeight(-Probe)) / (2 * Probe) * driveSwing;
    // The lever turns on an axle across the cart's front, and is touched where it is drawn, rod and grip, so that
    // the finger is held at the middle of what it touches, below the grip.
    cart.decorate(prism(12, 0.55f, 1.6f, theme().metal, 0.1f).at(0, -0.8f, 0).rolled(90), drivePivot);
    Prop& drive =
        cart.place("cartControl", rod({}, {0, DriveArm, 0}, 0.22f, theme().metal) + props::leverGrip().at(0, DriveArm),
                   drivePivot);
    drive
        .moves([=](float value) {
            // The angle at which the held point stands where the finger has taken it, found by halving.
            const float wanted = seenHeight(0) + heightPerValue * (value - 0.5f);
            const float farthest = 0.75f * driveSwing;
            float low = -farthest, high = farthest;
            for (int i = 0; i < 40; ++i) {
                const float middle = (low + high) / 2;
                ((seenHeight(middle) - wanted) * heightPerValue < 0 ? low : high) = middle;
            }
            return Spot(Pose{Vec3{}, turnBy((low + high) / 2)});
        })
        .touchShape();
    drive.from(inCart);
    // Touched on the sheet alone, whose box, tilted with it, would reach under the lever beside it.
    cart.place("note1", props::note(), Spot(-2.2f, 4.4f, 4.2f).tilted(60)).untouchable().touchShape().from(inCart);
    look.zoomArea("cartEnterZoom", seat.moved(0, 2, 0), {8, 6, 10});

    const auto wallLever = [&](std::string_view holder, std::string_view lever, std::string_view camera,
                               float side) -> View& {
        const Spot at = Spot(side * 15, 6, 14).facing(side < 0 ? west : east);
        Prop& post = scene.place(holder, plate(5, 8, 0.6f, theme().panel, 0.1f), at);
        post.untouchable();
        View& view = post.closeUp(camera, {10, 12});
        rockerLever(post, view, lever, Spot(0, -1, -0.6f), 3, 0.8f, Vec3::back);
        return view;
    };
    // Each lever's plate says what it works: the left one turns the track under the cart, the right one lifts the
    // shed's door ahead.
    const auto sign = [&](std::string_view holder, const Shape& shape) {
        scene[holder].decorate(block({3.4f, 2.4f, 0.3f}, episode3::Brass).at(0, 4.6f, -0.4f) +
                               shape.at(0, 4.6f, -0.6f));
    };
    View& left = wallLever("startHolder2", "leverStartRotator2", "camCartLeft", -1);
    View& right = wallLever("startHolder1", "leverStartRotator", "camCartRight", 1);
    sign("startHolder2", glyphs::turnArrow(true, theme().panel).scaled(1.8f));
    sign("startHolder1", glyphs::hollowSquare(theme().panel).scaled({1.1f, 1.7f, 1}).at(-0.6f, 0) +
                             glyphs::arrow(theme().panel).scaled(1.3f).at(0.8f, 0));
    look.zoomArea("cartLeftZoom", Spot(-15, 6, 14), {4, 10, 8});
    look.zoomArea("cartRightZoom", Spot(15, 6, 14), {4, 10, 8});
    inCart.zoomArea("startBack1Zoom", Spot(0, 8, -19), {14, 12, 2});
    inCart.zoomArea("startBack2Zoom", Spot(14, 6, 6), {2, 8, 10});
    inCart.zoomArea("startBack3Zoom", Spot(-14, 6, 6), {2, 8, 10});
    (void)left;
    (void)right;
    scene.decorate(episode3::wall(12, 24, 3).at(-14, 0, DoorZ) + episode3::wall(12, 24, 3).at(14, 0, DoorZ));
    scene.place("doorBig1", props::door(16, 20), Spot(0, 0, DoorZ)).glides({0, 19.5f, 0}).untouchable();
    scene.unseen({"Plane", "Cube", "Cylinder", "house", "noteBlocker"});
    pots(scene, look, {{"pot5", {-10, 0, -8}}});
    return inCart;
}

/// The trestle over the gorge, whose planks fall under the cart and whose rails drop it into the lower gallery.
void buildTrestle(Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        const float z = HingeZ + 6 + 14 * float(i);
        // The deck is knocked away as the trestle breaks, and is well below the cart by the time the cart drops after
        // its rails: the planks go fastest at first and come to rest on the gorge's floor.
        scene.place(numbered("plankBridge", i + 1), box({12, 1, 12}, theme().wood, 0.1f), Spot(0, -1, z))
            .moves([](float v) {
                const float left = 1 - v;
                return Spot(0, -50 * (1 - left * left * left), 0).tilted(40 * v);
            })
            .untouchable();
        scene.decorate(box({1, 30, 1}, theme().wood, 0.1f), Spot(-6, -31, z));
        scene.decorate(box({1, 30, 1}, theme().wood, 0.1f), Spot(6, -31, z));
    }
    Prop& drop =
        scene.place("tracksDrop", buildings::rails({{0, 0, 0}, {0, 0, DropLength}}, Gauge), Spot(0, 0, HingeZ));
    drop.swings(DropAngle, Vec3::right).untouchable();
    drop.place("tracksDrop2", box({Gauge + 1, 0.4f, 1}, theme().metal, 0.05f), Spot(0, 0, DropLength)).untouchable();
    Prop& snow = scene.attach("T3SnowDrop", {}, Spot(0, 10, HingeZ + 28));
    snow.object().add<ParticleSystem>(episode3::snowDrop(30, 3));
}

/// The door of dials across the lower gallery, and beyond it the platform that sinks into the old workings.
void buildLowerGallery(Scene& scene, View& inCart) {
    // Opened, the door sinks into a slot across the gallery's floor, its key and all, and the cart runs on over it:
    // a door lifted over the rails would hang its spent board in the air before whoever looks back at it.
    constexpr float Sunk = 31;
    Prop& door = scene.place("puzzleDoor1", props::door(24, 22), Spot(0, Gallery, PuzzleDoorZ));
    door.glides({0, -Sunk, 0}).untouchable();
    const Shape sill = box({26, 0.3f, 0.6f}, theme().metal, 0.05f);
    scene.decorate(sill.at(0, 0, -1.7f) + sill.at(0, 0, 1.7f), Spot(0, Gallery, PuzzleDoorZ));
    Prop& face = door.place("pDoorBase", {}, Spot(0, 11, -0.6f));
    face.untouchable();
    dialBoard(face, L::Rot1Dials, L::Rot1Buttons, L::rot1Targets);
    face.closeUp("camPuzzleDoor1", {34, 32}, Spot(0, 4.5f, 0).tilted(28));
    inCart.zoomArea("bigDoor1Zoom", Spot(0, Gallery + 11, PuzzleDoorZ - 1), {24, 22, 2});

    // The sinking floor fills a pit in the gallery, with the cart's rails across it; down in the pit a shelf on the
    // left keeps a page, and a lever on the right sends the floor back up.
    constexpr float PitLength = SecretTo - SecretFrom, PitHalfWidth = 8;
    const float pitMiddle = (SecretFrom + SecretTo) / 2, pitFloor = Gallery - SecretDepth - 2;
    Prop& secret = scene.place("platformDownSecret",
                               box({10, 2, PitLength - 1}, theme().trim, 0.2f).at(0, -1) +
                                   buildings::rails({{0, 0.05f, -PitLength / 2}, {0, 0.05f, PitLength / 2}}, Gauge),
                               Spot(0, Gallery, pitMiddle));
    secret.glides({0, -SecretDepth, 0}).untouchable();
    for (float side : {-1.0f, 1.0f})
        scene.decorate(box({36 / 2 - PitHalfWidth, 4, PitLength}, theme().rock, 0.2f) +
                           box({2, SecretDepth + 2, PitLength}, theme().stone, 0.2f)
                               .at(side * -(18 - PitHalfWidth) / 2 + side * 0, -SecretDepth / 2 + 1, 0),
                       Spot(side * (PitHalfWidth + (18 - PitHalfWidth) / 2), Gallery - 2, pitMiddle));
    scene.decorate(box({PitHalfWidth * 2, 2, PitLength}, theme().rock, 0.2f), Spot(0, pitFloor - 1, pitMiddle));
    // The workings' mark, a copper eye on the gallery's wall, which only those who look aside see.
    const auto eye = [](float size) {
        return disc(1.2f * size, 0.3f, episode3::Brass) + ring(1.4f * size, 2 * size, 0.3f, episode3::Verdigris);
    };
    Prop& hint = scene.place("secretHint", eye(1), Spot(-18.5f, Gallery + 9, SecretFrom + 30).facing(east));
    hint.untouchable();
    // Ahead of the floor, a builders' stone faces the cart as it stops there: the same eye, and under it that it is
    // to be looked for on the left and watched a while.
    constexpr float SteleWidth = 5, SteleHeight = 10, FaceY = 0.8f + SteleHeight * 0.55f;
    scene.decorate(episode3::stele(SteleWidth, SteleHeight) + eye(0.7f).at(0, FaceY + 1.5f, -0.7f) +
                       glyphs::arrow(episode3::Brass).rolled(-90).scaled(1.5f).at(-0.9f, FaceY - 1.6f, -0.75f) +
                       glyphs::symbol(8, episode3::Brass).scaled(1.5f).at(1.1f, FaceY - 1.6f, -0.75f),
                   Spot(onLine(SecretTo + 22) + Vec3{8, 0, 0}).seenFrom(onLine(SecretTo - 4)));
    const float shelf = Gallery - SecretDepth + 3;
    scene.decorate(box({2.5f, 0.8f, 5}, theme().trim, 0.1f), Spot(-PitHalfWidth + 1.25f, shelf - 0.4f, SecretFrom + 8));
    scene.place("note3", props::note(), Spot(-PitHalfWidth + 1.4f, shelf + 0.1f, SecretFrom + 8).tilted(70))
        .from(inCart);
    scene.decorate(box({2.5f, 0.8f, 4}, theme().trim, 0.1f), Spot(PitHalfWidth - 1.25f, shelf - 0.4f, SecretFrom + 8));
    Prop& holder = scene.place("platforms2Holder", {}, Spot(0, 0, 0));
    holder.untouchable();
    Prop& lever =
        holder.place("goBackUpLever", props::leverArm(3) + props::leverGrip().at(0, 3),
                     Spot(PitHalfWidth - 1.25f, shelf, SecretFrom + 8).turned(Quat::angleAxis(-30, Vec3::right)));
    lever.swings(60, Vec3::right).touch({3, 4, 3}, {0, 2, 0});
    lever.from(inCart);
}
/// The first temple on its terrace to the left of the first dock, with the handles of the two turning tracks at the
/// terrace's edge.
void buildFirstTemple(Scene& scene, View& inCart) {
    const Vec3 dock = Line[14];
    // The terrace lies at the cliff's foot, up a flight of slate steps from the dock.
    const Vec3 terraceLevel = dock + Vec3{0, -Gallery, 0};
    scene.decorate(buildings::stairs(8, -Gallery, 30), Spot(dock + Vec3{-12, 0, -6}).facing(west));
    scene.via("camTopPlatformVia1", dock + Vec3{-16, 30, -6}, dock + Vec3{-44, 30, 4});
    // Halfway up the flight, looking up it to the terrace's edge.
    scene.via("camTopPlatformViaUp", dock + Vec3{-16, 12, -6}, dock + Vec3{-44, 26, -4});
    // From the head of the stair the terrace shows the temple's door on the left and the tracks' console on the right.
    View& terrace = scene.view("camTopPlatformVia2", terraceLevel + Vec3{-55, 0, -28}, terraceLevel + Vec3{-57, 6, 20});
    inCart.zoomArea("firstPlatformZoom", Spot(dock + Vec3{-14, 6, -6}), {6, 12, 10});
    terrace.zoomArea("backToCartZoom", Spot(dock + Vec3{-12, 4, -6}), {8, 8, 10});

    turningTrack(scene, "roPlatform1", Line[15], L::MainLineStop1);
    turningTrack(scene, "roPlatform2", Line[19], L::MainLineStop2);
    const Spot consoleAt = Spot(terraceLevel + Vec3{-36, 3, 6}).facing(east);
    // The console is the sloping top of a slate pier that rises from deep in the cutting's side, so that it is seen to
    // stand on something at the terrace's edge over the drop to the tracks.
    scene.decorate(block({14, 1 - Gallery, 4}, theme().trim), consoleAt.moved(0, -3 + Gallery, 1));
    Prop& console = scene.place("platform1Holder", plate(12, 7, 0.6f, theme().panel, 0.1f), consoleAt.tilted(30));
    console.untouchable();
    View& rotators = console.closeUp("camFirstRotators", {14, 10});
    rockerLever(console, rotators, "rotatorPlatform1", Spot(-3, -1, -0.6f), 2.6f, 0.8f, Vec3::back);
    rockerLever(console, rotators, "rotatorPlatform2", Spot(3, -1, -0.6f), 2.6f, 0.8f, Vec3::back);
    terrace.zoomArea("leftRotatorsTopZoom", Spot(terraceLevel + Vec3{-36, 3, 6}), {12, 8, 4});

    // Branch A runs off to the right of the first turning track, to the old loading bay, where a crock by the buffers
    // keeps the second note.
    const std::vector<Vec3> a = branch(Line[15], 5, 26);
    scene.decorate(railsClearOf(a, {Line[15]}));
    const float spur = distance(a.front(), a.back()) + 30;
    scene.decorate(box({16, 30, spur}, theme().rock, 0.2f),
                   Spot(a.front() + heading(BranchHeading) * (spur / 2) + Vec3{0, -15, 0}).facing(BranchHeading));
    scene.decorate(block({3, 4, 16}, theme().wood).at(0, 0, 0),
                   Spot(a.back() + heading(BranchHeading) * 22).facing(BranchHeading + 90));
    // The note stands loose on the crock's floor, hidden by its wall, and stays standing there when the wall flies off
    // round it; it is touched only where it is seen, and not by a box that would reach out over the crock.
    Prop& crock = props::potHolding(
        scene, "pot18", Spot(a.back() + heading(BranchHeading) * 18 + heading(BranchHeading - 90) * 4), "note2");
    crock.from(inCart);
    crock.place("note2", props::note(), Spot(0, 1.2f, 0).tilted(-12)).from(inCart).untouchable().touchShape();
    // The bay itself: a slate loading platform on the right of the rails, with what was left on it, and a wall of slabs
    // behind the buffers where the spur ends in the rock.
    const Spot bay = Spot(a.back()).facing(BranchHeading);
    scene.decorate(buildings::platform(10, 44, 3.4f).at(11, 3.4f, 2) + buildings::crate(4).at(12, 3.4f, -8) +
                       buildings::crate(3).yawed(20).at(13.5f, 7.4f, -8.5f) + buildings::crate(4).at(10, 3.4f, 10) +
                       buildings::barrel().scaled(0.7f).at(13, 3.4f, 2) +
                       episode3::winch(4).yawed(-90).at(11, 3.4f, 18) + episode3::wall(40, 16).at(0, 0, 32) +
                       episode3::drumTower(4, 22).at(-20, 0, 31) + episode3::drumTower(4, 22).at(20, 0, 31) +
                       episode3::drift(10, 3).at(-9, 0, 26) + episode3::drift(8, 5).at(-12, 0, 6) +
                       episode3::fir(2).scaled(1.4f).at(-24, 0, 20) + episode3::fir(4).scaled(1.2f).at(-28, 0, -6),
                   bay);

    const Vec3 front = terraceLevel + Vec3{-80, 0, 10};
    const Spot door = Spot(front).facing(west);
    constexpr float Depth = 46;
    hall(scene, door, 70, Depth, 10, 14);
    View& temple = scene.view("camTemple1", front + Vec3{30, 0, 0}, front + Vec3{0, 8, 0});
    terrace.zoom("templeZoom", front + Vec3{20, 0, 0});
    Prop& doorway = scene.place("empDoor1", {}, door);
    doorway.untouchable();
    // The slab is pushed down into its footing.
    doorway.place("doorTemple", props::door(10, 14), {}).slides({0, -13.5f, 0}).touch().from(temple);
    View& inside = scene.view("camTemple1Inside", door.moved(0, 0, 4).position, door.moved(0, 9, Depth).position);
    // Behind the slab, so that the slab takes the touches until it is down.
    temple.zoomArea("templeZoomInside", door.moved(0, 7, 3), {10, 14, 2});

    // On the back wall, the two boards of dials either side of the altar.
    const Spot leftFace = door.moved(-22, 10, Depth - 2.5f), rightFace = door.moved(22, 10, Depth - 2.5f);
    Prop& leftBoard = scene.place("templePuzzleHolder1", {}, leftFace);
    leftBoard.untouchable();
    dialBoard(leftBoard, L::Rot2Dials, L::Rot2Buttons, L::rot2Targets);
    leftBoard.closeUp("camTemplePuzzle1", {28, 34}, Spot(0, 4, 0));
    inside.zoomArea("temple1InsideLeftZoom", leftFace, {20, 20, 2});

    Prop& rightBoard = scene.place("templePuzzleHolder2", {}, rightFace);
    rightBoard.untouchable();
    dialBoard(rightBoard, L::Rot3Dials, L::Rot3Buttons, L::rot3Targets);
    // The slab that hides the board rises clear of the key over the board as well.
    rightBoard.place("temple1p2Blocker", block({22, 36, 1.5f}, theme().stone), Spot(0, -17, -1.5f))
        .glides({0, 46, 0})
        .touch();
    rightBoard.closeUp("camRightTemple1", {30, 40}, Spot(0, 6.5f, 0));
    inside.zoomArea("temple1InsideRightZoom", rightFace, {20, 20, 2});

    // The key in its copper case on the altar under the back wall.
    const Spot altar = door.moved(0, 0, Depth - 10);
    scene.decorate(block({6, 6, 4}, theme().trim), altar);
    Prop& holder = scene.place("empHandleHolder", {}, altar.moved(0, 6, 0));
    holder.untouchable();
    Prop& base = holder.place("handleBase", box({5, 0.6f, 3}, episode3::Brass, 0.1f));
    base.untouchable();
    base.place("handleDoor1", box({2.4f, 3, 3}, episode3::Verdigris, 0.1f), Spot(-1.25f, 0.6f, 0))
        .glides({-2.4f, 0, 0})
        .untouchable();
    base.place("handleDoor2", box({2.4f, 3, 3}, episode3::Verdigris, 0.1f), Spot(1.25f, 0.6f, 0))
        .glides({2.4f, 0, 0})
        .untouchable();
    scene.place("portalKeyPickup", props::portalKey(), altar.moved(0, 7.5f, 0)).item(L::itemKinds[L::Items::Key]);
    View& keyView = scene.view("camTemple1IItem", altar.moved(0, 12, -12).tilted(25));
    scene["portalKeyPickup"].from(keyView);
    inside.zoomArea("temple1InsideMidZoom", altar.moved(0, 5, 0), {6, 10, 4});
    scene.via("camActionItem", altar.moved(0, 11, -14).position, altar.moved(0, 6, 0).position);
    pots(scene, inside, {{"pot6", door.moved(-12, 0, 10).position}, {"pot7", door.moved(14, 0, 8).position}});
}

/// A length of rails in a pit, that a handle on the gallery's wall cranks up into the gap in the line.
void buildRisingTrack(Scene& scene, View& inCart, std::string_view holder, std::string_view handle,
                      std::string_view track, std::string_view camera, std::string_view zoom, float gapZ) {
    Prop& rails = scene.place(
        track, box({10, 1.5f, 28}, theme().trim, 0.2f) + buildings::rails({{0, 0.8f, -14}, {0, 0.8f, 14}}, Gauge),
        Spot(onLine(gapZ, Gallery - 20.8f)));
    rails.glides({0, 20, 0}).untouchable();
    const Spot at = Spot(onLine(gapZ - 20, Gallery + 6) + Vec3{-14, 0, 0}).facing(west);
    Prop& post = scene.place(holder, plate(5, 10, 0.6f, theme().panel, 0.1f), at);
    post.untouchable();
    post.closeUp(camera, {10, 14});
    const float travel = std::min(post.fingerTravel(0.8f, Spot(0, -2, -0.6f)), 7.0f);
    post.place(handle, props::handle({0, travel}), Spot(0, -3.5f, -0.6f));
    // The handle's groove, and beside it the signs that it is pushed up: the track rises while it is held there.
    post.decorate(props::groove({0, travel}, 2), Spot(0, -3.5f, -0.62f));
    for (const float y : {-0.6f, 0.6f, 1.8f})
        post.decorate(glyphs::chevron(theme().ink).scaled(0.7f), Spot(1.8f, y, -0.64f));
    inCart.zoomArea(zoom, at, {5, 12, 5});
}
/// The second temple beside the second dock: its gate with a lever on either side, its board of blocks with the turning
/// bar, and the ladders that rise to the gallery over the yard.
void buildSecondTemple(Scene& scene, View& inCart) {
    const Vec3 dock = Line[38];
    const Vec3 front = dock + Vec3{40, 0, 0};
    const Spot entrance = Spot(front).facing(east);
    constexpr float Depth = 46;
    hall(scene, entrance, 56, Depth, 12, 15);
    View& door = scene.view("camTemple2Door", front + Vec3{-42, 0, 0}, front + Vec3{0, 8, 0});
    inCart.zoomArea("temple2OutZoom", Spot(dock + Vec3{14, 6, 0}), {6, 12, 10});
    Prop& gate = scene.place("gateTemple2", props::door(12, 15), entrance);
    gate.glides({0, 14.5f, 0}).untouchable();
    for (auto [name, side] : {std::pair{"lever1Gate1", 1.0f}, std::pair{"lever2Gate1", -1.0f}}) {
        // Out past the gateway's drum towers, so that the towers hide neither lever from the door's view.
        const Spot pivot(side * 14.5f, 5, -4);
        gate.decorate(block({2, 6, 2}, theme().trim), pivot.moved(0, -6, 0.5f));
        const float swing = std::min(door.fingerSwing(0.8f, 4, door.local(gate.world(pivot))), 90.0f);
        gate.place(name, props::leverArm(4) + props::leverGrip().at(0, 4), pivot)
            .swings(swing, side < 0 ? Vec3::back : Vec3::forward)
            .touch({3, 5, 3}, {0, 2.5f, 0})
            .from(door);
    }
    // A little to the right of the door, so that the way straight out to the lookout passes through the doorway.
    View& hallView =
        scene.view("camTemple2In", entrance.moved(5.3f, 0, 4).position, entrance.moved(2, 9, Depth).position);
    door.zoomArea("temple2InZoom", entrance.moved(0, 7, 0), {12, 15, 3});

    const Spot face = entrance.moved(-12, 13, Depth - 2.5f);
    Prop& board = scene.place("puzzle3SquareHolder", {}, face);
    board.orient(Vec3::up, Vec3::right, Vec3::forward, towardsViewer).untouchable();
    board.closeUp("camTemple2Puzzle", {26, 26});
    slideBoard(board, L::Slide3Layout, L::Slide3Anchors, L::Slide3Pieces, "puzzle3RotatingPlaster");
    hallView.zoomArea("temple2PuzzleZoom", face, {24, 24, 2});

    const Spot wall = entrance.moved(14, 0, Depth - 2.5f);
    scene.place("ladderDoor1", props::door(5, 10), wall.moved(-2.5f, 0, 0)).glides({-5, 0, 0}).untouchable();
    scene.place("ladderDoor2", props::door(5, 10), wall.moved(2.5f, 0, 0)).glides({5, 0, 0}).untouchable();
    scene.place("laddersRise", box({4, 30, 1}, theme().wood, 0.1f), wall.moved(0, -30, -1))
        .glides({0, 30, 0})
        .untouchable();
    hallView.zoomArea("temple2LaddersZoom", wall.moved(0, 6, 0), {10, 12, 3});
    scene.via("camTemple2Action", entrance.moved(-2, 13, 16).position, wall.moved(0, 8, 0).position);
    // At the ladders' foot, and then up them.
    scene.via("camLaddersVia1", wall.moved(0, 11, -9).position, wall.moved(0, 16, 0).position);
    scene.via("camLaddersVia2", wall.moved(0, 14, -6).position, wall.moved(0, 30, 4).position);
    pots(scene, hallView,
         {{"pot8", entrance.moved(-14, 0, 10).position}, {"pot9", entrance.moved(16, 0, 14).position}});
}

/// The yard of turning tracks, seen from the lookout on the cutting's rim. Each track's handle stands on the lookout's
/// edge in line with its track; the fifth is missing, and its socket waits for the handle from the gate house.
void buildYard(Scene& scene) {
    // The handles are short and low on the lookout's edge, so that the tracks in the yard beyond stay in sight over
    // them.
    constexpr float YardArm = 2, YardPost = 1.2f, YardGrip = 0.7f, YardLookAbove = 8, YardReach = 10.5f;
    const Vec3 eye = LookoutGround + Vec3{0, View::EyeHeight, 0};
    scene.decorate(buildings::platform(24, 60, LookoutHeight + 4) +
                       episode3::drumTower(4, LookoutHeight + 10).at(-12, -4, -30) +
                       episode3::drumTower(4, LookoutHeight + 10).at(-12, -4, 30),
                   Spot(LookoutGround));
    scene.via("camPlatforms2Via1", Line[43] + Vec3{40, 30, -40}, Line[45]);
    scene.via("camPlatforms2Via2", eye + Vec3{30, 10, -20}, Line[45]);
    View& yard = scene.view("camPlatforms2", Spot(eye).lookingAt(Line[45] + Vec3{0, YardLookAbove, 0}));
    turningTrack(scene, "ro2Platform1", Line[39], 1);
    turningTrack(scene, "ro2Platform2", Line[43], 1);
    turningTrack(scene, "ro2Platform4", Line[47], 5);
    turningTrack(scene, "ro2Platform5", Line[52], 0);
    const std::vector<Vec3> b = branch(Line[43], 13, 26);
    turningTrack(scene, "ro2Platform3", b[5], 1, BranchHeading);
    const std::array<Vec3, 5> tracks{Line[39], Line[43], b[5], Line[47], Line[52]};
    // Beyond each turning track, away from the lookout, a tall slate post under a copper cap marks where it lies in the
    // yard, so that each is found at a glance from the lookout in line with its handle.
    for (const Vec3& track : tracks) {
        const Vec3 away = normalized(Vec3{track.x - LookoutGround.x, 0, track.z - LookoutGround.z});
        scene.decorate(layered(block({2.4f, 10, 2.4f}, theme().stone), 1, 60) +
                           episode3::copperBand(2.5f).at(0, 8.6f, -1.25f) +
                           prism(4, 2, 1.4f, episode3::Verdigris).at(0, 10),
                       Spot(track + away * 11).seenFrom(LookoutGround));
    }
    // The yard is floored with slate along the line and the branch, and the yard's stores stand about between them.
    const float branchLength = distance(Line[43], b[7]);
    scene.decorate(buildings::paving(40, Line[52].z - Line[39].z + 40).at(0, 0.1f - buildings::FloorTop, 0),
                   Spot(onLine((Line[39].z + Line[52].z) / 2, Gallery)));
    scene.decorate(buildings::paving(24, branchLength).at(0, 0.08f - buildings::FloorTop, branchLength / 2) +
                       buildings::crate(4).at(-16, 0, branchLength * 0.3f) +
                       buildings::crate(4).yawed(30).at(-15, 0, branchLength * 0.3f + 5) +
                       buildings::barrel().scaled(0.7f).at(16, 0, branchLength * 0.5f) +
                       episode3::winch(4).at(-16, 0, branchLength * 0.7f),
                   Spot(Line[43]).facing(BranchHeading));
    Prop& holder = scene["platforms2Holder"];
    for (int i = 0; i < 5; ++i) {
        const Vec3 toward = normalized(tracks[std::size_t(i)] - eye);
        const Vec3 ground{toward.x, 0, toward.z};
        const Spot at =
            Spot(eye + normalized(ground) * YardReach + Vec3{0, -View::EyeHeight + YardPost, 0}).seenFrom(eye);
        Prop& lever = rockerLever(holder, yard, numbered("platforms2rotator", i + 1), at, YardArm, 0.8f, Vec3::back,
                                  YardPost, YardGrip);
        lever.from(yard);
        if (i == 0) lever.place("handlePiecePlaceTo", {}, Spot(0, YardArm, 0)).untouchable();
        if (i == 4) {
            scene.place("handlePlace", props::socket(polygon(6, 0.9f)), at.moved(0, -0.8f, -1.1f)).from(yard);
            scene.place("rightThing", box({0.6f, 1.6f, 0.6f}, theme().stone, 0.1f), at.moved(0, -0.5f, 0))
                .untouchable();
        }
    }
    pots(scene, yard, {{"pot13", eye + Vec3{6, -View::EyeHeight, -12}}});
}

/// The gate house at the end of branch B: its great door stands open under its portcullis, and inside, a copper case
/// that a handle opens keeps the handle that the yard lacks.
void buildGateHouse(Scene& scene, View& inCart) {
    const std::vector<Vec3> b = branch(Line[43], 13, 26);
    scene.decorate(railsClearOf(b, YardTracks));
    const Spot gate = Spot(b.back() + heading(BranchHeading) * 20).facing(BranchHeading);
    scene.decorate(episode3::wall(24, 28, 4).at(-20, 0, 0) + episode3::wall(24, 28, 4).at(20, 0, 0), gate);
    Prop& door = scene.place("doorBig2", props::door(16, 22), gate.moved(0, 0, 0.5f));
    door.glides({0, 21.5f, 0}).untouchable();
    Prop& face = door.place("bigGate2Holder", plate(10, 8, 0.4f, theme().panel, 0.1f), Spot(0, 11, -0.6f));
    face.untouchable();
    // The builders' old lock on the door's face, long since jammed open: its studs and wheels no longer turn.
    int k = 0;
    for (const char* name : {"p4bTop1", "p4bTop2", "p4bTop3", "p4bBot1", "p4bBot2", "p4bBot3", "p4bLeft1", "p4bLeft2",
                             "p4bLeft3", "p4bRight1", "p4bRight2", "p4bRight3", "p4rotRight1", "p4rotRight2",
                             "p4rotRight3", "p4rotRight4", "p4rotLeft"}) {
        face.place(name, disc(0.45f, 0.3f, theme().stone),
                   Spot(-3.5f + float(k % 6) * 1.4f, 2.5f - float(k / 6) * 2, -0.3f))
            .untouchable();
        ++k;
    }
    scene.decorate(box({48, 30, 64}, theme().rock, 0.2f), gate.moved(0, -15, 18));
    // Beside the cart and back from the gate, so that the whole gateway is seen, level, with the room through it.
    View& outside = scene.view("camBigGate2", gate.moved(7, 0, -30).position, gate.moved(0, 11, 0).position);
    inCart.zoomArea("bigGateOutZoom", gate.moved(0, 10, -8), {16, 20, 4});

    Prop& port = scene.place("gatePortOut", box({16, 2, 2}, theme().metal, 0.1f), gate.moved(0, 24, -1));
    port.glides({0, -20, 0}).untouchable();
    Prop& plan = port.place("puzzle4Holder", {}, Spot(0, 2, 0));
    plan.untouchable();
    for (int j = 1; j <= 16; ++j) plan.place(numbered("empPuzzle4_", j), {}, {}).untouchable();
    for (const char* name :
         {"empPuzzle4_s1", "empPuzzle4_s2", "empPuzzle4_s3", "empPuzzle1_s4", "puzzle4RotatingPlaster1",
          "puzzle4RotatingPlaster2", "puzzle4Mover1", "puzzle4Mover2", "puzzle4GoalMover"})
        plan.place(name, {}, {}).untouchable();

    const Spot inside = gate.moved(0, 0, 24);
    scene.via("camBigGateInsideVia", gate.moved(0, 12, -4).position, inside.moved(0, 6, 0).position);
    View& room = scene.view("camBigGateInside", inside.moved(0, View::EyeHeight - 2, -14).tilted(15));
    outside.zoomArea("bigGateInZoom", gate.moved(0, 10, 1), {16, 20, 2});
    const Spot stand = inside.moved(0, 4, 0);
    scene.decorate(block({8, 4, 5}, theme().trim), inside);
    Prop& holder = scene.place("empKeyHolder", {}, stand);
    holder.untouchable();
    Prop& base = holder.place("portalBase", box({6, 0.6f, 4}, episode3::Brass, 0.1f));
    base.untouchable();
    const float travel = std::min(room.fingerTravel(0.5f, room.local(stand), Vec3::left), 5.0f);
    base.place("handlePort1", box({3, 4, 4}, episode3::Verdigris, 0.1f), Spot(-1.55f, 0.6f, 0))
        .slides({-travel, 0, 0})
        .untouchable();
    base.place("handlePort2", box({3, 4, 4}, episode3::Verdigris, 0.1f), Spot(1.55f, 0.6f, 0))
        .slides({travel, 0, 0})
        .untouchable();
    holder.place("portalOpenHandle", props::handle({-travel, 0}), Spot(0, 5, -2.5f)).from(room);
    scene.place("item_handle", props::leverArm(2) + props::leverGrip().at(0, 2), stand.moved(0, 1.5f, 0).tilted(90))
        .item(L::itemKinds[L::Items::Handle])
        .touch({2, 2, 4}, {0, 1, 0})
        .from(room);
    pots(scene, room, {{"pot15", inside.moved(6, 0, 4).position}});
}

/// The elevator at the end of the line, its cage and lever, and at the top of its shaft the way to the portal.
void buildShaft(Scene& scene, View& inCart) {
    const Vec3 foot = Line[66] + Vec3{0, 0, 16};
    // The shaft's back wall rises to the cliff top, and its winding tower stands beside it.
    scene.decorate(episode3::wall(30, ShaftHeight, 4).at(0, 0, 14) +
                       episode3::drumTower(12, ShaftHeight + 20).at(-30, -20, 14),
                   Spot(foot));
    Prop& cage = scene.place(
        "elevator", block({14, 1, 14}, theme().trim) + box({14, 16, 0.6f}, episode3::Verdigris, 0.1f).at(0, 0, 7),
        Spot(foot));
    cage.glides({0, ShaftHeight, 0}).untouchable();
    Prop& lift = cage.place("empCamLift", {}, {});
    lift.untouchable();
    scene.via("camElevatorVia1", Line[66] + Vec3{0, 14, 0}, foot + Vec3{0, 8, 0});
    View& up = scene.view("camElevator", foot + Vec3{0, 0, -4}, foot + Vec3{0, 8, 10});
    inCart.zoomArea("elevatorZoom", Spot(foot + Vec3{0, 6, 0}), {12, 12, 4});
    Prop& holder = cage.place("leverElevatorHolder", plate(6, 5, 0.5f, theme().panel, 0.1f), Spot(1.5f, 7, 6.4f));
    holder.untouchable();
    rockerLever(holder, up, "leverElevator", Spot(0, -1, -0.5f), 2.6f, 0.8f, Vec3::forward).from(up);

    const Vec3 top = foot + Vec3{0, ShaftHeight, 0};
    View& out = scene.view("camElevatorOut", top + Vec3{0, 0, 20}, top + Vec3{0, 8, 60});
    up.zoomArea("beforePortZoom", Spot(top + Vec3{0, 8, 14}), {14, 10, 2});
    scene.decorate(buildings::platform(90, 120, 6), Spot(top + Vec3{0, -6, 60}));
    scene.via("camPortVia1", top + Vec3{6, 12, 34}, top + Vec3{0, 8, 80});
    scene.via("camPortVia2", top + Vec3{0, 12, 50}, top + Vec3{0, 8, 90});
    View& portal = scene.view("camPortal", top + Vec3{0, 0, 58}, top + Vec3{0, 9, 90});
    out.zoomArea("goPortZoom", Spot(top + Vec3{0, 2, 40}), {14, 4, 14});
    episode3::portal(portal, Spot(top + Vec3{0, 0, 90}).facing(north),
                     {.portal = "portalGate",
                      .energy = "zadnji",
                      .socket = "portalKeyPlace",
                      .placedKey = "portalKeyPlaced",
                      .through = "camFinish"});
    pots(scene, portal, {{"pot17", top + Vec3{-12, 0, 70}}, {"pot47", top + Vec3{-16, 0, 62}}});
}

} // namespace

template <>
void buildLevelScene<60>() {
    Scene scene(60, L::bindings, L::zooms, overcastMorning());
    buildLand(scene);
    buildStart(scene);
    View& inCart = buildShed(scene);
    buildTrestle(scene);
    buildLowerGallery(scene, inCart);
    buildFirstTemple(scene, inCart);
    buildRisingTrack(scene, inCart, "platform2Holder", "riserTrackHandle1", "risingPlatform1", "camRisingTrack1",
                     "firstRiserZoom", RiseGap1);
    buildSecondTemple(scene, inCart);
    buildYard(scene);
    buildGateHouse(scene, inCart);
    buildRisingTrack(scene, inCart, "platform2Holder2", "riserTrackHandle2", "risingPlatform2", "camRisingTrack2",
                     "secondRiserZoom", RiseGap2);
    buildShaft(scene, inCart);
    placeWaypoints(scene, "wp", 0, Line, {0, 0, 1});
    placeWaypoints(scene, "wpa", 1, branch(Line[15], 5, 26), heading(BranchHeading));
    placeWaypoints(scene, "wpb", 1, branch(Line[43], 13, 26), heading(BranchHeading));
    scene.finish();
}

} // namespace tolvane
