// sink_groups_boost: reference driver for the sink group benchmarks. Reads
// the same input as sink_groups (n, m, n names, m pairs of names) with the
// full console set-up and a std::map name index under the same rules (a
// name listed twice keeps its later index, an unlisted name stands for item
// 0), finds the strongly connected groups with boost::strong_components and
// writes the number of groups that no relation leaves, without a newline.
// No input checks: it is fed only the generated benchmark inputs.
// bench peer: links Boost::headers, package libboost-graph-dev
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/strong_components.hpp>

#include <iostream>
#include <map>
#include <string>
#include <vector>

int main() {
  std::ios_base::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::cout.tie(nullptr);

  int n = 0, m = 0;
  std::cin >> n >> m;
  std::map<std::string, int> index_of;
  std::string a, b;
  for (int i = 0; i < n; ++i) {
    std::cin >> a;
    index_of[a] = i;
  }
  using graph_t =
      boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
  graph_t graph(n);
  for (int j = 0; j < m; ++j) {
    std::cin >> a >> b;
    boost::add_edge(index_of[a], index_of[b], graph);
  }

  std::vector<int> component(n);
  int groups = boost::strong_components(
      graph, boost::make_iterator_property_map(
                 component.begin(), boost::get(boost::vertex_index, graph)));
  std::vector<char> left(groups, 0);
  for (auto [e, end] = boost::edges(graph); e != end; ++e) {
    int from = component[boost::source(*e, graph)];
    if (from != component[boost::target(*e, graph)]) left[from] = 1;
  }
  int sinks = 0;
  for (char l : left) sinks += l == 0;
  std::cout << sinks;
  return 0;
}
