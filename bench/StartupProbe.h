#pragma once

// Shared by the two start-up probes (startup_ours and startup_bare), which the
// start-up driver runs as child processes. A probe ends its event loop as soon
// as its main window has been painted once, so the child's lifetime is its
// start-up. Given the driver's clock reading just before fork (environment
// variable STARTUP_T0, in nanoseconds), a probe prints when its first paint
// ended, which is what a person waits for; asked for its phases as well
// (STARTUP_PHASES set), it prints after every step how long after the fork
// it finished and how much memory the process then held: that is how we
// find where start-up goes. Only the first paint is marked otherwise, so
// that the reading of the memory figures costs neither probe any time.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace startup {

// Resident and peak resident memory of this process in KiB, from the kernel.
inline void ReadMemory(long& rssKiB, long& peakKiB)
{
    rssKiB = peakKiB = -1;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            rssKiB = std::strtol(line + 6, nullptr, 10);
        else if (std::strncmp(line, "VmHWM:", 6) == 0)
            peakKiB = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(f);
}

// The driver's fork time, or -1 when the probe runs on its own.
inline long long PhaseOrigin()
{
    static const long long origin = [] {
        const char* value = std::getenv("STARTUP_T0");
        return value ? std::atoll(value) : -1LL;
    }();
    return origin;
}

inline bool AllPhases()
{
    static const bool all = std::getenv("STARTUP_PHASES") != nullptr;
    return all;
}

// Records that a step has ended: "name<TAB>ns since fork<TAB>RSS KiB<TAB>peak KiB".
// The end of the first paint is always recorded (final), the other steps
// only when the driver asks for the phases.
inline void Mark(const char* name, bool final = false)
{
    if (PhaseOrigin() < 0 || !(final || AllPhases()))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec - PhaseOrigin();
    long rss = 0, peak = 0;
    if (AllPhases())
        ReadMemory(rss, peak);
    std::printf("%s\t%lld\t%ld\t%ld\n", name, ns, rss, peak);
    std::fflush(stdout);
}

// Watches the main window and quits the event loop once the window or any
// control in it has had its first paint event (a window whose content
// covers it paints only that content). Qt paints all of a window's controls
// that need it and hands the picture to the window system in one go: the
// quit, and the mark of the paint's end, are queued behind that, so they
// come once the whole first picture of the window is done.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A window that never paints must not hang the driver.
        QTimer::singleShot(30'000, this, [] {
            std::fputs("start-up probe: no paint event within 30 s\n", stderr);
            std::_Exit(3);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                Mark("first paint done", true);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

} // namespace startup
