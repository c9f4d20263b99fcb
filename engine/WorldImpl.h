#pragma once
// The inside of a World, shared by the engine's own files (never by game code).
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/EngineAccess.h"
#include "engine/RecentWindow.h"
#include "engine/FrameTime.h"
#include "engine/Lifecycle.h"
#include "engine/Scheduler.h"
#include "engine_api/Application.h"
#include "engine_api/Clock.h"
#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Render.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "engine_api/services/Services.h"

namespace kw {

struct PendingLoad {
  int buildIndex;
  std::shared_ptr<AsyncOperation> op;
};

struct AppState {
  bool quit = false;
  std::string fatalError;
  bool paused = false;
  int targetFrameRate = -1;
  bool sleepNever = false;
  int screenWidth = 720;
  int screenHeight = 1280;
  int refreshRate = 60;
  int qualityLevel = 2;
};

// Log lines kept in memory: between 2,048 and 4,096 of the latest (a bot run logs about 9,000 a
// million frames), enough for what automation reads between two looks.
constexpr std::size_t kLogWindow = 2048;
// The text room each kept line has from the start (the game's lines run to about 70 characters);
// a longer line grows its buffer once, and the buffer keeps that room when it is reused.
constexpr std::size_t kLogLineRoom = 120;

struct World::Impl {
  Impl(World& w, WorldOptions o);

  World& world;
  WorldOptions options;
  FrameTime time;
  Lifecycle life;
  Scheduler sched;
  std::mt19937_64 rng;

  // Every object in creation order (owned), and the root objects in hierarchy order.
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
  std::uint64_t lastCreation = 0;

  // The recent log lines (tests and automation read them); the sinks have every line.
  RecentWindow<LogLine> logLines{kLogWindow};
  std::vector<std::shared_ptr<LogSink>> sinks;

  struct StaticSlot {
    void* ptr;
    void (*destroy)(void*);
  };
  std::unordered_map<std::type_index, StaticSlot> statics;
  std::vector<std::type_index> staticsOrder;
  std::unordered_map<std::type_index, Subsystem*> systemsByType;
  // The last answers of Statics<T>() and System<T>() by the address of T's type_info, in front
  // of the maps: hashing a type hashes its whole name, and physics asks for its system per ray.
  struct TypeMemo {
    const std::type_info* type = nullptr;
    void* ptr = nullptr;
  };
  static constexpr std::size_t kTypeMemos = 64;
  std::array<TypeMemo, kTypeMemos> staticsMemo{};
  mutable std::array<TypeMemo, kTypeMemos> systemsMemo{};
  static std::size_t MemoIndex(const std::type_info& t) {
    return (reinterpret_cast<std::uintptr_t>(&t) >> 4) % kTypeMemos;
  }
  std::vector<std::unique_ptr<Subsystem>> systems;

  std::function<void()> render;
  Services services;
  AppState app;
  RenderSettingsData renderSettings;

  int activeScene = -1;
  std::string activeSceneName;
  std::vector<PendingLoad> pendingLoads;
  bool inFrame = false;

  // Transforms written since the physics layer last looked, each listed once, so a ray cast
  // re-reads only what moved. Kept only while a physics layer is installed.
  std::vector<Transform*> movedTransforms;
  bool trackMoves = false;
  // Bumped whenever a component is added or marked for removal or a parent changes, so a
  // lookup up the hierarchy (a collider's body) can be kept until the next such change.
  std::uint64_t hierarchyEpoch = 1;
};

}  // namespace kw
