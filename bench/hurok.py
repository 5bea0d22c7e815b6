#!/usr/bin/env python3
"""Where the scan's inner loop lies in a built program.

    hurok.py OBJDUMP PROGRAM

Disassembles Feladat and Egyezik and takes the shortest backward jump as the
inner loop (the character comparisons): in Feladat, where Egyezik is inlined
into it, as it usually is; in Egyezik where Feladat calls it. (The program
may keep an unused copy of Egyezik beside the inlined one, whose loop runs
never.) Prints one line: its address, its size, its offset in its 64-byte
block, and whether it crosses into the next block, which on some x86
machines halves the speed of the worst case.
"""
import re
import subprocess
import sys

BLOCK = 64
FUNCTION = re.compile(r"^([0-9a-f]+) <(_Z7Feladat\w*|_Z7Egyezik\w*)>:$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+(j\w+)\s+([0-9a-f]+) <")
ANY = re.compile(r"^\s*([0-9a-f]+):")


def inner_loops(listing):
    """Per function (Feladat, Egyezik): the (start, end) of its shortest
    backward jump's loop, and whether it calls Egyezik."""
    loops = {}
    calls = set()
    name = None
    pending = None  # a backward jump whose end is the next instruction's address
    for line in listing.splitlines():
        function = FUNCTION.match(line)
        if function:
            name = "Feladat" if function.group(2).startswith("_Z7Feladat") else "Egyezik"
            continue
        if not line.strip():
            name = None
            continue
        address = ANY.match(line) if name else None
        if not address:
            continue
        here = int(address.group(1), 16)
        if pending is not None:
            best = loops.get(name)
            if best is None or here - pending < best[1] - best[0]:
                loops[name] = (pending, here)
            pending = None
        if "call" in line and "_Z7Egyezik" in line:
            calls.add(name)
        jump = INSTRUCTION.match(line)
        if jump and int(jump.group(3), 16) <= here:
            pending = int(jump.group(3), 16)
    return loops, calls


def inner_loop(listing):
    """(start, end) of the inner loop that runs, or None."""
    loops, calls = inner_loops(listing)
    if "Feladat" in calls or "Feladat" not in loops:
        return loops.get("Egyezik")
    return loops["Feladat"]


def main():
    objdump, program = sys.argv[1], sys.argv[2]
    listing = subprocess.run([objdump, "-d", "--no-show-raw-insn", program],
                             check=True, capture_output=True, text=True).stdout
    loop = inner_loop(listing)
    if loop is None:
        print("inner loop: not found (no Feladat or Egyezik symbol)")
        return
    start, end = loop
    offset = start % BLOCK
    crosses = start // BLOCK != (end - 1) // BLOCK
    print(f"inner loop: 0x{start:x}, {end - start} bytes, offset {offset} in its "
          f"{BLOCK}-byte block, {'crosses into the next block' if crosses else 'within one block'}")


if __name__ == "__main__":
    main()
