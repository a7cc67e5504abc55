// The memory a program really costs: the proportional set size of a process
// and of every process it started (WebKit's web and network processes).
#pragma once

#include <sys/types.h>

namespace bench {

// PSS in MiB of the process and all its descendants; 0 when unreadable.
double treePssMiB(pid_t root);

}  // namespace bench
