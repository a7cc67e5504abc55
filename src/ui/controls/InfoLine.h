// The info line's strip with its top rule, and the timer that clears it.
#pragma once

#include <gtkmm.h>

#include <functional>

class InfoLineStrip : public Gtk::DrawingArea {
 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
};

// A repeating 5-second timer, off until first started.
class InfoLineTimer {
 public:
  static constexpr unsigned kPeriodMs = 5000;
  explicit InfoLineTimer(std::function<void()> onTick) : onTick_(std::move(onTick)) {}
  ~InfoLineTimer() { connection_.disconnect(); }
  // Starts the timer, or starts its countdown anew.
  void start();
  bool running() const { return connection_.connected(); }

 private:
  std::function<void()> onTick_;
  sigc::connection connection_;
  bool ticking_ = false;
};
