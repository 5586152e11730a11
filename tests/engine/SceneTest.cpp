/*
 * Pins down the order of component hooks through creation, activation, frames, destruction and
 * scene loads. A Probe writes each hook it receives into the fixture's list and can run an action
 * from inside that hook, so a test can change the world in the middle of a frame. Take returns the
 * list and empties it. The last tests cover transforms and events that are changed while being
 * raised.
 */
#include <gmock/gmock.h>

#include "engine/core/Rotation.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down each of its hooks, and then does what the test asks for that hook.
class Probe : public Component {
public:
    Lines* m_Lines = nullptr;
    std::map<std::string, std::function<void()>> m_Also;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        // The hook is noted before its action runs, so whatever the action sets off comes later in
        // the list.
        m_Lines->push_back(hook + " " + GetNode().Name);
        if (m_Also.contains(hook)) m_Also[hook]();
    }
};

class EarlyProbe : public Probe {
public:
    static constexpr int ExecutionOrder = -5;
};

class SceneTest : public EngineTest {
protected:
    // Probes write to `_lines` when they are destroyed, so the world has to be restarted here,
    // while that member still exists.
    ~SceneTest() override { Restart(); }

    template <class T = Probe>
    T& AddProbe(Node& parent, const char* name) {
        T* probe = nullptr;
        // `m_Lines` has to be set before the create hook writes to it, and the build holds hooks
        // back until the function returns. Inside an outer build they wait for that one to end.
        GetWorld().Build([&] {
            probe = &parent.AddChild(name).Add<T>();
            probe->m_Lines = &_lines;
        });
        return *probe;
    }

    Lines Take() { return std::exchange(_lines, {}); }

private:
    Lines _lines;
};

TEST_F(SceneTest, CreatesByClassOrderThenHierarchyAndLeavesInactiveObjectsForLater) {
    Node* hidden = nullptr;
    GetWorld().Build([&] {
        Node& a = AddProbe(Root(), "a").GetNode();
        AddProbe(Root(), "b");
        AddProbe(a, "a1");
        AddProbe<EarlyProbe>(Root(), "early");
        AddProbe(Root(), "off").SetEnabled(false);
        hidden = &AddProbe(Root(), "hidden").GetNode();
        hidden->SetActive(false);
        EXPECT_THAT(Take(), IsEmpty());
    });
    // The early class goes first although it was added fourth, and "a1" comes before "b" because
    // children follow their parent. Each object is enabled right after its creation. A disabled
    // component is still created, while one on an inactive object gets no hook yet.
    EXPECT_THAT(Take(), ElementsAre("create early", "enable early", "create a", "enable a", "create a1", "enable a1",
                                    "create b", "enable b", "create off"));

    Step();
    // Every first-frame hook runs before the first ordinary frame hook, so a component can rely on
    // the others having started.
    EXPECT_THAT(Take(), ElementsAre("first early", "first a", "first a1", "first b", "frame early", "frame a",
                                    "frame a1", "frame b"));

    hidden->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("create hidden", "enable hidden"));
}

TEST_F(SceneTest, ACopyThatIsPutAwayAtOnceHasItsFirstFrameAfterItsFirstActivation) {
    const Template<Probe> unit = [&](Node& parent) -> Probe& { return AddProbe(parent, "unit"); };
    Node& copy = GetWorld().Instantiate(unit, Root()).GetNode();
    copy.SetActive(false);
    Step();
    // The copy was put away before its first frame came, so that hook is still owed to it.
    EXPECT_THAT(Take(), ElementsAre("create unit", "enable unit", "disable unit"));

    for (const bool active : {true, false, true}) copy.SetActive(active);
    Take();
    Step();
    copy.SetActive(false);
    copy.SetActive(true);
    Step();
    // The first-frame hook comes once, on the step after activation; switching the object off and
    // on again does not bring it back.
    EXPECT_THAT(Take(), ElementsAre("first unit", "frame unit", "disable unit", "enable unit", "frame unit"));
}

TEST_F(SceneTest, AnObjectThatHidesItselfAtCreationHoldsBackItsChildren) {
    GetWorld().Build([&] {
        Probe& parent = AddProbe(Root(), "parent");
        parent.m_Also["create"] = [&parent] { parent.GetNode().SetActive(false); };
        AddProbe(parent.GetNode(), "child");
    });
    // The parent is not enabled either, since it is already inactive when its create hook returns.
    EXPECT_THAT(Take(), ElementsAre("create parent"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndRunsEveryHookBeforeFreeing) {
    Probe& first = AddProbe(Root(), "first");
    const Ref<Probe> second = &AddProbe(Root(), "second");
    const Ref<Probe> third = &AddProbe(Root(), "third");
    first.m_Also["frame"] = [&] {
        GetWorld().Destroy(second->GetNode());
        // The second request for the same object must not run its hooks twice.
        GetWorld().Destroy(second->GetNode());
        GetWorld().Destroy(first.GetNode());
    };
    first.m_Also["destroy"] = [&] {
        // The second object has had its destroy hook by now, but its memory is kept until the
        // hooks of all objects in this round have run.
        EXPECT_EQ(second->GetNode().Name, "second");
        // Only the component is destroyed here, not its node, so one child without components
        // remains under the root. The request comes during the clean-up and is still carried out
        // in the same frame.
        GetWorld().Destroy(*third);
    };
    Take();

    Step();
    EXPECT_THAT(Take(), ElementsAre("first first", "first second", "first third", "frame first", "frame second",
                                    "frame third", "disable second", "destroy second", "disable first", "destroy first",
                                    "disable third", "destroy third"));
    ASSERT_EQ(Root().Children().size(), 1u);
    EXPECT_THAT(Root().Children()[0]->Components(), IsEmpty());

    // The new probe may reuse the memory of a destroyed one; the old references must not take it
    // for their own object.
    AddProbe(Root(), "takes a freed slot");
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

TEST_F(SceneTest, AnObjectCanDestroyItselfAtOnceFromItsOwnHook) {
    const Ref<Probe> probe = &AddProbe(Root(), "self");
    probe->m_Also["first"] = [&] {
        GetWorld().DestroyNow(probe->GetNode());
        EXPECT_FALSE(probe);
        EXPECT_THAT(Root().Children(), IsEmpty());
    };
    Take();
    Step();
    // The probe has no frame hook in this list, as it was gone before that part of the step.
    EXPECT_THAT(Take(), ElementsAre("first self", "disable self", "destroy self"));
}

TEST_F(SceneTest, AHeldSceneWaitsAndKeptObjectsOutliveTheLoad) {
    const Ref<Probe> old = &AddProbe(Root(), "old");
    const Ref<Probe> kept = &AddProbe(Root(), "kept");
    GetWorld().KeepAcrossLoads(kept->GetNode());
    GetScenes().Register(7, [&](Node& root) {
        // The old scene must be gone before the new one is built.
        EXPECT_FALSE(old);
        AddProbe(root, "new");
    });

    GetScenes().LoadAsync(7);
    Run(1);
    EXPECT_TRUE(old);
    // Loading stops at 0.9 and the old scene goes on running until activation is allowed.
    EXPECT_FLOAT_EQ(GetScenes().Progress(), 0.9f);

    GetScenes().AllowActivation();
    Take();
    Step();
    // The running frame is finished first, and the scenes change at its end. The new probe is
    // created and enabled in that step, but has no frame of its own yet. The kept one shows no
    // hook for the change.
    EXPECT_THAT(Take(),
                ElementsAre("frame old", "frame kept", "disable old", "destroy old", "create new", "enable new"));
    EXPECT_EQ(GetScenes().ActiveIndex(), 7);
    EXPECT_TRUE(kept);

    // No scene was registered under 8, which gives one error.
    GetScenes().Load(8);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, WorldPositionsAndRotationsRoundTripThroughAnyParent) {
    Node& parent = Root().AddChild("parent", {1, 2, 3});
    Node& child = parent.AddChild("child", {1, 0, 0});
    parent.LocalAngles.z = 90;
    parent.LocalScale = {-2, 2, 0};
    // The child's (1, 0, 0) is scaled to (-2, 0, 0), turned by 90 degrees to (0, -2, 0) and moved
    // by (1, 2, 3), which gives (1, 0, 3).
    EXPECT_LT(glm::distance(child.Position(), {1, 0, 3}), 1e-5f);

    parent.LocalAngles = {20, -70, 130};
    parent.LocalScale = {-2, 3, 1};
    child.SetPosition({4, 5, 6});
    EXPECT_LT(glm::distance(child.Position(), {4, 5, 6}), 1e-4f);
    child.SetRotation(FromEuler({-35, 160, 10}));
    EXPECT_LT(glm::distance(ToEuler(child.Rotation()), {-35, 160, 10}), 1e-2f);

    // A scale of zero cannot be undone, so no local position would reach the wanted place, and the
    // child stays where it was.
    parent.SetScale(0);
    const Vec3 before = child.LocalPosition;
    child.SetPosition({9, 9, 9});
    EXPECT_EQ(child.LocalPosition, before);
}

TEST(EventTest, SurvivesWhatHandlersDoDuringARaise) {
    Event<int> event;
    Object first, unsubscribed, late, last;
    auto destroyed = std::make_unique<Object>();
    std::string calls;

    event.Subscribe(&first, [&](int depth) {
        calls += 'a';
        event.Unsubscribe(&first);
        event.Unsubscribe(&unsubscribed);
        // Destroying a subscriber must end its subscription, even in the middle of a raise.
        destroyed.reset();
        // These additions make the list grow while two raises are going through it, and neither
        // may call the new handlers.
        for (int i = 0; i < 20; ++i) event.Subscribe(&late, [&](int) { calls += '+'; });
        event.Raise(depth + 1);
    });
    event.Subscribe(&unsubscribed, [&](int) { calls += 'b'; });
    event.Subscribe(destroyed.get(), [&](int) { calls += 'c'; });
    event.Subscribe(&last, [&](int depth) { calls += std::to_string(depth); });

    event.Raise(0);
    // The inner raise finds only the last handler still subscribed and adds "1"; then the outer
    // one goes on to the same handler and adds "0".
    EXPECT_EQ(std::exchange(calls, ""), "a10");
    event.Raise(5);
    EXPECT_EQ(calls, "5" + std::string(20, '+'));
}

}  // namespace
}  // namespace Engine
