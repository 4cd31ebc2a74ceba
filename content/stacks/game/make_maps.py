#!/usr/bin/env python3
# make_maps.py: writes maps.src, the map cards of the game's stack, with the places of the
# atlas's tables in their quiz fields. Run it after building the atlas when its places change:
#   python3 make_maps.py BUILD/atlas/places > maps.src
import sys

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


def blocks(path):
    """The first block of each field of an atlas quiz file: {field name: [entries]}."""
    out, name = {}, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            name = None
            continue
        if line.startswith("QUIZ"):
            head = line.split(" (")[0]
            name = head if head not in out else None
            if name:
                out[name] = []
        elif name:
            out[name].append(line)
    return out


def text_block(field, entries):
    lines = [f"  bgtext {field}"]
    for i, e in enumerate(entries):
        lines.append(("  : " if i == len(entries) - 1 else "  | ") + e)
    return lines


def answer_fields():
    lines = []
    for i, rect in enumerate(ANSWERS):
        lines += [f'  field {101 + i} "ANSWER {i + 1}"', f"    rect {rect}", "    style rectangle",
                  "    hidden", "    font 3", "    size 12", "    height 16", "    script",
                  "    | on mouseUp", "    |   checkit", "    | end mouseUp"]
    return lines


def main():
    places = sys.argv[1]
    out = ["# The region maps of the map question (game E) on the game background 30384, and the map of",
           "# the world and the list of nations on the atlas background 82000. Written by make_maps.py",
           "# from the atlas's places tables: do not edit by hand, run it again.",
           "# A region map: the atlas's map of the main area, the places of its map quiz in the",
           "# background fields QUIZ DATA and QUIZDATA2 (the first block of each), the region's name in",
           "# REGION; card fields 0 to 3 are the answers, in the strip under the map."]
    for cid, name, key, level in REGIONS:
        quiz = blocks(f"{places}/{key}-area.quiz.txt")
        out += ["", f'card {cid} "{name}" background 30384  # level {level}',
                f'  picture "maps/{key}-area.png" at 179 9 transparent']
        out += text_block(2, quiz["QUIZ DATA"]) + text_block(3, quiz["QUIZDATA2"])
        out += ["  bgtext 5", f"  : {name}"]
        out += answer_fields()
        out += ['  field 105 "HELP"', "    rect 186 14 494 284", "    style opaque", "    hidden",
                "    font 3", "    size 12", "    height 16", "  text 105", "  | The map question",
                "  |", "  : The marker flashes on a place of the map. Click its name below the map."]
    world = blocks(f"{places}/world-card.quiz.txt")
    out += ["", "# The map of the world (the index menu's \"MAP of Roam Ways\"): its quiz asks nations when the",
            "# left half of Quiz is clicked, capitals when the right half is.",
            'card 82571 "Map of the World" background 82000', '  picture "maps/world-card.png" transparent']
    out += text_block(1, world["QUIZ DATA"]) + text_block(2, world["QUIZDATA2"])
    out += ['  button 1 "Quiz"', "    rect 8 318 88 338", "    style roundrect", "    showname",
            "    font 3", "    size 12", "    script", "    | on mouseUp", "    |   mapmaster END",
            "    | end mouseUp",
            '  button 2 "Nations"', "    rect 336 318 416 338", "    style roundrect", "    showname",
            "    font 3", "    size 12", "    script", "    | on mouseUp", "    |   go to card id 82600",
            "    | end mouseUp",
            '  button 3 "Home"', "    rect 424 318 504 338", "    style roundrect", "    showname",
            "    font 3", "    size 12", "    script", "    | on mouseUp", "    |   go to card id 2527",
            "    | end mouseUp"]
    print("\n".join(out))


main()
