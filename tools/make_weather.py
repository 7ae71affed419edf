#!/usr/bin/env python3
"""Regenerates the weather templates "WEATHER/WEATHER_<n>", "WEATHER/WEATHER_DESERT_<n>" (n = 0..5, clear to
storm) and "WEATHER/WEATHER_NIGHT": sky, fog, sun and water colours, fog distances, cloud counts and a
directional sun light whose heading varies a little from a fixed seed.

    python3 tools/make_weather.py

Writes resources/WEATHER/*.json; the results are committed and the build does not run this.
"""
import json
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "WEATHER")


def hexc(r, g, b, a=1.0):
    c = [max(0, min(255, round(v * 255))) for v in (r, g, b, a)]
    return "#%02X%02X%02X%02X" % tuple(c)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def template(name, sun, ambient, sky, sky_sun, horizon, horizon_sun, water, fog, clouds, distant, pitch, yaw):
    return {
        "name": name,
        "components": [{
            "type": "Weather",
            "colorLight": hexc(*sun),
            "colorAmbient": hexc(*ambient),
            "colorSky": hexc(*sky),
            "colorSkySun": hexc(*sky_sun),
            "colorClouds": hexc(1, 1, 1),
            "colorHorizon": hexc(*horizon),
            "colorHorizonSun": hexc(*horizon_sun),
            "colorWater": hexc(*water),
            "fogStart": fog[0],
            "fogEnd": fog[1],
            "sunLight": "Sun",
            "closeCloudsNum": clouds,
            "distantCloudsNum": distant,
        }],
        "children": [{
            "name": "Sun",
            "rotation": [pitch, yaw, 0],
            "components": [{"type": "Light", "color": hexc(*sun), "intensity": 1.0}],
        }],
    }


def main():
    rng = random.Random(5116)
    os.makedirs(OUT, exist_ok=True)
    out = {}
    grey = (0.55, 0.57, 0.6)
    for n in range(6):
        # 0 is a clear day, 5 a low overcast: the sky greys, fog closes in, clouds multiply.
        t = n / 5.0
        yaw = rng.choice([40, 110, 160, 250]) + rng.randint(-10, 10)
        pitch = 35 + rng.randint(-8, 8) - 10 * t
        sun = mix((1.0, 0.96, 0.88), (0.7, 0.7, 0.72), t)
        sky = mix((0.36, 0.58, 0.92), grey, t)
        horizon = mix((0.72, 0.8, 0.9), mix(grey, (0.8, 0.8, 0.8), 0.4), t)
        out["WEATHER_%d" % n] = template(
            "WEATHER_%d" % n, sun, mix((0.42, 0.45, 0.52), (0.5, 0.5, 0.52), t), sky,
            mix((0.7, 0.8, 0.95), grey, t), horizon, mix((0.95, 0.92, 0.85), horizon, t),
            mix((0.1, 0.28, 0.42), (0.2, 0.25, 0.28), t),
            (round(1500 - 1100 * t), round(9000 - 5500 * t)), [3, 8, 15, 25, 35, 45][n],
            [6, 10, 14, 16, 16, -1][n], pitch, yaw)
        # Desert: a pale haze and a warm sun; the desert look takes the close clouds away.
        out["WEATHER_DESERT_%d" % n] = template(
            "WEATHER_DESERT_%d" % n, mix((1.0, 0.93, 0.8), (0.85, 0.8, 0.7), t),
            (0.5, 0.46, 0.4), mix((0.5, 0.65, 0.85), (0.75, 0.7, 0.6), t), (0.9, 0.86, 0.78),
            (214 / 255, 205 / 255, 189 / 255), (244 / 255, 230 / 255, 206 / 255),
            (0.15, 0.32, 0.38), (400, round(7000 - 3000 * t)), [0, 2, 5, 8, 10, 12][n],
            [4, 6, 8, 10, 12, 14][n], 45 + rng.randint(-5, 5), yaw)
    out["WEATHER_NIGHT"] = template(
        "WEATHER_NIGHT", (0.32, 0.36, 0.5), (0.08, 0.09, 0.14), (0.02, 0.03, 0.08), (0.1, 0.12, 0.2),
        (0.06, 0.07, 0.12), (0.14, 0.15, 0.22), (0.02, 0.04, 0.08), (600, 5000), 6, 8, 30, 230)
    for name, data in out.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
