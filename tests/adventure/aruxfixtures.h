// Stand-in pictures and icons for the adventure's tests: the unit tests draw on them in place of
// the disk's, so that pixels can be checked where the program draws. The stand-ins keep to the
// places the program draws at: a floor line at row 82 over a dark grey scene, and the picture
// number as yellow bytes along row 0, a man of 24 x 32 pixels, things, the computer and robots
// inside their saved areas.
#pragma once

#include <string>

namespace ARUXFIXTURES {

// Writes every picture and icon file of the adventure into DIR, over the disk's.
void WRITE(const std::string &dir);
// The picture number a stand-in picture shows: the count of yellow bytes at the start of row 0.
int PICTURENUMBER(const unsigned char *screen320x200);

} // namespace ARUXFIXTURES
