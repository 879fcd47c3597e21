/*
 * Drives the shop the way a player would, finding objects by path and clicking them, and reads
 * back the results. A test calls Start to boot a sample save and enter the hangar, then OpenShop,
 * then Buy with the path of an entry. Lookups go through Shown, and the balances come from the
 * running session.
 */
#pragma once

#include "engine/core/Worker.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"
#include "platform/store/LocalStore.h"
#include "production/Player.h"
#include "store/purchases/IAPManager.h"
#include "support/GameTest.h"

/// A game after the tutorial, with 500 stars and 20 tickets, and the moves of a shopper.
class StoreTest : public GameTest {
public:
    static std::string ProductId(std::string_view name) { return fmt::format("com.kestrune.novaquill.{}", name); }

    static void Publish(std::string_view remoteValues) {
        Engine::Files().WriteAtomically(Engine::Application::CloudFolder() / "RemoteValues.json", remoteValues);
    }
    static void Start() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
        Play(1.5f);
    }
    static void OpenShop() {
        Session().IAPManager()->Open(IAPCategories::None);
        Step();
    }

    /// The shown object whose path ends like this, or null.
    static Engine::Ref<Engine::SceneObject> Shown(std::string_view path) {
        for (const auto& rectangle : Engine::Scenes::FindAll<Engine::RectTransform>()) {
            // The slash makes the match begin at a whole name: "Pay" finds "Sheet/Pay" but not
            // "Sheet/AutoPay".
            if (rectangle->Object().Path().ends_with(fmt::format("/{}", path))) {
                return rectangle->Object();
            }
        }
        return nullptr;
    }
    // The object must be shown and carry a label, because the result of Shown is used without a
    // null check. Click needs the same of a button.
    static std::string TextOf(std::string_view path) { return Shown(path)->Get<Engine::Label>()->Text(); }
    static void Click(std::string_view path) { Shown(path)->Get<Engine::Button>()->Click(); }
    /// Pays on the store's sheet, and plays until the purchase is confirmed.
    static void Buy(std::string_view entry) {
        Click(entry);
        // No frame is stepped between the two clicks, so the sheet must be up as soon as the first
        // returns.
        Click("Pay");
        Step(10);
    }

    static int Stars() { return Session().Player().HardCurrencyWallet().Current(); }
    static int Tickets() { return Session().Player().AdCurrencyWallet().Current(); }
    // The cast is unchecked and relies on the local store being the one in use.
    static std::size_t Unconfirmed() { return static_cast<LocalStore&>(Platform::Get<IStore>()).PendingCount(); }
};
