/*
 * Adds up proportional set size over a process and everything below it, from /proc. parents takes
 * one snapshot of each process's parent, processTree grows the set from the root using that
 * snapshot, and pssKiB reads each process's Pss from smaps_rollup. treePssMiB sums the tree;
 * treePssByNameMiB groups it by the name in comm.
 */
#include "ProcessMemory.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
namespace {

// Parent of every running process.
std::map<pid_t, pid_t> parents() {
  std::map<pid_t, pid_t> result;
  DIR* proc = opendir("/proc");
  if (!proc) return result;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = std::atoi(entry->d_name);
    // Non-numeric entries such as "self" give 0 from atoi and are skipped.
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The name in parentheses may hold spaces: the fields follow its ')'.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    // In stat the parent's pid is the field right after the one-letter state.
    rest >> state >> parent;
    result[pid] = parent;
  }
  closedir(proc);
  return result;
}

double pssKiB(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string key;
  double value = 0;
  // Reads each line's key and skips the rest of the line. A process that has ended, or a file with
  // no Pss line, gives 0.
  while (rollup >> key) {
    if (key == "Pss:") {
      rollup >> value;
      return value;
    }
    rollup.ignore(256, '\n');
  }
  return 0;
}

std::set<pid_t> processTree(pid_t root) {
  const auto parentOf = parents();
  std::set<pid_t> tree{root};
  // Passes repeat until nothing is added, since a child may come before its parent in pid order.
  // For example, root 100 → 50 → 40: the first pass adds 50, the second adds 40, and the third
  // adds nothing.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parentOf)
      if (tree.count(parent) && tree.insert(pid).second) grew = true;
  }
  return tree;
}

std::string processName(pid_t pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

}  // namespace

double treePssMiB(pid_t root) {
  double kib = 0;
  for (pid_t pid : processTree(root)) kib += pssKiB(pid);
  return kib / 1024;
}

std::map<std::string, double> treePssByNameMiB(pid_t root) {
  std::map<std::string, double> mib;
  // Processes with the same name add into one entry.
  for (pid_t pid : processTree(root)) mib[processName(pid)] += pssKiB(pid) / 1024;
  return mib;
}

}  // namespace bench
