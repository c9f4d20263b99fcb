#!/usr/bin/env python3
"""Renders every screen of the patrol mode, and the other modes' scenes, into a folder.

Plays the game through its automation line protocol (docs/automation.md) with the window drawing
offscreen, the way a player would: taps the menu buttons, sweeps a finger from the road onto a
car, holds it for the scan, pulls the car over, checks the licence, writes the fine, and so on.
Every step that reaches a screen writes `<folder>/<size>/<screen>.png`.

    tools/screenshots.py [--build build/release] [--out screenshots] [--sizes 1280x720,720x1280]
                         [--only patrol-day,lock,...]

A screen that cannot be reached (its button never shows) is reported and skipped, so the script
always finishes; the exit status is 1 when any screen was missed.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import mode_screens  # the stop-and-search and speed-scan levels, step by step

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


class Game:
    def __init__(self, binary, width, height, data_dir, prefs=None):
        env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
                   SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen(
            [binary, "--script", "-", "--window", "--width", str(width), "--height", str(height),
             "--data-dir", data_dir, "--seed", "3",
             # The full picture a GPU draws by default (a software renderer leaves these off).
             "--shadows", "on", "--msaa", "4"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
        self.width, self.height = width, height
        if prefs:
            self.send({"cmd": "setPrefs", "values": prefs})

    def send(self, request):
        self.proc.stdin.write(json.dumps(request) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the game ended while answering %s" % request)
        return json.loads(line)

    def step(self, frames):
        return self.send({"cmd": "step", "frames": frames})

    def wait_active(self, path, frames=900, active=True):
        return self.send({"cmd": "waitFor", "path": path, "active": active, "maxFrames": frames}).get("ok", False)

    def click(self, path):
        return self.send({"cmd": "click", "path": path}).get("ok", False)

    def pointer(self, action, frames=1, **where):
        request = {"cmd": "pointer", "action": action, "frames": frames}
        request.update(where)
        return self.send(request)

    def find(self, **query):
        answer = self.send(dict({"cmd": "find", "activeOnly": True}, **query))
        return answer.get("objects", []) if answer.get("ok") else []

    def get(self, field, **where):
        answer = self.send(dict({"cmd": "get", "field": field}, **where))
        return answer.get("value") if answer.get("ok") else None

    def shot(self, path):
        self.step(2)
        return self.send({"cmd": "screenshot", "path": path}).get("ok", False)

    def close(self):
        try:
            self.send({"cmd": "quit"})
        except RuntimeError:
            pass
        self.proc.wait(timeout=60)


def start(binary, w, h, level=0, cash=0):
    data = tempfile.mkdtemp(prefix="kw-shots-")
    game = Game(binary, w, h, data, {"currentLevelPref": level, "fakeLevelPref": level, "cashPref": cash})
    game.send({"cmd": "waitFor", "scene": "GamePlay", "maxFrames": 3000})
    game.wait_active("HUD/LoadingPanel", 1200, active=False)
    game.step(30)
    return game


def lock_on_car(game):
    """Sweeps a finger from the road onto the nearest car ahead and holds it there."""
    player = game.find(tag="Player")
    pz = game.get("position", objectId=player[0]["objectId"])[2] if player else 0
    best = None
    for _ in range(80):
        for car in game.find(tag="TrafficCar"):
            pos = game.get("position", objectId=car["objectId"])
            if pos and 8 < pos[2] - pz < 90 and (best is None or pos[2] < best[1][2]):
                best = (car, pos)
        if best:
            break
        game.step(15)
    if not best:
        return False
    game.pointer("down", 2, x=game.width // 2, y=int(game.height * 0.8))
    game.pointer("move", 6, objectId=best[0]["objectId"])
    game.pointer("move", 20, objectId=best[0]["objectId"])
    return True


def patrol_run(binary, w, h, out, only, missed):
    def want(name):
        return not only or name in only

    def save(game, name):
        if want(name):
            if not game.shot(os.path.join(out, name + ".png")):
                missed.append(name)

    game = start(binary, w, h, 0, 5000)
    save(game, "menu")
    if want("garage") and game.click("HUD/MainMenu/GarageButton"):
        game.step(40)
        save(game, "garage")
        for tab in game.find(name="SirenTab") + game.find(name="SirensTab"):
            game.click(tab["path"])
            game.step(20)
            save(game, "garage-sirens")
        game.click("HUD/Garage/CloseButton")
        game.step(30)
    if want("free-cash") and game.click("HUD/MainMenu/FreeCashButton"):
        game.step(40)
        save(game, "free-cash")
        game.click("HUD/GetCashPanel/Box/NoThanksButton")
        game.step(30)
    if want("settings") and game.click("HUD/MainMenu/SettingsButton"):
        game.step(40)
        save(game, "settings")
        game.click("HUD/SettingsPanel/Box/CloseButton")
        game.step(30)
    game.click("HUD/MainMenu/PlayButton")
    game.step(200)
    save(game, "patrol-day")
    if lock_on_car(game):
        save(game, "lock")
        game.wait_active("HUD/ScanPanel", 600)
        game.step(40)
        save(game, "scan-card")
        game.pointer("up", 2)
        if game.wait_active("HUD/ScanPanel/Buttons/PAButton", 200) and game.click("HUD/ScanPanel/Buttons/PAButton"):
            game.step(20)
            save(game, "pa-shout")
        if game.wait_active("HUD/ScanPanel/Buttons/PullOverButton", 600):
            game.click("HUD/ScanPanel/Buttons/PullOverButton")
            game.wait_active("HUD/ActionPanel", 900)
            game.step(60)
            save(game, "pull-over")
            if game.click("HUD/ActionPanel/Buttons/LicenseButton"):
                game.wait_active("HUD/LicensePanel", 300)
                game.step(40)
                save(game, "licence")
                game.click("HUD/LicensePanel/ButtonsFirst/ApproveButton")
                game.step(60)
            if game.wait_active("HUD/ActionPanel/Buttons/FineButton", 300) and game.click("HUD/ActionPanel/Buttons/FineButton"):
                game.wait_active("HUD/FinePanel", 300)
                game.step(60)
                save(game, "fine")
                game.click("HUD/FinePanel/Simple/CollectButton")
                game.step(120)
            elif game.click("HUD/ActionPanel/Buttons/ArrestButton"):
                game.step(60)
                save(game, "action")
    else:
        missed.append("lock")
    game.close()


def level_run(binary, w, h, out, level, name, only, missed, chase=False):
    if only and not any(n.startswith(name) for n in only):
        return
    game = start(binary, w, h, level)
    game.click("HUD/MainMenu/PlayButton")
    game.step(240)
    if not game.shot(os.path.join(out, name + ".png")):
        missed.append(name)
    if chase:
        if game.wait_active("HUD/Gameplay/ChaseButton", 3600):
            game.click("HUD/Gameplay/ChaseButton")
            game.step(150)
            game.shot(os.path.join(out, name + "-cockpit.png"))
            game.step(400)
            game.shot(os.path.join(out, name + "-outside.png"))
        else:
            missed.append(name + "-cockpit")
    game.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--out", default=os.path.join(ROOT, "screenshots"))
    parser.add_argument("--sizes", default="1280x720,720x1280")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    binary = os.path.join(args.build, "kerbwatch")
    only = set(filter(None, args.only.split(",")))
    missed = []
    for size in args.sizes.split(","):
        w, h = (int(v) for v in size.split("x"))
        out = os.path.join(args.out, size)
        os.makedirs(out, exist_ok=True)
        patrol_run(binary, w, h, out, only, missed)
        level_run(binary, w, h, out, 2, "patrol-night", only, missed)
        level_run(binary, w, h, out, 3, "patrol-desert", only, missed)
        level_run(binary, w, h, out, 4, "chase", only, missed, chase=True)
        mode_screens.run_all(Game, binary, w, h, out, only, missed)
        print("wrote", out)
    if missed:
        print("not reached:", ", ".join(missed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
