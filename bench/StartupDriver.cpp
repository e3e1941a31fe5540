// Start-up benchmark: runs the program's start-up probe (startup_ours) and a
// bare Qt Widgets window with a toolbar and two tabs (startup_bare)
// alternately as child processes and compares them. What counts is what a
// person waits for: the time from just before fork until the probe's main
// window has finished its first paint, which the probe reports on a pipe
// (StartupProbe.h). So it counts the loading of the libraries, the Qt and
// program set-up and the first paint, not the tear-down after it. The time
// to the child's exit and its peak memory (ru_maxrss) are shown beside it.
// The children run on the caller's Qt platform (QT_QPA_PLATFORM, e.g. xcb
// under scripts/with-xvfb), on the offscreen one when none is set.
//
//   startup                 100 runs of each after one warm-up run of each
//   startup --runs N        N runs of each
//   startup --brief         3 runs of each, to see that it still works
//   startup --phases        also prints, per variant, the median time after
//                           fork and the memory at the end of every step
//
// Each round runs both, the one that goes first changing every round, so
// that neither always finds the caches as the other left them. Our goal: the
// program's first paint ends at most 1.1 times the bare window's time after
// the start (medians), at most 1.3 times its peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr double kGoalTimeRatio = 1.1;
constexpr double kGoalMemoryRatio = 1.3;

struct Phase {
    std::string name;
    std::vector<double> ms, rssMiB, peakMiB;
};

struct Variant {
    const char* label;
    std::string path;
    std::vector<double> paintMs; // fork to the end of the first paint
    std::vector<double> exitMs;  // fork to exit
    std::vector<double> peakMiB; // ru_maxrss
    std::vector<Phase> phases;   // in the order the child reports them
};

long long NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string OwnDirectory()
{
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return ".";
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

void ReadPhases(int fd, Variant& v)
{
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        char name[128];
        long long ns = 0;
        long rss = 0, peak = 0;
        if (std::sscanf(line.c_str(), "%127[^\t]\t%lld\t%ld\t%ld", name, &ns, &rss, &peak) != 4)
            continue;
        auto it = std::find_if(v.phases.begin(), v.phases.end(), [&](const Phase& p) { return p.name == name; });
        if (it == v.phases.end()) {
            v.phases.push_back({name, {}, {}, {}});
            it = v.phases.end() - 1;
        }
        it->ms.push_back(static_cast<double>(ns) / 1e6);
        it->rssMiB.push_back(static_cast<double>(rss) / 1024.0);
        it->peakMiB.push_back(static_cast<double>(peak) / 1024.0);
    }
}

// Runs the variant once; records the run unless it is a warm-up. With
// phases, records only the steps the child reports.
void RunOnce(Variant& v, bool record, bool phases)
{
    int pipeFds[2] = {-1, -1};
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::fflush(stdout);
    const long long t0 = NowNs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("STARTUP_T0", std::to_string(t0).c_str(), 1);
        if (phases)
            setenv("STARTUP_PHASES", "1", 1);
        char* const argv[] = {const_cast<char*>(v.path.c_str()), nullptr};
        execv(v.path.c_str(), argv);
        std::perror(v.path.c_str());
        _exit(127);
    }
    close(pipeFds[1]);
    Variant reported{v.label, v.path, {}, {}, {}, {}};
    ReadPhases(pipeFds[0], phases ? v : reported);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        std::exit(1);
    }
    const long long t1 = NowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", v.path.c_str(), status);
        std::exit(1);
    }
    close(pipeFds[0]);
    if (record && !phases) {
        if (reported.phases.size() != 1 || reported.phases[0].name != "first paint done") {
            std::fprintf(stderr, "%s did not report the end of its first paint\n", v.path.c_str());
            std::exit(1);
        }
        v.paintMs.push_back(reported.phases[0].ms[0]);
        v.exitMs.push_back(static_cast<double>(t1 - t0) / 1e6);
        v.peakMiB.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0); // KiB on Linux
    }
}

void PrintPhases(const Variant& v)
{
    std::printf("\n%s: step ended after fork (median), memory then (median)\n", v.label);
    std::printf("  %-24s %10s %10s %10s %12s\n", "step", "ms", "step ms", "RSS MiB", "peak MiB");
    double previous = 0;
    for (const Phase& p : v.phases) {
        const double ms = Median(p.ms);
        std::printf("  %-24s %10.1f %10.1f %10.1f %12.1f\n", p.name.c_str(), ms, ms - previous, Median(p.rssMiB),
                    Median(p.peakMiB));
        previous = ms;
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: startup [--runs N] [--brief] [--phases]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 100;
    bool phases = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--brief") == 0)
            runs = 3;
        else if (std::strcmp(argv[i], "--phases") == 0)
            phases = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            return Usage();
    }
    // Headless unless the caller names a platform.
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a runtime directory Qt warns at every start; give the children
    // a private one for the length of the benchmark.
    std::string runtimeDir;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char pattern[] = "/tmp/startup-bench-XXXXXX";
        if (mkdtemp(pattern)) {
            runtimeDir = pattern;
            setenv("XDG_RUNTIME_DIR", pattern, 1);
        }
    }

    const std::string dir = OwnDirectory();
    Variant ours{"ours", dir + "/startup_ours", {}, {}, {}, {}};
    Variant bare{"bare", dir + "/startup_bare", {}, {}, {}, {}};

    // The first start of each reads the libraries from disk; later ones find
    // them in the page cache, as a class's second start would.
    RunOnce(ours, false, false);
    RunOnce(bare, false, false);
    for (int n = 0; n < runs; ++n) {
        Variant& first = n % 2 ? bare : ours;
        Variant& second = n % 2 ? ours : bare;
        RunOnce(first, true, false);
        RunOnce(second, true, false);
    }

    const auto range = [](const std::vector<double>& v) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.1f .. %.1f", *lo, *hi);
        return std::string(text);
    };
    std::printf("Start-up: fork to the end of the main window's first paint (what a person waits for)\n");
    std::printf("(QT_QPA_PLATFORM=%s, %d runs of each, alternating, after one warm-up run of each)\n\n",
                std::getenv("QT_QPA_PLATFORM"), runs);
    std::printf("  %-6s %17s %18s %16s %16s\n", "", "first paint", "range", "exit", "peak RSS");
    for (const Variant* v : {&ours, &bare})
        std::printf("  %-6s %14.1f ms %15s ms %13.1f ms %12.1f MiB\n", v->label, Median(v->paintMs),
                    range(v->paintMs).c_str(), Median(v->exitMs), Median(v->peakMiB));
    const double timeRatio = Median(ours.paintMs) / Median(bare.paintMs);
    const double exitRatio = Median(ours.exitMs) / Median(bare.exitMs);
    const double memoryRatio = Median(ours.peakMiB) / Median(bare.peakMiB);
    const auto verdict = [](double ratio, double goal) { return ratio <= goal ? "met" : "NOT met"; };
    std::printf("\n  ours/bare: first paint %.2f (goal <= %.2f: %s), exit %.2f, peak memory %.2f (goal <= %.1f: %s)\n",
                timeRatio, kGoalTimeRatio, verdict(timeRatio, kGoalTimeRatio), exitRatio, memoryRatio,
                kGoalMemoryRatio, verdict(memoryRatio, kGoalMemoryRatio));
    if (runs < 10)
        std::printf("  (only %d runs of each: a check that the benchmark works, not a figure)\n", runs);

    if (phases) {
        for (int n = 0; n < runs; ++n) {
            RunOnce(ours, true, true);
            RunOnce(bare, true, true);
        }
        PrintPhases(ours);
        PrintPhases(bare);
    }
    if (!runtimeDir.empty())
        rmdir(runtimeDir.c_str());
    return 0;
}
