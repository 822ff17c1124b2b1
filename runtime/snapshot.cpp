#include "runtime/host.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <png.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace PC::HOST {

// A picture is written under a temporary name beside its own, .NAME.PID.part, and renamed into
// place once whole, so a run that is killed leaves no half-written picture where one is looked
// for. The temporaries of runs that were killed are swept from a folder when a picture is first
// written there.
static std::string TEMPORARY(const std::string &path) {
  size_t slash = path.rfind('/');
  size_t at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, at) + "." + path.substr(at) + "." + std::to_string(getpid()) + ".part";
}

static void SWEEP(const std::string &path) {
  static std::set<std::string> swept;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  if (!swept.insert(dir).second) return;
  int saved = errno;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() < 8 || n[0] != '.' || n.compare(n.size() - 5, 5, ".part") != 0) continue;
      size_t dot = n.rfind('.', n.size() - 6);
      if (dot == std::string::npos || dot == 0) continue;
      std::string pid = n.substr(dot + 1, n.size() - 5 - dot - 1);
      if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
        continue;
      // Only a temporary whose run has ended: one of a run still writing is left to it.
      if (kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) unlink((dir + n).c_str());
    }
    closedir(d);
  }
  errno = saved;
}

// Opens the temporary for PATH.
static FILE *BEGINFILE(const std::string &path) {
  SWEEP(path);
  return std::fopen(TEMPORARY(path).c_str(), "wb");
}

// Closes F and puts it in place as PATH when OK; otherwise removes it. False (errno set) when the
// file is not in place.
static bool ENDFILE(FILE *f, const std::string &path, bool ok) {
  if (std::ferror(f)) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (!errno && !ok) errno = EIO;
  std::string temporary = TEMPORARY(path);
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  int saved = errno;
  unlink(temporary.c_str());
  errno = saved;
  return false;
}

// Snapshots are many and small: the frame's 16 colours as a 4-bit palette, with the fastest
// compression, cost a third of a full-colour picture at the default level, and the same to look at.
// A W x H picture of the frame, each pixel the frame pixel under it (nearest neighbour).
static bool WRITEPNG(const std::string &path, const uint8_t *idx, const uint32_t *pal, int W = 320,
                     int H = 200) {
  FILE *f = BEGINFILE(path);
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return ENDFILE(f, path, false);
  }
  png_init_io(png, f);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(W), png_uint_32(H), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has as many colours as the mode (4 in CGA mode): as many as the frame uses.
  int used = 1;
  for (int i = 0; i < 64000; i++) used = std::max(used, (idx[i] & 15) + 1);
  png_color colours[16];
  for (int i = 0; i < used; i++)
    colours[i] = {uint8_t(pal[i] >> 16), uint8_t(pal[i] >> 8), uint8_t(pal[i])};
  png_set_PLTE(png, info, colours, used);
  png_write_info(png, info);
  std::vector<uint8_t> row(size_t(W + 1) / 2);
  for (int y = 0; y < H; y++) {
    const uint8_t *src = idx + (y * 200 / H) * 320;
    for (int x = 0; x < W; x += 2)
      row[size_t(x / 2)] = uint8_t((src[x * 320 / W] & 15) << 4 | (src[(x + 1) * 320 / W] & 15));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return ENDFILE(f, path, true);
}

bool WRITESNAPSHOT(const std::string &dir, const std::string &name) {
  std::vector<uint8_t> idx(64000);
  FRAMEINDICES(idx.data());
  std::string base = dir + "/" + name;
  FILE *f = BEGINFILE(base + ".pgm");
  if (!f) return false;
  std::fputs("P5\n320 200\n15\n", f);
  bool ok = std::fwrite(idx.data(), 1, idx.size(), f) == idx.size();
  if (!ENDFILE(f, base + ".pgm", ok)) return false;
  return WRITEPNG(base + ".png", idx.data(), FRAMEPALETTE());
}

bool WRITESCREENSHOT(const std::string &path) {
  std::vector<uint8_t> idx(64000);
  FRAMEINDICES(idx.data());
  // At 4:3, as the pupil sees the frame.
  return WRITEPNG(path, idx.data(), FRAMEPALETTE(), 640, 480);
}

} // namespace PC::HOST
