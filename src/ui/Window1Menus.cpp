// The main window's menu items and its appearance-dependent items.
#include "ui/Window1.h"

void Window1::UpdateItems() {}

void Window1::RemoveMenuItems() {}
