#include "levels/episode5/159/Scene159.h"

#include "scenery/Accent.h"
#include "scenery/Reveal.h"

#include <algorithm>
#include <string>

namespace tolvane::scene159 {
namespace {

using L = Level159;

/// The houses' frame: z runs south from the crossing, where the drawbridge turns, towards the three houses.
Spot houses() {
    return Spot(HouseIsle).facing(south);
}
/// Where each house stands, and the way the bridge turns to reach it.
constexpr float HouseX[] = {-28, 0, 28}, HouseZ[] = {34, 40, 34}, BridgeYaw[] = {-38, 0, 38};

/// A sliding board in its house: the tiles on their cells, the four lights of the push's direction, the push button and
/// the reset; beside it a plaque that shows where each numbered slider must end.
View& buildBoard(Scene& scene, std::string_view camera, int number, const Spot& at) {
    const L::HouseBoard board = number == 1 ? L::boardH1() : number == 2 ? L::boardH2() : L::boardH3();
    const std::string id = "H" + std::to_string(number);
    const int w = board.width;
    constexpr float Pitch = 2.2f;
    const float panel = Pitch * float(w) + 4.4f, plaque = 1.6f * float(w) + 1;
    Prop& frame = scene.place(id + "Frame", props::panel({panel, panel}), at);
    // The board's local y points into it, so that a tile on its way to another cell rises off it over the others.
    // Two hundred to a unit lifts a tile that trades cells high enough over the others to clear them all the way, even
    // over the last cell before it lands, where its lift is almost spent.
    frame.orient(Vec3::up, -towardsViewer).unit(200).untouchable();
    // The view takes in the board, the plaque to its right and what it frees under it.
    View& view = frame.closeUp(camera, {panel + plaque + 3.6f, panel + 9.4f}, Spot((plaque + 1.6f) / 2, -4.7f, 0));
    const float half = float(w - 1) / 2;
    const auto cellAt = [&](int c) {
        return Vec3{Pitch * (float(c % w) - half), Pitch * (half - float(c / w)), -0.1f};
    };
    int sliderSign = 0;
    std::vector<int> signOf(board.kinds.size(), 0);
    for (std::size_t t = 0; t < board.kinds.size(); ++t)
        if (board.kinds[t] == L::Slider) signOf[t] = ++sliderSign;
    for (std::size_t t = 0; t < board.kinds.size(); ++t) {
        const Vec3 cell = cellAt(int(t));
        frame.decorate(plate(rectangle(2, 2), 0.05f, theme().ink.shaded(0.7f), 0), cell + Vec3{0, 0, 0.02f});
        Shape tile;
        if (board.kinds[t] == L::Slider)
            tile = box({1.6f, 1.6f, 0.3f}, Shell, 0.06f).at(0, 0, 0.1f) +
                   glyphs::pips(signOf[t], SeaGreen).scaled(0.6f).at(0, 0, -0.07f);
        else if (board.kinds[t] == L::Loose)
            tile = box({1.6f, 1.6f, 0.3f}, Accent, 0.06f).at(0, 0, 0.1f) +
                   glyphs::dot(Shell).scaled(0.5f).at(0, 0, -0.07f);
        else
            // An empty cell is a small dark square flat on its bed, under the blocks that slide over it as the two
            // trade cells, and narrow, so that it clears its neighbours when it trades cells with a loose tile.
            tile = plate(rectangle(1, 1), 0.04f, SeaGreen.shaded(0.45f), 0.01f).at(0, 0, 0.3f);
        // A block is touched by its own shape, and an empty cell by its whole bed, flat under the blocks, so that where
        // one slides over another the finger takes the one seen.
        Prop& placed = frame.place(numbered(id + "Tile", int(t), w == 4 ? 2 : 1), tile, Spot(cell + Vec3{0, 0, -0.3f}));
        placed.from(view);
        if (board.kinds[t] == L::Gap)
            placed.touch({2, 2, 0.06f}, {0, 0, 0.28f});
        else
            placed.touchShape();
    }
    // The lights of the direction round the board: below it for the push down, then right, up and left.
    const Vec3 lightAt[] = {{0, -Pitch * (half + 1.3f), -0.1f},
                            {Pitch * (half + 1.3f), 0, -0.1f},
                            {0, Pitch * (half + 1.3f), -0.1f},
                            {-Pitch * (half + 1.3f), 0, -0.1f}};
    const float rolls[] = {180, 90, 0, -90};
    for (int p = 0; p < 4; ++p) {
        frame.place(numbered(id + "Highlight", p), glyphs::arrow(Brass).rolled(rolls[p]).scaled(0.9f), Spot(lightAt[p]))
            .untouchable();
        glowsWhen(frame, numbered(id + "Way", p), 0.5f, Spot(lightAt[p] + Vec3{0, 0, -0.2f}), litAt(board.lights, p),
                  Color::hex(0xfff0b0));
    }
    const Vec3 buttonAt{Pitch * (half + 1.3f), -Pitch * (half + 1.3f), -0.1f};
    Prop& buttonFrame = frame.place(id + "ButtonFrame", props::buttonFrame(0.6f), Spot(buttonAt));
    buttonFrame.untouchable();
    buttonFrame
        .place(id + "Button", props::button(0.6f, glyphs::chevron(Shell).rolled(90).scaled(0.5f)), Spot(0, 0, -0.05f))
        .from(view);
    const Vec3 resetAt{-Pitch * (half + 1.3f), -Pitch * (half + 1.3f), -0.1f};
    Prop& resetFrame = frame.place(id + "ResetFrame", props::buttonFrame(0.6f), Spot(resetAt));
    resetFrame.untouchable();
    resetFrame
        .place(id + "Reset", props::button(0.6f, glyphs::turnArrow(false, Shell).scaled(0.5f)), Spot(0, 0, -0.05f))
        .from(view);
    // The plaque of the sliders' cells.
    Shape figure = plate(rectangle(plaque, plaque), 0.1f, theme().panel, 0.05f);
    for (int c = 0; c < w * w; ++c) {
        const Vec3 cell{1.6f * (float(c % w) - half), 1.6f * (half - float(c / w)), -0.08f};
        figure += rim(rectangle(1.4f, 1.4f), 0.06f, 0.05f, Shell).at(cell);
    }
    for (std::size_t t = 0; t < board.kinds.size(); ++t) {
        if (board.correct[t] < 0) continue;
        const int c = board.correct[t];
        figure += glyphs::pips(signOf[t], Brass)
                      .scaled(0.5f)
                      .at(1.6f * (float(c % w) - half), 1.6f * (half - float(c / w)), -0.1f);
    }
    scene.decorate(figure, frame.world(Spot(panel / 2 + 0.8f + plaque / 2, 0, 0)));
    return view;
}

} // namespace

void buildHouses(Scene& scene) {
    const Spot base = houses();
    scene.decorate(taperedBlock({90, 4, 80}, 0.9f, Sandstone, 0.3f), base.moved(0, -3.6f, 18));
    View& arrival = scene.view("camSkyscraper", base.moved(0, 0, -24).position, base.moved(0, 8, 8).position);
    View& cross = scene.view("camSkyCross", base.moved(0, 0, -8).position, base.moved(0, 5, 16).position);
    arrival.zoom("zoomSkyCross", base.moved(0, 0.3f, -6).position);
    scene.decorate(plate(polygon(12, 9), 0.6f, theme().wood, 0.05f).laidFlat(), base.moved(0, 0.3f, 4));

    // The key frame on the crossing: three bases, two blockers in the handle's slot, and the handle.
    const Spot frameAt = base.moved(-10, 0, -2).seenFrom(base.moved(0, 0, -8).position);
    Prop& stand = scene.place("houseFrameBase", block({9, 5, 2}, theme().wood), frameAt);
    stand.untouchable();
    Prop& panel = stand.place("houseFrame", props::panel({9, 6}), Spot(0, 8, -1.1f));
    panel.untouchable();
    View& panelView = panel.closeUp("camSkyPanel", {10, 7});
    cross.zoom("zoomSkyPanel", frameAt.moved(0, 5.4f, -1.2f).position);
    const char* bases[] = {"keyBase0", "keyBase1", "keyBase2"};
    const char* keys[] = {"keyPlaced0", "keyPlaced1", "keyPlaced2"};
    for (int b = 0; b < 3; ++b) {
        Prop& socket = panel.place(bases[b], props::socket(polygon(4, 0.7f)), Spot(2.6f * float(b - 1), 1.6f, -0.1f));
        socket.from(panelView).touch({2, 2, 0.6f});
        socket.place(keys[b], props::key(polygon(4, 0.6f)).shape, Spot(0, 0, -0.3f)).untouchable();
    }
    const float travel = panel.fingerTravel(0.4f, Spot(0, -1.4f, -0.2f), Vec3::right);
    panel.decorate(props::groove({travel, 0}, 3), {-travel / 2, -1.4f, -0.05f});
    panel.place("HandleHouse", props::handle({travel, 0}, {0.8f, 1}), Spot(-travel / 2, -1.4f, -0.3f))
        .slides({travel, 0, 0})
        .from(panelView);
    for (const auto& [name, x] : {std::pair{"houseBlocker0", -travel / 4}, std::pair{"houseBlocker1", travel / 4}})
        panel.place(name, block({0.6f, 1.4f, 0.5f}, Coral), Spot(x, -1.4f, -0.3f)).glides({0, 0, 0.8f}).untouchable();
    for (const auto& [name, x] : {std::pair{"camSkyPanelCinemaL", -20.0f}, std::pair{"camSkyPanelCinemaC", 0.0f},
                                  std::pair{"camSkyPanelCinemaR", 20.0f}})
        scene.via(name, base.moved(x, 10, -4).position, base.moved(x, 2, 30).position);

    // The drawbridge turns on the crossing towards one of the three walkways.
    Prop& bridge =
        scene.place("DrawBridgeEnd", plate(rectangle(4, 14), 0.6f, theme().wood, 0.05f).laidFlat().at(0, 0, 7),
                    base.moved(0, 0.6f, 4).yawed(BridgeYaw[0]));
    bridge.swings(BridgeYaw[2] - BridgeYaw[0], Vec3::up).untouchable();
    const char* zooms[] = {"zoomSky1", "zoomSky2", "zoomSky3"};
    const char* cameras[] = {"camSky1", "camSky2", "camSky3"};
    const char* slabs[] = {"PuzzleSlabH1", "PuzzleSlabH2", "PuzzleSlabH3"};
    for (int h = 0; h < 3; ++h) {
        const Spot house = base.moved(HouseX[h], 0, HouseZ[h]);
        scene.decorate(stiltHut(22, 16, 4), house.moved(0, 0, 12));
        scene.decorate(jetty(4, 18, 3), base.moved(0, 0.3f, 4).yawed(BridgeYaw[h]).moved(0, 0, 16));
        const Vec3 eye = house.moved(0, 0, -12).position;
        const Spot boardAt = house.moved(0, 10, 2).seenFrom(eye);
        scene.place(slabs[h], block({20, 17, 1}, Sandstone), boardAt.moved(2, -10, 0.8f)).untouchable();
        View& view = buildBoard(scene, cameras[h], h + 1, boardAt);
        cross.zoom(zooms[h], base.moved(0, 0.3f, 4).yawed(BridgeYaw[h]).moved(0, 0, 12).position);
        // What the board frees, to the left of it.
        const Spot reward = boardAt.moved(-3, -(2.2f * (h == 2 ? 4 : 3) + 4.4f) / 2 - 4.6f, 0);
        scene.decorate(block({5, 3, 2}, theme().wood), reward.moved(0, -3, 0.6f));
        if (h < 2) {
            const bool first = h == 0;
            scene.place(first ? "key0Pickup" : "key1Pickup", props::key(polygon(4, 0.6f)), reward.moved(0, 1, -0.4f))
                .from(view)
                .item(L::itemKinds[first ? L::Items::Key0 : L::Items::Key1]);
            scene
                .place(first ? "key0Lock" : "key1Lock", block({3.4f, 2.6f, 0.4f}, Brass), reward.moved(0, -0.2f, -1.2f))
                .glides({0, -3, 0})
                .untouchable();
        } else {
            crystalOn(scene, "CrystalRedPickup", Color::hex(0xff3a2e), reward.moved(0, 0, -0.4f))
                .from(view)
                .item(L::itemKinds[L::Items::CrystalRed])
                .touch(0.3f);
            scene.place("H3Door", block({4, 4, 0.4f}, theme().wood), reward.moved(0, -0.4f, -1.4f))
                .glides({0, -4.4f, 0})
                .untouchable();
        }
    }
    for (const auto& [name, x, z] : {std::tuple{"barrel21", -12.0f, -14.0f},
                                     {"barrel22", -14.5f, -11.0f},
                                     {"barrel23", 12.0f, -16.0f},
                                     {"barrel24", 14.0f, -13.0f}})
        props::barrel(scene, name, base.moved(x, 0, z)).untouchable();
    scene.via("viaSkyL1", base.moved(-8, View::EyeHeight, 12).position, base.moved(HouseX[0], 8, HouseZ[0]).position);
    scene.via("viaSkyL2", base.moved(-20, View::EyeHeight, 22).position,
              base.moved(HouseX[0], 8, HouseZ[0] + 6).position);
    scene.via("viaSkyC1", base.moved(0, View::EyeHeight, 18).position, base.moved(0, 8, HouseZ[1] + 6).position);
    scene.via("viaSkyR1", base.moved(8, View::EyeHeight, 12).position, base.moved(HouseX[2], 8, HouseZ[2]).position);
    scene.via("viaSkyR2", base.moved(20, View::EyeHeight, 22).position,
              base.moved(HouseX[2], 8, HouseZ[2] + 6).position);
}

} // namespace tolvane::scene159
