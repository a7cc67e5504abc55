// Following the desktop between light and dark.
#include "app/App.h"
#include "ui/look/Appearance.h"
#include "ui/windows/Window1.h"
#include "ui/windows/wAbout.h"

void App::AppearanceChanged() {
  // Only a main window that is open is refreshed: a switch must not open one.
  if (Window1* main = Window1::existing()) main->UpdateItems();
  if (!Module1::wAboutIsOpen()) return;
  wAbout* about = wAbout::existing();
  about->cvApp_Open();  // the logo for the appearance now in force
  about->queue_draw();  // the band takes the new colours at the next paint
}
