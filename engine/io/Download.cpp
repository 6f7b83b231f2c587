#include "engine/io/Download.h"

#include <curl/curl.h>

#include <algorithm>

#include <arpa/inet.h>

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long HttpOk = 200;

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    std::string result = text ? text : "";
    curl_free(text);
    return result;
}

bool isLoopback(const std::string& host) {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Only a game that downloads something pays for starting the library.
bool startLibrary() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

} // namespace

class Download::Transfer {
public:
    Transfer(const std::string& address, DownloadLimits limits) : limits(limits) {
        if (!startLibrary() || !(url = curl_url()) || !(easy = curl_easy_init()) || !(multi = curl_multi_init()))
            fail("The network cannot be used");
        else if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
            fail("Not an address: " + address);
        else
            start();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (multi) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_url_cleanup(url);
    }

    void advance() {
        int count = 0;
        if (const CURLMcode result = curl_multi_perform(multi, &count); result != CURLM_OK)
            fail(curl_multi_strerror(result));
        else if (const CURLMsg* message = curl_multi_info_read(multi, &count))
            finish(message->data.result);
    }

    bool ended = false;
    std::string error;
    Bytes body;

private:
    void start() {
        const bool local = isLoopback(partOf(url, CURLUPART_HOST));
        curl_easy_setopt(easy, CURLOPT_CURLU, url);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        if (local) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (const CURLMcode result = curl_multi_add_handle(multi, easy); result != CURLM_OK)
            fail(curl_multi_strerror(result));
    }

    /// Counts for itself, because a server need not announce a length.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.limits.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.insert(transfer.body.end(), data, data + count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
            fail("The answer is too large");
        else if (result == CURLE_UNSUPPORTED_PROTOCOL)
            fail("Downloads must use HTTPS");
        else if (result != CURLE_OK)
            fail(curl_easy_strerror(result));
        else if (status != HttpOk)
            fail("The server answered " + std::to_string(status));
        ended = true;
    }

    void fail(std::string reason) {
        ended = true;
        error = std::move(reason);
        body.clear();
    }

    DownloadLimits limits;
    CURLU* url = nullptr;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
};

Download::Download(const std::string& address, DownloadLimits limits)
    : transfer(std::make_unique<Transfer>(address, limits)) {}
Download::~Download() = default;
Download::Download(Download&&) noexcept = default;
Download& Download::operator=(Download&&) noexcept = default;

bool Download::poll() {
    if (!transfer->ended) transfer->advance();
    return transfer->ended;
}

const std::string& Download::error() const {
    return transfer->error;
}

const Bytes& Download::bytes() const {
    return transfer->body;
}

} // namespace engine
