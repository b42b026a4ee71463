/*
 * Checks what copying a game object yields: a full hierarchy with its state, references that point
 * into the copy where they pointed into the template, and lifecycle calls that come only after
 * that. Holder carries the kinds of reference a script may keep and notes what it sees in Awake,
 * which exposes the order of remapping and waking. MakeTemplate builds the usual original, and the
 * tests compare copy and original side by side, since the original must stay unchanged. The middle
 * part covers component look-ups through a hierarchy, and the last one event lists, whose calls
 * have to follow the copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/TestRuntime.h"

using eng::GameObject;
using eng::Ref;
using eng::Transform;
using eng::Vector3;

namespace {

// One field for each way of referring to another object. Copying takes the fields as they are, and
// RemapRefs then corrects those that point into the template.
class Holder : public eng::Component {
public:
    int value = 0;
    Ref<Transform> inner;     // points inside the template: remapped
    Ref<GameObject> outside;  // points elsewhere: kept
    Transform* rawInner = nullptr;
    std::vector<Ref<Transform>> list;
    std::vector<std::string>* log = nullptr;
    std::string seenAtAwake;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("Bump", &Holder::Bump); }
    void Bump() { ++value; }
    // Notes the name of the inner object and of its root. After correct remapping that is
    // "Arm@Enemy(Clone)"; waking before the remap would give "Arm@Enemy".
    void Awake() override {
        seenAtAwake = inner ? inner->name() + "@" + inner->gameObject()->transform()->root()->name() : "none";
        if (log) log->push_back("Awake " + name());
    }
    // A reference field has to be listed here to be moved to the copy. The outside object is not
    // listed, so the copy shares it with the template.
    void RemapRefs(const eng::RefRemap& m) override {
        m.Remap(inner);
        m.Remap(rawInner);
        m.Remap(list);
    }
};

// Its deleted copy constructor makes it impossible to copy, while the default one still lets
// AddComponent create it.
class Sealed : public eng::Component {
public:
    Sealed() = default;
    Sealed(const Sealed&) = delete;
};

class Copying : public eng::test::RuntimeTest {
protected:
    GameObject* MakeTemplate() {
        GameObject* root = GameObject::Create("Enemy");
        root->tag = "Foe";
        root->layer = 6;
        root->transform()->SetPosition({1, 2, 3});
        root->transform()->SetLocalEulerAngles({0, 0, 30});
        GameObject* arm = GameObject::Create("Arm", root->transform());
        arm->transform()->SetLocalPosition({0.5f, 0, 0});
        GameObject* hidden = GameObject::Create("Hidden", root->transform());
        // Switched off before its Holder is added, so that Holder does not wake in the template
        // and its copy starts unwoken too.
        hidden->SetActive(false);
        hidden->AddComponent<Holder>()->value = 9;
        // The fields are filled after AddComponent returns, so the template's own Awake does not
        // see the inner reference. What the copy records therefore comes from its own Awake.
        Holder* h = root->AddComponent<Holder>();
        h->value = 7;
        h->inner = arm->transform();
        h->rawInner = arm->transform();
        // Holds both a child and the root itself, so remapping has to cover the top of the
        // hierarchy as well as its parts.
        h->list = {arm->transform(), root->transform()};
        h->outside = GameObject::Create("World");
        return root;
    }
};

TEST_F(Copying, DeepCopiesHierarchyStateAndRemapsInnerRefs) {
    GameObject* tpl = MakeTemplate();
    Holder* th = tpl->GetComponent<Holder>();
    GameObject* copy = eng::Instantiate(*tpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tpl);
    // Only the copied root gets the suffix; the child checked below is still called "Arm".
    EXPECT_EQ(copy->name, "Enemy(Clone)");
    EXPECT_EQ(copy->tag, "Foe");
    EXPECT_EQ(copy->layer, 6);
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Arm");
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(copy->transform()->position(), tpl->transform()->position());
    EXPECT_FLOAT_EQ(copy->transform()->eulerAngles().z, 30);

    Holder* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, th);
    EXPECT_EQ(ch->value, 7);
    EXPECT_EQ(ch->inner.get(), copy->transform()->GetChild(0));
    // Raw pointers must be remapped as well. A plain copy would leave this one pointing at the
    // template's arm.
    EXPECT_EQ(ch->rawInner, copy->transform()->GetChild(0));
    EXPECT_EQ(ch->list[1].get(), copy->transform());
    EXPECT_EQ(ch->outside.get(), th->outside.get());
    EXPECT_EQ(ch->seenAtAwake, "Arm@Enemy(Clone)") << "Awake runs after the refs are remapped";
    EXPECT_EQ(th->inner.get(), tpl->transform()->GetChild(0)) << "the template is untouched";

    // The copy's names call the copy.
    ch->CallMethod("Bump");
    // Named calls must be bound to the instance: only the copy goes from 7 to 8.
    EXPECT_EQ(ch->value, 8);
    EXPECT_EQ(th->value, 7);

    // A hidden part of the copy wakes when shown.
    Holder* hiddenCopy = copy->transform()->GetChild(1)->GetComponent<Holder>();
    EXPECT_EQ(hiddenCopy->value, 9);
    EXPECT_TRUE(hiddenCopy->seenAtAwake.empty());
    hiddenCopy->gameObject()->SetActive(true);
    // Its inner reference was not set, so Awake writes "none". That word proves Awake ran on
    // activation.
    EXPECT_EQ(hiddenCopy->seenAtAwake, "none");
}

TEST_F(Copying, PlacementUnderAParentOrAtAPoint) {
    GameObject* tpl = MakeTemplate();
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    // With only a parent given, local values are kept and the world position follows: 10 + 0.5 =
    // 10.5 on x.
    GameObject* local = eng::Instantiate(*tpl->transform()->GetChild(0)->gameObject(), parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(0.5f, 0, 0)) << "the original's local values";

    // Position and rotation given here are world values even with a parent. Under a parent at (10,
    // 0, 0) the local position has to become (-6, 5, 6), and the template's 30 degrees are
    // replaced.
    GameObject* placed = eng::Instantiate(*tpl, {4, 5, 6}, eng::Quaternion::identity(), parent);
    EXPECT_EQ(placed->transform()->position(), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(placed->transform()->eulerAngles().z, 0);
    EXPECT_EQ(parent->GetChild(1), placed->transform());

    // Copying through a component copies its whole object and returns the matching component of
    // the copy.
    Holder* h = eng::Instantiate(*tpl->GetComponent<Holder>());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->gameObject()->name, "Enemy(Clone)");
    EXPECT_EQ(h->value, 7);
}

TEST_F(Copying, AnInactiveTemplateGivesAnInactiveCopyCreatedAtActivation) {
    std::vector<std::string> log;
    GameObject* tpl = GameObject::Create("Pooled");
    // The log is set after AddComponent, so the template's own Awake writes nothing to it. The
    // pointer is copied with the component, and that is how the copy's later Awake reaches the
    // same log.
    tpl->AddComponent<Holder>()->log = &log;
    tpl->SetActive(false);
    GameObject* copy = eng::Instantiate(*tpl);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake Pooled(Clone)"}));
}

TEST_F(Copying, AComponentWithoutCopyIsLeftOutWithAConsoleLine) {
    GameObject* tpl = GameObject::Create("T");
    tpl->AddComponent<Sealed>();
    tpl->AddComponent<Holder>()->value = 3;
    GameObject* copy = eng::Instantiate(*tpl);
    // One component that cannot be copied does not stop the rest: Holder arrives with its value.
    // Asking for a copy of the sealed component itself gives null, as there is no counterpart to
    // return.
    EXPECT_EQ(copy->GetComponent<Sealed>(), nullptr);
    ASSERT_NE(copy->GetComponent<Holder>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Holder>()->value, 3);
    EXPECT_TRUE(rt.LogContains("cannot be copied"));
    EXPECT_EQ(eng::Instantiate(*tpl->GetComponent<Sealed>()), nullptr);
}

// ---- component look-ups ----

struct Touchable {
    // A plain polymorphic interface with no tie to Component, used to look components up by what
    // they can do.
    virtual ~Touchable() = default;
    virtual int Id() const = 0;
};
// Touchable is a second base, so a look-up by that type has to convert the pointer properly and
// not just reinterpret the component's address.
class Part : public eng::Component, public Touchable {
public:
    explicit Part(int i) : id(i) {}
    int Id() const override { return id; }
    int id;
};

TEST_F(Copying, LookUpsWalkDepthFirstAndSkipInactive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    // Added in the order 1, 2, 3 on A1, B and A, which differs from the tree order. The expected
    // 3, 1, 2 can therefore come only from walking the tree.
    a1->AddComponent<Part>(1);
    b->AddComponent<Part>(2);
    a->AddComponent<Part>(3);
    EXPECT_EQ(root->GetComponentInChildren<Part>()->id, 3) << "depth-first: A before A1 before B";
    std::vector<int> ids;
    for (Part* p : root->GetComponentsInChildren<Part>()) ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(a1->GetComponentInParent<Part>()->id, 1) << "itself first";
    EXPECT_EQ(a1->transform()->parent()->GetComponentInParent<Part>()->id, 3);
    // The upward search does not look at children, so the root finds nothing although all three
    // parts are below it.
    EXPECT_EQ(root->GetComponentInParent<Part>(), nullptr);

    // Switching A off also hides A1 below it, which leaves only B's part, 2. Passing true brings
    // the inactive ones back.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Part>()->id, 2);
    EXPECT_EQ(root->GetComponentInChildren<Part>(true)->id, 3);
    EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 3u);

    // Through an interface that is not a component.
    EXPECT_EQ(b->GetComponent<Touchable>()->Id(), 2);
    EXPECT_EQ(root->GetComponentsInChildren<Touchable>(true).size(), 3u);
    EXPECT_EQ(b->GetComponent<Transform>(), b->transform());
    b->AddComponent<Part>(4);
    EXPECT_EQ(b->GetComponents<Part>().size(), 2u);
}

TEST_F(Copying, CopiesMadeInUpdateStartNextFrame) {
    struct Maker : eng::Component {
        GameObject* tpl = nullptr;
        GameObject* made = nullptr;
        void Update() override {
            // Makes a single copy, in the first frame, while updates are running.
            if (!made) made = eng::Instantiate(*tpl);
        }
    };
    struct Counter : eng::Component {
        int starts = 0, updates = 0;
        void Start() override { ++starts; }
        void Update() override { ++updates; }
    };
    GameObject* tpl = GameObject::Create("Tpl");
    tpl->AddComponent<Counter>();
    // Keeps the template's own Counter from starting. The copy is inactive as well, which is why
    // the test switches it on after the frame.
    tpl->SetActive(false);
    GameObject* host = GameObject::Create("Host");
    Maker* m = host->AddComponent<Maker>();
    m->tpl = tpl;
    rt.StepFrame();
    ASSERT_NE(m->made, nullptr);
    m->made->SetActive(true);
    Counter* c = m->made->GetComponent<Counter>();
    // Activation alone does not run Start. It comes in the following frame, together with the
    // first Update, so both counters read 1 there.
    EXPECT_EQ(c->starts, 0);
    rt.StepFrame();
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(c->updates, 1);
}

}  // namespace

// ---- event lists and events of a copy ----

namespace {

// Has no RemapRefs, so the redirected calls below are the work of the event list itself.
class Wired : public eng::Component {
public:
    eng::EventList onUse;
    eng::Event<> changed;
    int hits = 0;
    std::vector<std::string> seen;
    void Hit() { ++hits; }
    // Whether the argument is this script's own object.
    void See(GameObject* go) { seen.push_back(go == gameObject() ? "own" : go ? "other" : "none"); }
};

TEST_F(Copying, ACopysEventListsCallTheCopyNotTheTemplate) {
    GameObject* tpl = GameObject::Create("Lever");
    GameObject* knob = GameObject::Create("Knob", tpl->transform());
    Wired* self = tpl->AddComponent<Wired>();
    Wired* knobScript = knob->AddComponent<Wired>();
    Wired* outside = GameObject::Create("Outside")->AddComponent<Wired>();
    int templateLambda = 0, freeLambda = 0;
    self->onUse.AddCall(*self, &Wired::Hit);                     // into the template: moves to the copy
    self->onUse.AddCall(*knobScript, &Wired::See, knob);         // target and argument inside: both move
    self->onUse.AddCall(*outside, &Wired::Hit);                  // outside: kept
    self->onUse.AddListener(*knobScript, [&] { ++templateLambda; });  // cannot be redirected: left out
    self->onUse.AddListener([&] { ++freeLambda; });              // unowned: kept
    self->changed.Subscribe(*knobScript, &Wired::Hit);

    // Copies the whole lever with its knob, although only the script is named.
    Wired* copy = eng::Instantiate(*self);
    Wired* knobCopy = copy->transform()->GetChild(0)->GetComponent<Wired>();
    ASSERT_NE(knobCopy, knobScript);
    // Five entries minus the listener owned by the template's knob. A lambda's captures cannot be
    // redirected, so keeping it would let the copy act on the template.
    EXPECT_EQ(copy->onUse.Count(), 4u);
    EXPECT_FALSE(copy->changed.HasListeners());
    copy->onUse.Invoke();
    // The copied event starts without listeners, so this raise reaches nothing; the zero hits of
    // the template's knob confirm it.
    copy->changed.Invoke();
    EXPECT_EQ(copy->hits, 1);
    EXPECT_EQ(knobCopy->seen, (std::vector<std::string>{"own"}));
    EXPECT_EQ(outside->hits, 1);
    EXPECT_EQ(freeLambda, 1);
    EXPECT_EQ(templateLambda, 0);
    EXPECT_EQ(self->hits, 0) << "nothing reached the template";
    EXPECT_TRUE(knobScript->seen.empty());
    EXPECT_EQ(knobScript->hits, 0);

    // The template's own list is untouched.
    self->onUse.Invoke();
    EXPECT_EQ(self->hits, 1);
    // The listener left out of the copy is still in the original list and runs now for the first
    // time.
    EXPECT_EQ(templateLambda, 1);
    EXPECT_EQ(knobScript->seen, (std::vector<std::string>{"own"}));
}

}  // namespace
