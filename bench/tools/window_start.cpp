// Watches a program's window from outside while it starts: starts the command, grabs the screen
// where its first top-level window lies every few milliseconds (X shared memory), and reports
//   - the first paint: the first grab that is not one flat colour;
//   - the first change: the first grab that differs from that first paint in more than 2 %
//     of its blocks by any amount (on our game: the home screen is open and the loading screen
//     starts its closing fade over it);
//   - settled: the first grab from which on every grab equals the last one, outside the boxes
//     given with --ignore (an endless animation such as the home ripple);
//   - the longest still picture between those two (a frame that took long in that transition).
// Times are seconds from the fork that starts the command. Pictures are compared as means of
// 4x4 pixel blocks, equal within --tolerance levels per channel.
//
//   window_start [--seconds S] [--ignore X,Y,W,H]... [--tolerance L] -- COMMAND [ARGS...]
//
// X, Y, W, H are fractions of the window. Nothing is written but the report on stdout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBlock = 4;

struct Box {
    double x, y, w, h;
};

struct Grab {
    double t = 0;
    bool uniform = true;
    std::vector<std::uint8_t> blocks;  // RGB means of kBlock x kBlock blocks, row by row
};

struct Settings {
    double seconds = 3.0;
    int tolerance = 3;
    std::vector<Box> ignore;
    std::vector<char*> command;
    std::string shots;  // --shots PREFIX: the grabs reported, as PREFIX-first.ppm and so on
};

bool ParseArgs(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--" && i + 1 < argc) {
            s.command.assign(argv + i + 1, argv + argc);
            s.command.push_back(nullptr);
            return true;
        }
        if (i + 1 >= argc) {
            return false;
        }
        if (a == "--seconds") {
            s.seconds = std::atof(argv[++i]);
        } else if (a == "--tolerance") {
            s.tolerance = std::atoi(argv[++i]);
        } else if (a == "--shots") {
            s.shots = argv[++i];
        } else if (a == "--ignore") {
            Box b{};
            if (std::sscanf(argv[++i], "%lf,%lf,%lf,%lf", &b.x, &b.y, &b.w, &b.h) != 4) {
                return false;
            }
            s.ignore.push_back(b);
        } else {
            return false;
        }
    }
    return false;
}

std::set<Window> TopLevels(Display* d)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    std::set<Window> all;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n) != 0) {
        all.insert(children, children + n);
        XFree(children);
    }
    return all;
}

// The first viewable top-level window that was not there before the command started.
bool FindNewWindow(Display* d, const std::set<Window>& before, XWindowAttributes& found)
{
    for (Window w : TopLevels(d)) {
        XWindowAttributes a{};
        if (before.count(w) == 0 && XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable &&
            a.c_class == InputOutput && a.width > 64 && a.height > 64) {
            found = a;
            return true;
        }
    }
    return false;
}

class ShmGrabber {
public:
    ShmGrabber(Display* d, int w, int h) : d_(d)
    {
        image_ = XShmCreateImage(d, DefaultVisual(d, DefaultScreen(d)), DefaultDepth(d, DefaultScreen(d)), ZPixmap,
                                 nullptr, &info_, w, h);
        if (image_ == nullptr) {
            return;
        }
        info_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * h, IPC_CREAT | 0600);
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        ok_ = info_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(d, &info_) != 0;
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~ShmGrabber()
    {
        if (ok_) {
            XShmDetach(d_, &info_);
            shmdt(info_.shmaddr);
        }
        if (image_ != nullptr) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    ShmGrabber(const ShmGrabber&) = delete;
    ShmGrabber& operator=(const ShmGrabber&) = delete;

    bool Ok() const { return ok_; }

    // What the screen shows at (x, y), reduced to block means; whether it is one flat colour.
    bool Take(int x, int y, Grab& g)
    {
        if (XShmGetImage(d_, DefaultRootWindow(d_), image_, x, y, AllPlanes) == 0) {
            return false;
        }
        const int bw = image_->width / kBlock;
        const int bh = image_->height / kBlock;
        g.blocks.assign(static_cast<std::size_t>(bw) * bh * 3, 0);
        const auto* base = reinterpret_cast<const std::uint32_t*>(image_->data);
        const std::uint32_t first = base[0] & 0xFFFFFFu;
        g.uniform = true;
        const int stride = image_->bytes_per_line / 4;
        for (int by = 0; by < bh; ++by) {
            for (int bx = 0; bx < bw; ++bx) {
                unsigned sum[3] = {0, 0, 0};
                for (int yy = 0; yy < kBlock; ++yy) {
                    const std::uint32_t* row = base + static_cast<std::ptrdiff_t>(by * kBlock + yy) * stride +
                                               bx * kBlock;
                    for (int xx = 0; xx < kBlock; ++xx) {
                        const std::uint32_t p = row[xx] & 0xFFFFFFu;
                        g.uniform = g.uniform && p == first;
                        sum[0] += (p >> 16) & 0xFF;
                        sum[1] += (p >> 8) & 0xFF;
                        sum[2] += p & 0xFF;
                    }
                }
                std::uint8_t* out = &g.blocks[(static_cast<std::size_t>(by) * bw + bx) * 3];
                for (int c = 0; c < 3; ++c) {
                    out[c] = static_cast<std::uint8_t>(sum[c] / (kBlock * kBlock));
                }
            }
        }
        return true;
    }
    int BlocksWide() const { return image_->width / kBlock; }
    int BlocksHigh() const { return image_->height / kBlock; }

private:
    Display* d_;
    XImage* image_ = nullptr;
    XShmSegmentInfo info_{};
    bool ok_ = false;
};

// Which blocks count: those outside every ignored box.
std::vector<bool> Counted(int bw, int bh, const std::vector<Box>& ignore)
{
    std::vector<bool> counted(static_cast<std::size_t>(bw) * bh, true);
    for (const Box& b : ignore) {
        for (int y = static_cast<int>(b.y * bh); y < std::min(bh, static_cast<int>((b.y + b.h) * bh + 1)); ++y) {
            for (int x = static_cast<int>(b.x * bw); x < std::min(bw, static_cast<int>((b.x + b.w) * bw + 1)); ++x) {
                counted[static_cast<std::size_t>(y) * bw + x] = false;
            }
        }
    }
    return counted;
}

// The share of counted blocks that differ by more than `tolerance` in a channel.
double DifferentShare(const Grab& a, const Grab& b, const std::vector<bool>& counted, int tolerance)
{
    std::size_t differ = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        if (!counted[i]) {
            continue;
        }
        ++total;
        for (int c = 0; c < 3; ++c) {
            if (std::abs(int(a.blocks[i * 3 + c]) - int(b.blocks[i * 3 + c])) > tolerance) {
                ++differ;
                break;
            }
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(differ) / static_cast<double>(total);
}

// A grab at block resolution, for a look at what was counted.
void Save(const Settings& s, const char* name, const Grab& g, int bw, int bh)
{
    if (s.shots.empty()) {
        return;
    }
    const std::string path = s.shots + "-" + name + ".ppm";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fprintf(f, "P6 %d %d 255\n", bw, bh);
        std::fwrite(g.blocks.data(), 1, g.blocks.size(), f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Settings s;
    if (!ParseArgs(argc, argv, s)) {
        std::fprintf(stderr,
                     "usage: window_start [--seconds S] [--ignore X,Y,W,H]... [--tolerance L] -- COMMAND [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr || XShmQueryExtension(d) == False) {
        std::fprintf(stderr, "window_start: no X display with shared memory\n");
        return 1;
    }
    const std::set<Window> before = TopLevels(d);
    const Clock::time_point t0 = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(s.command[0], s.command.data());
        _exit(127);
    }
    auto since = [t0] { return std::chrono::duration<double>(Clock::now() - t0).count(); };

    XWindowAttributes win{};
    double mapped = -1;
    std::vector<Grab> grabs;
    std::unique_ptr<ShmGrabber> grabber;
    int pollCount = 0;
    while (since() < s.seconds) {
        if (!grabber) {
            if (FindNewWindow(d, before, win)) {
                mapped = since();
                grabber = std::make_unique<ShmGrabber>(d, win.width, win.height);
                if (!grabber->Ok()) {
                    std::fprintf(stderr, "window_start: cannot grab the screen\n");
                    break;
                }
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
        }
        Grab g;
        const double t = since();
        if (!grabber->Take(win.x, win.y, g)) {
            break;
        }
        ++pollCount;
        g.t = t;
        // Only changes are kept; the time of a kept grab is when it was first seen.
        if (grabs.empty() || g.blocks != grabs.back().blocks) {
            grabs.push_back(std::move(g));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double watched = since();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);

    if (grabs.empty()) {
        std::printf("  no window appeared in %.1f s\n", s.seconds);
        return 1;
    }
    const int bw = grabber->BlocksWide();
    const int bh = grabber->BlocksHigh();
    const std::vector<bool> all(static_cast<std::size_t>(bw) * bh, true);
    const std::vector<bool> counted = Counted(bw, bh, s.ignore);
    std::size_t first = 0;
    while (first < grabs.size() && grabs[first].uniform) {
        ++first;
    }
    std::printf("  window %dx%d mapped at %.3f s; %d grabs in %.2f s (one per %.1f ms)\n", win.width, win.height,
                mapped, pollCount, watched - mapped, pollCount > 0 ? 1000.0 * (watched - mapped) / pollCount : 0.0);
    if (first == grabs.size()) {
        std::printf("  first paint: none (one flat colour until the end)\n");
        return 1;
    }
    std::printf("  first paint (not one flat colour): %.3f s\n", grabs[first].t);
    Save(s, "first", grabs[first], bw, bh);
    std::size_t changed = grabs.size();
    for (std::size_t i = first + 1; i < grabs.size(); ++i) {
        if (DifferentShare(grabs[i], grabs[first], all, 0) > 0.02) {
            std::printf("  first change of the picture (over 2 %% of it): %.3f s\n", grabs[i].t);
            Save(s, "change", grabs[i], bw, bh);
            changed = i;
            break;
        }
    }
    std::size_t settled = grabs.size() - 1;
    while (settled > first && DifferentShare(grabs[settled - 1], grabs.back(), counted, s.tolerance) == 0.0) {
        --settled;
    }
    std::printf("  settled (every later grab equal to the last, outside %zu ignored box(es)): %.3f s\n",
                s.ignore.size(), grabs[settled].t);
    // Only changed grabs are kept: the longest time between two of them while the picture moves
    // towards its settled state is the longest frame a player saw in that transition.
    double stillest = 0;
    for (std::size_t i = changed + 1; i <= settled && i < grabs.size(); ++i) {
        stillest = std::max(stillest, grabs[i].t - grabs[i - 1].t);
    }
    if (changed < settled) {
        std::printf("  longest still picture from the first change to settled: %.3f s\n", stillest);
    }
    Save(s, "settled", grabs[settled], bw, bh);
    if (settled > 0) {
        Save(s, "before-settled", grabs[settled - 1], bw, bh);
    }
    return 0;
}
