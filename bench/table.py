"""Turns the benchmark's hyperfine and Google Benchmark JSON into the tables.

    table.py sweep SIZE PREFIX           one line for the plot: size and medians
    table.py report WORK BIG ADV_N       the Markdown report with the goals
"""
import json
import statistics
import sys
from pathlib import Path


def medians(prefix):
    """Median wall time of each command, pooled over the rounds PREFIX.*.json."""
    prefix = Path(prefix)
    times = {}
    for path in sorted(prefix.parent.glob(prefix.name + ".*.json")):
        for result in json.loads(path.read_text())["results"]:
            times.setdefault(result["command"], []).extend(result["times"])
    return {command: statistics.median(t) for command, t in times.items()}


def sweep(size, path):
    m = medians(path)
    print(size, m["szokereso"], m["reference"], m["grep"])


def peaks(path):
    result = {}
    for line in Path(path).read_text().splitlines():
        name, _, kib = line.rpartition(" ")
        result[name] = int(kib) if kib.isdigit() else None
    return result


def report(work, big, adv_n):
    work = Path(work)
    big, adv_n = int(big), int(adv_n)
    titles = {
        "typical": "typical t2.txt",
        "big": f"{big / 2**20:g} MiB line, word absent",
        "adversarial": f"adversarial, n = {adv_n}",
    }
    med = {name: medians(work / name) for name in titles}
    mem = {name: peaks(work / f"{name}.mem") for name in titles}
    out = ["# Benchmark results", "",
           "Median wall time, then peak resident memory, of each command on each input.",
           "Typical: one sentence and a word in it. Big: the sentence repeated, and a word",
           f"not in it. Adversarial: {adv_n} 'a's and a word of {adv_n // 2 - 1} 'a's and a 'b'.",
           "",
           "| command | " + " | ".join(titles.values()) + " |",
           "|---|" + "---:|" * len(titles)]

    def cell(name, command):
        t = med[name][command]
        time_text = f"{t * 1000:.2f} ms" if t < 1 else f"{t:.2f} s"
        peak = mem[name].get(command)
        return f"{time_text}, {peak / 1024:.1f} MiB" if peak else time_text

    for command in med["typical"]:
        out.append(f"| {command} | " + " | ".join(cell(n, command) for n in titles) + " |")
    out.append("")
    big_peak = mem["big"].get("szokereso")

    t, b = med["typical"], med["big"]
    file_mib = (big + len("\nkortefa\n")) / 2**20
    goals = [
        ("typical: szokereso <= 1.2 x static C no-op",
         t["szokereso"] / t["static C no-op"], 1.2),
        ("typical: szokereso <= 0.5 x grep -qF", t["szokereso"] / t["grep -qF"], 0.5),
        ("big line: szokereso <= 1.0 x C reference",
         b["szokereso"] / b["C reference (one read, same scan)"], 1.0),
        ("big line: szokereso <= 0.3 x grep -qF", b["szokereso"] / b["grep -qF"], 0.3),
    ]
    out += ["## Goals", "", "| goal | measured | met |", "|---|---:|---|"]
    for text, ratio, limit in goals:
        out.append(f"| {text} | {ratio:.2f} | {'yes' if ratio <= limit else 'NO'} |")
    if big_peak:
        limit = file_mib + 8
        out.append(f"| big line: peak memory <= file size + 8 MiB ({limit:.1f} MiB) "
                   f"| {big_peak / 1024:.1f} MiB | {'yes' if big_peak / 1024 <= limit else 'NO'} |")
    out.append("")

    bench = json.loads((work / "feladat.json").read_text())["benchmarks"]
    out += ["## Feladat alone (Google Benchmark)", "",
            "| case | time per item | item |", "|---|---:|---|"]
    for row in bench:
        per_item = 1e9 / row["items_per_second"]
        out.append(f"| {row['name']} | {per_item:.3f} ns | {row.get('label', '')} |")
    out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    if sys.argv[1] == "sweep":
        sweep(*sys.argv[2:4])
    else:
        report(*sys.argv[2:5])
