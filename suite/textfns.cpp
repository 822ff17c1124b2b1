/*
 * Small string helpers that work on copies and leave the caller's text alone.
 */
#include "suite/qbunit.h"

namespace QBUNIT {

PC::STR255 UPLINE(std::string_view S) {
  PC::STR255 U = S;
  for (int I = 1; I <= U.length(); I++) U[I] = PC::UPCASE(U[I]);
  return U;
}

PC::STR255 INSTR(int N) {
  return PC::STR(N);
}

PC::STR255 FIQ(std::string_view S) {
  PC::STR255 R = S;
  int P = PC::POS("\"", R);
  if (P == 0) return PC::STR255();
  // Removing the first quote leaves P on the text itself: A"BC"D becomes ABC"D with P = 2 and Q =
  // 4, giving BC.
  PC::DELETE(R, P, 1);
  int Q = PC::POS("\"", R);
  if (Q == 0) return PC::STR255();
  return PC::COPY(R, P, Q - P);
}

PC::STR255 FIP(std::string_view S) {
  int P = PC::POS("(", S), Q = PC::POS(")", S);
  if (Q - P - 1 <= 0) return PC::STR255();
  return PC::COPY(S, P + 1, Q - P - 1);
}

} // namespace QBUNIT
