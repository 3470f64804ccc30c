// Certificate checks stay on: a server with a self-signed certificate is refused as a TLS failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/http/fetch.hpp"
#include "tests/platform/support/temp_folder.hpp"

// Starts a short-lived TLS server whose certificate is signed only by itself and checks that Fetch
// refuses it. RunQuietly runs openssl to its end to write the key and certificate into a temporary
// folder; Spawn then leaves a python3 server running, whose first output is its port. The test
// reads that port before it makes the request, and stops and reaps the server before it asserts on
// the start. If no certificate is made or no server process starts, the test is skipped.
extern char** environ;

namespace zs::platform::http {
namespace {

// Runs a program from PATH with stdout on a pipe; returns its pid (or -1) and the pipe's read end.
pid_t Spawn(std::vector<std::string> args, int* output)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    // posix_spawnp finds the end of the arguments by this null pointer. The other entries point
    // into args, which is held by value and so outlives the call.
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    *output = fds[0];
    return pid;
}

int RunQuietly(std::vector<std::string> args)
{
    int output = -1;
    pid_t pid = Spawn(std::move(args), &output);
    ::close(output);
    int status = 0;
    // A failed spawn, a failed wait and death by a signal all give -1, so 0 means that the program
    // itself exited with 0.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binding to port 0 lets the system pick a free port, and the flush makes it readable at once. A
// client that breaks off the handshake raises an OSError, so the loop goes on to the next
// connection; 20 seconds without a connection end the script.
constexpr const char* kServer = R"(
import socket, ssl, sys
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(4)
listener.settimeout(20)
print(listener.getsockname()[1], flush=True)
while True:
    try:
        connection, _ = listener.accept()
    except OSError:
        break
    try:
        secure = context.wrap_socket(connection, server_side=True)
        secure.recv(4096)
        secure.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok")
        secure.close()
    except OSError:
        connection.close()
)";

TEST(TlsVerificationTest, ASelfSignedServerIsRefused)
{
    zs::platform::testing::TempFolder folder;
    const std::string key = (folder / "key.pem").string();
    const std::string cert = (folder / "cert.pem").string();
    if (RunQuietly({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                    "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}) != 0) {
        GTEST_SKIP() << "openssl is not available to make a certificate";
    }
    int output = -1;
    pid_t server = Spawn({"python3", "-c", kServer, cert, key}, &output);
    if (server <= 0) {
        GTEST_SKIP() << "python3 is not available to serve TLS";
    }
    FILE* lines = ::fdopen(output, "r");
    int port = 0;
    // fscanf blocks until the port is printed. If the server dies first, the pipe reaches end of
    // file and started is false.
    const bool started = std::fscanf(lines, "%d", &port) == 1 && port > 0;
    std::fclose(lines);
    if (started) {
        HttpRequest request;
        // The address matches the certificate's subjectAltName, so a wrong host name is not what
        // gets the server refused.
        request.url = "https://127.0.0.1:" + std::to_string(port) + "/moregames/";
        request.timeout = std::chrono::seconds(10);
        HttpResponse response = Fetch(request);
        EXPECT_EQ(HttpFailureName(response.failure), std::string("Tls")) << response.message;
        EXPECT_NE(response.message.find("certificate"), std::string::npos) << response.message;
        EXPECT_EQ(response.status, 0);
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    // ASSERT_TRUE returns from the test, so it comes after the kill and the wait; earlier it would
    // leave the server running.
    ASSERT_TRUE(started) << "the TLS server did not start";
}

}  // namespace
}  // namespace zs::platform::http
