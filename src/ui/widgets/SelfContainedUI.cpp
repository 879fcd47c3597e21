/*
 * Leaves the first Setup to OnStart; only later activations repeat it.
 */
#include "ui/widgets/SelfContainedUI.h"

void SelfContainedUI::OnStart() {
    Setup();
    started = true;
}

void SelfContainedUI::OnActivate() {
    if (started) {
        Setup();
    }
}
