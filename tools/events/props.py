"""Things that stand in the event scenes. Each has its foot at the origin; a tree is about 220 high."""
from svg import *

SNOW = "#F4F9FF"


def shade(width):
    return faded(0.12, oval(0, 0, width, width / 4, "#14324A"))


def tree(crown="#3DB673", light="#62CE8B", fruit=None):
    fruits = [
        circle(x, y, 10, fruit) for x, y in [(-42, -118), (6, -104), (44, -134), (-8, -152), (22, -184), (-36, -174)]
    ] if fruit else []
    return (shade(62) + box(-12, -90, 24, 92, BROWN, 8) + circle(-38, -118, 46, crown) + circle(38, -118, 46, crown) +
            circle(0, -158, 62, crown) + box(-38, -120, 76, 48, crown) + circle(-16, -172, 32, light) + "".join(fruits))


def fir(color="#1F9468", snowy=False):
    parts = [shade(60), box(-11, -40, 22, 42, BROWN, 6)]
    for top, half in [(-140, 68), (-186, 54), (-228, 38)]:
        parts.append(shape(f"M0 {top}l{half} {half * 1.5}h{-2 * half}Z", color, 14))
        parts.append(faded(0.12, shape(f"M0 {top}l{half} {half * 1.5}H0Z", "#06352E")))
    if snowy:
        parts.append(shape("M0 -229l23 35q-11 10-23 0q-12 10-23 0Z", SNOW, 14))
        parts.append(line("M-50 -104q14 8 30 2M22 -102q16 6 28-2M-64 -38q20 9 42 2M20 -36q24 7 44-2", SNOW, 13))
    return "".join(parts)


def bush(color="#45BA78", berries=None):
    dots = [circle(x, y, 6, berries) for x, y in [(-30, -26), (0, -44), (28, -22)]] if berries else []
    return shade(56) + circle(-30, -24, 26, color) + circle(30, -22, 24, color) + circle(0, -36, 36,
                                                                                         color) + "".join(dots)


def daisy(petal=WHITE, heart=GOLD, petals=6):
    return around(petals, oval(0, -15, 54 / petals, 12, petal)) + circle(0, 0, 8, heart)


def flower(petal=WHITE):
    return line("M0 0V-40", "#2E9E62", 6) + at(0, -46, daisy(petal, ORANGE if petal == GOLD else GOLD))


def tulip(color):
    return (line("M0 0V-120", "#23945C", 9) + mirrored(shape("M0 0Q-46 -18-44 -84Q-6 -60 0 0Z", GREEN)) +
            shape("M-32 -178l18 16 14-24 14 24 18-16q10 66-32 66t-32-66Z", color, 6) +
            faded(0.3, line("M-20 -150q0 18 10 24", WHITE, 7)))


def grass(color):
    return line("M-14 0l-7-18M0 0v-26M14 0l7-18", color, 7)


def mushroom():
    return (box(-10, -32, 20, 34, "#FFF3DF", 8) + shape("M-32 -30a32 32 0 0 1 64 0Z", RED, 6) +
            circle(-13, -43, 6, WHITE) + circle(10, -50, 5, WHITE) + circle(19, -37, 4, WHITE))


def rock(color="#AEB9C9"):
    return shade(52) + shape("M-40 -6l12-36 32-12 30 22 8 26Z", color, 14) + faded(0.35, line(
        "M-24 -36l24-9", WHITE, 8))


def house(wall="#FFF3DF", roof=RED, window="#9ED3FF"):
    return (shade(104) + box(34, -186, 26, 60, "#B9694A", 4) + shape("M-74 0v-104l74-66 74 66V0Z", wall, 6) +
            line("M-90 -96L0 -178l90 82", roof, 30) + box(-50, -68, 40, 70, BROWN, 10) +
            box(10, -76, 44, 44, window, 8) + line("M32 -76v44M10 -54h44", wall, 5) + circle(0, -122, 13, window))


def barn():
    return (shade(120) + shape("M-92 0v-110l34-60 58-28 58 28 34 60V0Z", "#E8505B", 6) +
            line("M-102 -104l40-72 62-30 62 30 40 72", "#7A4A4A", 20) + box(-44, -88, 88, 88, "#C23B4B") +
            line("M-44 -2v-86h88v86ZM-44 -88l88 86M44 -88l-88 86", WHITE, 8) + circle(0, -138, 17, WHITE))


def windmill():
    sail = line("M0 0V-112", BROWN, 8) + box(2, -114, 32, 84, WHITE, 6)
    return (shade(80) + shape("M-54 0l20-170h68L54 0Z", "#F7DDB2", 8) + shape("M-42 -168L0 -214l42 46Z", RED, 12) +
            box(-16, -52, 32, 56, BROWN, 12) + at(0, -166, around(4, sail), circle(0, 0, 12, BROWN), turn=28))


def sheep():
    wool = "".join(
        circle(x, y, 24, WHITE) for x, y in [(-28, -56), (0, -68), (26, -60), (34, -44), (4, -38), (-24, -40)])
    return (shade(54) + line("M-20 -24V-2M22 -24V-2", INK, 10) + wool + oval(-50, -56, 18, 22, INK) +
            oval(-30, -66, 12, 6, INK) + circle(-50, -76, 12, WHITE) + circle(-56, -57, 3.5, WHITE) +
            circle(-44, -57, 3.5, WHITE))


def hay():
    return shade(60) + shape("M-50 -2q0-84 50-84t50 84Z", "#F5B93B", 8) + line("M-22 -50l-6 22M4 -62v20M24 -36l4 20",
                                                                               "#DC9722", 6)


def pumpkin():
    return (shade(46) + line("M0 -56q0-14 10-18", "#3F8F4F", 9) + oval(0, -28, 44, 31, "#F2762B") +
            oval(0, -28, 24, 31, "#FF9440"))


def cactus():
    return (shade(50) + line("M0 -16V-140M-2 -56q-44 2-44-34v-14M2 -78q42 2 42-30v-12", "#35A873", 30) +
            line("M0 -24V-132", "#5CC590", 7) + at(4, -156, daisy(PINK), scale=0.6))


def pyramid():
    return shape("M-170 0L0 -200 170 0Z", "#F2B55E", 12) + shape("M0 -200L170 0H50Z", "#DB9645", 12)


def palm():
    leaves = "".join(
        at(0, 0, shape("M0 0q44-46 100 6q-52-14-100-6Z", GREEN, 8), turn=t, stretch=s)
        for t, s in [(14, 1), (-34, 1), (-14, -1), (34, -1)])
    return shade(56) + line("M0 -6q-4-100 26-176", "#B98552", 22) + at(26, -186, leaves, circle(-10, 14, 12, BROWN),
                                                                       circle(12, 16, 12, BROWN))


def parasol():
    top = shape("M-84 -108a84 66 0 0 1 168 0Z", RED, 6) + shape("M-30 -106q2-52 30-70q28 18 30 70Z", WHITE)
    return box(-30, -14, 120, 34, BLUE, 8) + at(0, 0, line("M0 0V-150", INK, 7), top, turn=10)


def boat():
    return (shape("M6 -130l58 92H6Z", WHITE, 6) + shape("M-8 -104l-40 66h40Z", GOLD, 6) +
            shape("M-62 -24H70L44 4H-40Z", RED, 10))


def pond(*afloat, water="#5BBDF2", shore="#E9F4C8"):
    return (oval(0, -60, 206, 122, shore) + oval(0, -60, 186, 104, water) +
            faded(0.6, line("M-140 -70h44M70 -6h50M80 -104h40M-80 2h30", WHITE, 8)) + at(0, -36, *afloat))


def tent():
    return shade(110) + shape("M-96 -4L0 -134 96 -4Z", ORANGE, 12) + shape("M-36 2L0 -84 36 2Z", "#8E4423") + line(
        "M0 -134v-22", BROWN, 7)


def mountain(color="#8FA6CC"):
    return (shape("M-220 0L0 -290 220 0Z", color, 24) + faded(0.14, shape("M0 -300L232 12H60Z", "#1B2B5C")) +
            shape("M0 -290l74 98-40-10-32 30-32-32-44 12Z", WHITE, 24))


def snowman():
    buttons = "".join(circle(0, y, 4.5, INK) for y in (-74, -54, -34))
    return (
        shade(62) + mirrored(line("M40 -78l44-30M70 -98l18 2M70 -98l2-18", BROWN, 6)) + circle(0, -50, 54, "#DCE9FA") +
        circle(-5, -53, 49, WHITE) + circle(0, -126, 38, "#DCE9FA") + circle(-3, -128, 35, WHITE) + buttons +
        line("M-30 -98q30 14 60 0M20 -92l6 32", RED, 15) +
        mirrored(circle(13, -134, 4.5, INK), circle(23, -121, 6, "#FFC6D0")) + line("M-11 -113q11 8 22 0", INK, 3) +
        shape("M-1 -127l22 5-22 3Z", ORANGE, 4) +
        at(0, -155, box(-24, -42, 48, 42, INK, 7), box(-24, -16, 48, 11, BLUE), box(-38, -6, 76, 11, INK, 5), turn=-8))


def snowflake(color=WHITE, width=7):
    return around(6, line("M0 0V-44M-11 -36L0 -25l11-11", color, width))


def cloud(color=WHITE):
    return box(-80, -40, 160, 40, color, 20) + circle(-24, -44, 34, color) + circle(24, -38, 26, color)


def gift(color, ribbon=GOLD):
    return (mirrored(line("M0 -72q-34 2-26-18q16-10 26 18", ribbon, 7)) + box(-36, -56, 72, 56, color, 6) +
            box(-42, -72, 84, 22, color, 6) + faded(0.15, box(-36, -50, 72, 7, "#000000")) +
            box(-7, -72, 14, 72, ribbon))


def fence(posts):
    return (line(f"M0 -50H{posts * 46}M0 -22H{posts * 46}", "#EFE6DA", 10) +
            "".join(shape(f"M{12 + i * 46} 0v-64l11-13 11 13V0Z", WHITE, 5) for i in range(posts)))


def butterfly(color, spread=1):
    wings = mirrored(at(0, 0, oval(30, -18, 30, 24, color), turn=-20), oval(22, 20, 20, 19, color),
                     circle(30, -32, 10, WHITE), circle(24, 22, 7, GOLD))
    return at(0, 0, wings, stretch=spread) + line("M0 -22V26", INK, 9) + mirrored(line("M0 -22q2-18 12-24", INK, 3))
