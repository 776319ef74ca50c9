#!/usr/bin/env python3
"""CI's benchmark run picks each benchmark's smallest case from the names a binary lists, and names the rows that
say no goal."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_smoke  # noqa: E402


class SmallestCaseTest(unittest.TestCase):
    def test_picks_the_smallest_arguments_of_each_family_whatever_their_order(self):
        cases = [
            (["BM_A/1", "BM_A/4", "BM_A/10"], ["BM_A/1"]),
            (["BM_A/500", "BM_A/0"], ["BM_A/0"]),
            (["BM_A/1/0", "BM_A/1/1", "BM_A/0/0", "BM_A/0/1"], ["BM_A/0/0"]),
            (["BM_A/60/3", "BM_A/600/3", "BM_A/60/1", "BM_B"], ["BM_A/60/1", "BM_B"]),
            # options of the run are not sizes
            (["BM_A/2000/iterations:3/real_time", "BM_A/20/iterations:3/real_time"], ["BM_A/20/iterations:3/real_time"]),
            (["BM_A/iterations:11", "BM_B/manual_time"], ["BM_A/iterations:11", "BM_B/manual_time"]),
            (["BM_A/n:8", "BM_A/n:2"], ["BM_A/n:2"]),
        ]
        for names, want in cases:
            with self.subTest(names=names):
                self.assertEqual(bench_smoke.smallest(names), want)

    def test_the_filter_matches_exactly_the_chosen_names(self):
        import re

        pattern = re.compile(bench_smoke.filter_of(["BM_A/1", "BM_B/iterations:3/real_time"]))
        for name, want in [("BM_A/1", True), ("BM_A/10", False), ("BM_B/iterations:3/real_time", True), ("BM_AB/1", False)]:
            with self.subTest(name=name):
                self.assertEqual(bool(pattern.match(name)), want)

    def test_names_every_row_without_a_goal(self):
        report = {"benchmarks": [
            {"name": "BM_Met", "label": "goal 5 ms, 0.71x of goal"},
            {"name": "BM_Told", "label": "300 widgets; no goal, reported"},
            {"name": "GeneratedEncode/1", "label": "reference"},
            {"name": "BM_Bare", "label": ""},
            {"name": "BM_Own", "label": "10,000 messages over the bus"},
            {"name": "ZevEncode/1", "label": "goal 1.0x of GeneratedEncode/1 (not run)"},
            {"name": "BM_Broken", "error_occurred": True, "error_message": "no fixture"},
        ]}
        self.assertEqual(bench_smoke.unlabelled(report), ["BM_Bare", "BM_Own", "ZevEncode/1"])


if __name__ == "__main__":
    unittest.main()
