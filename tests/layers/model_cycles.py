#!/usr/bin/env python3
"""Finds include cycles between the components of src/model.

A component is X.h with X.cpp; CalculationHandlers.h and the handler sources (*Handler.cpp,
*Handlers.cpp) are the one component "handlers". Component A depends on B when a file of A includes
"model/B.h". Every cycle found is printed as a chain of includes, and the script fails.

Usage: model_cycles.py SOURCE_DIR [--allow A>B ...]
       model_cycles.py --self-test   (checks on a made-up tree that a cycle is found and named)
An allowed edge A>B is left out of the graph: a known dependency that closes a cycle and is still to
be cut. One that no longer exists is noted, so that the list only shrinks.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"model/([A-Za-z0-9_]+)\.h"', re.MULTILINE)


def component(stem):
    if stem == "CalculationHandlers" or stem.endswith("Handler") or stem.endswith("Handlers"):
        return "handlers"
    return stem


def graph(model_dir):
    edges = {}  # (from, to) -> file that makes it
    nodes = set()
    for path in sorted(model_dir.iterdir()):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = component(path.stem)
        nodes.add(source)
        for stem in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = component(stem)
            nodes.add(target)
            if target != source:
                edges.setdefault((source, target), path.name)
    return nodes, edges


def strongly_connected(nodes, edges):
    """Tarjan's algorithm, iterative so that no graph size meets the recursion limit."""
    successors = {n: sorted(t for (s, t) in edges if s == n) for n in nodes}
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for root in sorted(nodes):
        if root in index:
            continue
        work = [(root, 0)]
        while work:
            node, i = work.pop()
            if i == 0:
                index[node] = low[node] = counter
                counter += 1
                stack.append(node)
                on_stack.add(node)
            descended = False
            for j in range(i, len(successors[node])):
                succ = successors[node][j]
                if succ not in index:
                    work.append((node, j + 1))
                    work.append((succ, 0))
                    descended = True
                    break
                if succ in on_stack:
                    low[node] = min(low[node], index[succ])
            if descended:
                continue
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    result.append(sorted(members))
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
    return result


def cycle_in(members, edges):
    """One cycle through the first member, found breadth-first inside the component."""
    inside = set(members)
    start = members[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for (s, t) in sorted(edges):
            if s != node or t not in inside:
                continue
            if t == start:
                chain = [node]
                while previous[chain[-1]] is not None:
                    chain.append(previous[chain[-1]])
                chain.reverse()
                return chain + [start]
            if t not in previous:
                previous[t] = node
                queue.append(t)
    return members


def self_test():
    """A tree with Window -> Steps -> Window through a handler and a header, and Leaf below both."""
    import tempfile

    files = {
        "Window.h": '#include "model/Leaf.h"\n',
        "Window.cpp": '#include "model/Window.h"\n#include "model/CalculationHandlers.h"\n',
        "CalculationHandlers.h": "",
        "HeatLossHandlers.cpp": '#include "model/Steps.h"\n',
        "Steps.cpp": '#  include "model/Window.h"\n',
        "Leaf.h": "",
    }
    with tempfile.TemporaryDirectory() as top:
        model_dir = Path(top) / "src" / "model"
        model_dir.mkdir(parents=True)
        for name, text in files.items():
            (model_dir / name).write_text(text, encoding="utf-8")
        nodes, edges = graph(model_dir)
        cycles = strongly_connected(nodes, edges)
        expected = [["Steps", "Window", "handlers"]]
        if cycles != expected:
            print("self-test: found %s, expected %s" % (cycles, expected))
            return 1
        chain = cycle_in(cycles[0], edges)
        if chain != ["Steps", "Window", "handlers", "Steps"]:
            print("self-test: named the cycle as %s" % chain)
            return 1
        without = {e: f for (e, f) in edges.items() if e != ("Window", "handlers")}
        if strongly_connected(nodes, without):
            print("self-test: an allowed edge still closes a cycle")
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) < 2:
        print(__doc__)
        return 2
    model_dir = Path(argv[1]) / "src" / "model"
    allowed = set()
    args = argv[2:]
    while args:
        if args[0] == "--allow" and len(args) > 1:
            allowed.add(tuple(args[1].split(">", 1)))
            args = args[2:]
        else:
            print("unknown argument: " + args[0])
            return 2
    nodes, edges = graph(model_dir)
    if not nodes:
        print("no model sources in " + str(model_dir))
        return 2
    for edge in sorted(allowed):
        if edge not in edges:
            print("note: the allowed edge %s -> %s is gone; it can come off the list" % edge)
    checked = {e: f for (e, f) in edges.items() if e not in allowed}
    cycles = strongly_connected(nodes, checked)
    for members in cycles:
        chain = cycle_in(members, checked)
        print("include cycle among " + ", ".join(members) + ":")
        for a, b in zip(chain, chain[1:]):
            header = "CalculationHandlers" if b == "handlers" else b
            print("  %s -> %s (%s includes model/%s.h)" % (a, b, checked[(a, b)], header))
    if cycles:
        return 1
    print("%d model components, %d dependencies, no cycle" % (len(nodes), len(checked)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
