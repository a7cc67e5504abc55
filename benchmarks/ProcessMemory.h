// The memory a program really costs: the proportional set size of a process
// and of every process it started (WebKit's web and network processes).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace bench {

// PSS in MiB of the process and all its descendants; 0 when unreadable.
double treePssMiB(pid_t root);

// The same split by process name ("preview_bench", "WebKitWebProcess",
// "WebKitNetworkProcess", …), processes of one name added up.
std::map<std::string, double> treePssByNameMiB(pid_t root);

}  // namespace bench
