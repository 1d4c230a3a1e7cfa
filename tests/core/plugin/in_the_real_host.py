"""in_the_real_host.py PLAYER BUNDLE SAMPLE-ROOT: the core in a bundle that the real host loads.

What the two leave on disk is read with plistlib, which shares no code with them.
"""

import datetime
import os
import plistlib
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYER, BUNDLE, SAMPLE = map(Path, sys.argv[1:4])


def seconds_since_1904():
    start = datetime.datetime(1904, 1, 1, tzinfo=datetime.timezone.utc)
    return int((datetime.datetime.now(datetime.timezone.utc) - start).total_seconds())


class InTheRealHost(unittest.TestCase):
    def setUp(self):
        """The host looks for bundles beside itself, so it gets an installation with this one alone."""
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        (self.folder / "bin").mkdir()
        self.player = shutil.copy(PLAYER, self.folder / "bin")
        (self.folder / "share").symlink_to(PLAYER.parent.parent / "share")
        shutil.copytree(BUNDLE, self.folder / "lib/print-dialog/extensions" / BUNDLE.name)

        self.root = self.folder / "root"
        shutil.copytree(SAMPLE, self.root, ignore=shutil.ignore_patterns("Preferences"))
        self.customization = self.root / "Library/Printers/TREVALOSPREN/761/Plist/PDECustomize.plist"
        self.customization.write_bytes(plistlib.dumps({"Fixture": {"Enable": True}}))
        self.ticket = self.folder / "ticket.plist"

    def play(self, *steps):
        scenario = self.folder / "steps.scenario"
        scenario.write_text("\n".join(steps))
        command = [self.player, "--root", self.root, "-d", "Sample", "--save-ticket", self.ticket, scenario]
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stderr

    def files(self):
        return {path: path.read_bytes() for path in self.root.rglob("*") if path.is_file()}

    def test_print_marks_the_ticket_and_stamps_the_preferences(self):
        before = seconds_since_1904()
        self.play("pane Fixture", "expect text pdlg 4 Fixture pane", "expect visible VQCo 2000", "print")

        choices = plistlib.loads(self.ticket.read_bytes())["PMPrintSettingsTicket"]["PPDDict"]
        self.assertEqual(choices["IsPresetCustom"], "TRUE")
        self.assertEqual(choices["trevalospren.printers.loginName"], pwd.getpwuid(os.getuid()).pw_name)
        self.assertEqual(choices["Finisher"], "Booklet")

        preferences = self.root / "home/Library/Preferences/trevalospren.printers.761.Sample.plist"
        stamp = plistlib.loads(preferences.read_bytes())["LastUpdated.Fixture"]
        self.assertLess(stamp, 0)
        # Print saves twice, and a write in the second of the one before goes a second ahead of it.
        self.assertTrue(before <= stamp + 2**32 <= seconds_since_1904() + 2)

    def test_cancel_writes_no_file(self):
        before = self.files()
        self.play("pane Fixture", "choose VQCo 1100 Trays", "click VQCo 1102", "cancel")
        self.assertEqual(self.files(), before)

    def test_the_job_prints_without_an_extension_that_stays_out(self):
        self.customization.write_bytes(self.customization.read_bytes()[:-30])
        self.assertIn("does not serve this printer", self.play("print", "expect no-ticket IsPresetCustom"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
