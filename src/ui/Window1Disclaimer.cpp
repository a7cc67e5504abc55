// The main window's disclaimer tab.
#include "ui/Window1.h"

void Window1::buildDisclaimerTab() {}

void Window1::MakeFarbe() {}
