"""The options, the output and the exit statuses of the two programs."""

import plistlib
import unittest

from support import SystemTest, settings_in


class CommandLine(SystemTest):
    def setUp(self):
        super().setUp()
        self.root = self.copy_sample_root()

    def test_print_lists_the_settings_and_stamps_the_preferences(self):
        settings = settings_in(self.play_well("print", "--root", "root", "-d", "Sample731"))
        self.assertEqual(list(settings), sorted(settings))
        self.assertEqual((settings["IsPresetCustom"], settings["Finisher"]), ("TRUE", "None"))
        self.assertIn("trevalospren.printers.loginName", settings)

        preferences = self.root / "home/Library/Preferences/trevalospren.printers.731.Sample731.plist"
        self.assertLessEqual({"LastUpdated.Cover", "LastUpdated.Folioset"},
                             plistlib.loads(preferences.read_bytes()).keys())

    def test_cancel_lists_nothing_and_writes_no_file(self):
        self.assertEqual(self.play_well("cancel", "--root", "root", "--save-ticket", "saved.plist"), "")
        self.assertEqual(list((self.root / "home/Library/Preferences").iterdir()), [])
        self.assertFalse((self.scratch / "saved.plist").exists())

    def test_the_sample_printer_needs_no_option(self):
        self.play_well("expect text pdlg 3 Sample\ncancel")

    def test_options_go_over_a_saved_ticket_which_goes_over_the_defaults(self):
        self.play_well("print", "--root", "root", "-o", "A=saved", "-o", "B=saved", "-o", "media=A3",
                       "--save-ticket", "saved.plist")
        self.assertIn("Qib4", plistlib.loads((self.scratch / "saved.plist").read_bytes())["PMPrintSettingsTicket"])
        settings = settings_in(self.play_well("print", "-o", "B=x=y z", "--ticket", "saved.plist", "--root", "root"))
        self.assertEqual([settings[key] for key in ("A", "B", "PageSize")], ["saved", "x=y z", "A3"])

    def test_it_says_so_when_no_extension_takes_part(self):
        next(self.root.rglob("PDECustomize.plist")).unlink()
        self.assert_one_line(self.play("cancel", "--root", "root"), 0, "no extension takes part")

    def test_a_failing_step_is_named_and_nothing_is_printed(self):
        result = self.play("print\n\nexpect ticket PageSize A3", "--root", "root")
        self.assert_one_line(result, 1, 'test.scenario:3: expect ticket PageSize A3: the ticket has "A4"')

    def test_errors_give_one_line_and_status_2(self):
        (self.root / "etc/cups/ppd/Broken.ppd").write_text("no PPD")
        (self.scratch / "list.plist").write_bytes(plistlib.dumps([]))
        for arguments, reason in [
            ([], "no display"),
            (["--colour"], "unknown option --colour"),
            (["-xd", "Sample"], "unknown option -x"),
            (["--ticket"], "--ticket needs a value"),
            (["-o", "copies"], "NAME=VALUE"),
            (["-o", "copies=many"], "copies"),
            (["-d", "Nowhere"], 'no queue "Nowhere"'),
            (["-d", "../ppd/Sample"], "no queue"),
            (["-d", "Broken"], "PPD of Broken"),
            (["--ticket", "missing.plist"], "cannot read the ticket"),
            (["--ticket", "list.plist"], "not a saved ticket"),
        ]:
            with self.subTest(arguments):
                result = self.run_program(self.programs / "print-dialog", "--root", "root", *arguments)
                self.assert_one_line(result, 2, reason)
        self.assert_one_line(self.play("print", "--root", "root", "--save-ticket", "no/folder"), 2, "cannot write")
        self.assert_one_line(self.run_program(self.programs / "play-scenario", "missing"), 2, "cannot read")


if __name__ == "__main__":
    unittest.main()
