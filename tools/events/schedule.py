#!/usr/bin/env python3
"""Writes assets/remote/seasonals.json: map events back to back, pausing only for the card events.

A player's medals and progress are stored by event id. Extend the schedule at its end; never renumber or drop an entry.
"""
import datetime
import itertools
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
DAY = datetime.timedelta(days=1)

# (first id, first day, last day). Ids 1 to 18 have names of their own, so they go to the events that are played first.
RUNS = [
    (901, datetime.date(2026, 1, 1), datetime.date(2026, 12, 11)),
    (1, datetime.date(2027, 1, 11), datetime.date(2027, 3, 31)),
    (5, datetime.date(2027, 5, 1), datetime.date(2040, 12, 31)),
]
# (days, levels, levels to bronze, levels to silver), taken in turn.
SHAPES = [(14, 25, 5, 15), (21, 35, 5, 20), (28, 50, 10, 30)]


def entry(event_id, first, last, levels, bronze, silver):
    # Daily pictures do not repeat within 90 numbers, and these numbers all lie in the past.
    number = event_id * 61 % 2600
    return {
        "settings": f"id:{event_id};start:{first:%d%m%Y};end:{last:%d%m%Y}",
        "levels_rules": f"de:{number}:1;dm:{number + 40}:1;dh:{number}:1",
        "levels_pattern": f"de,de,dm,de,dh;{levels}",
        "awards": f"b,uh_15:{bronze};s,uh_30:{silver};g,uh_60:{levels}",
    }


def run(first_id, day, last_day):
    shortest = SHAPES[0]
    for event_id, shape in zip(itertools.count(first_id), itertools.cycle(SHAPES)):
        left = (last_day - day).days + 1
        if left <= 0:
            return
        if left < shape[0]:
            shape = shortest
        # The last event of a run takes the days that are too few for another.
        days = left if left - shape[0] < shortest[0] else shape[0]
        yield entry(event_id, day, day + (days - 1) * DAY, *shape[1:])
        day += days * DAY


entries = [json.dumps(event) for arguments in RUNS for event in run(*arguments)]
(ASSETS / "remote/seasonals.json").write_text('{"seasonals": [\n' + ",\n".join(entries) + "\n]}\n")
