// HTTP GETs against a local server: answers, HTTP errors and the transport failures told apart.
#include <gtest/gtest.h>

#include <optional>

#include "platform/http/http.hpp"
#include "tests/platform/support/http_test_server.hpp"

namespace zs::platform::http {
namespace {

using namespace std::chrono_literals;
using zs::platform::testing::HttpAnswer;
using zs::platform::testing::HttpTestServer;
using zs::platform::testing::Route;

// Fetches from a small local server whose routes hold ready-made answers, and checks how each
// outcome is reported. An HTTP error status is an answer with its body kept, while a transfer that
// fails or is refused is a network error with a kind and a message. Most tests call the blocking
// Fetch; the last two use the client, which works in the background and hands its answer to a
// completion queue that the caller must drain.
const std::string kBig(300 * 1024, 'b');

// The zero Content-Length tells the client that no body follows, and the closed connection makes
// each hop start a new one.
std::string Redirect(const std::string& location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// Maps each path to the raw bytes of its answer and a delay before sending. Only "/slow" waits,
// for 3 s, and "/loop" redirects to itself. The target of "/hop-away" is in a range reserved for
// documentation, so no real host should answer there.
std::map<std::string, Route> Routes()
{
    return {
        {"/moregames/list.json", {HttpAnswer("200 OK", "{\"Url\":\"x\"}"), 0ms}},
        {"/bytes", {HttpAnswer("200 OK", std::string("\0\xff\x01", 3)), 0ms}},
        {"/gone", {HttpAnswer("404 Not Found", "no such file"), 0ms}},
        {"/broken", {HttpAnswer("500 Internal Server Error", ""), 0ms}},
        {"/big", {HttpAnswer("200 OK", kBig), 0ms}},
        // No Content-Length: the size is only known while the body streams in.
        {"/big-stream", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kBig, 0ms}},
        {"/slow", {HttpAnswer("200 OK", "late"), 3000ms}},
        {"/hop", {Redirect("/bytes"), 0ms}},
        {"/hop-away", {Redirect("http://203.0.113.9/steal"), 0ms}},
        {"/loop", {Redirect("/loop"), 0ms}},
    };
}

// Each test gets its own server, so the last request it reports comes from the same test.
class HttpTest : public ::testing::Test {
protected:
    HttpRequest Request(const std::string& path) const
    {
        HttpRequest request;
        request.url = server_.Url(path);
        return request;
    }

    HttpTestServer server_{Routes()};
};

TEST_F(HttpTest, SuccessCarriesStatusBodyAndSendsTheHeaders)
{
    HttpRequest request = Request("/moregames/list.json");
    request.headers = {{"___did", "device-1"}, {"___pf", "Android"}};
    HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.Succeeded()) << response.message;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), "{\"Url\":\"x\"}");
    const std::string head = server_.LastRequest();
    // The line break in front makes sure the name starts a header line and is not found in the
    // middle of another one.
    EXPECT_NE(head.find("\r\n___did: device-1"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\n___pf: Android"), std::string::npos) << head;

    HttpResponse bytes = Fetch(Request("/bytes"));
    // A zero byte comes first, so a body handled as a C string would arrive empty.
    EXPECT_EQ(bytes.body, (std::vector<std::uint8_t>{0x00, 0xff, 0x01}));
}

TEST_F(HttpTest, ErrorStatusesAreAnswersNotNetworkErrors)
{
    for (const auto& [path, status] : {std::pair{"/gone", 404L}, std::pair{"/broken", 500L}}) {
        SCOPED_TRACE(path);
        HttpResponse response = Fetch(Request(path));
        EXPECT_FALSE(response.IsNetworkError()) << response.message;
        EXPECT_TRUE(response.IsHttpError());
        EXPECT_EQ(response.status, status);
    }
    // The body of an error answer is kept, so callers can read what the server said.
    EXPECT_EQ(Fetch(Request("/gone")).Text(), "no such file");
}

TEST_F(HttpTest, EveryRedirectHopIsCheckedBeforeItIsSent)
{
    std::vector<std::string> asked;
    auto onlyThisServer = [&](const std::string& address) {
        asked.push_back(address);
        // A prefix test: only addresses on this test's server are allowed.
        return address.rfind(server_.Url("/"), 0) == 0;
    };
    HttpRequest followed = Request("/hop");
    followed.mayFollow = onlyThisServer;
    HttpResponse bytes = Fetch(followed);
    EXPECT_EQ(bytes.status, 200) << bytes.message;
    EXPECT_EQ(bytes.body, (std::vector<std::uint8_t>{0x00, 0xff, 0x01}));
    // The rule is asked once, for the target of the redirect and not for the first address.
    EXPECT_EQ(asked, std::vector<std::string>{server_.Url("/bytes")});

    // Refused before any connection: an unroutable host would otherwise end in a connect failure.
    HttpRequest away = Request("/hop-away");
    away.headers = {{"___did", "device-1"}};
    // Keeps the test short if the redirect were followed after all.
    away.connectTimeout = 1000ms;
    away.mayFollow = onlyThisServer;
    HttpResponse refused = Fetch(away);
    // Names are compared so that a failure prints readable text, and as a std::string so that the
    // characters are compared and not two pointers.
    EXPECT_EQ(HttpFailureName(refused.failure), std::string("InvalidRequest")) << refused.message;
    EXPECT_NE(refused.message.find("203.0.113.9"), std::string::npos) << refused.message;

    // No rule of its own is set here, so the limit on the number of hops has to end the loop.
    HttpResponse looping = Fetch(Request("/loop"));
    EXPECT_EQ(HttpFailureName(looping.failure), std::string("InvalidRequest")) << looping.message;
}

// The hop rule itself, as the browser version also applies it to where a followed request ended.
TEST(RedirectRuleTest, AHopIsTakenOnlyWhereTheRequestsRuleAllows)
{
    HttpRequest plain;
    HttpRequest onlyExample;
    onlyExample.mayFollow = [](const std::string& to) { return to.rfind("https://example.org/", 0) == 0; };
    struct Case {
        const char* name;
        // A reference, so the requests above must outlive the table; both are locals declared
        // before it.
        const HttpRequest& request;
        int hop;
        std::string from;
        std::string to;
        bool taken;
    };
    // Without a rule of its own, a request may move from http to https but not back, and only to
    // web addresses. Hops are counted from 1: the fifth is still taken, the sixth is not.
    const Case cases[] = {
        {"https stays on https", plain, 1, "https://a.test/x", "https://b.test/y", true},
        {"https never drops to http", plain, 1, "https://a.test/x", "http://a.test/x", false},
        {"http may go up to https", plain, 1, "http://a.test/x", "https://a.test/x", true},
        {"only web addresses", plain, 1, "http://a.test/x", "file:///etc/passwd", false},
        {"the request's own rule decides", onlyExample, 1, "https://a.test/x", "https://example.org/b", true},
        {"the request's own rule refuses", onlyExample, 1, "https://a.test/x", "https://b.test/y", false},
        {"a line break in the address", plain, 1, "https://a.test/x", "https://a.test/\r\nX-Evil: 1", false},
        {"the last hop allowed", plain, 5, "https://a.test/x", "https://a.test/y", true},
        {"one hop too many", plain, 6, "https://a.test/x", "https://a.test/y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function returns the reason for refusing, so an empty text means that the hop is
        // taken.
        EXPECT_EQ(RedirectRefusal(c.request, c.hop, c.from, c.to).empty(), c.taken);
    }
}

TEST_F(HttpTest, TransportFailuresAreToldApart)
{
    struct Case {
        const char* name;
        HttpRequest request;
        HttpFailure expected;
    };
    HttpRequest refused;
    // Nothing listens on this port, so the connection itself is refused.
    refused.url = "http://127.0.0.1:" + std::to_string(zs::platform::testing::UnusedPort()) + "/";
    HttpRequest small = Request("/big");
    // The body is 300 KiB against a limit of 64 KiB. This route announces its length; the
    // streaming one does not, so there the limit can only be found by counting what arrives.
    small.maxBodyBytes = 64 * 1024;
    HttpRequest smallStream = Request("/big-stream");
    smallStream.maxBodyBytes = 64 * 1024;
    HttpRequest slow = Request("/slow");
    // A tenth of the 3 s that the route waits before it answers.
    slow.timeout = 300ms;
    HttpRequest tls = Request("/moregames/list.json");
    // Turns "http" into "https" and keeps the port, so a TLS handshake meets a server that speaks
    // plain HTTP.
    tls.url.replace(0, 4, "https");
    HttpRequest file;
    file.url = "file:///etc/passwd";
    HttpRequest injected = Request("/bytes");
    // Sent as it stands, the line break would end this header and start a second one, so the
    // request is refused.
    injected.headers = {{"___tag", "a\r\nX-Evil: 1"}};
    HttpRequest badName = Request("/bytes");
    badName.headers = {{"Bad Name", "v"}};

    const Case cases[] = {
        {"refused", refused, HttpFailure::ConnectFailed},
        {"too large", small, HttpFailure::BodyTooLarge},
        {"too large while streaming", smallStream, HttpFailure::BodyTooLarge},
        {"timeout", slow, HttpFailure::Timeout},
        {"tls to a plain server", tls, HttpFailure::Tls},
        {"not http", file, HttpFailure::InvalidRequest},
        {"line break in a header", injected, HttpFailure::InvalidRequest},
        {"bad header name", badName, HttpFailure::InvalidRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse response = Fetch(c.request);
        EXPECT_EQ(HttpFailureName(response.failure), std::string(HttpFailureName(c.expected))) << response.message;
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_FALSE(response.IsHttpError());
        // Bytes that arrived before the failure are dropped, so a cut-off body cannot be taken for
        // a whole one.
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(HttpDnsTest, AnUnknownHostIsNotAConnectionFailure)
{
    HttpRequest request;
    request.url = "http://no-such-host.invalid/";  // .invalid never resolves
    request.timeout = 5s;
    HttpResponse response = Fetch(request);
    // Without a working network the resolver may just stay silent, which says nothing about how an
    // unknown host is reported; the test is skipped instead of failed.
    if (response.failure == HttpFailure::Timeout) {
        GTEST_SKIP() << "the resolver did not answer in time: " << response.message;
    }
    EXPECT_EQ(HttpFailureName(response.failure), std::string("HostNotFound")) << response.message;
}

TEST_F(HttpTest, ClientAnswersOnTheThreadThatDrainsTheQueue)
{
    // Declared before the client, which posts its answers here, so the queue is still alive while
    // the client shuts down.
    pool::CompletionQueue mainThread;
    CurlHttpClient client(mainThread);
    std::optional<HttpResponse> answer;
    std::thread::id answeredOn;
    client.Get(Request("/moregames/list.json"), [&](HttpResponse response) {
        answer = std::move(response);
        answeredOn = std::this_thread::get_id();
    });
    // A lost answer ends in a failed check after 10 s instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        // Answers run inside this call, so the callback writes to answer and answeredOn on this
        // thread and needs no lock.
        mainThread.Drain();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Succeeded()) << answer->message;
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpTest, ClosingTheClientAbortsTransfersWithoutAnswering)
{
    pool::CompletionQueue mainThread;
    bool answered = false;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client(mainThread, 1);
        client.Get(Request("/slow"), [&](HttpResponse) { answered = true; });
        client.Get(Request("/slow"), [&](HttpResponse) { answered = true; });
        // Leaves time for a transfer to get under way, so that closing the client has something to
        // abort.
        std::this_thread::sleep_for(100ms);
    }
    // An answer posted before or during the shutdown would run here; answered is declared outside
    // the block, so the callbacks could still write to it.
    mainThread.Drain();
    EXPECT_FALSE(answered);
    // Less than the 3000 ms the server waits, so closing the client cannot have waited for an
    // answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
}

}  // namespace
}  // namespace zs::platform::http
