#pragma once

// The walled garden of the library, laid out by a file of its own while it is being built.
namespace tolvane::garden126 {

/// The whole place: the landing, the first garden with its statue and pillar, the coded door, the hall with the
/// portal, the library's balcony with the panel of plates, the labyrinth of nine rooms and the gardens round it.
void buildPlace();

} // namespace tolvane::garden126
