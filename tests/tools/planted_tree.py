"""A check of the code's own structure, run on a small tree that is right and then on the same tree with one planted
slip at a time: it must pass the first and name each slip."""

import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parents[2] / "scripts"


class PlantedTree:
    """Mixed into a `unittest.TestCase` that gives CHECK (a script's name), FILES (path: text) and SLIPS ((path, old, new, expected message))."""

    CHECK = ""
    FILES = {}
    SLIPS = []

    def run_check(self, slip=None):
        with tempfile.TemporaryDirectory() as root:
            for name, text in self.FILES.items():
                if slip and slip[0] == name:
                    self.assertIn(slip[1], text)
                    text = text.replace(slip[1], slip[2])
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            result = subprocess.run([sys.executable, SCRIPTS / self.CHECK, root], capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_passes_the_tree_that_is_right(self):
        self.assertEqual(self.run_check(), (0, ""))

    def test_names_each_slip(self):
        for slip in self.SLIPS:
            with self.subTest(slip=slip[3]):
                code, errors = self.run_check(slip)
                self.assertNotEqual(code, 0)
                self.assertIn(slip[3], errors)
