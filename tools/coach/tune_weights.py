#!/usr/bin/env python3
"""Tunes the strong chooser's feature weights for one mode by pattern search over seeded games.

Every candidate plays the same seeded games with a fixed node budget, so a run is reproducible:
the same binary, arguments and start weights give the same weights. Each sweep tries every
weight one step up and one step down (in parallel), keeps the best candidate if it beats the
current weights, and halves the steps when none does. The score of a candidate is the median
of its games, then their mean. The measurement seeds (--seed 1 in the README) are not used
here, so the goals table is not tuned on its own games.

usage: tools/coach/tune_weights.py --bot build/release/tools/bot/tessaro-bot --mode timer
       --start FILE [--games 60] [--seed 1000] [--nodes 500] [--sweeps 12] [--jobs 4]
       [--out tools/coach/timer.weights]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

NAMES = ["line-points", "free-cells", "isolated-holes", "narrow-holes", "roughness", "one-short-lines",
         "two-short-lines", "unfit-draw", "scarcity", "bombs", "bomb-urgency", "bomb-distance"]
# Plain and timer games hold no bombs: their bomb weights cannot matter there.
BOMB_ONLY = {"bombs", "bomb-urgency", "bomb-distance"}


def read_weights(path):
    weights = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                name, value = line.split()
                weights[name] = float(value)
    return weights


def write_weights(path, weights, header):
    with open(path, "w", encoding="utf-8") as f:
        for line in header:
            f.write("# " + line + "\n")
        for name in NAMES:
            f.write("%s %.6g\n" % (name, weights[name]))


def play(args, weights):
    with tempfile.NamedTemporaryFile("w", suffix=".weights", delete=False) as f:
        for name in NAMES:
            f.write("%s %.6g\n" % (name, weights[name]))
        path = f.name
    try:
        out = subprocess.run([args.bot, "--mode", args.mode, "--games", str(args.games), "--seed", str(args.seed),
                              "--rules-only", "--chooser", "strong", "--nodes", str(args.nodes), "--weights", path],
                             check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(path)
    found = re.search(r"^score mean ([\d.]+) median ([\d.]+)", out, re.M)
    if not found:
        sys.exit("tune_weights: no summary from the bot:\n" + out)
    return float(found.group(2)), float(found.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bot", required=True)
    parser.add_argument("--mode", required=True, choices=["hex", "bomb", "timer"])
    parser.add_argument("--games", type=int, default=60)
    parser.add_argument("--seed", type=int, default=1000)
    parser.add_argument("--nodes", type=int, default=500)
    parser.add_argument("--sweeps", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--start", required=True, help="the weights file to start from")
    parser.add_argument("--out")
    args = parser.parse_args()

    weights = read_weights(args.start)
    names = [n for n in NAMES if args.mode == "bomb" or n not in BOMB_ONLY]
    steps = {n: abs(weights[n]) * 0.5 if weights[n] != 0 else 1.0 for n in names}
    best = play(args, weights)
    log = ["mode %s, %d games from seed %d, %d nodes a move" % (args.mode, args.games, args.seed, args.nodes),
           "start: median %.1f mean %.1f" % best]
    print(log[-1], flush=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for sweep in range(1, args.sweeps + 1):
            candidates = []
            for n in names:
                for sign in (1, -1):
                    w = dict(weights)
                    w[n] = round(w[n] + sign * steps[n], 4)
                    candidates.append((n, w))
            results = list(pool.map(lambda c: play(args, c[1]), candidates))
            k = max(range(len(candidates)), key=lambda i: results[i])
            if results[k] > best:
                best, weights = results[k], candidates[k][1]
                log.append("sweep %d: %s -> %g, median %.1f mean %.1f" % (sweep, candidates[k][0],
                                                                          weights[candidates[k][0]], *best))
            else:
                steps = {n: s / 2 for n, s in steps.items()}
                log.append("sweep %d: no better step; steps halved" % sweep)
            print(log[-1], flush=True)
    if args.out:
        write_weights(args.out, weights, ["tools/coach/tune_weights.py " + " ".join(sys.argv[1:])] + log)
    for n in NAMES:
        print("%s %.6g" % (n, weights[n]))


if __name__ == "__main__":
    main()
