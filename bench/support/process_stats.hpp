// What the whole process has used: CPU time of all its threads, and its
// peak resident memory.
#pragma once

#include <sys/resource.h>
#include <time.h>

namespace vantora::bench {

// User and system time of every thread of the process, in seconds.
inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace vantora::bench
