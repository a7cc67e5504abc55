// A D-Bus message bus of a test's own, and a fake settings portal on it, so
// that tests running side by side never meet on a shared session bus.
#pragma once

#include <gio/gio.h>
#include <sys/types.h>

#include <string>

namespace testing_env {

class PrivateBus {
 public:
  // A window test's process already runs on a bus of its own (UiMain): that
  // one is used. Elsewhere GLib's test bus (GTestDBus) is brought up for as
  // long as this object lives. connection() is a connection of this
  // object's own to it, nullptr on failure.
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }
  GDBusConnection* connection() const { return connection_; }

 private:
  GTestDBus* ownBus_ = nullptr;
  std::string address_;
  GDBusConnection* connection_ = nullptr;
};

// The fake portal program (tests/testing/FakeSettingsPortalMain.cpp) hosted
// on a private bus.
class FakePortal {
 public:
  // scheme: 0 no preference, 1 dark, 2 light. readOnly: an older portal
  // without ReadOne. running() tells whether it owns the portal's name.
  FakePortal(const PrivateBus& bus, int scheme, bool readOnly = false);
  ~FakePortal() { stop(); }
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  bool running() const { return running_; }
  // Changes the scheme and announces it; returns once the signal is sent.
  void setScheme(int scheme) { command(std::to_string(scheme)); }
  // Announces a change of a setting other than the colour scheme.
  void announceOtherSetting() { command("other"); }
  // Ends the portal: its name leaves the bus.
  void stop();

  static std::string programPath();

 private:
  void command(const std::string& line);
  std::string readLine();

  pid_t pid_ = 0;
  int toPortal_ = -1;
  int fromPortal_ = -1;
  bool running_ = false;
};

}  // namespace testing_env
