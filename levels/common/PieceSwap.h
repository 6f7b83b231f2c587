#pragma once

#include "levels/common/Elements.h"

#include <functional>

namespace tolvane {

class SaveBlock;

/// Two pieces of a board trade places: a tap picks one, which rises; a tap on a partner sends the two gliding to each
/// other's places, both lifted off the board on the way, one twice as far as the other so that they pass. One of these
/// serves all of a level's boards, so at most one piece is picked and one exchange runs at a time. A board is a list
/// of pieces and the place each stands on, which the partner's tap exchanges while the pieces are still to move.
///
/// The planets' tiles keep their own `TileSwap`: they rise out of their board by their own depth, cross and sink in, in
/// their board's space, where these glide in one stroke over a lift that each level sets.
class PieceSwap {
public:
    /// The clock runs from 0 at the partner's tap; the pieces wait for a tenth, glide until 1.1, and are then home.
    static constexpr float EndTime = 1.1f;
    static constexpr float StartTime = 0.1f;
    /// A picked piece rises at this speed, and sinks back at it when it is dropped or sent away.
    static constexpr float PickSpeed = 10;

    /// Where the two ends of a glide are taken and set: the pieces' world positions, or their positions in their
    /// parent.
    enum class Space { World, Local };
    /// The way a piece leaves its board while it glides.
    enum class LiftAxis {
        World,      ///< A direction of the world.
        Local,      ///< A direction in the piece's parent, added to its local position.
        OwnForward, ///< The piece's own forward, as it stands.
    };

    struct Lift {
        Vec3 direction = Vec3::up;
        LiftAxis axis = LiftAxis::World;
        float picked = 0.2f;  ///< How far the picked piece leaves the board, half way.
        float partner = 0.1f; ///< How far its partner does.
    };

    struct Settings {
        Space space = Space::World;
        float speed = 2; ///< Of the clock, per second of the level.
        Lift lift;
        /// Pieces turn to the rest rotation of their new place on the way, in their parent, and a save holds both
        /// rotations after the two places.
        bool turns = false;
        /// Whether a tap picks a piece that then waits for its partner. Where buttons start every exchange, no piece
        /// ever waits picked, and a save that holds one, or the view of a pick, is refused.
        bool picks = true;
        /// Called as an exchange ends, with both pieces home.
        std::function<void(Element* picked, Element* partner)> finished;
    };

    /// Which pieces a tap may pick first, and which it may send the picked one to. Unset, any piece may be either.
    /// The arguments are indices in the board's list.
    struct Rules {
        std::function<bool(int piece)> mayPick;
        std::function<bool(int picked, int partner)> mayPartner;
        /// What rises to show a piece picked, where that is not the piece itself: a mark that it carries, say.
        std::function<Element*(int piece)> raises;
    };

    explicit PieceSwap(Settings settings) : settings(std::move(settings)) {}

    /// Nothing picked, and no exchange.
    void reset();

    /// A tap on a board: the focused piece of `pieces`, whose places are `places`. `rotations` hold the rest rotation
    /// of each place for pieces that turn, one for each place. A piece of another board than the picked one's is
    /// ignored. True when an exchange began.
    bool tap(Elements pieces, std::span<int> places, const Rules& rules = {}, std::span<const Quat> rotations = {});

    /// Sends piece `moved` to the place of piece `partner` and that one to the first's at once, with no pick before:
    /// for a board whose buttons move its pieces. The places are exchanged as a partner's tap exchanges them; neither
    /// piece is stamped, so whatever shows a piece chosen stays the level's own.
    void exchange(Elements pieces, std::span<int> places, int moved, int partner);

    /// The frame's step: the running exchange moves on, or a piece picked in another view is dropped.
    void update();

    /// Picks a piece without a tap on it, for a board whose taps land on the places where its pieces stand. Leaving
    /// the view drops it, as it drops a piece picked by a tap.
    void pickPiece(Element* piece) { pick(piece, nullptr, {}); }

    /// Drops the picked piece, unless an exchange runs: for a control that the picked piece must not outlast.
    void dropPick() {
        if (swap1 && !swap2) drop();
    }

    bool isPicked() const { return swap1 != nullptr; }
    bool isExchanging() const { return swap1 && swap2; }
    /// The piece that stands on a place, or -1.
    static int pieceOn(std::span<const int> places, int place);

    /// The six fields, with both rotations after the places for pieces that turn. A damaged save is refused when it
    /// names a piece that is not on one of `boards`, or a partner with no piece picked.
    void fields(SaveBlock& block, std::initializer_list<Elements> boards);

    Settings settings;

    Element* swap1 = nullptr; ///< The picked piece.
    Element* swap2 = nullptr; ///< Its partner, while they exchange.
    Vec3 swapDestPos1;        ///< Where the picked piece goes: the partner's place.
    Vec3 swapDestPos2;        ///< Where the partner goes: the picked piece's place when it was picked.
    Quat swapDestRot1;        ///< The rest rotation of the partner's place.
    Quat swapDestRot2;        ///< The rest rotation of the picked piece's place.
    float swapTime = 0;
    Element* clickCamera = nullptr; ///< The view in which the piece was picked; leaving it drops the piece.

private:
    /// What rose as the piece was picked. A save keeps the piece alone, so after a restore it is the piece itself.
    Element* raised() const { return pickedRaises ? pickedRaises : swap1; }

    Element* pickedRaises = nullptr;

    void pick(Element* piece, Element* raises, Quat rotation);
    void drop();
    void sendTo(Element* partner, Quat rotation);
    Vec3 placeOf(const Element* piece) const;
    void place(Element* piece, Vec3 at, Quat rotation, float height);
};

} // namespace tolvane
