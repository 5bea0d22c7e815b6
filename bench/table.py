"""Turns the benchmark's hyperfine, time(1) and Google Benchmark output into
the tables and the plot's data.

    table.py sweep SIZE PREFIX                      one line for the plot:
                                                    size, then min and median
                                                    of each command
    table.py runs PREFIX                            every run of the program
                                                    and the C reference
    table.py report WORK BIG ADV_N WIN_N SMOKE M32_N
                                                    the Markdown report
"""
import json
import statistics
import sys
from pathlib import Path

PROGRAM = "szokereso"
REFERENCE = "C reference (one read, same scan)"
NOOP = "static C no-op"


def times(prefix):
    """Wall times of each command, pooled over the rounds PREFIX.*.json."""
    prefix = Path(prefix)
    result = {}
    for path in sorted(prefix.parent.glob(prefix.name + ".*.json")):
        for run in json.loads(path.read_text())["results"]:
            result.setdefault(run["command"], []).extend(run["times"])
    return result


def minimum_and_median(prefix):
    return {command: (min(t), statistics.median(t)) for command, t in times(prefix).items()}


def sweep(size, prefix):
    m = minimum_and_median(prefix)
    print(size, *(f"{m[c][0]:.6f} {m[c][1]:.6f}" for c in ("szokereso", "reference", "grep")))


def runs(prefix):
    t = times(prefix)
    for k, (ours, theirs) in enumerate(zip(t[PROGRAM], t[REFERENCE])):
        print(k, f"{ours:.6f}", f"{theirs:.6f}")


def seconds(t):
    return f"{t * 1000:.2f} ms" if t < 1 else f"{t:.2f} s"


def peaks(path):
    result = {}
    for line in Path(path).read_text().splitlines():
        name, _, kib = line.rpartition(" ")
        result[name] = int(kib) if kib.isdigit() else None
    return result


def where_time_goes(path):
    """The run with the least wall time of each command: wall, user, system, faults."""
    best = {}
    for line in Path(path).read_text().splitlines():
        command, wall, user, system, faults = line.split()
        row = (float(wall), float(user), float(system), int(faults))
        if command not in best or row < best[command]:
            best[command] = row
    return best


def google_benchmark(path):
    """Nanoseconds per item of each case: minimum and median over the repetitions."""
    per_item = {}
    labels = {}
    for row in json.loads(Path(path).read_text())["benchmarks"]:
        if row.get("run_type", "iteration") != "iteration":
            continue
        per_item.setdefault(row["run_name"], []).append(1e9 / row["items_per_second"])
        labels[row["run_name"]] = row.get("label", "")
    return {name: (min(t), statistics.median(t), labels[name]) for name, t in per_item.items()}


def report(work, big, adv_n, win_n, smoke, m32_n):
    work = Path(work)
    big, adv_n, win_n, smoke, m32_n = int(big), int(adv_n), int(win_n), smoke == "1", int(m32_n)
    titles = {
        "typical": "typical t2.txt",
        "big": f"{big / 2**20:g} MiB line, word absent",
        "adversarial": f"worst case, n = {adv_n}",
    }
    stats = {name: minimum_and_median(work / name) for name in titles}
    mem = {name: peaks(work / f"{name}.mem") for name in titles}
    out = ["# Benchmark results", ""]
    if smoke:
        out += ["**Smoke run**: tiny inputs and a few runs, only to show that the benchmark still",
                "works. These numbers are not measurements, and no goal is judged on them.", ""]
    out += ["Minimum / median wall time, then peak resident memory, of each command on each",
            "input. Typical: one sentence and a word in it. Big: the sentence repeated, and a",
            f"word not in it. Worst case: {adv_n} 'a's and a word of {adv_n // 2 - 1} 'a's and a 'b':",
            "every position compares the whole word.", "",
            "| command | " + " | ".join(titles.values()) + " |",
            "|---|" + "---:|" * len(titles)]

    def cell(name, command):
        low, middle = stats[name][command]
        peak = mem[name].get(command)
        text = f"{seconds(low)} / {seconds(middle)}"
        return f"{text}, {peak / 1024:.1f} MiB" if peak else text

    for command in stats["typical"]:
        out.append(f"| {command} | " + " | ".join(cell(n, command) for n in titles) + " |")
    out.append("")

    companion = minimum_and_median(work / "companion")
    companion_mem = peaks(work / "companion.mem")
    page = int((work / "companion.page").read_text())
    out += [f"## The companion on the {titles['big']}", "",
            "lepesenkent reads the file as szokereso does and runs the program's own search",
            "with every read recorded; with --html it writes the page instead of the trace.",
            f"The page: {page} bytes.", "",
            "| command | minimum | median | x szokereso | peak memory |",
            "|---|---:|---:|---:|---:|"]
    for command, (low_c, middle_c) in companion.items():
        peak_c = companion_mem.get(command)
        memory = f"{peak_c / 1024:.1f} MiB" if peak_c else ""
        ratio = low_c / companion[PROGRAM][0]
        out.append(f"| {command} | {seconds(low_c)} | {seconds(middle_c)} | {ratio:.2f} "
                   f"| {memory} |")
    out.append("")

    page_run = json.loads((work / "oldal.json").read_text()) if (work / "oldal.json").exists() else None
    if page_run:
        size = page_run["meret"]
        rows = (("lepesenkent --html on that t2.txt (native)", "nativ_ms"),
                ("the page: from the search button to the new trace at step 0", "gepelt_ms"),
                ("the page opened: body[data-lepesszam] set", "kesz_ms"),
                ("the page opened: the frame showing step 0 drawn", "rajzolva_ms"))
        out += [f"## The page's own search, in a browser ({size / 2**20:g} MiB text)", "",
                "bench/oldal.mjs, headless Chromium at 1280x720. The text (the sentence repeated,",
                "a word not in it) set in the page's field as a paste, the word typed, the search",
                "button clicked; the page as lepesenkent --html wrote it for the same t2.txt, opened",
                f"from disk, from the navigation's start. Each {page_run['futasok']} times. "
                f"The page with its search: {page_run['oldal_bajt']} bytes.", "",
                "| measure | minimum | median |", "|---|---:|---:|"]
        for text, key in rows:
            t = [x / 1000 for x in page_run[key]]
            out.append(f"| {text} | {seconds(min(t))} | {seconds(statistics.median(t))} |")
        out.append("")

    best = where_time_goes(work / "big.time")
    out += ["## Where the time of the big line goes", "",
            "The fastest of several single runs of each, by time(1).", "",
            "| command | wall | user | system | minor page faults |", "|---|---:|---:|---:|---:|"]
    for command, name in (("szokereso", PROGRAM), ("naiv", REFERENCE)):
        wall, user, system, faults = best[command]
        out.append(f"| {name} | {wall:.2f} s | {user:.2f} s | {system:.2f} s | {faults} |")
    out.append("")

    windows = minimum_and_median(work / "windows") if (work / "windows.0.json").exists() else {}
    if windows:
        out += [f"## The Windows .exe under Wine, worst case, n = {win_n}", "",
                "Both built with MinGW-w64 and run under Wine with its server already running.", "",
                "| command | minimum | median |", "|---|---:|---:|"]
        for command, (low, middle) in windows.items():
            out.append(f"| {command} | {seconds(low)} | {seconds(middle)} |")
        out.append("")

    m32 = minimum_and_median(work / "m32") if (work / "m32.0.json").exists() else {}
    m32_how = (work / "m32.how").read_text().strip() if m32 else ""
    if m32:
        out += [f"## The 32-bit build (-m32), worst case, n = {m32_n}", "",
                f"Both built with -m32 and run {m32_how}."]
        if m32_how != "native":
            out += ["These are the emulator's times: they compare the two programs' 32-bit code",
                    "as qemu translates it, not how fast either runs on a 32-bit machine."]
        out += ["", "| command | minimum | median |", "|---|---:|---:|"]
        for command, (low, middle) in m32.items():
            out.append(f"| {command} | {seconds(low)} | {seconds(middle)} |")
        out.append("")

    low = {name: {c: s[0] for c, s in stats[name].items()} for name in stats}
    t, b, a = low["typical"], low["big"], low["adversarial"]
    gb = google_benchmark(work / "feladat.json")
    loop = (work / "hurok.txt").read_text().strip()
    goals = [
        (f"worst case: szokereso <= 1.0 x C reference ({loop})", a[PROGRAM] / a[REFERENCE], 1.0),
    ]
    if windows:
        windows_loop = (work / "hurok-windows.txt").read_text().strip()
        goals.append((f"worst case, Windows under Wine: szokereso.exe <= 1.0 x C reference .exe "
                      f"({windows_loop})",
                      windows["szokereso.exe"][0] / windows["C reference .exe"][0], 1.0))
    if m32:
        m32_loop = (work / "hurok-m32.txt").read_text().strip()
        goals.append((f"worst case, 32-bit ({m32_how}): szokereso -m32 <= 1.0 x C reference -m32 "
                      f"({m32_loop})",
                      m32["szokereso -m32"][0] / m32["C reference -m32"][0], 1.0))
    goals += [
        ("big line: szokereso <= 1.0 x C reference", b[PROGRAM] / b[REFERENCE], 1.0),
        ("typical: szokereso <= 1.2 x static C no-op", t[PROGRAM] / t[NOOP], 1.2),
        # The trace as the code runs, at no more cost than when calls were
        # replayed: 5.5 was that recorder's figure.
        ("big line: lepesenkent <= 5.5 x szokereso",
         companion["lepesenkent"][0] / companion[PROGRAM][0], 5.5),
        ("big line: lepesenkent --html <= 1.1 x lepesenkent (the page at the companion's speed)",
         companion["lepesenkent --html"][0] / companion["lepesenkent"][0], 1.1),
        ("big line: lepesenkent's page <= 1.0 MB", page / 1e6, 1.0),
    ]
    if page_run:
        text = f"{page_run['meret'] / 2**20:g} MiB text"
        goals += [
            (f"{text}: traced in the page <= 3.0 x lepesenkent --html on it",
             min(page_run["gepelt_ms"]) / min(page_run["nativ_ms"]), 3.0),
            (f"{text}: lepesek.html with its search <= 1.0 MB", page_run["oldal_bajt"] / 1e6, 1.0),
            (f"{text}: the page ready, step 0 drawn, in <= 1.0 s",
             min(page_run["rajzolva_ms"]) / 1000, 1.0),
        ]
    for command in ("lepesenkent", "lepesenkent --html"):
        if companion_mem.get(command) and companion_mem.get(PROGRAM):
            goals.append((f"big line: {command}'s peak memory <= 2.0 x szokereso's",
                          companion_mem[command] / companion_mem[PROGRAM], 2.0))

    def met(ok):
        return "(smoke run)" if smoke else ("yes" if ok else "NO")

    out += ["## Goals", "", "Ratios of minimum times (peak memory where it says so).", "",
            "| goal | measured | met |", "|---|---:|---|"]
    for text, value, limit in goals:
        out.append(f"| {text} | {value:.2f} | {met(value <= limit)} |")
    big_peak = mem["big"].get(PROGRAM)
    if big_peak:
        limit = (big + len("\nkortefa\n")) / 2**20 + 8
        out.append(f"| big line: peak memory <= file size + 8 MiB ({limit:.1f} MiB) "
                   f"| {big_peak / 1024:.1f} MiB | {met(big_peak / 1024 <= limit)} |")
    out.append("")

    out += ["## Feladat alone (Google Benchmark)", "",
            "| case | minimum per item | median per item | item |", "|---|---:|---:|---|"]
    for name, (low_item, middle_item, label) in gb.items():
        out.append(f"| {name} | {low_item:.3f} ns | {middle_item:.3f} ns | {label} |")
    out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    if sys.argv[1] == "sweep":
        sweep(*sys.argv[2:4])
    elif sys.argv[1] == "runs":
        runs(sys.argv[2])
    else:
        report(*sys.argv[2:8])
