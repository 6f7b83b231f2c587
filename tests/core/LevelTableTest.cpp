/*
 * Checks that a row built by levelRow hands interaction events to the static handlers its type
 * offers. The handlers add words to one shared string, which play clears, fills by sending four
 * events through the row, and returns for comparison.
 */
#include "core/LevelTable.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

std::string heard;

// Handlers by kind, as most levels have them, and a level that has only some of them.
struct ByKind {
    static void init() {}
    static void onTap() { heard += "tap "; }
    static void onDrag(InteractionEventType type) { heard += type == InteractionEventType::DragEnd ? "end " : "drag "; }
    static void onUpdate() { heard += "frame "; }
};
struct TapsOnly {
    static void init() {}
    static void onTap() { heard += "tap "; }
};
struct AsItComes {
    static void init() {}
    static void onTap() { heard += "tap "; }
    static void processEvent(InteractionEventType) { heard += "event "; }
};

std::string play(const LevelRow& row) {
    heard.clear();
    for (InteractionEventType type : {InteractionEventType::Update, InteractionEventType::Drag,
                                      InteractionEventType::Up, InteractionEventType::DragEnd})
        row.delegates.processEvent(type);
    return heard;
}

TEST(LevelTable, SendsEachEventToTheLevelsHandlerForItsKind) {
    EXPECT_EQ(play(levelRow<ByKind>(1)), "frame drag tap end ");
    // Events without a matching handler are dropped quietly, so of the four sent only Up leaves a
    // word.
    EXPECT_EQ(play(levelRow<TapsOnly>(1)), "tap ");
    // Where processEvent exists it takes all four events, Up too, and onTap stays uncalled.
    EXPECT_EQ(play(levelRow<AsItComes>(1)), "event event event event ");
}

} // namespace
} // namespace tolvane
