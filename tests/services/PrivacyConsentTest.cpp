/*
 * Checks that repeated calls leave a single privacy notice and that hiding it takes two seconds in
 * all.
 */
#include "engine/scene/Scenes.h"
#include "services/PrivacyConsentUI.h"
#include "support/EngineTest.h"

namespace {

using PrivacyConsent = EngineTest;

std::size_t Notices() {
    return Engine::Scenes::FindAll<PrivacyConsentUI>().size();
}

TEST_F(PrivacyConsent, ThereIsOneNoticeAndItGoesASecondAfterItsFade) {
    PrivacyConsentUI::Show();
    PrivacyConsentUI::Show();
    Step();
    EXPECT_EQ(Notices(), 1u);

    PrivacyConsentUI::Hide();
    Play(0.5f);
    // Half a second into the fade, neither call restarts or cancels it: the notice is there after
    // 1.8 seconds and gone after 2.2.
    PrivacyConsentUI::Hide();
    PrivacyConsentUI::Show();
    Play(1.3f);
    EXPECT_EQ(Notices(), 1u) << "the fade takes a second, and the notice stays a second longer";
    Play(0.4f);
    EXPECT_EQ(Notices(), 0u);
}

} // namespace
