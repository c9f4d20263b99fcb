#pragma once
// Reading the game's content files (levels, texts, prices) with errors a content writer can act
// on. A file is parsed once into a ContentDocument; a ContentNode is one value in it together
// with its path from the top ("levels[3].title"). Every typed read checks the kind and the range
// and, when the value does not fit, throws ContentError naming the file, the field path and what
// was expected. Nothing is read silently as a default: optional fields are asked for with Has()
// or the `Or` readers.
//
//   auto doc = kw::ContentDocument::Load(GameAssets::Path("story/levels.json"));
//   for (const kw::ContentNode& level : doc->root()["levels"].List(1))
//     chapters.push_back({level["title"].Text(), level["reward"].Whole(0, 100000)});
//
// A table keyed by name (the window's look tables: "sprites": {"Coin": {...}, ...}) is read with
// Members(), which hands out an object's fields in the order of their names, and OnlyFields(),
// which turns a misspelt field into an error instead of a silently ignored one:
//
//   for (const auto& [name, look] : doc->root()["materials"].Members()) {
//     look.OnlyFields({"color", "gloss"});
//     table[name] = {look["color"].HexColour(), look.Has("gloss") ? look["gloss"].Share() : 0};
//   }
//
// Callers may rely on: the error's text is "<file>: <field>: expected <what>" (the top level's
// field is "(top level)"); nodes stay valid while their document lives (copies share it);
// Members() comes in the same order for the same file (byte order of the names), so the first
// error a damaged table reports does not change from run to run.
//
// One header per class (ContentError, ContentNode, ContentDocument); this one brings them all.
#include "engine_api/ContentError.h"
#include "engine_api/ContentNode.h"
#include "engine_api/ContentDocument.h"
