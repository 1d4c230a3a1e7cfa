"""The host on a queue of a private CUPS scheduler."""

import os
import plistlib
import shutil
import subprocess
import unittest

from scheduler import Scheduler
from support import BUILD_TREE, SystemTest, wait_for

# Switching on without any list opens the editor on a new one.
NEW_LIST = """
pane Folioset
click VQFs 1000
type VQFs 3001 {name}
"""
NEW_ROW = """
click VQFs 3009
type VQFs 3202 {page}
"""
BOTH_COVERS = """
pane Cover
click VQCv 1002
click VQCv 1005
"""


def list_scenario(name, pages):
    return NEW_LIST.format(name=name) + "".join(NEW_ROW.format(page=page) for page in pages) + "click VQFs 3300\n"


class RealQueue(SystemTest):
    def setUp(self):
        super().setUp()
        self.scheduler = Scheduler(self)
        self.scheduler.add_queue("Office")
        self.preferences = self.scratch / ".config/print-dialog"
        (self.scratch / "a.ps").write_text("%!PS\nshowpage\n")
        (self.scratch / "b.ps").write_text("%!PS\nshowpage showpage\n")

    def preference_file(self, queue):
        return self.preferences / f"trevalospren.printers.761.{queue}.plist"

    def saved_lists(self, queue):
        return [saved["FL-Name"] for saved in plistlib.loads(self.preference_file(queue).read_bytes())["FL-Array"]]

    def play_with_pause(self, before, after, meanwhile, *arguments):
        """The dialog stands still at a screenshot into a pipe until that is read."""
        os.mkfifo(self.scratch / "pause.png")
        command = self.player_command(f"{before}\nscreenshot paused.png\nscreenshot pause.png\n{after}", *arguments)
        player = self.start(*command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        wait_for(lambda: (self.scratch / "paused.png").exists() or player.poll(), "the dialog")
        self.assertIsNone(player.poll())
        meanwhile()
        (self.scratch / "pause.png").read_bytes()
        output, errors = player.communicate()
        return subprocess.CompletedProcess(command, player.returncode, output, errors)

    def test_every_key_of_two_covers_and_30_rows_travels_with_the_job(self):
        name = 'Zoë\'s "Q1, Q2" \\ 報告'
        pages = [f"{3 * row + 1}-{3 * row + 2}" for row in range(30)]
        # The covers come last, so the job keys are right only if their extension's save is seen.
        self.play_well(list_scenario(name, pages) + BOTH_COVERS + "print", "-d", "Office",
                       "--save-ticket", "ticket.plist", "a.ps")

        [job] = self.scheduler.jobs()
        settings = plistlib.loads((self.scratch / "ticket.plist").read_bytes())["PMPrintSettingsTicket"]["PPDDict"]
        self.assertEqual({key: job.get(key) for key in settings}, settings)
        self.assertEqual([job[key] for key in ("FoliosetListName", "FoliosetSetting")], [name, "True"])
        self.assertEqual([job[f"FL-Enable_{number:02}"] for number in range(1, 33)], ["true"] * 32)
        self.assertEqual([bytes.fromhex(job[f"FL-PageNumber_{number:02}"]).decode() for number in range(1, 33)],
                         ["F", "B", *pages])

    def test_documents_standard_options_and_awkward_values_arrive(self):
        awkward = {"Braces": "{a=b", "Empty": "", "Long": "é" * 300, "lower": "TRUE", "Tabbed": "a\tb"}
        standard = {"copies": 3, "number-up": 4, "orientation-requested": 4, "media": "A3", "page-border": "double",
                    "job-priority": 7, "job-name": "Report", "sides": "two-sided-long-edge"}
        options = [word for name, value in (awkward | standard).items() for word in ("-o", f"{name}={value}")]
        self.play_well("expect text pdlg 3 Office\nprint", "-d", "office", *options, "a.ps", "b.ps")

        [job] = self.scheduler.jobs()
        self.assertEqual({name: job.get(name) for name in awkward | standard}, awkward | standard)
        self.assertGreater(list(job).index("Braces"), list(job).index("lower"), "a filter would lose what follows")
        self.assertEqual(self.scheduler.documents(), [(self.scratch / name).read_bytes() for name in ("a.ps", "b.ps")])

    def test_failures_give_one_line_and_status_2_and_the_lists_stay(self):
        self.scheduler.add_queue("Raw", with_ppd=False)
        self.play_well(list_scenario("Kept", ["1"]) + "cancel", "-d", "Office", "a.ps")

        self.assert_one_line(self.play("print", "-d", "Nowhere", "a.ps"), 2, 'no queue "Nowhere"')
        self.assert_one_line(self.play("print", "-d", "Raw", "a.ps"), 2, "PPD of Raw")
        self.assert_one_line(self.play("print", "-d", "Office", "missing.ps"), 2, "missing.ps")
        self.assert_one_line(self.play("print", "-d", "Office", "-o", "document-format=no/such", "a.ps"), 2, "no/such")
        self.run_tool("cupsreject", "Office")
        self.assert_one_line(self.play("print", "-d", "Office", "a.ps"), 2, "not accepting")
        self.assertEqual(self.scheduler.jobs(), [])

        stopped_meanwhile = self.play_with_pause("", "print", self.scheduler.stop, "-d", "Office", "a.ps")
        self.assert_one_line(stopped_meanwhile, 2, "does not answer")
        self.assert_one_line(self.play("print", "-d", "Office", "a.ps"), 2, "does not answer")
        self.assertEqual(self.saved_lists("Office"), ["Kept"])

    def test_only_the_lists_of_queues_that_are_gone_are_removed(self):
        self.scheduler.add_queue("Lab.2", with_ppd=False)
        self.preferences.mkdir(parents=True)
        for queue in ("Lab.2", "Gone", "AddedMeanwhile"):
            self.preference_file(queue).write_bytes(plistlib.dumps({}))

        result = self.play_with_pause("", "print", lambda: self.scheduler.add_queue("AddedMeanwhile"), "-d", "Office")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(set(self.preferences.iterdir()),
                         {self.preference_file(queue) for queue in ("Office", "Lab.2", "AddedMeanwhile")})

    def test_an_installation_runs_without_the_build_tree(self):
        self.run_tool(os.environ["CMAKE"], "--install", BUILD_TREE, "--prefix", "installed")
        prefix = shutil.move(self.scratch / "installed", self.scratch / "moved")
        self.programs = prefix / "bin"
        self.assertEqual([file for file in prefix.rglob("*") if file.is_symlink()], [])
        for program in [*self.programs.iterdir(), *prefix.rglob("*.so")]:
            self.assertNotIn(str(BUILD_TREE), self.run_tool("ldd", program))

        self.environment["XDG_CONFIG_HOME"] = str(self.scratch / "configuration")
        self.preferences = self.scratch / "configuration/print-dialog"
        self.play_well(BOTH_COVERS + list_scenario("Installed", ["2"]) + "print", "-d", "Office", "a.ps")
        self.assertEqual(self.scheduler.jobs()[0]["FL-Enable_03"], "true")
        self.assertEqual(self.saved_lists("Office"), ["Installed"])
        self.assert_one_line(self.play("print"), 2, "name a queue")


if __name__ == "__main__":
    unittest.main()
