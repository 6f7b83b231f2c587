#pragma once

#include <string_view>

namespace tolvane {

/// Says for a moment, over whatever is on the screen, that an outside link could not be opened, and shows its
/// address. A second one takes the place of the first.
void showAddressRefused(std::string_view address);

} // namespace tolvane
