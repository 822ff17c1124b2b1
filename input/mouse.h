// MOUSE: the mouse driver's services as the programs use them. Every operation does nothing, or
// reports nothing, when no driver was found at start-up.
#pragma once

namespace MOUSE {

extern bool MOUSETHERE;

// The driver probe: 0 when a driver is present, FFh when there is none.
int T4MOUSE();
void TEST_FOR_MOUSE();
void MOUSERESET();
void SETMOUSESPEED(int N);
void SETMICKEY(int H, int V);
int MOUSEX();
int MOUSEY();
bool MOUSEB1();
bool MOUSEB2();
// Unit start-up: detect the driver and reset it when present.
void START();

} // namespace MOUSE
