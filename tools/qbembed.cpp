// qbembed PNG HEADER NAME: a square PNG as a C++ header of its RGB bytes (NAMERGB) and its size
// (NAMESIZE), for pictures the host itself shows, such as the window's icon.
#include "tools/pngread.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qbembed PNG HEADER NAME\n");
    return 2;
  }
  PNGREAD::IMAGE img;
  std::string err;
  if (!PNGREAD::READPNG(argv[1], img, err)) {
    std::fprintf(stderr, "qbembed: %s\n", err.c_str());
    return 1;
  }
  if (img.W != img.H) {
    std::fprintf(stderr, "qbembed: %s is %d x %d, not square\n", argv[1], img.W, img.H);
    return 1;
  }
  FILE *f = std::fopen(argv[2], "w");
  if (!f) {
    std::fprintf(stderr, "qbembed: cannot write %s\n", argv[2]);
    return 1;
  }
  std::string name = argv[3];
  std::string src = argv[1];
  src = src.substr(src.find_last_of('/') + 1);
  std::fprintf(f, "// Made by the build with qbembed from %s: do not edit.\n#pragma once\n\n",
               src.c_str());
  std::fprintf(f, "#include <cstdint>\n\nnamespace PC::HOST {\n\nconstexpr int %sSIZE = %d;\n",
               name.c_str(), img.W);
  std::fprintf(f, "inline const uint8_t %sRGB[%zu] = {", name.c_str(), img.RGB.size());
  for (size_t i = 0; i < img.RGB.size(); i++)
    std::fprintf(f, "%s%u,", i % 24 == 0 ? "\n    " : "", unsigned(img.RGB[i]));
  std::fprintf(f, "\n};\n\n} // namespace PC::HOST\n");
  return std::fclose(f) == 0 ? 0 : 1;
}
