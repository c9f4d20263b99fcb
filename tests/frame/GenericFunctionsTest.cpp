/*
 * Checks the hierarchy helpers on one small tree of tagged objects: which objects they return, in
 * what order, what they log, and which components a call by name reaches. A FrameWorld comes first
 * in each test, since the tree's children are created in the current world.
 */
#include <gtest/gtest.h>

#include "engine_api/Component.h"
#include "frame/GenericFunctions.h"
#include "tests/frame/FrameWorld.h"

namespace {
// Counts "Ping" messages reaching its object.
class Pinged : public kw::Component {
 public:
  Pinged() {
    BindMessage("Ping", [this](const kw::MessageArg&) { ++pings; });
  }
  int pings = 0;
};

struct Tree {
  // root
  //   a (Car)
  //     a1 (Car)
  //   b
  //     b1 (Car)
  //   c (Car)
  explicit Tree(kw::World& w) {
    root = w.CreateGameObject("root");
    a = Child("a", root, "Car");
    a1 = Child("a1", a, "Car");
    b = Child("b", root, "Untagged");
    b1 = Child("b1", b, "Car");
    c = Child("c", root, "Car");
  }
  kw::GameObject* Child(const char* name, kw::GameObject* parent, const char* tag) {
    kw::GameObject* go = kw::World::Current().CreateGameObject(name, &parent->transform());
    go->tag = tag;
    return go;
  }
  kw::GameObject *root, *a, *a1, *b, *b1, *c;
};
}  // namespace

TEST(GenericFunctions, ChildrenAndTaggedDescendantsInOrder) {
  FrameWorld f;
  Tree t(*f.world);
  EXPECT_EQ(GenericFunctions::GetChilds(t.root), (std::vector<kw::GameObject*>{t.a, t.b, t.c}));
  // Parents come before their children, and the untagged b is still searched, which is how b1 is
  // found.
  EXPECT_EQ(GenericFunctions::FindObjectsWithTagInChildren(t.root, "Car"),
            (std::vector<kw::GameObject*>{t.a, t.a1, t.b1, t.c}));
  EXPECT_EQ(GenericFunctions::FindObjectWithTagInChildren(t.b, "Car"), t.b1);
}

TEST(GenericFunctions, FirstTaggedChildLogsTheChildrenItVisits) {
  FrameWorld f;
  Tree t(*f.world);
  const std::size_t before = kw::Debug::LineCount();
  EXPECT_EQ(GenericFunctions::FindObjectWithTagInChildren(t.root, "Van"), nullptr);
  std::vector<std::string> logged;
  // Line numbers keep counting from the start of the log, while Lines() begins at FirstLine(),
  // hence the subtraction.
  for (std::size_t i = before; i < kw::Debug::LineCount(); ++i)
    logged.push_back(kw::Debug::Lines()[i - kw::Debug::FirstLine()].text);
  EXPECT_EQ(logged, (std::vector<std::string>{"a", "b", "c", "Child with Tag Not Found"}));
}

TEST(GenericFunctions, CallFunctionRunsTheMethodOnTheScriptsObjectAndChildren) {
  FrameWorld f;
  Tree t(*f.world);
  auto* onA = t.a->AddComponent<Pinged>();
  auto* onA1 = t.a1->AddComponent<Pinged>();
  auto* onB1 = t.b1->AddComponent<Pinged>();
  // The null entry must be skipped. a has the component, so a and a1 get one call each; b lacks
  // it, so its child is not reached.
  GenericFunctions::CallFunction({t.a, t.b, nullptr}, "Pinged", "Ping", {"ignored"});
  EXPECT_EQ(onA->pings, 1);
  EXPECT_EQ(onA1->pings, 1);
  EXPECT_EQ(onB1->pings, 0) << "b has no Pinged component of its own";
}
