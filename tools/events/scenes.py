"""The pictures of the cards, and the landscapes behind the events. `time` runs from 0 to 1 through an animation."""
import math
import random

from props import *

SIDE = 600


def wave(time, offset=0):
    return math.sin(2 * math.pi * (time + offset))


def snowfall(time, seed):
    """Each flake drops a short way, growing and shrinking as it goes, so the loop has no seam."""
    chance, flakes = random.Random(seed), []
    for _ in range(46):
        x, y, size, life = chance.uniform(0, SIDE), chance.uniform(-40,
                                                                   520), chance.uniform(3,
                                                                                        7), (time + chance.random()) % 1
        flakes.append(circle(x + 6 * wave(life), y + 80 * life, size * min(1, 2.5 * math.sin(math.pi * life)), WHITE))
    return "".join(flakes)


def sun(x, y):
    return at(x, y, around(12, line("M0 -62v-16", "#FFDF7A", 9)), circle(0, 0, 46, GOLD))


def snowy_day(time=0):
    sled = line("M-60 0H50q26 0 22-26M-36 0v-22M26 0v-22", INK, 7) + box(-62, -36, 112, 16, RED, 8)
    return [
        box(0, 0, SIDE, SIDE, "#8CCBFA"),
        sun(500, 96),
        at(120, 120, cloud("#D9EEFF")),
        at(110, 380, mountain("#6FA5E6"), scale=0.7),
        at(470, 390, mountain("#7FB2EE"), scale=0.62),
        hills(SIDE, 385, SIDE, "#D3E6FB", 18, 520),
        at(505, 420, house("#FFD9A0", WHITE, GOLD), scale=0.66),
        at(130, 420, fir(snowy=True), scale=0.62),
        hills(SIDE, 460, SIDE, "#EDF5FF", 20, 760, 300),
        at(58, 510, fir(snowy=True), scale=0.95),
        at(296, 548, snowman(), scale=1.85),
        at(500, 556, sled),
        snowfall(time, 1)
    ]


def fireside():
    bricks = "".join(
        box(x, y, 50, 20, "#E58A68", 5)
        for x, y in [(214, 274), (330, 268), (470, 276), (204, 350), (486, 340), (210, 420), (482, 410)])
    flame = "M0 0C-70 0-74-60-40-100q4 24 18 26q-8-50 28-86q4 44 36 72C72-56 62 0 0 0Z"
    stocking = lambda color: line("M0 10V56L-20 70", color, 30) + box(-20, -8, 40, 22, WHITE, 8)
    candle = box(-11, -50, 22, 50, WHITE, 5) + oval(0, -66, 8, 13, GOLD)
    cat = (oval(10, -32, 74, 40, ORANGE) + line("M74 -20q6 26-60 20", "#E86F24", 20) +
           line("M0 -68v18M26 -68v18M50 -60v14", "#E86F24", 8) +
           at(-56, -32, mirrored(shape("M10 -28l22-18 2 34Z", "#FFA05C", 6)), oval(0, 0, 40, 33, "#FFA05C"),
              mirrored(line("M9 0q8 8 16 0", INK, 4)), circle(0, 11, 4, RED)))
    cocoa = ring(26, -24, 12, WHITE, 7) + box(-24, -46, 48, 46, WHITE, 10) + oval(0, -42, 18, 5, BROWN) + line(
        "M-6 -58q-8-10 0-20M9 -58q8-10 0-20", "#FFF3DF", 4)
    return [
        box(0, 0, SIDE, SIDE, "#2F8C8C"), *(box(x, 0, 30, 480, "#37989A") for x in range(15, SIDE, 60)),
        box(26, 70, 144, 210, "#FFF3DF", 16),
        box(38, 82, 120, 186, "#27348B", 8),
        circle(126, 120, 18, "#FFF3B8"),
        *(circle(x, y, 4, WHITE) for x, y in [(60, 110), (78, 150), (56, 206), (128, 196), (142, 226), (80, 226)]),
        shape("M38 268v-22q60-20 120 4v18Z", SNOW),
        line("M98 82v186M38 172h120", "#FFF3DF", 8),
        box(0, 470, SIDE, 130, "#B9794E"),
        line("M0 514H600M0 560H600", "#A86A42", 4),
        box(196, 240, 348, 240, "#D26E52", 8), bricks,
        shape("M266 480V380a104 76 0 0 1 208 0V480Z", "#46283A"),
        at(370, 464, shape(flame, "#FF7438"), scale=0.9),
        at(370, 464, shape(flame, GOLD), scale=0.52),
        line("M316 470l108-12M316 458l108 12", "#7A4A32", 16),
        box(178, 220, 384, 32, "#FFF3DF", 10),
        at(236, 258, stocking(RED)),
        at(516, 258, stocking(BLUE)),
        at(370, 118, around(12, circle(0, -52, 19, "#1B6B4A")), around(6, circle(14, -52, 7, RED)),
           at(0, 56, mirrored(shape("M0 0l26-14v28Z", GOLD, 7)))),
        at(232, 220, candle),
        at(266, 220, candle, scale=0.7),
        at(500, 220, gift(VIOLET), scale=0.7),
        oval(330, 548, 210, 42, "#E8505B"),
        oval(330, 548, 170, 29, "#FFD9A0"),
        at(336, 562, cat),
        line("M66 430l-12 90M122 430l12 90", "#7A4A32", 12),
        box(36, 416, 116, 20, "#FFD9A0", 9),
        at(90, 416, cocoa)
    ]


def holiday_night(time=0):
    chance = random.Random(4)
    stars = [
        star(chance.uniform(10, 590), chance.uniform(14, 300), 6 + 2.5 * wave(time, chance.random()), "#FFF3B8", 4,
             0.35) for _ in range(26)
    ]
    bulbs = [(-14, -182), (14, -174), (-28, -128), (-2, -120), (26, -130), (-44, -66), (-18, -54), (12, -54), (40, -68),
             (-20, -90), (18, -88), (0, -152)]
    lights = [
        circle(x, y, 5.4 + 1.5 * wave(time, i / 3), [GOLD, RED, "#8FD8FF", PINK][i % 4])
        for i, (x, y) in enumerate(bulbs)
    ]
    return [
        box(0, 0, SIDE, SIDE, "#232C7A"),
        circle(300, 400, 290, "#2B3892"),
        circle(300, 400, 210, "#3546A8"), *stars,
        circle(88, 92, 44, "#FFF3B8"),
        circle(108, 78, 38, "#232C7A"),
        hills(SIDE, 430, SIDE, "#8FA9EA", 16, 560),
        at(84, 450, house("#E8707A", SNOW, GOLD), scale=0.8),
        at(520, 456, house("#4FA6C8", SNOW, GOLD), scale=0.8),
        hills(SIDE, 490, SIDE, "#DCE8FF", 12, 800, 600),
        at(300,
           540,
           fir("#22A572"),
           line("M-48 -70q46 34 92 0M-32 -132q30 22 62-2", "#FFE9A8", 2),
           *lights,
           star(0, -234, 20 + 2 * wave(time), GOLD),
           scale=1.9),
        at(180, 566, gift(RED)),
        at(420, 568, gift(BLUE, WHITE), scale=0.9),
        at(488, 574, gift(GOLD, RED), scale=0.62),
        at(112, 574, gift(VIOLET, WHITE), scale=0.6)
    ]


def garden():
    can = (ring(-46, -48, 28, "#1F6BCB", 10) + line("M34 -26l46-52", "#1F6BCB", 14) + line("M70 -90l22 20", BLUE, 14) +
           box(-44, -84, 88, 84, BLUE, 14) + at(0, -42, daisy()))
    rainbow = [
        ring(300, 400, 270 - 24 * i, color, 25)
        for i, color in enumerate([RED, ORANGE, GOLD, "#62CE8B", "#5BAEF5", VIOLET])
    ]
    tulips = [
        at(x, y, tulip(color), scale=size)
        for x, y, color, size in [(64, 560, RED, 1), (236, 540, VIOLET, 0.95), (146, 592, GOLD,
                                                                                1.15), (320, 590, PINK, 1.1)]
    ]
    return [
        box(0, 0, SIDE, SIDE, "#BFE7FF"),
        sun(78, 80), *rainbow,
        at(520, 110, cloud(), scale=0.85),
        at(530, 350, cloud()),
        at(66, 346, cloud(), scale=0.9),
        hills(SIDE, 396, SIDE, "#A5E08A", 14, 640),
        at(-4, 462, fence(14)),
        hills(SIDE, 460, SIDE, "#74CC72", 8, 500, 120), *tulips,
        at(482, 566, can, stretch=-1),
        at(310, 330, butterfly(ORANGE), scale=0.6, turn=16),
        at(566, 590, flower(), scale=0.8)
    ]


def visitors(time=0):
    flap = 0.75 + 0.25 * wave(2 * time)
    bee = (at(0, -22, oval(-14, -20, 15, 24 * flap, WHITE), oval(12, -20, 15, 24 * flap, "#EAF6FF")) +
           oval(0, 0, 48, 34, GOLD) + line("M-20 -25v50M4 -28v56", INK, 12) + circle(28, -6, 5, INK) +
           line("M26 10q7 5 13-2", INK, 3) + shape("M-48 -5l-14 5 14 5Z", INK, 3))
    ladybird = (circle(38, -14, 17, INK) + shape("M-38 0a38 40 0 0 1 76 0Z", RED, 6) + circle(45, -18, 4, WHITE) +
                "".join(circle(x, y, 7, INK) for x, y in [(-18, -12), (0, -28), (16, -11)]))
    snail = (line("M64 -10H-44q-18 0-18-36", "#FFD9A0", 24) + line("M-68 -54l-8-22M-56 -54l6-22", "#FFD9A0", 6) +
             circle(-66, -44, 4, INK) + circle(12, -52, 46, VIOLET) +
             line("M12 -52a8 8 0 0 1 14 8a20 20 0 0 1-36-14a28 28 0 0 1 50-12", "#D9CCFF", 7))
    return [
        box(0, 0, SIDE, SIDE, "#A8E2F5"),
        circle(300, 290, 240, "#C2ECF8"),
        at(330, 74, cloud(), scale=0.7),
        hills(SIDE, 490, SIDE, "#8FD97F", 18, 600),
        line("M300 580q-16-140 0-280", "#23945C", 18),
        shape("M294 500q-30-96-170-70q50 100 170 70Z", GREEN),
        shape("M296 540q30-84 130-76q-26 90-130 76Z", GREEN),
        at(300,
           276,
           at(0, 0, around(12, oval(0, -88, 26, 52, "#FF7F9C")), turn=15),
           around(12, oval(0, -76, 22, 46, "#FFB3C4")),
           circle(0, 0, 54, GOLD),
           mirrored(circle(19, -8, 6, INK), circle(33, 10, 9, ORANGE)),
           line("M-14 14q14 14 28 0", INK, 5),
           turn=3 * wave(time)),
        hills(SIDE, 560, SIDE, "#5FC46D", 8, 420),
        at(196, 434, ladybird, turn=6),
        at(490, 572, snail),
        at(56, 580, flower(), scale=1.3),
        at(130, 594, flower(GOLD)),
        at(98, 136 + 12 * wave(time), bee, turn=12),
        at(500, 150 + 10 * wave(time, 0.4), butterfly(BLUE, flap), scale=1.25, turn=-18)
    ]


def picnic():
    corner = lambda u, v: (300 + (u - 3) * (62 + 6 * v), 440 + 33 * v)
    cloth = [
        shape(
            through([corner(u, v), corner(u + 1, v),
                     corner(u + 1, v + 1), corner(u, v + 1)]) + "Z", WHITE if (u + v) % 2 else "#FF8090", 1)
        for u in range(6) for v in range(4)
    ]
    eggs = "".join(
        at(x, -80, oval(0, 0, 20, 27, color), line("M-16 -6q16 8 32 0", WHITE, 5), turn=x / 3)
        for x, color in [(-38, BLUE), (0, GOLD), (38, VIOLET)])
    basket = (line("M-62 -70a62 80 0 0 1 124 0", "#B9794E", 11) + eggs +
              shape("M-70 -68H70L54 -4H-54Z", "#D99A5B", 12) +
              line("M-64 -44H64M-58 -22H58M-30 -66l6 62M30 -66l-6 62M0 -66v62", "#B9794E", 4) +
              box(-80, -78, 160, 16, "#B9794E", 8))
    chick = (line("M-10 -10V0M10 -10V0", ORANGE, 5) + circle(0, -38, 34, GOLD) + circle(-12, -76, 24, GOLD) +
             shape("M-34 -80l-14 6 14 5Z", ORANGE, 3) + circle(-19, -80, 4, INK) +
             line("M2 -42q10 16 24 0", "#F5A623", 6))
    berry = shape("M0 0C-34-20-28-46 0-44C28-46 34-20 0 0Z", "#E23B55", 4) + star(0, -44, 12, GREEN)
    return [
        box(0, 0, SIDE, SIDE, "#B5E3FF"),
        sun(300, 92),
        at(96, 96, cloud(), scale=0.8),
        at(510, 74, cloud(), scale=0.7),
        hills(SIDE, 290, SIDE, "#B7E58C", 22, 700, 380),
        at(470, 316, barn(), scale=0.92),
        hills(SIDE, 350, SIDE, "#86D376", 12, 640),
        at(92, 392, tree("#FF9DB8", "#FFC2D3", WHITE), scale=1.15),
        at(276, 352, sheep(), scale=0.75),
        at(520, 424, sheep(), scale=0.85), *cloth,
        at(270, 534, basket),
        at(436, 540, chick),
        at(140, 552, berry),
        at(36, 520, flower()),
        at(572, 560, flower(GOLD))
    ]


def trail_card():
    flag = line("M0 0V-70", INK, 7) + shape("M4 -70l50 18-50 18Z", RED, 5)
    return [
        box(0, 0, SIDE, SIDE, "#A9DCFF"),
        sun(96, 100),
        at(510, 130, cloud(), scale=0.8),
        at(130, 380, mountain("#9DB4DC"), scale=0.6),
        at(340, 390, mountain("#7F96D0"), at(0, -298, flag), scale=0.95),
        hills(SIDE, 380, SIDE, "#A5E08A", 16, 600),
        hills(SIDE, 470, SIDE, "#74CC72", 16, 700, 300),
        shape("M330 392q-120 30-20 64q110 40-150 144H340q190-120 30-156q-70-20-14-50Z", "#FFEFC6"),
        at(90, 500, tree()),
        at(520, 470, fir(), scale=0.75),
        at(500, 570, bush(berries=RED))
    ]


# Landscapes are cropped at the sides: a phone sees the middle third. Their sky is open.
WIDE, HIGH = 2400, 1670


def landscape(seed, in_sky, far, near, standing, small):
    chance = random.Random(seed)
    sky = [
        faded(
            chance.uniform(0.14, 0.34),
            at(x + chance.uniform(-60, 60),
               y + chance.uniform(-60, 60),
               in_sky,
               scale=chance.uniform(0.2, 0.6),
               turn=chance.uniform(0, 90))) for x in range(80, WIDE, 190) for y in range(90, 1300, 200)
    ]
    row = [
        at(x, 1470 + chance.uniform(-14, 14), standing[i % len(standing)], scale=chance.uniform(0.62, 0.85))
        for i, x in enumerate(range(65, WIDE, 130)) if abs(x - WIDE / 2) > 220
    ]
    front = [
        at(x, 1640 + chance.uniform(-16, 16), small[i % len(small)], scale=0.7)
        for i, x in enumerate(range(40, WIDE, 116))
    ]
    return document(WIDE, HIGH, *sky, hills(WIDE, 1400, HIGH, far, 34, 1100, 100), *row,
                    hills(WIDE, 1500, HIGH, near, 14, 900, 500), *front)


def landscapes():
    drift = line("M-30 0q30-18 60 0", "#C9DEF8", 9)
    return {
        "winter/scenery":
        landscape(
            1, snowflake(), "#A9CBF5", "#E4F0FF",
            [fir(snowy=True), fir("#2A7F86", True), house("#FFD9A0", SNOW, GOLD)], [drift, ""]),
        "spring/scenery":
        landscape(
            2, at(0, 0, daisy(WHITE, WHITE, 5), scale=1.8), "#9FE08E", "#CDF0A8",
            [tree("#FF9DB8", "#FFC2D3", WHITE), tree(), bush(berries=WHITE)],
            [flower(), flower(PINK), flower(GOLD)]),
        "map/scenery":
        landscape(3, star(0, 0, 40, WHITE, 4, 0.35), "#8E5CC4", "#FFDDC7",
                  [fir("#5B3FAE"), mountain("#7451BF"), fir("#4C359B")], [grass("#F2B9A2"), ""]),
    }


STILL = {"winter/fireside": fireside, "spring/garden": garden, "spring/picnic": picnic, "map/card": trail_card}
ANIMATED = {"winter/snowy_day": snowy_day, "winter/holiday_night": holiday_night, "spring/visitors": visitors}
