#pragma once

#include "engine/ui/PointerEvents.h"
#include "shell/EngineNames.h"

namespace engine {
class ScrollView;
}

namespace tolvane {

/// Makes the scroll view of its object follow a drag and then settle on a page. The view must not move by itself.
/// Positions run from 0, the first page, to 1, the last.
class PageScroll : public Component, public DragListener {
public:
    void MoveBackPage();
    /// Glides on by this many pages, or back, as far as there are any.
    void turn(int pages);
    /// Whether `turn(pages)` would lead anywhere from the page that the view is settling on.
    bool canTurn(int pages) const;
    /// The page that is nearest to the view, from 0.
    int nearestPage() const;

    void onCreate() override;
    void onFrame() override;
    void onDragStart(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;

    bool dragging = false;
    float delay = -1; ///< Seconds for which the view is held still.
    float pageCount = 7;
    float pagesAvailable = 0;
    float unitPosition = 0;
    float endPosition = 0;

private:
    void settleOn(float page);
    float positionOfPage(float page) const;

    Ref<ScrollView> scrollRect;
    float beginDragPosition = 0, dragChanged = 0, velocity = 0;
    int oldPage = 0;
};

} // namespace tolvane
