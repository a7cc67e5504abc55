// A disclaimer page served on the loopback build's disclaimer port from a
// thread of its own, so that the moment a request arrives is taken even
// while the program's main loop is busy.
#pragma once

#include <libsoup/soup.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace bench {

class LoopbackPage {
 public:
  using Clock = std::chrono::steady_clock;

  // The page's background; the benchmark looks for it on screen.
  static constexpr unsigned kRed = 0xD0, kGreen = 0x20, kBlue = 0x30;

  LoopbackPage();
  ~LoopbackPage();
  bool listening() const { return listening_; }

  int requestCount() const { return requests_; }
  // When the first request arrived (only meaningful once requestCount() > 0).
  Clock::time_point firstRequest() const { return Clock::time_point(Clock::duration(first_)); }

 private:
  void serve();
  static void answer(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, void* self);

  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  std::atomic<bool> ready_{false}, listening_{false};
  std::atomic<int> requests_{0};
  std::atomic<Clock::rep> first_{0};
};

}  // namespace bench
