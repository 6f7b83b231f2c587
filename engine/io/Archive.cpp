/*
 * Reads and writes zip files through libzip, with an Archive owning the open handle. Reading goes
 * from open to names and read, which looks an entry up by name and unpacks it whole. Writing
 * builds the new archive in memory, closes it to have it packed, then hands the finished bytes to
 * Files::replace, so a failure before that leaves the file at the path untouched.
 */
#include "engine/io/Archive.h"

#include "engine/io/Files.h"

#include <zip.h>

#include <ctime>

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype([](zip_source_t* source) { zip_source_free(source); })>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

constexpr zip_uint32_t CompressionLevel = 6;
constexpr std::string_view EmptyArchive{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

/// Archives store local time, so this is the same date in every time zone.
std::time_t fixedDate() {
    // The month is left at zero and years count from 1900, so this is 1 January 2000.
    std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

bool add(zip* archive, const Archive::Entry& entry) {
    // The source points into the entry without copying, and libzip reads it when the archive is
    // closed, so the entries must live until then.
    zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
    // A name that was already added is refused here, which makes the whole write fail. The archive
    // takes over the source only on success.
    if (index < 0) {
        zip_source_free(content);
        return false;
    }
    return zip_file_set_mtime(archive, zip_uint64_t(index), fixedDate(), 0) == 0 &&
           zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, CompressionLevel) == 0;
}

std::optional<Bytes> contentOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) return std::nullopt;
    Bytes content(status.size);
    const bool complete = zip_source_read(source, content.data(), content.size()) == zip_int64_t(content.size());
    zip_source_close(source);
    if (!complete) return std::nullopt;
    return content;
}

} // namespace

void Archive::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

std::optional<Archive> Archive::open(const std::string& path) {
    zip* opened = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!opened) return std::nullopt;
    return Archive(opened);
}

bool Archive::write(const std::string& path, std::span<const Entry> entries) {
    // The library writes nothing at all for an archive without entries.
    if (entries.empty()) return Files::replace(path, EmptyArchive);

    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive draft(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr));
    if (!draft.handle) return false;
    // The archive took over the first reference when it opened. This second one keeps the packed
    // bytes alive after closing, for contentOf.
    zip_source_keep(memory.get());
    for (const Entry& entry : entries)
        if (!add(draft.handle.get(), entry)) return false;
    if (zip_close(draft.handle.get()) != 0) return false;
    static_cast<void>(draft.handle.release()); // Closing has freed it.

    const std::optional<Bytes> file = contentOf(memory.get());
    return file && Files::replace(path, *file);
}

std::vector<std::string> Archive::names() const {
    std::vector<std::string> result;
    const zip_int64_t count = zip_get_num_entries(handle.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(handle.get(), zip_uint64_t(i), 0)) result.emplace_back(name);
    return result;
}

std::optional<Bytes> Archive::read(const std::string& name) const {
    zip_stat_t status;
    // The size is checked before memory is set aside for it: an entry that states more than 256 <<
    // 20 = 268435456 bytes is refused.
    if (zip_stat(handle.get(), name.c_str(), 0, &status) != 0 || status.size > MaxEntrySize) return std::nullopt;
    const OpenEntry entry(zip_fopen_index(handle.get(), status.index, 0));
    if (!entry) return std::nullopt;
    Bytes content(status.size);
    if (zip_fread(entry.get(), content.data(), content.size()) != zip_int64_t(content.size())) return std::nullopt;
    // The checksum is compared only when a read meets the end.
    if (char beyond; zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return content;
}

} // namespace engine
