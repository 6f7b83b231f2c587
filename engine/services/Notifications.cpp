/*
 * Keeps the schedule of notifications as records in a single file, with no copy in memory.
 * `schedule` reads them all, adds one and replaces the file; `cancelAll` removes it.
 */
#include "engine/services/Notifications.h"

#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/System.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::string schedulePath() {
    return Files::dataPath("notifications");
}

// Records follow each other without separators, so `read` must take the same fields in the same
// order.
void write(BinaryWriter& writer, const Notifications::Scheduled& entry) {
    // The binding has to name every field, so a field added to the notification stops this from
    // compiling until it is handled.
    const auto& [title, message, delaySeconds, tint, silent] = entry.notification;
    writer.writeString(title);
    writer.writeString(message);
    writer.writeInt32(delaySeconds);
    for (const float channel : {tint.r, tint.g, tint.b, tint.a}) writer.writeFloat(channel);
    writer.writeBool(silent);
    writer.writeInt64(entry.dueTicks);
}

Notifications::Scheduled read(BinaryReader& reader) {
    return {{.title = reader.readString(),
             .message = reader.readString(),
             .delaySeconds = reader.readInt32(),
             .smallIconTint = {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()},
             .silent = reader.readBool()},
            reader.readInt64()};
}

} // namespace

void Notifications::schedule(const Notification& notification) {
    BinaryWriter writer;
    for (const Scheduled& entry : scheduled()) write(writer, entry);
    // The due time is a fixed point, now plus the delay, so rewriting the file later does not
    // postpone older entries.
    write(writer, {notification, System::localTicks() + notification.delaySeconds * System::TicksPerSecond});
    if (!Files::replace(schedulePath(), writer.bytes())) Log::warning("Cannot write " + schedulePath());
}

void Notifications::cancelAll() {
    Files::remove(schedulePath());
}

std::vector<Notifications::Scheduled> Notifications::scheduled() {
    // A missing file counts as empty and gives an empty list.
    const Bytes file = Files::read(schedulePath()).value_or(Bytes());
    std::vector<Scheduled> entries;
    try {
        // An entry is added only once it is read whole: if the third of three is cut short, the
        // first two are still returned.
        for (BinaryReader reader(file); !reader.atEnd();) entries.push_back(read(reader));
    } catch (const DataError&) {
        // The next notification that is scheduled writes over it.
        const std::string kept = schedulePath() + ".damaged";
        Log::warning(fmt::format("The schedule of notifications is damaged: {}. {} {}", schedulePath(),
                                 Files::copy(schedulePath(), kept) ? "It is kept as" : "It cannot be kept as", kept));
    }
    return entries;
}

} // namespace engine
