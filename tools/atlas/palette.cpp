// Nearest-colour search over the standard palette.
#include "tools/atlas/palette.h"

namespace atlas {

int nearest_colour(Rgb c) {
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 16; ++i) {
    const Rgb& p = standard_palette[i];
    long rmean = (long(c.r) + p.r) / 2;
    long dr = long(c.r) - p.r, dg = long(c.g) - p.g, db = long(c.b) - p.b;
    long d = ((512 + rmean) * dr * dr >> 8) + 4 * dg * dg + ((767 - rmean) * db * db >> 8);
    if (best_d < 0 || d < best_d) { best = i; best_d = d; }
  }
  return best;
}

int exact_colour(Rgb c) {
  for (int i = 0; i < 16; ++i) {
    const Rgb& p = standard_palette[i];
    if (p.r == c.r && p.g == c.g && p.b == c.b) return i;
  }
  return -1;
}

}  // namespace atlas
