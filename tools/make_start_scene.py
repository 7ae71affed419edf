#!/usr/bin/env python3
"""Writes the start scene (resources/scenes/start.json): the process-wide services that start-up
creates once and keeps for the whole run, the ad manager with its reward window among them. Nothing
is random; the result is committed.

    python3 tools/make_start_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_promo_scene  # noqa: E402
from make_ui_scene import write  # noqa: E402


def single(name, **fields):
    return {"name": name, "components": [dict({"type": name}, **fields)]}


def start_scene():
    return {"objects": [
        single("StartApplication"),
        single("GameConfig"),
        single("SaveWrapper"),
        single("AirplaneMaterialManager", baseMaterial="PLANE_TEXTURES/PlanePaint",
               masksMaterial="PLANE_TEXTURES/PlaneMasks"),
        make_promo_scene.ad_manager(),
    ]}


def main():
    write("scenes/start.json", start_scene())


if __name__ == "__main__":
    main()
