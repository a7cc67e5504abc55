// A display of the pool scripts/run-tests starts (KALVENTO_DISPLAY_POOL: a
// file "displayN" per server, holding its number) that no other test holds.
// A test holds its display by an flock on the server's file until the lock's
// descriptor closes. One helper for both kinds of test: the window tests call
// it (UiMain.cpp), the test scripts run through `display_lease`
// (DisplayLeaseMain.cpp, from own_display_and_bus.sh).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace testing_env {

// Who keeps a lock: the process alone (the descriptor closes on exec), or
// also every program it starts, so that the lock lasts until the last of
// them has ended.
enum class LockHeldBy { ThisProcess, AlsoWhatItStarts };

// Takes an flock (LOCK_EX, LOCK_SH, with LOCK_NB or not) on the file, held
// until the process (and, if so asked, what it starts) ends. False when the
// file cannot be opened or the lock not taken.
bool holdLock(const std::filesystem::path& file, int operation,
              LockHeldBy holders = LockHeldBy::ThisProcess);

// Waits for a display of the pool that no other test holds and holds it:
// ":N". Nothing when there is no pool, or once the run that started it has
// ended.
std::optional<std::string> leaseDisplayFromPool(LockHeldBy holders);

}  // namespace testing_env
