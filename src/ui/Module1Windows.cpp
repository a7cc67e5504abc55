/*
 * Holds a module-wide button caption and tells whether the About window exists.
 */
#include "ui/Module1Windows.h"

#include "ui/wAbout.h"

namespace Module1 {

std::string ButtonText = "Haftungs-";

bool wAboutIsOpen() { return wAbout::existing() != nullptr; }

}  // namespace Module1
