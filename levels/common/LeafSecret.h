#pragma once

#include "levels/common/Elements.h"

namespace tolvane {

/// The islands' secret leaves lie under heaps that a shovel, given by a note, digs up. With the shovel in hand, a tap
/// on the heap's place digs it, uses the shovel up and lets the leaf be taken; a miss is forgiven once after the shovel
/// came out of its note, and the next puts the shovel back there. `shovel` is the shovel's item element, stamped while
/// it is out of its note.
void digWithShovel(const Element* digAt, Element* heap, Element* shovel, Element* leaf, bool& missForgiven);

} // namespace tolvane
