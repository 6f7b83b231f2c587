#include "levels/episode4/129/Level129.h"
#include "levels/episode4/129/Scene129.h"
#include "scenery/Accent.h"
#include "scenery/Reveal.h"
#include "scenery/Scenery.h"
#include "scenery/Way.h"
#include "scenery/episodes/Episode4.h"
#include "scenery/props/Controls.h"
#include "scenery/props/Fixtures.h"

#include <array>
#include <string>

// The stone boards on the tower's south walls. Each is a frame of cells in rows of three under a slider that carries
// its drop buttons along the top; a stone dropped from the slider falls down its column until it is stopped. A sliding
// stone, gold with an arrow, slides aside where it cannot fall. A plaque beside each board shows the pattern it wants:
// gold rounds for gold stones, dark squares for dark ones, rings where anything may stand. Under each board a tray
// takes the stones that its reset button sends out.
namespace tolvane::ridge129 {

using namespace solids;
using namespace episode4;
using L = Level129;

namespace {

constexpr float Pitch = 1.8f, Stone = 0.7f, TrayY = 2.4f, Front = -0.7f;
/// The stones fall in a plane before the cells' rims, and the slider runs before them, so that none passes another.
constexpr float StonePlane = -1.05f, SliderPlane = -1.7f;

/// The sign of a stone that slides along its row: an arrow the way that it goes, to the right.
Shape slidesOn() {
    return glyphs::arrow(theme().trim).rolled(90).scaled(0.6f).at(0, 0, -0.3f);
}

Model goldStone(bool sliding) {
    Shape shape = prism(16, Stone, 0.5f, Gold, 0.1f).at(0, -0.25f, 0).tilted(90);
    if (sliding) shape += slidesOn();
    return shape;
}

Model darkStone() {
    return box({2 * Stone * 0.9f, 2 * Stone * 0.9f, 0.5f}, theme().panel.shaded(0.6f), 0.12f);
}

/// What a cell of the pattern asks for, as the plaque draws it.
Shape askedFor(int wanted) {
    if (wanted == 0) return prism(16, 0.45f, 0.2f, Gold, 0.05f).tilted(90);
    // A dark square with a pale edge, so that it stands out from the plaque behind it.
    if (wanted == 1)
        return box({0.8f, 0.8f, 0.2f}, theme().panel.shaded(0.25f), 0.05f) +
               rim(rectangle(0.86f, 0.86f), 0.08f, 0.22f, theme().stone.shaded(1.3f));
    return ring(0.3f, 0.42f, 0.15f, theme().ink.shaded(0.6f), 12);
}

struct Look {
    int number;
    int rows;
    const char* sliderFrame;
};

/// A part's name; the top board numbers its cells and stones with two digits.
std::string named(const Look& look, const char* what, int index = -1, bool twoDigits = false) {
    std::string name = "A" + std::to_string(look.number) + what;
    if (index < 0) return name;
    return name + (look.number == 4 && twoDigits && index < 10 ? "0" : "") + std::to_string(index);
}

void buildBoard(Scene& scene, View& floor, const Look& look, float x) {
    const L::Board& board = L::boards[look.number - 1];
    // The tables are read here, and the lists of elements not yet made.
    const int cells = look.rows * 3, stones = int(board.yellowValues.size()), buttons = look.number >= 3 ? 3 : 2;
    const float y = FloorHeights[look.number + 1];
    const Spot at = onWay(x, y, Layout::BoardZ);
    // From the tray on the floor up: the cells, the slider over them, its handle; the plaque beside the slider.
    const float bottom = TrayY + 1.6f * Pitch, top = bottom + float(look.rows - 1) * Pitch, middle = (top + bottom) / 2;
    const float sliderY = top + 3.6f;
    const Vec2 hint{-(3 * Pitch / 2 + 2.8f), sliderY};
    const auto cell = [&](int i) { return Vec3{float(i % 3 - 1) * Pitch, top - float(i / 3) * Pitch, StonePlane}; };
    const Vec3 tray{0, TrayY, Front};
    const auto exit = [&](int c) { return tray + Vec3{float(c - 1) * Pitch, 0, 0.2f}; };

    // The frame reaches from the tray to the slider's handle, and from the plaque to the reset button.
    const float low = TrayY - 1.8f, high = sliderY + 2.6f, left = hint.x - 2.4f, right = 3 * Pitch / 2 + 2.4f;
    const Vec2 size{right - left, high - low}, centre{(left + right) / 2, (low + high) / 2};
    Prop& root = scene.place(named(look, ""), frame(size).at(centre.x, centre.y, 0.4f), at);
    root.untouchable();
    View& close = root.closeUp(named(look, "").insert(0, "cam"), size + Vec2{1, 1}, Spot(centre.x, centre.y, 0));
    floor.zoom(named(look, "").insert(0, "zoom"));

    // The board's face with its cells, and the plaque of its pattern at its left.
    Prop& face = root.place(named(look, "Frame"),
                            plate(3 * Pitch + 1, float(look.rows) * Pitch + 1, 0.4f, theme().panel).at(0, middle, 0));
    face.untouchable();
    Place& anchors = look.number == 4 ? static_cast<Place&>(face) : root;
    Shape bed;
    for (int i = 0; i < cells; ++i)
        bed += rim(rectangle(Pitch - 0.3f, Pitch - 0.3f), 0.12f, 0.2f, theme().trim)
                   .at(cell(i).x, cell(i).y, Front + 0.2f);
    // Where a sliding stone goes aside when it cannot fall, a gold arrow between the two cells shows the way.
    for (int i = 0; i < int(board.slidingPaths.size()); ++i) {
        const int aside = board.slidingPaths[std::size_t(i)];
        if (aside < 0) continue;
        const Vec3 from = cell(i), to = cell(aside);
        bed += glyphs::chevron(Gold)
                   .rolled(to.x > from.x ? 90.f : -90.f)
                   .scaled(0.6f)
                   .at((from.x + to.x) / 2, (from.y + to.y) / 2, Front);
    }
    face.place(named(look, "Puzzle"), bed).untouchable();
    Shape plaque;
    for (int i = 0; i < cells; ++i)
        plaque += askedFor(board.correct[std::size_t(i)])
                      .at(float(i % 3 - 1) * 1.1f, float(look.rows - 1) * 0.55f - float(i / 3) * 1.1f, -0.2f);
    face.place(named(look, "Hint"), clues::plaque(plaque, 0.4f), Spot(hint.x, hint.y, -0.1f)).untouchable();
    // Where stones may slide, a small plaque under the pattern says that a gold stone with an arrow is a gold stone
    // all the same, and fills a gold round of the pattern.
    if (!board.slidingPaths.empty()) {
        const float under = hint.y - float(look.rows) * 0.55f - 1.5f;
        const Shape same = goldStone(true).shape.scaled(0.7f).at(-1.1f, 0) + glyphs::sign('=', Gold).scaled(0.6f) +
                           askedFor(0).at(1.1f, 0, -0.2f);
        face.decorate(clues::plaque(same, 0.3f), Spot(hint.x, under, -0.1f));
    }
    for (int i = 0; i < cells; ++i) {
        if (look.number == 4 && i == 7) continue;
        anchors.place(named(look, "Pos", i, true), {}, cell(i)).untouchable();
    }
    for (int c = 0; c < 3; ++c) anchors.place(named(look, "ResetPos", c), {}, exit(c)).untouchable();
    // The tray under the board, whose front hides the stones out of play.
    root.decorate(box({3 * Pitch + 1, 2.4f, 1.6f}, theme().wood, 0.1f).at(tray + Vec3{0, 0, -0.9f}));

    // The slider along the top, in a groove with a mark at each of its three stops, and a gold line from each mark down
    // to the column into which a stone dropped there falls.
    const float travel = root.fingerTravel(1, Spot(0, sliderY, Front - 0.7f), Vec3::right);
    Prop& slider = root.place(named(look, "Slider"), block({buttons == 3 ? 5.4f : 3.8f, 1.4f, 0.6f}, theme().trim),
                              Spot(-travel / 2, sliderY, SliderPlane));
    slider.slides({travel, 0, 0}).from(close).untouchable();
    slider.place(named(look, "sliderHandle"), touchable(props::handle({}, {1.4f, 1}).shape, 0.3f), Spot(0, 1.5f, -0.4f))
        .from(close);
    Shape groove = box({travel + 5, 0.4f, 0.3f}, theme().panel.shaded(0.6f), 0.05f).at(0, sliderY + 1.5f, Front + 0.2f);
    for (int c = 0; c < 3; ++c) {
        const float stop = float(c - 1) * travel / 2;
        groove += glyphs::chevron(Gold).rolled(180).scaled(0.45f).at(stop, sliderY - 1.1f, Front);
        groove += stroke({{stop, sliderY - 1.5f}, {float(c - 1) * Pitch, top + Pitch / 2}}, 0.12f, 0.05f, Gold)
                      .at(0, 0, Front + 0.1f);
    }
    root.place(look.sliderFrame, groove).untouchable();
    slider.place(named(look, "SpawnPos"), {}, Spot(0, -1.9f, StonePlane - SliderPlane)).untouchable();
    if (look.number >= 3) slider.place(named(look, "StartPos"), {}, Spot(0, 0, 0)).untouchable();
    for (int b = 0; b < buttons; ++b) {
        const float bx =
            buttons == 3 ? std::array{-1.8f, 1.8f, 0.0f}[std::size_t(b)] : std::array{-1.3f, 1.3f}[std::size_t(b)];
        const Shape sign = b == L::DropBlack ? Shape(darkStone().shape.scaled(0.45f))
                                             : goldStone(b == L::DropSliding).shape.scaled(0.45f);
        slider.place(named(look, "Button", b), props::button(0.55f, sign), Spot(bx, 0, -0.4f))
            .slides({0, 0, 0.25f})
            .from(close)
            .touch(0.05f);
    }
    // The reset button at the board's lower right, with the sign of stones falling out.
    const Vec3 reset{3 * Pitch / 2 + 1.2f, tray.y, Front - 0.9f};
    root.place(named(look, "ResetFrame"), props::buttonFrame(0.7f), Spot(reset + Vec3{0, 0, 0.1f})).untouchable();
    root.place(named(look, "Reset"), props::button(0.7f, glyphs::chevron(theme().ink).rolled(180).scaled(0.5f)),
               Spot(reset))
        .slides({0, 0, 0.25f})
        .from(close)
        .touch(0.05f);

    // The stones, out of play in the tray.
    Place& yellows = look.number == 1 || look.number == 4 ? static_cast<Place&>(scene)
                     : look.number == 2                   ? static_cast<Place&>(slider)
                                                          : static_cast<Place&>(root);
    Place& blacks = look.number == 3 ? static_cast<Place&>(face) : yellows;
    for (int k = 0; k < stones; ++k) {
        const Spot inTray = root.world(Spot(exit(k % 3) + Vec3{0, 0, 0.1f * float(k / 3)}));
        Prop& yellow = yellows.place(named(look, "Yellow", k, true), goldStone(false), yellows.local(inTray));
        yellow.untouchable();
        // A stone dropped to slide carries the sliding sign for as long as it may slide.
        if (!board.sliding.empty())
            showWhile(yellow.attach(named(look, "YellowSlides", k, true), slidesOn()),
                      [&board, k] { return board.sliding[std::size_t(k)] == 0; });
        blacks.place(named(look, "Black", k, true), darkStone(), blacks.local(inTray)).untouchable();
    }
}

} // namespace

void buildBoards(Scene& scene, const std::vector<View*>& floors) {
    const Look looks[] = {
        {1, 3, "A1SliderFrame"}, {2, 3, "A2SliderFrame"}, {3, 3, "A3SliderFrame"}, {4, 4, "A4SldierFrame"}};
    for (const Look& look : looks) {
        // Each board hangs on the side of the floor away from its stairs up, which turn from east to west and back.
        const float side = look.number % 2 == 1 ? 1.0f : -1.0f;
        buildBoard(scene, *floors[std::size_t(look.number + 1)], look, side * 6);
    }
    // The lock of each board's frame, a bronze bar under it, and the first board's start mark by its slider.
    scene.place("A1StartPos", {}, onWay(-6, Layout::Floor1 + 12, Layout::BoardZ - 0.5f)).untouchable();
    scene.place("A2StartPos", {}, onWay(6, Layout::Floor2 + 12, Layout::BoardZ - 0.5f)).untouchable();
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "A" + std::to_string(n) + "FrameLock";
        const float side = n % 2 == 1 ? 1.0f : -1.0f;
        const Shape bar = box({3 * Pitch + 2, 0.4f, 0.4f}, Bronze, 0.05f);
        if (n == 1)
            scene["A1"].place(name, bar, Spot(0, TrayY - 1.5f, Front)).untouchable();
        else
            scene.place(name, bar, onWay(side * 6, FloorHeights[n + 1] + TrayY - 1.5f, Layout::BoardZ - 0.7f))
                .untouchable();
    }
    // The top board's frame slides up from the hidden door behind it, which slides aside from the portal key.
    Prop& top = scene["A4"];
    const float middle = TrayY + 1.6f * Pitch + 1.5f * Pitch;
    top.place("A4HiddenDoor", plate(3, 3, 0.3f, theme().trim), Spot(0, middle, 0.5f))
        .glides({0, -3.4f, 0})
        .untouchable();
    top.place("portalKeyPickUp", props::portalKey(), Spot(0, middle, 0.9f))
        .from(scene.destination("zoomA4"))
        .touch(0.4f)
        .item(L::itemKinds[L::Items::PortalKey]);
    scene["A4Frame"].glides({3 * Pitch + 3, 0, 0});
}

} // namespace tolvane::ridge129
