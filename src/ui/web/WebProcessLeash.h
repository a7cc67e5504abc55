// The limits a page's web process runs under: it is ended when it outgrows
// its memory or stops answering, so that a hostile page can neither take the
// machine's memory nor spin a core for ever.
#pragma once

namespace ui {

struct WebProcessLimits {
  // The web process is ended beyond this footprint, measured this often.
  unsigned memoryMiB = 1024;
  double memoryPollSeconds = 1.0;
  // The network process, shared by the views, which holds the page's blobs
  // among others, is ended beyond this footprint; the engine starts a new
  // one when a page next asks for something.
  unsigned networkMemoryMiB = 1024;
  // A page asked every second whether it still answers is ended when an
  // answer is this late.
  unsigned answerWithinMs = 5000;
};

// The limits of the web processes started from now on (the memory limits
// hold for the context and its network process, made with the first web
// view); tests make them small.
WebProcessLimits& webProcessLimits();

}  // namespace ui
