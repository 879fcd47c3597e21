/*
 * Shrinks the component's rectangle once, on start, so that its lower edge meets the command
 * table's upper edge; later changes of the table's height are not followed.
 */
#include "app/GameSession.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/PersistentUI.h"

namespace {

/// Makes its rectangle end where the command table begins.
class CommandTableHeightAdjustment final : public Engine::Component {
    void OnStart() override {
        const auto table = GameSession::Current()->PersistentUI()->CommandTableUI()->Get<Engine::RectTransform>();
        const auto rect = Get<Engine::RectTransform>();
        const float rise = rect->ScreenToLocal(table->ScreenRect().max).y - rect->LocalRect().min.y;
        const Engine::Vec2 position = rect->AnchoredPosition();
        rect->SetSizeDelta(rect->SizeDelta() - Engine::Vec2(0, rise));
        // The shift keeps the upper edge still: with a rise of 200 and a pivot at 0.5, the height
        // drops by 200 and the position climbs 100.
        rect->SetAnchoredPosition(position + Engine::Vec2(0, rise * (1 - rect->Pivot().y)));
    }
};

} // namespace

ENGINE_REGISTER(CommandTableHeightAdjustment);
