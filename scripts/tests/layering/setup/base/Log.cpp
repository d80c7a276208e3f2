#include "setup/base/Log.h"
#include "setup/ui/Dialog.h"
