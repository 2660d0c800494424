#!/usr/bin/env python3
"""Where a picture's row shows in a screenshot, in the screenshot's pixels.

    find_picture.py SHOT PICTURE WIDTH ROW

prints "X Y" for every place whose row ROW, WIDTH pixels from the left,
shows the picture's row ROW exactly; Y is where the picture's top would
stand. A byte search of the raw pixels: a screenshot of a desktop is found
in well under a second, where ImageMagick's subimage search takes a minute.
"""
import subprocess
import sys


def pixels(path, crop=None):
    command = ["convert", path] + (["-crop", crop, "+repage"] if crop else []) + ["-depth", "8", "rgb:-"]
    return subprocess.run(command, capture_output=True, check=True).stdout


def main():
    shot, picture, width, row = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    size = subprocess.run(["identify", "-format", "%w", shot], capture_output=True, text=True, check=True)
    shot_width = int(size.stdout)
    screen = pixels(shot)
    needle = pixels(picture, f"{width}x1+0+{row}")
    start = 0
    while (found := screen.find(needle, start)) >= 0:
        start = found + 1
        if found % 3:
            continue
        x, y = found // 3 % shot_width, found // 3 // shot_width
        if x + width <= shot_width and y >= row:
            print(x, y - row)


if __name__ == "__main__":
    main()
