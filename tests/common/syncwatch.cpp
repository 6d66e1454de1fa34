/*
 * Stands in for the two sync calls, tallying each by thread while switched on, then forwarding it.
 * The tallies are shared statics, so a new watch zeroes them.
 */
#include "syncwatch.h"

#include <atomic>
#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> s_on{false};
std::atomic<pthread_t> s_thread{};
std::atomic<int> s_here{0};
std::atomic<int> s_elsewhere{0};

void count()
{
    if (!s_on)
        return;
    if (pthread_equal(pthread_self(), s_thread.load()))
        ++s_here;
    else
        ++s_elsewhere;
}

using SyncFn = int (*)(int);

SyncFn next(const char *name)
{
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself endlessly.
    return reinterpret_cast<SyncFn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const SyncFn real = next("fsync");
    count();
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const SyncFn real = next("fdatasync");
    count();
    return real(fd);
}

SyncWatch::SyncWatch()
{
    s_here = 0;
    s_elsewhere = 0;
    s_thread = pthread_self();
    // Switched on last, so count() compares against the new thread.
    s_on = true;
}

SyncWatch::~SyncWatch()
{
    s_on = false;
}

int SyncWatch::here() const
{
    return s_here;
}

int SyncWatch::elsewhere() const
{
    return s_elsewhere;
}
