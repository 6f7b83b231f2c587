/*
 * Looks up a status's text by its enum value, so the table must follow the enum's order.
 */
#include "engine/services/GameServicesClient.h"

namespace engine {

std::string_view statusName(SavedGameStatus status) {
    constexpr std::string_view Names[] = {"Success", "TimeoutError", "InternalError", "AuthenticationError",
                                          "BadInputError"};
    return Names[int(status)];
}

} // namespace engine
