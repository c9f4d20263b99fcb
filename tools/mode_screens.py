"""The stop-and-search and speed-scan screens for tools/screenshots.py.

Each level is played in the window from its tap to play to its level-complete (or fail) panel
through the automation protocol, as a player would: the camera slider dragged to each view, the
licence, trunk, items, search, wires and crosshair touched where they show, the verdict chosen by
what was seen; on the road the joystick swings the scanner onto a car until its speed shows, the
pull-over or the spike is pressed and the record judged. Every step writes
`<folder>/<size>/<mode>-<level>-<step>.png`; a step that is not reached is reported as missed.

Run through tools/screenshots.py, e.g. `tools/screenshots.py --only ss-1,cs-2,ss-stage,cs-garage`
(names: ss-1 .. ss-7, ss-stage, cs-1 .. cs-6, cs-garage, story-1 .. story-3; a name selects every
step of that run). The story missions are watched through their films, each decision answered the
other way once (its consequence or fail scene shown) and then the way that moves on.
"""
import math
import os
import tempfile

# Where the catalogue puts each mode's levels (assets/catalogue.json), in the modes' own order.
STOP_SEARCH_LEVELS = [2, 6, 11, 16, 19, 21, 23]
SPEED_SCAN_LEVELS = [3, 7, 12, 17, 20, 22]
STORY_LEVELS = [4, 9, 14]

SS_LEVELS = "StopSearchLevels/Level"


def start_mode(Game, binary, w, h, level, scene, cash=0):
    data = tempfile.mkdtemp(prefix="kw-modes-")
    game = Game(binary, w, h, data, {"currentLevelPref": level, "fakeLevelPref": level, "cashPref": cash})
    game.send({"cmd": "waitFor", "scene": scene, "maxFrames": 3000})
    game.wait_active("HUD/LoadingPanel", 1200, active=False)
    game.step(30)
    return game


class Shots:
    """Names and writes one run's pictures; remembers what was asked for and not written."""

    def __init__(self, game, out, prefix, missed):
        self.game, self.out, self.prefix, self.missed = game, out, prefix, missed

    def __call__(self, step):
        name = "%s-%s" % (self.prefix, step)
        if not self.game.shot(os.path.join(self.out, name + ".png")):
            self.missed.append(name)


def active(game, path):
    return game.get("active", path=path) is True


def screen_point(game, path):
    p = game.get("screenPoint", path=path)
    if not p or not (0 <= p[0] <= game.width and 0 <= p[1] <= game.height):
        return None
    return p


def tap_at(game, x, y):
    game.pointer("down", 2, x=x, y=y)
    game.pointer("up", 2, x=x, y=y)


def tap_scene(game, path):
    p = screen_point(game, path)
    if p:
        tap_at(game, p[0], p[1])
    return p is not None


def close_ad(game):
    """Watches a full-screen ad to its reward and closes it; false when none is on screen."""
    ad = game.send({"cmd": "ad"})
    if not ad.get("onScreen"):
        return False
    for _ in range(120):
        ad = game.send({"cmd": "ad"})
        if not ad.get("onScreen"):
            return True
        shown = ad.get("ad", {})
        if shown.get("rewardEarned") or shown.get("secondsLeft", 1) <= 0:
            game.send({"cmd": "adClose"})
            game.step(2)
            return True
        game.step(15)
    return True


def watch_rewarded(game):
    for _ in range(60):
        if close_ad(game):
            return True
        game.step(10)
    return False


def finish_level(game, shot):
    """The level-complete panel: its picture, then the plain reward and the next level's start."""
    if not game.wait_active("HUD/LevelComplete", 900):
        return False
    for _ in range(12):  # the panel's interstitial may come first
        game.step(10)
        close_ad(game)
    shot("complete")
    if active(game, "HUD/LevelComplete/RateUs/RatePanel"):
        game.click("HUD/LevelComplete/RateUs/RatePanel/Box/Star5")
        game.step(40)
    game.wait_active("HUD/LevelComplete/NoThanksButton", 400)
    game.click("HUD/LevelComplete/NoThanksButton")
    game.step(30)
    close_ad(game)
    return True


# ---- stop-and-search ----

def slide_to(game, value):
    rect = game.get("screenRect", path="HUD/CameraSlider/Slider")
    now = game.get("value", path="HUD/CameraSlider/Slider")
    if not rect or now is None:
        return
    # The press lands on the handle a little inside the bar: at the very end it can miss it.
    x0, y = rect[0] + rect[2] * min(0.97, max(0.03, now)), rect[1] + rect[3] / 2
    x1 = rect[0] + rect[2] * value
    game.pointer("down", 1, x=x0, y=y)
    steps = max(1, int(abs(x1 - x0) / 12))
    for i in range(1, steps + 1):
        game.pointer("move", 1, x=x0 + (x1 - x0) * i / steps, y=y)
    game.pointer("up", 1, x=x1, y=y)
    game.step(40)  # the camera settles and the card slides in


def colour_name(c):
    r, g, b = c[0], c[1], c[2]
    if g > r and g > b:
        return "Green"
    if r > 0.8 and g > 0.6 and b < 0.4:
        return "Yellow"
    return "Purple"


def ss_level_path(game):
    for i in range(16):
        if active(game, SS_LEVELS + str(i)):
            return SS_LEVELS + str(i)
    return None


def ss_search(game, level, shot):
    """Sweeps the scanner over the driver in rows until both finds show."""
    scanner = level + "/SearchSet/SearchRig/Scanner"
    cx, cy = game.width / 2, game.height / 2
    f = [cx, cy]
    game.pointer("down", 1, x=f[0], y=f[1])
    dx, dy, still, shots = 1, 1, 0, 0

    def found():
        return (game.get("sprite", path="HUD/SearchPanel/GunMark") == "GunIcon"
                and game.get("sprite", path="HUD/SearchPanel/KnifeMark") == "KnifeIcon")

    for _ in range(3000):
        if not active(game, "HUD/SearchPanel") or found():
            break
        fill = game.get("fill", path="HUD/SearchPanel/Meter/Fill") or 0
        if fill > 0:
            for _ in range(200):
                game.pointer("move", 1, x=f[0], y=f[1])
                fill = game.get("fill", path="HUD/SearchPanel/Meter/Fill") or 0
                if fill > 0.5 and shots == 0:
                    shots = 1
                    shot("search-meter")
                if fill <= 0:
                    break
            game.step(40)
            if shots == 1:
                shots = 2
                shot("search-find")
            continue
        before = screen_point(game, scanner)
        f[0] += dx * 6
        game.pointer("move", 1, x=f[0], y=f[1])
        after = screen_point(game, scanner)
        still = still + 1 if before and after and abs(after[0] - before[0]) < 0.5 else 0
        if still >= 3:
            still, dx = 0, -dx
            y0 = screen_point(game, scanner)
            f[1] += dy * 25
            game.pointer("move", 1, x=f[0], y=f[1])
            y1 = screen_point(game, scanner)
            if y0 and y1 and abs(y1[1] - y0[1]) < 0.5:
                dy = -dy
        if not (40 < f[0] < game.width - 40 and 40 < f[1] < game.height - 40):
            game.pointer("up", 1, x=f[0], y=f[1])
            f = [cx, cy]
            game.pointer("down", 1, x=f[0], y=f[1])
    game.pointer("up", 1, x=f[0], y=f[1])
    game.step(30)
    shot("search-done")


def ss_defuse(game, level, shot):
    order = []
    for k in range(3):
        c = game.get("color", path="HUD/BombPanel/ColorInstruction/Color%d" % k)
        if not c:
            return False
        order.append(colour_name(c))
    shot("bomb")
    for i, colour in enumerate(order):
        tap_scene(game, level + "/BombSet/Bomb/Wire" + colour)
        game.step(20)
        if i == 0:
            shot("bomb-cut")
    game.step(8)
    shot("bomb-defused")
    game.step(60)
    return True


def ss_aim(game, level, shot):
    aim, gunman = level + "/ShootOut/AimFrame/Crosshair", level + "/ShootOut/Van/Robber_2"
    if not game.wait_active(aim, 300):
        return
    game.step(30)
    shot("shootout")
    f = [game.width / 2, game.height * 0.55]
    game.pointer("down", 1, x=f[0], y=f[1])
    d, shots = 1, 0
    for _ in range(1200):
        fill = game.get("fill", path="HUD/ShootPanel/AimMeter/Fill") or 0
        if not active(game, aim) or fill >= 1:
            break
        a, g = screen_point(game, aim), screen_point(game, gunman)
        if not a or not g:
            break
        gap = g[0] - a[0]
        if abs(gap) < 6 or fill > 0:
            game.pointer("move", 1, x=f[0], y=f[1])
            if fill > 0.5 and not shots:
                shots = 1
                shot("aim")
            continue
        f[0] += d * 4
        game.pointer("move", 1, x=f[0], y=f[1])
        a2 = screen_point(game, aim)
        if a2 and abs(g[0] - a2[0]) > abs(gap):
            d = -d
    game.pointer("up", 1, x=f[0], y=f[1])
    game.step(70)  # the camera goes over the officer's shoulder; she raises her gun
    shot("officer-aims")
    game.step(58)  # two seconds after the aim: the shot
    shot("fire")
    game.step(60)


def check_card(game, shot, slider, view, item, checked):
    """Slides the camera to a view and touches one item of the licence card there."""
    slide_to(game, slider)
    shot(view)
    if not game.click("HUD/LicensePanel/LicenseCard/" + item):
        return False
    game.step(6)
    shot(checked)
    return True


def ss_run(Game, binary, w, h, out, k, missed):
    """Plays the stop-and-search level k (1-7) from its menu to its end panel."""
    game = start_mode(Game, binary, w, h, STOP_SEARCH_LEVELS[k - 1], "KerbwatchSS")
    shot = Shots(game, out, "ss-%d" % k, missed)
    level = ss_level_path(game)
    shot("menu")
    if not level or not game.click("HUD/TapToPlay"):
        missed.append("ss-%d-play" % k)
        game.close()
        return
    game.step(70)
    shot("approach")
    failed_once = False
    seen = {"photo": False, "trunk": False, "items": False, "id": False}
    wrong_id = weapon = searched = False
    for _ in range(200):
        close_ad(game)
        if active(game, "HUD/LevelComplete"):
            finish_level(game, shot)
            break
        if active(game, "HUD/OfficerOffer"):
            game.step(30)
            shot("offer")
            game.click("HUD/OfficerOffer/NoThanksButton")
            game.step(30)
            continue
        unlock = [i for i in range(8) if active(game, "HUD/NewUnlockPanel%d" % i)]
        if unlock:
            game.step(30)
            shot("new-unlock")
            game.click("HUD/NewUnlockPanel%d/NextButton" % unlock[0])
            game.step(30)
            continue
        if active(game, "HUD/LevelFailPanel"):
            game.step(40)
            shot("fail")
            failed_once = True
            game.wait_active("HUD/LevelFailPanel/RetryButton", 300)
            game.click("HUD/LevelFailPanel/RetryButton")
            game.wait_active("HUD/TapToPlay", 900)
            game.step(60)
            shot("retry")
            game.click("HUD/TapToPlay")
            game.step(70)
            seen = dict.fromkeys(seen, False)
            wrong_id = weapon = searched = False
            continue
        if active(game, "HUD/ShootPanel"):
            ss_aim(game, level, shot)
            continue
        if active(game, "HUD/SearchPanel"):
            game.step(80)  # the driver steps out and stands for the search
            shot("search")
            ss_search(game, level, shot)
            searched = weapon = True
            continue
        if active(game, "HUD/BombPanel/ColorInstruction"):
            if ss_defuse(game, level, shot):
                weapon = True
            continue
        if active(game, "HUD/SearchButton"):
            shot("search-button")
            game.click("HUD/SearchButton")
            game.step(30)
            continue
        if active(game, "HUD/ArrestButton") and active(game, "HUD/ReleaseButton"):
            game.step(20)
            shot("verdict")
            release_open = game.get("interactable", path="HUD/ReleaseButton")
            if not release_open or weapon:
                arrest = True
            elif wrong_id:
                arrest = failed_once or searched
            else:
                arrest = False
            game.click("HUD/ArrestButton" if arrest else "HUD/ReleaseButton")
            game.step(45)
            shot("arrest" if arrest else "release")
            game.step(60)
            continue
        if seen["trunk"] and not seen["items"]:
            seen["items"] = True
            game.step(20)
            shot("trunk-open")
            i = 0
            while game.find(path=level + "/Car/TrunkProps/Item%d" % i):
                tap_scene(game, level + "/Car/TrunkProps/Item%d" % i)
                game.step(8)
                if i == 0:
                    shot("item-touched")
                i += 1
            game.step(60)
            shot("trunk-cleared")
            continue
        if active(game, "HUD/CameraSlider"):
            if not seen["photo"]:
                seen["photo"] = check_card(game, shot, 0.5, "driver", "CharacterImage-Parent", "photo-checked")
                continue
            if not seen["trunk"]:
                slide_to(game, 1.0)
                game.step(6)
                shot("trunk-side")
                lid = level + "/Car/TrunkLid"
                if not game.find(path=lid):
                    lid = level + "/Car/RearDoors/RearDoorLeft"
                if tap_scene(game, lid):
                    seen["trunk"] = True
                    game.step(100)
                continue
            if not seen["id"]:
                seen["id"] = check_card(game, shot, 0.1, "plate", "ID-txt", "id-checked")
                wrong_id = active(game, "HUD/LicensePanel/LicenseCard/ID-txt/RedFrame")
                continue
        game.step(20)
    else:
        missed.append("ss-%d-end" % k)
    game.close()


def ss_stage(Game, binary, w, h, out, missed):
    """The officer's outfits from the mode's menu: the stage, a step along it, back to the car."""
    game = start_mode(Game, binary, w, h, STOP_SEARCH_LEVELS[0], "KerbwatchSS")
    shot = Shots(game, out, "ss-stage", missed)
    if game.click("HUD/SSMenu/OutfitButton"):
        game.step(90)
        shot("open")
        for step in range(2):
            if game.click("HUD/OutfitStage/NextButton"):
                game.step(150)
                shot("next%d" % (step + 1))
        if active(game, "HUD/OutfitStage/ClaimButton") and game.click("HUD/OutfitStage/ClaimButton"):
            watch_rewarded(game)
            game.step(60)
            shot("claimed")
        game.click("HUD/OutfitStage/CloseButton")
        game.step(60)
        shot("closed")
    else:
        missed.append("ss-stage")
    game.close()


# ---- speed-scan ----

def yaw(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def wrap(a):
    while a > 180:
        a -= 360
    while a < -180:
        a += 360
    return a


class Road:
    """The joystick held under one finger, and the car the stop will go to."""

    def __init__(self, game):
        self.game, self.held, self.centre, self.radius = game, False, None, 0

    def lift(self):
        if self.held:
            self.game.pointer("up", 1, x=self.centre[0], y=self.centre[1])
            self.held = False

    def target(self):
        for o in self.game.find(tag="TrafficCar"):
            t = self.game.send({"cmd": "get", "objectId": o["objectId"], "component": "TrafficAI_Cs",
                                "field": "isPullOverTarget"})
            if not t.get("ok") or not t.get("value"):
                continue
            pos = self.game.get("position", objectId=o["objectId"])
            meter = o["path"] + "/Overhead/SpeedMeter/SpeedText"
            speed = ""
            if active(self.game, meter):
                t = self.game.send({"cmd": "get", "path": meter, "component": "TextMesh", "field": "text"})
                speed = t.get("value", "") if t.get("ok") else ""
            return pos, speed
        return None, ""

    def aim(self, pos):
        g = self.game
        start = g.send({"cmd": "get", "path": "Scanner", "component": "PlayerController_CS", "field": "beamStart"})
        end = g.send({"cmd": "get", "path": "Scanner", "component": "PlayerController_CS", "field": "beamEnd"})
        if not start.get("ok") or not end.get("ok"):
            g.step(5)
            return
        s, e = start["value"], end["value"]
        turn = wrap(yaw(pos[0] - s[0], pos[2] - s[2]) - yaw(e[0] - s[0], e[2] - s[2]))
        if not self.held:
            rect = g.get("screenRect", path="HUD/Gameplay/Joystick")
            if not rect:
                g.step(5)
                return
            self.centre = (rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
            self.radius = rect[2] / 2
            g.pointer("down", 1, x=self.centre[0], y=self.centre[1])
            self.held = True
        axis = max(-1.0, min(1.0, turn / 2.4))
        g.pointer("move", 1, x=self.centre[0] + axis * self.radius, y=self.centre[1])


def patrol_z(game):
    for o in game.find(tag="Player"):
        return game.get("position", objectId=o["objectId"])[2]
    return 0


def spike_stop(game):
    """Waits until a car reaches the strip (at most 10 s); true when one did."""
    strip = game.find(name="Spike")
    if not strip:
        return False
    z = game.get("position", objectId=strip[0]["objectId"])[2]
    for _ in range(60):
        for car in game.find(tag="TrafficCar"):
            pos = game.get("position", objectId=car["objectId"])
            if pos and abs(pos[2] - z) < 4:
                game.step(20)
                return True
        game.step(10)
    return False


def cs_run(Game, binary, w, h, out, k, missed):
    """Plays the speed-scan level k (1-6) from its menu to its level-complete panel."""
    game = start_mode(Game, binary, w, h, SPEED_SCAN_LEVELS[k - 1], "SpeedScan")
    shot = Shots(game, out, "cs-%d" % k, missed)
    shot("menu")
    if not game.click("HUD/MainMenu/TapToPlay"):
        missed.append("cs-%d-play" % k)
        game.close()
        return
    game.step(60)
    shot("road")
    road = Road(game)
    taken = set()
    last_speed, scanned_id = 0.0, None
    for _ in range(4000):
        if close_ad(game):
            road.lift()
            continue
        if active(game, "HUD/LevelComplete"):
            road.lift()
            finish_level(game, shot)
            break
        if active(game, "HUD/SpeedScan/JudgeBar"):
            road.lift()
            if not active(game, "HUD/SpeedScan/DriverRecord"):
                game.step(5)
                continue
            game.step(20)
            if "record" not in taken:
                game.wait_active("HUD/FadeInLevelEnd", 300, active=False)
                game.step(60)  # the card slides in as the fade clears
                taken.add("record")
                shot("record")
            look = game.get("sprite", path="HUD/SpeedScan/DriverRecord/Line0")
            verdict = {"PromptGood": "LetGoButton", "PromptFine": "FineButton"}.get(look, "ArrestButton")
            game.click("HUD/SpeedScan/JudgeBar/" + verdict)
            game.step(40)
            if "judged" not in taken:
                taken.add("judged")
                shot("judged")
            continue
        if active(game, "HUD/SpeedScan/Tutorial2"):
            road.lift()
            shot("lesson-pull-over")
            game.click("HUD/SpeedScan/ActionBar/PullOverButton")
            game.step(60)
            continue
        if not active(game, "HUD/SpeedScan/ActionBar"):
            road.lift()
            game.step(5)
            continue
        objective = game.send({"cmd": "get", "path": "HUD/SpeedScan/ObjectiveBox/ObjectiveText",
                               "field": "text"}).get("value", "")
        if "spike" in objective:
            road.lift()
            if game.get("interactable", path="HUD/SpeedScan/ActionBar/SpikeButton") and \
                    game.click("HUD/SpeedScan/ActionBar/SpikeButton"):
                game.step(50)
                shot("spike")
                if "spike-stop" not in taken and spike_stop(game):
                    taken.add("spike-stop")
                    shot("spike-stop")
            game.step(10)
            continue
        if active(game, "HUD/SpeedScan/Tutorial1"):
            shot("lesson")
            game.click("HUD/SpeedScan/Tutorial1/ScanButton")
            continue
        pos, speed = road.target()
        if pos is None:
            road.lift()
            game.step(5)
            continue
        if not speed:
            road.aim(pos)
            continue
        key = (round(pos[0]), speed)
        if scanned_id != key[1] or "beam" not in taken:
            scanned_id = key[1]
            last_speed = float("".join(ch for ch in speed if ch.isdigit() or ch == ".") or 0)
            if "beam" not in taken:
                taken.add("beam")
                shot("beam")
        road.lift()
        travel = last_speed * 0.5 * 1.1
        gap = patrol_z(game) + 5.0 - pos[2]
        if 16.0 + travel < gap <= 22.0 + travel:
            if game.click("HUD/SpeedScan/ActionBar/PullOverButton"):
                game.step(45)
                if "pull-over" not in taken:
                    taken.add("pull-over")
                    shot("pull-over")
            continue
        game.step(2)
    else:
        missed.append("cs-%d-end" % k)
    road.lift()
    game.close()


def cs_garage(Game, binary, w, h, out, missed):
    """Opens the garage from the speed-scan menu and buys the first car not owned yet."""
    game = start_mode(Game, binary, w, h, SPEED_SCAN_LEVELS[0], "SpeedScan", cash=5000)
    shot = Shots(game, out, "cs-garage", missed)
    if not game.click("HUD/MainMenu/GarageButton"):
        missed.append("cs-garage")
        game.close()
        return
    game.step(60)
    shot("open")
    cash0 = game.send({"cmd": "prefs", "key": "cashPref"}).get("value")
    car0 = game.send({"cmd": "prefs", "key": "PlayerIndex"}).get("value", 0)
    bought = False
    for i in range(1, 8):
        owned = game.send({"cmd": "prefs", "key": "Car%d" % i}).get("value", 0)
        path = "HUD/Garage/Cars/Car%d" % i
        if owned or not game.find(path=path):
            continue
        if game.click(path):
            game.step(40)
            shot("bought")
            cash1 = game.send({"cmd": "prefs", "key": "cashPref"}).get("value")
            car1 = game.send({"cmd": "prefs", "key": "PlayerIndex"}).get("value")
            print("garage: car %d, cash %s -> %s, car in use %s -> %s" % (i, cash0, cash1, car0, car1))
            bought = cash1 is not None and cash0 is not None and cash1 < cash0 and car1 == i
            break
    if not bought:
        missed.append("cs-garage-buy")
    for tab in game.find(name="SirenTab") + game.find(name="SirensTab"):
        game.click(tab["path"])
        game.step(20)
        shot("sirens")
    game.click("HUD/Garage/CloseButton")
    game.step(60)
    shot("closed")
    game.close()


# ---- story ----

# The answer of each decision that moves the mission on; the other plays its consequence.
STORY_ONWARD = {"Use PA", "Hit the van", "Shoot a warning fire", "Go to the suspect..", "Slap her to stop..",
                "Arrest her..", "Run towards the car..", "Extinguish fire..", "Fine him.."}


def text_of(game, path):
    answer = game.send({"cmd": "get", "path": path, "field": "text"})
    return answer.get("value", "") if answer.get("ok") else ""


def story_run(Game, binary, w, h, out, k, missed):
    """Plays story mission k (1-3): its films every few seconds, each decision, fail and end."""
    game = start_mode(Game, binary, w, h, STORY_LEVELS[k - 1], "Story")
    shot = Shots(game, out, "story-%d" % k, missed)
    shot("menu")
    tap = "StoryUI/TapToPlay/Mission%d" % k
    if not game.wait_active(tap, 300) or not game.click(tap):
        missed.append("story-%d-play" % k)
        game.close()
        return
    detoured, decision_no, film_no, fail_no, since_shot = set(), 0, 0, 0, 0
    for _ in range(3000):
        close_ad(game)
        if active(game, "HUD/LevelComplete"):
            finish_level(game, shot)
            break
        if active(game, "StoryUI/FailText") and text_of(game, "StoryUI/FailText"):
            if fail_no == 0 or since_shot > 60:
                fail_no += 1
                game.step(30)
                shot("fail%d" % fail_no)
                since_shot = 0
        if active(game, "StoryUI/Decisions"):
            game.step(30)  # the buttons pop in
            first = text_of(game, "StoryUI/Decisions/Button1/Label")
            second = text_of(game, "StoryUI/Decisions/Button2/Label")
            key = first + "|" + second
            decision_no += 1
            shot("decision%d" % decision_no)
            onward_first = first in STORY_ONWARD
            onward = key in detoured
            detoured.add(key)
            game.click("StoryUI/Decisions/Button1" if onward == onward_first else "StoryUI/Decisions/Button2")
            game.step(10)
            since_shot = 0
            continue
        game.step(10)
        since_shot += 10
        if since_shot >= 150 and film_no < 30:
            film_no += 1
            shot("film%02d" % film_no)
            since_shot = 0
    else:
        missed.append("story-%d-end" % k)
    game.close()


def run_all(Game, binary, w, h, out, only, missed):
    def want(name):
        return not only or any(n == name or n.startswith(name + "-") for n in only)

    for k in range(1, len(STOP_SEARCH_LEVELS) + 1):
        if want("ss-%d" % k):
            ss_run(Game, binary, w, h, out, k, missed)
    if want("ss-stage"):
        ss_stage(Game, binary, w, h, out, missed)
    for k in range(1, len(SPEED_SCAN_LEVELS) + 1):
        if want("cs-%d" % k):
            cs_run(Game, binary, w, h, out, k, missed)
    if want("cs-garage"):
        cs_garage(Game, binary, w, h, out, missed)
    for k in range(1, len(STORY_LEVELS) + 1):
        if want("story-%d" % k):
            story_run(Game, binary, w, h, out, k, missed)

