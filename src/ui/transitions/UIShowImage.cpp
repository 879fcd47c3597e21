#include "engine/ui/Image.h"

namespace {

/// Fades the image on its object from black to clear, once, and then switches it off.
class UIShowImage final : public Engine::Component {
    void Describe(Engine::Fields& fields) override { fields("timeToShow", timeToShow); }
    void OnCreate() override { StartRoutine(Reveal()); }

    Engine::Routine Reveal() {
        const auto image = Get<Engine::Image>();
        image->SetEnabled(true);
        for (float progress = 0; progress < 1;) {
            progress += timeToShow > 0 ? Engine::Time::Delta() / timeToShow : 1;
            image->SetColor(Engine::Color::Black().WithAlpha(Engine::Lerp(1, 0, progress)));
            co_await Engine::NextFrame();
        }
        image->SetEnabled(false);
    }

    float timeToShow = 0;
};

} // namespace

ENGINE_REGISTER(UIShowImage);
