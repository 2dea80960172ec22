/*
 * Registers the call-counting component under the type name that scene text uses.
 */
#include "puzzle_run.h"

HF_COMPONENT(CallCounter, "CallCounter")
