"""measure.py BUILD-TREE: measures speed and memory, and prints the figures as a Markdown table. The starts are
measured without a scheduler and against a private one, which it starts and stops."""

import json
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD_TREE = Path(sys.argv[1]).resolve()
TOOLS = BUILD_TREE / "tests/bin"
# The scheduler is laid out as the system tests lay theirs out, and their helpers want to know the build tree.
os.environ |= {"BUILD_TREE": str(BUILD_TREE), "SAMPLE_ROOT": str(BUILD_TREE / "sample-root")}
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "system"))
from scheduler import lay_out, queue_commands  # noqa: E402

QUEUES = ["Office", "Lab"]
STARTS = 21
FRAME = 16  # milliseconds
MIB = 1024 * 1024


def output_of(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, **options).stdout


def row(figure, measured, reference, unit, must_reach, aim="", against="", digits=2):
    def amount(value):
        return f"{value:.{0 if isinstance(value, int) else digits}f} {unit}".strip()

    ratio = f"{measured / reference:.2f}"
    return [figure, amount(measured), f"{against} {amount(reference)}".strip(), ratio, must_reach, aim]


def benchmark_rows():
    results = json.loads(output_of(TOOLS / "benchmarks", "--benchmark_format=json"))["benchmarks"]
    for result in results:
        if result.get("error_occurred"):
            sys.exit(f"{result['name']}: {result['error_message']}")
    took = {result["name"]: result["cpu_time"] for result in results}

    def in_frame(figure, name, must_reach, aim=""):
        return row(figure, took[name], FRAME, "ms", must_reach, aim, "a frame,")

    rows = "FullRowCheck/rows:{}/rules:{}".format
    ppd_pass = max(took["PpdPass/inTicket:0"], took["PpdPass/inTicket:1"])
    return [
        in_frame("update of the Folioset pane, fullest preview", "PaneUpdate/Folioset", "8 ms"),
        in_frame("update of the Cover pane, fullest preview", "PaneUpdate/Cover", "8 ms"),
        in_frame("update at every limit", "UpdateAtEveryLimit/rowCheck:0", "16 ms", "4 ms"),
        in_frame("the same with the row check", "UpdateAtEveryLimit/rowCheck:1", "16 ms", "4 ms"),
        row("PPD pass, 4096 constraints", ppd_pass, took["LibcupsConflicts"], "ms", "10 times", "1", "libcups,"),
        in_frame("row check, 10 lists of 30 rows, 200 rules", rows(30, 200), "8 ms"),
        row("the same with twice the rows", took[rows(60, 200)], took[rows(30, 200)], "ms", "linear"),
        row("the same with half the rules", took[rows(30, 100)], took[rows(30, 200)], "ms", "linear"),
    ]


@contextmanager
def x_server():
    command = ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x900x24"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


def start(command, environment):
    """Milliseconds to the first painted window, and the peak resident size by then in MiB."""
    began = time.perf_counter()
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE) as program:
        peak = int(program.stdout.readline())
        return (time.perf_counter() - began) * 1000, peak / 1024


@contextmanager
def scheduler(environment):
    """A private cupsd with a queue of the sample's PPD for each of QUEUES, the first of them its default. The
    environment given leads to it. It is stopped, and its folder removed, however the block ends."""
    tools = {"PATH": os.environ["PATH"] + ":/usr/sbin"}
    with tempfile.TemporaryDirectory() as folder:
        address = Path(folder, "cups.sock")
        command = lay_out(Path(folder, "cups"), address)
        with subprocess.Popen(command, env=tools, stdin=subprocess.DEVNULL) as cupsd:
            try:
                deadline = time.monotonic() + 60
                while not answers(address):
                    if cupsd.poll() is not None or time.monotonic() > deadline:
                        sys.exit("the scheduler did not start")
                    time.sleep(0.02)
                environment = environment | {"CUPS_SERVER": str(address)}
                commands = [step for queue in QUEUES for step in queue_commands(queue)]
                for step in [*commands, ["lpadmin", "-d", QUEUES[0]]]:
                    # lpadmin warns of PPDs on every queue.
                    done = subprocess.run(step, env=environment | tools, capture_output=True, text=True)
                    if done.returncode != 0:
                        sys.exit(f"{step}: {done.stderr.strip()}")
                yield environment
            finally:
                cupsd.terminate()


def answers(address):
    with socket.socket(socket.AF_UNIX) as probe:
        return probe.connect_ex(str(address)) == 0


def start_rows():
    with tempfile.TemporaryDirectory() as home, x_server() as display:
        root = shutil.copytree(BUILD_TREE / "sample-root", Path(home, "root"),
                               ignore=shutil.ignore_patterns("Preferences"))
        # Without a scheduler, as on a desktop without one, Qt's print dialog asks for the printers in vain.
        alone = {"DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": home, "LANG": "C.UTF-8",
                 "DBUS_SESSION_BUS_ADDRESS": "disabled:", "LD_PRELOAD": str(TOOLS / "first-paint.so")}
        ours, bare, qt = [BUILD_TREE / "bin/print-dialog"], [TOOLS / "bare-dialog"], [TOOLS / "qt-print-dialog"]
        with scheduler(alone) as served:
            runs = [(ours + ["--root", root], alone), (bare, alone), (qt, alone),
                    (ours + ["-d", QUEUES[0]], served), (qt, served)]
            # By turns, so that whatever else the machine does falls on all of them.
            rounds = [[start(*run) for run in runs] for _ in range(STARTS)]

    medians = [map(statistics.median, zip(*starts)) for starts in zip(*rounds)]
    (took, peak), (bare_took, bare_peak), (qt_took, qt_peak), (on_took, on_peak), (qt_on_took, qt_on_peak) = medians
    bare, qt, on_queue = "a bare Qt dialog,", "Qt's print dialog,", "the same, both on a scheduler's queue"
    return [
        row("start to the painted dialog", took, bare_took, "ms", "3 times", "under 2", bare, digits=0),
        row("the same beside Qt's print dialog", took, qt_took, "ms", "", "under 1", qt, digits=0),
        row(on_queue, on_took, qt_on_took, "ms", "", "under 0.9", qt, digits=0),
        row("peak memory by then", peak, bare_peak, "MiB", "2 times", "under 1.35", bare, digits=1),
        row("the same beside Qt's print dialog", peak, qt_peak, "MiB", "", "under 1", qt, digits=1),
        row(on_queue, on_peak, qt_on_peak, "MiB", "", "under 1", qt, digits=1),
    ]


def growth_rows():
    lines = output_of(TOOLS / "many-dialogs", "100", "1000").splitlines()
    early, late = ([int(word) for word in line.split()] for line in lines)
    kinds = [("heap in use", "MiB", MIB, 2), ("resident size", "MiB", MIB, 1), ("open files", "", 1, 0)]
    return [row(f"{what} after 1000 dialogs", after / scale, before / scale, unit, "no growth", "", "after 100,", digits)
            for (what, unit, scale, digits), before, after in zip(kinds, early, late)]


def print_table(rows):
    widths = [max(map(len, column)) for column in zip(*rows)]
    for cells in [rows[0], ["-" * width for width in widths], *rows[1:]]:
        print("|", " | ".join(cell.ljust(width) for cell, width in zip(cells, widths)), "|")


# So that a run that is stopped stops its scheduler as well.
signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
table = [["figure", "measured", "reference", "ratio", "must reach", "aim"]]
for what, measure in [("starts", start_rows), ("updates", benchmark_rows), ("1000 dialogs", growth_rows)]:
    print(f"Measuring {what}...", file=sys.stderr)
    table += measure()
print_table(table)
