#!/usr/bin/env python3
"""Where the scan's inner loop lies in a built program.

    hurok.py OBJDUMP PROGRAM

Disassembles Feladat and Egyezik, takes the shortest backward jump in them
as the inner loop (the character comparisons; Egyezik is usually inlined into
Feladat), and prints one line: its address, its size, its offset in its
64-byte block, and whether it crosses into the next block, which on some
x86 machines halves the speed of the worst case.
"""
import re
import subprocess
import sys

BLOCK = 64
FUNCTION = re.compile(r"^([0-9a-f]+) <(_Z7Feladat\w*|_Z7Egyezik\w*)>:$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+(j\w+)\s+([0-9a-f]+) <")
ANY = re.compile(r"^\s*([0-9a-f]+):")


def inner_loop(listing):
    """(start, end) of the shortest backward jump's loop, or None."""
    best = None
    inside = False
    pending = None  # a backward jump whose end is the next instruction's address
    for line in listing.splitlines():
        if FUNCTION.match(line):
            inside = True
            continue
        if not line.strip():
            inside = False
            continue
        if not inside:
            continue
        address = ANY.match(line)
        if not address:
            continue
        here = int(address.group(1), 16)
        if pending is not None:
            start = pending
            if best is None or here - start < best[1] - best[0]:
                best = (start, here)
            pending = None
        jump = INSTRUCTION.match(line)
        if jump and int(jump.group(3), 16) <= here:
            pending = int(jump.group(3), 16)
    return best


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
