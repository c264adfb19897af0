/*
 * Sends requests through the host's Http to a local listener, or to openssl for the certificate
 * test, and checks what the completion receives. Most tests go through one helper that sends,
 * settles the host and hands back the single reply. A failure arrives the same way, as a reply not
 * received, with an error and an empty body.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>

#include "engine/platform/Disk.h"
#include "support/ChildProcess.h"
#include "support/HttpListener.h"
#include "support/TempDir.h"
#include "support/TestPlatform.h"

namespace engine {
namespace {

class HttpTest : public testing::Test {
protected:
    // The completion writes to a local vector by reference, so the host must settle before this
    // returns.
    HttpResponse exchange(HttpRequest request) {
        std::vector<HttpResponse> replies;
        host->http().send(owner, std::move(request), [&](const HttpResponse& reply) { replies.push_back(reply); });
        // The completion must not run inside send, even for a request that is refused at once.
        EXPECT_TRUE(replies.empty());
        EXPECT_TRUE(host.settle());
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    TestPlatform host;
    HttpListener server;
    Lifetime owner;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAsGiven) {
    server.reply(404, "gone");
    // The length is given because a plain literal would end at the null byte, leaving "a" of the
    // three bytes.
    const std::string body("a\0b", 3);
    const HttpResponse reply = exchange({.url = server.url("/users?a=1"), .headers = {{"X-Key", "k"}}, .body = body});

    EXPECT_EQ(std::tie(reply.status, reply.reason, reply.body), std::make_tuple(404, "Test Reply", "gone"));
    const auto request = server.requests().at(0);
    // No method was named, so GET is sent, and the body goes with it all the same.
    EXPECT_EQ(std::tie(request.method, request.path, request.body), std::make_tuple("GET", "/users?a=1", body));
    EXPECT_EQ(request.header("x-key"), "k");
}

TEST_F(HttpTest, EveryFailureCompletesWithoutAReply) {
    server.handle([](const HttpListener::Request& request) -> HttpListener::Reply {
        if (request.path == "/silent") return {HttpListener::kStaySilent};
        if (request.path == "/hang-up") return {HttpListener::kHangUp};
        return {200, std::string(100, 'x')};
    });
    // The long reply has 100 bytes, one more than its limit of 99. The file that the file URL
    // names does exist, so that request does not fail for want of it.
    const HttpRequest requests[] = {
        {.url = server.url("/silent"), .timeout = 0.05},
        {.url = server.url("/hang-up")},
        {.url = server.url("/long"), .maxReplyBytes = 99},
        {.url = server.url("/injected"), .headers = {{"A", "b\r\nC: d"}}},
        {.url = "file://" + host.folder().write("secret", "text")},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse reply = exchange(request);
        EXPECT_FALSE(reply.received()) << request.url;
        EXPECT_NE(reply.error, "") << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpTest, ARequestOutlivesItsOwnerButItsCompletionDoesNot) {
    host->http().send(owner, {.method = "POST", .url = server.url()}, [](const HttpResponse&) { FAIL(); });
    // Revoked after sending but before the host settles: the listener still gets the request,
    // while the completion, which would fail the test, must not run.
    owner.revoke();
    EXPECT_TRUE(host.settle());
    EXPECT_EQ(server.requests().size(), 1u);
}

/// A certificate made as scripts/serve makes its own, for this machine's loopback address.
std::string makeCertificate(const TempDir& folder, const std::string& name) {
    // The key is left without a passphrase, so that openssl can load it later with nobody there to
    // type one.
    ChildProcess::run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       folder.path(name + ".key"), "-out", folder.path(name + ".pem")});
    return *disk::read(folder.path(name + ".pem"));
}

TEST_F(HttpTest, APinnedCertificateIsTrustedAloneAndOnlyWhilePinned) {
    const TempDir folder;
    const std::string own = makeCertificate(folder, "own");
    const std::string other = makeCertificate(folder, "other");
    // Port 0 lets the system choose a free one, which openssl then prints on its ACCEPT line. The
    // loop below reads up to that line and takes what follows the first space as host and port.
    ChildProcess tls({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", folder.path("own.pem"), "-key",
                      folder.path("own.key"), "-www"});
    std::string url;
    while (url.empty()) {
        const std::optional<std::string> line = tls.readLine();
        ASSERT_TRUE(line) << "openssl s_server did not start";
        if (line->starts_with("ACCEPT ")) url = "https://" + line->substr(line->find(' ') + 1) + "/";
    }

    // The order matters: the last case shows that trust ends once nothing is pinned, even after a
    // successful exchange. It also leaves the pin, which is set through a static function and not
    // on this host, empty for later tests.
    const std::pair<std::string, bool> cases[] = {{"", false}, {other, false}, {own, true}, {"", false}};
    for (const auto& [pinned, trusted] : cases) {
        Http::trustOnly(pinned);
        const HttpResponse reply = exchange({.url = url});
        EXPECT_EQ(reply.ok(), trusted) << (pinned.empty()  ? "nothing"
                                           : pinned == own ? "its own"
                                                           : "another")
                                       << " pinned: " << reply.error;
    }
}

}  // namespace
}  // namespace engine
