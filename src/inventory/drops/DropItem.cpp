/*
 * Runs one dropped item from its pool and back. Setup decides what the item is and starts Live,
 * which tosses it, waits and ends it; a touch starts End instead and pays at once. OnDespawn then
 * tells listeners that the item is gone. Live and End share one routine member, and because the
 * object is reused, OnSpawn and Setup must reset whatever an earlier life left behind.
 */
#include "inventory/drops/DropItem.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "foundation/Collections.h"
#include "foundation/tweens/Tween.h"
#include "production/Player.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/HangarModifiersManager.h"
#include "services/analytics/Analytics.h"
#include "store/piggybank/PiggyBankManager.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(DropItem);

namespace {

constexpr float TextRise = 2;
constexpr float ShrinkTime = 0.2f;

} // namespace

void DropItem::Describe(Engine::Fields& fields) {
    fields("pongTime", pongTime);
    fields("xOffsetRand", xOffsetRand);
    fields("zOffset", zOffset);
    fields("yBounce", yBounce);
    fields("resourcesItem", resourcesItem);
    fields("fuelItem", fuelItem);
    fields("hardCurrency", hardCurrency);
    fields("background", background);
    fields("softParticle", softParticle);
    fields("prizeNumber", prizeNumber);
    fields("textUpTime", textUpTime);
}

void DropItem::OnSpawn() {
    // An item that shrank away untouched, or paid a star credit, still has its old look switched
    // on. Without this, two looks could show at once.
    HideLook();
    // The text may still be on if the item was despawned while it was rising.
    prizeNumber->SetActive(false);
    SetActive(true);
}

void DropItem::OnDespawn() {
    // Covers an item that is despawned from outside in the middle of its life.
    routine.Stop();
    OnDropItemExpired.Raise(*this);
}

void DropItem::Setup(Engine::Vec3 initialPosition, const Number& load, const DropItemConfiguration& newConfiguration) {
    configuration = newConfiguration;
    basePrize = load;
    isHardCurrency = configuration.hardCurrencyProbability >= Engine::Random::Value();
    // Fixed here, so a change of phase while the item lies there alters neither its look nor what
    // is reported on collection. A star credit is never fuel.
    isFuelPrize = !isHardCurrency && ActiveHangar::IsFuelPhase();

    // A star credit keeps the ordinary size whatever the worker's configuration says.
    const DropItemConfiguration& sizing = isHardCurrency ? DropItemConfiguration::DefaultConfiguration : configuration;
    Object().SetLocalScale(Engine::Vec3(sizing.itemScale));
    Object().SetPosition(initialPosition);
    look = isHardCurrency ? hardCurrency : EnumerableExtensions::Random(isFuelPrize ? fuelItem : resourcesItem);
    look->SetActive(true);

    SetTouchable(true);
    // Must follow SetPosition, because Live takes the current position as the start of the toss.
    routine.Start(Live());
}

void DropItem::SetTouchable(bool touchable) {
    // The flag, the collider and the background change together, so that what looks touchable is
    // touchable.
    isTouchable = touchable;
    Get<Engine::Collider>()->SetEnabled(touchable);
    background->SetActive(touchable);
}

void DropItem::HideLook() {
    // Null until the first Setup.
    if (look) {
        look->SetActive(false);
    }
}

void DropItem::OnPointerDown(Engine::PointerEvent&) {
    // Keeps a second touch during the ending from paying twice.
    if (!isTouchable) {
        return;
    }
    routine.Start(End(!isHardCurrency));
    GameSession::Current()->Analytics().CollectDropItem();
    if (isHardCurrency) {
        GiveHardCurrencyPrize();
    } else {
        GiveSoftCurrencyPrize();
    }
}

void DropItem::GiveSoftCurrencyPrize() {
    const GameSession& session = *GameSession::Current();
    // All factors multiply: a load of 1000 with a drawn factor of 0.5 and modifiers of 2 and 1.5
    // pays 1500.
    const Number prize = basePrize *
                         Engine::Random::Range(configuration.prizeMultiplier.x, configuration.prizeMultiplier.y) *
                         SpaceCenterSession::Current()->HangarModifiers().DropItemValueModifier() *
                         session.GlobalHangarModifiers().DropItemValueModifier();

    // Used for the label only; the amount handed to the wallet is the prize as computed above. At
    // 1 or less the second line is left out.
    const float multiplier = ActiveHangar::IncomeMultiplier();
    prizeNumber->SetText(Engine::Format(multiplier > 1 ? "{0}\n({1}x)" : "{0}", prize.ToNiceString(), multiplier));
    softParticle->Play();
    PlaySound(&SoundEffectsManager::ResourceCollect);

    session.Player().SoftCurrencyWallet().EarnSilent(prize, CurrencyEarnSource::DropItem);
    OnDropItemCollected.Raise(isFuelPrize, false, prize);
}

void DropItem::GiveHardCurrencyPrize() {
    Player& player = GameSession::Current()->Player();
    const SourcePosition position = ActiveHangar::ScreenPointOf(Object().Position());
    // The piggy bank gets its credit in addition to the one for the wallet, not instead of it.
    player.PiggyBank().Earn(1, position);
    player.HardCurrencyWallet().Earn(1, CurrencyEarnSource::DropItem, position);
    OnDropItemCollected.Raise(false, true, Number::One);
}

Engine::Routine DropItem::Live() {
    const Engine::Vec3 start = Object().Position();
    const float heightOffset = configuration.itemScale * 0.5f;
    const Engine::Vec3 rest =
        start + Engine::Vec3(Engine::Random::Range(xOffsetRand.x, xOffsetRand.y), heightOffset, zOffset);
    co_await TweenOver(pongTime, [this, start, rest](float progress) {
        // The bounce is added to a straight path, so the curve has to end at 0 for the item to
        // stop exactly at its rest position.
        Object().SetPosition(Engine::Lerp(start, rest, progress) + Engine::Vec3(0, yBounce.Evaluate(progress), 0));
    });
    // Counts from the landing, but the item can be touched from Setup on: a toss of 1 second and a
    // lifetime of 5 leave 6 seconds.
    co_await Engine::Seconds(configuration.lifetime);
    co_await End(false);
}

Engine::Routine DropItem::RaisePrizeText() {
    Engine::SceneObject& text = prizeNumber->Object();
    text.SetActive(true);
    // The last rise left the text higher up. It goes back before its start position is captured
    // below, or it would climb further with each use.
    text.SetLocalPosition(Engine::Vec3(0));
    co_await TweenOver(textUpTime, [&text, start = text.Position()](float progress) {
        text.SetPosition(start + Engine::Vec3(0, TextRise * progress, 0));
    });
    text.SetActive(false);
}

Engine::Routine DropItem::End(bool withText) {
    SetTouchable(false);
    // With text, the look vanishes at once and the number rises before the shrinking. Without it,
    // the look stays on and shrinks with the object.
    if (withText) {
        HideLook();
        co_await RaisePrizeText();
    }
    // The scale is captured once, so the shrinking is linear: half remains at progress 0.5. It
    // ends at zero, which is why Setup sets the scale anew.
    co_await TweenOver(ShrinkTime, [this, scale = Object().LocalScale()](float progress) {
        Object().SetLocalScale(scale * (1 - progress));
    });
    Despawn();
}
