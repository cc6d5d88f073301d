"""The few shapes that the event drawings are made of. Each function returns SVG text."""
import math

WHITE, INK = "#FFFFFF", "#344861"
BLUE, RED, GOLD, GREEN = "#2E86ED", "#FA5268", "#FFC933", "#2DB67C"
ORANGE, PINK, VIOLET, BROWN = "#FF8A3D", "#FF9DB0", "#8B6CF0", "#9A6440"


def n(value):
    return f"{round(value, 2):g}"


def document(width, height, *parts):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    return "\n".join([head, *parts, "</svg>\n"])


def circle(x, y, r, fill):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{fill}"/>'


def ring(x, y, r, color, width):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def oval(x, y, rx, ry, fill):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="{fill}"/>'


def box(x, y, width, height, fill, radius=0):
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(width)}" height="{n(height)}" rx="{radius}" fill="{fill}"/>'


def shape(path, fill, rounding=0):
    edge = f' stroke="{fill}" stroke-width="{rounding}" stroke-linejoin="round"' if rounding else ""
    return f'<path d="{path}" fill="{fill}"{edge}/>'


def line(path, color, width, cap="round"):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="{cap}" '
            'stroke-linejoin="round"/>')


def through(points):
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points)


def at(x, y, *parts, scale=1, turn=0, stretch=1):
    moves = f"translate({n(x)} {n(y)})" + (f" rotate({n(turn)})" if turn else "")
    moves += f" scale({n(scale * stretch)} {n(scale)})" if (scale, stretch) != (1, 1) else ""
    return f'<g transform="{moves}">{"".join(parts)}</g>'


def faded(opacity, *parts):
    return f'<g fill-opacity="{n(opacity)}" stroke-opacity="{n(opacity)}">{"".join(parts)}</g>'


def around(count, *parts):
    """The parts, repeated in a circle round the origin."""
    return "".join(at(0, 0, *parts, turn=360 * i / count) for i in range(count))


def mirrored(*parts):
    return "".join(parts) + at(0, 0, *parts, stretch=-1)


def star(x, y, r, fill, points=5, inner=0.5):
    corners = [(r * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    return shape(through((x + d * math.sin(a), y - d * math.cos(a)) for d, a in corners) + "Z", fill, n(r / 5))


def hills(width, top, bottom, fill, height=30, period=600, phase=0):
    """Ground with a wavy upper edge."""
    start = -phase % period - period
    waves = "".join(f"t{n(period / 2)} 0" for _ in range(math.ceil(2 * (width - start) / period)))
    return shape(f"M{n(start)} {top}q{n(period / 4)} {-2 * height} {n(period / 2)} 0{waves}V{bottom}H{n(start)}Z", fill)
