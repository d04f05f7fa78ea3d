/*
 * Registers the path component and names its colour, local flag and points as fields.
 */
#include "framework/components/kx_path_dirty.h"

#include "engine/assets/fields.h"

REGISTER_COMPONENT(KXPathDirty);

void KXPathDirty::Describe(Fields& fields) {
  fields("pathColor", pathColor);
  fields("isLocal", isLocal);
  fields("nodesList", nodesList);
}
