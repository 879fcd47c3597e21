#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

class SocialUserPicture;

/// Shows someone's picture, or a placeholder while it loads and when there is none.
class SocialUserPictureUI final : public Engine::Component {
public:
    void Setup(std::shared_ptr<SocialUserPicture> userPicture);
    void SetupAsPlaceholder();

private:
    void Describe(Engine::Fields& fields) override;
    void ShowUserPicture(bool show);
    Engine::Routine Load(std::shared_ptr<SocialUserPicture> userPicture);

    Engine::Ref<Engine::Image> picture;
    Engine::Ref<Engine::Image> placeholder;

    std::shared_ptr<SocialUserPicture> wanted;
};
