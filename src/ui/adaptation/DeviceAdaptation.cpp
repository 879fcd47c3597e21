#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/system/Device.h"

namespace {

/// Lowers the resolution of textures on a device that has little memory.
class SetQuality final : public Engine::Component {
    void OnCreate() override {
        const int megabytes = Engine::Device::MemoryMegabytes();
        if (megabytes <= 0 || megabytes >= 1100) {
            Engine::Log::Info("System memory size: {}. Full textures.", megabytes);
            return;
        }
        const bool isTiny = megabytes < 600;
        Engine::Texture::SetMasterLimit(isTiny ? 2 : 1);
        Engine::Log::Info("System memory size: {}. Setting {}-size textures.", megabytes, isTiny ? "quarter" : "half");
    }
};

/// Keeps its object only on the platforms that it is meant for. This build goes by the Android setting.
class PlatformSpecificEnable final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields("enableOnAndroid", enableOnAndroid);
        fields("enableOnIOS", enableOnIOS);
    }

    void OnCreate() override { SetActive(enableOnAndroid); }

    bool enableOnAndroid = false;
    bool enableOnIOS = false;
};

/// A marker without behaviour.
class GameViewScaleFixer final : public Engine::Component {};

} // namespace

ENGINE_REGISTER(SetQuality);
ENGINE_REGISTER(PlatformSpecificEnable);
ENGINE_REGISTER(GameViewScaleFixer);
