/*
 * Two taps on different buttons toggle the line between them, with `currentButton` remembering the
 * first tap until the second comes. Every release of the finger compares the lines with the
 * required pairs again, while Update brings the pressed buttons back up. Each line is a scene
 * object of its own, so an entry of `buttonLinks` and its object have to be removed together.
 */
#include "puzzles/ButtonConnectPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"
#include "puzzles/LightLine.h"
#include "puzzles/SaveFields.h"

#include <algorithm>
#include <span>

namespace tolvane {

bool ButtonConnectPuzzle::ButtonLink::connects(const Element* button1, const Element* button2) const {
    return (startElement == button1 && endElement == button2) || (startElement == button2 && endElement == button1);
}

void ButtonConnectPuzzle::ButtonLink::destroy() const {
    if (linkObject) linkObject->destroy();
}

ButtonConnectPuzzle::ButtonConnectPuzzle(ElementList allButtons, ElementGrid pairs, Element* btnReset)
    : buttons(std::move(allButtons)), correctButtonPairs(std::move(pairs)), btnReset(btnReset) {
    // Taken before any press moves a button, so that lines drawn later do not depend on how far a
    // button is pressed in.
    for (const Element* button : buttons) buttonOriginalPositions.push_back(button->gameObject->position());
    highlightWithValue(buttons, 1);
}

bool ButtonConnectPuzzle::isSolved() const {
    return solved && !anyAnimating(buttons);
}

void ButtonConnectPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up) {
        for (Element* button : buttons)
            if (button->focused && !LevelBase::isAnimating(button)) tap(button);
        if (btnReset->focused) {
            stampToOtherEnd(btnReset, 1);
            removeLinks();
        }
        solved = checkSolved();
    } else if (type == InteractionEventType::Update && !currentButton && !anyAnimating(buttons)) {
        // Both buttons of a finished pair stay down until no button moves, then come up together.
        // A first button that waits for its partner keeps `currentButton` set and so blocks this.
        for (Element* button : buttons) restamp(button, -buttonAnimationSpeed);
    }
}

void ButtonConnectPuzzle::tap(Element* button) {
    Element* first = std::exchange(currentButton, nullptr);
    // A second tap on the same button takes the choice back: it comes up without a sound, and no
    // line changes.
    if (first == button) return restamp(button, -buttonAnimationSpeed);

    if (first)
        toggleLink(button, first);
    else
        currentButton = button;
    restamp(button, buttonAnimationSpeed);
    AudioPlayer::play(button->soundCustom);
}

void ButtonConnectPuzzle::toggleLink(Element* start, Element* end) {
    const auto drawn =
        std::ranges::find_if(buttonLinks, [&](const ButtonLink& link) { return link.connects(start, end); });
    if (drawn == buttonLinks.end()) return draw(buttonLinks.emplace_back(ButtonLink{start, end, nullptr}));
    // The object goes first, because `drawn` no longer refers to this link after the erase.
    drawn->destroy();
    buttonLinks.erase(drawn);
}

void ButtonConnectPuzzle::draw(ButtonLink& link) const {
    link.linkObject =
        &drawLightLine("ButtonLink", getOriginalPosition(link.startElement), getOriginalPosition(link.endElement));
}

void ButtonConnectPuzzle::removeLinks() {
    for (const ButtonLink& link : buttonLinks) link.destroy();
    buttonLinks.clear();
}

bool ButtonConnectPuzzle::checkSolved() const {
    const auto isJoined = [this](const ElementList& pair) {
        return std::ranges::any_of(buttonLinks,
                                   [&](const ButtonLink& link) { return link.connects(pair[0], pair[1]); });
    };
    // Equal counts rule out surplus lines, as no two lines join the same buttons. If A-B and C-D
    // are required, B-A and C-D solve it, but a third line A-C makes it 3 against 2 and fails.
    return buttonLinks.size() == correctButtonPairs.size() && std::ranges::all_of(correctButtonPairs, isJoined);
}

Vec3 ButtonConnectPuzzle::getOriginalPosition(const Element* button) const {
    // The button must be one of `buttons`; for another one the index would lie past the end.
    return buttonOriginalPositions[std::ranges::find(buttons, button) - buttons.begin()];
}

bool ButtonConnectPuzzle::isButton(const Element* element) const {
    return std::ranges::count(buttons, element) > 0;
}

void ButtonConnectPuzzle::fields(SaveBlock& block) {
    // These two only hold their places in the save.
    Element *animatingButton1 = nullptr, *animatingButton2 = nullptr;
    block.array(buttons, fixedField(block));
    block.grid(correctButtonPairs, fixedField(block));
    // Listed before the lines, because drawing them on loading looks up these positions.
    block.array(buttonOriginalPositions);
    block.fields(currentButton, animatingButton1, animatingButton2, solved);
    block.require(!currentButton || isButton(currentButton), "the held button is not on its board");

    // The lines on screen would otherwise outlive the entries that the loaded list replaces.
    if (block.loading()) removeLinks();
    // Six buttons give 6 * 5 / 2 = 15 pairs. Without buttons the unsigned subtraction wraps, but
    // the product is still 0.
    const int possiblePairs = int(buttons.size() * (buttons.size() - 1) / 2);
    block.list(buttonLinks, possiblePairs, [&](ButtonLink& link) {
        block.fields(link.startElement, link.endElement);
        block.require(isButton(link.startElement) && isButton(link.endElement), "a line ends on no button");
        block.require(link.startElement != link.endElement, "a line joins a button to itself");
        // Play draws at most one line between two buttons, so that the lines never outnumber the pairs.
        const auto joinsTheSame = [&](const ButtonLink& other) {
            return other.connects(link.startElement, link.endElement);
        };
        // The span ends just before this link, so it is compared with the earlier ones and not
        // with itself.
        block.require(std::ranges::none_of(std::span(buttonLinks.data(), &link), joinsTheSame),
                      "two lines join the same buttons");
        if (block.loading()) draw(link);
    });
}

} // namespace tolvane
