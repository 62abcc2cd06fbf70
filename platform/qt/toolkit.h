#pragma once

// The Qt back end as a whole: it makes the Qt peers, gives the desktop's
// services and drives the windows as the user would.

#include "platform/back_end.h"

class QApplication;

namespace plat::qt {

// Installs the Qt back end for the application object, which must outlive
// every window: the style, the quit rule, the peers and the services.
void install(QApplication& app);

// The services that use Qt: the modal error box, QApplication's beep and
// the desktop's handler for web addresses.
SystemServices services();

}  // namespace plat::qt
