/*
 * Stacks ten-sided prisms round the origin: a shining core from y = -1.35 to 1.35, an accent band
 * at either end, a metal tip above and a glyph in front.
 */
#include "scenery/props/Battery.h"

#include "scenery/shapes/Glyphs.h"
#include "scenery/shapes/Solids.h"

namespace tolvane::props {

using namespace solids;

Model battery() {
    return touchable(prism(10, 0.7f, 2.7f, shining(Energy.shaded(0.9f))).at(0, -1.35f) +
                         prism(10, 0.78f, 0.6f, Accent).at(0, -1.5f) + prism(10, 0.78f, 0.6f, Accent).at(0, 0.75f) +
                         prism(8, 0.3f, 0.3f, theme().metal).at(0, 1.35f) +
                         glyphs::symbol(10, theme().panel).scaled(0.9f).at(0, -0.05f, -0.7f),
                     0.15f);
}

} // namespace tolvane::props
