#!/usr/bin/python3
# bench peer: module igraph, package python3-igraph
"""trees_igraph: igraph's LAD beside the tree containment solvers.

Reads the tree-pairs input (T, then per case n, n - 1 host edges, m, m - 1
pattern edges, vertices numbered from 1) and writes, per case, "YES" when
the pattern tree is isomorphic to a subgraph of the host tree, found by
host.subisomorphic_lad(pattern, induced=False) (subgraph monomorphism, the
same question), and "NO" otherwise. After the answers it writes
"call_s SECONDS" on standard error: the time spent inside the matching calls
alone, without Python's start-up, the import, reading and building the
graphs, which bench/run reports beside the whole process. It is fed only
the generated benchmark inputs and checks nothing.
"""
import os
import sys
import time

# This file is named after the library it drives, and Python puts the
# script's own folder first on the import path: without that folder the
# import below finds the library, not this file.
_HERE = os.path.dirname(os.path.realpath(__file__))
sys.path[:] = [p for p in sys.path
               if os.path.realpath(p or os.curdir) != _HERE]

import igraph  # noqa: E402


def read_tree(words, at):
    n = int(words[at])
    edges = words[at + 1:at + 1 + 2 * (n - 1)]
    graph = igraph.Graph(n=n, edges=[
        (int(edges[k]) - 1, int(edges[k + 1]) - 1)
        for k in range(0, len(edges), 2)])
    return graph, at + 1 + 2 * (n - 1)


def main():
    words = sys.stdin.buffer.read().split()
    cases, at = int(words[0]), 1
    answers, inside = [], 0.0
    for _ in range(cases):
        host, at = read_tree(words, at)
        pattern, at = read_tree(words, at)
        begin = time.perf_counter()
        found = host.subisomorphic_lad(pattern, induced=False)
        inside += time.perf_counter() - begin
        answers.append("YES" if found else "NO")
    sys.stdout.write("".join(a + "\n" for a in answers))
    sys.stdout.flush()
    sys.stderr.write("call_s %.6f\n" % inside)


if __name__ == "__main__":
    main()
