/*
 * Gives a test a D-Bus bus and runs the fake portal program as a child on it. PrivateBus uses the
 * session bus named in the environment, or else starts a GTestDBus, and keeps a connection of its
 * own. FakePortal forks the portal with that bus address and talks to it over two pipes. The
 * portal counts as running only if it prints "ready" within five seconds. Each command waits for
 * the portal's "done", and stop closes the pipes before terminating and reaping the child.
 */
#include "testing/PrivateBus.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_env {
namespace {

// One line from the descriptor, waiting at most the time given.
std::string readLineFrom(int fd, int timeoutMs) {
  std::string line;
  char c = 0;
  while (true) {
    pollfd ready{fd, POLLIN, 0};
    // On a timeout or a poll error, returns what has been read so far.
    if (poll(&ready, 1, timeoutMs) <= 0) return line;
    // End of file or a newline ends the line; the newline is not kept.
    if (read(fd, &c, 1) != 1 || c == '\n') return line;
    line += c;
  }
}

pid_t spawn(char* const argv[], const char* busAddress, int* toChild, int* fromChild) {
  int in[2] = {-1, -1}, out[2] = {-1, -1};
  // Without toChild, no input pipe is made and the child keeps this process's stdin; returns 0
  // when a pipe cannot be made.
  if ((toChild && pipe(in) != 0) || pipe(out) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    // A test that crashes leaves no portal behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (toChild) dup2(in[0], 0);
    dup2(out[1], 1);
    if (busAddress) setenv("DBUS_SESSION_BUS_ADDRESS", busAddress, 1);
    execvp(argv[0], argv);
    // If exec fails, the child exits with 127; the parent then reads end of file and never sees
    // "ready".
    _exit(127);
  }
  if (toChild) {
    close(in[0]);
    *toChild = in[1];
  }
  // The parent closes the child's write end, so its reads see end of file once the child exits.
  close(out[1]);
  *fromChild = out[0];
  return pid;
}

void end(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Reaps the child; resetting pid makes a second call, from stop and then the destructor, do
  // nothing.
  waitpid(pid, nullptr, 0);
  pid = 0;
}

}  // namespace

PrivateBus::PrivateBus() {
  // A bus address already in the environment is used as it is.
  if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    address_ = session;
  } else {
    ownBus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(ownBus_);
    address_ = g_test_dbus_get_bus_address(ownBus_);
  }
  // Authenticates as a client and registers with the bus; on failure connection_ stays nullptr.
  connection_ = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
}

PrivateBus::~PrivateBus() {
  if (connection_) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  if (ownBus_) {
    g_test_dbus_down(ownBus_);
    g_object_unref(ownBus_);
  }
}

std::string FakePortal::programPath() {
  return std::string(KALVENTO_BINARY_DIR) + "/tests/fake_settings_portal";
}

FakePortal::FakePortal(const PrivateBus& bus, int scheme, bool readOnly) {
  const std::string program = programPath();
  const std::string value = std::to_string(scheme);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(value.c_str()),
                  const_cast<char*>(readOnly ? "--read-only" : nullptr), nullptr};
  pid_ = spawn(argv, bus.address().c_str(), &toPortal_, &fromPortal_);
  running_ = pid_ > 0 && readLine() == "ready";
}

void FakePortal::command(const std::string& line) {
  if (!running_) return;
  const std::string text = line + "\n";
  // If the write fails or is partial, no "done" is awaited.
  if (write(toPortal_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return;
  readLine();  // "done": the signal has left the portal
}

std::string FakePortal::readLine() { return readLineFrom(fromPortal_, 5000); }

void FakePortal::stop() {
  if (toPortal_ >= 0) close(toPortal_);
  if (fromPortal_ >= 0) close(fromPortal_);
  // Setting the descriptors to -1 makes a second stop skip the closes.
  toPortal_ = fromPortal_ = -1;
  end(pid_);
  running_ = false;
}

}  // namespace testing_env
