#!/usr/bin/env python3
"""Checks every #include of the game's sources against the layer table.

Each folder belongs to a layer; a layer names the project folders and the library headers it may
include. A violation prints "file:line: <layer> may not include <header>" and the script exits 1,
so the build (and the test suite) stop and say why. `--self-test` plants wrong includes in a
scratch tree and fails unless each one is caught and a clean file passes.
"""
import os
import re
import sys
import tempfile

GAME = ["frame", "services", "presentation", "patrol", "patrol_hud", "stop_search", "speed_scan",
        "story"]
# Library headers by family: the prefixes of an <...> or "..." include that name them.
LIBS = {
    "sdl": ["SDL2/", "SDL.h", "SDL_"],
    "gl": ["GL/", "glad/", "GLES"],
    "imgui": ["imgui", "backends/imgui"],
    "bullet": ["bt", "Bullet", "LinearMath/", "BulletCollision/", "BulletDynamics/"],
    "sqlite": ["sqlite3"],
    "json": ["nlohmann/"],
    "log": ["spdlog/"],
    "cli": ["CLI/"],
    "glm": ["glm/"],
    "stb": ["stb_"],
    "test": ["gtest/", "gmock/", "benchmark/"],
}
ALL_LIBS = set(LIBS)
# layer: (project folders it may include, library families it may include)
LAYERS = {
    # The maths types are the header-only maths library's; no other library shows through.
    "engine_api": (["engine_api"], {"glm"}),
    "game": (["engine_api"] + GAME, {"glm"}),
    "engine": (["engine_api", "engine"], {"bullet", "sqlite", "json", "log", "glm"}),
    "platform": (["engine_api", "engine", "platform"], {"json", "log", "cli"}),
    "desktop": (["engine_api", "desktop"], {"sdl", "gl", "imgui", "glm", "stb", "json"}),
    # Scene builders wire game code and read content; the JSON library only behind the reader.
    "scenes": (["engine_api", "scenes", "platform"] + GAME, {"json", "glm"}),
    # The bot plays through the automation commands, as a script would.
    "bot": (["engine_api", "bot", "scenes", "platform", "engine/automation"] + GAME, {"json", "glm"}),
    "app": (None, ALL_LIBS),
    "tests": (None, ALL_LIBS),
    "bench": (None, ALL_LIBS),
}
FOLDER_LAYER = {f: "game" for f in GAME}
FOLDER_LAYER.update({f: f for f in ["engine_api", "engine", "platform", "desktop", "scenes", "bot",
                                    "app", "tests", "bench"]})
PROJECT_TOPS = set(FOLDER_LAYER) | {"tools", "assets", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def library_of(header):
    for family, prefixes in LIBS.items():
        if any(header.startswith(p) for p in prefixes):
            return family
    return None


def check_file(path, rel, layer):
    folders, libs = LAYERS[layer]
    errors = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for n, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            header = m.group(2)
            top = header.split("/", 1)[0]
            if "/" in header and top in PROJECT_TOPS:
                if folders is not None and not any(
                        header.startswith(allowed + "/") for allowed in folders):
                    errors.append(f"{rel}:{n}: {layer} may not include {header}")
                continue
            family = library_of(header)
            if family and family not in libs:
                errors.append(f"{rel}:{n}: {layer} may not include the {family} header {header}")
    return errors


def check_tree(root):
    errors = []
    for top, layer in sorted(FOLDER_LAYER.items()):
        base = os.path.join(root, top)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if name.endswith((".h", ".hpp", ".cpp")):
                    path = os.path.join(dirpath, name)
                    errors += check_file(path, os.path.relpath(path, root), layer)
    return errors


def self_test():
    planted = {
        "patrol/Bad1.cpp": '#include "engine/WorldImpl.h"\n',
        "story/Bad2.h": "#include <SDL2/SDL.h>\n",
        "stop_search/Bad3.cpp": "#include <btBulletDynamicsCommon.h>\n",
        "speed_scan/Bad4.cpp": "#include <sqlite3.h>\n",
        "services/Bad5.cpp": '#include "desktop/Renderer.h"\n',
        "frame/Bad6.cpp": "#include <nlohmann/json.hpp>\n",
        "engine/Bad7.cpp": '#include "patrol/LevelScript.h"\n',
        "desktop/Bad8.cpp": '#include "engine/WorldImpl.h"\n',
        "engine_api/Bad9.h": '#include "engine/Scheduler.h"\n',
        "scenes/Bad10.cpp": '#include "engine/Lifecycle.h"\n',
        "presentation/Bad11.cpp": '#include "imgui.h"\n',
    }
    clean = {"patrol/Good.cpp": '#include <vector>\n#include "engine_api/World.h"\n#include "story/X.h"\n',
             "engine/Good.cpp": "#include <sqlite3.h>\n#include <nlohmann/json.hpp>\n"}
    with tempfile.TemporaryDirectory() as root:
        for rel, text in {**planted, **clean}.items():
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)
        errors = check_tree(root)
    caught = {e.split(":", 1)[0] for e in errors}
    missed = sorted(set(planted) - caught)
    wrongly = sorted(caught - set(planted))
    for rel in missed:
        print(f"self-test: the planted include in {rel} was not caught")
    for rel in wrongly:
        print(f"self-test: the clean file {rel} was refused")
    if missed or wrongly:
        return 1
    print(f"self-test: all {len(planted)} planted includes caught, clean files pass")
    return 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    errors = check_tree(root)
    for e in errors:
        print(e)
    if errors:
        print(f"layer check: {len(errors)} include(s) cross a layer the wrong way "
              "(see docs/architecture.md for the table)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
