/*
 * Runs downloads against small servers in the same process and checks the bytes or the error text
 * they end with. finish polls until a download is done, and errorOf also expects that a failed one
 * hands out no bytes. Each server answers as long as its Serving lives.
 */
#include "engine/io/Download.h"

#include "tests/support/Serving.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include <future>

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

Download& finish(Download& download) {
    while (!download.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return download;
}

std::string errorOf(const std::string& address, DownloadLimits limits = {}) {
    Download download(address, limits);
    EXPECT_TRUE(finish(download).bytes().empty()) << address;
    return download.error();
}

TEST(Download, PollsWithoutWaitingForASlowServerAndGivesUpInTime) {
    httplib::Server server;
    std::promise<void> release;
    // The handler blocks here until the test lets it go. The future is shared because both
    // downloads wait on it, and because a plain future can't be copied along with the handler.
    server.Get("/slow", [released = release.get_future().share()](const Request&, Response& response) {
        released.wait();
        response.set_content("at last", "text/plain");
    });
    const Serving serving(server);

    Download patient(serving.address("/slow"));
    // The server can't have answered yet, so a poll that waited for it would hang the test here.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(patient.poll());
    EXPECT_THAT(errorOf(serving.address("/slow"), {.seconds = 0.05f}), HasSubstr("Timeout"));
    // This has to come after the timeout check, which needs a silent server, and before the end of
    // the test, as the handlers would otherwise never return.
    release.set_value();
    EXPECT_EQ(finish(patient).text(), "at last");
    EXPECT_EQ(patient.error(), "");
}

TEST(Download, FailsOnBadAnswersAndUnsafeAddresses) {
    httplib::Server server;
    server.Get("/large",
               [](const Request&, Response& response) { response.set_content(std::string(2000, 'x'), "text/plain"); });
    server.Get("/endless", [](const Request&, Response& response) {
        // No length is announced and the data never ends, so only the limit on bytes can stop this
        // download.
        response.set_chunked_content_provider(
            "text/plain", [](std::size_t, httplib::DataSink& sink) { return sink.write("more", 4); });
    });
    server.Get("/short", [](const Request&, Response& response) {
        // Announces 100 bytes, sends 4 and breaks off by returning false.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("less", 4);
            return false;
        });
    });
    server.Get("/away", [](const Request&, Response& response) { response.set_redirect("http://example.com/"); });
    // Optional, so that the server can be stopped before the test ends.
    std::optional<Serving> serving(server);

    const std::pair<std::string, const char*> cases[] = {
        {serving->address("/missing"), "404"},
        {serving->address("/large"), "too large"},
        {serving->address("/endless"), "too large"},
        {serving->address("/short"), "partial"},
        {serving->address("/away"), "HTTPS"},
        {"http://example.com/", "HTTPS"},
        {"http://127.0.0.1.example.com/", "HTTPS"},
        {"http://localhost@example.com/", "HTTPS"},
        {"file:///etc/passwd", "HTTPS"},
        {"config.yaml", "Not an address"},
    };
    for (const auto& [address, reason] : cases)
        EXPECT_THAT(errorOf(address, {.maxBytes = 1000}), HasSubstr(reason)) << address;

    // The address is copied out first, as serving is gone after the reset. Nothing listens there
    // any more, so the connection itself must fail.
    const std::string dead = serving->address("/large");
    serving.reset();
    EXPECT_THAT(errorOf(dead), HasSubstr("connect"));
}

TEST(Download, RefusesAServerThatVouchesForItself) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The name belongs to the certificate, so the entry goes straight into it and nothing has to
    // be freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    // The issuer is the subject itself, and the key that signs is the certificate's own, so nobody
    // else stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour from now, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    const Serving serving(server);
    EXPECT_THAT(errorOf(serving.address("/", "https://127.0.0.1")), HasSubstr("certificate"));
}

} // namespace
} // namespace engine
