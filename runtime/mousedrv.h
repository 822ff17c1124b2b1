// The mouse driver's services. Positions are in the driver's space of the 320 x 200 modes: 0-639
// across (half pixels), 0-199 down. Buttons: bit 0 left, bit 1 right.
#pragma once

namespace PC {

// Whether the driver's interrupt vector is set and does not point at a bare return.
bool MOUSEVECTORSET();
// Function 0, reset: -1 (FFFFh) when a driver answers, else 0.
int MOUSEFN0();
// Function 3, position and buttons. This is a poll: the host delivers input here.
void MOUSEFN3(int &x, int &y, int &buttons);
// Function 0Fh, mickeys per 8 pixels.
void MOUSEFN0F(int h, int v);
// Function 1Ah, sensitivity and double-speed threshold.
void MOUSEFN1A(int h, int v, int threshold);

} // namespace PC
