// The main window's silent update check.
#include "ui/Window1.h"

void Window1::startSilentUpdateCheck() {}

bool Window1::MnuCheckForUpdate() { return true; }
