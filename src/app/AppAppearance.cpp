// Following the desktop between light and dark.
#include "app/App.h"
#include "ui/look/Appearance.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/AboutWindow.h"

void App::AppearanceChanged() {
  // Only a main window that is open is refreshed: a switch must not open one.
  if (MainWindow* main = MainWindow::existing()) main->UpdateItems();
  if (!ui::aboutWindowIsOpen()) return;
  AboutWindow* about = AboutWindow::existing();
  about->cvApp_Open();  // the logo for the appearance now in force
  about->queue_draw();  // the band takes the new colours at the next paint
}
