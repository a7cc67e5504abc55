// One fresh start of the loopback build's main window in this process: the
// Disclaimer tab is clicked a while after start, and the way to its page on
// screen is timed.
#pragma once

#include <string>

#include "RealInput.h"

class MainWindow;

namespace bench {

// Opens the main window, with the pointer off it, and waits for its first
// frame; nullptr when none comes.
MainWindow* showMainWindow();

// What comes before the click.
enum class Lead {
  None,         // nothing: the click comes without warning
  WarmAtStart,  // the engine warmed up right after the first frame, for everyone
  Pointer,      // the pointer rests on the Disclaimer tab
  Focus,        // the keyboard focus is on the tab strip
};

struct RoundPlan {
  Lead lead = Lead::None;
  // The user types into the company field from the first frame on; a
  // pointer or focus lead is then there from the first frame too.
  bool typing = false;
  // How the tab is chosen: a click, or the keyboard's next-tab key.
  TabChoice choice = TabChoice::Mouse;

  std::string name() const;
  static bool parse(const std::string& name, RoundPlan& plan);
};

struct PreviewFigures {
  double requestMs = 0;          // tab chosen → the page request at the loopback server
  double committedMs = 0;        // tab click → WebKit's load committed
  double finishedMs = 0;         // tab click → WebKit's load finished
  double paintedMs = 0;          // tab click → the page's colour on screen
  double longestStallMs = 0;     // the main loop's longest wait: while typing, else until the lead
  double longestKeyDelayMs = 0;  // typing: the longest wait of a key for its letter
  double pssStartMiB = 0;        // program and its processes, 10 s after start, nobody near the tab
  double pssBeforeMiB = 0;       // the same just before the click
  double pssAfterMiB = 0;        // the same with the page shown
  bool ok = false;

  std::string line() const;
  static PreviewFigures parse(const std::string& line);
};

// The lead begins this long before the click (a user heading for the tab).
constexpr int kLeadMs = 300;
// The user reads the window for a while before choosing the tab; the memory
// is taken 10 s after start, before the user heads for the tab.
constexpr int kChooseTabAfterMs = 10000 + kLeadMs;

// The click comes kLeadMs after the memory is taken, clickAfterMs after start.
PreviewFigures runPreviewRound(const RoundPlan& plan, int clickAfterMs);

}  // namespace bench
