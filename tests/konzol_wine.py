# The companion's accents in a Windows console, under Wine: run from a
# terminal, Wine gives it a console of its own (as a double click does on
# Windows), which the companion writes as UTF-16, so its texts show with
# their accents; with its output sent to a file, the same texts go without
# them, as ever.
#
#   python3 konzol_wine.py WINE PREFIX LEPESENKENT.EXE T2.TXT WORK_DIR
#
# WINE is cmake/wine, PREFIX the build's Wine prefix. Prints "skipped:
# <reason>" where it cannot run here (no pseudo-terminals), one line a
# finding where it fails (exit 1), and nothing else when all is well.
import os
import select
import shutil
import subprocess
import sys
import time

wine, prefix, exe, t2, work = sys.argv[1:6]

try:
    import pty
except ImportError:
    print("skipped: no pseudo-terminals here (Python's pty), which the console runs on")
    sys.exit(0)

os.makedirs(work, exist_ok=True)
shutil.copyfile(t2, os.path.join(work, "t2.txt"))
# The terminal Wine draws its console on is a UTF-8 one.
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
# The wait at the end of a run in a console of its own.
VAR = b"bezarashoz."


def futtat(kimenet=None):
    """The screen of lepesenkent -t on a pseudo-terminal (kimenet: a file
    its standard output goes to instead)."""
    master, slave = pty.openpty()
    ki = open(kimenet, "wb") if kimenet else slave
    p = subprocess.Popen([wine, "run", prefix, exe, "-t"], cwd=work, env=env, stdin=slave,
                         stdout=ki, stderr=slave, close_fds=True, start_new_session=True)
    os.close(slave)
    kepernyo = b""
    hatar = time.time() + 90
    latta = None  # when the wait showed
    while time.time() < hatar:
        kesz, _, _ = select.select([master], [], [], 0.2)
        if kesz:
            try:
                kepernyo += os.read(master, 65536)
            except OSError:
                break
        elif p.poll() is not None:
            break
        if VAR in kepernyo and latta is None:
            latta = time.time()
        # Enter once the console reads it, and again every few seconds.
        if latta is not None and time.time() - latta >= 2:
            os.write(master, b"\r")
            latta = time.time()
    if p.poll() is None:
        p.kill()
    p.wait()
    os.close(master)
    if kimenet:
        ki.close()
    return kepernyo.decode("utf-8", errors="replace"), p.returncode


hibak = []
kepernyo, kod = futtat()
if kod != 0:
    hibak.append(f"in a console: exit status {kod}")
for mit in ("Kipróbált kezdőpozíciók", "összehasonlítás", "Árvíztűrő tükörfúrógép"):
    if mit not in kepernyo:
        hibak.append(f"in a console: {mit!r} is not on the screen")
if "Kiprobalt" in kepernyo or "Ã" in kepernyo:
    hibak.append("in a console: texts without their accents, or UTF-8 read as a code page")

fajl = os.path.join(work, "kimenet.txt")
_, kod = futtat(fajl)
with open(fajl, "rb") as f:
    tartalom = f.read()
if kod != 0:
    hibak.append(f"to a file: exit status {kod}")
if b"Kiprobalt kezdopoziciok" not in tartalom or any(b >= 0x80 for b in tartalom):
    hibak.append(f"to a file: not the texts without accents: {tartalom[:200]!r}")

for h in hibak:
    print(h)
if hibak:
    print("the screen in a console: " + " | ".join(s for s in kepernyo.splitlines() if s.strip()))
sys.exit(1 if hibak else 0)
