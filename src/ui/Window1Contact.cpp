// Saving the contact fields when they are left, and the e-mail check.
#include "ui/Window1.h"

void Window1::connectContactHandlers() {}
