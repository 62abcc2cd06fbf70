#pragma once

// Measuring aid for the start-up benchmark under Wine (bench/windows/),
// shared with the minimal Win32 program it is compared against: with
// VATREL_SAIR_AO_MOSTRAR=1 the program writes "mostrado <peak bytes>" to its
// standard output once its main window's first frame is painted, then quits.
// The peak is the process's peak working set at that moment.
//
// The first frame is done once a main window (visible, owned by no other)
// is on screen and no window of the thread waits to be painted, as seen when
// the message loop next takes a message. Nothing in the program's windows
// changes: a hook on the thread's queue does the watching.

namespace app {

// Call on the user-interface thread, once it has a window, before the main
// window is first shown.
void saiAoPintarSePedido();

}  // namespace app
