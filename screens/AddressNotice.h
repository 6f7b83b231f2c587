#pragma once

#include <string>
#include <string_view>

namespace tolvane {

/// Says for a moment, over whatever is on the screen, that an outside link could not be opened, and shows its
/// address. A second one takes the place of the first.
void showAddressRefused(std::string_view address);
/// The address as the notice shows it: whole if it is short, otherwise its beginning and three dots.
std::string shownAddress(std::string_view address);

} // namespace tolvane
