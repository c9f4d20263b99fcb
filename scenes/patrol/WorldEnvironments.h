#pragma once
// The three patrol environments (city by day, city by night, desert by day): each a root with
// two leapfrogging road patches (three-lane road, lane markers, a "NewPatch" marker, roadside
// scenery), and a pulled-over stage with its own camera; plus the two far views.
#include "engine_api/GameObject.h"

class EnvironmentManager;
class ScanManager;

// The city road's first patch starts here; patches lie end to end towards +z.
constexpr float kWorldRoadStartZ = -100.0f;
// Where the two starting patches of every environment end: the first place a moved patch goes.
constexpr float kWorldRoadEndZ = kWorldRoadStartZ + 2.0f * 378.6482f;

void BuildWorldEnvironments(kw::GameObject& root, EnvironmentManager& env, ScanManager& scan,
                            kw::GameObject* camera);
