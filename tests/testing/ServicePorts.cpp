#include "testing/ServicePorts.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_env {
namespace {

// Pairs of ports between the build folders' fixed ports (20000-29999, which
// the loopback build asks when it is given none, tests/CMakeLists.txt) and
// the kernel's range for outgoing connections (32768 and up), so no
// connection of another program takes one as its own end.
constexpr unsigned kFirstPort = 30000;
constexpr unsigned kLastPort = 32766;

// One lock file per pair for the whole machine: every checkout's and every
// user's tests take their pairs from the same folder.
constexpr const char* kLockFolder = "/tmp/kalvento-loopback-ports";

unsigned takenPort = 0;

// True when nothing on this machine listens on the port now.
bool nothingListensOn(unsigned port) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  // As a server binds it: connections of an earlier test that still wait
  // out their end (TIME_WAIT) do not keep the port.
  const int on = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return bound;
}

// Holds the first pair no other process holds and nothing listens on; the
// lock goes with the process (the descriptor is never closed).
unsigned takePair() {
  if (mkdir(kLockFolder, 01777) == 0) chmod(kLockFolder, 01777);  // past the umask
  for (unsigned port = kFirstPort; port <= kLastPort; port += 2) {
    const std::string file = std::string(kLockFolder) + "/" + std::to_string(port);
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // another user's
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && nothingListensOn(port) && nothingListensOn(port + 1))
      return port;
    close(fd);
  }
  return 0;
}

// Before the program's own static objects are made: they copy its addresses
// (testing/LoopbackBuildSettings.cpp reads the variable at priority 102).
__attribute__((constructor(101))) void takeServicePorts() {
  takenPort = takePair();
  if (takenPort == 0) {
    std::fprintf(stderr, "no free pair of ports between %u and %u on 127.0.0.1\n", kFirstPort,
                 kLastPort + 1);
    std::_Exit(1);
  }
  setenv("KALVENTO_LOOPBACK_PORT", std::to_string(takenPort).c_str(), 1);
}

}  // namespace

unsigned disclaimerPort() { return takenPort; }
unsigned updatePort() { return takenPort + 1; }
std::string disclaimerBase() { return "http://127.0.0.1:" + std::to_string(disclaimerPort()); }

}  // namespace testing_env
