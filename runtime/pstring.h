// Length-prefixed strings of the run time: a fixed capacity of at most 255 single-byte characters.
// Assigning a longer text keeps its first characters. Character positions are 1-based, as in the
// programs: S[1] is the first character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PC {

template <int N> struct STRING {
  static_assert(N >= 1 && N <= 255, "capacity 1..255");
  uint8_t LEN = 0;
  char CH[N] = {};

  STRING() = default;
  STRING(std::string_view s) { assign(s); }
  STRING(const char *s) { assign(std::string_view(s)); }
  STRING(const std::string &s) { assign(std::string_view(s)); }
  template <int M> STRING(const STRING<M> &o) { assign(o.view()); }
  STRING &operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  STRING &operator=(const char *s) { return *this = std::string_view(s); }
  STRING &operator=(const std::string &s) { return *this = std::string_view(s); }
  template <int M> STRING &operator=(const STRING<M> &o) { return *this = o.view(); }
  STRING &operator=(char c) { return *this = std::string_view(&c, 1); }

  void assign(std::string_view s) {
    LEN = static_cast<uint8_t>(s.size() < size_t(N) ? s.size() : size_t(N));
    for (int i = 0; i < LEN; i++) CH[i] = s[i];
  }
  // 1-based access; positions outside 1..capacity read as 0 and write nowhere.
  char operator[](int i) const { return (i >= 1 && i <= N) ? CH[i - 1] : 0; }
  char &operator[](int i) {
    static char sink;
    if (i >= 1 && i <= N) return CH[i - 1];
    sink = 0;
    return sink;
  }
  int length() const { return LEN; }
  bool empty() const { return LEN == 0; }
  std::string_view view() const { return std::string_view(CH, LEN); }
  std::string str() const { return std::string(CH, LEN); }
  operator std::string_view() const { return view(); }
  STRING &operator+=(std::string_view s) {
    std::string t = str();
    t += s;
    assign(t);
    return *this;
  }
  STRING &operator+=(char c) { return *this += std::string_view(&c, 1); }
};

template <int N, int M> bool operator==(const STRING<N> &a, const STRING<M> &b) {
  return a.view() == b.view();
}
template <int N> bool operator==(const STRING<N> &a, std::string_view b) {
  return a.view() == b;
}
template <int N> bool operator==(const STRING<N> &a, const char *b) {
  return a.view() == std::string_view(b);
}

using STR8 = STRING<8>;
using STR12 = STRING<12>;
using STR20 = STRING<20>;
using STR40 = STRING<40>;
using STR42 = STRING<42>;
using STR80 = STRING<80>;
using STR150 = STRING<150>;
using STR255 = STRING<255>;

inline int LENGTH(std::string_view s) {
  return static_cast<int>(s.size());
}
// Position of the first occurrence of SUB in S, 1-based; 0 when absent (and for an empty SUB).
int POS(std::string_view sub, std::string_view s);
// COUNT characters from position INDEX (1-based); empty when INDEX is past the end.
STR255 COPY(std::string_view s, int index, int count);
// Concatenation, kept to 255 characters.
STR255 CONCAT(std::string_view a, std::string_view b);
STR255 CONCAT(std::string_view a, std::string_view b, std::string_view c);
// The decimal text of N, as short as possible.
STR255 STR(long n);
// Reads an integer from S; CODE := 0 on success, else the 1-based position of the bad character.
void VAL(std::string_view s, int &value, int &code);
void VAL(std::string_view s, long &value, int &code);
char UPCASE(char c);

template <int N> void DELETE(STRING<N> &s, int index, int count) {
  if (index < 1 || index > s.LEN || count <= 0) return;
  std::string t = s.str();
  t.erase(size_t(index - 1), size_t(count));
  s = t;
}
template <int N> void INSERT(std::string_view src, STRING<N> &s, int index) {
  if (index < 1) index = 1;
  std::string t = s.str();
  if (index > int(t.size()) + 1) index = int(t.size()) + 1;
  t.insert(size_t(index - 1), src);
  s = t;
}

} // namespace PC
