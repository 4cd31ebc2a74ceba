#!/usr/bin/env python3
# make_maps.py: writes maps.src, the map cards of the game's stack, with the places of the
# atlas's tables in their quiz fields. Run it after building the atlas when its places change:
#   python3 make_maps.py BUILD/atlas/places > maps.src
# --check maps.src compares the kept file with what the tables give and names the first line
# that differs (the test suite runs it); --iso-codes names iso-codes' iso_3166-1.json.
import argparse
import csv
import json
import os
import sys

# The fact tables' decisions (content/facts/decisions.tsv): a region map's quiz leaves out what
# its map question (game E, the same card) leaves out. Nations: a country skipped on the map or
# everywhere (a disputed status); capitals: a capital skipped as a capital (two capitals, a
# disputed one, none by law), on the map, or everywhere. The map question's decisions keep one of
# each pair of places on which markers would overlap (where its section asks that kind of place:
# the Middle East's asks no nations). The map of the world leaves out only what is skipped
# everywhere or as a capital.
FACTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "facts")
DECISIONS = os.path.join(FACTS, "decisions.tsv")
ISO_CODES = "/usr/share/iso-codes/json/iso_3166-1.json"
QUIZ_ENTRIES = 20   # the map quiz reads at most 20 places of a field
# The map quiz flashes a ring 32 pixels across round the place it asks: a place of the same field
# less than this far from it lies inside the ring, and the player cannot tell which is meant. A
# field holds no two places that close (apart() says which it keeps).
QUIZ_APART = 16
# The quiz's list shows a name from x 9 to 99 of its dialog in font 2828 (22 at 12, a fixed
# width of 7 pixels a character): 13 characters. A longer name of the atlas is listed by the
# short form below (the usual abbreviations of atlases; unused ones kept for when the places
# change); the map's own labels keep the whole name (but for WORLD_LABELS). A test measures
# every name of the built world's lists in the font.
QUIZ_NAME_CHARS = 13
QUIZ_NAMES = {
    "Trinidad and Tobago": "Trin. & Tob.",
    "Antigua and Barbuda": "Antigua & B.",
    "Czech Republic": "Czechia",
    "United Kingdom": "UK",
    "Saint Kitts and Nevis": "St Kitts & N.",
    "Guatemala City": "Guatemala C.",
    "Port-au-Prince": "Pt-au-Prince",
    "Andorra la Vella": "Andorra la V.",
    "Bandar Seri Begawan": "B. S. Begawan",
    "United Arab Emirates": "U.A. Emirates",
    "Central African Republic": "C. Afr. Rep.",
    "Democratic Republic of the Congo": "DR Congo",
    "Republic of the Congo": "Rep. of Congo",
    "Papua New Guinea": "P. New Guinea",
    "Solomon Islands": "Solomon Is.",
    "Marshall Islands": "Marshall Is.",
}
# How well known a place is: its country's ranks among the table's countries by people
# (country-json's World Bank figures of 2018) and by area (its surface areas, km2); a capital
# counts its country's. country-json's area table spells two countries otherwise than its others:
AREA_NAMES = {"COD": "The Democratic Republic of the Congo", "FSM": "Federated States of Micronesia"}
# The world's map lists each continent's best known first (country-json's continents), so that
# no continent is missing from its quiz.
WORLD_PER_CONTINENT = 2

# (card id, card name, atlas key, level): the region maps of game E, levels 2 to 8 and, last,
# the one for the other levels (North America, level 1).
REGIONS = [
    (118775, "Central America", "central-america", 2),
    (116336, "South America", "south-america", 3),
    (116943, "Europe", "europe", 4),
    (117430, "Asia", "asia", 5),
    (119463, "Middle East", "middle-east", 6),
    (115869, "Africa", "africa", 7),
    (117992, "Oceania", "oceania", 8),
    (119953, "North America", "north-america", 1),
]
# The answers cover the banner strip (181, 288)-(504, 337) whole (a field paints its rectangle
# but its last row and column, and its frame inside, so neighbours overlap), so that none of the banner
# the panel draws there shows between them.
ANSWERS = ["181 288 343 313", "342 288 505 313", "181 312 343 338", "342 312 505 338"]
# The menu bar of the cards that carry one: the same places on every card (backgrounds.src).
MENUS = [("Index", "index"), ("Resources", "resources"), ("Quotes", "quotes"),
         ("Sounds", "sounds"), ("Options", "options"), ("Labels", "labels")]
LABEL_CHARS = 7   # pixels a character of a label may take in font 3 at 9 points (a narrower field wraps)
# The world map's labels show while no quiz runs: a name there as long as a continent is wide
# is given the short form English reference works use.
WORLD_LABELS = {"Democratic Republic of the Congo": "DR Congo"}
TEXT_CHAR = 5.5   # pixels a character takes on average



def skips():
    """{code: set of fields} of the decisions that skip."""
    out = {}
    with open(DECISIONS, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    for row in rows[1:]:
        if len(row) >= 3 and row[2] == "skip":
            out.setdefault(row[0], set()).add(row[1])
    return out


def figures(iso_codes):
    """(code, name) -> (people, area in km2, continent) from country-json, joined as roam-facts
    joins it: the alpha-3 code to alpha-2 by iso-codes, alpha-2 to country-json's name; the
    atlas's name is tried first. A figure the data lack is 0 (Montenegro's and Kosovo's areas,
    Taiwan's and Kosovo's people): such a country ranks last by it."""
    def load(name):
        with open(os.path.join(FACTS, "country-json", name), encoding="utf-8") as f:
            return json.load(f)
    with open(iso_codes, encoding="utf-8") as f:
        alpha2 = {e["alpha_3"]: e["alpha_2"] for e in json.load(f)["3166-1"]}
    alpha2["XKX"] = "XK"
    cj_name = {e["abbreviation"]: e["country"] for e in load("country-by-abbreviation.json")
               if isinstance(e.get("abbreviation"), str)}
    people = {e["country"]: e["population"] for e in load("country-by-population.json")
              if isinstance(e.get("population"), int)}
    area = {e["country"]: e["area"] for e in load("country-by-surface-area.json")
            if isinstance(e.get("area"), (int, float))}
    continent = {e["country"]: e["continent"] for e in load("country-by-continent.json")
                 if isinstance(e.get("continent"), str)}

    def get(table, code, name, missing):
        for key in (name, cj_name.get(alpha2.get(code, ""), ""), AREA_NAMES.get(code, "")):
            if key in table:
                return table[key]
        return missing
    return lambda code, name: (get(people, code, name, 0), get(area, code, name, 0),
                               get(continent, code, name, ""))


def quiz_places(path, skipped, nation_fields, capital_fields, figures, per_continent=0):
    """The places of an atlas places table for the two quiz fields, in the table's order, at most
    QUIZ_ENTRIES each: {"QUIZ DATA": ["name,x,y"], "QUIZDATA2": [...]}."""
    nations, capitals = [], []
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    known = [figures(row["code"], row["name"]) for row in rows]
    by_people, by_area = ranks([k[0] for k in known]), ranks([k[1] for k in known])
    for i, row in enumerate(rows):
        fields = skipped.get(row["code"], set())
        place = (by_people[i], by_area[i], known[i][2])
        if not fields & nation_fields:
            nations.append((f'{row["name"]},{row["label_x"]},{row["label_y"]}', place))
        if not fields & capital_fields:
            capitals.append((f'{row["capital"]},{row["capital_x"]},{row["capital_y"]}', place))
    return {"QUIZ DATA": apart(nations, per_continent), "QUIZDATA2": apart(capitals, per_continent)}


def ranks(values):
    """Each value's rank among VALUES, 1 the largest (equal values in the table's order)."""
    out = [0] * len(values)
    for rank, i in enumerate(sorted(range(len(values)), key=lambda i: -values[i]), 1):
        out[i] = rank
    return out


def apart(entries, per_continent=0):
    """Of (entry, (rank by people, rank by area, continent)) pairs in the table's order, up to
    QUIZ_ENTRIES entries no two of which lie closer than QUIZ_APART pixels, listed in the table's
    order.
    Of two places too close, the one whose ranks multiplied are less stays: a country both
    populous and large before one that is only one of them (Washington before Ottawa on the
    world's map, Damascus before Amman). Of the places left, the list takes the better known
    first, by the better of the two ranks (a child knows a country for its size on the map or for
    its people: Canada and Australia, Japan and Nigeria), the product deciding between equals;
    with PER_CONTINENT, each continent's best that many come first (the world's map)."""
    def near(a, b):
        return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 < QUIZ_APART ** 2
    points = [tuple(int(v) for v in e.rsplit(",", 2)[1:]) for e, _ in entries]
    rank = [(known[0], known[1]) for _, known in entries]
    both = lambda i: (rank[i][0] * rank[i][1], min(rank[i]))
    better = lambda i: (min(rank[i]), rank[i][0] * rank[i][1])
    free = []
    for i in sorted(range(len(entries)), key=both):
        if not any(near(points[i], points[h]) for h in free):
            free.append(i)
    free.sort(key=better)
    held = []
    if per_continent:
        for continent in sorted({entries[i][1][2] for i in free} - {""}):   # none: no group
            held += [i for i in free if entries[i][1][2] == continent][:per_continent]
    held += [i for i in free if i not in held][:max(0, QUIZ_ENTRIES - len(held))]
    return [entries[i][0] for i in sorted(held)]


def listed(entry):
    """A quiz entry "name,x,y" with the name as the quiz's list shows it."""
    name, x, y = entry.rsplit(",", 2)
    name = QUIZ_NAMES.get(name, name)
    if len(name) > QUIZ_NAME_CHARS:
        sys.exit(f"make_maps.py: \"{name}\" is wider than the quiz's list: give it a short form in QUIZ_NAMES")
    return f"{name},{x},{y}"


def text_block(field, entries):
    lines = [f"  bgtext {field}"]
    for i, e in enumerate(entries):
        lines.append(("  : " if i == len(entries) - 1 else "  | ") + listed(e))
    return lines


def label_fields(first_id, key, entries, hidden, area, short=None):
    """A card field a place, named KEY and the place's name, its text the name centred on the
    place: the map's names, which the map quiz hides while it runs (LAB nations, TAG capitals).
    A name that would cover one already placed moves a line up or down; one that still would
    gets no label (the map shows no name rather than a name in the wrong place). SHORT: names
    the label shows in a short form (the field keeps the whole name)."""
    lines, placed, (left, top, right, bottom) = [], [], area
    for i, e in enumerate(entries):
        whole, x, y = e.rsplit(",", 2)
        name = (short or {}).get(whole, whole)
        x, y = int(x), int(y)
        text = TEXT_CHAR * len(name)          # the name as drawn, about
        lux = min(max(left, round(x - text / 2) - 2), right - round(text) - 4)
        rlx = min(right, lux + LABEL_CHARS * len(name) + 6)   # room enough never to wrap
        spot = None
        for dy in (0, -10, 10):
            luy = min(max(top, y - 6 + dy), bottom - 12)
            box = (lux, luy, lux + round(text) + 4, luy + 12)
            if not any(box[0] <= r[2] and r[0] <= box[2] and box[1] <= r[3] and r[1] <= box[3]
                       for r in placed):
                spot = box
                break
        if spot is None:
            continue
        placed.append(spot)
        fid = first_id + i
        lines += [f'  field {fid} "{key} {whole}"', f"    rect {lux} {spot[1]} {rlx} {spot[1] + 12}",
                  "    style transparent", "    font 3", "    size 9", "    height 11"]
        lines += (["    hidden"] if hidden else []) + [f"  text {fid}", f"  : {name}"]
    return lines


def button(bid, name, rect, script):
    return [f'  button {bid} "{name}"', f"    rect {rect}", "    style roundrect", "    showname",
            "    font 3", "    size 12", "    script", "    | on mouseUp", f"    |   {script}",
            "    | end mouseUp"]


def menu_bar(first_id):
    lines = []
    for i, (name, word) in enumerate(MENUS):
        lux = 8 + 84 * i
        lines += button(first_id + i, name, f"{lux} 321 {lux + 78} 341", word)
    return lines


def answer_fields():
    lines = []
    for i, rect in enumerate(ANSWERS):
        lines += [f'  field {101 + i} "ANSWER {i + 1}"', f"    rect {rect}", "    style rectangle",
                  "    hidden", "    font 3", "    size 12", "    height 16", "    script",
                  "    | on mouseUp", "    |   checkit", "    | end mouseUp"]
    return lines


def main():
    cli = argparse.ArgumentParser(description="Writes maps.src from the atlas's places tables.")
    cli.add_argument("places", help="the atlas's places folder (BUILD/atlas/places)")
    cli.add_argument("--check", metavar="FILE", help="compare FILE with what the tables give")
    cli.add_argument("--iso-codes", default=ISO_CODES, metavar="JSON", help="iso-codes' iso_3166-1.json")
    args = cli.parse_args()
    places = args.places
    skipped = skips()
    known = figures(args.iso_codes)
    out = ["# The region maps of the map question (game E) on the game background 30384, and the map of",
           "# the world and the list of nations on the atlas background 82000. Written by make_maps.py",
           "# from the atlas's places tables: do not edit by hand, run it again.",
           "# A region map: the atlas's map of the main area, the places of its map quiz in the",
           "# background fields QUIZ DATA and QUIZDATA2 (the first block of each), the region's name in",
           "# REGION; card fields 0 to 3 are the answers, in the strip under the map."]
    for cid, name, key, level in REGIONS:
        quiz = quiz_places(f"{places}/{key}-area.tsv", skipped, {"all", "map"},
                           {"all", "capital", "map-capital"}, known)
        out += ["", f'card {cid} "{name}" background 30384  # level {level}',
                f'  picture "maps/{key}-area.png" at 179 9 transparent']
        out += text_block(2, quiz["QUIZ DATA"]) + text_block(3, quiz["QUIZDATA2"])
        out += ["  bgtext 5", f"  : {name}"]
        out += answer_fields()
        out += ['  field 105 "HELP"', "    rect 186 14 494 284", "    style opaque", "    hidden",
                "    font 3", "    size 12", "    height 16", "  text 105", "  | The map question",
                "  |", "  : The marker flashes on a place of the map. Click its name below the map."]
        # The names stay hidden here: the map question asks for them.
        area = (180, 10, 499, 294)
        out += label_fields(110, "LAB", quiz["QUIZ DATA"], True, area)
        out += label_fields(140, "TAG", quiz["QUIZDATA2"], True, area)
        out += button(170, "Quiz", "440 14 496 32", "mapmaster END")
    world = quiz_places(f"{places}/world-card.tsv", skipped, {"all"}, {"all", "capital"}, known,
                        WORLD_PER_CONTINENT)
    out += ["", "# The map of the world (the index menu's \"MAP of Roam Ways\"): its quiz asks nations when the",
            "# left half of Quiz is clicked, capitals when the right half is; the menu bar along the",
            "# bottom as on the home cards, the nations' names (LAB) and capitals' (TAG) at their places.",
            'card 82571 "Map of the World" background 82000', '  picture "maps/world-card.png" transparent']
    out += text_block(1, world["QUIZ DATA"]) + text_block(2, world["QUIZDATA2"])
    out += button(1, "Quiz", "8 4 88 24", "mapmaster END")
    out += button(2, "Nations", "336 4 416 24", "go to card id 82600")
    out += button(3, "Home", "424 4 504 24", "go to card id 2527")
    out += menu_bar(10)
    # The nations' names show until the Labels menu or a quiz hides them; the capitals' stay
    # hidden (the map would be too crowded), and only a capitals quiz would hide them.
    area = (0, 28, 511, 318)
    out += label_fields(20, "LAB", world["QUIZ DATA"], False, area, WORLD_LABELS)
    out += label_fields(50, "TAG", world["QUIZDATA2"], True, area)
    if args.check:
        return check(args.check, out)
    print("\n".join(out))
    return 0


def check(path, lines):
    """0 when the file holds exactly LINES; otherwise names its first line that differs."""
    with open(path, encoding="utf-8") as f:
        kept = f.read().split("\n")
    if kept and kept[-1] == "":
        kept.pop()
    for n, (a, b) in enumerate(zip(kept, lines), 1):
        if a != b:
            print(f"{path}:{n}: differs from what make_maps.py writes from the atlas's places:\n"
                  f"  kept:    {a}\n  written: {b}", file=sys.stderr)
            break
    else:
        if len(kept) == len(lines):
            return 0
        n = min(len(kept), len(lines)) + 1
        print(f"{path}:{n}: the kept file has {len(kept)} lines, make_maps.py writes {len(lines)}",
              file=sys.stderr)
    print("run: python3 content/stacks/game/make_maps.py BUILD/atlas/places > " + path, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
