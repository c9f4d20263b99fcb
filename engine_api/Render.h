#pragma once
// What the frontend draws of the 3D scene: primitive meshes with a colour or named material,
// 3D texts (number plates), lines (the radar beam), lights, and the scene's sky and fog. These
// only hold state; the desktop renderer reads them, tests read them too. One header per class;
// this one brings them all.
#include "engine_api/MeshRenderer.h"
#include "engine_api/TextMesh.h"
#include "engine_api/LineRenderer.h"
#include "engine_api/Light.h"
#include "engine_api/RenderSettings.h"
#include "engine_api/QualitySettings.h"
