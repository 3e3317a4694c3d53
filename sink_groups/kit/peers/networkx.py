#!/usr/bin/python3
# bench peer: module networkx, package python3-networkx
"""sink_groups_networkx: reference driver for the sink group benchmarks.

Reads the same input as sink_groups (n, m, n names, m pairs of names), with
the same naming rules (a name listed twice keeps its later index, an unlisted
name stands for item 0), builds an nx.DiGraph on the items 0..n-1, condenses
its strongly connected groups and writes the number of groups with no
outgoing relation, without a newline.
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


def main():
    words = sys.stdin.buffer.read().split()
    n, m = int(words[0]), int(words[1])
    names = words[2:2 + n]
    index_of = {name: i for i, name in enumerate(names)}  # later index wins
    graph = nx.DiGraph()
    graph.add_nodes_from(range(n))
    pairs = words[2 + n:2 + n + 2 * m]
    graph.add_edges_from(
        (index_of.get(pairs[k], 0), index_of.get(pairs[k + 1], 0))
        for k in range(0, 2 * m, 2))
    condensed = nx.condensation(graph)
    sinks = sum(1 for _, degree in condensed.out_degree() if degree == 0)
    sys.stdout.write(str(sinks))


if __name__ == "__main__":
    main()
