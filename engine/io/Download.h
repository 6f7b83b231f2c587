#pragma once

#include "engine/io/Bytes.h"

#include <memory>
#include <string>

namespace engine {

struct DownloadLimits {
    std::size_t maxBytes = 8 << 20;
    float seconds = 30; ///< Of real time, for the whole transfer.
};

/// One transfer over HTTPS with a verified peer, or over plain HTTP from this machine itself. It moves on only when
/// polled and never blocks; destroying it abandons it.
class Download {
public:
    explicit Download(const std::string& address, DownloadLimits limits = {});
    ~Download();
    Download(Download&&) noexcept;
    Download& operator=(Download&&) noexcept;

    /// Call once a frame. True once the transfer has ended, well or badly.
    bool poll();
    /// Empty unless the transfer has failed.
    const std::string& error() const;
    /// The body, once the transfer has ended well.
    const Bytes& bytes() const;
    std::string_view text() const { return asText(bytes()); }

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer;
};

} // namespace engine
