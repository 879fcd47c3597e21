#include "platform/Platform.h"

void Platform::UseLocalServices() {}
