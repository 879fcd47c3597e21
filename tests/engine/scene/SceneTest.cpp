/*
 * Checks the life of scene objects: the order of their hooks, destruction, copies, templates and
 * unloading. Objects are built from short YAML texts, and their Probe components write each hook
 * to a shared trace that the tests take and compare. Destroy only marks an object, and the next
 * Step carries it out, so a test can still act on the object in between. A Ref turns false once
 * its object is gone.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

std::string trace;
// Global like the trace, because probes are made from templates and have no way to the fixture.
std::function<void(Component&, std::string_view)> onHook;

/// Writes down its hooks, and lets the test act inside them.
class Probe final : public Component {
public:
    Ref<Probe> partner;
    std::string word;

private:
    void Describe(Fields& fields) override {
        fields.Optional("partner", partner);
        fields.Optional("word", word);
    }

    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void Tick() override { Note("tick"); }
    void OnDeactivate() override { Note("off"); }
    void OnRemove() override { Note("remove"); }

    void Note(std::string_view hook) {
        // Written before the test's own action, so a hook that destroys its object or throws still
        // leaves its mark.
        trace += fmt::format("{}.{} ", Object().Name(), hook);
        if (onHook) {
            onHook(*this, hook);
        }
    }
};

ENGINE_REGISTER(Probe);

struct Objects : EngineTest {
    Objects() { trace.clear(); }
    // A function left here would act on the probes of the next test.
    ~Objects() override { onHook = nullptr; }

    // Empties the trace as well, so each check sees just the hooks since the last one.
    static std::string Take() { return std::exchange(trace, {}); }
};

// Root and A point at each other, which needs both to exist before either reference is filled in.
// B is inactive, and its probe must stay out of the trace, even for its creation.
constexpr auto Family = "{Probe: {partner: ./A}, children: {A: {Probe: {partner: ..}}, B: {active: false, Probe: }}}";

TEST_F(Objects, HooksRunInOrderAndWaitForActivation) {
    const auto root = Make(Family);
    EXPECT_EQ(Take(), "Root.create A.create Root.on A.on ");
    Step();
    EXPECT_EQ(Take(), "Root.start A.start Root.tick A.tick ");
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    // The destroyed objects still get the tick of this frame; their end comes after it, with every
    // "off" before the first "remove".
    EXPECT_EQ(Take(), "Root.tick A.tick Root.off A.off Root.remove A.remove ");
    EXPECT_FALSE(root);
}

TEST_F(Objects, MayDestroyAndHideThemselvesInAnyHook) {
    for (const std::string_view fatal : {"create", "on", "start", "tick", "off", "remove"}) {
        onHook = [fatal](Component& probe, std::string_view hook) {
            if (hook == fatal) {
                probe.DestroyComponent();
                probe.SetActive(false);
                probe.Object().Destroy();
            }
        };
        const auto root = Make(Family);
        Step();
        // The early hooks have already ended the root by now. For "off" and "remove" it still
        // stands, and this Destroy is what brings those hooks about.
        if (root) {
            root->Destroy();
        }
        Step();
        const std::string hooks = Take();
        EXPECT_NE(hooks.find("Root.remove"), std::string::npos) << fatal;
        // The first and the last match are the same, so the root was removed exactly once.
        EXPECT_EQ(hooks.find("Root.remove"), hooks.rfind("Root.remove")) << fatal;
    }
}

TEST_F(Objects, AChildMovedOutInTimeSurvivesWhereItStood) {
    const auto root =
        Make("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, children: {A: {position: [1, 0, 0]}}}");
    const auto child = root->Find("A");
    root->Destroy();
    child->SetParent(nullptr);
    Step();
    ASSERT_TRUE(child);
    // The scale makes the child's offset (2, 0, 0), and a quarter turn about Y makes that (0, 0,
    // -2). Added to (1, 2, 3) it gives (1, 2, 1).
    EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 1)), 1e-5f);
}

TEST_F(Objects, AnErrorEndsOnlyItsOwnHook) {
    ExpectError("used while empty");
    Make(Family);
    // Calling through an empty Ref throws, here in the middle of the root's tick. A's tick must
    // still follow.
    onHook = [](Component&, std::string_view hook) { hook == "tick" ? Ref<Probe>()->SetActive(true) : void(); };
    Step();
    EXPECT_TRUE(Take().ends_with("Root.tick A.tick "));
}

TEST_F(Objects, ACopyOfALiveObjectHasItsOwnInnerReferencesAndTheSameOuterOnes) {
    const auto root =
        Make("{Probe: , children: {Row: {Probe: {partner: ./Cell}, children: {Cell: {Probe: {partner: ../..}}}}}}");
    // "./Cell" stays within the copied part and leads to the new Cell, while "../.." leaves it and
    // still leads to the old root.
    const auto copy = Instantiate(*root->Find("Row"));
    EXPECT_EQ(copy->Get<Probe>()->partner, copy->Find("Cell")->Get<Probe>());
    EXPECT_EQ(copy->Find("Cell")->Get<Probe>()->partner, root->Get<Probe>());
}

TEST_F(Objects, TemplatesRepeatOverrideAndRemove) {
    const auto root = Make(R"(
        params: {tone: low}
        children:
          Slot${i}: {repeat: 3, Probe: {word: "${tone}${n}"}}
          First: {before: Slot0}
        when:
          tone:
            low: {children: {Slot1: remove, Slot2: {Probe: {partner: ../Slot0}}}})");
    // Slot0 to Slot2 and First make four, and the "when" branch removes Slot1. "${i}" counts from
    // 0 and "${n}" from 1, so Slot2 has the word "low3", which it keeps when the branch adds a
    // partner.
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Child(0).Name(), "First");
    EXPECT_EQ(root->Child(2).Get<Probe>()->word, "low3");
    EXPECT_EQ(root->Child(2).Get<Probe>()->partner->word, "low1");
}

TEST_F(Objects, AFaultInATemplateNamesItsLineAndKey) {
    ExpectError("text:2: 'wrod': unknown key");
    ExpectError("text:3: 'partner': there is no './Nobody'");
    // A bad key or reference inside a component is reported and the rest is still built. An
    // unknown component or template, as below, throws instead.
    Make("Probe:\n  wrod: x\n  partner: ./Nobody");
    EXPECT_THROW(Make("Porbe: {}"), DataError);
    EXPECT_THROW(Make("use: Nowhere"), DataError);
}

TEST_F(Objects, AnUnloadedSceneIsGoneBeforeItsCallbackAndKeptObjectsStay) {
    const auto scene = Scenes::CreateEmpty("Stage");
    const auto kept = SceneObject::Create("Kept", scene);
    Scenes::KeepAcrossLoads(*kept);
    bool wasGone = false;
    // The callback reads the scene's own Ref, which must already be empty when it is called.
    Scenes::Unload("Stage", [&] { wasGone = !scene; });
    Step();
    EXPECT_TRUE(wasGone);
    EXPECT_TRUE(kept);
}

} // namespace
