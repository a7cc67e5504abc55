/*
 * Holds the style tiles' word, starting at "Haftungs-", and reports whether an about window
 * exists.
 */
#include "ui/windows/Module1Windows.h"

#include "ui/windows/wAbout.h"

namespace Module1 {

std::string ButtonText = "Haftungs-";

// True exactly when wAbout::existing() returns a non-null window.
bool wAboutIsOpen() { return wAbout::existing() != nullptr; }

}  // namespace Module1
