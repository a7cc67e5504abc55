// Menu handlers bound by item name, and the dispatch of a chosen item.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace menus {

// Runs the command; true when it handled it.
using MenuHandler = std::function<bool()>;

class MenuHandlers {
 public:
  void bind(std::string name, MenuHandler handler);
  bool has(std::string_view name) const;
  // The bound names in binding order.
  std::vector<std::string> names() const;
  // False when no handler is bound for the name or the handler declined.
  bool run(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, MenuHandler>> handlers_;
};

// A chosen item goes to the active window's handler first, and to the
// application's when the window has none (or did not handle it). True when
// one of them handled it.
bool dispatch(std::string_view name, const MenuHandlers* activeWindow,
              const MenuHandlers& application);

}  // namespace menus
