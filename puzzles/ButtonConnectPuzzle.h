#pragma once

#include "core/SaveBlock.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// Buttons that are joined by a line when they are tapped one after the other, and parted the same way. Exactly the
/// required pairs must be joined.
///
/// Lines run between the places that the buttons' origins have at the start, so these must lie clear of the board's
/// face, and the board must stay where it is. A button is pressed at a value of 1.
class ButtonConnectPuzzle {
public:
    /// Each row of `correctButtonPairs` is a pair, in either order.
    ButtonConnectPuzzle(ElementList buttons, ElementGrid correctButtonPairs, Element* btnReset);

    void process(InteractionEventType type);
    bool isSolved() const;
    /// Right or wrong.
    int connectedPairCount() const { return int(buttonLinks.size()); }
    void fields(SaveBlock& block);

private:
    static constexpr float buttonAnimationSpeed = 5;

    struct ButtonLink {
        Element *startElement = nullptr, *endElement = nullptr;
        Ref<SceneObject> linkObject;

        bool connects(const Element* button1, const Element* button2) const;
        void destroy() const;
    };

    void tap(Element* button);
    void toggleLink(Element* start, Element* end);
    void draw(ButtonLink& link) const;
    void removeLinks();
    bool checkSolved() const;
    Vec3 getOriginalPosition(const Element* button) const;
    bool isButton(const Element* element) const;

    ElementList buttons;
    ElementGrid correctButtonPairs;
    Element* btnReset;
    std::vector<Vec3> buttonOriginalPositions;
    std::vector<ButtonLink> buttonLinks;
    Element* currentButton = nullptr; ///< The first of a pair, held down until the second is tapped.
    bool solved = false;
};

} // namespace tolvane
