# Which places make_maps.py puts into a map card's quiz field: small tables of places with their
# ranks by people and by area, the field's rule read from what it keeps.
import runpy
import sys
import types
import unittest

# The tool's functions, read from the file named first on the command line (its main part not run).
make_maps = types.SimpleNamespace(**runpy.run_path(sys.argv.pop(1)))


def place(name, x, y, people, area, continent="A"):
    return (f"{name},{x},{y}", (people, area, continent))


class QuizFieldTest(unittest.TestCase):
    def test_of_two_close_places_the_one_large_and_populous_both_stays(self):
        cases = [
            # Ottawa ranks better by area (2) than Washington by either (3), but less by people.
            ([place("Ottawa", 149, 136, 36, 2), place("Washington", 147, 147, 3, 4)], ["Washington"]),
            # 16 pixels apart is far enough: both stay.
            ([place("A", 0, 0, 1, 1), place("B", 16, 0, 2, 2)], ["A", "B"]),
            ([place("A", 0, 0, 1, 1), place("B", 11, 11, 2, 2)], ["A"]),
        ]
        for entries, kept in cases:
            with self.subTest(kept=kept):
                self.assertEqual([e.split(",")[0] for e in make_maps.apart(entries)], kept)

    def test_a_large_country_with_few_people_is_taken_before_a_middling_one(self):
        # 21 places for 20 rows: left out is the one middling on both counts (21st by each, its
        # ranks' product still less than theirs), not the largest with few people (Australia)
        # nor the most populous small one (Japan); the list keeps the table's order.
        entries = [place(f"P{i}", 40 * i, 0, i + 3, i + 3) for i in range(19)]
        entries.insert(5, place("Australia", 0, 100, 500, 1))
        entries.append(place("Japan", 0, 200, 2, 600))
        held = [e.split(",")[0] for e in make_maps.apart(entries)]
        self.assertEqual(len(held), 20)
        self.assertEqual(held[:6], ["P0", "P1", "P2", "P3", "P4", "Australia"])
        self.assertEqual(held[-3:], ["P16", "P17", "Japan"])

    def test_each_continent_has_its_best_first_when_asked(self):
        entries = [place(f"A{i}", 40 * i, 0, i + 1, i + 1, "Asia") for i in range(25)]
        entries += [place("E1", 0, 100, 30, 30, "Europe"), place("E2", 40, 100, 31, 31, "Europe"),
                    place("E3", 80, 100, 32, 32, "Europe")]
        plain = make_maps.apart(entries)
        covered = make_maps.apart(entries, per_continent=2)
        self.assertFalse(any(e.startswith("E") for e in plain))
        self.assertEqual([e.split(",")[0] for e in covered if e.startswith("E")], ["E1", "E2"])
        self.assertEqual(len(covered), 20)

    def test_ranks_put_the_largest_first_and_equal_values_in_table_order(self):
        self.assertEqual(make_maps.ranks([5, 9, 0, 9]), [3, 1, 4, 2])


if __name__ == "__main__":
    unittest.main()
