/*
 * Only registers the component; its behaviour is in the header.
 */
#include "scares/crov.h"

HF_COMPONENT(game::Crov, "Crov")
