#include "production/workers/FloatingProductionText.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"

ENGINE_REGISTER(FloatingProductionText);

namespace {

constexpr Engine::Vec3 OverTheHead{0, 2, -1};
constexpr Engine::Vec3 RisePerSecond{0, 1.5f, 0};
constexpr float RiseSeconds = 0.75f;

} // namespace

void FloatingProductionText::Describe(Engine::Fields& fields) {
    fields("productionText", productionText);
}

void FloatingProductionText::OnCreate() {
    productionText->SetActive(false);
}

void FloatingProductionText::OnDeactivate() {
    moveTextRoutine.Stop();
    productionText->SetActive(false);
}

void FloatingProductionText::SetText(const Number& amount, float multiplier) {
    const std::string text = amount.ToNiceString();
    productionText->SetText(multiplier > 1 ? Engine::Format("{0}\n({1}x)", text, multiplier) : text);
}

void FloatingProductionText::MoveText(Engine::Vec3 position) {
    moveTextRoutine.Start(Rise(position + OverTheHead));
}

Engine::Routine FloatingProductionText::Rise(Engine::Vec3 start) {
    productionText->SetActive(true);
    for (float elapsed = 0; elapsed < RiseSeconds;) {
        elapsed += Engine::Time::Delta();
        Object().SetPosition(start + RisePerSecond * Engine::Clamp01(elapsed));
        co_await Engine::NextFrame();
    }
    productionText->SetActive(false);
}
