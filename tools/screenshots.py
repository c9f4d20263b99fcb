#!/usr/bin/env python3
"""Renders every screen of the patrol mode, and the other modes' scenes, into a folder.

Plays the game through its automation line protocol (docs/automation.md) with the window drawing
offscreen, the way a player would: taps the menu buttons, sweeps a finger over the road until
the lock frame shows round a car, holds it for the scan, pulls the car over and arrests the
driver to end the first day; on a later day checks a licence and writes a fine, and so on.
Every step that reaches a screen writes `<folder>/<size>/<screen>.png`:

    patrol   menu garage garage-sirens free-cash settings patrol-day lock scan-card pa-shout
             pull-over licence fine action car-offer rating level-complete patrol-night
             patrol-night-pullover patrol-desert
             chase chase-ad chase-cockpit chase-outside no-internet
    others   ss-1 .. ss-7, ss-stage (stop-and-search), cs-1 .. cs-6, cs-garage (speed-scan): every
             step of each level; story-1 .. story-3 (the story films and decisions), named as
             tools/mode_screens.py says

    tools/screenshots.py [--build build/release] [--out screenshots] [--sizes 1280x720,720x1280]
                         [--only patrol-day,lock,...] [--lamps pixel|pools|auto]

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
# More window options for every game this script starts (--lamps).
EXTRA_ARGS = []
ROOT = os.path.dirname(HERE)


class Game:
    def __init__(self, binary, width, height, data_dir, prefs=None):
        env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"),
                   SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen(
            [binary, "--script", "-", "--window", "--width", str(width), "--height", str(height),
             "--data-dir", data_dir, "--seed", "3",
             # The full picture a GPU draws by default (a software renderer leaves these off).
             "--shadows", "on", "--msaa", "4"] + EXTRA_ARGS,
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
        # A lift without a place lifts the finger where it last was.
        if "x" in where:
            self.finger = (where["x"], where["y"])
        elif action == "up" and getattr(self, "finger", None):
            where = {"x": self.finger[0], "y": self.finger[1]}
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


# Where each screen's level sits in the catalogue (assets/catalogue.json): the modes take turns,
# so a patrol level's place is not its own number.
PATROL_DAY, PATROL_NIGHT, PATROL_DESERT, PATROL_CHASE = 0, 5, 8, 10
PATROL_SECOND = 1  # past the first lesson, where the internet check is not held back
PATROL_LATER_DAY = 18  # a day in town once the licence check has opened


def start(binary, w, h, level=0, cash=0):
    data = tempfile.mkdtemp(prefix="kw-shots-")
    game = Game(binary, w, h, data, {"currentLevelPref": level, "fakeLevelPref": level, "cashPref": cash})
    game.send({"cmd": "waitFor", "scene": "GamePlay", "maxFrames": 3000})
    game.wait_active("HUD/LoadingPanel", 1200, active=False)
    game.step(30)
    return game


def watch_ad(game):
    """Sits through a full-screen ad to its end and closes it, as a player earning its reward."""
    for _ in range(120):
        answer = game.send({"cmd": "ad"})
        ad = answer.get("ad") or {}
        if not answer.get("onScreen"):
            return False
        if ad.get("closable") and ad.get("secondsLeft", 1) <= 0:
            game.send({"cmd": "adClose"})
            game.step(10)
            return True
        game.step(15)
    game.send({"cmd": "adClose"})
    return True


def locked(game):
    """Whether the lock frame shows round a car, as the player sees it."""
    return bool(game.get("shown", path="PlateCanvas/LockReticle", component="LockReticle"))


def lock_on_car(game):
    """Presses the road and sweeps the finger slowly from side to side, nodding a little so near
    and far cars cross the beam, until the lock frame shows round a car; then holds still there."""
    x0, y0 = game.width // 2, int(game.height * 0.55)
    reach = min(320, game.width // 2 - 20)
    side, nod, side_dir, nod_dir = 0, 0, 1, 1
    game.pointer("down", 2, x=x0, y=y0)
    for step in range(1500):
        side += side_dir * 5
        if abs(side) > reach:
            side_dir = -side_dir
        nod += nod_dir
        if nod > 90 or nod < 0:
            nod_dir = -nod_dir
        game.pointer("move", 1, x=x0 + side, y=y0 + nod)
        if step % 6 == 5 and locked(game):
            game.pointer("move", 20, x=x0 + side, y=y0 + nod)
            return True
    game.pointer("up", 2, x=x0 + side, y=y0 + nod)
    return False


def pull_over(game, save=None):
    """Locks on a car, waits for its scan card and pulls the car over; True once the driver's
    action panel shows. `save(name)` is called at the lock, the scan card and the PA shout."""
    save = save or (lambda name: None)
    if not lock_on_car(game):
        return False
    save("lock")
    if not game.wait_active("HUD/ScanPanel", 600):
        game.pointer("up", 2)
        return False
    game.step(40)
    save("scan-card")
    game.pointer("up", 2)
    if not game.wait_active("HUD/ScanPanel/Buttons/PullOverButton", 600):
        return False
    game.click("HUD/ScanPanel/Buttons/PullOverButton")
    # A stubborn driver only stops after a warning or two over the loudspeaker: the warn button
    # takes the pull-over's place, and each warning shows the shout while the button waits.
    shouted = False
    for _ in range(5):
        if game.wait_active("HUD/ActionPanel", 100):
            return True
        if game.click("HUD/ScanPanel/Buttons/PAButton") and not shouted:
            game.step(20)
            save("pa-shout")
            shouted = True
    return game.wait_active("HUD/ActionPanel", 900)


def patrol_run(binary, w, h, out, only, missed):
    def want(name):
        return not only or name in only

    def save(game, name):
        if want(name):
            if not game.shot(os.path.join(out, name + ".png")):
                missed.append(name)

    def save_when(game, path, name, wait=900, settle=60):
        """Saves the screen once `path` shows and has settled; a screen that never shows is missed."""
        if not game.wait_active(path, wait):
            missed.append(name)
            return False
        game.step(settle)
        save(game, name)
        return True

    patrol_screens = {"menu", "garage", "garage-sirens", "free-cash", "settings", "patrol-day", "lock", "scan-card",
                      "pull-over", "action", "car-offer", "level-complete", "licence", "fine"}
    if only and not (patrol_screens & only):
        return
    game = start(binary, w, h, PATROL_DAY, 5000)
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
    # The first day's lesson: scan a car, pull it over and arrest the driver, which fills the
    # day's bar; the level ends with the new car on offer, then the level's score.
    if not pull_over(game, lambda name: save(game, name)):
        missed.append("pull-over")
        game.close()
        return
    game.step(60)
    save(game, "pull-over")
    if game.click("HUD/ActionPanel/Buttons/ArrestButton"):
        game.step(45)
        save(game, "action")
    else:
        missed.append("action")
    # The offer shows under the level end's fade, which clears in about three seconds.
    if save_when(game, "HUD/CarOffer", "car-offer", 1800, settle=240):
        game.click("HUD/CarOffer/NoThanksButton")
    if game.wait_active("HUD/LevelComplete", 900):
        game.step(60)
        watch_ad(game)  # the level's end may bring an interstitial over its score
    # The first level's end asks for a rating over the score: saved, then answered with five
    # stars as a pleased player would, which uncovers the score's dial.
    rate = "HUD/LevelComplete/RateUs/RatePanel"
    if game.wait_active(rate, 240):
        game.step(30)
        save(game, "rating")
        game.click(rate + "/Box/Star5")
        game.step(60)
    save_when(game, "HUD/LevelComplete", "level-complete", settle=150)
    game.close()

    # The licence check opens after the first few levels: a later day shows it and the fine.
    if only and not ({"licence", "fine"} & only):
        return
    game = start(binary, w, h, PATROL_LATER_DAY, 5000)
    game.click("HUD/MainMenu/PlayButton")
    game.step(200)
    for _ in range(3):
        if pull_over(game):
            break
        game.step(120)
    else:
        missed.extend(["licence", "fine"])
        game.close()
        return
    game.step(60)
    game.click("HUD/ActionPanel/Buttons/LicenseButton")
    if save_when(game, "HUD/LicensePanel", "licence", 300, 40):
        game.click("HUD/LicensePanel/ButtonsFirst/ApproveButton")
        game.step(60)
    # A licence that looks fine sends the driver on; the next car gets the fine.
    if not game.wait_active("HUD/ActionPanel/Buttons/FineButton", 120):
        game.step(240)
        pull_over(game)
        game.step(60)
    game.click("HUD/ActionPanel/Buttons/FineButton")
    save_when(game, "HUD/FinePanel", "fine", 300)
    game.close()


def pa_shout_run(binary, w, h, out, only, missed):
    """The loudspeaker's shout: on a later day a stubborn driver (a bad car always, an average one
    sometimes) only stops after a warning. Pulls cars over one after another, letting each driver
    who stopped at once go on, until one needs the warning."""
    if only and "pa-shout" not in only:
        return
    game = start(binary, w, h, PATROL_LATER_DAY, 5000)
    game.click("HUD/MainMenu/PlayButton")
    game.step(200)
    shouted = []

    def save(name):
        if name == "pa-shout" and game.shot(os.path.join(out, name + ".png")):
            shouted.append(name)

    for _ in range(8):
        stopped = pull_over(game, save)
        if shouted:
            break
        if stopped:
            game.step(40)
            game.click("HUD/ActionPanel/Buttons/ReleaseButton")
        game.step(240)
    if not shouted:
        missed.append("pa-shout")
    game.close()


def no_internet_run(binary, w, h, out, only, missed):
    """The internet check's card over the patrol, once the connection goes."""
    if only and "no-internet" not in only:
        return
    game = start(binary, w, h, PATROL_SECOND)
    game.send({"cmd": "internet", "online": False})
    panel = None
    for _ in range(40):
        panel = game.find(name="NoInternetPanel")
        if panel:
            break
        game.step(30)
    if panel:
        game.step(30)
        if not game.shot(os.path.join(out, "no-internet.png")):
            missed.append("no-internet")
    else:
        missed.append("no-internet")
    game.close()


def level_run(binary, w, h, out, level, name, only, missed, chase=False, pull=False):
    if only and not any(n.startswith(name) for n in only):
        return
    game = start(binary, w, h, level)
    game.click("HUD/MainMenu/PlayButton")
    game.step(240)
    if not game.shot(os.path.join(out, name + ".png")):
        missed.append(name)
    # At night the pulled-over car stands in the patrol car's head lights and siren glow.
    if pull and (not only or name + "-pullover" in only):
        for _ in range(3):
            if pull_over(game):
                game.step(60)
                game.shot(os.path.join(out, name + "-pullover.png"))
                break
            game.step(120)
        else:
            missed.append(name + "-pullover")
    if chase:
        if game.wait_active("HUD/Gameplay/ChaseButton", 3600):
            game.click("HUD/Gameplay/ChaseButton")
            game.step(5)
            if game.send({"cmd": "ad"}).get("onScreen"):
                game.step(60)
                game.shot(os.path.join(out, name + "-ad.png"))  # the rewarded ad, counting down
            else:
                missed.append(name + "-ad")
            # The chase is a rewarded ad's prize: sit through it and close it as a player does.
            watch_ad(game)
            game.step(150)
            game.shot(os.path.join(out, name + "-cockpit.png"))
            # Keeping to its lane, the patrol car gains on the runaway until it draws level; the
            # catch is then seen from outside: the runaway on its roof, the officer and the driver.
            caught = game.send({"cmd": "waitFor", "log": "ChaseLevelEnd", "maxFrames": 12000}).get("ok", False)
            if caught:
                game.step(240)
                game.shot(os.path.join(out, name + "-outside.png"))
            else:
                missed.append(name + "-outside")
        else:
            missed.append(name + "-cockpit")
    game.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--out", default=os.path.join(ROOT, "screenshots"))
    parser.add_argument("--sizes", default="1280x720,720x1280")
    parser.add_argument("--only", default="")
    parser.add_argument("--lamps", default="", help="night lamps: pixel, pools or auto (the game's --lamps)")
    args = parser.parse_args()
    if args.lamps:
        EXTRA_ARGS.extend(["--lamps", args.lamps])
    binary = os.path.join(args.build, "kerbwatch")
    only = set(filter(None, args.only.split(",")))
    missed = []
    for size in args.sizes.split(","):
        w, h = (int(v) for v in size.split("x"))
        out = os.path.join(args.out, size)
        os.makedirs(out, exist_ok=True)
        patrol_run(binary, w, h, out, only, missed)
        pa_shout_run(binary, w, h, out, only, missed)
        level_run(binary, w, h, out, PATROL_NIGHT, "patrol-night", only, missed, pull=True)
        level_run(binary, w, h, out, PATROL_DESERT, "patrol-desert", only, missed)
        level_run(binary, w, h, out, PATROL_CHASE, "chase", only, missed, chase=True)
        no_internet_run(binary, w, h, out, only, missed)
        mode_screens.run_all(Game, binary, w, h, out, only, missed)
        print("wrote", out)
    if missed:
        print("not reached:", ", ".join(missed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
