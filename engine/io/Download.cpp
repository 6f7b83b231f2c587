/*
 * Fetches one address into memory with libcurl, a step at a time. A Download owns a Transfer,
 * whose constructor gets the shared library, parses the address and sets the options. Each poll
 * then calls advance, which lets libcurl work and pass new data to receive, until finish or fail
 * sets ended. Failures, those of the constructor included, are kept as text in error and empty the
 * body.
 */
#include "engine/io/Download.h"

#include <curl/curl.h>

#include <algorithm>

#include <arpa/inet.h>
#include <dlfcn.h>

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long HttpOk = 200;

bool isLoopback(const std::string& host) {
    in_addr address;
    // The top byte alone decides: 0x7F000001 >> 24 is 127, so the whole loopback block counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// The library, opened only by a game that downloads something: with those that it brings for secure connections and
/// names, it would otherwise take some 5 MB of every game's memory.
struct Curl {
    template <class Function>
    void find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(handle, name));
        // One missing function makes found false for good, so a library that lacks any of them is
        // treated as absent.
        found = found && function;
    }

    Curl() : handle(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL)) {
        found = handle != nullptr;
        if (!found) return;
        find(globalInit, "curl_global_init");
        find(url, "curl_url");
        find(urlSet, "curl_url_set");
        find(urlGet, "curl_url_get");
        find(urlCleanup, "curl_url_cleanup");
        find(freeText, "curl_free");
        find(easyInit, "curl_easy_init");
        find(setOption, "curl_easy_setopt");
        find(getInfo, "curl_easy_getinfo");
        find(easyError, "curl_easy_strerror");
        find(easyCleanup, "curl_easy_cleanup");
        find(multiInit, "curl_multi_init");
        find(addHandle, "curl_multi_add_handle");
        find(removeHandle, "curl_multi_remove_handle");
        find(perform, "curl_multi_perform");
        find(infoRead, "curl_multi_info_read");
        find(multiError, "curl_multi_strerror");
        find(multiCleanup, "curl_multi_cleanup");
        // Skipped when a function is missing, because globalInit itself may then be null.
        found = found && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }

    void* handle;
    bool found = false;
    decltype(curl_global_init)* globalInit = nullptr;
    decltype(curl_url)* url = nullptr;
    decltype(curl_url_set)* urlSet = nullptr;
    decltype(curl_url_get)* urlGet = nullptr;
    decltype(curl_url_cleanup)* urlCleanup = nullptr;
    decltype(curl_free)* freeText = nullptr;
    decltype(curl_easy_init)* easyInit = nullptr;
    decltype(curl_easy_setopt)* setOption = nullptr;
    decltype(curl_easy_getinfo)* getInfo = nullptr;
    decltype(curl_easy_strerror)* easyError = nullptr;
    decltype(curl_easy_cleanup)* easyCleanup = nullptr;
    decltype(curl_multi_init)* multiInit = nullptr;
    decltype(curl_multi_add_handle)* addHandle = nullptr;
    decltype(curl_multi_remove_handle)* removeHandle = nullptr;
    decltype(curl_multi_perform)* perform = nullptr;
    decltype(curl_multi_info_read)* infoRead = nullptr;
    decltype(curl_multi_strerror)* multiError = nullptr;
    decltype(curl_multi_cleanup)* multiCleanup = nullptr;
};

/// Opens and starts the library the first time that it is asked for; none if it cannot.
const Curl* library() {
    // Built once and kept until the program ends; a failed attempt is kept too and not repeated.
    static const Curl curl;
    return curl.found ? &curl : nullptr;
}

} // namespace

class Download::Transfer {
public:
    Transfer(const std::string& address, DownloadLimits limits) : curl(library()), limits(limits) {
        // Stops at the first step that fails and leaves the later handles null, which the
        // destructor allows for.
        if (!curl || !(url = curl->url()) || !(easy = curl->easyInit()) || !(multi = curl->multiInit()))
            fail("The network cannot be used");
        else if (curl->urlSet(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
            fail("Not an address: " + address);
        else
            start();
    }
    // libcurl holds the address of this object for receive, so it must stay where it is. Moving a
    // Download moves just the pointer to it.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (!curl) return;
        // The easy handle has to leave the multi handle before either is cleaned up, and url must
        // outlast the transfer that uses it.
        if (multi) curl->removeHandle(multi, easy);
        curl->easyCleanup(easy);
        curl->multiCleanup(multi);
        curl->urlCleanup(url);
    }

    void advance() {
        int count = 0;
        // With a single transfer, a message can only mean that it is over, so neither value of
        // count is looked at.
        if (const CURLMcode result = curl->perform(multi, &count); result != CURLM_OK)
            fail(curl->multiError(result));
        else if (const CURLMsg* message = curl->infoRead(multi, &count))
            finish(message->data.result);
    }

    bool ended = false;
    std::string error;
    Bytes body;

private:
    std::string partOf(CURLUPart part) const {
        char* text = nullptr;
        // libcurl allocates the text, so its own function must free it. A missing part leaves text
        // null and gives an empty result.
        curl->urlGet(url, part, &text, 0);
        std::string result = text ? text : "";
        curl->freeText(text);
        return result;
    }

    void start() {
        const bool local = isLoopback(partOf(CURLUPART_HOST));
        curl->setOption(easy, CURLOPT_CURLU, url);
        curl->setOption(easy, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        if (local) curl->setOption(easy, CURLOPT_PROXY, "");
        curl->setOption(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->setOption(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl->setOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
        // Holds for a local start too: plain HTTP may begin on this machine, but no redirect may
        // lead to it.
        curl->setOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl->setOption(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Zero would mean no limit to libcurl, so 0.0004 seconds, which is cut to 0, becomes 1
        // millisecond.
        curl->setOption(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
        // Refuses an announced length that is too large before the body arrives; receive covers
        // the rest.
        curl->setOption(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
        curl->setOption(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl->setOption(easy, CURLOPT_QUICK_EXIT, 1L);
        curl->setOption(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl->setOption(easy, CURLOPT_WRITEDATA, this);
        if (const CURLMcode result = curl->addHandle(multi, easy); result != CURLM_OK) fail(curl->multiError(result));
    }

    /// Counts for itself, because a server need not announce a length.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // A body of exactly maxBytes passes. The error ends the transfer with CURLE_WRITE_ERROR,
        // which finish words as too large.
        if (transfer.body.size() + count > transfer.limits.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.insert(transfer.body.end(), data, data + count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        // Redirects have been followed by now, so this is the status of the last answer. Anything
        // but 200 fails, even 204, and the body that came with it is dropped.
        curl->getInfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
            fail("The answer is too large");
        else if (result == CURLE_UNSUPPORTED_PROTOCOL)
            fail("Downloads must use HTTPS");
        else if (result != CURLE_OK)
            fail(curl->easyError(result));
        else if (status != HttpOk)
            fail("The server answered " + std::to_string(status));
        ended = true;
    }

    void fail(std::string reason) {
        ended = true;
        error = std::move(reason);
        body.clear();
    }

    const Curl* curl;
    DownloadLimits limits;
    CURLU* url = nullptr;
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
};

Download::Download(const std::string& address, DownloadLimits limits)
    : transfer(std::make_unique<Transfer>(address, limits)) {}
Download::~Download() = default;
// Defined here, where Transfer is complete. A moved-from Download holds no transfer and must not
// be polled or asked for its results.
Download::Download(Download&&) noexcept = default;
Download& Download::operator=(Download&&) noexcept = default;

bool Download::poll() {
    if (!transfer->ended) transfer->advance();
    return transfer->ended;
}

const std::string& Download::error() const {
    return transfer->error;
}

// While the transfer runs, this is the part received so far.
const Bytes& Download::bytes() const {
    return transfer->body;
}

} // namespace engine
