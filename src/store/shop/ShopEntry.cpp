/*
 * Routes taps on the object's button to the subclass's OnClick(), and checks Id() against the
 * remote disable list.
 */
#include "store/shop/ShopEntry.h"

#include "engine/ui/Button.h"
#include "services/remote/RemoteSettings.h"
#include "store/shop/IAPDisableList.h"

bool ShopEntry::IsDisabledRemotely() const {
    return RemoteSettings::IAP::DisableShopItems.Value()->Contains(Id());
}

void ShopEntry::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &ShopEntry::OnClick);
}
