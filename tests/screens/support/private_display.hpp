// An X server of the test's own (Xvfb), so that a test can open the game's real window: started on
// a free display number, told to SDL through DISPLAY and SDL_VIDEODRIVER, stopped at scope end.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace Zelto::Sudoku::testing {

class PrivateDisplay {
public:
    explicit PrivateDisplay(const char* screen = "600x1000x24")
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string size = screen;
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display number once it accepts connections; nothing (end of file) when
        // it could not start.
        std::string number;
        char c = 0;
        while (pid_ > 0 && ReadByte(fds[0], c) && c != '\n') {
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) {
            display_ = ":" + number;
            ::setenv("DISPLAY", display_.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
        }
    }
    ~PrivateDisplay()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool Ok() const { return !display_.empty(); }
    const std::string& Name() const { return display_; }

private:
    static bool ReadByte(int fd, char& c)
    {
        for (;;) {
            const ssize_t n = ::read(fd, &c, 1);
            if (n >= 0 || errno != EINTR) {
                return n == 1;
            }
        }
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace Zelto::Sudoku::testing
