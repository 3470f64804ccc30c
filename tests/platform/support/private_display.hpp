// An X server of the test's own (Xvfb), so that a test can open a real window: started on a free
// display number, told to SDL through DISPLAY and SDL_VIDEODRIVER, stopped at scope end. A window
// manager (openbox: it draws frames and says their size, as a desktop's does) can be started on it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace zs::platform::testing {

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
        Stop(manager_);
        Stop(pid_);
        std::error_code ignored;
        std::filesystem::remove(ReadyFile(), ignored);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool Ok() const { return !display_.empty(); }
    const std::string& Name() const { return display_; }

    // Starts openbox on the display and waits until it manages windows; false when it cannot.
    bool StartWindowManager()
    {
        if (!Ok() || manager_ > 0) {
            return manager_ > 0;
        }
        const std::string ready = ReadyFile().string();
        std::error_code ignored;
        std::filesystem::remove(ready, ignored);
        manager_ = ::fork();
        if (manager_ == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string startup = "touch '" + ready + "'";
            ::execlp("openbox", "openbox", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // openbox runs its start-up command once it has taken the screen.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(ready, ignored)) {
            int status = 0;
            if (manager_ <= 0 || ::waitpid(manager_, &status, WNOHANG) != 0 ||
                std::chrono::steady_clock::now() > giveUp) {
                Stop(manager_);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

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
    static void Stop(pid_t& pid)
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        pid = -1;
    }
    std::filesystem::path ReadyFile() const
    {
        return std::filesystem::temp_directory_path() /
               ("zs-window-manager-" + std::to_string(::getpid()) + "-" + display_.substr(display_.empty() ? 0 : 1));
    }

    pid_t pid_ = -1;
    pid_t manager_ = -1;
    std::string display_;
};

}  // namespace zs::platform::testing
