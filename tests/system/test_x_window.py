"""print-dialog itself on an X server, worked with xdotool."""

import subprocess
import unittest
from pathlib import Path
from xml.etree import ElementTree

from support import PATIENCE, SystemTest, settings_in, wait_for

RESOURCES = Path(__file__).parents[2] / "resources"


def bounds(definition, control):
    """Left, top, width and height of a control in the window of its definition."""

    def search(parent, left, top):
        for element in parent:
            x, y, width, height = map(int, element.get("at", "0 0 0 0").split())
            if element.get("id") == str(control):
                return left + x, top + y, width, height
            if found := search(element, left + x, top + y):
                return found
        return None

    return search(ElementTree.parse(RESOURCES / definition).getroot(), 0, 0)


class XWindow(SystemTest):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x900x24",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.root = self.copy_sample_root()
        self.dialog = self.start(self.programs / "print-dialog", "--root", "root", stdout=subprocess.PIPE)
        self.window = self.focus("Print")

    def find(self, title):
        return self.run_program("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.strip()

    def focus(self, title):
        """There is no window manager to do it."""
        window = wait_for(lambda: self.find(title), f"the window {title}")
        self.run_tool("xdotool", "windowfocus", "--sync", window)
        return window

    def click(self, window, *nested_bounds):
        """Near the left end of the last control, which lies inside those before it."""
        height = nested_bounds[-1][3]
        x, y = (sum(each[axis] for each in nested_bounds) + height // 2 for axis in (0, 1))
        self.run_tool("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")

    def outcome(self):
        output, _ = self.dialog.communicate(timeout=PATIENCE)
        return self.dialog.returncode, settings_in(output)

    def test_a_list_is_made_and_printed(self):
        self.click(self.window, bounds("host/Host.nib", 4))
        self.run_tool("xdotool", "key", "Down", "Return")
        wait_for(lambda: list(self.root.glob("home/Library/Preferences/*")), "the first pane to save")
        self.click(self.window, bounds("host/Host.nib", 5), bounds("core/Core.nib", 3100),
                   bounds("folioset/Folioset.nib", 1000))

        editor = self.focus("Page List")
        self.click(editor, bounds("folioset/Folioset.nib", 3009))
        for field, text in [(3202, "5,1-3"), (3001, "By hand")]:
            self.click(editor, bounds("folioset/Folioset.nib", field))
            self.run_tool("xdotool", "key", "ctrl+a", "type", text)
        self.run_tool("xdotool", "key", "Return")
        wait_for(lambda: not self.find("Page List"), "the editor to close")
        self.click(self.window, bounds("host/Host.nib", 1))

        status, settings = self.outcome()
        self.assertEqual(status, 0)
        self.assertEqual([settings[key] for key in ("FoliosetListName", "FL-Enable_01", "FL-PageNumber_01")],
                         ["By hand", "true", b"1-3,5".hex().upper()])

    def test_escape_cancels(self):
        self.run_tool("xdotool", "key", "Escape")
        self.assertEqual(self.outcome(), (1, {}))


if __name__ == "__main__":
    unittest.main()
