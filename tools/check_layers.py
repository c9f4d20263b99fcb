#!/usr/bin/env python3
"""Checks every #include of the game's sources against the layer table.

Each folder belongs to a layer; a layer names the project folders and the library headers it may
include. A violation prints "file:line: <layer> may not include <header>" and the script exits 1,
so the build (and the test suite) stop and say why. `--self-test` plants wrong includes in a
scratch tree and fails unless each one is caught and a clean file passes.

The same table builds each layer's include path: `--stage LAYER OUT SYSDIR...` makes OUT/tree,
holding links to only the folders LAYER may include, and OUT/fence, holding a stand-in that stops
the compile with the rule for every header of a library LAYER may not use (found in the
compiler's own include folders, which no include path can take away). CMake gives each layer's
target these two folders and nothing else, so a wrong include does not compile either.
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
    "bullet": ["bt", "Bullet", "bullet/", "LinearMath/", "BulletCollision/", "BulletDynamics/"],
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
    # The engine implements the frontend interface (frontend/) that the window calls.
    "engine": (["engine_api", "engine", "frontend"], {"bullet", "sqlite", "json", "glm"}),
    "frontend": (["engine_api", "frontend"], {"glm"}),
    "platform": (["engine_api", "engine", "platform"], {"json", "cli"}),
    # The window reads its look tables through the content reader, like every content file.
    "desktop": (["engine_api", "frontend", "desktop"], {"sdl", "gl", "imgui", "glm", "stb"}),
    # Scene builders wire game code and read content through the content reader.
    "scenes": (["engine_api", "scenes"] + GAME, {"glm"}),
    # The bot plays through the automation commands, as a script would.
    "bot": (["engine_api", "bot", "scenes", "platform", "engine/automation"] + GAME, {"json", "glm"}),
    "app": (None, ALL_LIBS),
    "tests": (None, ALL_LIBS),
    "bench": (None, ALL_LIBS),
}
FOLDER_LAYER = {f: "game" for f in GAME}
FOLDER_LAYER.update({f: f for f in ["engine_api", "engine", "frontend", "platform", "desktop",
                                    "scenes", "bot", "app", "tests", "bench"]})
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
            # A quoted include is looked up beside the including file first, so "../engine/..."
            # would reach around the layer's include path; project includes name the folder.
            if ".." in header.split("/"):
                errors.append(f"{rel}:{n}: {layer} may not include {header} (no ../ includes; "
                              "name the project folder)")
                continue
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


def headers_under(root, folder):
    base = os.path.join(root, folder)
    for dirpath, _, files in os.walk(base):
        for name in files:
            if name.endswith((".h", ".hpp")):
                yield os.path.join(dirpath, name)


def libraries_seen(root, layer):
    """The library families a layer's target must reach: its own, and those that the headers of
    the folders it may include pull in themselves (engine_api/Math.h brings the maths library)."""
    folders, libs = LAYERS[layer]
    seen = set(libs)
    for folder in folders:
        for path in headers_under(root, folder):
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and (family := library_of(m.group(2))):
                        seen.add(family)
    return seen


def fenced_headers(system_dirs, allowed):
    """Headers under the compiler's own include folders that belong to a library not allowed."""
    prefixes = [p for family, ps in LIBS.items() if family not in allowed for p in ps]
    out = set()
    for sysdir in system_dirs:
        if not os.path.isdir(sysdir):
            continue
        for name in sorted(os.listdir(sysdir)):
            path = os.path.join(sysdir, name)
            if os.path.isdir(path):
                # Walk a folder only when a fenced prefix can name something in it.
                if not any(p.startswith(name + "/") or (name + "/").startswith(p) or
                           name.startswith(p) for p in prefixes):
                    continue
                for dirpath, _, files in os.walk(path):
                    for f in files:
                        rel = os.path.relpath(os.path.join(dirpath, f), sysdir)
                        family = library_of(rel)
                        if family and family not in allowed:
                            out.add((rel, family))
            else:
                family = library_of(name)
                if family and family not in allowed:
                    out.add((name, family))
    return sorted(out)


def stage(root, layer, out, system_dirs):
    """Builds OUT/tree (links to the folders the layer may include) and OUT/fence (a stand-in
    that stops the compile for each header of a library it may not include)."""
    folders, _ = LAYERS[layer]
    tree = os.path.join(out, "tree")
    fence = os.path.join(out, "fence")
    wanted_links = {os.path.join(tree, f): os.path.join(root, f) for f in folders}
    wanted_fences = {}
    for rel, family in fenced_headers(system_dirs, libraries_seen(root, layer)):
        wanted_fences[os.path.join(fence, rel)] = (
            f'#error "{layer} code may not include the {family} header <{rel}>: '
            f'see the layer table in docs/architecture.md"\n')
    # Rebuild only what changed, so a reconfigure does not touch every file's timestamp.
    for base, keep in ((tree, wanted_links), (fence, wanted_fences)):
        if os.path.isdir(base):
            for dirpath, dirs, files in os.walk(base, topdown=False):
                for name in files + dirs:
                    path = os.path.join(dirpath, name)
                    if os.path.islink(path) or os.path.isfile(path):
                        if path not in keep:
                            os.remove(path)
                    elif not os.listdir(path):
                        os.rmdir(path)
    for link, target in wanted_links.items():
        os.makedirs(os.path.dirname(link), exist_ok=True)
        if os.path.islink(link) and os.readlink(link) == target:
            continue
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(target, link)
    for path, text in wanted_fences.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.isfile(path):
            with open(path) as f:
                if f.read() == text:
                    continue
        with open(path, "w") as f:
            f.write(text)
    return 0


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
        "scenes/Bad16.cpp": '#include "platform/AnalyticsLog.h"\n',
        "presentation/Bad11.cpp": '#include "imgui.h"\n',
        "patrol/Bad12.cpp": '#include "../engine/WorldImpl.h"\n',
        "scenes/Bad14.cpp": "#include <nlohmann/json.hpp>\n",
        "desktop/Bad15.h": "#include <nlohmann/json_fwd.hpp>\n",
        "story/Bad13.cpp": '#include "../frontend/AudioMixer.h"\n',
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
    if len(argv) > 1 and argv[1] == "--stage":
        # --stage ROOT LAYER OUT SYSDIR...
        return stage(os.path.abspath(argv[2]), argv[3], os.path.abspath(argv[4]), argv[5:])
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
