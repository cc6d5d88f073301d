"""The pieces of the trail. Their sizes and the road's swing are those of src/events/view/map/Trail.qml."""
import math
import random

from props import *

WIDTH, HEIGHT, CREST, SWING = 2600, 1100, 120, 300
BOTTOM = CREST + HEIGHT
MIDDLE = WIDTH / 2


def road_x(y):
    return MIDDLE + SWING * math.sin(2 * math.pi * (BOTTOM - y) / HEIGHT)


def road(points):
    path = through(points)
    return line(path, "#E9C98F", 132) + line(path, "#FFF1CC", 108)


def winding(top, bottom):
    steps = range(top, bottom + 1, 10)
    # The pebbles are placed by height, so that they agree where two lands overlap.
    return road((road_x(y), y) for y in steps) + "".join(
        circle(road_x(y), y, 8, "#EFD6A2") for y in range(CREST - 110, bottom, 44) if y > top)


def scatter(chance, things, taken):
    """Puts things, each a (drawing, radius, attempts), where they cover neither the road nor each other."""
    placed = []
    for drawing, radius, attempts in things:
        for _ in range(attempts):
            x, y = chance.uniform(0, WIDTH), chance.uniform(CREST + 60 + radius, BOTTOM - 70)
            on_road = any(math.hypot(x - road_x(v), y - radius - v) < radius + 125 for v in range(0, BOTTOM, 20))
            if not on_road and all(math.hypot(x - u, y - radius - v) > radius + r for u, v, r in taken):
                taken.append((x, y - radius, radius))
                placed.append((y, at(x, y, drawing, scale=chance.uniform(0.9, 1.15))))
    return placed


def land(name, ground, rim, sights, large, small):
    """The two sights stand inside the road's bends, where a phone sees them."""
    chance = random.Random(name)
    spots = [(MIDDLE - 330, 1060), (MIDDLE + 340, 510)]
    taken = [(x, y - 90, 180) for x, y in spots]
    things = [(drawing, 95, 30 // len(large)) for drawing in large] * 2 + [(drawing, 42, 22) for drawing in small]
    placed = scatter(chance, things, taken) + [(y, at(x, y, sight, scale=1.1)) for (x, y), sight in zip(spots, sights)]
    phase = chance.uniform(0, 900)
    return document(WIDTH, BOTTOM + 4, hills(WIDTH, 60, BOTTOM + 4, rim, 34, 900, phase),
                    hills(WIDTH, 84, BOTTOM + 4, ground, 34, 900, phase), winding(-60, BOTTOM + 60),
                    *(drawing for _, drawing in sorted(placed)))


def foot():
    """Where the road begins. Only its upper part is ever seen."""
    start = CREST + 90
    sign = line("M0 0V-110", BROWN, 14) + box(-56, -150, 112, 72, "#D99A5B", 14) + line(
        "M0 -96v-36M-18 -116l18-18 18 18", WHITE, 9)
    flowers = [at(x, 470 + 22 * math.sin(x), flower([WHITE, GOLD, PINK][x % 3])) for x in range(50, WIDTH, 130)]
    return document(WIDTH, BOTTOM + 4, hills(WIDTH, 110, BOTTOM + 4, "#8AD57B", 14, 900), winding(-60, start),
                    at(MIDDLE - 300, 370, house(), scale=1.2), at(MIDDLE + 130, 330, sign),
                    at(MIDDLE + 250, 370, fence(7)), *(at(x, 380, tree()) for x in (160, 420, 680, 2060, 2380)),
                    *flowers)


def summit():
    tower = lambda height: (box(-42, -height, 84, height, "#FFF3DF", 6) + shape(
        f"M-50 {-height}l50-92 50 92Z", VIOLET, 12) + box(-12, 34 - height, 24, 44, BLUE, 12))
    castle = (at(0, 0, tower(270), line("M0 -364v-70", INK, 6), shape("M4 -434l60 20-60 20Z", RED, 5)) +
              box(-130, -140, 260, 140, "#F7DDB2") +
              "".join(box(x, -162, 30, 30, "#F7DDB2", 4) for x in (-90, -40, 10, 60)) +
              mirrored(at(150, 0, tower(190))) + shape("M-54 0v-56a54 54 0 0 1 108 0V0Z", BROWN))
    peaks = [
        at(x, 1060, mountain(color), scale=size)
        for x, size, color in [(200, 1.5,
                                "#9DB4DC"), (2350, 1.6,
                                             "#9DB4DC"), (560, 1.1,
                                                          "#8FA6D6"), (2020, 1.1,
                                                                       "#8FA6D6"), (900, 1.35,
                                                                                    "#9DB4DC"), (1720, 1.25, "#9DB4DC")]
    ]
    clouds = [
        at(x, y, cloud(), scale=size)
        for x, y, size in [(300, 420, 1.6), (880, 560, 1.2), (1680, 590, 1.3), (2200, 400, 1.7)]
    ]
    gate = BOTTOM - 170
    return document(WIDTH, BOTTOM + 4, box(0, 0, WIDTH, BOTTOM + 4,
                                           "#9FD6FF"), circle(MIDDLE + 150, 900, 480, "#B4E0FF"),
                    circle(MIDDLE + 150, 900, 350, "#CBEAFF"), *clouds, *peaks,
                    hills(WIDTH, 1030, BOTTOM + 4, "#DCEBFC", 16, 1500, 570), winding(gate, BOTTOM + 60),
                    at(road_x(gate) - 10, gate + 20, castle))


def tutorial():
    stops = [(130, 380), (265, 400), (400, 310), (535, 220), (670, 240)]
    return document(800, 520, box(0, 0, 800, 520, "#A5E08A", 44), road(stops), at(130, 240, tree(), scale=0.9),
                    at(640, 480, fir(), scale=0.6), at(500, 470, bush(berries=RED)), at(730, 470, flower()),
                    at(690, 110, flower(GOLD)), at(560, 110, grass("#74CC72")))


def lands():
    blossom, blade = tree("#FF9DB8", "#FFC2D3", WHITE), grass("#6FC46B")
    amber, scarlet = tree("#F79B2E", "#FFBB55"), tree("#E8604C", "#F58A6B")
    shell, dune = star(0, -16, 22, ORANGE), line("M-40 0q40-26 80 0", "#E8B868", 8)
    described = {
        "meadow": ("#A5E08A", "#BDEBA0", [at(-70, 0, sheep()) + at(70, -80, sheep()),
                                          house(roof=BLUE)], [tree(),
                                                              bush(berries=RED)], [flower(),
                                                                                   flower(GOLD), blade]),
        "orchard": ("#C3E993", "#D7F2B0", [house(roof=VIOLET),
                                           at(0, 0, blossom,
                                              scale=1.4)], [blossom, tree(fruit=RED)], [flower(PINK),
                                                                                        flower(), blade]),
        "farm": ("#E6E38A", "#F2EFA9", [barn(), windmill()], [hay(), tree(), sheep()], [grass("#C9C25C"),
                                                                                        flower(GOLD)]),
        "forest": ("#6CC784", "#88D698", [tent(), at(0, 0, fir("#17805C"),
                                                     scale=1.4)], [fir(),
                                                                   fir("#17805C"),
                                                                   tree("#2A9E66",
                                                                        "#48B87E")], [mushroom(),
                                                                                      grass("#4DAF6E")]),
        "lake":
        ("#96DEA6", "#B2EABB",
         [pond(boat()),
          pond(oval(-40, -10, 44, 20, GREEN), at(-40, -22, daisy(PINK)), oval(60, -50, 32, 14,
                                                                              GREEN))], [tree(), bush(),
                                                                                         rock()], [flower(), blade]),
        "beach": ("#FBE3A1", "#FFF0C2", [parasol(), pond(boat(), water="#3FCBDD",
                                                         shore=WHITE)], [palm()], [shell, dune]),
        "desert": ("#F8CC80", "#FCDDA2", [pyramid(), pond(at(150, -60, palm(), scale=0.8),
                                                          shore="#A5E08A")], [cactus(), rock("#D98F5C")], [dune]),
        "autumn": ("#EBCB72", "#F4DC92", [house(roof="#B9553F"),
                                          windmill()], [amber, scarlet], [pumpkin(),
                                                                          mushroom(),
                                                                          grass("#CDA646")]),
        "highland": ("#A9D3B0", "#C4E3C6", [at(0, 0, mountain(), scale=0.8),
                                            tent()], [fir("#2A7F86"), rock()], [flower(VIOLET),
                                                                                grass("#80B892")]),
        "snow": ("#EAF3FF", WHITE, [snowman(), house("#FFD9A0", "#C9DEF8",
                                                     GOLD)], [fir(snowy=True),
                                                              fir("#2A7F86",
                                                                  True)], [line("M-30 0q30-18 60 0", "#C9DEF8", 9)]),
    }
    drawings = {name: land(name, *description) for name, description in described.items()}
    drawings |= {"foot": foot(), "summit": summit(), "tutorial": tutorial()}
    return {"map/" + name: drawing for name, drawing in drawings.items()}
