#include "cbfencode.h"

#include <climits>

namespace CBFENCODE {

namespace {

enum CODE : uint8_t { NONE, RUN, ALTERNATE, LONGRUN, LITERAL };

struct STEP {
  CODE KIND = NONE;
  int LEN = 0; // bytes of the image the code accounts for
};

} // namespace

std::vector<uint8_t> ENCODECBF(const std::vector<uint8_t> &IMAGE) {
  const int N = SCREENBYTES;
  std::vector<uint8_t> img(N, 0);
  for (int i = 0; i < N && i < int(IMAGE.size()); i++) img[i] = IMAGE[i];

  // run[i]: equal bytes from i on; alt[i]: bytes from i on that follow img[i], img[i + 1], img[i]
  // ...
  std::vector<int> run(N + 1, 0), alt(N + 1, 0);
  for (int i = N - 1; i >= 0; i--) {
    run[i] = (i + 1 < N && img[i + 1] == img[i]) ? run[i + 1] + 1 : 1;
    if (i == N - 1)
      alt[i] = 1;
    else
      alt[i] = (i + 2 < N && img[i + 2] == img[i]) ? alt[i + 1] + 1 : 2;
  }

  // cost[i]: fewest stream bytes that produce bytes i .. N - 1 once the decoder stands at i. A
  // decoder standing at N - 1 has stopped with the last byte unwritten: that position is a dead
  // end.
  const int DEAD = INT_MAX / 4;
  std::vector<int> cost(N + 1, DEAD);
  std::vector<STEP> step(N + 1);
  cost[N] = 0;
  int runmin = cost[N], runminat = N; // least cost[j] for j in (i, end of the run at i]
  for (int i = N - 2; i >= 0; i--) {
    auto offer = [&](int c, CODE kind, int len) {
      if (c < cost[i]) {
        cost[i] = c;
        step[i] = {kind, len};
      }
    };
    if (img[i + 1] == img[i]) {
      if (cost[i + 1] < runmin) runmin = cost[i + 1], runminat = i + 1;
    } else {
      runmin = cost[i + 1], runminat = i + 1;
    }
    for (int len = 1; len <= run[i] && len <= 64; len++) offer(2 + cost[i + len], RUN, len);
    if (run[i] > 64) offer(3 + runmin, LONGRUN, runminat - i);
    for (int len = 1; len <= 63 && i + len <= N; len++)
      offer(1 + len + cost[i + len], LITERAL, len);
    for (int n = 0; n < 64; n++) {
      int len = 2 * n + 1, left = N - i;
      if (alt[i] < (len < left ? len : left)) break;
      if (i + len >= N) {
        offer(3, ALTERNATE, left);
        break;
      }
      // Stopping on the last byte: the b written there is the image's last byte, and stays.
      if (i + len == N - 1) {
        if (alt[i] >= len + 1) offer(3, ALTERNATE, left);
        continue;
      }
      offer(3 + cost[i + len], ALTERNATE, len);
    }
  }

  std::vector<uint8_t> out;
  for (int i = 0; i < N - 1;) {
    STEP s = step[i];
    switch (s.KIND) {
    case RUN:
      out.push_back(uint8_t(s.LEN - 1));
      out.push_back(img[i]);
      break;
    case LONGRUN:
      out.push_back(uint8_t(0x80 | ((s.LEN - 1) >> 8)));
      out.push_back(uint8_t((s.LEN - 1) & 0xFF));
      out.push_back(img[i]);
      break;
    case LITERAL:
      out.push_back(uint8_t(0xC0 | s.LEN));
      out.insert(out.end(), img.begin() + i, img.begin() + i + s.LEN);
      break;
    case ALTERNATE: {
      // A LEN that reaches the end may be even: the pattern's final b is then the last byte.
      int pairs = (s.LEN + 1) / 2;
      out.push_back(uint8_t(0x40 | (pairs - 1)));
      out.push_back(img[i]);
      out.push_back(img[i + 1]);
      break;
    }
    case NONE:
      return out; // not reached: every position before the last has a way on
    }
    i += s.LEN;
  }
  return out;
}

} // namespace CBFENCODE
