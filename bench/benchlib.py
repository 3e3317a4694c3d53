"""What bench/run and bench/report share: the CSV's columns, the solver
table of the stress tool, the peers of FOLDER/kit/peers/, the reader of
FOLDER/kit/bench.list and the growth models with their slope fit."""
import csv
import math
import os
import statistics
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_CSV = os.path.join(ROOT, "docs", "bench", "results.csv")
FIELDS = ["problem", "ladder", "input", "size", "solver", "kind", "median_s",
          "min_s", "max_s", "call_s", "peak_mib", "floor_s", "x_floor",
          "ratio", "verdict", "old_median_s", "old_x_floor", "vs_old",
          "old_output", "method_floor_s", "x_method_floor", "method_output",
          "runs", "cores", "date", "machine", "load_before",
          "load_after"]
# Columns a CSV must have for the report; the others may be empty or absent
# (rows written before the floor was measured).
REQUIRED = ["problem", "ladder", "input", "size", "solver", "kind",
            "median_s", "max_s", "peak_mib", "ratio", "verdict"]
MODEL_TEXT = {"constant": "constant", "polylog": "log² n", "linear": "n",
              "nlogn": "n log n", "quadratic": "n²", "exp2": "2ⁿ n²",
              "none": "exponential worst case"}
FAILING = {"differs", "failed", "fault"}


class Failure(Exception):
    """A usage or input error, reported in one line with exit status 2."""


def python_for_peers():
    """The interpreter of the Python peers: BENCH_PYTHON, else the system's
    own, where Debian installs the peers' packages."""
    chosen = os.environ.get("BENCH_PYTHON")
    if chosen:
        return chosen
    return "/usr/bin/python3" if os.path.exists("/usr/bin/python3") \
        else "python3"


def solver_table(build):
    """The solvers as the stress tool lists them: one dict per solver with
    the keys of its header (problem, solver, role, family, folder, ends,
    truth)."""
    tool = os.path.join(build, "bin", "stress")
    try:
        out = subprocess.run([tool, "--list", "--format", "tsv"],
                             capture_output=True, text=True)
    except OSError as e:
        raise Failure("cannot run %s: %s (build it first)" % (tool, e.strerror))
    lines = out.stdout.splitlines()
    if out.returncode != 0 or not lines:
        raise Failure("%s --list --format tsv failed: %s" % (
            tool, (out.stderr.strip().splitlines() or ["no output"])[0]))
    header = lines[0].split("\t")
    if "solver" not in header or "problem" not in header:
        raise Failure("%s --list: unexpected header %r" % (tool, lines[0]))
    return [dict(zip(header, line.split("\t"))) for line in lines[1:] if line]


def folders(table):
    """problem -> its folder, from the solver table."""
    return {e["problem"]: e["folder"] for e in table}


MARKER = "bench peer:"


def peer_needs(path):
    """What a peer file's marker line says it needs, as a dict: a line
    "# bench peer: module NAME, package NAME" (or "links TARGET" for a
    compiled peer), its pairs separated by commas; package is required."""
    shown = os.path.relpath(path, ROOT)
    try:
        with open(path, errors="replace") as f:
            line = next((l for l in f if MARKER in l), None)
    except OSError as e:
        raise Failure("cannot read %s: %s" % (shown, e.strerror))
    if line is None:
        raise Failure("%s has no %r marker line" % (shown, MARKER))
    needs = {}
    for pair in line.split(MARKER, 1)[1].split(","):
        words = pair.split()
        if len(words) != 2:
            raise Failure("%s: the marker wants KEY VALUE pairs, got %r" %
                          (shown, pair.strip()))
        needs[words[0]] = words[1]
    if "package" not in needs:
        raise Failure("%s: the marker names no package" % shown)
    return needs


def peer_table(build, table):
    """Peer programs, found in each problem's FOLDER/kit/peers/: NAME.py is
    the peer PROBLEM_NAME, run by the peers' python; NAME.cpp is the tool
    PROBLEM_NAME of BUILD/tools, built as that target. Each with how to
    start it and what its marker line says it needs."""
    python = python_for_peers()
    peers = {}
    for problem, folder in folders(table).items():
        where = os.path.join(ROOT, folder, "kit", "peers")
        if not os.path.isdir(where):
            continue
        for file in sorted(os.listdir(where)):
            stem, kind = os.path.splitext(file)
            if kind not in (".py", ".cpp"):
                continue
            path = os.path.join(where, file)
            name = problem + "_" + stem
            needs = peer_needs(path)
            peer = {"package": needs["package"]}
            if kind == ".py":
                if "module" not in needs:
                    raise Failure("%s: the marker names no module" %
                                  os.path.relpath(path, ROOT))
                peer.update(command=[python, path], module=needs["module"])
            else:
                peer.update(command=[os.path.join(build, "tools", name)],
                            target=name)
            peers[name] = peer
    return peers


def split_options(tokens):
    """Splits 'ARG... solvers: a b peers: c limit: 60 peer_runs: 1' into its
    parts."""
    words, options, key = [], {}, None
    for token in tokens:
        if token.endswith(":") and token[:-1] in ("solvers", "peers", "limit",
                                                  "peer_runs"):
            key = token[:-1]
            options[key] = []
        elif key:
            options[key].append(token)
        else:
            words.append(token)
    return words, options


def read_list(problem, folder, solvers=None, peers=None):
    """Ladders and inputs of the problem's FOLDER/kit/bench.list (none
    where the problem has no folder or no list). With solvers and peers
    given, every name the list uses must be one of them."""
    ladders, inputs = {}, []
    if folder is None:
        return ladders, inputs
    path = os.path.join(ROOT, folder, "kit", "bench.list")
    if not os.path.exists(path):
        return ladders, inputs
    known = None if solvers is None else set(solvers) | set(peers or ())
    with open(path) as f:
        for number, line in enumerate(f, 1):
            where = "%s:%d" % (os.path.relpath(path, ROOT), number)
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("ladder "):
                ladders.update(read_ladder(line, where, known))
                continue
            if line.startswith("note "):
                name, _, text = line[5:].partition(":")
                if name.strip() not in ladders or not text.strip():
                    raise Failure(where + ": note LADDER: TEXT expected, "
                                  "after the ladder")
                ladder = ladders[name.strip()]
                ladder["note"] = (ladder.get("note", "") + " " +
                                  text.strip()).strip()
                continue
            entry = read_input(problem, line, where, solvers)
            if entry["ladder"] != "fixed" and entry["ladder"] not in ladders:
                raise Failure(where + ": unknown ladder " + entry["ladder"])
            for name in entry["solvers"] + entry["peers"]:
                if known is not None and name not in known:
                    raise Failure(where + ": unknown solver or peer " + name)
            inputs.append(entry)
    return ladders, inputs


def read_ladder(line, where, known):
    head, _, axis = line.partition(":")
    words = head.split()
    if len(words) < 3:
        raise Failure(where + ": ladder NAME MODEL ... : AXIS expected")
    models = {"": words[2]}
    for word in words[3:]:
        name, _, model = word.partition("=")
        models[name] = model
    for name, model in models.items():
        if model not in MODEL_TEXT or (name and known is not None
                                       and name not in known):
            raise Failure("%s: bad model %s=%s" % (where, name, model))
    return {words[1]: {"models": models, "axis": axis.strip()}}


def read_input(problem, line, where, solvers):
    words, options = split_options(line.split())
    if len(words) < 4:
        raise Failure(where + ": SET INPUT SIZE GENERATOR expected")
    try:
        limit = float(options.get("limit", ["0"])[0])
        peer_runs = int(options.get("peer_runs", ["0"])[0])
    except ValueError:
        raise Failure(where + ": limit: wants seconds, peer_runs: a count")
    return {"problem": problem, "ladder": words[0], "input": words[1],
            "size": words[2], "generator": words[3], "args": words[4:],
            "solvers": options.get("solvers", list(solvers or [])),
            "peers": options.get("peers", []), "limit": limit,
            "peer_runs": peer_runs}


def log_model(model, n):
    """Natural log of the growth function of a model at size n."""
    if model == "constant":
        return 0.0
    if model == "polylog":
        return 2 * math.log(math.log(n))
    if model == "linear":
        return math.log(n)
    if model == "nlogn":
        return math.log(n) + math.log(math.log(n))
    if model == "quadratic":
        return 2 * math.log(n)
    return n * math.log(2) + 2 * math.log(n)  # exp2: 2^n n^2


def axis_of(model, size):
    """Where a size sits on the fit's x axis: the size itself for an
    exponential method (log2 of the time against it), its log otherwise."""
    return size if model == "exp2" else math.log(size)


def time_axis(model, seconds):
    return math.log(seconds) / (math.log(2) if model == "exp2" else 1.0)


def slope_of(model, sizes, times):
    """Fitted slope of the times and the slope the model implies on the
    same sizes."""
    xs = [axis_of(model, s) for s in sizes]
    got = statistics.linear_regression(
        xs, [time_axis(model, t) for t in times]).slope
    want = None
    if model != "none":
        want = statistics.linear_regression(
            xs, [log_model(model, s) / (math.log(2) if model == "exp2"
                                         else 1.0) for s in sizes]).slope
    return got, want


def far(got, want):
    return want is not None and abs(got - want) > max(0.25, 0.2 * abs(want))


def read_csv(path):
    """The rows of a CSV bench/run wrote; a Failure when it is missing, has
    not the columns, or holds a size or time that is not a number."""
    try:
        with open(path, newline="") as f:
            reader = csv.DictReader(f)
            missing = [c for c in REQUIRED if c not in (reader.fieldnames or [])]
            if missing:
                raise Failure("%s is not a bench CSV (no column %s)" %
                              (path, ", ".join(missing)))
            rows = list(reader)
    except OSError as e:
        raise Failure("cannot read %s: %s" % (path, e.strerror))
    except (csv.Error, UnicodeDecodeError) as e:
        raise Failure("%s is malformed: %s" % (path, e))
    for number, row in enumerate(rows, 2):
        try:
            float(row["size"])
            for key in ("median_s", "max_s", "peak_mib", "floor_s",
                        "method_floor_s", "load_before", "load_after"):
                if row.get(key):
                    float(row[key])
        except (TypeError, ValueError):
            raise Failure("%s:%d: a size or time is not a number" %
                          (path, number))
    return rows
