#!/usr/bin/env python3
"""Regenerates the game's sound content: battle sounds, music loops and radio voice clips.

Everything is synthesised here: sound effects and music with sox, radio voices with espeak-ng from the
English subtitle texts below, filtered to sound like a radio. The results are committed; the build does
not need sox or espeak-ng.

    python3 tools/make_audio.py            # everything
    python3 tools/make_audio.py sounds     # or: interface, music, radio, subtitles, templates
    python3 tools/make_audio.py radio Intro Misc   # only these radio sub-folders

Writes resources/SOUNDS, resources/MUI/Sounds (the interface sounds), resources/MUSIC, resources/RADIO/EN, the templates that name them
(_PARAMETERS/SoundManager, RadioMission, RadioBase and MUSIC/Music_<scene>) and the radio subtitle block
at the end of resources/Localization/locEN.txt (the block between the two marker lines is replaced,
nothing else).
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
RATE = "22050"
TMP = None

# ----------------------------------------------------------------------------------------------------
# tools


def ensure_tools():
    missing = [t for t in ("sox", "espeak-ng") if shutil.which(t) is None]
    if not missing:
        return
    pkgs = {"sox": ["sox", "libsox-fmt-base"], "espeak-ng": ["espeak-ng"]}
    wanted = [p for t in missing for p in pkgs[t]]
    print("installing", " ".join(wanted))
    subprocess.check_call(["apt-get", "install", "-y", "--no-install-recommends"] + wanted)


def sox(*args):
    # Repeatable mode: noise and the Ogg stream serial come from a fixed seed, so a run rewrites the same bytes.
    subprocess.check_call(["sox", "-V1", "-R"] + [str(a) for a in args])


_n = [0]


def tmp(name="t"):
    _n[0] += 1
    return os.path.join(TMP, "%s_%d.wav" % (name, _n[0]))


def synth(dur, *spec, chans=1, effects=()):
    """A generated sound; several tones are made as channels and mixed down to one."""
    out = tmp("syn")
    args = ["-n", "-r", RATE, "-c", str(chans), out, "synth", dur] + list(spec)
    if chans > 1:
        args += ["remix", "-"]
    sox(*(args + list(effects)))
    return out


def fx(src, *effects):
    out = tmp("fx")
    sox(src, out, *effects)
    return out


def mix(*srcs, effects=()):
    if len(srcs) == 1:
        return fx(srcs[0], *effects)
    out = tmp("mix")
    sox("-m", *srcs, out, *effects)
    return out


def concat(*srcs, effects=()):
    out = tmp("cat")
    sox(*srcs, out, *effects)
    return out


def silence(dur):
    return synth(dur, "sine", "100", effects=("vol", "0"))


def delayed(src, start):
    return fx(src, "pad", start)


def encode(src, dest, quality=2):
    """Mono 22.05 kHz Ogg Vorbis, peak at -1 dB."""
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    sox(src, "-r", RATE, "-c", "1", "-C", quality, dest, "gain", "-n", "-1")


def settings(dest, background, preload):
    with open(dest + ".json", "w") as f:
        f.write('{"loadInBackground": %s, "preloadAudioData": %s}\n' %
                ("true" if background else "false", "true" if preload else "false"))


# ----------------------------------------------------------------------------------------------------
# battle sounds


def explosion(length, low, seed, crackle=True):
    rnd = random.Random(seed)
    body = synth(length, "brownnoise", effects=("lowpass", low, "fade", "q", "0.005", length, length * 0.85))
    thump = synth(0.6, "sine", "%d-30" % rnd.randint(55, 80), effects=("fade", "q", "0", "0.6", "0.55", "vol", "0.9"))
    layers = [body, thump]
    if crackle:
        cr = synth(length * 0.7, "whitenoise", effects=("highpass", "1500", "tremolo", rnd.randint(15, 35), "90",
                                                         "fade", "q", "0.01", length * 0.7, length * 0.6, "vol", "0.25"))
        layers.append(delayed(cr, 0.08))
    return mix(*layers, effects=("reverb", "40", "50", "80", "overdrive", "6"))


def splash(length, seed):
    boom = explosion(length * 0.6, 300, seed, crackle=False)
    water = synth(length, "pinknoise", effects=("highpass", "700", "lowpass", "5000", "fade", "q", "0.15", length,
                                                length * 0.7, "vol", "0.6"))
    return mix(boom, delayed(water, 0.05))


def gun_shot(seed):
    rnd = random.Random(seed)
    crack = synth(0.09, "whitenoise", effects=("highpass", "600", "fade", "q", "0", "0.09", "0.085"))
    thud = synth(0.16, "sine", "%d-60" % rnd.randint(140, 190), effects=("fade", "q", "0", "0.16", "0.15"))
    return mix(crack, thud, effects=("overdrive", "12", "lowpass", "6000", "reverb", "20", "pad", "0", "0.1"))


def hit(seed):
    rnd = random.Random(seed)
    knock = synth(0.12, "pinknoise", effects=("bandpass", rnd.randint(800, 1600), "400h", "fade", "q", "0",
                                              "0.12", "0.11", "overdrive", "10"))
    tick = synth(0.04, "square", rnd.randint(1800, 2600), effects=("fade", "q", "0", "0.04", "0.035", "vol", "0.4"))
    return mix(knock, tick, effects=("pad", "0", "0.05"))


def rocket(length, seed):
    rnd = random.Random(seed)
    ignite = synth(0.25, "brownnoise", effects=("lowpass", "900", "fade", "q", "0", "0.25", "0.2"))
    hiss = synth(length, "whitenoise", effects=("bandpass", "2500", "2000h", "fade", "q", "0.05", length,
                                                length * 0.7, "vol", "0.7"))
    roar = synth(length, "brownnoise", effects=("lowpass", "500", "tremolo", rnd.randint(25, 40), "40",
                                                "fade", "q", "0.02", length, length * 0.6))
    return mix(ignite, hiss, roar, effects=("overdrive", "5", "reverb", "30"))


def salvo(seed):
    parts = [delayed(rocket(1.0, seed + i), 0.16 * i) for i in range(6)]
    return mix(*parts)


def bomb_release():
    clunk = synth(0.18, "pinknoise", effects=("lowpass", "700", "fade", "q", "0", "0.18", "0.16", "overdrive", "8"))
    latch = synth(0.05, "square", "420", effects=("fade", "q", "0", "0.05", "0.045", "vol", "0.4"))
    whistle = synth(1.4, "sine", "1700-900", effects=("fade", "q", "0.2", "1.4", "0.6", "vol", "0.25"))
    return mix(clunk, latch, delayed(whistle, 0.1))


def beeps(freq, on, off, count, wave="sine"):
    one = synth(on, wave, freq, effects=("fade", "q", "0.005", on, "0.005"))
    parts = []
    for _ in range(count):
        parts += [one, silence(off)]
    return concat(*parts, effects=("vol", "0.8"))


def make_sounds():
    # The folder is shared with other tools' sounds (make_missiles.py, make_fx.py): only ours are rewritten.
    out = os.path.join(RES, "SOUNDS")
    os.makedirs(out, exist_ok=True)
    made = {}

    def put(name, wav, quality=2):
        dest = os.path.join(out, name + ".ogg")
        encode(wav, dest, quality)
        made[name] = dest

    for i in range(2):
        put("airplane_explosion_%02d" % (i + 1), explosion(2.2, 1400, 10 + i))
        put("airplane_explosion_ground_%02d" % (i + 1), explosion(2.6, 700, 20 + i))
    for i in range(3):
        put("gun_hit_%02d" % (i + 1), hit(30 + i))
        put("cannon20mm_%02d" % (i + 1), gun_shot(40 + i))
    put("bomb_spawn_01", bomb_release())
    for i in range(2):
        put("rocket_launch_%02d" % (i + 1), rocket(1.3, 50 + i))
    put("waterBigExplosion_01", splash(2.8, 60))
    put("waterSmallExplosion_01", splash(1.4, 61))
    put("radarDetectedWarning_01", beeps("1200", 0.12, 0.38, 2, "square"))
    put("missileTargeted_01", beeps("1800", 0.07, 0.05, 8, "square"))
    put("grad_launch_01", salvo(70))
    put("artillery_shoot_01", explosion(1.6, 900, 80, crackle=False))
    put("artillery_shoot_02", explosion(1.8, 800, 81, crackle=False))
    put("drone_explosion_01", explosion(1.4, 1800, 90))
    put("targetAimedByRocket_01", beeps("2400", 0.05, 0.03, 3))

    # sirens, whine, flares and an engine loop for the components that drive their own voice
    siren = synth(2.0, "sawtooth", "610", effects=("tremolo", "6", "25", "lowpass", "2500", "overdrive", "4",
                                                 "fade", "q", "0.01", "2.0", "0.01"))
    put("stuka_siren_loop", siren)
    town = synth(6.0, "sine", "300:700", effects=("fade", "q", "0.01", "6.0", "0.01"))
    town_down = synth(6.0, "sine", "700:300", effects=("fade", "q", "0.01", "6.0", "0.01"))
    put("town_siren_loop", concat(town, town_down, effects=("overdrive", "3", "reverb", "50")))
    put("falling_plane_whine", synth(4.0, "sine", "880", effects=("tremolo", "5", "20", "fade", "q", "0.01", "4.0", "0.01")))
    put("flare_launch_01", mix(synth(0.3, "whitenoise", effects=("bandpass", "3000", "2000h", "fade", "q", "0", "0.3",
                                                                 "0.25")),
                               synth(0.12, "sine", "300-120", effects=("fade", "q", "0", "0.12", "0.1"))))
    engine = mix(synth(2.0, "sawtooth", "55", effects=("lowpass", "400")),
                 synth(2.0, "square", "110", effects=("lowpass", "300", "vol", "0.5")),
                 synth(2.0, "brownnoise", effects=("lowpass", "600", "vol", "0.6")),
                 effects=("tremolo", "18", "30", "fade", "q", "0.01", "2.0", "0.01"))
    put("engine_loop", engine)

    print("sounds:", len(made))


# ----------------------------------------------------------------------------------------------------
# interface sounds, by the UI kit's sound number (0 press, 1 back, 2 mission end, 3 toggle,
# 4 slider tick, 5 typewriter); MUI/UICamera's sound table names them in this order


INTERFACE_SOUNDS = ["ui_press", "ui_back", "ui_mission_end", "ui_toggle", "ui_tick", "ui_typewriter"]


def make_interface_sounds():
    out = os.path.join(RES, "MUI", "Sounds")
    os.makedirs(out, exist_ok=True)

    def click(freq, length, body="sine"):
        return synth(length, body, freq, effects=("fade", "q", "0.002", length, length * 0.8))

    sounds = {
        "ui_press": mix(click("1400-700", 0.06), synth(0.03, "whitenoise", effects=("highpass", "3000", "vol", "0.3",
                                                                                   "fade", "q", "0", "0.03", "0.03"))),
        "ui_back": concat(click("900", 0.05), click("600", 0.07)),
        "ui_mission_end": concat(click("523", 0.12), click("659", 0.12), click("784", 0.3),
                                 effects=("reverb", "30")),
        "ui_toggle": concat(click("1000", 0.035, "square"), silence(0.02), click("1500", 0.035, "square"),
                            effects=("lowpass", "4000")),
        "ui_tick": click("2200", 0.025, "triangle"),
        "ui_typewriter": synth(0.04, "brownnoise", effects=("highpass", "1500", "fade", "q", "0", "0.04", "0.035")),
    }
    for name in INTERFACE_SOUNDS:
        encode(sounds[name], os.path.join(out, name + ".ogg"))
    print("interface sounds:", len(sounds))


# ----------------------------------------------------------------------------------------------------
# music

NOTES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def hz(note):
    name, octave = note[:-1], int(note[-1])
    n = NOTES[name] + 12 * (octave + 1)
    return 440.0 * 2 ** ((n - 69) / 12.0)


def bar(chord, dur, style, seed):
    rnd = random.Random(seed)
    freqs = [hz(n) for n in chord]
    layers = []
    pad = synth(dur, *sum([["sine", "%.2f" % f] for f in freqs], []), chans=len(freqs),
                effects=("fade", "q", dur * 0.25, dur, dur * 0.3, "vol", "0.5"))
    layers.append(pad)
    bass = synth(dur, "triangle", "%.2f" % (freqs[0] / 2), effects=("fade", "q", "0.02", dur, dur * 0.4, "vol", "0.7"))
    layers.append(bass)
    steps = style.get("arp", 0)
    if steps:
        step = dur / steps
        notes = []
        for i in range(steps):
            f = freqs[(i if style.get("updown") is None else rnd.randrange(len(freqs))) % len(freqs)] * 2
            notes.append(synth(step, "pluck", "%.2f" % f, effects=("fade", "q", "0.003", step, step * 0.6)))
        layers.append(concat(*notes, effects=("vol", "0.6")))
    beats = style.get("drums", 0)
    if beats:
        beat = dur / beats
        hits = []
        for i in range(beats):
            kick = synth(beat, "sine", "90-40", effects=("fade", "q", "0", beat, beat * 0.7))
            if i % 2:
                snare = synth(beat, "whitenoise", effects=("highpass", "1800", "fade", "q", "0", beat, beat * 0.8,
                                                           "vol", "0.5"))
                kick = mix(kick, snare)
            hits.append(kick)
        layers.append(concat(*hits, effects=("vol", "0.8")))
    return mix(*layers)


def track(progression, bar_len, style, seed, effects=()):
    bars = [bar(ch, bar_len, style, seed * 100 + i) for i, ch in enumerate(progression)]
    return concat(*bars, effects=("reverb", "30") + tuple(effects))


MUSIC = {
    # name: (chords, bar seconds, style)
    "menu_A": ([["C3", "E3", "G3"], ["A2", "C3", "E3"], ["F2", "A2", "C3"], ["G2", "B2", "D3"]], 2.0, {"arp": 8}),
    "menu_B": ([["F2", "A2", "C3"], ["G2", "B2", "D3"], ["E2", "G2", "B2"], ["A2", "C3", "E3"]], 2.0, {"arp": 8}),
    "menu_C": ([["D3", "F3", "A3"], ["G2", "B2", "D3"], ["C3", "E3", "G3"], ["C3", "E3", "G3"]], 2.0, {"arp": 4}),
    "inbase_A": ([["G2", "B2", "D3"], ["E2", "G2", "B2"], ["C3", "E3", "G3"], ["D3", "F#3", "A3"]], 2.0, {"arp": 6}),
    "inbase_C": ([["A2", "C3", "E3"], ["D3", "F3", "A3"], ["G2", "B2", "D3"], ["C3", "E3", "G3"]], 2.0, {"arp": 6}),
    "mission_A": ([["D3", "F3", "A3"], ["A#2", "D3", "F3"], ["C3", "E3", "G3"], ["A2", "C#3", "E3"]], 1.5,
                  {"arp": 8, "drums": 4}),
    "mission_B": ([["D3", "F3", "A3"], ["C3", "E3", "G3"], ["A#2", "D3", "F3"], ["A2", "C#3", "E3"]], 1.5,
                  {"arp": 12, "drums": 4, "updown": True}),
    "mission_C": ([["G2", "A#2", "D3"], ["D3", "F3", "A3"], ["G2", "A#2", "D3"], ["A2", "C#3", "E3"]], 1.5,
                  {"arp": 8, "drums": 8}),
    "mission_D": ([["F2", "A2", "C3"], ["C3", "E3", "G3"], ["D3", "F3", "A3"], ["A2", "C#3", "E3"]], 1.5,
                  {"arp": 6, "drums": 4}),
    "intro_A": ([["C3", "G3", "C4"], ["A#2", "F3", "A#3"], ["G#2", "D#3", "G#3"], ["G2", "D3", "G3"]], 2.5, {"arp": 4}),
    "victory_A": ([["C3", "E3", "G3"], ["F3", "A3", "C4"], ["G3", "B3", "D4"], ["C3", "E3", "G3"]], 1.5,
                  {"arp": 6, "drums": 2}),
    "defeat_A": ([["A2", "C3", "E3"], ["F2", "A2", "C3"], ["D3", "F3", "A3"], ["E2", "G#2", "B2"]], 2.5, {"arp": 2}),
    "multi_victory_A": ([["D3", "F#3", "A3"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"], ["D3", "F#3", "A3"]], 1.5,
                        {"arp": 8, "drums": 4}),
    "multi_defeat_A": ([["E2", "G2", "B2"], ["C3", "E3", "G3"], ["A2", "C3", "E3"], ["B2", "D#3", "F#3"]], 2.5,
                       {"arp": 3}),
    "freeflight_A": ([["E3", "G#3", "B3"], ["C#3", "E3", "G#3"], ["A2", "C#3", "E3"], ["B2", "D#3", "F#3"]], 2.0,
                     {"arp": 6}),
    "freeflight_B": ([["A2", "C#3", "E3"], ["B2", "D#3", "F#3"], ["G#2", "B2", "D#3"], ["C#3", "E3", "G#3"]], 2.0,
                     {"arp": 8}),
}


def make_music():
    out = os.path.join(RES, "MUSIC")
    for f in os.listdir(out) if os.path.isdir(out) else []:
        if f.endswith(".ogg") or f.endswith(".ogg.json"):
            os.remove(os.path.join(out, f))
    for i, (name, (chords, bar_len, style)) in enumerate(sorted(MUSIC.items())):
        wav = track(chords, bar_len, style, i + 1)
        dest = os.path.join(out, name + ".ogg")
        encode(wav, dest, 1)
        # Music streams in the background and is loaded only when it is about to play.
        settings(dest, background=True, preload=False)
    print("music:", len(MUSIC))


# ----------------------------------------------------------------------------------------------------
# radio: clip path -> texts of its versions. One text gives "<name>_01" unless the path is unnumbered.

MISC = {
    "autoFlyingHome": ["I'm hit bad. Heading home.", "Taking heavy damage, breaking off for base."],
    "flyingHome": ["Heading home."],
    "enemyPlaneAcquired": ["Bandit in my sights.", "Enemy plane locked."],
    "targetAcquired": ["Target acquired.", "I have the target."],
    "flyingReload": ["Going back to rearm."],
    "missionFailedDestroyed": ["Mayday, mayday! I'm going down!"],
    "readyForOrders": ["Ready for orders.", "Standing by for orders."],
    "letsDoIt": ["Let's do it!", "Here we go!"],
    "roger": ["Roger.", "Roger that.", "Copy. Wilco."],
    "enemyFightersApproaching": ["Enemy fighters approaching!"],
    "enemyBombersApproaching": ["Enemy bombers incoming!"],
    "enemyPlanesApproaching": ["Enemy planes approaching!"],
    "enemyHelicoptersApproaching": ["Enemy helicopters approaching!"],
    "enemyDronesApproaching": ["Enemy drones inbound!"],
    "pilotCopy": ["Copy that, leader. We're with you.", "Understood. Forming up on you."],
    "pilotCopySolo": ["Copy that. Going in alone."],
    "objectiveFulfilled": ["Objective complete.", "That objective is done."],
    "missionCompleteProtect": ["Good work. They're safe. Mission complete."],
    "missionCompleteAttack": ["All targets down. Mission complete."],
    "missionFailedProtect": ["We lost them. Mission failed."],
    "missionFailedBaseDestroyed": ["The base is lost. Mission failed."],
    "friendlyPlaneAttacked": ["A friendly is under attack!", "They're on one of ours!"],
    "playerAttacked": ["You're under fire, leader!", "Bandit on your tail!"],
    "protectTargetAttacked": ["Our target is under attack!"],
    "protectTargetNearFail": ["We're about to lose them! Hurry!"],
    "bombDropped": ["Bombs away!"],
    "rocketDropped": ["Rockets away!"],
    "flaresDepleted": ["Out of flares!"],
    "planePurchased": ["New plane on the line."],
    "planeRepaired": ["Plane is repaired and ready."],
    "planeUpgraded": ["Upgrade installed."],
    "bombsLoaded": ["Weapons loaded."],
    "pilotRecruited": ["New pilot reporting for duty."],
    "pilotAssignedToPlane": ["Pilot assigned."],
    "pilotTrained": ["Training complete."],
    "constructionCompleted": ["Construction complete."],
}

ORDERS = {
    "orders_intro": ["Listen up, squadron. Your orders."],
    "orders_intro_solo": ["Listen up, pilot. Your orders."],
    "orders_outro": ["Good luck out there."],
}

# Task lines after the orders: "destroy_" / "protect_" + equipment type.
EQUIPMENT = {
    "jetFighter": "jet fighters", "lightFighter": "light fighters", "attackPlane": "attack planes",
    "bomber": "bombers", "transportPlane": "transport planes", "radarPlane": "radar planes",
    "attackHeli": "attack helicopters", "transportHeli": "transport helicopters", "defenseHeli": "helicopters",
    "attackDrone": "attack drones", "observerDrone": "observer drones", "tank": "tanks",
    "static_aa": "anti-aircraft guns", "vehicle_aa": "anti-aircraft vehicles", "truck": "trucks",
    "convoyAmmo": "ammunition convoy", "convoyFuel": "fuel convoy", "convoyTanks": "tank convoy",
    "artillery": "artillery", "vehicle_aa_small": "anti-aircraft vehicles", "train": "train",
    "trainFuel": "fuel train", "trainAmmo": "ammunition train", "trainTanks": "tank train", "boat": "boats",
    "cutter": "cutters", "destroyer": "destroyer", "cruiser": "cruiser", "carrier": "carrier",
    "containerShip": "container ship", "navalDrone": "naval drones", "oilTankerShip": "oil tanker",
    "gasTankerShip": "gas tanker", "bridge": "bridge", "refinery": "refinery", "storage": "storage depot",
    "fuelTank": "fuel tanks", "factory": "ammunition factory", "airfield": "airfield", "townAA": "town defences",
    "headquaters": "headquarters", "coalMine": "coal mine", "ourBase": "our base", "windFarm": "wind farm",
    "seaWindFarm": "sea wind farm", "oilField": "oil field",
}
PROTECT = ["bomber", "transportPlane", "radarPlane", "transportHeli", "truck", "convoyAmmo", "convoyFuel",
           "convoyTanks", "train", "trainFuel", "trainAmmo", "trainTanks", "boat", "destroyer", "cruiser", "carrier",
           "containerShip", "oilTankerShip", "gasTankerShip", "bridge", "refinery", "storage", "fuelTank", "factory",
           "airfield", "ourBase", "windFarm", "oilField", "tank", "seaWindFarm"]

DESTROYED = {
    "bridgeDestroyed": "Bridge destroyed.", "buildingDestroyed": "Building destroyed.",
    "fuelTankDestroyed": "Fuel tank destroyed.", "storageBuildingDestroyed": "Storage destroyed.",
    "HQDestroyed": "Headquarters destroyed.", "hangarDestroyed": "Hangar destroyed.",
    "towerDestroyed": "Tower destroyed.", "mineShaftDestroyed": "Mine shaft destroyed.",
    "tentDestroyed": "Tent destroyed.", "targetDestroyed": "Target destroyed.", "bunkerDestroyed": "Bunker destroyed.",
    "oilFieldDestroyed": "Oil field destroyed.", "windFarmDestroyed": "Wind farm destroyed.",
    "seaWindFarmDestroyed": "Sea wind farm destroyed.", "wagonDestroyed": "Wagon destroyed.",
    "locomotiveDestroyed": "Locomotive destroyed.", "cisternDestroyed": "Tank car destroyed.",
    "truckDestroyed": "Truck destroyed.", "escortDestroyed": "Escort destroyed.", "tankDestroyed": "Tank destroyed.",
    "flakDestroyed": "Flak destroyed.", "vehicle_aaDestroyed": "Anti-aircraft vehicle destroyed.",
    "artilleryDestroyed": "Artillery destroyed.", "fighterDestroyed": "Fighter down.",
    "bomberDestroyed": "Bomber down.", "baloonDestroyed": "Balloon destroyed.", "boatDestroyed": "Boat destroyed.",
    "cutterDestroyed": "Cutter destroyed.", "destroyerDestroyed": "Destroyer sunk.",
    "cruiserDestroyed": "Cruiser sunk.", "carrierDestroyed": "Carrier sunk.", "shipDestroyed": "Ship sunk.",
    "planeDestroyed": "Plane down.", "tanksConvoyDestroyed": "Tank convoy destroyed.",
    "jetFighterDestroyed": "Jet fighter down.", "lightFighterDestroyed": "Light fighter down.",
    "attackPlaneDestroyed": "Attack plane down.", "attackDroneDestroyed": "Attack drone down.",
    "observerDroneDestroyed": "Observer drone down.", "attackHeliDestroyed": "Attack helicopter down.",
    "defenseHeliDestroyed": "Helicopter down.", "transportHeliDestroyed": "Transport helicopter down.",
    "radarPlaneDestroyed": "Radar plane down.", "transportPlaneDestroyed": "Transport plane down.",
    "containerShipDestroyed": "Container ship sunk.", "gasTankerShipDestroyed": "Gas tanker sunk.",
    "oilTankerShipDestroyed": "Oil tanker sunk.", "navalDroneDestroyed": "Naval drone destroyed.",
}

TUTORIAL = {
    "Tutorial_AA": "Welcome aboard, pilot. This is your first flight.",
    "Tutorial_AB": "Steer the plane to turn, climb and dive.",
    "Tutorial_AC": "Keep the enemy inside the sight and fire.",
    "Tutorial_AD": "Watch the markers. They show you where the targets are.",
    "Tutorial_AE": "Destroy the targets to complete the mission.",
    "Tutorial_BC": "This time you lead a wingman.",
    "Tutorial_BD": "Drop bombs on ground targets. The bomb sight shows where they fall.",
    "Tutorial_BE": "Use your flares when a missile is coming.",
}

INTRO = {
    "IntroUS": "Pilot, the enemy is pushing hard. Our air group needs a new leader. Report to the airfield.",
    "IntroEN": "Pilot, the island needs every wing we have. Take command of the squadron.",
    "IntroRUS": "Pilot, the front is moving. Lead our air group and hold the line.",
    "IntroGER": "Pilot, our squadron is yours now. Prepare for the first mission.",
    "IntroJAP": "Pilot, the fleet needs air cover. Lead the squadron to victory.",
}


def intro_texts():
    """The intro voices speak the intro texts the intro scene shows, when the language file has them."""
    texts = dict(INTRO)
    loc = os.path.join(RES, "Localization", "locEN.txt")
    if os.path.exists(loc):
        with open(loc, encoding="utf-8") as f:
            for line in f:
                key, sep, value = line.rstrip("\r\n").partition("=")
                name = key.strip()[2:]
                if sep and key.startswith("t_") and name in INTRO and value.strip():
                    texts[name] = value.strip()
    return {name: text.replace("^", " ") for name, text in texts.items()}


def tutorial_box_texts():
    """The tutorial's message boxes speak their own text: each box key of the language file
    ("t_Tutorial_BA", not the subtitles "t_Tutorial_AA_01") gets a clip named after the key."""
    texts = {}
    loc = os.path.join(RES, "Localization", "locEN.txt")
    if os.path.exists(loc):
        with open(loc, encoding="utf-8") as f:
            for line in f:
                key, sep, value = line.rstrip("\r\n").partition("=")
                key = key.strip()
                if sep and re.fullmatch(r"t_Tutorial_[A-Za-z0-9]+(_[A-Za-z]+)?", key) and value.strip():
                    texts[key] = value.strip().replace("^", " ")
    return texts


def radio_clips():
    """(path, texts, numbered, subtitled) for every clip."""
    clips = []
    for name, texts in MISC.items():
        clips.append(("Misc/" + name, texts, True, True))
    for name, texts in ORDERS.items():
        clips.append(("OrdersIntro/" + name, texts, True, True))
    for eq, what in EQUIPMENT.items():
        the = "" if eq == "ourBase" else "the "
        clips.append(("OrdersIntro/destroy_" + eq, ["Destroy %senemy %s." % (the, what) if eq != "ourBase" else
                                                    "Destroy the target."], True, True))
    for eq in PROTECT:
        what = EQUIPMENT[eq]
        clips.append(("OrdersIntro/protect_" + eq, ["Protect %s%s." % ("" if eq == "ourBase" else "our ", what)],
                      True, True))
    for name, text in DESTROYED.items():
        clips.append(("Destroyed/" + name, [text], False, False))
    for name, text in TUTORIAL.items():
        clips.append(("Tutorial/" + name, [text], True, True))
    for name, text in intro_texts().items():
        # The intro scene shows this text itself; a subtitle would show it twice.
        clips.append(("Intro/" + name, [text], False, False))
    # Last, so that the clips before them keep their seeds. The box shows the text: no subtitle.
    for key, text in tutorial_box_texts().items():
        clips.append(("Tutorial/" + key, [text], True, False))
    return clips


VOICES = ["en-us+m3", "en-gb+m1", "en-us+m7", "en+m2"]


def radio_voice(text, seed):
    rnd = random.Random(seed)
    raw = os.path.join(TMP, "speech_%d.wav" % seed)
    subprocess.check_call(["espeak-ng", "-v", VOICES[seed % len(VOICES)], "-s", str(rnd.randint(160, 180)),
                           "-p", str(rnd.randint(35, 55)), "-w", raw, text])
    voice = fx(raw, "rate", RATE, "channels", "1", "highpass", "350", "lowpass", "3000", "overdrive", "12",
               "compand", "0.02,0.2", "-60,-60,-30,-12,0,-6", "0", "-90", "0.05", "pad", "0.18", "0.2")
    length = float(subprocess.check_output(["soxi", "-D", voice]).decode().strip())
    hiss = synth(length, "pinknoise", effects=("bandpass", "1800", "1500h", "vol", "0.05"))
    squelch = synth(0.09, "whitenoise", effects=("bandpass", "2500", "1500h", "fade", "q", "0.005", "0.09", "0.04",
                                                 "vol", "0.35"))
    return mix(voice, hiss, squelch, delayed(squelch, max(length - 0.1, 0)))


def subtitle_key(path, version):
    name = path.split("/")[-1]
    return "t_%s_%s" % (name, "%02d" % version if version else "")


def make_radio(folders=None):
    """All clips, or only those of the given sub-folders ("Intro", "Misc" ...)."""
    out = os.path.join(RES, "RADIO", "EN")
    for sub in folders or ([] if not os.path.isdir(out) else os.listdir(out)):
        shutil.rmtree(os.path.join(out, sub), ignore_errors=True)
    seed = 0
    count = 0
    for path, texts, numbered, _ in radio_clips():
        if folders and path.split("/")[0] not in folders:
            seed += len(texts)
            continue
        for v, text in enumerate(texts, start=1):
            dest = os.path.join(out, path + ("_%02d" % v if numbered else "") + ".ogg")
            encode(radio_voice(text, seed), dest, 0)
            seed += 1
            count += 1
    print("radio clips:", count)


BEGIN = "// ---- radio subtitles, written by tools/make_audio.py; edit the texts there ----"
END = "// ---- end of radio subtitles ----"


def make_subtitles():
    lines = [BEGIN]
    for path, texts, numbered, subtitled in radio_clips():
        if not subtitled:
            continue
        for v, text in enumerate(texts, start=1):
            lines.append("%s=%s" % (subtitle_key(path, v if numbered else 0), text))
    lines.append(END)
    block = "\n".join(lines) + "\n"
    loc = os.path.join(RES, "Localization", "locEN.txt")
    if not os.path.exists(loc):
        print("no", loc, "- subtitles not written")
        return
    with open(loc, encoding="utf-8") as f:
        text = f.read()
    if BEGIN in text and END in text:
        head, rest = text.split(BEGIN, 1)
        # The block ends with its own line break; what follows the end marker stays as it was.
        tail = rest.split(END, 1)[1]
        tail = tail[1:] if tail.startswith("\n") else tail
        text = head + block + tail
    else:
        if text and not text.endswith("\n"):
            text += "\n"
        text += block
    with open(loc, "w", encoding="utf-8") as f:
        f.write(text)
    print("subtitles:", len(lines) - 2)


# ----------------------------------------------------------------------------------------------------
# templates that name the files above

PACKS = [
    # type, volumeMul, maxDist, pitch %, clips
    (1, "airplane_explosion", 1.0, 1500, 10, ["airplane_explosion_01", "airplane_explosion_02"]),
    (2, "airplane_explosion_ground", 1.0, 1500, 10, ["airplane_explosion_ground_01", "airplane_explosion_ground_02"]),
    (3, "gun_hit", 0.6, 300, 20, ["gun_hit_01", "gun_hit_02", "gun_hit_03"]),
    (4, "bomb_spawn", 0.8, 700, 6, ["bomb_spawn_01"]),
    (5, "rocket_launch", 0.8, 700, 10, ["rocket_launch_01", "rocket_launch_02"]),
    (6, "cannon20mm", 0.5, 700, 10, ["cannon20mm_01", "cannon20mm_02", "cannon20mm_03"]),
    (7, "waterBigExplosion", 1.0, 1500, 10, ["waterBigExplosion_01"]),
    (8, "waterSmallExplosion", 0.8, 700, 14, ["waterSmallExplosion_01"]),
    (9, "radarDetectedWarning", 0.5, 100000, 0, ["radarDetectedWarning_01"]),
    (10, "missileTargeted", 0.6, 100000, 0, ["missileTargeted_01"]),
    (11, "grad_launch", 1.0, 1200, 6, ["grad_launch_01"]),
    (12, "artillery_shoot", 1.0, 1200, 10, ["artillery_shoot_01", "artillery_shoot_02"]),
    (13, "drone_explosion", 0.9, 1000, 10, ["drone_explosion_01"]),
    (14, "targetAimedByRocket", 0.5, 100000, 0, ["targetAimedByRocket_01"]),
]

# Music lists: entries per type; every scene's music component carries the whole list, so whichever
# scene comes first gives the manager everything.
MUSIC_LIST = [
    # type, [(clip, first, loopsMin, loopsMax, volume)], finishFadeOutTime, finishSilenceTime
    (0, [("menu_A", True, 0, 0, 1.0), ("menu_B", False, 1, 2, 1.0), ("menu_C", False, 0, 1, 0.9)], 2, 3),
    (1, [("inbase_A", True, 0, 0, 1.0), ("menu_B", False, 1, 2, 1.0), ("inbase_C", False, 1, 2, 0.9)], 2, 3),
    (2, [("mission_A", True, 0, 0, 1.0), ("mission_B", False, 1, 2, 1.0), ("mission_C", False, 1, 2, 1.0),
         ("mission_D", False, 0, 1, 1.0)], 2, 3),
    (2, [("mission_C", True, 0, 0, 1.0), ("mission_B", False, 1, 3, 1.0), ("mission_D", False, 1, 2, 1.0)], 2, 3),
    (3, [("intro_A", True, 0, 0, 1.0)], 2, 3),
    (4, [("victory_A", True, 0, 0, 1.0)], 2, 3),
    (5, [("defeat_A", True, 0, 0, 1.0)], 2, 3),
    (6, [("multi_victory_A", True, 0, 0, 1.0)], 2, 3),
    (7, [("multi_defeat_A", True, 0, 0, 1.0)], 2, 3),
    (8, [("freeflight_A", True, 0, 0, 1.0), ("freeflight_B", False, 1, 3, 1.0)], 2, 3),
]
MUSIC_SCENES = {"menu": 0, "inbase": 1, "mission": 2, "intro": 3, "victory": 4, "defeat": 5,
                "multi_victory": 6, "multi_defeat": 7, "mission_freeFlight": 8}


def write_json(path, obj):
    import json
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def make_templates():
    children = [{"name": "Source", "components": [{"type": "AudioSource", "spatialBlend": 1, "minDistance": 25,
                                                  "maxDistance": 700, "rolloffMode": 1, "dopplerLevel": 0}]}]
    for value, name, mul, dist, pitch, clips in PACKS:
        children.append({"name": "SP_" + name, "components": [{
            "type": "SoundPack", "soundType": value, "volumeMul": mul, "maxDist": dist,
            "pitchVariationInPercent": pitch, "clip": ["SOUNDS/" + c for c in clips]}]})
    write_json(os.path.join(RES, "_PARAMETERS", "SoundManager.json"),
               {"name": "SoundManager", "components": [{"type": "SoundManager", "source": "Source"}],
                "children": children})

    cues = []
    for value, entries, fade, silence in MUSIC_LIST:
        cues.append({"type": value, "finishFadeOutTime": fade, "finishSilenceTime": silence,
                     "cues": [{"cue": "MUSIC/" + c, "first": first, "loopsMin": lo, "loopsMax": hi, "volume": vol}
                              for c, first, lo, hi, vol in entries]})
    for scene, value in MUSIC_SCENES.items():
        write_json(os.path.join(RES, "MUSIC", "Music_" + scene + ".json"),
                   {"name": "MusicManager", "components": [
                       {"type": "AudioSource", "spatialBlend": 0, "volume": 0},
                       {"type": "MusicManager2", "musicType": value, "fadeInTime": 2, "fadeOutTime": 2,
                        "cues": cues}]})

    for name, size in (("RadioMission", 0.05), ("RadioBase", 0.04)):
        def text(node, color, offset):
            return {"name": node, "position": [offset, -offset, 0.01 if offset else 0], "components": [
                {"type": "TextMesh", "text": "", "anchor": 7, "alignment": 1, "characterSize": size,
                 "fontSize": 48, "color": color}]}
        write_json(os.path.join(RES, "_PARAMETERS", name + ".json"),
                   {"name": "____RADIO____", "components": [
                       {"type": "AudioSource", "spatialBlend": 0, "volume": 0.8},
                       {"type": "Radio", "showSubtitles": True, "subtitles": ["Subtitle", "SubtitleShadow"]}],
                    "children": [text("Subtitle", [1, 1, 1, 1], 0), text("SubtitleShadow", [0, 0, 0, 0.7], 0.01)]})
    print("templates written")


def main():
    global TMP
    what = sys.argv[1:] or ["sounds", "interface", "music", "radio", "subtitles", "templates"]
    if any(w in what for w in ("sounds", "interface", "music", "radio")):
        ensure_tools()
    TMP = tempfile.mkdtemp(prefix="zel_audio_")
    try:
        if "sounds" in what:
            make_sounds()
        if "interface" in what:
            make_interface_sounds()
        if "music" in what:
            make_music()
        if "radio" in what:
            folders = [w for w in what if w[:1].isupper()]
            make_radio(folders or None)
        if "subtitles" in what:
            make_subtitles()
        if "templates" in what:
            make_templates()
    finally:
        shutil.rmtree(TMP, ignore_errors=True)


if __name__ == "__main__":
    main()
