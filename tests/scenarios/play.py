"""play.py PLAYER SAMPLE-ROOT NAME SCRATCH: plays NAME.scenario and its successors in a fresh root.

docs/scenarios.md tells the conventions.
"""

import shlex
import shutil
import subprocess
import sys
from pathlib import Path

OPTIONS = "# options:"


def make_root(sample, overlay, root):
    shutil.rmtree(root, ignore_errors=True)
    shutil.copytree(sample, root, ignore=shutil.ignore_patterns("Preferences"))
    if overlay.is_dir():
        shutil.copytree(overlay, root, dirs_exist_ok=True)


def scenarios(name):
    successors = name.parent.glob(f"{name.name}.[0-9]*.scenario")
    return [Path(f"{name}.scenario"), *sorted(successors, key=lambda file: int(file.suffixes[-2][1:]))]


def options(scenario):
    first_line = scenario.read_text(encoding="utf-8").partition("\n")[0]
    return shlex.split(first_line.removeprefix(OPTIONS)) if first_line.startswith(OPTIONS) else []


def main(player, sample, name, root):
    make_root(sample, Path(f"{name}.root"), root)
    for scenario in scenarios(name):
        command = [player, "--root", root, *options(scenario), scenario]
        if status := subprocess.run(command, cwd=root, stdout=subprocess.DEVNULL).returncode:
            sys.exit(f"{scenario.name} ended with status {status}")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
