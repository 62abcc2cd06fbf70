#pragma once

// Measuring aid for the start-up benchmark under Wine (bench/windows/),
// shared with the minimal Win32 program it is compared against: with
// VATREL_SAIR_AO_MOSTRAR=1 the program writes "mostrado <peak bytes>" to its
// standard output once its main window's first frame is painted, then quits.
// The peak is the process's peak working set at that moment.
//
// The main window is the thread's first window without an owner to be
// painted; the frame is done when it and every window of the thread that
// was waiting to be painted have been. Nothing in the program's own windows
// changes: a hook on the thread watches the paints.

namespace app {

// Call on the user-interface thread before the main window is first shown.
void saiAoPintarSePedido();

}  // namespace app
