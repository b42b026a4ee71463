#!/usr/bin/env python3
"""Feeds a level's recorded input to the desktop window at its game times.

    window_replay_feed.py TRACE WxH CONTROL SCENE [HOLD]

The program runs with --replay-clock CONTROL: its clock steps 1/60 s a frame
and stops before the frame of SCENE whose scene time reaches the time CONTROL
names, writing that time to CONTROL.held. For each recorded time in turn this
waits for that hold, sends the time's mouse moves, presses and releases to
the window through xdotool (on the display DISPLAY names) and names the next
time, with the count of button events sent so far: the program starts the
held frame once those have reached its window. A slow frame therefore
cannot move a press or a release to another frame.

The trace's points are pixels of the 540 x 960 screen with y up; the window,
WxH, shows that screen scaled to fit and centred. With HOLD (seconds), the
mouse rests that long before each release, as a hand does: every later time
comes that much later.
"""
import math
import os
import subprocess
import sys
import time

SCREEN_W, SCREEN_H = 540, 960
STEP = 1 / 60
HOLD_WAIT = 120  # seconds of real time for the program to reach a time


def read_trace(path):
    """The recorded times, each with its events in order: [(t, [(what, x, y)])]."""
    groups = []
    for line in open(path):
        parts = line.split()
        if not parts or parts[0] == "seed":
            continue
        if parts[1] == "end":
            break
        t = float(parts[0])
        event = (parts[1], float(parts[3]), float(parts[4]))
        if groups and abs(groups[-1][0] - t) < STEP / 2:
            groups[-1][1].append(event)
        else:
            groups.append((t, [event]))
    return groups


def with_holds(groups, hold):
    """The releases held back `hold` seconds, and what follows them too."""
    if hold <= 0:
        return groups
    out, late = [], 0.0
    for t, events in groups:
        before = []
        for event in events:
            if event[0] in ("up", "cancel"):
                if before:
                    out.append((t + late, before))
                    before = []
                late += hold
                out.append((t + late, [event]))
            else:
                before.append(event)
        if before:
            out.append((t + late, before))
    return out


def write_atomic(path, text):
    part = path + ".part"
    with open(part, "w") as f:
        f.write(text)
    os.replace(part, path)


def wait_held(held_path, scene, t):
    deadline = time.monotonic() + HOLD_WAIT
    while time.monotonic() < deadline:
        try:
            with open(held_path) as f:
                parts = f.read().split()
            if len(parts) == 2 and parts[0] == scene and abs(float(parts[1]) - t) < 1e-3:
                return True
        except (OSError, ValueError):
            pass
        time.sleep(0.001)
    return False


def main():
    trace, geometry, control, scene = sys.argv[1:5]
    hold = float(sys.argv[5]) if len(sys.argv) > 5 else 0.0
    ww, wh = (int(v) for v in geometry.split("x"))
    scale = min(ww / SCREEN_W, wh / SCREEN_H)
    ox, oy = (ww - SCREEN_W * scale) / 2, (wh - SCREEN_H * scale) / 2
    groups = with_holds(read_trace(trace), hold)
    presses = 0
    for i, (t, events) in enumerate(groups):
        write_atomic(control, f"{scene} {t!r} {presses}\n")
        if not wait_held(control + ".held", scene, t):
            print(f"the game did not reach {t:.3f} s of {scene}", file=sys.stderr)
            return 1
        args = ["xdotool"]
        for what, x, y in events:
            # A drag past the screen's edge stops at the window's edge, as
            # the game's own pointer does.
            # The pixel holding the point: the program takes its centre.
            px = min(max(math.floor(ox + x * scale), 0), ww - 1)
            py = min(max(math.floor(oy + (SCREEN_H - y) * scale), 0), wh - 1)
            args += ["mousemove", str(px), str(py)]
            if what == "down":
                args += ["mousedown", "1"]
                presses += 1
            elif what in ("up", "cancel"):
                args += ["mouseup", "1"]
                presses += 1
        subprocess.run(args, check=True)
    # The last input sent: the clock runs on once it has reached the window.
    write_atomic(control, f"{scene} inf {presses}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
