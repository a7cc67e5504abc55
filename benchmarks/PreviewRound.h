// One fresh start of the loopback build's main window in this process: the
// Disclaimer tab is clicked a while after the first frame, and the way to
// its page on screen is timed.
#pragma once

#include <string>

namespace bench {

struct PreviewFigures {
  double requestMs = 0;          // tab click → the page request at the loopback server
  double committedMs = 0;        // tab click → WebKit's load committed
  double finishedMs = 0;         // tab click → WebKit's load finished
  double paintedMs = 0;          // tab click → the page's colour on screen
  double longestStallMs = 0;     // the main loop's longest wait between first frame and click
  double longestKeyDelayMs = 0;  // typing: the longest wait of a key for its letter
  double pssBeforeMiB = 0;       // program and its processes, just before the click
  double pssAfterMiB = 0;        // the same with the page shown
  bool ok = false;

  std::string line() const;
  static PreviewFigures parse(const std::string& line);
};

// warm: the engine warms up after the first frame (as the program does);
// otherwise it starts only when the tab is shown. typing: the user types
// into the company field from the first frame on.
PreviewFigures runPreviewRound(bool warm, bool typing, int clickAfterMs);

}  // namespace bench
