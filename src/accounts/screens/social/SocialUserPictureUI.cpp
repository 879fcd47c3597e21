/*
 * Shows one of two images, a loaded picture or a placeholder. Setup falls back to the placeholder
 * and starts a load, and wanted marks the request whose result may still be shown.
 */
#include "accounts/screens/social/SocialUserPictureUI.h"

#include "accounts/social/SocialUserPicture.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER(SocialUserPictureUI);

void SocialUserPictureUI::Describe(Engine::Fields& fields) {
    fields("picture", picture);
    fields("placeholder", placeholder);
}

// Needs a non-null picture, because Load dereferences it; SetupAsPlaceholder serves the case
// without one.
void SocialUserPictureUI::Setup(std::shared_ptr<SocialUserPicture> userPicture) {
    // Comes before the assignment because it resets wanted to null.
    SetupAsPlaceholder();
    wanted = std::move(userPicture);
    Engine::Spawn(*this, Load(wanted));
}

void SocialUserPictureUI::SetupAsPlaceholder() {
    wanted = nullptr;
    ShowUserPicture(false);
}

void SocialUserPictureUI::ShowUserPicture(bool show) {
    picture->SetActive(show);
    placeholder->SetActive(!show);
}

Engine::Routine SocialUserPictureUI::Load(std::shared_ptr<SocialUserPicture> userPicture) {
    const SocialUserPicture::Image image = co_await userPicture->GetPicture();
    // Rows are reused, so this one may be showing someone else by now.
    if (image && userPicture == wanted) {
        picture->SetTexture(image);
        ShowUserPicture(true);
    }
}
