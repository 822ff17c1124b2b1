// Writes the adventure's stand-in pictures and icons into a folder (the current one by default),
// for trying the program before its real pictures are on the disk.
#include "aruxfixtures.h"

int main(int argc, char **argv) {
  ARUXFIXTURES::WRITE(argc > 1 ? argv[1] : ".", argc > 2);
}
