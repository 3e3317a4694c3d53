#!/usr/bin/python3
# bench peer: module networkx, package python3-networkx
"""trees_networkx: networkx's VF2 beside the tree containment solvers.

Reads the tree-pairs input (T, then per case n, n - 1 host edges, m, m - 1
pattern edges, vertices numbered from 1) and writes, per case, "YES" when
the pattern tree is isomorphic to a subgraph of the host tree, found by
GraphMatcher(host, pattern).subgraph_is_monomorphic(), and "NO" otherwise.
It is fed only the generated benchmark inputs and checks nothing.
"""
import os
import sys

# This file is named after the library it drives, and Python puts the
# script's own folder first on the import path: without that folder the
# import below finds the library, not this file.
_HERE = os.path.dirname(os.path.realpath(__file__))
sys.path[:] = [p for p in sys.path
               if os.path.realpath(p or os.curdir) != _HERE]

import networkx as nx  # noqa: E402
from networkx.algorithms import isomorphism  # noqa: E402


def read_tree(words, at):
    n = int(words[at])
    graph = nx.Graph()
    graph.add_nodes_from(range(1, n + 1))
    edges = words[at + 1:at + 1 + 2 * (n - 1)]
    graph.add_edges_from(
        (int(edges[k]), int(edges[k + 1])) for k in range(0, len(edges), 2))
    return graph, at + 1 + 2 * (n - 1)


def main():
    words = sys.stdin.buffer.read().split()
    cases, at = int(words[0]), 1
    answers = []
    for _ in range(cases):
        host, at = read_tree(words, at)
        pattern, at = read_tree(words, at)
        matcher = isomorphism.GraphMatcher(host, pattern)
        answers.append("YES" if matcher.subgraph_is_monomorphic() else "NO")
    sys.stdout.write("".join(a + "\n" for a in answers))


if __name__ == "__main__":
    main()
