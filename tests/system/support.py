"""What the system tests share: a scratch folder, the two programs, and waiting for a peer."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD_TREE = Path(os.environ["BUILD_TREE"])
SAMPLE_ROOT = Path(os.environ["SAMPLE_ROOT"])
PATIENCE = 120  # seconds; only a test that fails waits that long


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)
    return result


def settings_in(listing):
    return dict(line.split("=", 1) for line in listing.splitlines())


class SystemTest(unittest.TestCase):
    """Programs run in a scratch folder that is also their home, without a display or a scheduler."""

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch)
        self.programs = BUILD_TREE / "bin"
        self.environment = {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
        self.environment |= {
            "PATH": os.environ["PATH"] + ":/usr/sbin",
            "LANG": "C.UTF-8",
            "HOME": str(self.scratch),
            "XDG_RUNTIME_DIR": str(self.scratch),
            "XDG_CONFIG_DIRS": str(self.scratch / "xdg"),
            "CUPS_SERVER": str(self.scratch / "cups.sock"),
        }

    def copy_sample_root(self):
        return shutil.copytree(SAMPLE_ROOT, self.scratch / "root", ignore=shutil.ignore_patterns("Preferences"))

    def run_program(self, *command, **options):
        return subprocess.run(command, cwd=self.scratch, env=self.environment, encoding="utf-8",
                              capture_output=True, timeout=PATIENCE, **options)

    def run_tool(self, *command):
        result = self.run_program(*command)
        self.assertEqual(result.returncode, 0, f"{command}: {result.stderr}")
        return result.stdout

    def start(self, *command, **options):
        """A process that ends with the test at the latest."""
        process = subprocess.Popen(command, cwd=self.scratch, env=self.environment, encoding="utf-8", **options)
        self.addCleanup(process.communicate)
        self.addCleanup(process.terminate)
        return process

    def player_command(self, scenario, *arguments):
        (self.scratch / "test.scenario").write_text(scenario, encoding="utf-8")
        return [self.programs / "play-scenario", *arguments, "test.scenario"]

    def play(self, scenario, *arguments):
        return self.run_program(*self.player_command(scenario, *arguments))

    def play_well(self, scenario, *arguments):
        result = self.play(scenario, *arguments)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result.stdout

    def assert_one_line(self, result, status, text):
        self.assertEqual((result.returncode, result.stdout), (status, ""), result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(text, result.stderr)
