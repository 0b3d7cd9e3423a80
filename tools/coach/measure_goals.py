#!/usr/bin/env python3
"""Plays the goals table's seeded games on the rules alone and prints its rows.

Each mode's games are played as --blocks runs of the bot (seeds 1, 2, ...), each run playing
--games / --blocks games from its seed, at most --jobs at a time; the table gives the mean and
median score and the mean moves of all of them. Quick and strong play the same games' seeds.
--nodes MODE=N gives the strong chooser of a mode a budget other than the bot's default.

usage: tools/coach/measure_goals.py --bot build/release/tools/bot/tessaro-bot
       [--modes hex,bomb,timer] [--choosers quick,strong] [--games 500] [--blocks 4] [--jobs 4]
       [--nodes hex=100]
"""
import argparse
import concurrent.futures
import re
import statistics
import subprocess
import time


def run_block(bot, mode, chooser, games, seed, nodes):
    budget = ["--nodes", nodes] if chooser == "strong" and nodes else []
    out = subprocess.run([bot, "--mode", mode, "--games", str(games), "--seed", str(seed), "--rules-only",
                          "--chooser", chooser] + budget, check=True, capture_output=True, text=True).stdout
    return [(int(m.group(1)), int(m.group(2)), m.group(3)) for m in
            re.finditer(r"^game \d+ score (\d+) moves (\d+) lines \d+ reason (.*)$", out, re.M)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bot", required=True)
    parser.add_argument("--modes", default="hex,bomb,timer")
    parser.add_argument("--choosers", default="quick,strong")
    parser.add_argument("--games", type=int, default=500)
    parser.add_argument("--blocks", type=int, default=4)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--nodes", action="append", default=[], help="MODE=N")
    args = parser.parse_args()
    nodes = dict(n.split("=", 1) for n in args.nodes)
    per_block = args.games // args.blocks
    print("| mode | chooser | nodes a move | games | mean score | median score | mean moves | ends | seconds |")
    print("|---|---|---|---|---|---|---|---|---|")
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for mode in args.modes.split(","):
            for chooser in args.choosers.split(","):
                started = time.monotonic()
                budget = nodes.get(mode, "")
                blocks = pool.map(lambda s: run_block(args.bot, mode, chooser, per_block, s, budget),
                                  range(1, args.blocks + 1))
                games = [g for block in blocks for g in block]
                scores = [g[0] for g in games]
                ends = {}
                for g in games:
                    ends[g[2]] = ends.get(g[2], 0) + 1
                shown = "-" if chooser == "quick" else budget or "default"
                print("| %s | %s | %s | %d | %.1f | %.1f | %.1f | %s | %.0f |" % (
                    mode, chooser, shown, len(games), statistics.mean(scores), statistics.median(scores),
                    statistics.mean(g[1] for g in games), ", ".join("%s %d" % e for e in sorted(ends.items())),
                    time.monotonic() - started), flush=True)


if __name__ == "__main__":
    main()
