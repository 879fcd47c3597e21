#include "production/workers/FloatingProductionText.h"

#include "app/GameSession.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/ScreenSurvey.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/world/ClearSpot.h"

ENGINE_REGISTER(FloatingProductionText);

namespace {

constexpr Engine::Vec3 OverTheHead{0, 2, -1};
constexpr Engine::Vec3 RisePerSecond{0, 1.5f, 0};
constexpr float RiseSeconds = 0.75f;
/// In screen pixels, so that neighbours do not touch.
constexpr float Gap = 2;

/// The numbers on their way up in the hangar on screen.
std::vector<Engine::Ref<FloatingProductionText>>& Rising() {
    static std::vector<Engine::Ref<FloatingProductionText>> rising;
    std::erase_if(rising, [](const auto& text) { return !text || !text->IsRising(); });
    return rising;
}

/// What a figure must not rise under or over: every button, those over the hangar and those of the interface around
/// it, every text of the interface, and the tab bar from edge to edge. Taken once a frame for all the figures that
/// start in it.
const std::vector<Engine::Rect>& AreasInTheWay() {
    static int takenIn = -1;
    static std::vector<Engine::Rect> areas;
    if (std::exchange(takenIn, Engine::Time::FrameCount()) == Engine::Time::FrameCount()) {
        return areas;
    }
    areas = ClearSpot::ButtonAreas();
    const auto session = GameSession::Current();
    const auto hud = session ? session->PersistentUI() : nullptr;
    if (!hud) {
        return areas;
    }
    for (const auto& label : hud->GetAllInChildren<Engine::Label>()) {
        if (const auto area = Engine::ScreenSurvey::VisibleArea(label->Object()); area && !label->Text().empty()) {
            areas.push_back(*area);
        }
    }
    if (hud->CommandTableUI()->IsActiveInHierarchy()) {
        areas.push_back({{0, 0}, {static_cast<float>(Engine::Screen::Width()), hud->Footer()->ScreenRect().max.y}});
    }
    return areas;
}

bool Overlap(const Engine::Rect& one, const Engine::Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

Engine::Rect Union(const Engine::Rect& one, const Engine::Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

} // namespace

void FloatingProductionText::Describe(Engine::Fields& fields) {
    fields("productionText", productionText);
}

void FloatingProductionText::OnCreate() {
    productionText->SetActive(false);
}

void FloatingProductionText::OnDeactivate() {
    Hide();
}

void FloatingProductionText::OnRemove() {
    Hide();
}

void FloatingProductionText::Hide() {
    moveTextRoutine.Stop();
    isRising = false;
    if (productionText) {
        productionText->SetActive(false);
    }
}

void FloatingProductionText::SetText(const Number& newAmount, float newMultiplier) {
    amount = newAmount;
    multiplier = newMultiplier;
    ShowText();
}

void FloatingProductionText::ShowText() {
    const std::string text = amount.ToNiceString();
    productionText->SetText(multiplier > 1 ? Engine::Format("{0}\n({1}x)", text, multiplier) : text);
}

void FloatingProductionText::MoveText(Engine::Vec3 position) {
    Hide();
    shift = Engine::Vec3(0);
    Engine::Vec3 start = position + OverTheHead;
    const auto cameras = HangarCameraManager::Current();
    if (const auto camera = cameras ? cameras->Camera() : nullptr) {
        const auto box = ScreenBox(*camera, start);
        for (const auto& other : box ? Rising() : std::vector<Engine::Ref<FloatingProductionText>>{}) {
            // Also where it would be had it not made way for a button, so that numbers that made way join as well.
            const auto otherBox = other->ScreenBox(*camera, other->Object().Position());
            const auto otherOwnBox = other->ScreenBox(*camera, other->Object().Position() - other->shift);
            if (other->multiplier == multiplier &&
                ((otherBox && Overlap(*box, *otherBox)) || (otherOwnBox && Overlap(*box, *otherOwnBox)))) {
                other->Add(*camera, amount);
                return;
            }
        }
        const auto clear = box ? ClearStart(*camera, start) : start;
        if (!clear) {
            // The coins are earned all the same.
            return;
        }
        shift = *clear - start;
        start = *clear;
    }
    // At its start at once, where the next number to come in this frame must find it.
    Object().SetPosition(start);
    riseStart = start;
    isRising = true;
    Rising().emplace_back(this);
    moveTextRoutine.Start(Rise());
}

void FloatingProductionText::Add(const Engine::Camera& camera, const Number& more) {
    amount = amount + more;
    ShowText();
    // A longer figure may reach a button now, and goes where it has no room.
    const auto clear = ClearStart(camera, riseStart);
    if (!clear) {
        Hide();
        return;
    }
    const Engine::Vec3 moved = *clear - riseStart;
    riseStart += moved;
    shift += moved;
    Object().SetPosition(Object().Position() + moved);
}

std::optional<Engine::Rect> FloatingProductionText::ScreenBox(const Engine::Camera& camera, Engine::Vec3 position) {
    const Engine::Vec3 middle = position + (productionText->Object().Position() - Object().Position());
    const Engine::Vec3 half(
        productionText->RenderedSize() / 2.0f * glm::abs(Engine::Vec2(productionText->Object().WorldScale())), 0);
    const Engine::Vec3 corner = camera.WorldToScreenPoint(middle - half);
    const Engine::Vec3 opposite = camera.WorldToScreenPoint(middle + half);
    if (corner.z <= 0) {
        return std::nullopt;
    }
    return Engine::Rect{glm::min(Engine::Vec2(corner), Engine::Vec2(opposite)) - Gap,
                        glm::max(Engine::Vec2(corner), Engine::Vec2(opposite)) + Gap};
}

std::optional<Engine::Vec3> FloatingProductionText::ClearStart(const Engine::Camera& camera, Engine::Vec3 start) {
    const auto first = ScreenBox(camera, start);
    const auto last = ScreenBox(camera, start + RisePerSecond);
    if (!first || !last) {
        return start;
    }
    // The buttons stand still beside the whole rise. The other numbers climb with it, so only those beside its start
    // are in the way, and they are taken as tall as the rise to be found there.
    const Engine::Rect rise = Union(*first, *last);
    std::vector<Engine::Rect> blocked = AreasInTheWay();
    for (const auto& other : Rising()) {
        const auto area = other->ScreenBox(camera, other->Object().Position());
        if (other.Get() != this && area && area->min.y < first->max.y && area->max.y > first->min.y) {
            blocked.push_back({{area->min.x, rise.min.y}, {area->max.x, rise.max.y}});
        }
    }
    // No further aside than its own width, where it would no longer be read as that engineer's.
    const float left = std::max(0.0f, rise.min.x - rise.Width());
    const float right = std::min(static_cast<float>(Engine::Screen::Width()), rise.max.x + rise.Width());
    const auto x = ClearSpot::NearestClearX(rise, blocked, left, right);
    if (!x) {
        return std::nullopt;
    }
    const Engine::Vec3 point = camera.WorldToScreenPoint(start);
    return camera.ScreenToWorldPoint({point.x + *x - rise.Center().x, point.y, point.z});
}

Engine::Routine FloatingProductionText::Rise() {
    productionText->SetActive(true);
    for (float elapsed = 0; elapsed < RiseSeconds;) {
        elapsed += Engine::Time::Delta();
        Object().SetPosition(riseStart + RisePerSecond * Engine::Clamp01(elapsed));
        co_await Engine::NextFrame();
    }
    productionText->SetActive(false);
    isRising = false;
}
