/*
 * Checks small helpers for widgets: extents measured from the pivot, scale tweens, easing curves
 * and searches through a tree of objects. Objects are made from short text descriptions, and the
 * tween tests let time pass with Play before they sample a value. The easings are also tried past
 * the end of their range.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/Mathfx.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/SceneExtensions.h"
#include "foundation/tweens/ScaleTween.h"
#include "foundation/tweens/ScaleTweener.h"
#include "support/EngineTest.h"

namespace {

using WidgetHelpers = EngineTest;

TEST_F(WidgetHelpers, EachExtentIsMeasuredToItsOwnEdge) {
    const auto element = Make("{scale: 2, rect: {size: [100, 50], pivot: [0.1, 0.4]}}")->Get<Engine::RectTransform>();
    const RectRelativeExtents extents = RectTransformExtensions::GetRelativeExtents(*element, false);
    // Scaled by 2, the element is 200 by 100, so the pivot lies 20 from the left and 40 from the
    // bottom. With true the scale is left out: 0.6 * 50 = 30.
    EXPECT_FLOAT_EQ(extents.left, 20);
    EXPECT_FLOAT_EQ(extents.right, 180);
    EXPECT_FLOAT_EQ(extents.lower, 40);
    EXPECT_FLOAT_EQ(extents.upper, 60);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetTopExtent(*element, true), 30);
}

TEST_F(WidgetHelpers, ABounceGrowsAndComesBack) {
    const auto tween = Make("ScaleTween: {speed: 2}")->Get<ScaleTween>();
    tween->Bounce();
    Play(0.45f);
    EXPECT_NEAR(tween->CurrentScale().x, 1.1f, 0.001f);
    Play(1);
    EXPECT_EQ(tween->CurrentScale(), Engine::Vec3(1));
}

TEST_F(WidgetHelpers, APulseRepeatsUntilItsObjectIsHidden) {
    const auto object = Make("{rect: {size: [100, 40]}, ScaleTweeningElement: {}, ScaleTweener: {elements: [.]}}");
    object->Get<ScaleTweener>()->Tween();
    Play(1.5f);
    EXPECT_NEAR(object->Get<Engine::RectTransform>()->Width(), 150, 2);
    object->SetActive(false);
    EXPECT_FALSE(object->Get<ScaleTweener>()->Active());
}

TEST(Mathfx, EasingsEndWhereTheyShould) {
    EXPECT_FLOAT_EQ(Mathfx::Hermite(0.0f, 10, 0.5f), 5);
    // Hermite does not clamp: 1.2² * (3 - 2.4) = 0.864, so the curve turns back past its end,
    // while Berp below rests at 1.
    EXPECT_NEAR(Mathfx::Hermite(0.0f, 10, 1.2f), 8.64f, 1e-4f);
    EXPECT_EQ(Mathfx::Sinerp(Engine::Vec3(0), Engine::Vec3(2), 1), Engine::Vec3(2));
    EXPECT_GT(Mathfx::Berp(0.0f, 1, 0.55f), 1);
    EXPECT_FLOAT_EQ(Mathfx::Berp(0.0f, 1, 3), 1);
}

TEST_F(WidgetHelpers, SearchesGoDepthFirstAndKnowASampleFromTheRealThing) {
    const auto tree = Make("children: {First: {children: {Wanted: {}}}, Wanted: {}}");
    // The Wanted inside First wins over the direct child, because First is searched to the bottom
    // before its sibling.
    EXPECT_EQ(TransformExtensions::FindChildRecursive("Wanted", *tree), tree->Find("First/Wanted"));
    EXPECT_FALSE(TransformExtensions::FindChildRecursive(tree->Name(), *tree));

    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(*tree));
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(Engine::Scenes::Persistent()));
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(Engine::Load<Engine::Template>("Kit/Button").Sample()));
}

} // namespace
