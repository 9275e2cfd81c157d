#include "platform/LinkThread.h"

#include <linux/sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace korvex {

namespace {

// The kernel's sched_attr (linux/sched/types.h), spelled out: glibc has no
// wrapper for sched_setattr.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

}  // namespace

void tuneLinkThread() {
    thread_local bool done = false;
    if (done) return;
    done = true;
    // Timer slack: the kernel may defer a sleeper's wake-up by it (50 µs by
    // default) to batch wake-ups; over the hundreds of pauses of a full
    // Apply that adds up. Ask for none.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    // A short time slice: the fair scheduler (EEVDF, Linux 6.12 and later)
    // lets a waking thread with a shorter slice than the running one take
    // the processor at once, instead of waiting out a busy program's slice.
    // The link's threads sleep almost all the time and run for microseconds,
    // so they ask for the shortest slice; their share of the processor does
    // not change. Older kernels ignore the request; no privilege is needed.
    SchedAttr a{};
    a.size = sizeof a;
    a.policy = SCHED_NORMAL;
    a.nice = static_cast<std::int32_t>(::getpriority(PRIO_PROCESS, 0));
    a.runtime = 100'000;  // ns
    ::syscall(SYS_sched_setattr, 0, &a, 0);
}

int currentThreadId() {
    return int(::syscall(SYS_gettid));
}

}  // namespace korvex
