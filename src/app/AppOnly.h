// Included by every header of src/app. The application object sits on top of
// the windows and the core; a window or core file reaching for it would make
// the dependency run both ways, so the build refuses it: only what links
// kalvento_app has this defined.
#pragma once

#ifndef KALVENTO_ABOVE_THE_WINDOWS
#error "src/app uses the windows and the core, never the other way: include it only from src/app, main and the tests"
#endif
