// The dialog overlay is shared by the backends; it lives in the platform layer.
#pragma once

#include "platform/dialog_overlay.hpp"
