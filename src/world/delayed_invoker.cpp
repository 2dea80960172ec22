/*
 * Registers the invoker, whose delayed call names DoInvoke by string, so the two must match.
 */
#include "world/delayed_invoker.h"

HF_COMPONENT(game::Utility::DelayedInvoker, "Utility.DelayedInvoker")
