/*
 * Keeps menu handlers as an ordered list of name and handler pairs, with each name appearing once,
 * and dispatch tries the active window's list before the application's.
 */
#include "ui/menus/MenuHandlers.h"

#include <algorithm>

namespace menus {

void MenuHandlers::bind(std::string name, MenuHandler handler) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(),
                         [&](const auto& bound) { return bound.first == name; });
  // A name bound again keeps its first place and only swaps its handler, so names() still reports
  // the order of first binding.
  if (it != handlers_.end())
    it->second = std::move(handler);
  else
    handlers_.emplace_back(std::move(name), std::move(handler));
}

bool MenuHandlers::has(std::string_view name) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const auto& bound) { return bound.first == name && bound.second; });
}

std::vector<std::string> MenuHandlers::names() const {
  std::vector<std::string> result;
  for (const auto& bound : handlers_) result.push_back(bound.first);
  return result;
}

// An empty handler counts as unbound here and in has(): run skips it and returns false, so
// dispatch falls through to the application.
bool MenuHandlers::run(std::string_view name) const {
  for (const auto& bound : handlers_)
    if (bound.first == name && bound.second) return bound.second();
  return false;
}

bool dispatch(std::string_view name, const MenuHandlers* activeWindow,
              const MenuHandlers& application) {
  if (activeWindow && activeWindow->run(name)) return true;
  return application.run(name);
}

}  // namespace menus
