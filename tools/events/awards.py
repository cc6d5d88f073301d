"""Medals and frames: one drawing each, in three metals. A medal's set gives it its enamel and its emblem."""
from props import *

# code: (name, light, body, dark)
METALS = {
    "b": ("bronze", "#F2B98A", "#D98B52", "#B06734"),
    "s": ("silver", "#F4F7FB", "#C5CFDD", "#97A5BA"),
    "g": ("gold", "#FFE68C", GOLD, "#EE9F1C")
}


def emblems(enamel):
    """White on the enamel, within 44 of the origin, in the order of the sets."""
    w, e = WHITE, enamel
    keys = lambda xs, ys, size: "".join(box(x, y, size, size, e, 2) for x in xs for y in ys)
    clip = line("M6 -16V18a7 7 0 0 1-14 0V-22a11 11 0 0 1 22 0V14", w, 5)
    return [
        ring(0, 0, 35, w, 6) + line("M0 -35q-32 35 0 70q32-35 0-70M-32 -12H32M-32 12H32", w, 5),
        mirrored(circle(25, -28, 11, w), line("M20 28l8 10", w, 6)) + circle(0, 2, 35, e) + circle(0, 2, 32, w) +
        line("M0 -17V2l13 9", e, 6),
        shape("M0 -36C52 -36 48 14 20 12C4 12 18 36-2 36C-50 34-50-36 0-36Z", w) + circle(-22, 4, 7, RED) +
        circle(-14, -16, 7, GOLD) + circle(6, -20, 7, GREEN) + circle(23, -8, 7, BLUE),
        mirrored(ring(21, 8, 16, w, 6), line("M37 4L30 -22q-4-6-10-2", w, 5)) + line("M-5 4q5-5 10 0", w, 5),
        line("M-31 10V-2a31 31 0 0 1 62 0V10", w, 7) + mirrored(box(18, 2, 19, 32, w, 8)),
        at(0, 0, daisy(w, GOLD, 6), scale=1.5),
        box(-36, -26, 72, 52, w, 7) + line("M-30 -19L0 5l30-24", e, 5) + circle(0, 5, 8, RED),
        at(-18, 0, clip, turn=18) + at(14, 4, clip, turn=18),
        ring(0, 0, 36, w, 6) +
        at(0, 0, shape("M0 -26L10 0H-10Z", GOLD, 3), shape("M0 26L10 0H-10Z", w, 3), circle(0, 0, 4, e), turn=40),
        shape("M0 -16C40 -36 46 20 16 36Q8 38 0 34Q-8 38-16 36C-46 20-40-36 0-16Z", w) +
        shape("M2 -22q0-20 20-18q0 18-20 18Z", "#BDF0A8"),
        box(-20, -36, 40, 30, w, 3) + line("M-11 -27H11M-11 -19H4", e, 3) + line("M-36 -6H36", w, 7) +
        shape("M-28 4H28l6 26H-34Z", w, 6) + keys(range(-23, 20, 10), [8], 6) + line("M-16 23H16", e, 5),
        box(-36, -30, 72, 60, w, 9) + circle(-7, 0, 23, e) + circle(-7, 0, 7, w) + line("M26 -20V6L14 16", INK, 5),
        ring(-8, -8, 23, w, 8) + line("M12 12L30 30", w, 12) + line("M-20 -10a12 12 0 0 1 10-10", w, 4),
        mirrored(shape("M3 -20q16-11 33-5V24q-17-6-33 5Z", w, 2),
                 line("M11 -9q8-4 17-3M11 2q8-4 17-3M11 13q8-4 17-3", e, 3)),
        shape("M-15 -34H15L28 0H-28Z", w, 6) + line("M0 0V32M-18 33H18", w, 7) + line("M18 4v12", GOLD, 4),
        ring(25, 6, 10, w, 5) + shape("M-28 -8H22V6a25 22 0 0 1-50 0Z", w, 3) +
        line("M-30 35H26M-12 -19q-6-8 0-16M6 -19q-6-8 0-16", w, 5),
        shape("M-36 -12q0-20 36-20t36 20H18v-8H-18v8Z", w, 5) + shape("M-14 -8H14L30 20V30H-30V20Z", w, 5) +
        ring(0, 12, 9, e, 5),
        box(-27, -36, 54, 72, w, 8) + box(-19, -28, 38, 16, e, 3) + keys([-19, -5, 9], [-5, 8, 21], 10),
    ]


ENAMELS = [
    BLUE, "#E8505B", VIOLET, "#1A9C9C", "#E0559B", "#F277A0", "#3F6FD8", "#F27B2E", "#1E7FB5", "#E23B55", "#566B8C",
    "#9B4FD1", "#23A06B", "#C2603A", "#3C3F9E", "#2AA6A0", "#D9483F", "#4C8F3C"
]


def medal(number, code):
    _, light, body, dark = METALS[code]
    enamel = ENAMELS[number - 1]
    tail = shape("M-26 0H26V92L0 76-26 92Z", enamel, 6) + faded(0.75, box(-6, 0, 12, 78, WHITE))
    stars = "".join(
        star(26 * (i - rank / 2), 76 - 4 * abs(i - rank / 2), 11, WHITE) for rank in ["bsg".index(code)]
        for i in range(rank + 1))
    return document(
        256, 256, at(128, 150, mirrored(at(30, 0, tail, turn=-18))),
        at(128, 104, around(18, circle(0, -86, 15, dark)), circle(0, 0, 90, dark), circle(0, 0, 86, body),
           line("M-72 -26A77 77 0 0 1-12 -76", light, 7), circle(0, 0, 66, dark), circle(0, 0, 61, enamel),
           at(0, 0, emblems(enamel)[number - 1], scale=1.05), stars))


def frame(code):
    """It lies over a picture that is 5% smaller on every side. The finer the metal, the richer the ornament."""
    _, light, body, dark = METALS[code]
    border = lambda half, color, width: line(f"M{-half} {-half}H{half}V{half}H{-half}Z", color, width)
    jewel = {"b": light, "s": "#5BAEF5", "g": RED}[code]
    ornament = circle(268, 268, 30, dark) + circle(268, 268, 24, body) + circle(268, 268, 14, jewel)
    if code != "b":
        ornament += "".join(circle(x, 270, 6, light) for x in range(-210, 211, 35))
    if code == "g":
        ornament += oval(0, -270, 46, 28, dark) + oval(0, -270, 40, 22, body) + star(0, -269, 17, WHITE)
    return document(
        600, 600, at(300, 300, border(270, dark, 48), border(271, body, 34), border(247, light, 5), around(4,
                                                                                                           ornament)))


def awards():
    drawings = {f"medals/set_{number}_{code}": medal(number, code) for number in range(1, 19) for code in METALS}
    return drawings | {"frames/" + metal[0]: frame(code) for code, metal in METALS.items()}
