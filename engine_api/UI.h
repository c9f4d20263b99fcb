#pragma once
// The game's interface: canvases holding a tree of RectTransforms, graphics (Image, Text),
// controls (Button, Slider, Toggle) and the pointer event dispatch (EventSystem).
//
// Layout: a RectTransform places its rectangle inside its parent's rectangle with anchors
// (fractions of the parent), a pivot (fraction of its own size), an anchored position (canvas
// units from the anchor point to the pivot, y up) and a size delta (canvas units added to the
// anchor span). The object's Transform localScale scales it about its pivot; a zero scale hides
// it and its children and gives them no hit area. A screen-space canvas covers the screen; with a
// reference resolution it uses reference-sized canvas units, scaled to the screen by blending
// the width and height ratios (matchWidthOrHeight: 0 width, 1 height). World-space canvases sit
// on their object in the 3D world, one canvas unit = one local unit of the canvas object.
//
// Screen rectangles are in pixels, origin top left, y down: the same space as the pointer, so
// what the frontend draws is what a touch hits.
//
// One header per class (RectTransform.h, Canvas.h, Image.h, Button.h, EventSystem.h...); this
// one brings them all.
#include "engine_api/Rect.h"
#include "engine_api/RectTransform.h"
#include "engine_api/Canvas.h"
#include "engine_api/CanvasGroup.h"
#include "engine_api/Graphic.h"
#include "engine_api/BoxCollider2D.h"
#include "engine_api/Image.h"
#include "engine_api/Text.h"
#include "engine_api/UIEvent.h"
#include "engine_api/PointerEventData.h"
#include "engine_api/Selectable.h"
#include "engine_api/Button.h"
#include "engine_api/Slider.h"
#include "engine_api/Toggle.h"
#include "engine_api/UIDrawItem.h"
#include "engine_api/EventSystem.h"
