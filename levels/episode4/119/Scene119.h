#pragma once

#include "scenery/Scene.h"
#include "scenery/Theme.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The parts of the prism temple, each laid out by a file of its own.
namespace tolvane::temple119 {

/// A still dawn of white mist over the lake: the sun just up in the east, pale gold through the haze, the sky above
/// clearing to a cold violet, and the far islands lost in the mist.
Theme mistDawn();

/// Where the temple's storeys stand along the way that runs south from the landing: the Low temple by the water, the
/// Mid temple up its stairs, and the High temple on the bluff across the chasm, reached by the stair bridge.
struct Layout {
    static constexpr float Water = -3;
    static constexpr float StartZ = 70;
    /// The Low temple's court and its floor, the Mid temple's terrace above and behind it, the bluff beyond the chasm.
    static constexpr float LowZ = 30, MidZ = -40, MidY = 10, ChasmZ = -84, HighZ = -114, HighY = 26;
};

/// One square panel as a storey shows it: its names, the pips on each square, how many faces its prisms count, and the
/// reference square under it, which shows how many marked squares must point at each cell once the panel is right,
/// and rims the cells on which the marked squares stand then.
struct PanelFace {
    std::string_view panel, square, prism, reference, camera;
    std::span<const int> values;
    std::span<const int> wanted;
    int faces;
    /// The axis about which the logic turns the prisms, which the scene points at the viewer.
    Vec3 prismAxis;
    /// The note that waits behind the rule plate, which the reference square carries into its own place as it slides
    /// aside; none for a panel without one.
    std::string_view note = {};
};

/// The reference square's counts: for each cell, how many marked squares point at it with the squares standing as the
/// panel wants them.
std::array<int, 16> wantedCounts(std::span<const int> wanted);

/// A banner of a court's colour, hung on a wall from a rod of dark timber, with a band of `stripe` across its foot:
/// 2.4 wide and 8 long, its rod at the top.
Shape courtBanner(Color cloth, Color stripe);

/// Every place of the temple in the order of the way, which places every bound object.
void buildPlace(Scene& scene);

/// The temple's isle, its bluff and chasm, the lake round it and its sky.
void buildLand(Scene& scene);

/// A panel of sixteen squares on a frame of dark timber at `at`: each cell holds a square, below, and the window of
/// its prism, above; the reference square hangs under the frame. The close-up is `face.camera`, and a tap on `zoom`
/// in `from` leads there. Returns the close-up.
View& buildSquarePanel(Scene& scene, View& from, std::string_view zoom, const PanelFace& face, const Spot& at);

/// The names of a storey's table of pistons: its base, its middle that rises as the storey's panel is solved, the
/// slab over the pistons that then slides aside, the pistons, the close-up, the way there and the film of its opening.
struct TableFace {
    std::string_view base, middle, slab, piston, camera, zoom, cinema;
    /// The logic's fields of the four pistons, in the order of the stairs.
    std::array<Element* const*, 4> pistons;
};
/// A table of four pistons at `at`, a child of `temple`, whose close-up the way `face.zoom` reaches from `from` by a
/// waymark at `mark`. Each piston is a handle drawn up out of its slot, marked with its place among the stairs.
Prop& buildPistonTable(Scene& scene, Prop& temple, View& from, const TableFace& face, const Spot& at, Vec3 mark);
/// Chevrons one over the other, pointing up: what is drawn up, and down again, by a drag alone. `count` of them,
/// each 1 wide.
Shape drawnUpSign(Paint paint, int count = 2);
/// On the front of a piston's cap, a chevron up that says it is drawn and not pressed; and a tap on it, which moves
/// nothing, sends bigger ones up from over the cap, or before it, the way that the finger must go, as far as `reach`,
/// how far the piston rises in its own frame. The piston is `moved`, the logic's field.
void signDrawnUp(Prop& piston, Element* const& moved, float capTop, float capWidth, float reach,
                 bool beforeCap = false);
/// Touched by its drawn shape alone, as a button or a key is whose model brings a box round it: the box would reach
/// past its rims, over what it stands on or beside, and take the touches meant for that.
inline Prop& touchedAsDrawn(Prop& prop) {
    return prop.untouchable().touchShape();
}
/// A pillar of the stairs: a granite block whose top is a step, mossy on top, marked with the pips of the piston
/// that raises it, or none.
Model pillarModel(float width, float depth, int pips = 0);
/// A gauge beside a piston: a slim post notched in gold at each of `marks`, the heights over its foot where the
/// piston's cap stands at each stop of its travel.
Shape gaugeModel(std::span<const float> marks, float width);

/// A storey's turntable of button columns: its names, the buttons' pattern, column by column, and the sign on each
/// column's top, or none.
struct ColumnsFace {
    std::string_view table, column, sign, target, camera, zoom;
    std::span<const int> pattern;
    const int* signs;
    std::function<std::string(int button)> buttonBaseName, buttonName;
    /// The logic's fields of the turntable and of its four columns.
    Element* const* turntable;
    std::array<Element* const*, 4> columns;
    /// Whether a way leads on behind the table, which the columns, once risen, hide unless it is turned to a gap
    /// between two of them: gold arrows up on the drum's side at the gaps then point at the way's own arrow.
    bool wayBehind = false;
    /// How large the table, its columns, its buttons and the stele of its patterns are built, as a share of their
    /// full size: a column drawn half way must keep its head under the finger, so the close-up stands as far off as
    /// the column is long, and a smaller table lets it stand nearer than the view it is entered from.
    float size = 1;
};
/// The turntable at `at`, its close-up reached by `face.zoom` from `from`, by a waymark at `mark` where the view stands
/// too near the table to take it whole, and the stele of its patterns at `stele`. Returns the close-up.
View& buildColumns(Scene& scene, View& from, const ColumnsFace& face, const Spot& at, const Spot& stele,
                   std::optional<Vec3> mark = {});

/// The landing, the canyon's way and the Low temple: its court with the square panel and the table of its pistons,
/// the pillars of its stairs, the gallery with the portal's key. Returns the view from its back door.
View& buildLowTemple(Scene& scene);

/// The stairs up from the Low temple's back door and the Mid temple: its court with its panel and its table, its
/// pillars, the niche of the key over them and the gallery at the back. `lowExit` is the view from the Low temple's
/// back door. The turntable of the columns and the box of the key stand on the gallery, the door out behind them, and
/// beyond it the lever that sends the stair bridge across the chasm. Returns the view from the bridge's head.
View& buildMidTemple(Scene& scene, View& lowExit);
/// The High temple on the bluff: its court, reached from the bridge's head `bridgeHead`, its square panel with the
/// third note and the door of the stair control's room. Returns the view from its gate.
View& buildHighTemple(Scene& scene, View& bridgeHead);

/// The rock over the first note, the leaf heap over the third secret leaf, the spear plant and the little door of the
/// second note, the pots and the round maples; every view of the way must have been made by now.
void buildFinds(Scene& scene);

} // namespace tolvane::temple119
