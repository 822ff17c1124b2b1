/*
 * Searches, cuts, joins and converts text with positions counted from 1, which leaves 0 free for
 * "not found" in POS and "no error" in VAL. Text results are built at full length and cut to 255
 * characters by the STR255 constructor.
 */
#include "runtime/pstring.h"

#include <cstdio>

namespace PC {

int POS(std::string_view sub, std::string_view s) {
  // An empty SUB would be found at offset 0 and give position 1.
  if (sub.empty()) return 0;
  size_t p = s.find(sub);
  return p == std::string_view::npos ? 0 : int(p) + 1;
}

STR255 COPY(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > int(s.size())) return STR255();
  return STR255(s.substr(size_t(index - 1), size_t(count)));
}

STR255 CONCAT(std::string_view a, std::string_view b) {
  std::string t(a);
  t += b;
  return STR255(t);
}

STR255 CONCAT(std::string_view a, std::string_view b, std::string_view c) {
  std::string t(a);
  t += b;
  t += c;
  return STR255(t);
}

STR255 STR(long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld", n);
  return STR255(buf);
}

void VAL(std::string_view s, long &value, int &code) {
  value = 0;
  // Only leading blanks are skipped: "12 " stops at the trailing one with CODE 3.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') i++;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  size_t digits = 0;
  long v = 0;
  for (; i < s.size(); i++, digits++) {
    if (s[i] < '0' || s[i] > '9') {
      code = int(i) + 1;
      return;
    }
    v = v * 10 + (s[i] - '0');
    if (v > 2147483647L) {
      code = int(i) + 1;
      return;
    }
  }
  // A sign or blanks without a digit put CODE one past the end: "-" gives 2.
  if (digits == 0) {
    code = int(s.size()) + 1;
    if (s.empty()) code = 1;
    return;
  }
  value = neg ? -v : v;
  code = 0;
}

void VAL(std::string_view s, int &value, int &code) {
  long v = 0;
  VAL(s, v, code);
  // A number outside 16 bits is reported at its last character: "40000" gives CODE 5 and VALUE 0.
  if (code == 0 && (v < -32768 || v > 32767)) code = int(s.size());
  value = code == 0 ? int(v) : 0;
}

char UPCASE(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

} // namespace PC
