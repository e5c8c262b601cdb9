// The dialog overlay is shared by the backends; it lives in the platform layer.
#pragma once

#include "engine/dialog_overlay.hpp"
