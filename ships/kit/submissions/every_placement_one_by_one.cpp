// Tries every placement ship by ship and counts them one at a time: right,
// but the count of a wide open field runs into the billions of billions.
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr unsigned long long modulus = 1000000007ULL;
int w = 0, h = 0;
std::vector<std::string> field;
std::vector<std::vector<char>> used;
int left_of[4];
unsigned long long count = 0;

bool free_cell(int r, int c) {
  if (r < 0 || r >= h || c < 0 || c >= w || field[r][c] == 'o' || used[r][c])
    return false;
  const int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
  for (int k = 0; k < 4; ++k) {
    int rr = r + dr[k], cc = c + dc[k];
    if (rr >= 0 && rr < h && cc >= 0 && cc < w && used[rr][cc]) return false;
  }
  return true;
}

bool fits(int r, int c, int len, bool down) {
  for (int k = 0; k < len; ++k)
    if (!free_cell(down ? r + k : r, down ? c : c + k)) return false;
  return true;
}

void mark(int r, int c, int len, bool down, char value) {
  for (int k = 0; k < len; ++k) used[down ? r + k : r][down ? c : c + k] = value;
}

// Cells in row-major order; a ship is placed at its first cell.
void place(int cell) {
  if (cell == w * h) {
    if (left_of[1] == 0 && left_of[2] == 0 && left_of[3] == 0)
      count = (count + 1) % modulus;
    return;
  }
  const int r = cell / w, c = cell % w;
  if (used[r][c] || field[r][c] != 'x') place(cell + 1);
  if (used[r][c]) return;
  for (int len = 1; len <= 3; ++len) {
    if (left_of[len] == 0) continue;
    for (int down = 0; down < (len == 1 ? 1 : 2); ++down) {
      if (!fits(r, c, len, down)) continue;
      mark(r, c, len, down, 1);
      --left_of[len];
      place(cell + 1);
      ++left_of[len];
      mark(r, c, len, down, 0);
    }
  }
}

} // namespace

int main() {
  if (std::scanf("%d %d", &w, &h) != 2) return 0;
  field.assign(h, std::string());
  char row[256];
  for (int r = 0; r < h; ++r) {
    std::scanf("%255s", row);
    field[r] = row;
  }
  std::scanf("%d %d %d", &left_of[1], &left_of[2], &left_of[3]);
  used.assign(h, std::vector<char>(w, 0));
  place(0);
  std::printf("%llu\n", count);
  return 0;
}
