// zelto-catalogue-server: serves a folder of cross-promotion bundles on 127.0.0.1 for development.
// Usage: zelto-catalogue-server FOLDER [PORT]
// Point the game at it with the platform settings MoregamesReleaseURL / MoregamesTestURL set to the
// two addresses it prints; it runs until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "tools/catalogue/catalogue_server.hpp"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [PORT]\n", argv[0]);
        return 2;
    }
    const long port = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 8642;
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "%s: PORT must be 0 to 65535\n", argv[0]);
        return 2;
    }
    auto server = zs::tools::CatalogueServer::Start(argv[1], static_cast<std::uint16_t>(port));
    if (server == nullptr) {
        std::fprintf(stderr, "%s: cannot listen on 127.0.0.1:%ld\n", argv[0], port);
        return 1;
    }
    std::printf("release endpoint: %s\ntest endpoint:    %s\n", server->ReleaseBase().c_str(),
                server->TestBase().c_str());
    std::fflush(stdout);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
