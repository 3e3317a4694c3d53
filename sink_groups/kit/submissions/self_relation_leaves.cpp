// Counts a relation from an item to itself as one that leaves its group.
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The whole input at once, cut into words.
struct reader {
  std::vector<char> text;
  std::size_t at = 0;
  reader() {
    char block[1 << 16];
    for (std::size_t got;
         (got = std::fread(block, 1, sizeof block, stdin)) > 0;)
      text.insert(text.end(), block, block + got);
  }
  // The view points into `text`, so it stays valid only while the reader lives and `text` is
  // unchanged; at the end of input it is empty.
  std::string_view word() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
    std::size_t from = at;
    while (at < text.size() && text[at] != ' ' && text[at] != '\n') ++at;
    return {text.data() + from, at - from};
  }
};

} // namespace

int main() {
  reader in;
  const int n = std::stoi(std::string(in.word()));
  const int m = std::stoi(std::string(in.word()));
  // The keys are views into the reader's text, not copies, so `in` must outlive this map.
  std::unordered_map<std::string_view, int> id;
  id.reserve(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    std::string_view name = in.word();
    id.emplace(name, i);
  }
  std::vector<std::vector<int>> out(static_cast<std::size_t>(n));
  for (int i = 0; i < m; ++i) {
    std::string_view a = in.word(), b = in.word();
    // `id[...]` enters a name that was not listed with value 0, so such a name stands for item 0.
    out[id[a]].push_back(id[b]);
  }
  // Tarjan's components, without recursion.
  std::vector<int> index(n, -1), low(n), comp(n, -1), stack, edge(n, 0);
  std::vector<bool> on(n, false);
  int counter = 0, comps = 0;
  for (int s = 0; s < n; ++s) {
    if (index[s] >= 0) continue;
    std::vector<int> path = {s};
    index[s] = low[s] = counter++;
    stack.push_back(s);
    on[s] = true;
    while (!path.empty()) {
      int v = path.back();
      if (edge[v] < static_cast<int>(out[v].size())) {
        // The position advances before any descent, so v resumes at its next target when it tops
        // `path` again.
        int w = out[v][edge[v]++];
        if (index[w] < 0) {
          index[w] = low[w] = counter++;
          stack.push_back(w);
          on[w] = true;
          path.push_back(w);
        } else if (on[w] && index[w] < low[v]) {
          low[v] = index[w];
        }
        continue;
      }
      path.pop_back();
      // With v popped, `path.back()` is the item that reached it, so this does what a return from
      // recursion would.
      if (!path.empty() && low[v] < low[path.back()]) low[path.back()] = low[v];
      // No item of v's group was reached before v, so the group is v and everything above it on
      // `stack`. For 0 -> 1 -> 0, low[1] becomes 0, item 1 closes nothing, and item 0 then pops
      // both.
      if (low[v] == index[v]) {
        for (int w = -1; w != v;) {
          w = stack.back();
          stack.pop_back();
          on[w] = false;
          comp[w] = comps;
        }
        ++comps;
      }
    }
  }
  std::vector<bool> left(comps, false);
  for (int v = 0; v < n; ++v)
    for (int w : out[v])
      if (comp[v] != comp[w] || v == w) left[comp[v]] = true;
  int sinks = 0;
  for (int c = 0; c < comps; ++c) sinks += !left[c];
  std::printf("%d\n", sinks);
}
