#include "platform/LocalRemoteValues.h"
#include "platform/Platform.h"

void Platform::UseLocalServices() {
    Provide<IRemoteValues, LocalRemoteValues>();
}
