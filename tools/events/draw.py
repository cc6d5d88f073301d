#!/usr/bin/env python3
"""Draws everything under assets/events. The results are committed, so only who changes the art runs this.

The animations need rsvg-convert (librsvg2-bin) and convert (imagemagick).
"""
import pathlib
import subprocess
import tempfile

import awards
import lands
import scenes
from props import *

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/events"
FRAMES, FRAME_CENTISECONDS = 20, 10


def small_drawings():
    question = [".####.", "##..##", "....##", "...##.", "..##..", "......", "..##.."]
    blocks = [
        box(6.3 + 10 * x, 1.3 + 10 * y, 9.4, 9.4, INK, 2) for y, row in enumerate(question)
        for x, mark in enumerate(row) if mark == "#"
    ]
    badge = lambda color, *emblem: document(120, 120, circle(60, 60, 58, WHITE), circle(60, 60, 50, color),
                                            at(60, 60, *emblem))
    walker = (line("M-14 40v12M14 40v12", "#1F6BCB", 13) + line("M-36 14l-16 12M36 8l16-18", "#1F6BCB", 9) +
              box(-42, -38, 84, 84, WHITE, 25) + box(-37, -33, 74, 74, BLUE, 20) + box(-21, -52, 12, 12, GOLD, 4) +
              box(-6, -56, 12, 16, RED, 4) + box(9, -52, 12, 12, GREEN, 4) +
              mirrored(circle(15, -3, 9, WHITE), circle(14, -2, 5, "#1E2C42"), box(17, 9, 12, 7, PINK, 3)) +
              line("M-8 15q8 8 16 0", WHITE, 4))
    lid = box(-110, -20, 220, 40, "#FF6F82", 12) + box(-18, -20, 36, 40, GOLD) + mirrored(
        line("M0 -22q-62 2-46-32q28-14 46 32", GOLD, 11))
    return {
        "mystery":
        document(72, 72, *blocks),
        "padlock":
        document(200, 200, circle(100, 100, 100, WHITE), line("M72 96V72a28 28 0 0 1 56 0V96", "#97A5BA", 14),
                 box(52, 88, 96, 74, "#F5A623", 18), box(52, 88, 96, 66, GOLD, 18), circle(100, 115, 10, INK),
                 line("M100 118v16", INK, 8)),
        "glow":
        document(
            760, 760,
            at(
                380, 370, around(12, shape("M0 0L-46 -340Q0 -372 46 -340Z", "#FFF6DC")), circle(0, 0, 210, "#FFF6DC"),
                *(star(x, y, r, color, 4, 0.35)
                  for x, y, r, color in [(300, -250, 24, GOLD), (-320, 210, 20,
                                                                 BLUE), (310, 200, 18, RED), (200, -320, 13, GREEN)]))),
        "gift_box":
        document(
            460, 230,
            at(230, 220, shade(130), box(-100, -150, 200, 150, RED, 16), box(-108, -160, 216, 30, "#E23B55", 10),
               box(-18, -160, 36, 160, GOLD), at(142, -84, lid, turn=66, scale=0.72))),
        "winter/icon":
        badge(BLUE, at(0, 0, snowflake(WHITE, 8), scale=0.8)),
        "spring/icon":
        badge("#F277A0", at(0, 0, daisy(), scale=1.4)),
        "map/walker":
        document(120, 120, at(60, 60, walker)),
    }


def card(parts):
    return document(scenes.SIDE, scenes.SIDE, *parts)


def animate(name, scene):
    with tempfile.TemporaryDirectory() as folder:
        frames = [f"{folder}/{i:02}.png" for i in range(FRAMES)]
        for i, frame in enumerate(frames):
            subprocess.run(["rsvg-convert", "-o", frame], input=card(scene(i / FRAMES)).encode(), check=True)
        # One palette for all frames keeps what stands still from flickering.
        subprocess.run([
            "convert", "-delay",
            str(FRAME_CENTISECONDS), "-loop", "0", *frames, "+dither", "-remap",
            palette(frames[0], folder), "-layers", "OptimizeTransparency", OUT / f"{name}.gif"
        ],
                       check=True)


def palette(frame, folder):
    path = f"{folder}/palette.png"
    subprocess.run(["convert", frame, "+dither", "-colors", "255", "-unique-colors", path], check=True)
    return path


cards = {name: card(scene()) for name, scene in (scenes.STILL | scenes.ANIMATED).items()}
for name, drawing in (cards | scenes.landscapes() | lands.lands() | awards.awards() | small_drawings()).items():
    path = OUT / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(drawing)
for name, scene in scenes.ANIMATED.items():
    animate(name, scene)
